#include "arith/numtext.h"
#include "render/addition_parts.h"
#include "render/primitives.h"
#include "render/renderers.h"
#include "render/stepwords.h"

#include <algorithm>

namespace {

// The fraction column of place p (1 = tenths) starts p - 1 cells right of the ones column.
int FractionX(const DrawContext& d, int p) {
    return d.pen.RightEdge + (p - 1) * d.m().CellWidth;
}

int PointX(const DrawContext& d) {
    return Trunc(d.pen.RightEdge - 0.2 * d.m().CellWidth);
}

void DrawSumPoint(DrawContext& d, int y, int wait) {
    CellDsp(d, PointX(d), y, d.pal().PointColor, d.m().DigitSize, '.', 0, wait);
}

} // namespace

int DrawDecimalAddition(DrawContext& d) {
    if (!AdditionTermsDrawable(d.b.Work)) return -10;
    const Expression& e = d.b.Work;
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int F = static_cast<int>(std::max(e.ZenkouShou.size(), e.KoukouShou.size()));

    const int y1 = StartAdditionBlock(d, 2.5);
    DrawIntegerTerm(d, e.ZenkouSei, y1);
    d.pen.OpLabelX = d.c.PenX() + m.DigitSize;
    d.pen.OpLabelY = y1;
    d.pen.PenX = d.pen.RightEdge;
    if (!e.ZenkouShou.isEmpty()) DrawFractionTerm(d, e.ZenkouShou, y1);

    const int y2 = Trunc(y1 + 1.2 * m.LineHeight);
    DrawPlusSign(d, y2);
    DrawIntegerTerm(d, e.KoukouSei, y2);
    d.pen.PenX = d.pen.RightEdge;
    if (!e.KoukouShou.isEmpty()) DrawFractionTerm(d, e.KoukouShou, y2);

    // The labels take the colour of the glyph drawn last: the addend's point when it has one.
    const Rgb labelColor = e.KoukouShou.isEmpty() ? pal.DigitColor : pal.PointColor;
    d.pen.OpLabelY = Trunc(d.pen.OpLabelY + 0.3 * m.LineHeight);
    const int labelX = d.pen.OpLabelX;
    DrawPartLabel(d, labelX, d.pen.OpLabelY, labelColor, kAugendLabel);
    DrawPartLabel(d, labelX, Trunc(d.pen.OpLabelY + 1.3 * m.LineHeight), labelColor,
                  kAddendLabelShort);
    DrawPartLabel(d, labelX, Trunc(d.pen.OpLabelY + 2.6 * m.LineHeight), labelColor, kSumLabel);

    StepSleep(d);
    DrawSumRule(d, Trunc(y2 + 1.2 * m.LineHeight), d.pen.RightEdge + F * m.CellWidth);
    // Carries need room between the rule and the sum.
    int y3 = Trunc(y2 + 1.6 * m.LineHeight);
    if (d.s.KURIAGARI == 1) y3 = Trunc(y3 + 0.3 * m.LineHeight);
    const int carryY = Trunc(y3 - 0.4 * m.LineHeight);
    int carry = 0;
    StepGate(d, AdditionIntroWords(e, true));

    QString fraction; // built from the last place towards the point
    for (int p = F; p >= 1; --p) {
        ColumnTerms terms;
        terms.place = -p;
        terms.top = p <= e.ZenkouShou.size() ? FractionDigit(e.ZenkouShou, p) : -1;
        terms.bottom = p <= e.KoukouShou.size() ? FractionDigit(e.KoukouShou, p) : -1;
        terms.carryIn = carry;
        StepGate(d, [&] {
            // The point of the sum follows the tenths.
            return AddColumnWords(terms) +
                   (p == 1 ? QStringLiteral("。答えの小数点をうつ") : QString());
        });
        const int s = FractionDigit(e.ZenkouShou, p) + FractionDigit(e.KoukouShou, p) + carry;
        carry = s / 10;
        fraction += QChar(u'0' + s % 10);
        const int x = FractionX(d, p);
        d.pen.PenX = x;
        if (d.s.KURIAGARI == 1 && carry > 0) {
            DrawCarry(d, Trunc(x - 1.4 * m.DigitWidth), carryY, carry);
        }
        DrawSumDigit(d, x, y3, s % 10);
    }
    fraction = Reversed(fraction);
    DrawSumPoint(d, y3, 1);

    QString integerOnesFirst;
    const int topCol = d.pen.TopCol;
    for (int c = 0; c <= topCol; ++c) {
        carry = AddIntegerColumn(d, c, carry, y3, carryY, integerOnesFirst);
        // The ones digit's cell covers part of the point.
        if (c == 0) DrawSumPoint(d, y3, 0);
    }
    DrawFinalCarry(d, carry, y3, integerOnesFirst);

    // Zeros at the end of the fraction are crossed out: they do not count in the answer.
    bool struck = false;
    for (int p = F; p >= 1 && FractionDigit(fraction, p) == 0; --p) {
        CellDsp(d, FractionX(d, p), y3, pal.DigitColor, m.DigitSize, 0, 1, 1);
        struck = true;
    }

    const QString answer = NumTextNormalize(Reversed(integerOnesFirst) + u'.' + fraction);
    WriteAdditionAnswer(d, answer, 1,
                        struck ? QStringLiteral("小数点より右の終わりの 0 を消す。") : QString());
    return 1;
}
