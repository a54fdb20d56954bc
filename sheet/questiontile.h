#pragma once

#include "render/canvas.h"
#include "sheet/sheetboard.h"

#include <vector>

// The problem in column form as a pupil copies it before starting, drawn with the board's
// glyphs at the board's cell size: for + - x the terms in their columns (points lined up for
// + and -, right ends for x), the sign, the rule line and room for the working; for / the
// divisor, the bracket and the dividend with room above for the quotient and below for the
// working. Top left at the origin.
std::vector<CanvasOp> QuestionDrawing(SheetBoard& board);
