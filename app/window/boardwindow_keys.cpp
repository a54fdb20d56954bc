// The key table carried out: typed keys, keys synthesised by the panel and the menus, and
// keys that arrive while a drawing unfolds.

#include "app/window/boardwindow.h"

#include "app/conditions.h"
#include "app/window/boardwidget.h"
#include "windows/stepdialog.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

// Keys a focused spin box of the panel keeps for itself: its hint promises that the arrows
// move it.
bool SpinBoxKey(const QObject* watched, int key, Qt::KeyboardModifiers modifiers) {
    // Any Ctrl, Alt or Shift combination goes to the board's commands, never to the spin box.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp &&
        key != Qt::Key_PageDown)
        return false;
    // Walking up the parents lets a key seen by a spin box's inner line edit still count as the
    // spin box's.
    for (const QObject* o = watched; o; o = o->parent()) {
        if (qobject_cast<const QAbstractSpinBox*>(o)) return true;
    }
    return false;
}

} // namespace

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    // Resizes are handled before the key checks and are not consumed, so the widget still sees
    // them.
    if (watched == boardWidget_ && event->type() == QEvent::Resize) {
        PlacePanel();
        board_->SetWindowSize(boardWidget_->width(), boardWidget_->height());
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only keys in widgets of this window are taken; keys in other top-level windows such as
    // dialogs pass through.
    if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);
    // The menu bar keeps the keys that walk it.
    if (qobject_cast<QMenuBar*>(widget)) return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A modifier alone carries no command; the menu bar listens for Alt.
    const bool modifierAlone = key->key() == Qt::Key_Alt || key->key() == Qt::Key_Control ||
                               key->key() == Qt::Key_Shift || key->key() == Qt::Key_Meta;
    if (modifierAlone || SpinBoxKey(watched, key->key(), key->modifiers())) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Every remaining key becomes a board command and is consumed, so focused widgets such as
    // panel buttons never receive it.
    FormKeyDown(key->key(), key->modifiers());
    return true;
}

void BoardWindow::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // While a drawing plays, keys go to their own handler, which may queue them instead of acting.
    if (player_->Playing()) {
        HandleKeyWhileDrawing(key, modifiers);
        return;
    }
    const BoardState& b = board_->State();
    const KeyContext context{player_->Playing(), settings_.STEPFLAG, b.NyuryokuChu};
    Execute(ResolveKey(key, modifiers, context));
}

void BoardWindow::PostKey(int key) {
    // Queued, so the synthesised key runs after the current event handler returns rather than
    // inside the caller, for example a panel click.
    QMetaObject::invokeMethod(
        this, [this, key] { FormKeyDown(key, Qt::NoModifier); }, Qt::QueuedConnection);
}

void BoardWindow::WhenIdle(std::function<void()> command) {
    // Commands issued during a drawing wait in pending_ and run in order from DrawingFinished.
    if (player_->Playing()) {
        pending_.push_back(std::move(command));
        return;
    }
    command();
}

void BoardWindow::HandleKeyWhileDrawing(int key, Qt::KeyboardModifiers modifiers) {
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    // The arrows and BackSpace walk the steps only where there are steps to walk.
    const KeyAction step = plain && settings_.STEPFLAG == 1 ? StepKey(key) : KeyAction::None;
    if (plain && key == Qt::Key_Escape) {
        CancelDrawing();
    } else if ((plain && key == Qt::Key_G) || step == KeyAction::StepForward) {
        StepGo();
    } else if (step == KeyAction::StepBack) {
        StepBack();
    } else if (lookingBack_) {
        // The drawing was complete: show it whole and let the key act on it.
        player_->Finish();
        FormKeyDown(key, modifiers);
    } else if (plain && (key == Qt::Key_Delete || key == Qt::Key_D)) {
        // Queued keys are dropped first, so nothing typed during the drawing acts on the cleared
        // board.
        pending_.clear();
        player_->Finish();
        board_->VK_DeleteKey();
        AfterCommand();
    } else {
        // Any other key is queued with its modifiers and replayed by DrawingFinished.
        pending_.push_back([this, key, modifiers] { FormKeyDown(key, modifiers); });
    }
}

