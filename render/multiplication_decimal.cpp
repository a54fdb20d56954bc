#include "arith/numtext.h"
#include "render/multiplication_parts.h"
#include "render/primitives.h"
#include "render/renderers.h"
#include "render/stepwords.h"

#include <algorithm>

namespace {

struct DecimalLayout {
    int right = 0;        // RightEdge: as wide as the longest possible product
    int productRight = 0; // the partial products end one column left of this
    int shift = 0;        // columns both terms move right when they keep their typed form
    int termY = 0;
    int multiplierY = 0;
    int ruleY = 0;
    int answerY = 0; // where the single 0 of a zero product stands
    int room = 0;
};

struct ProductRows {
    QString onesFirst; // the column sums
    int sumY = 0;
    int overY = 0;       // the line over the sums, continued over zeros written beside them
    bool single = false; // one non-zero multiplier digit: the sums lie over its row
};

// The partial products of the significant multiplicand digits, one row per non-zero
// multiplier digit, then their column sums.
ProductRows MultiplyDigitsTakingPart(DrawContext& d, const MulTerm& a, const MulTerm& b,
                                     const DecimalLayout& at) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int W = m.CellWidth;
    const int H = m.LineHeight;
    const int Rp = at.productRight;

    int base = Trunc(d.b.BoardTop + 5.3 * H + at.room - d.b.ScrollOffset);
    if (d.s.KAIGYO_FLAG == 1) base += H;
    auto rowY = [&](int row) { return Trunc((1.2 * H + at.room) * row + base + d.b.PanelOffset); };

    const QString multiplicand = a.taking.right(SignificantLength(a.taking));
    const int tB = b.Taking();
    const int leadingZeros = FirstNonZeroPos(b.taking) - 1;
    ProductGrid grid;
    int zeroRows = 0;
    int y = rowY(0);
    int productY = y; // the row of the last partial product written
    QString lead;     // the multiplier's zeros met since the last row
    for (int j = 0; j < tB; ++j) {
        const int pos = tB - 1 - j;
        const int digit = DigitValue(b.taking[pos]);
        y = rowY(j - zeroRows);
        if (digit == 0 && pos < leadingZeros) {
            y -= W; // no row was opened for it
            break;
        }
        if (digit == 0) {
            ++zeroRows;
            MojiDsp(d, Rp - (j + 1) * W, y, pal.AidColor, m.DigitSize, 0);
            lead += ZeroMultiplierNote(j + 1);
            continue;
        }
        DrawPartialProduct(d, grid, multiplicand, digit, j, Rp, y,
                           {Trunc(y - 0.45 * H), pal.CarryColor}, lead);
        lead.clear();
        productY = y;
    }

    ProductRows rows;
    rows.single =
        std::count_if(b.taking.begin(), b.taking.end(), [](QChar c) { return c != u'0'; }) == 1;
    // The product of the significant digits has at most this many places.
    const int places = SignificantLength(multiplicand) + SignificantLength(b.taking);
    double k = Trunc(y + 1.2 * H);
    if (rows.single) {
        rows.overY = at.ruleY;
    } else {
        rows.overY = Trunc(k) + H / 20;
        LineDsp(d, Rp - places * W, rows.overY, Rp, rows.overY, 3, pal.MarkColor);
    }
    // One partial product is its own sum: the sums are written on exactly its row, so that
    // no edge of the digits below shows through.
    rows.sumY = rows.single ? productY : Trunc(k + 0.4 * H + at.room);
    const int fT = static_cast<int>(a.shou.size() + b.shou.size());
    rows.onesFirst =
        DrawColumnSums(d, grid, places, Rp, rows.sumY, {Trunc(rows.sumY - 0.4 * H), pal.NoteColor},
                       a.setApart + b.setApart - fT, lead);
    d.pen.TopCol = static_cast<int>(rows.onesFirst.size()) - 1;
    return rows;
}

// Completes the product on the sum row: the set-apart zeros brought down, the zeros that
// lead a product below 1, the point, and a stroke through each zero that ends the fraction.
// Returns the product's digits without the point.
QString FinishProduct(DrawContext& d, const ProductRows& rows, const MulTerm& a, const MulTerm& b,
                      const DecimalLayout& at) {
    const int fT = static_cast<int>(a.shou.size() + b.shou.size());
    const int sT = a.setApart + b.setApart;
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int W = m.CellWidth;
    const int Rp = at.productRight;

    QString digits = rows.onesFirst;
    std::reverse(digits.begin(), digits.end());
    if (sT > 0) {
        LineDsp(d, Rp, rows.overY, Rp + sT * W, rows.overY, 3, pal.AidColor);
        for (int i = 0; i < sT; ++i)
            MojiDsp(d, Rp + i * W, rows.sumY, pal.AidColor, m.DigitSize, 0);
        digits += QString(sT, u'0');
    }

    const int leading = fT + 1 - static_cast<int>(digits.size());
    if (leading > 0) {
        const int leftX = Rp - (fT - sT + 1) * W;
        if (rows.single) {
            LineDsp(d, leftX, rows.overY, Rp, rows.overY, 4, pal.RuleColor);
        } else {
            LineDsp(d, leftX, rows.overY, Rp, rows.overY, 3, pal.MarkColor);
        }
        for (int i = 0; i < leading; ++i) {
            CellDsp(d, leftX + i * W, rows.sumY, pal.NoteColor, m.DigitSize, 0, 0, 1);
        }
        digits = QString(leading, u'0') + digits;
    }

    StepGate(d, ProductPointWords(static_cast<int>(a.shou.size()), static_cast<int>(b.shou.size()),
                                  fT > 0 && digits[digits.size() - 1] == u'0'));
    CellDsp(d, Trunc(Rp - (fT - sT) * W - 0.2 * W), rows.sumY, pal.PointColor, m.DigitSize, '.', 0,
            1);
    for (int q = 1; q <= fT && digits[digits.size() - q] == u'0'; ++q) {
        const int x = Rp - (q - sT) * W;
        LineDsp(d, x, rows.sumY, Trunc(x + 0.8 * W), rows.sumY + m.LineHeight, 2, pal.AidColor);
    }
    return digits;
}

