#pragma once

#include "model/cellmetrics.h"
#include "model/expression.h"
#include "model/palette.h"

#include <QString>

// Everything the board shows is a function of this state, the settings and the palette.
struct BoardState {
    // Text slots.
    QString SikiText;
    QString MaeSiki;
    QString KotaeText;

    // The typed copy and the working copy of the expression.
    Expression SikiHozon;
    Expression Work;

    // Flags of the expression being typed or drawn.
    int NyuryokuChu = 1;
    int KotaeZumi = 0;
    int EnzanshiAri = 0;
    int ZenkouTen = 0;
    int KoukouTen = 0;
    int ZenkouTenX = 0;
    int KoukouTenX = 0;

    // Anchors and cursor.
    int EqualX = 0;
    int CursorX = 0;
    int CursorY = 0;
    int CursorPhase = 1;
    // Whether the blinking cursor box is drawn now (an overlay, never recorded).
    int CursorShown = 0;

    // Frame of the board.
    int BoardLeft = 0;
    int BoardTop = 0;
    int PanelOffset = 0;
    int ScrollOffset = 0;
    int WindowWidth = 500;
    int WindowHeight = 300;

    // Automatic step pause in tenths of a second.
    int StepDelay = 0;

    // What the last answer line showed (the remainder is "0" when none was shown).
    QString AnswerShown;
    QString RemainderShown;

    CellMetrics Metrics;
    Palette Colors;

    // Places the expression line from the metrics: the prompt stands one cell left of it.
    void PlaceFrame() {
        BoardLeft = 2 * Metrics.CellHeight + 30;
        BoardTop = Metrics.CellHeight;
        CursorY = BoardTop;
    }

    // The y of the expression line after the panel and the scroll bar have moved it.
    int ExprLineY() const { return BoardTop + PanelOffset - ScrollOffset; }
};
