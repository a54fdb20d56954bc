#pragma once

#include "model/settings.h"
#include "render/canvas.h"
#include "sheet/sheetproblem.h"

#include <QSize>
#include <QStringList>
#include <vector>

enum class Paper { A4, B5, Letter };

// "A4", "B5" (the Japanese school size, 182 x 257 mm) or "Letter", in any case.
bool PaperFromName(const QString& name, Paper& paper);
QString PaperName(Paper paper);
// Portrait width and height in millimetres.
QSizeF PaperMillimetres(Paper paper);

struct SheetSpec {
    QString title;
    Paper paper = Paper::A4;
    int columns = 0; // 0: as many as the widest problem allows (at most 4)
    bool questions = true;
    bool answers = true;
    Settings settings; // the board's settings the problems start from
    std::vector<SheetProblem> problems;
};

inline constexpr int kMaxSheetColumns = 6;

struct SheetPage {
    QSize size; // device pixels
    std::vector<CanvasOp> ops;
    bool answers = false;
};

struct SheetResult {
    std::vector<SheetPage> pages;
    QStringList answers; // each problem's answer line, in the sheet's order
    SheetError error;    // a refused problem: no pages then
    int digitSize = 0;   // the one size every tile's digits are drawn at, in points
    int columns = 0;
};

// Lays out the sheet for a device of dpi dots per inch whose text measurer is given: the
// questions pages, then the answer pages ("こたえ"), each with the header and the numbered
// grid. Every problem is typed on a board first; the first one the entry refuses stops it.
SheetResult LayOutSheet(const SheetSpec& spec, const TextMeasurer& measurer, int dpi);
