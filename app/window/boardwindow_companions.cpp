// The companion windows around the board: the face, the keypad and the step dialog are made
// once the board is on screen (the conditions window when it is first opened), follow it when
// it moves, and take no input during a manual drawing.

#include "app/window/boardwindow.h"

#include "app/settingsfile.h"
#include "app/window/boardwidget.h"
#include "app/window/printing.h"
#include "windows/aboutdialog.h"
#include "windows/companionplacement.h"
#include "windows/companionwindow.h"
#include "windows/facewindow.h"
#include "windows/keypadwindow.h"
#include "windows/stepdialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

namespace {

// The keypad stands 210 pixels from the main window's right edge while it follows the
// window, 200 when it is first placed.
constexpr int kKeypadFollowRight = 210;

// How often and how far apart the board asks for the focus back from a companion.
constexpr int kFocusReturnTries = 10;
constexpr int kFocusReturnRetryMs = 50;

} // namespace

void BoardWindow::EnsureCompanions() {
    if (face_ || closing_) return;
    CreateFaceAndKeypad();
    CreateStepDialog();
    WatchCompanionFocus();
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

// A companion the window manager gives the keyboard to while it takes no input, such as the
// keypad clicked during a manual drawing, hands it straight back: G, Esc and End must reach the
// board. Qt reports no activation change for a tool window of the active window, so the focus
// window is watched instead.
void BoardWindow::WatchCompanionFocus() {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (CompanionHoldsKeysItCannotUse(focus)) ReturnFocusSoon(kFocusReturnTries);
    });
}

bool BoardWindow::CompanionHoldsKeysItCannotUse(const QWindow* focus) const {
    if (!focus || closing_) return false;
    for (const QWidget* companion :
         {static_cast<const QWidget*>(keypad_), static_cast<const QWidget*>(face_),
          static_cast<const QWidget*>(stepDialog_), static_cast<const QWidget*>(conditions_)}) {
        if (companion && companion->windowHandle() == focus) {
            return !companion->isEnabled() || player_->Playing();
        }
    }
    return false;
}

// The window manager may still be busy with the click that gave the companion the focus, and
// the window system refuses a focus change older than its own; so the board asks again a few
// times until the focus is back.
void BoardWindow::ReturnFocusSoon(int tries) {
    QTimer::singleShot(kFocusReturnRetryMs, this, [this, tries] {
        if (!CompanionHoldsKeysItCannotUse(QGuiApplication::focusWindow())) return;
        ReturnFocusToBoard(this);
        if (tries > 1) ReturnFocusSoon(tries - 1);
    });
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
    ReturnFocusToBoard(this);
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
// Put aside means hidden, not minimised: a window manager minimises a window that belongs to
// the board together with the board, and without one a minimised window stays on screen.
void BoardWindow::ToggleKeypad() {
    if (!keypad_) return;
    if (keypad_->isVisible()) {
        keypad_->hide();
        ReturnFocusToBoard(this);
        return;
    }
    keypad_->show();
    ReturnFocusToBoard(this);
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
