/*
 * Builds the yellow settings panel from fixed geometry: five toggle panels, the "連" marker, the
 * division, size, colour and step groups, and a "×" close button built last. Clicks only emit
 * signals. The Show* and Layout methods only change what is displayed, and most of them keep the
 * last value shown in a shown*_ field that starts at -1, so the first call always applies.
 * LayoutDivisionGroup refills the division captions and calls FlowDivisionGroup, which lays out
 * its rows and shifts the groups to its right. FitToWidth, also called on every resize, then hides
 * anything that would reach the close button.
 */
#include "app/window/settingspanel.h"

#include "model/settings.h"
#include "windows/widgetstyle.h"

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

// The division group's design width; FlowDivisionGroup may widen the group but never makes it
// narrower than this.
constexpr int kDivisionWidth = 210;
// Where the key hint in the division group's second row sits, and the least x it is ever placed
// at.
constexpr int kNoteX = 116;

// One toggle's object name, geometry, captions for on and off, tooltip, and which off-colouring
// ShowToggle uses.
struct ToggleLook {
    const char* name;
    QRect geometry;
    const char16_t* onCaption;
    const char16_t* offCaption;
    const char16_t* hint;
    bool labelsOff;    // names: the menu-highlight colour with red text when off
    bool referenceOff; // reference lines: lime with red text when off
};

// In the order of SettingsPanel::Toggle.
const ToggleLook kToggles[] = {
    {"CarriesToggle",
     {1, 5, 98, 22},
     u"くり上がり(A)◎",
     u"くり上がり(A)×",
     u"たし算等でくり上がりを表示する。",
     false,
     false},
    {"BorrowsToggle",
     {1, 31, 98, 22},
     u"くり下がり(S)◎",
     u"くり下がり(S)×",
     u"ひき算でくり下がりを表示する。",
     false,
     false},
    {"LineBreakToggle",
     {103, 5, 92, 22},
     u"＝で改行(L)◎",
     u"＝で改行(L)×",
     u"＝の位置で式を折り返す。",
     false,
     false},
    {"LabelsToggle",
     {103, 31, 92, 22},
     u"名称表示(Q)◎",
     u"名称表示(Q)×",
     u"割る数、割られる数等の位置を表示する。",
     true,
     false},
    {"ReferenceLinesToggle",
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
    const char16_t* quotient;
    const char16_t* unit;
    const char16_t* note;
    // Shown in conditionNote_, which is shown or hidden together with the place controls.
    const char16_t* condition;
    bool placeShown;
    bool noteShown;
};

// Indexed directly by shouIti, so row i serves quotient condition i; LayoutDivisionGroup rejects
// values outside kShouToPlace..kShouUntilExact.
const DivisionLayout kDivisionLayouts[] = {
    {u"商は小数", u"位まで", u"(整数は０)", u"(＆余り)", true, true},
    {u"商は小数", u"位で", u"(整数は０)", u"四捨五入", true, false},
    {u"割り切れるまで割り進む", u"", u"(Max小数第10位まで)", u"", false, true},
};

// The label is sized to its text, so its width follows the font; FlowDivisionGroup lays out from
// these widths.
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

// The group's background colour is applied through StyleGroup.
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
    // Unchanged colours return early, so repeated Show calls do not rebuild and re-apply the style
    // sheet.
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
    // Only a left-button press arms the click.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release inside the panel; dragging out before letting
    // go cancels it. The signal is emitted only after pressed_ is cleared and the base handler has
    // run.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

// ---------------------------------------------------------------- SettingsPanel

SettingsPanel::SettingsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("SettingsPanel"));
    Fill(this, kYellow);
    setFrameShape(QFrame::NoFrame);
    // The groups' hard-coded positions are laid out for this 840-pixel design width.
    resize(840, kDesignHeight);
    // The close button is made after these groups, and FitToWidth returns early until it exists.
    BuildToggles();
    BuildDivisionGroup();
    BuildSizeGroup();
    BuildColourGroup();
    BuildStepGroup();

    closeButton_ = Button(QStringLiteral("×"), this, {810, 3, 20, 20}, "CloseButton");
    QFont bold = closeButton_->font();
    bold.setBold(true);
    closeButton_->setFont(bold);
    SetTextColour(closeButton_, kRed);
    connect(closeButton_, &QPushButton::clicked, this, &SettingsPanel::CloseClicked);
    // This remembers the design position that FitToWidth falls back to in a wide window.
    closeX_ = closeButton_->x();
    // This is applied once all children exist, so it reaches every control.
    KeepTextDark(this);
}

