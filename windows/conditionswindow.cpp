// What the conditions window's controls do, and how it shows the settings.

#include "windows/conditionswindow.h"

#include "windows/widgetstyle.h"

#include "app/conditions.h"
#include "windows/companionwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// The smallest size the window takes: the constructor widens its size hint to at least 242 by 462
// before making room for the title.
constexpr QSize kDesignSize(242, 462);

// True only for SHOU_ITI values from kShouToPlace to kShouUntilExact inclusive; any other value
// leaves the quotient boxes as they are in ShowSettings and LayoutQuotientGroup.
bool KnownCondition(int shouIti) {
    return shouIti >= kShouToPlace && shouIti <= kShouUntilExact;
}

// The rounding condition gets its own caption after the place up-down; every other condition gets
// the second one.
QString PlaceCaption(int shouIti) {
    return shouIti == kShouRounding ? QStringLiteral("位で四捨五入")
                                    : QStringLiteral("位まで(最大10位)");
}

} // namespace

// Actions run inside one another when they set other controls; the windows show the settings
// again once the outermost has finished.
class ConditionsWindow::ActionScope {
public:
    // Nesting works by counting. A click on the auto box opens a scope (depth 1); its SetBox on
    // the manual box fires that box's toggled handler, which opens a second scope (depth 2).
    // Closing the inner scope only drops the count back to 1. ActionsFinished is emitted once,
    // when the outer scope ends.
    explicit ActionScope(ConditionsWindow& window) : window_(window) { ++window_.actionDepth_; }
    ~ActionScope() {
        if (--window_.actionDepth_ == 0) emit window_.ActionsFinished();
    }
    // Copies are not allowed, so each scope raises the count exactly once and lowers it exactly
    // once.
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

private:
    ConditionsWindow& window_;
};

ConditionsWindow::ConditionsWindow(QWidget* boardWindow, Settings& settings, BoardState& board,
                                   Notifier& notifier)
    : QWidget(boardWindow, kCompanionWindowFlags), s_(settings), board_(board),
      notifier_(notifier) {
    setObjectName(QStringLiteral("ConditionsWindow"));
    setWindowTitle(QStringLiteral("□いろいろな条件の設定□　▲Ｆ６▼"));
    setPalette(widgetstyle::LightPalette(QColor(240, 240, 240)));
    setAutoFillBackground(true);
    BuildControls();
    widgetstyle::KeepTextDark(this);
    Connect();
    // The size hint is only known once the controls exist. For example, a hint of 230 by 480
    // becomes 242 by 480, and a title needing 300 pixels then widens it to 300.
    QSize needed = sizeHint().expandedTo(kDesignSize);
    needed.setWidth(TitleFittingWidth(*this, needed.width()));
    setFixedSize(needed);
    // This comes last, as the header asks: once, from the constructor.
    MarkAsCompanion(*this);
}

