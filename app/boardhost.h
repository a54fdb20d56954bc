#pragma once

#include "render/drawcontext.h"
#include "render/shoujouken.h"

#include <optional>

// What the board needs from the window that shows it.
class BoardHost : public Notifier {
public:
    // The keypad and conditions windows take no input during a manual drawing.
    virtual void SetCompanionsEnabled(bool enabled) = 0;
    // The hourglass pointer while a renderer records.
    virtual void SetBusyPointer(bool busy) = 0;
    virtual int ScrollBarPosition() const = 0;
    virtual void SetScrollBarPosition(int position) = 0;
    // The quotient condition boxes of the conditions window, when there is one: every
    // division is drawn from them as they stand.
    virtual std::optional<ShouJoukenBoxes> QuotientConditionBoxes() const { return std::nullopt; }
};