void SettingsPanel::BuildToggles() {
    // The index i is the Toggle value, and it indexes both kToggles and toggles_.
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
    // The marker stays fuchsia until the first ShowRendo, which always applies because shownRendo_
    // starts at -1.
    rendoMarker_ = new ClickPanel(QStringLiteral("連"), this);
    rendoMarker_->setObjectName(QStringLiteral("RendoMarker"));
    rendoMarker_->setGeometry(260, 30, 26, 26);
    rendoMarker_->SetColours(kFuchsia, Qt::black);
}

void SettingsPanel::BuildDivisionGroup() {
    divisionGroup_ = Group(QStringLiteral("わり算の設定"), this, {293, 1, kDivisionWidth, 60},
                           kCream, "DivisionGroup");
    divisionGroup_->setToolTip(QStringLiteral("小数第何位までわり算するか決める"));

    divisionConditionsButton_ =
        Button(QStringLiteral("押"), divisionGroup_, {4, 17, 22, 20}, "DivisionConditionsButton");
    SetTextColour(divisionConditionsButton_, kRed);
    connect(divisionConditionsButton_, &QPushButton::clicked, this,
            &SettingsPanel::ConditionsClicked);

    shou0Button_ = Button(QStringLiteral("●"), divisionGroup_, {8, 41, 14, 14}, "Shou0Button");
    shou0Button_->setFlat(true);
    shou0Button_->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    connect(shou0Button_, &QPushButton::clicked, this, &SettingsPanel::Shou0Clicked);

    quotientCaption_ = Label(QStringLiteral("商は小数"), divisionGroup_, 30, 20, "QuotientCaption");
    placeBox_ = new QSpinBox(divisionGroup_);
    placeBox_->setObjectName(QStringLiteral("PlaceBox"));
    placeBox_->setGeometry(80, 16, 42, 22);
    // The box starts at 10 within 0..10; ShowPlace later raises the minimum.
    placeBox_->setRange(0, 10);
    placeBox_->setValue(10);
    placeBox_->setAlignment(Qt::AlignRight);
    placeBox_->setToolTip(QStringLiteral("フォーカスがあれば↑↓で動くよ。"));
    // valueChanged fires only for committed values (arrows, Enter, leaving the box), not for each
    // digit typed.
    placeBox_->setKeyboardTracking(false);
    SetTextColour(placeBox_, kRed);
    connect(placeBox_, &QSpinBox::valueChanged, this, &SettingsPanel::PlaceChosen);
    placeUnit_ = Label(QStringLiteral("位まで"), divisionGroup_, 127, 20, "PlaceUnit");
    conditionNote_ = Label(QStringLiteral("四捨五入"), divisionGroup_, 160, 20, "ConditionNote");
    // The note stays hidden until LayoutDivisionGroup decides what the group shows.
    conditionNote_->hide();
    placeNote_ = Label(QStringLiteral("（整数は０）"), divisionGroup_, 30, 41, "PlaceNote");
    SetTextColour(placeNote_, kRed);
    placeKeys_ = Label(QStringLiteral("(Ctrl+PU･PD)"), divisionGroup_, kNoteX, 41, "PlaceKeys");
}

void SettingsPanel::BuildSizeGroup() {
    sizeGroup_ =
        Group(QStringLiteral("文字の大きさ"), this, {508, 1, 104, 60}, kWhite, "SizeGroup");
    auto* bigger = Button(QStringLiteral("大(O)"), sizeGroup_, {5, 19, 46, 36}, "MojiBigButton");
    auto* smaller =
        Button(QStringLiteral("小（T）"), sizeGroup_, {53, 19, 46, 36}, "MojiSmallButton");
    connect(bigger, &QPushButton::clicked, this, &SettingsPanel::BiggerClicked);
    connect(smaller, &QPushButton::clicked, this, &SettingsPanel::SmallerClicked);
}

void SettingsPanel::BuildColourGroup() {
    colourGroup_ = Group(QStringLiteral("表示色(M)"), this, {616, 1, 76, 58}, kLime, "ColourGroup");
    // The radio ids 0 and 1 are the scheme indexes. idClicked fires only on a user click, so
    // setChecked in ShowColourScheme sends no ColourChosen.
    colourButtons_ = new QButtonGroup(colourGroup_);
    const QString items[] = {QStringLiteral("黒板風"), QStringLiteral("白板風")};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(items[i], colourGroup_);
        radio->setObjectName(i == 0 ? QStringLiteral("Blackboard") : QStringLiteral("Whiteboard"));
        radio->setGeometry(6, 17 + i * 19, 68, 19);
        radio->setFocusPolicy(Qt::NoFocus);
        colourButtons_->addButton(radio, i);
    }
    connect(colourButtons_, &QButtonGroup::idClicked, this, &SettingsPanel::ColourChosen);
}

