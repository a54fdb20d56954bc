// The conditions window's controls: their groups, captions, colours and names.

#include "windows/conditionswindow.h"

#include "app/conditions.h"
#include "windows/widgetstyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using namespace widgetstyle;

template <typename T> T* Named(T* widget, const char* name) {
    // The object name is what Control looks up. Returning the widget with its own type lets
    // construction, naming and assignment happen in one expression.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox* Group(const QString& title, QWidget* parent, const char* name, const QColor& background,
                 const QColor& caption = Qt::black) {
    // The caption colour defaults to black; the pi group asks for red.
    auto* group = Named(new QGroupBox(title, parent), name);
    StyleGroup(group, background, caption);
    return group;
}

// A check box on a coloured ground; its indicator keeps the style's look.
void FillBox(QCheckBox* box, const QColor& background) {
    // Fill colours the ground. The box's palette is then read again and its Button role given the
    // same colour.
    Fill(box, background);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Button, background);
    box->setPalette(palette);
}

// The window's own grey, for the groups the design leaves uncoloured.
QColor Plain(const QWidget* widget) {
    // The constructor sets the window's light palette before BuildControls runs, so this reads
    // that grey; building the groups first would give a different colour.
    return widget->palette().color(QPalette::Window);
}

QVBoxLayout* Column(QWidget* parent) {
    auto* column = new QVBoxLayout(parent);
    // No spacing and a bottom-only margin keep the columns of boxes tight.
    column->setContentsMargins(4, 0, 4, 2);
    column->setSpacing(0);
    return column;
}

QSpinBox* NumberBox(QWidget* parent, int min, int max, int value, const char* name) {
    auto* box = Named(new QSpinBox(parent), name);
    // The range is set before the value, so the value is not clamped to the spin box's default
    // range of 0 to 99.
    box->setRange(min, max);
    box->setValue(value);
    box->setAlignment(Qt::AlignRight);
    // Typing "25" commits 25 on Enter or loss of focus, without first running the action for 2.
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
        // Every part except the plus sign is framed like a key cap.
        if (text != QStringLiteral("＋")) label->setFrameShape(QFrame::Box);
        row->addWidget(label);
    }
    // The stretch keeps the key caps packed to the left.
    row->addStretch(1);
    return hint;
}

} // namespace

void ConditionsWindow::BuildControls() {
    // Rows from top to bottom: the three buttons, display beside size, step mode beside colour,
    // step, pi, quotient, and the two zero boxes.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(3, 3, 3, 3);
    root->setSpacing(2);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    fontButton_ = Named(new QPushButton(QStringLiteral("文字（F）"), this), "FontButton");
    fontButton_->setToolTip(QStringLiteral("表示文字のフォントを選ぶ"));
    helpButton_ = Named(new QPushButton(QStringLiteral("ヘルプ"), this), "HelpButton");
    SetTextColour(helpButton_, kRed);
    closeButton_ = Named(new QPushButton(QStringLiteral("閉じる(J)"), this), "CloseButton");
    closeButton_->setDefault(true);
    for (QPushButton* button : {fontButton_, helpButton_, closeButton_})
        buttons->addWidget(button);
    root->addLayout(buttons);

    auto* display = new QHBoxLayout;
    display->setSpacing(2);
    // Stretch factor 1 gives spare width to the display group, keeping the size group narrow.
    display->addWidget(BuildDisplayGroup(), 1);
    display->addWidget(BuildSizeGroup());
    root->addLayout(display);

    auto* modes = new QHBoxLayout;
    modes->setSpacing(2);
    modes->addWidget(BuildStepModeGroup(), 1);
    modes->addWidget(BuildColourGroup());
    root->addLayout(modes);

    root->addWidget(BuildStepGroup());
    root->addWidget(BuildPiGroup());
    root->addWidget(BuildQuotientGroup());

    mulSplitZerosBox_ =
        Named(new QCheckBox(QStringLiteral("末尾の０を分けてかけ算 （Ctrl+K）"), this),
              "MulSplitZerosBox");
    FillBox(mulSplitZerosBox_, kLime);
    divCancelZerosBox_ = Named(
        new QCheckBox(QStringLiteral("末尾の０を消して割り算(Ctrl+W)"), this), "DivCancelZerosBox");
    FillBox(divCancelZerosBox_, kFuchsia);
    // The partial-sum box is never added to a layout and stays ticked, disabled and hidden.
    // ShowSettings still sets it from PartialSumAdd, and Connect still wires its action.
    partialSumBox_ = Named(new QCheckBox(QStringLiteral("加法を部分和で行う (Ctrl+Alt+B)"), this),
                           "PartialSumBox");
    partialSumBox_->setChecked(true);
    partialSumBox_->setEnabled(false);
    partialSumBox_->hide();
    root->addWidget(mulSplitZerosBox_);
    root->addWidget(divCancelZerosBox_);
    // The closing stretch takes any height left over from the fixed size.
    root->addStretch(1);
}

