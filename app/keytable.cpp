/*
 * Maps one key press, its modifiers and the board state to a single command, without touching any
 * window. ResolveKey tries its rules in a fixed order and the first match wins: the Alt and Ctrl
 * rows, the Shift row, the keys that act in every state, the manual-stepping keys, the plain
 * letter table, and then typed characters. PointMaxAfter and StepDelayAfter bound the counters
 * that the Ctrl and Shift rows move.
 */
#include "app/keytable.h"

#include "model/settings.h"

#include <algorithm>
#include <array>

namespace {

struct PlainRow {
    int key;
    KeyAction action;
};

// Letter and function keys whose action does not depend on the board state; they are only
// reached when a drawn calculation does not block the table (manual stepping).
constexpr std::array kPlainRows{
    PlainRow{Qt::Key_F, KeyAction::FontDialog},
    PlainRow{Qt::Key_Q, KeyAction::ToggleLabels},
    PlainRow{Qt::Key_M, KeyAction::ColourStyle},
    PlainRow{Qt::Key_R, KeyAction::Recalculate},
    PlainRow{Qt::Key_L, KeyAction::LineBreakToggle},
    PlainRow{Qt::Key_O, KeyAction::Bigger},
    PlainRow{Qt::Key_T, KeyAction::Smaller},
    PlainRow{Qt::Key_A, KeyAction::ToggleCarries},
    PlainRow{Qt::Key_S, KeyAction::ToggleBorrows},
    PlainRow{Qt::Key_H, KeyAction::Restore},
    PlainRow{Qt::Key_Insert, KeyAction::Restore},
    PlainRow{Qt::Key_Home, KeyAction::Home},
    PlainRow{Qt::Key_J, KeyAction::ToggleConditions},
    PlainRow{Qt::Key_F6, KeyAction::ToggleConditions},
    PlainRow{Qt::Key_I, KeyAction::ToggleKeypad},
    PlainRow{Qt::Key_F8, KeyAction::ToggleKeypad},
    PlainRow{Qt::Key_Up, KeyAction::ScrollUp},
    PlainRow{Qt::Key_Down, KeyAction::ScrollDown},
    PlainRow{Qt::Key_P, KeyAction::Pi},
    PlainRow{Qt::Key_Left, KeyAction::BackSpace},
    PlainRow{Qt::Key_Backspace, KeyAction::BackSpace},
};

KeyCommand Type(QChar ch) {
    return {KeyAction::Type, ch};
}

// The main keyboard's "-" key closes the expression like Enter; on layouts where "=" sits
// on its own key, that key does the same.
bool IsEqualsKey(int key) {
    return key == Qt::Key_Minus || key == Qt::Key_Equal || key == Qt::Key_Underscore;
}

} // namespace

KeyCommand ResolveKey(int key, Qt::KeyboardModifiers modifiers, const KeyContext& context) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);

    // Alt blocks every key. With Ctrl held, only the arrow and page keys do anything, even if
    // Shift is held too.
    if (modifiers.testFlag(Qt::AltModifier)) return {};
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_Up || key == Qt::Key_PageUp) return {KeyAction::PointMaxUp, {}};
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) return {KeyAction::PointMaxDown, {}};
        return {};
    }
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        if (key == Qt::Key_Up || key == Qt::Key_PageUp) return {KeyAction::StepDelayUp, {}};
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) return {KeyAction::StepDelayDown, {}};
        // Shifted keys that produce an operator or "=" on common layouts.
        if (key == Qt::Key_Plus || key == Qt::Key_Asterisk) {
            // When STEPFLAG is 1 and NyuryokuChu is 0, shifted '+' and '*' do nothing; otherwise
            // they are typed.
            if (!(context.STEPFLAG == 1 && context.NyuryokuChu == 0))
                return Type(QChar(key == Qt::Key_Plus ? u'+' : u'*'));
            return {};
        }
        // Every other shifted key does nothing, except a main-keyboard "=" key, which goes on to
        // the rules below.
        if (!IsEqualsKey(key) || keypad) return {};
    }

    if (key == Qt::Key_D || key == Qt::Key_Delete) return {KeyAction::Delete, {}};
    if (key == Qt::Key_End) {
        // End is ignored during a drawing; outside one, it toggles step mode only when STEPFLAG is
        // already 1.
        if (context.drawing) return {};
        return context.STEPFLAG == 1 ? KeyCommand{KeyAction::StepModeToggle, {}} : KeyCommand{};
    }
    if (key == Qt::Key_Y) return {KeyAction::StepModeToggle, {}};
    // In this state only StepKey's keys act; B, the letter table and all typing below are skipped.
    if (context.STEPFLAG == 1 && context.NyuryokuChu == 0) {
        const KeyAction step = StepKey(key);
        return step == KeyAction::None ? KeyCommand{} : KeyCommand{step, {}};
    }

    if (key == Qt::Key_B) {
        // B beeps when NyuryokuChu is 1 and otherwise toggles the reference lines.
        return context.NyuryokuChu == 1 ? KeyCommand{KeyAction::Beep, {}}
                                        : KeyCommand{KeyAction::ToggleReferenceLines, {}};
    }
    for (const PlainRow& row : kPlainRows) {
        if (row.key == key) return {row.action, {}};
    }

    // The keypad minus skips this and is typed as '-' in the switch. Enter is ignored while
    // STEPFLAG is 1 and a drawing is under way.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (IsEqualsKey(key) && !keypad)) {
        if (context.STEPFLAG == 1 && context.drawing) return {};
        return Type(u'=');
    }
    switch (key) {
    case Qt::Key_Plus:
        return Type(u'+');
    case Qt::Key_Minus:
        return Type(u'-'); // only the numeric pad's minus reaches here
    case Qt::Key_Asterisk:
        return Type(u'*');
    case Qt::Key_Slash:
        return Type(u'/');
    case Qt::Key_Period:
    case Qt::Key_Comma:
        // Only the keypad's comma counts as the decimal point.
        if (key == Qt::Key_Comma && !keypad) return {};
        return Type(u'.');
    default:
        break;
    }
    // Qt's digit keys are consecutive, so Key_7 types '7'.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return Type(QChar(u'0' + (key - Qt::Key_0)));
    return {};
}

KeyAction StepKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        return KeyAction::StepBack;
    case Qt::Key_Right:
    case Qt::Key_G:
        return KeyAction::StepForward;
    default:
        return KeyAction::None;
    }
}

// Clamped to 0..10, so 9 plus 3 gives 10. Lowering stops at 1 when shouIti is kShouRounding:
// pointMax 1 with delta -1 stays 1, while in any other mode it becomes 0.
int PointMaxAfter(int pointMax, int delta, int shouIti) {
    if (delta < 0 && shouIti == kShouRounding && pointMax == 1) return pointMax;
    return std::clamp(pointMax + delta, 0, 10);
}

// Clamped to 0..100, so 98 plus 5 gives 100 and 2 minus 5 gives 0.
int StepDelayAfter(int stepDelay, int delta) {
    return std::clamp(stepDelay + delta, 0, 100);
}
