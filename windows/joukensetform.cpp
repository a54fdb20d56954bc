/*
 * Builds the conditions tool window, whose controls write straight into the shared Settings and
 * call back into the main window. Connect ties each check box and up-down to one action method.
 * The connection skips the action while Quiet() holds (filling_ or syncing_ set). Otherwise it
 * wraps the action in an ActionScope, whose depth counter makes ShowSettings do nothing during
 * actions and asks the main window to refresh once the outermost action ends. ShowSettings and
 * FormCreate fill the controls without running actions. GB3Set makes the three quotient boxes act
 * as one choice, using layout_ to silence their actions while it ticks them.
 */
#include "windows/joukensetform.h"

#include "app/conditions.h"
#include "app/window/mainwindow.h"
#include "app/window/widgetstyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using namespace widgetstyle;

// Lower bound for the window's fixed size.
constexpr QSize kDesignSize(242, 462);

// Returns the same pointer so creation and naming fit in one expression; the name is what Control
// looks up.
template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox* Group(const QString& title, QWidget* parent, const char* name, const QColor& background,
                 const QColor& caption = Qt::black) {
    auto* group = Named(new QGroupBox(title, parent), name);
    StyleGroup(group, background, caption);
    return group;
}

// A check box on a coloured ground; its indicator keeps the style's look.
void FillBox(QCheckBox* box, const QColor& background) {
    Fill(box, background);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Button, background);
    box->setPalette(palette);
}

// The window's own grey, for the groups the design leaves uncoloured.
QColor Plain(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

QVBoxLayout* Column(QWidget* parent) {
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(4, 0, 4, 2);
    column->setSpacing(0);
    return column;
}

QSpinBox* NumberBox(QWidget* parent, int min, int max, int value, const char* name) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(min, max);
    box->setValue(value);
    box->setAlignment(Qt::AlignRight);
    // With keyboard tracking off, typed digits emit valueChanged only when editing finishes, so an
    // action runs once per entered value, not once per keystroke.
    box->setKeyboardTracking(false);
    return box;
}

// A keyboard hint: "Shift" "＋" "PU・PD".
QWidget* KeyHint(QWidget* parent, const QString& modifier, const QString& keys) {
    auto* hint = new QWidget(parent);
    auto* row = new QHBoxLayout(hint);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const QString& text : {modifier, QStringLiteral("＋"), keys}) {
        auto* label = new QLabel(text, hint);
        // The plus sign stays a bare label; the key names get a box frame.
        if (text != QStringLiteral("＋")) label->setFrameShape(QFrame::Box);
        row->addWidget(label);
    }
    row->addStretch(1);
    return hint;
}

} // namespace

// Actions run inside one another when they set other controls; the windows show the settings
// again once the outermost has finished.
class TJoukenSetFormM::ActionScope {
public:
    // Counts one more action in progress; scopes nest when an action sets another box whose action
    // then runs.
    explicit ActionScope(TJoukenSetFormM& form) : form_(form) { ++form_.actionDepth_; }
    ~ActionScope() {
        // Only the scope that brings the depth back to 0 refreshes. Example: ticking CheckBox8
        // while CheckBox9 is ticked opens 8's scope (depth 1), then 9's (depth 2). 9's ends at 1
        // without refreshing, and 8's ends at 0 and refreshes once.
        if (--form_.actionDepth_ == 0) form_.main_.RefreshSettingDisplays();
    }
    // A copy would decrement the counter a second time.
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

private:
    TJoukenSetFormM& form_;
};