void BoardWindow::StepGo() {
    if (!player_->AtGate()) return;
    // The beep sounds only when a gate is actually passed and STEPBEEP is 1.
    if (settings_.STEPBEEP == 1) Beep();
    player_->Go();
}

void BoardWindow::StepBack() {
    // Whether the drawing had finished is read before Back changes the player. Only a step back
    // from a finished drawing sets lookingBack_.
    const bool finished = !player_->Playing();
    if (!player_->Back()) return;
    if (finished) {
        lookingBack_ = true;
        UpdateCompanionsEnabled();
    }
}

void BoardWindow::ShowStepInDialog() {
    if (!stepDialog_) return;
    const int total = player_->StepTotal();
    const bool words = settings_.StepWordsShown == 1;
    // The step words are passed only when StepWordsShown is 1; otherwise the dialog gets an empty
    // text.
    stepDialog_->ShowStep(player_->StepsShown(), total, words ? player_->StepWords() : QString());
}

void BoardWindow::CancelDrawing() {
    if (settings_.STEPFLAG == 1) {
        // Leaving manual stepping: the drawing is recorded again without gates and shown
        // whole.
        settings_.STEPFLAG = 0;
        // The delay is zeroed before the repaint, so the new recording has no pause between steps
        // either.
        board_->State().StepDelay = 0;
        board_->FormPaint();
        if (stepDialog_) stepDialog_->hide();
    }
    // Finish runs in both cases, so Escape also ends a paced drawing. The displays are refreshed
    // because STEPFLAG may have changed.
    player_->Finish();
    RefreshSettingDisplays();
}

void BoardWindow::DrawingFinished() {
    lookingBack_ = false;
    companionsHeld_ = false;
    UpdateCompanionsEnabled();
    boardWidget_->update();
    // Keys and commands that arrived during the drawing are handled now that it has finished.
    while (!pending_.empty() && !player_->Playing()) {
        const std::function<void()> command = std::move(pending_.front());
        pending_.pop_front();
        command();
    }
}

void BoardWindow::Execute(const KeyCommand& command) {
    BoardState& b = board_->State();
    // Cases that return skip the closing AfterCommand. The toggles and font commands still get it
    // through FormPaint.
    switch (command.action) {
    case KeyAction::None:
        return;
    case KeyAction::ToggleKeypad:
        ToggleKeypad();
        break;
    case KeyAction::PointMaxUp:
        ChangePointMax(1);
        break;
    case KeyAction::PointMaxDown:
        ChangePointMax(-1);
        break;
    case KeyAction::StepDelayUp:
        b.StepDelay = StepDelayAfter(b.StepDelay, 1);
        ShowStepDelay();
        break;
    case KeyAction::StepDelayDown:
        b.StepDelay = StepDelayAfter(b.StepDelay, -1);
        ShowStepDelay();
        break;
    case KeyAction::Delete:
        board_->VK_DeleteKey();
        break;
    case KeyAction::StepModeToggle:
        StepModeToggle();
        break;
    case KeyAction::Beep:
        Beep();
        return;
    case KeyAction::ToggleReferenceLines:
        ToggleAndRepaint(&Settings::SYOUPTLNDSP);
        return;
    case KeyAction::ToggleLabels:
        ToggleAndRepaint(&Settings::QQ_FLAG);
        return;
    case KeyAction::ToggleCarries:
        ToggleAndRepaint(&Settings::KURIAGARI);
        return;
    case KeyAction::ToggleBorrows:
        ToggleAndRepaint(&Settings::KURISAGARI);
        return;
    case KeyAction::ColourStyle:
        IroChange();
        return;
    case KeyAction::LineBreakToggle:
        ToggleLineBreak();
        return;
    case KeyAction::FontDialog:
        ChooseFont();
        return;
    case KeyAction::Bigger:
        MojiBigButtonClick();
        return;
    case KeyAction::Smaller:
        MojiSmallButtonClick();
        return;
    case KeyAction::ToggleConditions:
        ToggleConditionsWindow();
        return;
    case KeyAction::Recalculate:
        board_->ReCalcButtonClick();
        break;
    case KeyAction::Restore:
        board_->Hukkatu();
        break;
    case KeyAction::Home:
        board_->HomeDsp();
        // The window's own horizontal scroll bar is put back to 0 alongside the board's home
        // position.
        hScrollBar_->setValue(0);
        break;
    case KeyAction::ScrollUp:
        board_->ScrollUp();
        break;
    case KeyAction::ScrollDown:
        board_->ScrollDown();
        break;
    case KeyAction::Pi:
        board_->PaiKey();
        break;
    case KeyAction::BackSpace:
        board_->BackSpace();
        break;
    case KeyAction::StepBack:
        StepBack();
        return;
    case KeyAction::StepForward:
        StepGo();
        return;
    case KeyAction::Type:
        board_->InputChar(command.ch);
        break;
    }
    AfterCommand();
}

