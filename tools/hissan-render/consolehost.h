#pragma once

#include "app/boardhost.h"

// The board's window, as far as a run without a window needs one: message boxes become
// "title: text" lines on standard error, and the pointer, companions and beeps are nobody's
// business. While muted (the board is recorded again for an output file) a message that was
// already shown once is not repeated.
class ConsoleHost : public BoardHost {
public:
    void Message(const QString& text, const QString& title, Icon icon) override;
    void Beep() override {}
    void SetCompanionsEnabled(bool) override {}
    void SetBusyPointer(bool) override {}
    int ScrollBarPosition() const override { return scroll_; }
    void SetScrollBarPosition(int position) override { scroll_ = position; }

    void SetMuted(bool muted) { muted_ = muted; }
    // Messages shown (not counting muted ones).
    int MessageCount() const { return messages_; }

private:
    int scroll_ = 0;
    int messages_ = 0;
    bool muted_ = false;
};

// Writes text to standard error or output as UTF-8, whatever the locale says.
void PrintErr(const QString& text);
void PrintOut(const QString& text);