TJoukenSetFormM::TJoukenSetFormM(TKokubanFormM& main)
    : QWidget(&main,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      main_(main), s_(main.settings()) {
    setObjectName(QStringLiteral("JoukenSetForm"));
    setWindowTitle(QStringLiteral("□いろいろな条件の設定□　▲Ｆ６▼"));
    BuildControls();
    Connect();
    // expandedTo takes the larger width and the larger height of the two, so the fixed size is
    // never below the design size or below what the contents need.
    const QSize needed = sizeHint().expandedTo(kDesignSize);
    setFixedSize(needed);
}

// ---------------------------------------------------------------- building

void TJoukenSetFormM::BuildControls() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(3, 3, 3, 3);
    root->setSpacing(2);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    Button3 = Named(new QPushButton(QStringLiteral("文字（F）"), this), "Button3");
    Button3->setToolTip(QStringLiteral("表示文字のフォントを選ぶ"));
    Button4 = Named(new QPushButton(QStringLiteral("ヘルプ"), this), "Button4");
    SetTextColour(Button4, kRed);
    Button1 = Named(new QPushButton(QStringLiteral("閉じる(J)"), this), "Button1");
    // As the default button, it is the one Enter presses.
    Button1->setDefault(true);
    for (QPushButton* button : {Button3, Button4, Button1})
        buttons->addWidget(button);
    root->addLayout(buttons);

    auto* display = new QHBoxLayout;
    display->setSpacing(2);
    display->addWidget(BuildDisplayGroup(), 1);
    display->addWidget(BuildSizeGroup());
    root->addLayout(display);

    auto* modes = new QHBoxLayout;
    modes->setSpacing(2);
    modes->addWidget(BuildStepModeGroup(), 1);
    modes->addWidget(BuildColourGroup());
    root->addLayout(modes);

    root->addWidget(BuildStepGroup());
    root->addWidget(BuildPaiGroup());
    root->addWidget(BuildQuotientGroup());

    CheckBox15 = Named(new QCheckBox(QStringLiteral("末尾の０を分けてかけ算 （Ctrl+K）"), this),
                       "CheckBox15");
    FillBox(CheckBox15, kLime);
    CheckBox16 =
        Named(new QCheckBox(QStringLiteral("末尾の０を消して割り算(Ctrl+W)"), this), "CheckBox16");
    FillBox(CheckBox16, kFuchsia);
    CheckBox10 =
        Named(new QCheckBox(QStringLiteral("加法を部分和で行う (Ctrl+Alt+B)"), this), "CheckBox10");
    // Kept out of the user's sight and reach; ShowSettings still sets it from PartialSumAdd.
    CheckBox10->setChecked(true);
    CheckBox10->setEnabled(false);
    CheckBox10->hide();
    root->addWidget(CheckBox15);
    root->addWidget(CheckBox16);
    root->addStretch(1);
}

QWidget* TJoukenSetFormM::BuildDisplayGroup() {
    auto* group = Group(QStringLiteral("◎表示等の設定"), this, "GroupBox1", kAqua);
    auto* column = Column(group);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("くり上がりを表示（A）"), group), "CheckBox1");
    CheckBox2 = Named(new QCheckBox(QStringLiteral("くり下がりを表示（S）"), group), "CheckBox2");
    CheckBox3 = Named(new QCheckBox(QStringLiteral("「＝」で改行（L）"), group), "CheckBox3");
    CheckBox13 = Named(new QCheckBox(QStringLiteral("余りの小数点に点線(B)"), group), "CheckBox13");
    CheckBox14 = Named(new QCheckBox(QStringLiteral("各部の名称を説明(Q)"), group), "CheckBox14");
    CheckBox4 = Named(new QCheckBox(QStringLiteral("÷で変更/表示を連動(U)"), group), "CheckBox4");
    // Only a starting state; ShowSettings later sets it from RENDOFLAG.
    CheckBox4->setChecked(true);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox13, CheckBox14, CheckBox4})
        column->addWidget(box);
    return group;
}

QWidget* TJoukenSetFormM::BuildSizeGroup() {
    auto* group = Group(QStringLiteral("◎大きさ"), this, "GroupBox2", kCream);
    auto* row = new QVBoxLayout(group);
    row->setContentsMargins(3, 0, 3, 3);
    row->setSpacing(2);
    SpeedButton1 = Named(new QPushButton(QStringLiteral("大\n(O) "), group), "SpeedButton1");
    SpeedButton2 = Named(new QPushButton(QStringLiteral("小\n(T)"), group), "SpeedButton2");
    for (QPushButton* button : {SpeedButton1, SpeedButton2}) {
        button->setMinimumWidth(10);
        // The two buttons stretch vertically to fill the group's height beside the display group.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        row->addWidget(button);
    }
    return group;
}

QWidget* TJoukenSetFormM::BuildStepModeGroup() {
    auto* group = Group(QStringLiteral("▼ステップモードの選択"), this, "GroupBox3", Plain(this));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 0, 4, 2);
    CheckBox8 = Named(new QCheckBox(QStringLiteral("自動"), group), "CheckBox8");
    // Only a starting state; ShowSettings later sets it from AUTOSTEP.
    CheckBox8->setChecked(true);
    CheckBox9 = Named(new QCheckBox(QStringLiteral("手動"), group), "CheckBox9");
    row->addWidget(CheckBox8);
    row->addWidget(CheckBox9);
    row->addStretch(1);
    return group;
}