QWidget* ConditionsWindow::BuildDisplayGroup() {
    auto* group = Group(QStringLiteral("◎表示等の設定"), this, "DisplayGroup", kAqua);
    auto* column = Column(group);
    carriesBox_ =
        Named(new QCheckBox(QStringLiteral("くり上がりを表示（A）"), group), "CarriesBox");
    borrowsBox_ =
        Named(new QCheckBox(QStringLiteral("くり下がりを表示（S）"), group), "BorrowsBox");
    lineBreakBox_ =
        Named(new QCheckBox(QStringLiteral("「＝」で改行（L）"), group), "LineBreakBox");
    referenceLinesBox_ =
        Named(new QCheckBox(QStringLiteral("余りの小数点に点線(B)"), group), "ReferenceLinesBox");
    labelsBox_ = Named(new QCheckBox(QStringLiteral("各部の名称を説明(Q)"), group), "LabelsBox");
    rendoBox_ = Named(new QCheckBox(QStringLiteral("÷で変更/表示を連動(U)"), group), "RendoBox");
    // This tick, like the one on the auto box, holds only until FormCreate sets every box from the
    // settings.
    rendoBox_->setChecked(true);
    for (QCheckBox* box :
         {carriesBox_, borrowsBox_, lineBreakBox_, referenceLinesBox_, labelsBox_, rendoBox_})
        column->addWidget(box);
    return group;
}

QWidget* ConditionsWindow::BuildSizeGroup() {
    auto* group = Group(QStringLiteral("◎大きさ"), this, "SizeGroup", kCream);
    auto* row = new QVBoxLayout(group);
    row->setContentsMargins(3, 0, 3, 3);
    row->setSpacing(2);
    biggerButton_ = Named(new QPushButton(QStringLiteral("大\n(O) "), group), "BiggerButton");
    smallerButton_ = Named(new QPushButton(QStringLiteral("小\n(T)"), group), "SmallerButton");
    for (QPushButton* button : {biggerButton_, smallerButton_}) {
        // A small minimum width and vertical expansion let the two buttons share the group's
        // height beside the display group.
        button->setMinimumWidth(10);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        row->addWidget(button);
    }
    return group;
}

QWidget* ConditionsWindow::BuildStepModeGroup() {
    auto* group =
        Group(QStringLiteral("▼ステップモードの選択"), this, "StepModeGroup", Plain(this));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 0, 4, 2);
    autoStepBox_ = Named(new QCheckBox(QStringLiteral("自動"), group), "AutoStepBox");
    autoStepBox_->setChecked(true);
    manualStepBox_ = Named(new QCheckBox(QStringLiteral("手動"), group), "ManualStepBox");
    row->addWidget(autoStepBox_);
    row->addWidget(manualStepBox_);
    row->addStretch(1);
    return group;
}

QWidget* ConditionsWindow::BuildColourGroup() {
    auto* group = Group(QStringLiteral("表示色(M)"), this, "ColourGroup", Plain(this));
    auto* column = Column(group);
    // The ids 0 and 1 are the indices that ColourChosen sends and that ShowSettings checks against
    // DSP_CL_TYPE.
    colourButtons_ = new QButtonGroup(group);
    const QString items[] = {QStringLiteral("黒板風"), QStringLiteral("白板風")};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(items[i], group);
        // The names let Control find each scheme button.
        radio->setObjectName(i == 0 ? QStringLiteral("Blackboard") : QStringLiteral("Whiteboard"));
        colourButtons_->addButton(radio, i);
        column->addWidget(radio);
    }
    return group;
}

