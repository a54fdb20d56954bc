#pragma once

#include <QChar>
#include <Qt>

// What a key press on the board asks for. The window carries the command out; keeping the
// decision here makes the whole key table one place that can be tested without windows.
enum class KeyAction {
    None,
    PointMaxUp,
    PointMaxDown,
    StepDelayUp,
    StepDelayDown,
    Delete,
    StepModeToggle,
    FontDialog,
    Beep,
    ToggleReferenceLines,
    ToggleLabels,
    ColourStyle,
    Recalculate,
    LineBreakToggle,
    Bigger,
    Smaller,
    ToggleCarries,
    ToggleBorrows,
    Restore,
    Home,
    ToggleConditions,
    ToggleKeypad,
    ScrollUp,
    ScrollDown,
    Pi,
    BackSpace,
    StepBack,    // manual steps: show the board as it was before the last step
    StepForward, // manual steps: the next step, as G does
    Type,        // InputChar with the command's character
};

struct KeyCommand {
    KeyAction action = KeyAction::None;
    QChar ch;
    bool operator==(const KeyCommand&) const = default;
};

// The board state the table looks at.
struct KeyContext {
    bool drawing = false; // a drawing is being recorded or unfolded
    int STEPFLAG = 0;
    int NyuryokuChu = 1;
};

KeyCommand ResolveKey(int key, Qt::KeyboardModifiers modifiers, const KeyContext& context);

// The keys that walk the steps of a manual drawing, while it unfolds and after it: Left and
// BackSpace go back, Right and G go forward.
KeyAction StepKey(int key);

// The two bounded counters the Ctrl and Shift rows move.
int PointMaxAfter(int pointMax, int delta, int shouIti);
int StepDelayAfter(int stepDelay, int delta);
