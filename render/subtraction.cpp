#include "arith/numtext.h"
#include "render/answerline.h"
#include "render/primitives.h"
#include "render/renderers.h"
#include "render/stepwords.h"
#include "render/subtraction_columns.h"
#include "render/subtraction_parts.h"

#include <algorithm>

namespace {

constexpr int kNotDrawable = -10;

// How many fraction digits were typed: the working copy may already carry the padding
// zeros of an earlier drawing of the same expression, which are not the pupil's digits.
int TypedFractionDigits(const QString& text, int typedCount) {
    return std::clamp(typedCount, 0, static_cast<int>(text.size()));
}

// The minus sign stands one column left of the highest digit of either term.
void DrawMinusSign(DrawContext& d, int y) {
    const int W = d.m().CellWidth;
    CellDsp(d, d.pen.RightEdge - (d.pen.TopCol + 2) * W, y, d.pal().SignColor, d.m().DigitSize, '-',
            0, 1);
}

void DrawRule(DrawContext& d, int y, int fromX, int toX) {
    LineDsp(d, fromX, y, toX, y, 4, d.pal().RuleColor);
}

// The words of column k (rightmost first) of a layout whose top and bottom rows hold the
// column digits (as ColumnDigits lays them out); shown tells whether the bottom row has a
// digit in that column.
QString ColumnWords(const std::vector<SubtractionColumn>& columns, const QString& top, int k,
                    int place, bool bottomShown, const QString& bottom) {
    const qsizetype at = top.size() - 1 - k;
    SubtractionTerms t;
    t.place = place;
    t.top = DigitValue(top[at]);
    t.bottom = bottomShown ? DigitValue(bottom[at]) : -1;
    t.borrowIn = k > 0 && columns[static_cast<size_t>(k - 1)].borrows;
    t.borrows = columns[static_cast<size_t>(k)].borrows;
    t.digit = columns[static_cast<size_t>(k)].digit;
    return SubtractColumnWords(t);
}

// The fractions as typed: the working copy may already hold the padding of an earlier drawing.
QString Intro(const Expression& e, bool decimal, const QString& aFraction = {},
              const QString& bFraction = {}) {
    QString a = e.ZenkouSei;
    if (!aFraction.isEmpty()) a += u'.' + aFraction;
    QString b = e.KoukouSei;
    if (!bFraction.isEmpty()) b += u'.' + bFraction;
    // The shorter fraction is filled up with zeros, as the board shows in the aid colour.
    const bool padded = decimal && aFraction.size() != bFraction.size();
    return a + QStringLiteral(" − ") + b +
           (decimal ? QStringLiteral("：小数点をそろえて書いた。")
                    : QStringLiteral("：位をそろえて書いた。")) +
           (padded ? QStringLiteral("小数のけたが足りないところには 0 を書いた。") : QString()) +
           (decimal ? QStringLiteral("いちばん下の位から") : QStringLiteral("一の位から")) +
           QStringLiteral("じゅんにひいていく");
}

} // namespace

int DrawIntegerSubtraction(DrawContext& d) {
    const BoardState& b = d.b;
    const Expression& e = b.Work;
    const int width = static_cast<int>(std::max(e.ZenkouSei.size(), e.KoukouSei.size()));
    const auto columns = SubtractColumns(ColumnDigits(e.ZenkouSei, {}, width, 0),
                                         ColumnDigits(e.KoukouSei, {}, width, 0));
    if (width == 0 || !columns) return kNotDrawable;

    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int W = m.CellWidth;
    const int H = m.LineHeight;
    d.pen.RightEdge = (width + 1) * W + b.BoardLeft;
    const int R = d.pen.RightEdge;

    const int y1 = MinuendRowY(d);
    DrawIntegerDigits(d, e.ZenkouSei, y1);
    d.pen.OpLabelX = d.c.PenX();
    d.pen.OpLabelY = y1;
    d.pen.TopCol = width - 1;

    const int y2 = Trunc(y1 + 1.2 * H);
    DrawMinusSign(d, y2);
    DrawIntegerDigits(d, e.KoukouSei, y2);

    StepSleep(d);
    d.pen.PenX = R - width * W - W;
    DrawRule(d, Trunc(y2 + 1.2 * H), d.pen.PenX, R);
    const int y3 = Trunc(y2 + 1.6 * H);
    if (d.s.QQ_FLAG == 1) DrawSubtractionLabels(d, pal.NoteColor);

    StepGate(d, Intro(e, false));
    const QString topDigits = ColumnDigits(e.ZenkouSei, {}, width, 0);
    const QString bottomDigits = ColumnDigits(e.KoukouSei, {}, width, 0);
    QString difference;
    for (int c = 0; c <= d.pen.TopCol; ++c) {
        StepGate(d, [&] {
            return ColumnWords(*columns, topDigits, c, c, c < e.KoukouSei.size(), bottomDigits);
        });
        const SubtractionColumn& col = (*columns)[c];
        difference.append(QChar(u'0' + col.digit));
        const int x = R - (c + 1) * W;
        d.pen.PenX = x;
        if (d.s.KURISAGARI == 1 && col.borrows) {
            DrawBorrowMarks(d, IntegerBorrowMarks(d, x, y1), col.lenderAfter);
        }
        CellDsp(d, x, y3, pal.DigitColor, m.DigitSize, col.digit, 0, 1);
    }
    difference = Reversed(difference);
    GrayLeadingZeros(d, difference, y3, 0);

    d.out.CursorPhaseReset = true;
    StepGate(d, AnswerWords(NumTextNormalize(difference)));
    d.out.KotaeText = NumTextNormalize(difference);
    KotaeDsp(d, Trunc(b.EqualX + 1.2 * W), y1, d.out.KotaeText);
    return 1;
}