QWidget* TJoukenSetFormM::BuildColourGroup() {
    auto* group = Group(QStringLiteral("表示色(M)"), this, "RadioGroup1", Plain(this));
    auto* column = Column(group);
    RadioGroup1 = new QButtonGroup(group);
    const QString items[] = {QStringLiteral("黒板風"), QStringLiteral("白板風")};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(items[i], group);
        radio->setObjectName(i == 0 ? QStringLiteral("Blackboard") : QStringLiteral("Whiteboard"));
        // The ids 0 and 1 are the index passed to RadioGroup1Click and the button ShowSettings
        // picks from DSP_CL_TYPE.
        RadioGroup1->addButton(radio, i);
        column->addWidget(radio);
    }
    return group;
}

QWidget* TJoukenSetFormM::BuildStepGroup() {
    auto* group = Group(QStringLiteral("◎ステップ設定"), this, "GroupBox4", kCream);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 0, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel(QStringLiteral("▼自動ステップ時間"), group), 0, 0);
    // Step time from 0 to 99; the label beside it gives about one second per 10.
    UpDown1 = NumberBox(group, 0, 99, 0, "UpDown1");
    grid->addWidget(UpDown1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("(１０ごとに約１秒)"), group), 1, 0);
    grid->addWidget(KeyHint(group, QStringLiteral("Shift"), QStringLiteral("PU・PD")), 1, 1);
    CheckBox7 = Named(new QCheckBox(QStringLiteral("手動ステップ時Beep音"), group), "CheckBox7");
    grid->addWidget(CheckBox7, 2, 0, 1, 2);
    return group;
}

QWidget* TJoukenSetFormM::BuildPaiGroup() {
    auto* group = Group(QStringLiteral("P(π)の値"), this, "GroupBox5", Plain(this), kRed);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 0, 4, 2);
    row->setSpacing(4);
    UpDown3 = NumberBox(group, kMinPaiKeta, kMaxPaiKeta, kStandardPaiKeta, "UpDown3");
    auto* unit = new QLabel(QStringLiteral("ケタ"), group);
    SpeedButton3 = Named(new QPushButton(QStringLiteral("標準"), group), "SpeedButton3");
    Panel2 = Named(new QLabel(QStringLiteral("表示"), group), "Panel2");
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Raised);
    // Widens the panel by 12 px beyond its text so the raised frame does not crowd it.
    Panel2->setMinimumWidth(Panel2->sizeHint().width() + 12);
    Fill(Panel2, kYellow);
    for (QWidget* widget : std::initializer_list<QWidget*>{UpDown3, unit, SpeedButton3, Panel2}) {
        SetTextColour(widget, Qt::black);
        row->addWidget(widget);
    }
    row->addStretch(1);
    return group;
}

QWidget* TJoukenSetFormM::BuildQuotientGroup() {
    auto* group =
        Group(QStringLiteral("◎小数第？位まで、商をもとめるか。"), this, "GroupBox6", Plain(this));
    auto* column = Column(group);
    CheckBox11 =
        Named(new QCheckBox(QStringLiteral("割り切れる(max小数第10位）まで"), group), "CheckBox11");
    CheckBox6 =
        Named(new QCheckBox(QStringLiteral("次に指定した小数の位で四捨五入"), group), "CheckBox6");
    CheckBox12 = Named(new QCheckBox(QStringLiteral("次に指定した位まで（整数位は０）"), group),
                       "CheckBox12");
    for (QCheckBox* box : {CheckBox11, CheckBox6, CheckBox12})
        column->addWidget(box);

    auto* place = new QHBoxLayout;
    place->setSpacing(3);
    place->addWidget(new QLabel(QStringLiteral("◇小数第"), group));
    // The range starts at 0, but ShowSettings and GB3Set raise the minimum with
    // QuotientPlaceMinimum for the chosen condition.
    UpDown2 = NumberBox(group, 0, kMaxQuotientPlaces, 0, "UpDown2");
    UpDown2->setToolTip(QStringLiteral("第０位は整数とします。"));
    place->addWidget(UpDown2);
    placeLabel_ = Named(new QLabel(QStringLiteral("位まで（最大１０位）"), group), "PlaceLabel");
    place->addWidget(placeLabel_);
    place->addStretch(1);
    column->addLayout(place);
    column->addWidget(KeyHint(group, QStringLiteral("Ctrl"), QStringLiteral("PU･PD")));
    return group;
}

