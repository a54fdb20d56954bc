#include "app/window/settingspanel.h"

#include "app/window/widgetstyle.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

using namespace widgetstyle;

constexpr int kDivisionWidth = 210;
constexpr int kNoteX = 116;

struct ToggleLook {
    const char* name;
    QRect geometry;
    const char16_t* onCaption;
    const char16_t* offCaption;
    const char16_t* hint;
    bool labelsOff;    // names: the menu-highlight colour with red text when off
    bool referenceOff; // reference lines: lime with red text when off
};

// Panel2, Panel3, Panel4, Panel6, Panel7.
const ToggleLook kToggles[] = {
    {"Panel2",
     {1, 5, 98, 22},
     u"くり上がり(A)◎",
     u"くり上がり(A)×",
     u"たし算等でくり上がりを表示する。",
     false,
     false},
    {"Panel3",
     {1, 31, 98, 22},
     u"くり下がり(S)◎",
     u"くり下がり(S)×",
     u"ひき算でくり下がりを表示する。",
     false,
     false},
    {"Panel4",
     {103, 5, 92, 22},
     u"＝で改行(L)◎",
     u"＝で改行(L)×",
     u"＝の位置で式を折り返す。",
     false,
     false},
    {"Panel6",
     {103, 31, 92, 22},
     u"名称表示(Q)◎",
     u"名称表示(Q)×",
     u"割る数、割られる数等の位置を表示する。",
     true,
     false},
    {"Panel7",
     {199, 5, 90, 22},
     u"参考線(B)◎",
     u"参考線(B)×",
     u"余りの小数点ラインを表示する。",
     false,
     true},
};

// The division group's captions for each quotient condition; the controls of the place are
// shown for the first two only, the red note "(整数は０)" for all but rounding.
struct DivisionLayout {
    const char16_t* text1;
    const char16_t* text2;
    const char16_t* text3;
    const char16_t* text7;
    bool placeShown;
    bool text3Shown;
};

const DivisionLayout kDivisionLayouts[] = {
    {u"商は小数", u"位まで", u"(整数は０)", u"(＆余り)", true, true},
    {u"商は小数", u"位で", u"(整数は０)", u"四捨五入", true, false},
    {u"割り切れるまで割り進む", u"", u"(Max小数第10位まで)", u"", false, true},
};

QLabel* Label(const QString& text, QWidget* parent, int x, int y, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPushButton* Button(const QString& text, QWidget* parent, const QRect& geometry, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // The panel's buttons act on the board; the focus stays with it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QGroupBox* Group(const QString& title, QWidget* parent, const QRect& geometry, const QColor& colour,
                 const char* name) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(geometry);
    StyleGroup(group, colour);
    return group;
}

} // namespace

// ---------------------------------------------------------------- ClickPanel

ClickPanel::ClickPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
}

void ClickPanel::SetColours(const QColor& background, const QColor& text) {
    if (background == background_ && text == text_) return;
    background_ = background;
    text_ = text;
    // A raised bevel, as a panel that can be pressed.
    setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border-width: 2px;"
                                 " border-style: solid; border-color: #f0f0f0 #505050 #505050"
                                 " #f0f0f0; padding: 0px; }")
                      .arg(background.name(), text.name()));
}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

// ---------------------------------------------------------------- SettingsPanel

SettingsPanel::SettingsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel1"));
    Fill(this, kYellow);
    setFrameShape(QFrame::NoFrame);
    resize(840, kDesignHeight);
    BuildToggles();
    BuildDivisionGroup();
    BuildSizeGroup();
    BuildColourGroup();
    BuildStepGroup();

    SpeedButton6 = Button(QStringLiteral("×"), this, {810, 3, 20, 20}, "SpeedButton6");
    QFont bold = SpeedButton6->font();
    bold.setBold(true);
    SpeedButton6->setFont(bold);
    SetTextColour(SpeedButton6, kRed);
    connect(SpeedButton6, &QPushButton::clicked, this, &SettingsPanel::CloseClicked);
    closeX_ = SpeedButton6->x();
}

