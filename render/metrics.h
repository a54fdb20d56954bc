#pragma once

#include "app/boardstate.h"
#include "render/canvas.h"

// Measures the cell grid from the board font: a column is two digit widths, a row the
// height of a digit string.
CellMetrics MeasureCells(const TextMeasurer& measurer, const QString& face, int digitSize,
                         int carrySize);

// Places the expression line from the metrics: the prompt stands one cell left of it.
void PlaceBoardFrame(BoardState& b);