void TJoukenSetFormM::Connect() {
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { main_.Font1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { main_.Contents1Click(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        // clicked is not wrapped in an ActionScope, so these size buttons check Quiet themselves
        // and cause no refresh afterwards.
        if (!Quiet()) main_.MojiBigButtonClick();
    });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        if (!Quiet()) main_.MojiSmallButtonClick();
    });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });

    // Pairs each box with its action so one loop can connect them all the same way.
    const std::pair<QCheckBox*, void (TJoukenSetFormM::*)()> boxes[] = {
        {CheckBox1, &TJoukenSetFormM::CheckBox1Click},
        {CheckBox2, &TJoukenSetFormM::CheckBox2Click},
        {CheckBox3, &TJoukenSetFormM::CheckBox3Click},
        {CheckBox4, &TJoukenSetFormM::CheckBox4Click},
        {CheckBox6, &TJoukenSetFormM::CheckBox6Click},
        {CheckBox7, &TJoukenSetFormM::CheckBox7Click},
        {CheckBox8, &TJoukenSetFormM::CheckBox8Click},
        {CheckBox9, &TJoukenSetFormM::CheckBox9Click},
        {CheckBox10, &TJoukenSetFormM::CheckBox10Click},
        {CheckBox11, &TJoukenSetFormM::CheckBox11Click},
        {CheckBox12, &TJoukenSetFormM::CheckBox12Click},
        {CheckBox13, &TJoukenSetFormM::CheckBox13Click},
        {CheckBox14, &TJoukenSetFormM::CheckBox14Click},
        {CheckBox15, &TJoukenSetFormM::CheckBox15Click},
        {CheckBox16, &TJoukenSetFormM::CheckBox16Click},
    };
    // A state set from code runs the box's action as a click does, but only when it changes.
    for (const auto& [box, action] : boxes) {
        // Copied to a local so the lambda can capture it; structured bindings cannot be captured
        // before C++20.
        const auto click = action;
        // toggled also fires when code calls setChecked, which is why Quiet and SetBox decide
        // whether an action runs.
        connect(box, &QCheckBox::toggled, this, [this, click] {
            if (Quiet()) return;
            const ActionScope scope(*this);
            (this->*click)();
        });
    }
    // idClicked fires only for clicks, not for setChecked, so ShowSettings choosing a button does
    // not call RadioGroup1Click.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup1Click(id); });
    const std::pair<QSpinBox*, void (TJoukenSetFormM::*)(int)> numbers[] = {
        {UpDown1, &TJoukenSetFormM::UpDown1Click},
        {UpDown2, &TJoukenSetFormM::UpDown2Click},
        {UpDown3, &TJoukenSetFormM::UpDown3Click},
    };
    for (const auto& [box, action] : numbers) {
        const auto click = action;
        // valueChanged also fires on setValue; the QSignalBlocker around each value set from code
        // keeps those from running actions.
        connect(box, &QSpinBox::valueChanged, this, [this, click](int position) {
            if (Quiet()) return;
            const ActionScope scope(*this);
            (this->*click)(position);
        });
    }
}

// ---------------------------------------------------------------- filling and showing

void TJoukenSetFormM::FormCreate() {
    // filling_ = 1 makes Quiet true, so none of the box changes below run actions.
    filling_ = 1;
    // What filling the boxes does to the step mode and the quotient place.
    ApplyStartupConditions(s_, main_.board().State());
    {
        // Blocked so the stored values go into the up-downs without any valueChanged.
        const QSignalBlocker quiet1(UpDown1);
        const QSignalBlocker quiet2(UpDown2);
        const QSignalBlocker quiet3(UpDown3);
        UpDown1->setValue(s_.ENZANSPEED);
        // UpDown2 shows PNTDSPFLAG00; GB3Set at the end copies its value into POINTMAX for the
        // place conditions.
        UpDown2->setValue(s_.PNTDSPFLAG00);
        UpDown3->setValue(s_.PaiKeta);
    }
    // Both are cleared so that ShowSettings ticks only the one SHOU_ITI names.
    SetBox(CheckBox6, false);
    SetBox(CheckBox11, false);
    ShowSettings();
    main_.SetJoukenShown(false);
    // From here on, box changes run their actions again.
    filling_ = 0;
    pai_Set();
    // Armed so the first refusal in CheckBox6Click shows its message.
    refusalArmed_ = 1;
    // Runs with filling_ at 0: its SetBox calls reach the quotient actions, which return at
    // layout_, and it writes POINTMAX and PNTDSPFLAG00 from UpDown2.
    GB3Set();
}