QWidget* ConditionsWindow::BuildStepGroup() {
    auto* group = Group(QStringLiteral("◎ステップ設定"), this, "StepGroup", kCream);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 0, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->addWidget(new QLabel(QStringLiteral("▼自動ステップ時間"), group), 0, 0);
    // Step time runs from 0 to 99 and starts at 0 until FormCreate loads ENZANSPEED.
    stepTimeBox_ = NumberBox(group, 0, 99, 0, "StepTimeBox");
    grid->addWidget(stepTimeBox_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("(１０ごとに約１秒)"), group), 1, 0);
    grid->addWidget(KeyHint(group, QStringLiteral("Shift"), QStringLiteral("PU・PD")), 1, 1);
    stepBeepBox_ =
        Named(new QCheckBox(QStringLiteral("手動ステップ時Beep音"), group), "StepBeepBox");
    // The two boxes span both grid columns under the time row.
    grid->addWidget(stepBeepBox_, 2, 0, 1, 2);
    stepWordsBox_ =
        Named(new QCheckBox(QStringLiteral("手順のことばを表示"), group), "StepWordsBox");
    grid->addWidget(stepWordsBox_, 3, 0, 1, 2);
    return group;
}

QWidget* ConditionsWindow::BuildPiGroup() {
    auto* group = Group(QStringLiteral("P(π)の値"), this, "PiGroup", Plain(this), kRed);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 0, 4, 2);
    row->setSpacing(4);
    // The up-down starts at the standard digit count that StandardPiClick also uses.
    piDigitsBox_ = NumberBox(group, kMinPaiKeta, kMaxPaiKeta, kStandardPaiKeta, "PiDigitsBox");
    auto* unit = new QLabel(QStringLiteral("ケタ"), group);
    standardPiButton_ = Named(new QPushButton(QStringLiteral("標準"), group), "StandardPiButton");
    piHint_ = Named(new QLabel(QStringLiteral("表示"), group), "PiHint");
    piHint_->setAlignment(Qt::AlignCenter);
    piHint_->setFrameShape(QFrame::Panel);
    piHint_->setFrameShadow(QFrame::Raised);
    // The minimum width comes from the label's own caption plus 12 pixels.
    piHint_->setMinimumWidth(piHint_->sizeHint().width() + 12);
    Fill(piHint_, kYellow);
    // The list type is named because the elements are different pointer types, so a plain braced
    // list could not be deduced.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{piDigitsBox_, unit, standardPiButton_, piHint_}) {
        SetTextColour(widget, Qt::black);
        row->addWidget(widget);
    }
    row->addStretch(1);
    return group;
}

QWidget* ConditionsWindow::BuildQuotientGroup() {
    auto* group = Group(QStringLiteral("◎小数第？位まで、商をもとめるか。"), this, "QuotientGroup",
                        Plain(this));
    auto* column = Column(group);
    // The boxes are laid out as until-exact, rounding, to-place.
    untilExactBox_ = Named(new QCheckBox(QStringLiteral("割り切れる(max小数第10位）まで"), group),
                           "UntilExactBox");
    roundingBox_ = Named(new QCheckBox(QStringLiteral("次に指定した小数の位で四捨五入"), group),
                         "RoundingBox");
    toPlaceBox_ = Named(new QCheckBox(QStringLiteral("次に指定した位まで（整数位は０）"), group),
                        "ToPlaceBox");
    for (QCheckBox* box : {untilExactBox_, roundingBox_, toPlaceBox_})
        column->addWidget(box);

    auto* place = new QHBoxLayout;
    place->setSpacing(3);
    place->addWidget(new QLabel(QStringLiteral("◇小数第"), group));
    // The place runs from 0 to kMaxQuotientPlaces. Its minimum is reset by ShowSettings and
    // LayoutQuotientGroup for each condition.
    placeBox_ = NumberBox(group, 0, kMaxQuotientPlaces, 0, "PlaceBox");
    placeBox_->setToolTip(QStringLiteral("第０位は整数とします。"));
    place->addWidget(placeBox_);
    // This starting caption is replaced by PlaceCaption once a place condition is laid out.
    placeLabel_ = Named(new QLabel(QStringLiteral("位まで（最大１０位）"), group), "PlaceLabel");
    place->addWidget(placeLabel_);
    place->addStretch(1);
    column->addLayout(place);
    // Ctrl keys move the place, as Shift keys move the step time above.
    column->addWidget(KeyHint(group, QStringLiteral("Ctrl"), QStringLiteral("PU･PD")));
    return group;
}