void BoardWindow::AfterCommand() {
    // The player catches up first, so the scroll ranges and enabled states are computed from the
    // board as now drawn.
    player_->CatchUp();
    UpdateScrollRanges();
    UpdateCompanionsEnabled();
    boardWidget_->update();
    RefreshSettingDisplays();
}

void BoardWindow::ToggleAndRepaint(int Settings::*flag) {
    // Works on any int member of Settings, for example &Settings::QQ_FLAG, through a pointer to
    // member.
    settings_.*flag = Toggled(settings_.*flag);
    FormPaint();
}

void BoardWindow::ChangePointMax(int delta) {
    // Dividing until exact always goes to the 10th place; the place controls are hidden then.
    if (settings_.SHOU_ITI == kShouUntilExact) return;
    // In rounding mode the place cannot go below 1: POINTMAX 1 with delta -1 returns unchanged.
    // Other limits are left to PointMaxAfter.
    if (delta < 0 && settings_.SHOU_ITI == kShouRounding && settings_.POINTMAX == 1) return;
    settings_.POINTMAX = PointMaxAfter(settings_.POINTMAX, delta, settings_.SHOU_ITI);
    // The up-downs move with the place, and the next start reads the place from them.
    settings_.PNTDSPFLAG00 = settings_.POINTMAX;
    // The board is recalculated only when RENDOFLAG is 1. The refresh comes from Execute's
    // AfterCommand.
    if (settings_.RENDOFLAG == 1) board_->ReCalcButtonClick();
}

void BoardWindow::ShowStepDelay() {
    const int delay = board_->State().StepDelay;
    // Stored so that later panel refreshes keep showing the changed delay until ApplyStepSettings
    // resets it.
    stepNumberShown_ = delay;
    if (panel_) panel_->ShowStepNumber(delay);
    if (conditions_) conditions_->ShowStepTime(delay);
}

void BoardWindow::StepModeToggle() {
    settings_.STEPFLAG = Toggled(settings_.STEPFLAG);
    // AUTOSTEP is cleared either way. While a drawing plays, only the flags change and
    // ApplyStepSettings is not run.
    settings_.AUTOSTEP = 0;
    if (player_->Playing()) return;
    if (settings_.STEPFLAG == 1) {
        // Entering manual stepping zeroes the delay between steps.
        board_->State().StepDelay = 0;
    } else {
        settings_.AUTOSTEP = 0;
        settings_.STEPFLAG = 0;
    }
    ApplyStepSettings();
}

void BoardWindow::FormPaint() {
    // The board repaints first, then AfterCommand refreshes scroll ranges, companions and
    // displays.
    board_->FormPaint();
    AfterCommand();
}