void TJoukenSetFormM::SetBox(QCheckBox* box, bool ticked) {
    // setChecked is called only on a real change, so a box already in that state sends no toggled
    // and runs no action.
    if (box->isChecked() != ticked) box->setChecked(ticked);
}

void TJoukenSetFormM::ShowSettings() {
    // During an action, the outermost ActionScope asks the main window to refresh once it ends, so
    // nothing is shown halfway.
    if (actionDepth_ > 0) return;
    // syncing_ makes Quiet true, so the ticks below run no action.
    syncing_ = true;
    const std::pair<QCheckBox*, bool> states[] = {
        {CheckBox1, s_.KURIAGARI != 0},
        {CheckBox2, s_.KURISAGARI != 0},
        {CheckBox3, s_.KAIGYO_FLAG != 0},
        {CheckBox4, s_.RENDOFLAG == 1},
        {CheckBox7, s_.STEPBEEP == 1},
        {CheckBox8, s_.AUTOSTEP == 1},
        {CheckBox9, s_.AUTOSTEP != 1 && s_.STEPFLAG == 1},
        {CheckBox10, s_.PartialSumAdd == 1},
        {CheckBox13, s_.SYOUPTLNDSP != 0},
        {CheckBox14, s_.QQ_FLAG != 0},
        {CheckBox15, s_.MulSplitZeros == 1},
        {CheckBox16, s_.DivCancelZeros == 1},
    };
    for (const auto& [box, ticked] : states)
        SetBox(box, ticked);
    // DSP_CL_TYPE 1 picks button 1; any other value picks button 0.
    RadioGroup1->button(s_.DSP_CL_TYPE == 1 ? 1 : 0)->setChecked(true);

    // A SHOU_ITI outside 0..2 leaves the quotient controls as they are.
    if (s_.SHOU_ITI >= 0 && s_.SHOU_ITI <= 2) {
        SetBox(CheckBox12, s_.SHOU_ITI == kShouToPlace);
        SetBox(CheckBox6, s_.SHOU_ITI == kShouRounding);
        SetBox(CheckBox11, s_.SHOU_ITI == kShouUntilExact);
        const bool place = s_.SHOU_ITI != kShouUntilExact;
        UpDown2->setEnabled(place);
        const QSignalBlocker quiet(UpDown2);
        // If the new minimum is above the value, Qt raises the value; the blocker keeps that from
        // running UpDown2Click.
        UpDown2->setMinimum(QuotientPlaceMinimum(s_.SHOU_ITI));
        // While dividing until exact the up-down keeps the place it had, for the way back.
        if (place) UpDown2->setValue(s_.POINTMAX);
        if (place) {
            placeLabel_->setText(s_.SHOU_ITI == kShouRounding ? QStringLiteral("位で四捨五入")
                                                              : QStringLiteral("位まで(最大10位)"));
        }
    }
    syncing_ = false;
}

void TJoukenSetFormM::ShowStepTime(int value) {
    // Blocked so the value is only shown: UpDown1Click does not run and ENZANSPEED stays as it is.
    const QSignalBlocker quiet(UpDown1);
    UpDown1->setValue(value);
}

QWidget* TJoukenSetFormM::Control(const char* name) const {
    // Looks the control up by object name; it returns nullptr when no child has that name.
    return findChild<QWidget*>(QLatin1String(name));
}

// ---------------------------------------------------------------- window

void TJoukenSetFormM::closeEvent(QCloseEvent* event) {
    // Closing the window, like the close button, tells the main window the form no longer shows.
    main_.SetJoukenShown(false);
    QWidget::closeEvent(event);
}

