#include "arith/numtext.h"
#include "render/multiplication_parts.h"
#include "render/primitives.h"
#include "render/renderers.h"
#include "render/stepwords.h"

#include <algorithm>

namespace {

// The rows of an integer multiplication, fixed once the terms are known.
struct IntegerLayout {
    int right = 0; // RightEdge: the block is as wide as the longest possible product
    int termY = 0; // multiplicand row; the multiplier row is one cell lower
    int ruleY = 0;
    int room = 0;     // space kept above a row for its carries
    int baseY = 0;    // first partial-product row
    int setApart = 0; // zeros of both terms brought down into the product
};

// What the digit loop leaves: the product, ones first, and the row it stands on.
struct ProductRow {
    QString onesFirst;
    int y = 0;
};

// One partial product per non-zero multiplier digit, each a row lower and a column further
// left; a zero digit writes a single 0 in its column and its row goes on to the next
// partial product. Returns the product of the digits taking part and its row.
ProductRow MultiplyDigitsTakingPart(DrawContext& d, const MulTerm& a, const MulTerm& b,
                                    const IntegerLayout& at) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int W = m.CellWidth;
    const int H = m.LineHeight;
    const int R = at.right;

    if (at.setApart > 0) {
        LineDsp(d, R, at.ruleY, R + W * at.setApart, at.ruleY, 4, pal.RuleColor);
        for (int k = 0; k < at.setApart; ++k) {
            MojiDsp(d, R + k * W, at.baseY, pal.AidColor, m.DigitSize, 0);
        }
    }
    QString intro = a.sei + QStringLiteral(" × ") + b.sei +
                    QStringLiteral("：かける数の右の数字から、じゅんにかけていく");
    if (at.setApart > 0) {
        intro += QStringLiteral("。終わりの 0 は %1 こ、かけずに右へおろしておく").arg(at.setApart);
    }
    StepGate(d, intro);

    const int nA = a.Taking();
    const int nB = b.Taking();
    ProductGrid grid;
    int zeroRows = 0;
    int rowY = at.baseY;
    int productY = at.baseY; // the row of the last partial product written
    int firstRowDigits = 0;
    QString lead; // the multiplier's zeros met since the last row
    for (int j = 0; j < nB; ++j) {
        const int digit = DigitValue(b.taking[nB - 1 - j]);
        rowY = at.baseY + (W + at.room) * (j - zeroRows);
        if (digit == 0) {
            ++zeroRows;
            MojiDsp(d, R - (j + 1) * W, rowY, pal.AidColor, m.DigitSize, 0);
            lead += ZeroMultiplierNote(j + 1);
            continue;
        }
        const int written = DrawPartialProduct(d, grid, a.taking, digit, j, R, rowY,
                                               {rowY - at.room, pal.DigitColor}, lead);
        lead.clear();
        productY = rowY;
        if (j == 0) firstRowDigits = written;
    }

    // A single multiplier digit: its partial product is the product.
    if (nB == 1) {
        QString onesFirst;
        for (int c = 0; c < firstRowDigits; ++c)
            onesFirst += QChar(u'0' + grid.Total(c));
        d.pen.TopCol = firstRowDigits - 1;
        return {onesFirst, at.baseY};
    }

    int sumY = Trunc(rowY + 1.2 * H);
    const bool oneDigitBeforeZeros = b.sei.size() - b.trailZeros == 1;
    if (!oneDigitBeforeZeros) LineDsp(d, d.pen.PenX - W, sumY, R, sumY, 3, pal.MarkColor);
    if (d.s.MulSplitZeros == 1) {
        LineDsp(d, R, sumY, R - W * d.b.Work.MaxKeta, sumY, 3, pal.MarkColor);
    }
    if (at.setApart > 0) {
        LineDsp(d, R, sumY, R + W * at.setApart, sumY, 3, pal.AidColor);
        for (int k = 0; k < at.setApart; ++k) {
            MojiDsp(d, R + k * W, sumY + at.room + m.CellHeight / 4, pal.AidColor, m.DigitSize, 0);
        }
    }
    // A multiplier such as 20 has one partial product: the sums are written over it, on
    // exactly its row, so that no edge of the digits below shows through.
    const int sumsY = oneDigitBeforeZeros ? productY : sumY + at.room + H / 4;
    const int sumCarryY = oneDigitBeforeZeros ? productY - at.room : sumY + at.room / 2;
    const QString onesFirst =
        DrawColumnSums(d, grid, nA + nB, R, sumsY, {sumCarryY, pal.CarryColor}, at.setApart, lead);
    d.pen.TopCol = static_cast<int>(onesFirst.size()) - 1;
    return {onesFirst, sumsY};
}