void SettingsPanel::BuildToggles() {
    for (int i = 0; i < 5; ++i) {
        const ToggleLook& look = kToggles[i];
        auto* panel = new ClickPanel(QString::fromUtf16(look.offCaption), this);
        panel->setObjectName(QLatin1String(look.name));
        panel->setGeometry(look.geometry);
        panel->setToolTip(QString::fromUtf16(look.hint));
        panel->SetColours(kBlue, kWhite);
        connect(panel, &ClickPanel::clicked, this,
                [this, i] { emit ToggleClicked(static_cast<Toggle>(i)); });
        toggles_[i] = panel;
    }
    Panel8 = new ClickPanel(QStringLiteral("連"), this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setGeometry(260, 30, 26, 26);
    Panel8->SetColours(kFuchsia, Qt::black);
}

void SettingsPanel::BuildDivisionGroup() {
    GroupBox2 = Group(QStringLiteral("わり算の設定"), this, {293, 1, kDivisionWidth, 60}, kCream,
                      "GroupBox2");
    GroupBox2->setToolTip(QStringLiteral("小数第何位までわり算するか決める"));

    Button2 = Button(QStringLiteral("押"), GroupBox2, {4, 17, 22, 20}, "Button2");
    SetTextColour(Button2, kRed);
    connect(Button2, &QPushButton::clicked, this, &SettingsPanel::ConditionsClicked);

    SpeedButton7 = Button(QStringLiteral("●"), GroupBox2, {8, 41, 14, 14}, "SpeedButton7");
    SpeedButton7->setFlat(true);
    SpeedButton7->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    connect(SpeedButton7, &QPushButton::clicked, this, &SettingsPanel::Shou0Clicked);

    StaticText1 = Label(QStringLiteral("商は小数"), GroupBox2, 30, 20, "StaticText1");
    UpDown1 = new QSpinBox(GroupBox2);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(80, 16, 42, 22);
    UpDown1->setRange(0, 10);
    UpDown1->setValue(10);
    UpDown1->setAlignment(Qt::AlignRight);
    UpDown1->setToolTip(QStringLiteral("フォーカスがあれば↑↓で動くよ。"));
    UpDown1->setKeyboardTracking(false);
    SetTextColour(UpDown1, kRed);
    connect(UpDown1, &QSpinBox::valueChanged, this, &SettingsPanel::PlaceChosen);
    StaticText2 = Label(QStringLiteral("位まで"), GroupBox2, 127, 20, "StaticText2");
    StaticText7 = Label(QStringLiteral("四捨五入"), GroupBox2, 160, 20, "StaticText7");
    StaticText7->hide();
    StaticText3 = Label(QStringLiteral("（整数は０）"), GroupBox2, 30, 41, "StaticText3");
    SetTextColour(StaticText3, kRed);
    StaticText5 = Label(QStringLiteral("(Ctrl+PU･PD)"), GroupBox2, kNoteX, 41, "StaticText5");
}

void SettingsPanel::BuildSizeGroup() {
    GroupBox1 = Group(QStringLiteral("文字の大きさ"), this, {508, 1, 116, 60}, kWhite, "GroupBox1");
    auto* bigger = Button(QStringLiteral("大(O)"), GroupBox1, {5, 19, 52, 36}, "MojiBigButton");
    auto* smaller =
        Button(QStringLiteral("小（T）"), GroupBox1, {59, 19, 52, 36}, "MojiSmallButton");
    connect(bigger, &QPushButton::clicked, this, &SettingsPanel::BiggerClicked);
    connect(smaller, &QPushButton::clicked, this, &SettingsPanel::SmallerClicked);
}

void SettingsPanel::BuildColourGroup() {
    RadioGroup1 = Group(QStringLiteral("表示色(M)"), this, {628, 1, 76, 58}, kLime, "RadioGroup1");
    colourButtons_ = new QButtonGroup(RadioGroup1);
    const QString items[] = {QStringLiteral("黒板風"), QStringLiteral("白板風")};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(items[i], RadioGroup1);
        radio->setObjectName(i == 0 ? QStringLiteral("Blackboard") : QStringLiteral("Whiteboard"));
        radio->setGeometry(6, 17 + i * 19, 68, 19);
        radio->setFocusPolicy(Qt::NoFocus);
        colourButtons_->addButton(radio, i);
    }
    connect(colourButtons_, &QButtonGroup::idClicked, this, &SettingsPanel::ColourChosen);
}