void SettingsPanel::BuildStepGroup() {
    stepGroup_ = Group(QStringLiteral("ステップ"), this, {696, 1, 86, 58}, kWhite, "StepGroup");
    stepGroup_->setToolTip(QStringLiteral("ステップ計算の種類を決める"));
    stepConditionsButton_ =
        Button(QStringLiteral("押"), stepGroup_, {4, 16, 22, 20}, "StepConditionsButton");
    connect(stepConditionsButton_, &QPushButton::clicked, this, &SettingsPanel::ConditionsClicked);
    // The mode panel's clicked signal is not connected here; it only displays the mode.
    stepMode_ = new ClickPanel(QStringLiteral("なし"), stepGroup_);
    stepMode_->setObjectName(QStringLiteral("StepMode"));
    stepMode_->setGeometry(30, 16, 52, 20);
    stepMode_->SetColours(kBlue, kWhite);
    stepNumber_ = new QLineEdit(QStringLiteral("0"), stepGroup_);
    stepNumber_->setObjectName(QStringLiteral("StepNumber"));
    stepNumber_->setGeometry(4, 37, 40, 19);
    // The box is read-only, and it stays disabled until ShowStepMode chooses mode 1.
    stepNumber_->setReadOnly(true);
    stepNumber_->setEnabled(false);
    stepNumber_->setAlignment(Qt::AlignRight);
    stepNumber_->setFocusPolicy(Qt::NoFocus);
    stepUnit_ = Label(QStringLiteral("ｄ 秒"), stepGroup_, 50, 39, "StepUnit");
    SetTextColour(stepUnit_, kRed);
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
        // The labels toggle, when off, takes the active palette's highlight colour with red text.
        panel->SetColours(palette().color(QPalette::Active, QPalette::Highlight), kRed);
    } else if (look.referenceOff) {
        panel->SetColours(kLime, kRed);
    } else {
        panel->SetColours(kBlue, kWhite);
    }
}

void SettingsPanel::ShowRendo(bool on) {
    // Comparing with int(on) means the -1 start value matches neither true nor false.
    if (shownRendo_ == int(on)) return;
    shownRendo_ = on;
    rendoMarker_->SetColours(on ? kRed : kLime, Qt::black);
    rendoMarker_->setToolTip(on ? QStringLiteral("割り算で、条件の変更と表示が連動する(一部)。")
                                : QStringLiteral("割り算で、条件の変更と表示が連動しない(一部)。"));
}

void SettingsPanel::ShowShou0(bool on) {
    if (shownShou0_ == int(on)) return;
    shownShou0_ = on;
    shou0Button_->setText(on ? QStringLiteral("●") : QStringLiteral("■"));
    SetTextColour(shou0Button_, on ? kRed : kGreen);
    shou0Button_->setToolTip(on ? QStringLiteral("一の位の商が０で、余り＞０ のとき､\n"
                                                 "０の段を表示する。")
                                : QStringLiteral("一の位の商が０のときは、余り＞０ でも､\n"
                                                 "０の段を表示しない。"));
}

void SettingsPanel::LayoutDivisionGroup(int shouIti) {
    // A value out of range, or the layout already shown, changes nothing.
    if (shouIti < kShouToPlace || shouIti > kShouUntilExact || shownLayout_ == shouIti) return;
    shownLayout_ = shouIti;
    const DivisionLayout& layout = kDivisionLayouts[shouIti];
    quotientCaption_->setText(QString::fromUtf16(layout.quotient));
    placeUnit_->setText(QString::fromUtf16(layout.unit));
    placeNote_->setText(QString::fromUtf16(layout.note));
    conditionNote_->setText(QString::fromUtf16(layout.condition));
    QFont conditionFont = font();
    // Only the first condition shows its note "(＆余り)" at 10 points; the others use the panel's
    // font.
    if (shouIti == kShouToPlace) conditionFont.setPointSize(10);
    conditionNote_->setFont(conditionFont);
    for (QLabel* label : {quotientCaption_, placeUnit_, placeNote_, conditionNote_})
        label->adjustSize();
    placeBox_->setVisible(layout.placeShown);
    placeUnit_->setVisible(layout.placeShown);
    placeKeys_->setVisible(layout.placeShown);
    // The visibility is set before the flow, because place() skips hidden widgets and gives them
    // no room.
    conditionNote_->setVisible(layout.placeShown);
    placeNote_->setVisible(layout.noteShown);
    FlowDivisionGroup();
}

