// The companion windows around the board: the face, the keypad and the step dialog are made
// with the main window, follow it when it moves, and take no input during a manual drawing.

#include "app/window/mainwindow.h"

#include "app/window/boardwidget.h"
#include "app/window/printing.h"
#include "windows/aboutform.h"
#include "windows/companionplacement.h"
#include "windows/faceform.h"
#include "windows/inputform.h"
#include "windows/joukensetform.h"
#include "windows/stepgoform.h"

#include <cstdlib>

namespace {

// The keypad stands 210 pixels from the main window's right edge while it follows the
// window, 200 when it is first placed.
constexpr int kKeypadFollowRight = 210;

} // namespace

void TKokubanFormM::EnsureCompanions() {
    if (face_ || closing_) return;
    CreateFaceAndKeypad();
    CreateJoukenSetForm();
    CreateStepGo();
    GB4Set();
    RefreshSettingDisplays();
}

void TKokubanFormM::CreateFaceAndKeypad() {
    face_ = new TFaceS(this, [this] { return board_->State().PanelOffset; });
    face_->LoadBitmaps(*this);
    face_->FormCreate();

    keypad_ = new TInputFormM(this);
    keypad_->FormCreate();
    // Each keypad button acts as its key would, after a drawing that is unfolding.
    connect(keypad_, &TInputFormM::CharTyped, this, [this](QChar ch) {
        WhenIdle([this, ch] { Execute({KeyAction::Type, ch}); });
    });
    const std::pair<void (TInputFormM::*)(), KeyAction> commands[] = {
        {&TInputFormM::BackSpaceClicked, KeyAction::BackSpace},
        {&TInputFormM::DeleteClicked, KeyAction::Delete},
        {&TInputFormM::RestoreClicked, KeyAction::Restore},
        {&TInputFormM::RecalcClicked, KeyAction::Recalculate},
    };
    for (const auto& [signal, action] : commands) {
        connect(keypad_, signal, this, [this, action] {
            WhenIdle([this, action] { Execute({action, {}}); });
        });
    }
    connect(keypad_, &TInputFormM::ConditionsClicked, this, [this] { PostKey(Qt::Key_F6); });
    connect(keypad_, &TInputFormM::PiClicked, this, [this] { PostKey(Qt::Key_P); });
}

void TKokubanFormM::CreateStepGo() {
    stepGo_ = new TStepGoForm(this);
    stepGo_->FormCreate();
}

void TKokubanFormM::ShowCompanions() {
    if (companionsShown_ || closing_) return;
    EnsureCompanions();
    companionsShown_ = true;
    // The face stands beside the board from the start; the flag follows what is on screen,
    // so that F4 always hides or shows it.
    face_->show();
    settings_.PIMIMAGE = 1;
    keypad_->show();
    GB4Set();
    RefreshSettingDisplays();
    activateWindow();
}

void TKokubanFormM::FollowWithCompanions() {
    if (closing_ || !isVisible()) return;
    const QRect frame = frameGeometry();
    if (keypad_ && keypad_->windowState() == Qt::WindowNoState) {
        keypad_->PlaceBeside(frame, kKeypadFollowRight);
    }
    if (stepGo_) FollowMainWindow(*stepGo_, Companion::StepGo, frame);
    if (face_) FollowMainWindow(*face_, Companion::Face, frame);
    PlaceJoukenSetForm();
}

// I and F8: the keypad is put aside or brought back. Brought back to an empty board, the board
// is made ready for typing again and the previous expression is kept.
void TKokubanFormM::ToggleKeypad() {
    if (!keypad_) return;
    if (!keypad_->isMinimized()) {
        keypad_->showMinimized();
        return;
    }
    keypad_->showNormal();
    if (!board_->State().SikiText.isEmpty()) return;
    BoardState& b = board_->State();
    const QString kept = b.MaeSiki;
    board_->R1Click();
    board_->NyuryokuClear();
    b.NyuryokuChu = 1;
    b.MaeSiki = kept;
    FormPaint();
}

void TKokubanFormM::AnimateFace() {
    if (face_ && face_->isVisible()) face_->Animate(std::rand() % 11);
}

bool TKokubanFormM::CompanionHoldsFocus() const {
    // While the keypad is being used it keeps the keyboard.
    if (!keypad_ || keypad_->KeypadInUse() == 1) return false;
    for (const QWidget* window :
         {static_cast<const QWidget*>(keypad_), static_cast<const QWidget*>(face_),
          static_cast<const QWidget*>(jouken_)}) {
        if (window && window->isActiveWindow()) return true;
    }
    return false;
}

void TKokubanFormM::UpdateCompanionsEnabled() {
    // A drawing takes no other input while it unfolds, as if it ran inside one event.
    const bool enabled = !companionsHeld_ && !player_->Playing();
    if (jouken_) jouken_->setEnabled(enabled);
    if (keypad_) keypad_->setEnabled(enabled);
}

void TKokubanFormM::HideCompanions() {
    for (QWidget* window : {static_cast<QWidget*>(jouken_), static_cast<QWidget*>(keypad_),
                            static_cast<QWidget*>(face_), static_cast<QWidget*>(stepGo_)}) {
        if (window) window->hide();
    }
}

void TKokubanFormM::ShowAbout() {
    TAboutForm::ShowModal(this);
}

void TKokubanFormM::PrintBoard() {
    Print1Click(*board_, *this, this);
    FormPaint();
}
