#pragma once

#include "render/drawcontext.h"

// The nine column renderers. Each draws the whole written calculation for the working
// copy of the expression below the expression line and ends with the answer line.
// They return 1 when drawn, -10 when the operands cannot be drawn.
int DrawIntegerAddition(DrawContext& d);
int DrawPartialSumAddition(DrawContext& d);
int DrawDecimalAddition(DrawContext& d);
int DrawIntegerSubtraction(DrawContext& d);
int DrawDecimalSubtraction(DrawContext& d);
int DrawIntegerMultiplication(DrawContext& d);
int DrawDecimalMultiplication(DrawContext& d);
int DrawIntegerDivision(DrawContext& d);
int DrawDecimalDivision(DrawContext& d);
