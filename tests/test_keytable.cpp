// The board's key table: modifiers first, then the plain keys in order.

#include "app/keytable.h"

#include <gtest/gtest.h>

namespace {

using A = KeyAction;

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    KeyContext context;
    KeyCommand expected;
};

// kManualDrawing differs from kManualDrawn only in its first field, and that field alone decides
// whether End is ignored or toggles step mode.
constexpr KeyContext kTyping{false, 0, 1};
constexpr KeyContext kDrawn{false, 0, 0};
constexpr KeyContext kManualDrawn{false, 1, 0};
constexpr KeyContext kManualDrawing{true, 1, 0};

// An action row carries an empty character; only Type rows carry one.
KeyCommand Do(A action) {
    return {action, {}};
}
KeyCommand Type(char16_t ch) {
    return {A::Type, QChar(ch)};
}

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, ResolvesTheRow) {
    const KeyCase& c = GetParam();
    // An empty expected command means the key is ignored in that context. The row name is streamed
    // so a failing row can be found.
    EXPECT_EQ(ResolveKey(c.key, c.modifiers, c.context), c.expected) << c.name;
}

// Modifiers are resolved first. Alt drops every key, Ctrl only moves the place count, and Shift
// only steps the delay or turns minus into '='. The keypad minus alone types '-'.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyTable,
    ::testing::Values(
        KeyCase{"alt wins", Qt::Key_5, Qt::AltModifier, kTyping, {}},
        KeyCase{"ctrl up", Qt::Key_Up, Qt::ControlModifier, kTyping, Do(A::PointMaxUp)},
        KeyCase{"ctrl pgdn", Qt::Key_PageDown, Qt::ControlModifier, kTyping, Do(A::PointMaxDown)},
        KeyCase{"other ctrl", Qt::Key_5, Qt::ControlModifier, kTyping, {}},
        KeyCase{"shift pgup", Qt::Key_PageUp, Qt::ShiftModifier, kTyping, Do(A::StepDelayUp)},
        KeyCase{"shift down", Qt::Key_Down, Qt::ShiftModifier, kTyping, Do(A::StepDelayDown)},
        KeyCase{"shift minus is equals", Qt::Key_Minus, Qt::ShiftModifier, kTyping, Type(u'=')},
        KeyCase{"other shift", Qt::Key_A, Qt::ShiftModifier, kTyping, {}},
        KeyCase{"delete", Qt::Key_Delete, {}, kManualDrawn, Do(A::Delete)},
        KeyCase{"end while drawing", Qt::Key_End, {}, kManualDrawing, {}},
        KeyCase{"end in manual", Qt::Key_End, {}, kManualDrawn, Do(A::StepModeToggle)},
        KeyCase{"end otherwise", Qt::Key_End, {}, kTyping, {}},
        KeyCase{"y", Qt::Key_Y, {}, kManualDrawn, Do(A::StepModeToggle)},
        KeyCase{"manual drawn blocks", Qt::Key_Q, {}, kManualDrawn, {}},
        KeyCase{"b while typing", Qt::Key_B, {}, kTyping, Do(A::Beep)},
        KeyCase{"b when drawn", Qt::Key_B, {}, kDrawn, Do(A::ToggleReferenceLines)},
        KeyCase{"q", Qt::Key_Q, {}, kDrawn, Do(A::ToggleLabels)},
        KeyCase{"f6", Qt::Key_F6, {}, kDrawn, Do(A::ToggleConditions)},
        KeyCase{"insert", Qt::Key_Insert, {}, kDrawn, Do(A::Restore)},
        KeyCase{"left", Qt::Key_Left, {}, kTyping, Do(A::BackSpace)},
        // After a manual drawing the arrows and BackSpace walk its steps instead of editing.
        KeyCase{"left steps back", Qt::Key_Left, {}, kManualDrawn, Do(A::StepBack)},
        KeyCase{"bs steps back", Qt::Key_Backspace, {}, kManualDrawn, Do(A::StepBack)},
        KeyCase{"right steps on", Qt::Key_Right, {}, kManualDrawn, Do(A::StepForward)},
        KeyCase{"g steps on", Qt::Key_G, {}, kManualDrawn, Do(A::StepForward)},
        KeyCase{"bs edits when not stepping", Qt::Key_Backspace, {}, kDrawn, Do(A::BackSpace)},
        KeyCase{"enter", Qt::Key_Return, {}, kTyping, Type(u'=')},
        KeyCase{"main minus", Qt::Key_Minus, {}, kTyping, Type(u'=')},
        KeyCase{"pad minus", Qt::Key_Minus, Qt::KeypadModifier, kTyping, Type(u'-')},
        KeyCase{"pad plus", Qt::Key_Plus, Qt::KeypadModifier, kTyping, Type(u'+')},
        KeyCase{"pad point", Qt::Key_Period, Qt::KeypadModifier, kTyping, Type(u'.')},
        KeyCase{"period", Qt::Key_Period, {}, kTyping, Type(u'.')},
        KeyCase{"digit", Qt::Key_7, {}, kTyping, Type(u'7')},
        KeyCase{"pad digit", Qt::Key_0, Qt::KeypadModifier, kTyping, Type(u'0')},
        KeyCase{"unknown", Qt::Key_Z, {}, kTyping, {}}),
    [](const auto& info) {
        // Parameterised test names may hold only letters, digits and underscores, so every other
        // character becomes '_'.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(KeyTableCounters, PointMaxAndStepDelayStayInRange) {
    // The place count is kept between 0 and 10. A third argument of 1, the rounding case, raises
    // the floor to 1.
    EXPECT_EQ(PointMaxAfter(10, 1, 0), 10);
    EXPECT_EQ(PointMaxAfter(0, -1, 0), 0);
    EXPECT_EQ(PointMaxAfter(1, -1, 1), 1); // rounding needs a place to round at
    EXPECT_EQ(PointMaxAfter(1, -1, 0), 0);
    // From 95, eleven steps up stop at 100, so the delay cannot pass 100; stepping down from 0
    // stays at 0.
    int delay = 95;
    for (int i = 0; i < 11; ++i)
        delay = StepDelayAfter(delay, 1);
    EXPECT_EQ(delay, 100);
    EXPECT_EQ(StepDelayAfter(0, -1), 0);
}

} // namespace
