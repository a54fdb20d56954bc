#pragma once

#include "render/drawcontext.h"

#include <QString>

// The answer after "=": the answer in large figures, "あまり" and the remainder when it is
// not "0", the underline, the step-end marker and, for a division, the condition note.
// The y argument is not used: the row is always the expression line (or the next one).
int DrawAnswerLine(DrawContext& d, int x, int y, QString answer, const QString& remainder);

// The answer of an addition, subtraction or multiplication.
void KotaeDsp(DrawContext& d, int x, int y, const QString& text);

// The sentence that states the quotient condition, as drawn above a division.
// remainderLeft: the division did not come out even.
QString QuotientConditionText(int shouIti, int pointMax, bool remainderLeft);