// productRowY: the row of the product, or 0 for a product of zero, written under the rule.
void DrawIntegerLabels(DrawContext& d, const MulTerm& a, const MulTerm& b, const IntegerLayout& at,
                       int productRowY) {
    if (d.s.QQ_FLAG != 1) return;
    const CellMetrics& m = d.m();
    const Rgb color = d.pal().DigitColor;
    d.pen.OpLabelX += m.CellWidth / 4;
    d.pen.OpLabelY = Trunc(d.pen.OpLabelY + 0.3 * m.LineHeight);
    DrawMulLabel(d, d.pen.OpLabelX, d.pen.OpLabelY, color, kMultiplicandLabel);
    DrawMulLabel(d, d.pen.OpLabelX, Trunc(d.pen.OpLabelY + 1.1 * m.LineHeight), color,
                 kMultiplierLabel);

    // Beside the product's row: the sums of the partial products, or the single partial
    // product when the multiplier has one digit taking part.
    int productY = d.pen.PenY + m.CellHeight / 4;
    if (d.s.KURIAGARI == 1) productY = d.pen.PenY + m.CellHeight / 2 + m.CellHeight / 4;
    if (d.s.MulSplitZeros != 1 && b.sei.size() - b.trailZeros == 1) productY = at.baseY;
    if (productRowY > 0) productY = productRowY;
    DrawMulLabel(d, d.pen.OpLabelX + m.CellWidth * std::min(a.setApart, b.setApart), productY,
                 color, kProductLabel);
}

} // namespace

int DrawIntegerMultiplication(DrawContext& d) {
    const Expression& e = d.b.Work;
    if (!IntegerTermConverts(e.ZenkouSei) || !IntegerTermConverts(e.KoukouSei)) {
        d.ui.Message(QStringLiteral("ケタがオーバー！"), QStringLiteral("残念！"),
                     Notifier::Icon::None);
        return -10;
    }
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int W = m.CellWidth;
    const int H = m.LineHeight;

    const bool split = d.s.MulSplitZeros == 1;
    const MulTerm a = IntegerMulTerm(e.ZenkouSei, split);
    const MulTerm b = IntegerMulTerm(e.KoukouSei, split);
    const int nA = a.Taking();
    const int nB = b.Taking();
    const int longerTerm = std::max(nA, nB);

    IntegerLayout at;
    at.right = (nA + nB) * W + d.b.BoardLeft;
    at.setApart = a.setApart + b.setApart;
    at.room = d.s.KURIAGARI == 1 ? H / 2 : 0;
    at.termY = Trunc(d.b.BoardTop + 2.5 * H - d.b.ScrollOffset + d.b.PanelOffset);
    if (d.s.KAIGYO_FLAG == 1) at.termY += H;
    at.ruleY = Trunc(at.termY + 2.4 * H);
    at.baseY = Trunc(at.ruleY + 0.3 * H + at.room);
    const int R = at.right;
    d.pen.RightEdge = R;
    d.pen.TopCol = 0;

    DrawMulTerm(d, a, R - W + a.setApart * W, at.termY);
    d.pen.OpLabelX = d.c.PenX();
    d.pen.OpLabelY = at.termY;
    DrawTimesSign(d, R - (longerTerm + 1) * W - W, at.termY + W);
    // A zero multiplier stands under the multiplicand's last figure, which is where the
    // product's single 0 will stand too; otherwise the product's 0 stands under the
    // multiplier's last figure.
    const bool productIsZero = a.IsZero() || b.IsZero();
    const int zeroX = b.IsZero() ? R - W + a.setApart * W : R - W + b.setApart * W;
    DrawMulTerm(d, b, zeroX, at.termY + W);
    d.pen.OpLabelX = std::max(d.pen.OpLabelX, d.c.PenX());

    d.pen.PenY = at.ruleY;
    StepSleep(d);
    LineDsp(d, R - (longerTerm + 2) * W, at.ruleY, R + (productIsZero ? W * at.setApart : 0),
            at.ruleY, 4, pal.RuleColor);

    ProductRow product{QStringLiteral("0"), 0};
    if (productIsZero) {
        MojiDsp(d, zeroX, at.ruleY + H / 2, pal.AnswerColor, m.DigitSize, 0);
    } else {
        product = MultiplyDigitsTakingPart(d, a, b, at);
    }
    QString& onesFirst = product.onesFirst;

    // Separates the set-apart zeros from the digits that were multiplied.
    if (split && d.s.SYOUPTLNDSP == 1) {
        DotLineDsp(d, R, at.termY, R, d.c.PenY() + at.room + H, pal.RuleColor);
    }
    StepSleep(d);
    DrawIntegerLabels(d, a, b, at, product.y);

    std::reverse(onesFirst.begin(), onesFirst.end());
    WriteMultiplicationAnswer(d, NumTextNormalize(onesFirst + QString(at.setApart, u'0')));
    return 1;
}