void TJoukenSetFormM::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Runs only when the window becomes active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TJoukenSetFormM::FormActivate() {
    // Actions set off by the two SetBox calls nest inside this scope, so the main window refreshes
    // once, at the end.
    const ActionScope scope(*this);
    // Brings the two boxes back in line with the settings. A box that changes runs its action, so
    // a changed CheckBox9 reapplies the step mode.
    SetBox(CheckBox9, s_.STEPFLAG == 1);
    SetBox(CheckBox7, s_.STEPBEEP == 1);
}

void TJoukenSetFormM::Button1Click() {
    main_.SetJoukenShown(false);
    hide();
}

// ---------------------------------------------------------------- display boxes

void TJoukenSetFormM::CheckBox1Click() {
    // Each display action stores 1 or 0 and asks the main window to redraw the parts it concerns.
    s_.KURIAGARI = CheckBox1->isChecked() ? 1 : 0;
    main_.Panel2dsp();
    main_.FormPaint();
}

void TJoukenSetFormM::CheckBox2Click() {
    s_.KURISAGARI = CheckBox2->isChecked() ? 1 : 0;
    main_.Panel3dsp();
    main_.FormPaint();
}

void TJoukenSetFormM::CheckBox3Click() {
    s_.KAIGYO_FLAG = CheckBox3->isChecked() ? 1 : 0;
    main_.KaigyouToggle();
    main_.Panel4dsp();
}

void TJoukenSetFormM::CheckBox4Click() {
    s_.RENDOFLAG = CheckBox4->isChecked() ? 1 : 0;
    main_.RendoDsp();
}

void TJoukenSetFormM::CheckBox7Click() {
    s_.STEPBEEP = CheckBox7->isChecked() ? 1 : 0;
}

void TJoukenSetFormM::CheckBox10Click() {
    s_.PartialSumAdd = CheckBox10->isChecked() ? 1 : 0;
}

void TJoukenSetFormM::CheckBox13Click() {
    s_.SYOUPTLNDSP = CheckBox13->isChecked() ? 1 : 0;
    main_.Panel7dsp();
}

void TJoukenSetFormM::CheckBox14Click() {
    s_.QQ_FLAG = CheckBox14->isChecked() ? 1 : 0;
    main_.Panel6dsp();
    main_.FormPaint();
}

void TJoukenSetFormM::CheckBox15Click() {
    s_.MulSplitZeros = CheckBox15->isChecked() ? 1 : 0;
    main_.FormPaint();
}

void TJoukenSetFormM::CheckBox16Click() {
    s_.DivCancelZeros = CheckBox16->isChecked() ? 1 : 0;
    main_.FormPaint();
}

void TJoukenSetFormM::RadioGroup1Click(int index) {
    // Checks Quiet and opens its own scope because the idClicked connection is made outside
    // Connect's loops.
    if (Quiet()) return;
    const ActionScope scope(*this);
    main_.RadioGroup1Click(index);
}

// ---------------------------------------------------------------- step mode

// "自動" and "手動" are a pair of which at most one is ticked; ticking one unticks the other,
// whose own action runs first.
void TJoukenSetFormM::CheckBox8Click() {
    if (CheckBox8->isChecked()) SetBox(CheckBox9, false);
    // Gets both ticks; both can be off when the user unticks the ticked one, and SetStepMode
    // decides what that means.
    SetStepMode(s_, main_.board().State(), CheckBox8->isChecked(), CheckBox9->isChecked());
    main_.GB4Set();
}

void TJoukenSetFormM::CheckBox9Click() {
    if (CheckBox9->isChecked()) SetBox(CheckBox8, false);
    SetStepMode(s_, main_.board().State(), CheckBox8->isChecked(), CheckBox9->isChecked());
    main_.GB4Set();
}

void TJoukenSetFormM::UpDown1Click(int position) {
    s_.ENZANSPEED = position;
    main_.GB4Set();
    // StepDelay follows only in automatic mode; in manual mode the new time is just stored.
    if (CheckBox8->isChecked()) main_.board().State().StepDelay = s_.ENZANSPEED;
}

// ---------------------------------------------------------------- quotient conditions

ShouJoukenBoxes TJoukenSetFormM::Boxes() const {
    // In the order to-place, rounding, until-exact.
    return {CheckBox12->isChecked(), CheckBox6->isChecked(), CheckBox11->isChecked()};
}

int TJoukenSetFormM::RefreshShouJouken() {
    // Calls the global RefreshShouJouken, not this member, with the settings and the boxes as
    // ticked.
    return ::RefreshShouJouken(s_, Boxes());
}