void SettingsPanel::BuildStepGroup() {
    GroupBox4 = Group(QStringLiteral("ステップ"), this, {708, 1, 98, 58}, kWhite, "GroupBox4");
    GroupBox4->setToolTip(QStringLiteral("ステップ計算の種類を決める"));
    Button5 = Button(QStringLiteral("押"), GroupBox4, {4, 16, 22, 20}, "Button5");
    connect(Button5, &QPushButton::clicked, this, &SettingsPanel::ConditionsClicked);
    Panel5 = new ClickPanel(QStringLiteral("なし"), GroupBox4);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setGeometry(30, 16, 62, 20);
    Panel5->SetColours(kBlue, kWhite);
    Edit2 = new QLineEdit(QStringLiteral("0"), GroupBox4);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(4, 37, 40, 19);
    Edit2->setReadOnly(true);
    Edit2->setEnabled(false);
    Edit2->setAlignment(Qt::AlignRight);
    Edit2->setFocusPolicy(Qt::NoFocus);
    StaticText4 = Label(QStringLiteral("ｄ 秒"), GroupBox4, 50, 39, "StaticText4");
    SetTextColour(StaticText4, kRed);
}

// ---------------------------------------------------------------- displays

void SettingsPanel::ShowToggle(Toggle toggle, bool on) {
    const int i = static_cast<int>(toggle);
    const ToggleLook& look = kToggles[i];
    ClickPanel* panel = toggles_[i];
    panel->setText(QString::fromUtf16(on ? look.onCaption : look.offCaption));
    if (on) {
        panel->SetColours(kRed, kWhite);
    } else if (look.labelsOff) {
        panel->SetColours(palette().color(QPalette::Active, QPalette::Highlight), kRed);
    } else if (look.referenceOff) {
        panel->SetColours(kLime, kRed);
    } else {
        panel->SetColours(kBlue, kWhite);
    }
}

void SettingsPanel::ShowRendo(bool on) {
    if (shownRendo_ == int(on)) return;
    shownRendo_ = on;
    Panel8->SetColours(on ? kRed : kLime, Qt::black);
    Panel8->setToolTip(on ? QStringLiteral("割り算で、条件の変更と表示が連動する(一部)。")
                          : QStringLiteral("割り算で、条件の変更と表示が連動しない(一部)。"));
}

void SettingsPanel::ShowShou0(bool on) {
    if (shownShou0_ == int(on)) return;
    shownShou0_ = on;
    SpeedButton7->setText(on ? QStringLiteral("●") : QStringLiteral("■"));
    SetTextColour(SpeedButton7, on ? kRed : kGreen);
    SpeedButton7->setToolTip(on ? QStringLiteral("一の位の商が０で、余り＞０ のとき､\n"
                                                 "０の段を表示する。")
                                : QStringLiteral("一の位の商が０のときは、余り＞０ でも､\n"
                                                 "０の段を表示しない。"));
}

void SettingsPanel::LayoutDivisionGroup(int shouIti) {
    if (shouIti < 0 || shouIti > 2 || shownLayout_ == shouIti) return;
    shownLayout_ = shouIti;
    const DivisionLayout& layout = kDivisionLayouts[shouIti];
    StaticText1->setText(QString::fromUtf16(layout.text1));
    StaticText2->setText(QString::fromUtf16(layout.text2));
    StaticText3->setText(QString::fromUtf16(layout.text3));
    StaticText7->setText(QString::fromUtf16(layout.text7));
    QFont note = font();
    if (shouIti == 0) note.setPointSize(10);
    StaticText7->setFont(note);
    for (QLabel* label : {StaticText1, StaticText2, StaticText3, StaticText7})
        label->adjustSize();
    UpDown1->setVisible(layout.placeShown);
    StaticText2->setVisible(layout.placeShown);
    StaticText5->setVisible(layout.placeShown);
    StaticText7->setVisible(layout.placeShown);
    StaticText3->setVisible(layout.text3Shown);
    FlowDivisionGroup();
}

