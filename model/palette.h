#pragma once

#include <QtGlobal>

// Colours are kept as 0x00RRGGBB (QRgb without alpha) so that the core needs no QtGui.
using Rgb = quint32;

// The classic colour values are written as 0x00BBGGRR; converting them at one place keeps
// the tables below readable against the board's colour chart.
constexpr Rgb FromColorref(quint32 bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

struct Palette {
    Rgb BoardColor;
    Rgb DigitColor;
    Rgb SignColor;
    Rgb PointColor;
    Rgb StrikeColor;
    Rgb PointStrikeColor;
    Rgb RuleColor;
    Rgb NoteColor;
    Rgb CarryColor;
    Rgb AidColor;
    Rgb MarkColor;
    Rgb BorrowColor;
    Rgb AnswerColor;
    Rgb CursorColor;
    Rgb PromptColor;
};

// 0 = blackboard, 1 = whiteboard; any other value falls back to the blackboard.
Palette PaletteFor(int dspClType);
