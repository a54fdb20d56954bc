/*
 * Draws a whole-number column addition: after the frame of terms, sign and rule, each column from
 * the ones up is summed with the carry of the column before it, and any carry left over opens one
 * more column.
 */
#include "arith/numtext.h"
#include "render/addition_parts.h"
#include "render/primitives.h"
#include "render/renderers.h"

int DrawIntegerAddition(DrawContext& d) {
    if (!AdditionTermsDrawable(d.b.Work)) return -10;
    const CellMetrics& m = d.m();

    const int y1 = StartAdditionBlock(d, 2.5);
    const int y3 = DrawIntegerAdditionFrame(d, y1);
    StepGate(d, AdditionIntroWords(d.b.Work, false));

    // The carry sits small between the rule and the sum, over the next column.
    const int carryY = y3 - m.LineHeight / 3 - 1;
    QString onesFirst;
    int carry = 0;
    const int topCol = d.pen.TopCol;
    for (int c = 0; c <= topCol; ++c)
        carry = AddIntegerColumn(d, c, carry, y3, carryY, onesFirst);
    DrawFinalCarry(d, carry, y3, onesFirst);

    // onesFirst holds the digits ones first, so it is reversed for the answer: 58 + 67 collects
    // "521", which gives 125.
    WriteAdditionAnswer(d, LeadZeroCut(Reversed(onesFirst)), 1);
    return 1;
}