void SettingsPanel::FlowDivisionGroup() {
    // The captions change with the condition and their width with the desktop's font: each
    // row is laid out from the left, and the group (with the groups right of it) makes room
    // when the design width is not enough.
    constexpr int kLeft = 30;
    constexpr int kGap = 2;
    int x = kLeft;
    // Each visible widget is put at x, and x moves past its width plus the gap.
    auto place = [&x](QWidget* widget, int y) {
        if (widget->isHidden()) return;
        widget->move(x, y);
        x += widget->width() + kGap;
    };
    // This centres a label on the place box: with the box at y 16 and height 22 and a label 16
    // high, the label goes at y 19.
    const int labelY = placeBox_->y() + (placeBox_->height() - quotientCaption_->height()) / 2;
    place(quotientCaption_, labelY);
    place(placeBox_, placeBox_->y());
    place(placeUnit_, labelY);
    place(conditionNote_, placeBox_->y() + (placeBox_->height() - conditionNote_->height()) / 2);
    // firstRow is the x after the first row's last visible widget, its trailing gap included.
    const int firstRow = x;
    x = kLeft;
    place(placeNote_, placeNote_->y());
    // The key hint goes 4 pixels after the note, or at kNoteX if that is further right. A note at
    // 30 that is 70 wide gives 106, so 116 wins; a note 90 wide gives 126.
    x = std::max(x + 4, kNoteX);
    place(placeKeys_, placeKeys_->y());
    // The group takes the widest of its design width and each row's end plus a gap: a first row
    // ending at 230 makes it 232 wide.
    const int width = std::max({kDivisionWidth, firstRow + kGap, x + kGap});

    divisionGroup_->resize(width, divisionGroup_->height());
    // QRect::right() is inclusive, so adding 1 gives the first free column.
    int right = divisionGroup_->geometry().right() + 1;
    // The groups right of it follow closely: at 「画面既定値サイズ」 every group has room.
    const std::pair<QWidget*, int> followers[] = {
        {sizeGroup_, 3}, {colourGroup_, 3}, {stepGroup_, 3}, {closeButton_, 3}};
    // Each group, then the close button, moves to 3 pixels after the one before it and keeps its
    // y.
    for (const auto& [widget, gap] : followers) {
        widget->move(right + gap, widget->y());
        right = widget->geometry().right() + 1;
    }
    closeX_ = closeButton_->x();
    FitToWidth();
}

void SettingsPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitToWidth();
}

void SettingsPanel::FitToWidth() {
    if (!closeButton_) return;
    // In a narrow window the "×" stays at the right edge and a group that would be cut off
    // is left out whole.
    const int closeX = std::min(closeX_, width() - closeButton_->width() - 3);
    closeButton_->move(closeX, closeButton_->y());
    QWidget* const elements[] = {toggles_[0],  toggles_[1],  toggles_[2],    toggles_[3],
                                 toggles_[4],  rendoMarker_, divisionGroup_, sizeGroup_,
                                 colourGroup_, stepGroup_};
    for (QWidget* element : elements)
        element->setVisible(element->geometry().right() < closeX - 2);
}

void SettingsPanel::ShowPlace(int position, int minimum) {
    // The blocker keeps valueChanged from emitting PlaceChosen. The minimum is set first, so a
    // position at the new minimum is not clamped by the old one; QSpinBox clamps any value into
    // minimum..10.
    const QSignalBlocker quiet(placeBox_);
    placeBox_->setMinimum(minimum);
    placeBox_->setValue(position);
}

void SettingsPanel::ShowStepMode(int autoStep, int stepFlag) {
    // autoStep 1 wins (mode 1, "自動"); otherwise stepFlag 1 gives mode 2 ("手動"); anything else
    // gives mode 0. The mode indexes both captions and colours.
    const int mode = autoStep == 1 ? 1 : stepFlag == 1 ? 2 : 0;
    if (shownStep_ == mode) return;
    shownStep_ = mode;
    static const char16_t* const captions[] = {u"なし", u"自動", u"手動"};
    const QColor colours[] = {kBlue, kRed, kGreen};
    stepMode_->setText(QString::fromUtf16(captions[mode]));
    stepMode_->SetColours(colours[mode], kWhite);
    // The number box only means something while the steps pause by themselves.
    stepNumber_->setEnabled(mode == 1);
    SetTextColour(stepUnit_, mode == 1 ? kRed : kGray);
}

void SettingsPanel::ShowStepNumber(int value) {
    // No value is cached here; the text is set on every call.
    stepNumber_->setText(QString::number(value));
}

void SettingsPanel::ShowColourScheme(int dspClType) {
    // Any value other than 1 selects the first radio, "黒板風".
    QAbstractButton* button = colourButtons_->button(dspClType == 1 ? 1 : 0);
    // The group is exclusive, so checking one radio unchecks the other.
    if (!button->isChecked()) button->setChecked(true);
}

QWidget* SettingsPanel::Control(const char* name) const {
    // findChild searches all descendants, so controls inside the groups are found; an unknown name
    // gives null.
    return findChild<QWidget*>(QLatin1String(name));
}
