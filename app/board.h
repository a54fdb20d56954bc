#pragma once

#include "app/boardhost.h"
#include "model/boardstate.h"
#include "model/divisionrecord.h"
#include "model/settings.h"
#include "render/canvas.h"
#include "render/drawcontext.h"

#include <QString>

// The board: the expression being typed, the drawn calculation and the display list that
// the window replays. Every command records onto the screen canvas; nothing is painted
// here.
class Board {
public:
    Board(Settings& settings, WarizanKiroku& division, BoardHost& host,
          const TextMeasurer& measurer);

    BoardState& State() { return b_; }
    const BoardState& State() const { return b_; }
    Settings& Config() { return s_; }
    WarizanKiroku& Division() { return w_; }
    Canvas& Screen() { return screen_; }
    // The pen that typing and drawing move (kept aside while another surface is recorded).
    DrawPen& Pen() { return pen_; }

    // Measures the cell grid from the board font (FONTNAME at DigitSize) and places the
    // expression line; called at start-up and after every font change.
    void ApplyFont(int digitSize, int carrySize);
    void ApplyPalette();
    void SetWindowSize(int width, int height);

    // Typing.
    void InputChar(QChar ch);
    bool KetaCheck();
    void SikiSave();
    void SikiLoad();
    void NyuryokuClear();
    void ClearBoard();
    void VK_DeleteKey();
    void BackSpace();
    void Hukkatu();
    void ReCalcButtonClick();
    void PaiKey();
    void TypeText(const QString& keys);

    // The working copy drawn from a typed expression: the integer parts without their
    // leading zeros.
    static Expression WorkingCopyOf(const Expression& typed);
    // The digits of the longer term, before and after the point and in all, from the counts.
    static void CountLongestTerm(Expression& typed);

    // Painting.
    void Dispatcher(Canvas& canvas);
    void ExprLineDraw(DrawContext& d);
    void FormPaint();
    void HomeDsp();
    // Up and Down move a drawn calculation by a few pixels; the mouse wheel by a row.
    static constexpr int kKeyScrollStep = 4;
    void ScrollUp(int pixels = kKeyScrollStep);
    void ScrollDown(int pixels = kKeyScrollStep);
    void GamenClear();

    // Records the whole board onto another surface (printing, the command-line renderer):
    // the same drawing as FormPaint, without pauses and gates.
    void RecordWhole(Canvas& canvas);

    // Fills the blinking cursor box (an overlay of the window, never recorded).
    QRect CursorBox() const;

private:
    DrawContext Context(Canvas& canvas) {
        return DrawContext{canvas, b_, s_, w_, host_, pen_, out_};
    }
    // Keeps what the last drawing decided (cursor, answer, places) and starts a new outcome.
    void KeepOutcome();
    struct OutcomeKeeper {
        Board& board;
        ~OutcomeKeeper() { board.KeepOutcome(); }
    };
    void DrawPrompt(Canvas& canvas);
    void EraseCursorBox();
    void EqualProcedure();
    bool EqualChecksPass();
    void RedrawWithoutLastChar();
    void RunRenderer(DrawContext& d);

    Settings& s_;
    WarizanKiroku& w_;
    BoardHost& host_;
    BoardState b_;
    // The pen that typing and the renderers move, and what a drawing has decided so far.
    DrawPen pen_;
    DrawOutcome out_;
    Canvas screen_;
};
