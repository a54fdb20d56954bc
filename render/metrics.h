#pragma once

#include "model/cellmetrics.h"
#include "render/canvas.h"

// Measures the cell grid from the board font: a column is two digit widths, a row the
// height of a digit string.
CellMetrics MeasureCells(const TextMeasurer& measurer, const QString& face, int digitSize,
                         int carrySize);