void SettingsPanel::FlowDivisionGroup() {
    // The captions change with the condition and their width with the desktop's font: each
    // row is laid out from the left, and the group (with the groups right of it) makes room
    // when the design width is not enough.
    constexpr int kLeft = 30;
    constexpr int kGap = 2;
    int x = kLeft;
    auto place = [&x](QWidget* widget, int y) {
        if (widget->isHidden()) return;
        widget->move(x, y);
        x += widget->width() + kGap;
    };
    const int labelY = UpDown1->y() + (UpDown1->height() - StaticText1->height()) / 2;
    place(StaticText1, labelY);
    place(UpDown1, UpDown1->y());
    place(StaticText2, labelY);
    place(StaticText7, UpDown1->y() + (UpDown1->height() - StaticText7->height()) / 2);
    const int firstRow = x;
    x = kLeft;
    place(StaticText3, StaticText3->y());
    x = std::max(x + 4, kNoteX);
    place(StaticText5, StaticText5->y());
    const int width = std::max({kDivisionWidth, firstRow + kGap, x + kGap});

    GroupBox2->resize(width, GroupBox2->height());
    int right = GroupBox2->geometry().right() + 1;
    const std::pair<QWidget*, int> followers[] = {
        {GroupBox1, 5}, {RadioGroup1, 4}, {GroupBox4, 4}, {SpeedButton6, 4}};
    for (const auto& [widget, gap] : followers) {
        widget->move(right + gap, widget->y());
        right = widget->geometry().right() + 1;
    }
    closeX_ = SpeedButton6->x();
    FitToWidth();
}

void SettingsPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitToWidth();
}

void SettingsPanel::FitToWidth() {
    if (!SpeedButton6) return;
    // In a narrow window the "×" stays at the right edge and a group that would be cut off
    // is left out whole.
    const int closeX = std::min(closeX_, width() - SpeedButton6->width() - 3);
    SpeedButton6->move(closeX, SpeedButton6->y());
    QWidget* const elements[] = {toggles_[0], toggles_[1], toggles_[2], toggles_[3], toggles_[4],
                                 Panel8,      GroupBox2,   GroupBox1,   RadioGroup1, GroupBox4};
    for (QWidget* element : elements)
        element->setVisible(element->geometry().right() < closeX - 2);
}

void SettingsPanel::ShowPlace(int position, int minimum) {
    const QSignalBlocker quiet(UpDown1);
    UpDown1->setMinimum(minimum);
    UpDown1->setValue(position);
}

int SettingsPanel::Place() const {
    return UpDown1->value();
}

void SettingsPanel::ShowStepMode(int autoStep, int stepFlag) {
    const int mode = autoStep == 1 ? 1 : stepFlag == 1 ? 2 : 0;
    if (shownStep_ == mode) return;
    shownStep_ = mode;
    static const char16_t* const captions[] = {u"なし", u"自動", u"手動"};
    const QColor colours[] = {kBlue, kRed, kGreen};
    Panel5->setText(QString::fromUtf16(captions[mode]));
    Panel5->SetColours(colours[mode], kWhite);
    // The number box only means something while the steps pause by themselves.
    Edit2->setEnabled(mode == 1);
    SetTextColour(StaticText4, mode == 1 ? kRed : kGray);
}

void SettingsPanel::ShowStepNumber(int value) {
    Edit2->setText(QString::number(value));
}

void SettingsPanel::ShowColourScheme(int dspClType) {
    QAbstractButton* button = colourButtons_->button(dspClType == 1 ? 1 : 0);
    if (!button->isChecked()) button->setChecked(true);
}

QWidget* SettingsPanel::Control(const char* name) const {
    return findChild<QWidget*>(QLatin1String(name));
}