void ConditionsWindow::Connect() {
    // The close button goes through CloseClick, which emits Hidden before hiding the window.
    connect(closeButton_, &QPushButton::clicked, this, [this] { CloseClick(); });
    connect(fontButton_, &QPushButton::clicked, this, [this] { emit FontClicked(); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { emit HelpClicked(); });
    // Size clicks are dropped while the controls are being filled or synced. The font and help
    // buttons are never dropped.
    connect(biggerButton_, &QPushButton::clicked, this, [this] {
        if (!Quiet()) emit BiggerClicked();
    });
    connect(smallerButton_, &QPushButton::clicked, this, [this] {
        if (!Quiet()) emit SmallerClicked();
    });
    connect(standardPiButton_, &QPushButton::clicked, this, [this] { StandardPiClick(); });

    // Each box is paired with its action. The loop below connects every box the same way.
    const std::pair<QCheckBox*, void (ConditionsWindow::*)()> boxes[] = {
        {carriesBox_, &ConditionsWindow::CarriesBoxClick},
        {borrowsBox_, &ConditionsWindow::BorrowsBoxClick},
        {lineBreakBox_, &ConditionsWindow::LineBreakBoxClick},
        {rendoBox_, &ConditionsWindow::RendoBoxClick},
        {roundingBox_, &ConditionsWindow::RoundingBoxClick},
        {stepBeepBox_, &ConditionsWindow::StepBeepBoxClick},
        {stepWordsBox_, &ConditionsWindow::StepWordsBoxClick},
        {autoStepBox_, &ConditionsWindow::AutoStepBoxClick},
        {manualStepBox_, &ConditionsWindow::ManualStepBoxClick},
        {partialSumBox_, &ConditionsWindow::PartialSumBoxClick},
        {untilExactBox_, &ConditionsWindow::UntilExactBoxClick},
        {toPlaceBox_, &ConditionsWindow::ToPlaceBoxClick},
        {referenceLinesBox_, &ConditionsWindow::ReferenceLinesBoxClick},
        {labelsBox_, &ConditionsWindow::LabelsBoxClick},
        {mulSplitZerosBox_, &ConditionsWindow::MulSplitZerosBoxClick},
        {divCancelZerosBox_, &ConditionsWindow::DivCancelZerosBoxClick},
    };
    // A state set from code runs the box's action as a click does, but only when it changes.
    for (const auto& [box, action] : boxes) {
        // The member pointer is copied into a plain variable because a structured binding cannot
        // be captured by a lambda before C++20.
        const auto click = action;
        // Quiet skips the action while filling or syncing. The scope lets a nested action hold
        // back ShowSettings until the outermost one ends.
        connect(box, &QCheckBox::toggled, this, [this, click] {
            if (Quiet()) return;
            const ActionScope scope(*this);
            (this->*click)();
        });
    }
    // idClicked fires even for the button that is already checked. ColourClick does its own Quiet
    // check and opens its own scope.
    connect(colourButtons_, &QButtonGroup::idClicked, this, [this](int id) { ColourClick(id); });
    // With keyboard tracking off, valueChanged fires once per committed value, not once per typed
    // digit.
    const std::pair<QSpinBox*, void (ConditionsWindow::*)(int)> numbers[] = {
        {stepTimeBox_, &ConditionsWindow::StepTimeChanged},
        {placeBox_, &ConditionsWindow::PlaceChanged},
        {piDigitsBox_, &ConditionsWindow::PiDigitsChanged},
    };
    for (const auto& [box, action] : numbers) {
        const auto click = action;
        connect(box, &QSpinBox::valueChanged, this, [this, click](int position) {
            if (Quiet()) return;
            const ActionScope scope(*this);
            (this->*click)(position);
        });
    }
}

// ---------------------------------------------------------------- filling and showing

void ConditionsWindow::FormCreate() {
    // filling_ makes Quiet true, so the boxes set below run no actions. The blockers also keep the
    // three up-downs from signalling at all.
    filling_ = 1;
    {
        const QSignalBlocker quietStepTime(stepTimeBox_);
        const QSignalBlocker quietPlace(placeBox_);
        const QSignalBlocker quietPiDigits(piDigitsBox_);
        stepTimeBox_->setValue(s_.ENZANSPEED);
        placeBox_->setValue(s_.PNTDSPFLAG00);
        piDigitsBox_->setValue(s_.PaiKeta);
    }
    // Both boxes start unticked; ShowSettings then ticks the one that matches SHOU_ITI.
    SetBox(roundingBox_, false);
    SetBox(untilExactBox_, false);
    ShowSettings();
    // The window starts hidden, so the owner is told so once here.
    emit Hidden();
    // Filling ends before LayoutQuotientGroup runs. Its SetBox calls now do fire the box actions,
    // but those return at once because layout_ is 1.
    filling_ = 0;
    ShowPi();
    // Armed, so the first refused rounding click shows its message.
    refusalArmed_ = 1;
    LayoutQuotientGroup();
}

void ConditionsWindow::SetBox(QCheckBox* box, bool ticked) {
    // A box already in the wanted state emits no toggled signal and runs no action.
    if (box->isChecked() != ticked) box->setChecked(ticked);
}

void ConditionsWindow::ShowSettings() {
    // While any action is running this does nothing; ActionsFinished at the end of the outermost
    // action is when the settings are due to be shown again.
    if (actionDepth_ > 0) return;
    // syncing_ makes Quiet true, so setting the boxes here runs none of their actions.
    syncing_ = true;
    const std::pair<QCheckBox*, bool> states[] = {
        {carriesBox_, s_.KURIAGARI != 0},
        {borrowsBox_, s_.KURISAGARI != 0},
        {lineBreakBox_, s_.KAIGYO_FLAG != 0},
        {rendoBox_, s_.RENDOFLAG == 1},
        {stepBeepBox_, s_.STEPBEEP == 1},
        {stepWordsBox_, s_.StepWordsShown == 1},
        {autoStepBox_, s_.AUTOSTEP == 1},
        {manualStepBox_, s_.AUTOSTEP != 1 && s_.STEPFLAG == 1},
        {partialSumBox_, s_.PartialSumAdd == 1},
        {referenceLinesBox_, s_.SYOUPTLNDSP != 0},
        {labelsBox_, s_.QQ_FLAG != 0},
        {mulSplitZerosBox_, s_.MulSplitZeros == 1},
        {divCancelZerosBox_, s_.DivCancelZeros == 1},
    };
    for (const auto& [box, ticked] : states)
        SetBox(box, ticked);
    // DSP_CL_TYPE 1 checks the whiteboard button (id 1); any other value checks the blackboard (id
    // 0). setChecked does not emit idClicked.
    colourButtons_->button(s_.DSP_CL_TYPE == 1 ? 1 : 0)->setChecked(true);

    // For an unknown SHOU_ITI the quotient group keeps whatever it showed.
    if (KnownCondition(s_.SHOU_ITI)) {
        SetBox(toPlaceBox_, s_.SHOU_ITI == kShouToPlace);
        SetBox(roundingBox_, s_.SHOU_ITI == kShouRounding);
        SetBox(untilExactBox_, s_.SHOU_ITI == kShouUntilExact);
        const bool place = s_.SHOU_ITI != kShouUntilExact;
        placeBox_->setEnabled(place);
        // The blocker keeps PlaceChanged from running when a new minimum clamps the value or the
        // value is set.
        const QSignalBlocker quiet(placeBox_);
        placeBox_->setMinimum(QuotientPlaceMinimum(s_.SHOU_ITI));
        // While dividing until exact the up-down keeps the place it had, for the way back.
        if (place) placeBox_->setValue(s_.POINTMAX);
        if (place) placeLabel_->setText(PlaceCaption(s_.SHOU_ITI));
    }
    syncing_ = false;
}

void ConditionsWindow::ShowStepTime(int value) {
    // Blocked, so StepTimeChanged does not write ENZANSPEED for a value that is only being shown.
    const QSignalBlocker quiet(stepTimeBox_);
    stepTimeBox_->setValue(value);
}

QWidget* ConditionsWindow::Control(const char* name) const {
    // Searches all descendants by the names given with Named; returns null when no control has
    // that name.
    return findChild<QWidget*>(QLatin1String(name));
}

// ---------------------------------------------------------------- window

void ConditionsWindow::closeEvent(QCloseEvent* event) {
    // Closing emits Hidden before the base class handles the event.
    emit Hidden();
    QWidget::closeEvent(event);
}

void ConditionsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only becoming the active window counts; losing activation does nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void ConditionsWindow::FormActivate() {
    // The scope holds ShowSettings back until both boxes are set. Here the manual box follows
    // STEPFLAG alone, whereas ShowSettings also requires AUTOSTEP not to be 1. If ticking it runs
    // ManualStepBoxClick, that unticks the auto box.
    const ActionScope scope(*this);
    SetBox(manualStepBox_, s_.STEPFLAG == 1);
    SetBox(stepBeepBox_, s_.STEPBEEP == 1);
}

void ConditionsWindow::CloseClick() {
    // hide sends no close event, so Hidden is emitted once per click.
    emit Hidden();
    hide();
}

// ---------------------------------------------------------------- display boxes

void ConditionsWindow::CarriesBoxClick() {
    // The display boxes all work alike: write 1 or 0, then name the option so the owner can
    // redraw.
    s_.KURIAGARI = carriesBox_->isChecked() ? 1 : 0;
    emit OptionChanged(Option::Carries);
}

void ConditionsWindow::BorrowsBoxClick() {
    s_.KURISAGARI = borrowsBox_->isChecked() ? 1 : 0;
    emit OptionChanged(Option::Borrows);
}

void ConditionsWindow::LineBreakBoxClick() {
    s_.KAIGYO_FLAG = lineBreakBox_->isChecked() ? 1 : 0;
    emit OptionChanged(Option::LineBreak);
}

void ConditionsWindow::RendoBoxClick() {
    s_.RENDOFLAG = rendoBox_->isChecked() ? 1 : 0;
    emit OptionChanged(Option::Rendo);
}

void ConditionsWindow::StepBeepBoxClick() {
    // Beep and partial-sum boxes only write their setting and emit nothing.
    s_.STEPBEEP = stepBeepBox_->isChecked() ? 1 : 0;
}

void ConditionsWindow::StepWordsBoxClick() {
    s_.StepWordsShown = stepWordsBox_->isChecked() ? 1 : 0;
    emit StepSettingsChanged();
}

void ConditionsWindow::PartialSumBoxClick() {
    s_.PartialSumAdd = partialSumBox_->isChecked() ? 1 : 0;
}

void ConditionsWindow::ReferenceLinesBoxClick() {
    s_.SYOUPTLNDSP = referenceLinesBox_->isChecked() ? 1 : 0;
    emit OptionChanged(Option::ReferenceLines);
}

void ConditionsWindow::LabelsBoxClick() {
    s_.QQ_FLAG = labelsBox_->isChecked() ? 1 : 0;
    emit OptionChanged(Option::Labels);
}

void ConditionsWindow::MulSplitZerosBoxClick() {
    s_.MulSplitZeros = mulSplitZerosBox_->isChecked() ? 1 : 0;
    emit OptionChanged(Option::MulSplitZeros);
}

void ConditionsWindow::DivCancelZerosBoxClick() {
    s_.DivCancelZeros = divCancelZerosBox_->isChecked() ? 1 : 0;
    emit OptionChanged(Option::DivCancelZeros);
}

void ConditionsWindow::ColourClick(int index) {
    if (Quiet()) return;
    const ActionScope scope(*this);
    // The scheme's setting is not written here; only the chosen index goes out, even when it is
    // unchanged.
    emit ColourChosen(index);
}

// ---------------------------------------------------------------- step mode

// "自動" and "手動" are a pair of which at most one is ticked; ticking one unticks the other,
// whose own action runs first.
void ConditionsWindow::AutoStepBoxClick() {
    // Ticking auto while manual is ticked runs ManualStepBoxClick first, nested. That call applies
    // SetStepMode(auto on, manual off) and emits, then this call repeats both, so
    // StepSettingsChanged comes twice. Both boxes unticked is allowed and passes false and false.
    if (autoStepBox_->isChecked()) SetBox(manualStepBox_, false);
    SetStepMode(s_, board_, autoStepBox_->isChecked(), manualStepBox_->isChecked());
    emit StepSettingsChanged();
}

void ConditionsWindow::ManualStepBoxClick() {
    if (manualStepBox_->isChecked()) SetBox(autoStepBox_, false);
    SetStepMode(s_, board_, autoStepBox_->isChecked(), manualStepBox_->isChecked());
    emit StepSettingsChanged();
}

void ConditionsWindow::StepTimeChanged(int position) {
    s_.ENZANSPEED = position;
    emit StepSettingsChanged();
    // The board's delay follows the up-down only while auto stepping is ticked.
    if (autoStepBox_->isChecked()) board_.StepDelay = s_.ENZANSPEED;
}

// ---------------------------------------------------------------- quotient conditions

ShouJoukenBoxes ConditionsWindow::Boxes() const {
    // The order is to-place, rounding, until-exact, which is not the order the boxes are laid out
    // in.
    return {toPlaceBox_->isChecked(), roundingBox_->isChecked(), untilExactBox_->isChecked()};
}

void ConditionsWindow::ToPlaceBoxClick() {
    // LayoutQuotientGroup's own SetBox calls land here while layout_ is 1. This runs on unticking
    // too: unticking to-place still chooses to-place, and the layout ticks it again, so the group
    // cannot be left empty.
    if (layout_ == 1) return;
    s_.SHOU_ITI = kShouToPlace;
    LayoutQuotientGroup();
}

void ConditionsWindow::UntilExactBoxClick() {
    if (layout_ == 1) return;
    s_.SHOU_ITI = kShouUntilExact;
    LayoutQuotientGroup();
}

void ConditionsWindow::RoundingBoxClick() {
    if (layout_ == 1) return;
    // A nonzero POINTMAX means a decimal place is set, so rounding is accepted.
    if (s_.POINTMAX != 0) {
        s_.SHOU_ITI = kShouRounding;
        LayoutQuotientGroup();
        return;
    }
    // Rounding needs a decimal place. Unticking the box runs this action once more, which
    // must not say it again.
    if (refusalArmed_ == 1) {
        // Disarmed before the message, so the nested rerun caused by the SetBox below stays
        // silent.
        refusalArmed_ = 0;
        notifier_.Message(QStringLiteral("整数の位では四捨五入できません。\n設定を変えて下さい。"),
                          QStringLiteral("Debug"), Notifier::Icon::None);
    }
    SetBox(roundingBox_, false);
    // Re-armed for the next refused click.
    refusalArmed_ = 1;
}

void ConditionsWindow::LayoutQuotientGroup() {
    // Held at 1 for the whole layout, so the three box actions return at once.
    layout_ = 1;
    if (KnownCondition(s_.SHOU_ITI)) {
        const bool place = s_.SHOU_ITI != kShouUntilExact;
        placeBox_->setEnabled(place);
        {
            // Blocked, so a new minimum that raises the value does not emit PlaceChosen. The
            // raised value is still read into POINTMAX below.
            const QSignalBlocker quiet(placeBox_);
            placeBox_->setMinimum(QuotientPlaceMinimum(s_.SHOU_ITI));
        }
        SetBox(toPlaceBox_, s_.SHOU_ITI == kShouToPlace);
        SetBox(roundingBox_, s_.SHOU_ITI == kShouRounding);
        SetBox(untilExactBox_, s_.SHOU_ITI == kShouUntilExact);
        if (place) {
            placeLabel_->setText(PlaceCaption(s_.SHOU_ITI));
            // Example: the up-down shows 3 and until-exact is ticked; POINTMAX becomes
            // kMaxQuotientPlaces while the up-down keeps 3. Ticking to-place again copies 3 back.
            s_.POINTMAX = placeBox_->value();
            s_.PNTDSPFLAG00 = placeBox_->value();
        } else {
            s_.POINTMAX = kMaxQuotientPlaces;
        }
    }
    // This is emitted even when SHOU_ITI is unknown and nothing above changed.
    emit QuotientConditionChanged();
    layout_ = 0;
}

void ConditionsWindow::PlaceChanged(int position) {
    // The place is not written here; the owner receives it through PlaceChosen.
    emit PlaceChosen(position);
}

// ---------------------------------------------------------------- pi

void ConditionsWindow::PiDigitsChanged(int position) {
    SetPaiKeta(s_, position);
    ShowPi();
}

void ConditionsWindow::StandardPiClick() {
    {
        const QSignalBlocker quiet(piDigitsBox_);
        // Blocked, so PiDigitsChanged does not run as well; the digits are applied directly below.
        piDigitsBox_->setValue(kStandardPaiKeta);
    }
    SetPaiKeta(s_, kStandardPaiKeta);
    ShowPi();
}

void ConditionsWindow::ShowPi() {
    // PaiKeta is passed back through SetPaiKeta so everything derived from it is current before
    // PaiHint builds the tooltip for both the up-down and the label.
    SetPaiKeta(s_, s_.PaiKeta);
    const QString hint = PaiHint(s_.PaiKeta);
    piDigitsBox_->setToolTip(hint);
    piHint_->setToolTip(hint);
}