// The labels take the colour of the last glyph drawn before them.
void DrawDecimalLabels(DrawContext& d, int productY) {
    if (d.s.QQ_FLAG != 1) return;
    const CellMetrics& m = d.m();
    const Rgb color = d.c.FontColor();
    d.pen.OpLabelY = Trunc(d.pen.OpLabelY + 0.3 * m.LineHeight);
    d.pen.OpLabelX = Trunc(d.pen.OpLabelX + 0.5 * m.DigitSize);
    DrawMulLabel(d, d.pen.OpLabelX, d.pen.OpLabelY, color, kMultiplicandLabel);
    DrawMulLabel(d, d.pen.OpLabelX, Trunc(d.pen.OpLabelY + 1.3 * m.LineHeight), color,
                 kMultiplierLabel);
    if (d.s.KURIAGARI == 1) productY += m.CellHeight / 5;
    DrawMulLabel(d, d.pen.OpLabelX, productY, color, kProductLabel);
}

} // namespace

int DrawDecimalMultiplication(DrawContext& d) {
    const Expression& e = d.b.Work;
    if (!DecimalTermConverts(e.ZenkouSei, e.ZenkouShou) ||
        !DecimalTermConverts(e.KoukouSei, e.KoukouShou)) {
        d.ui.Message(QStringLiteral("error in float."), QStringLiteral("Debug"),
                     Notifier::Icon::None);
        return -10;
    }
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int W = m.CellWidth;
    const int H = m.LineHeight;

    const MulTerm a = DecimalMulTerm(e.ZenkouSei, e.ZenkouShou);
    const MulTerm b = DecimalMulTerm(e.KoukouSei, e.KoukouShou);
    const bool split = d.s.MulSplitZeros == 1;
    const int fT = static_cast<int>(a.shou.size() + b.shou.size());
    const int sT = a.setApart + b.setApart;
    const int tA = a.Taking();
    const int tB = b.Taking();
    const auto typedA = a.sei.size() + a.shou.size();
    const auto typedB = b.sei.size() + b.shou.size();

    DecimalLayout at;
    at.right = (tA + tB) * W + d.b.BoardLeft;
    const int R = at.right;
    d.pen.RightEdge = R;
    d.pen.TopCol = 0;
    at.termY = Trunc(d.b.BoardTop + 2.5 * H - d.b.ScrollOffset + d.b.PanelOffset);
    if (d.s.KAIGYO_FLAG == 1) at.termY += H;
    at.multiplierY = Trunc(at.termY + 1.2 * H);
    at.answerY = Trunc(at.multiplierY + 1.8 * H);
    at.ruleY = Trunc(at.answerY - 0.5 * H);
    at.room = d.s.KURIAGARI == 1 ? H / 3 : 0;
    // Without the split both terms keep their typed form, right-aligned over the product's
    // last place; with it the last digit taking part stands left of R and the zeros beside.
    if (!split) {
        if (!a.shou.isEmpty())
            at.shift = b.setApart;
        else if (typedA > typedB)
            at.shift = a.setApart;
    }
    const bool productShiftsLeft = !split && a.shou.isEmpty() && typedA <= typedB;
    at.productRight = productShiftsLeft ? R - sT * W : R;

    auto lastX = [&](const MulTerm& t) { return R - W + (split ? t.setApart : at.shift) * W; };
    const int endA = DrawMulTerm(d, a, lastX(a), at.termY);
    d.pen.OpLabelY = at.termY;
    const int signX = R - std::max(tA, tB) * W - W;
    DrawTimesSign(d, signX, at.multiplierY);
    const int endB = DrawMulTerm(d, b, lastX(b), at.multiplierY);
    d.pen.OpLabelX = std::max(endA, endB);

    StepSleep(d);
    LineDsp(d, signX, at.ruleY, R + at.shift * W, at.ruleY, 4, pal.RuleColor);

    QString answer = QStringLiteral("0");
    int productY = at.answerY;
    if (a.IsZero() || b.IsZero()) {
        MojiDsp(d, R + at.shift * W - W, at.answerY, pal.NoteColor, m.DigitSize, 0);
    } else {
        const ProductRows rows = MultiplyDigitsTakingPart(d, a, b, at);
        const QString digits = FinishProduct(d, rows, a, b, at);
        answer = NumTextNormalize(digits.left(digits.size() - fT) + u'.' + digits.right(fT));
        productY = rows.sumY;
    }

    if (split && sT > 0 && d.s.SYOUPTLNDSP == 1) {
        DotLineDsp(d, R, at.termY, R, d.c.PenY(), pal.RuleColor);
    }
    StepSleep(d);
    DrawDecimalLabels(d, productY);

    WriteMultiplicationAnswer(d, answer);
    return 1;
}
