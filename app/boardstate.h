#pragma once

#include "app/expression.h"
#include "render/palette.h"

#include <QString>

// Character-cell metrics measured from the board font.
struct CellMetrics {
    int DigitWidth = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    int LineHeight = 0;
    int DigitSize = 40;
    int CarrySize = 16;
};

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
    int ByougaChu = 0;

    // Pen, anchors and cursor.
    int PenX = 0;
    int PenY = 0;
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

    // Shared by the column renderers; each sets them at its start.
    int RightEdge = 0;
    int TopCol = 0;
    int OpLabelX = 0;
    int OpLabelY = 0;

    // What the last answer line showed (the remainder is "0" when none was shown).
    QString AnswerShown;
    QString RemainderShown;

    CellMetrics Metrics;
    Palette Colors;

    // The y of the expression line after the panel and the scroll bar have moved it.
    int ExprLineY() const { return BoardTop + PanelOffset - ScrollOffset; }
};
