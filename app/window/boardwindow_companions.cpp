// The companion windows around the board: the face, the keypad and the step dialog are made
// with the main window, follow it when it moves, and take no input during a manual drawing.

#include "app/window/boardwindow.h"

#include "app/settingsfile.h"
#include "app/window/boardwidget.h"
#include "app/window/printing.h"
#include "windows/aboutdialog.h"
#include "windows/companionplacement.h"
#include "windows/facewindow.h"
#include "windows/keypadwindow.h"
#include "windows/stepdialog.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

namespace {

// The keypad stands 210 pixels from the main window's right edge while it follows the
// window, 200 when it is first placed.
constexpr int kKeypadFollowRight = 210;

} // namespace

void BoardWindow::EnsureCompanions() {
    if (face_ || closing_) return;
    CreateFaceAndKeypad();
    CreateConditionsWindow();
    CreateStepDialog();
    ApplyStepSettings();
    RefreshSettingDisplays();
}

void BoardWindow::CreateFaceAndKeypad() {
    face_ = new FaceWindow(this, [this] { return board_->State().PanelOffset; });
    face_->LoadBitmaps(*this);
    face_->FormCreate();

    keypad_ = new KeypadWindow(this);
    keypad_->FormCreate();
    // Each keypad button acts as its key would, after a drawing that is unfolding.
    connect(keypad_, &KeypadWindow::CharTyped, this, [this](QChar ch) {
        WhenIdle([this, ch] { Execute({KeyAction::Type, ch}); });
    });
    const std::pair<void (KeypadWindow::*)(), KeyAction> commands[] = {
        {&KeypadWindow::BackSpaceClicked, KeyAction::BackSpace},
        {&KeypadWindow::DeleteClicked, KeyAction::Delete},
        {&KeypadWindow::RestoreClicked, KeyAction::Restore},
        {&KeypadWindow::RecalcClicked, KeyAction::Recalculate},
    };
    for (const auto& command : commands) {
        const KeyAction action = command.second;
        connect(keypad_, command.first, this, [this, action] {
            WhenIdle([this, action] { Execute({action, {}}); });
        });
    }
    connect(keypad_, &KeypadWindow::ConditionsClicked, this, [this] { PostKey(Qt::Key_F6); });
    connect(keypad_, &KeypadWindow::PiClicked, this, [this] { PostKey(Qt::Key_P); });
}

void BoardWindow::CreateStepDialog() {
    stepDialog_ = new StepDialog(this);
    stepDialog_->FormCreate();
}

void BoardWindow::ShowCompanions() {
    if (companionsShown_ || closing_) return;
    // Said once, over the board that is already on screen, before the companions (which stay
    // above the board) could cover the message. The window may have been closed meanwhile.
    if (!settingsRefusal_.isEmpty() && !refusalSaid_) {
        refusalSaid_ = true;
        Message(SettingsNotReadMessage(settingsReadPath_, settingsRefusal_),
                kSettingsSaveFailedTitle.toString(), Icon::Exclamation);
        if (companionsShown_ || closing_) return;
    }
    EnsureCompanions();
    companionsShown_ = true;
    // The face stands beside the board from the start; the flag follows what is on screen,
    // so that F4 always hides or shows it.
    face_->show();
    settings_.PIMIMAGE = 1;
    keypad_->show();
    PlaceFaceAndKeypadOutside(frameGeometry());
    ApplyStepSettings();
    RefreshSettingDisplays();
    activateWindow();
}

void BoardWindow::FollowWithCompanions() {
    if (closing_ || !isVisible()) return;
    const QRect frame = frameGeometry();
    const bool outside = PlaceFaceAndKeypadOutside(frame);
    if (!outside && keypad_ && keypad_->windowState() == Qt::WindowNoState) {
        keypad_->PlaceBeside(frame, kKeypadFollowRight);
    }
    if (stepDialog_) stepDialog_->FormCreate(); // it knows how much it has grown
    if (!outside && face_) FollowMainWindow(*face_, Companion::Face, frame);
    PlaceConditionsWindow();
}

bool BoardWindow::PlaceFaceAndKeypadOutside(const QRect& frame) {
    if (!face_ || !keypad_) return false;
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = this->screen();
    if (!screen) return false;
    const auto places = PlacesOutside(frame, face_->frameGeometry().size(),
                                      keypad_->frameGeometry().size(), screen->availableGeometry());
    if (!places) return false;
    if (face_->windowState() == Qt::WindowNoState) face_->move(places->face);
    if (keypad_->windowState() == Qt::WindowNoState) keypad_->move(places->keypad);
    return true;
}

// I and F8: the keypad is put aside or brought back. Brought back to an empty board, the board
// is made ready for typing again and the previous expression is kept.
void BoardWindow::ToggleKeypad() {
    if (!keypad_) return;
    if (!keypad_->isMinimized()) {
        keypad_->showMinimized();
        return;
    }
    keypad_->showNormal();
    if (!board_->State().SikiText.isEmpty()) return;
    BoardState& b = board_->State();
    const QString kept = b.MaeSiki;
    board_->ClearBoard();
    board_->NyuryokuClear();
    b.NyuryokuChu = 1;
    b.MaeSiki = kept;
    FormPaint();
}

void BoardWindow::AnimateFace() {
    if (face_ && face_->isVisible()) face_->Animate(std::rand() % 11);
}

bool BoardWindow::CompanionHoldsFocus() const {
    // While the keypad is being used it keeps the keyboard.
    if (!keypad_ || keypad_->KeypadInUse() == 1) return false;
    for (const QWidget* window :
         {static_cast<const QWidget*>(keypad_), static_cast<const QWidget*>(face_),
          static_cast<const QWidget*>(conditions_)}) {
        if (window && window->isActiveWindow()) return true;
    }
    return false;
}

void BoardWindow::UpdateCompanionsEnabled() {
    // A drawing takes no other input while it unfolds, as if it ran inside one event.
    const bool enabled = !companionsHeld_ && !player_->Playing();
    if (conditions_) conditions_->setEnabled(enabled);
    if (keypad_) keypad_->setEnabled(enabled);
}

void BoardWindow::HideCompanions() {
    for (QWidget* window : {static_cast<QWidget*>(conditions_), static_cast<QWidget*>(keypad_),
                            static_cast<QWidget*>(face_), static_cast<QWidget*>(stepDialog_)}) {
        if (window) window->hide();
    }
}

void BoardWindow::ShowAbout() {
    AboutDialog::ShowModal(this);
}

void BoardWindow::PrintBoard() {
    ChoosePrinterAndPrint(*board_, *this, this);
    FormPaint();
}