void TJoukenSetFormM::CheckBox12Click() {
    // layout_ is 1 while GB3Set ticks the boxes; returning keeps those ticks from changing
    // SHOU_ITI or entering GB3Set again.
    if (layout_ == 1) return;
    // Sets the choice whether the box was ticked or unticked. GB3Set then ticks it again, so
    // unticking the ticked box cannot clear the choice.
    s_.SHOU_ITI = kShouToPlace;
    GB3Set();
}

void TJoukenSetFormM::CheckBox11Click() {
    if (layout_ == 1) return;
    s_.SHOU_ITI = kShouUntilExact;
    GB3Set();
}

void TJoukenSetFormM::CheckBox6Click() {
    if (layout_ == 1) return;
    // A POINTMAX of 0 means the integer place, where rounding cannot apply.
    if (s_.POINTMAX != 0) {
        s_.SHOU_ITI = kShouRounding;
        GB3Set();
        return;
    }
    // Rounding needs a decimal place. Unticking the box runs this action once more, which
    // must not say it again.
    if (refusalArmed_ == 1) {
        refusalArmed_ = 0;
        main_.Message(QStringLiteral("整数の位では四捨五入できません。\n設定を変えて下さい。"),
                      QStringLiteral("Debug"), Notifier::Icon::None);
    }
    SetBox(CheckBox6, false);
    // Re-armed after the nested run too, so the next tick with POINTMAX 0 shows the message again.
    refusalArmed_ = 1;
}

void TJoukenSetFormM::GB3Set() {
    // Silences the three quotient actions while the boxes below are ticked to match SHOU_ITI.
    layout_ = 1;
    // An unknown SHOU_ITI leaves the controls and POINTMAX alone, but the main window's group is
    // still laid out.
    const bool known = s_.SHOU_ITI >= 0 && s_.SHOU_ITI <= 2;
    if (known) {
        const bool place = s_.SHOU_ITI != kShouUntilExact;
        UpDown2->setEnabled(place);
        {
            const QSignalBlocker quiet(UpDown2);
            // A raised minimum can raise UpDown2's value, and the place lines below then store
            // that raised value.
            UpDown2->setMinimum(QuotientPlaceMinimum(s_.SHOU_ITI));
        }
        SetBox(CheckBox12, s_.SHOU_ITI == kShouToPlace);
        SetBox(CheckBox6, s_.SHOU_ITI == kShouRounding);
        SetBox(CheckBox11, s_.SHOU_ITI == kShouUntilExact);
        if (place) {
            placeLabel_->setText(s_.SHOU_ITI == kShouRounding ? QStringLiteral("位で四捨五入")
                                                              : QStringLiteral("位まで(最大10位)"));
            // For the place conditions, POINTMAX and the shown place both come from UpDown2.
            s_.POINTMAX = UpDown2->value();
            s_.PNTDSPFLAG00 = UpDown2->value();
        } else {
            // Until exact, the maximum places are used. UpDown2 is disabled but keeps its value
            // for when a place condition comes back.
            s_.POINTMAX = kMaxQuotientPlaces;
        }
    }
    main_.GB2_set();
    layout_ = 0;
}

void TJoukenSetFormM::UpDown2Click(int position) {
    // The main window decides what the new place does to the settings.
    main_.SetQuotientPlace(position);
}

// ---------------------------------------------------------------- pi

void TJoukenSetFormM::UpDown3Click(int position) {
    SetPaiKeta(s_, position);
    pai_Set();
}

void TJoukenSetFormM::SpeedButton3Click() {
    {
        const QSignalBlocker quiet(UpDown3);
        // Blocked so UpDown3Click does not run as well; the standard value is stored directly
        // below.
        UpDown3->setValue(kStandardPaiKeta);
    }
    SetPaiKeta(s_, kStandardPaiKeta);
    pai_Set();
}

void TJoukenSetFormM::pai_Set() {
    // The stored PaiKeta goes through SetPaiKeta again before the hint is built from it.
    SetPaiKeta(s_, s_.PaiKeta);
    const QString hint = PaiHint(s_.PaiKeta);
    // The same hint goes on the up-down and on the yellow panel.
    UpDown3->setToolTip(hint);
    Panel2->setToolTip(hint);
}