int DrawDecimalSubtraction(DrawContext& d) {
    const BoardState& b = d.b;
    const Expression& e = b.Work;
    const int width = static_cast<int>(std::max(e.ZenkouSei.size(), e.KoukouSei.size()));
    const int fA = TypedFractionDigits(e.ZenkouShou, e.ZenkouShouKeta);
    const int fB = TypedFractionDigits(e.KoukouShou, e.KoukouShouKeta);
    const int F = std::max(fA, fB);
    const QString minuendFraction = e.ZenkouShou.left(fA);
    const QString subtrahendFraction = e.KoukouShou.left(fB);
    // Rightmost first: the F fraction columns, then the integer columns from the ones.
    const auto columns = SubtractColumns(ColumnDigits(e.ZenkouSei, minuendFraction, width, F),
                                         ColumnDigits(e.KoukouSei, subtrahendFraction, width, F));
    if (width == 0 || !columns) return kNotDrawable;

    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int W = m.CellWidth;
    const int H = m.LineHeight;
    const int S = m.DigitSize;
    d.pen.RightEdge = (width + 1) * W + b.BoardLeft;
    const int R = d.pen.RightEdge;
    const int pt = RowPointX(d);

    const int y1 = MinuendRowY(d);
    DrawIntegerDigits(d, e.ZenkouSei, y1);
    d.pen.OpLabelX = d.c.PenX();
    d.pen.OpLabelY = y1;
    d.pen.PenX = R;
    if (fA > 0) DrawFractionDigits(d, minuendFraction, y1);

    d.pen.TopCol = width - 1;
    const int y2 = Trunc(y1 + 1.2 * H);
    DrawMinusSign(d, y2);
    DrawIntegerDigits(d, e.KoukouSei, y2);
    if (fB > 0) DrawFractionDigits(d, subtrahendFraction, y2);

    // The shorter fraction is filled up with zeros so that every column has two digits, as
    // the pupil's paper does.
    if (fB > fA) {
        DrawFractionPadding(d, y1, fA, fB - fA);
    } else if (fA > fB) {
        DrawFractionPadding(d, y2, fB, fA - fB);
    }

    if (d.s.QQ_FLAG == 1) DrawSubtractionLabels(d, pal.DigitColor);

    StepSleep(d);
    DrawRule(d, Trunc(y2 + 1.2 * H), R - (d.pen.TopCol + 2) * W, R + F * W);
    const int y4 = Trunc(y2 + 1.3 * H) + H / 3;

    StepGate(d, Intro(e, true, minuendFraction, subtrahendFraction));
    const QString topDigits = ColumnDigits(e.ZenkouSei, minuendFraction, width, F);
    const QString bottomDigits = ColumnDigits(e.KoukouSei, subtrahendFraction, width, F);
    auto borrowAndWrite = [&](const SubtractionColumn& col, int x) {
        d.pen.PenX = x;
        if (d.s.KURISAGARI == 1 && col.borrows) {
            DrawBorrowMarks(d, DecimalBorrowMarks(d, x, y1), col.lenderAfter);
        }
        CellDsp(d, x, y4, pal.DigitColor, S, col.digit, 0, 1);
    };

    QString fraction;
    for (int p = F; p >= 1; --p) {
        // The padding zeros stand on the board: every fraction column has both digits.
        StepGate(d, [&] {
            return ColumnWords(*columns, topDigits, F - p, -p, true, bottomDigits) +
                   (p == 1 ? QStringLiteral("。答えの小数点をうつ") : QString());
        });
        const SubtractionColumn& col = (*columns)[F - p];
        fraction.append(QChar(u'0' + col.digit));
        borrowAndWrite(col, R + (p - 1) * W);
    }
    fraction = Reversed(fraction);
    CellDsp(d, pt, y4, pal.PointColor, S, '.', 0, 1);

    QString integer;
    for (int c = 0; c <= d.pen.TopCol; ++c) {
        StepGate(d,
                 ColumnWords(*columns, topDigits, F + c, c, c < e.KoukouSei.size(), bottomDigits));
        const SubtractionColumn& col = (*columns)[F + c];
        integer.append(QChar(u'0' + col.digit));
        borrowAndWrite(col, R - (c + 1) * W);
        if (c == 0) MojiDsp(d, pt, y4, pal.PointColor, S, '.');
    }
    integer = Reversed(integer);
    GrayLeadingZeros(d, integer, y4, 1);

    // Zeros at the end of the fraction are struck out: they do not belong to the answer.
    int p = F;
    for (; p >= 1 && fraction[p - 1] == u'0'; --p) {
        CellDsp(d, R + (p - 1) * W, y4, pal.NoteColor, S, 0, 1, 1);
    }
    // The struck tenths cell covers the edge of the point beside it.
    if (p == 0 && F > 0) MojiDsp(d, pt, y4, pal.PointColor, S, '.');

    StepSleep(d);
    d.out.KotaeText = NumTextNormalize(integer + u'.' + fraction);
    d.out.CursorPhaseReset = true;
    StepGate(d, (p < F ? QStringLiteral("小数点より右の終わりの 0 を消す。") : QString()) +
                    AnswerWords(d.out.KotaeText));
    KotaeDsp(d, Trunc(b.EqualX + 1.2 * W), y1, d.out.KotaeText);
    return 1;
}
