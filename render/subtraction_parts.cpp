/*
 * Places and draws the pieces of a written subtraction, all measured from pen.RightEdge and the
 * cell metrics: rows, decimal points, padding zeros, part labels and dimmed leading zeros. A
 * borrow is drawn in two calls. IntegerBorrowMarks or DecimalBorrowMarks first computes where its
 * marks go. DrawBorrowMarks then draws the slash, the small 1 and 0, and the reduced lender digit
 * at those points.
 */
#include "render/subtraction_parts.h"

#include "render/primitives.h"

#include <algorithm>

namespace {

struct LabelLine {
    const char16_t* text;
    double linesDown;
};

// linesDown is the label's offset below OpLabelY, counted in line heights.
constexpr LabelLine kLabels[] = {
    {u"←引かれる数", 0.0},
    {u"←引く数", 1.3},
    {u"←差", 2.6},
};

} // namespace

BorrowMarks IntegerBorrowMarks(const DrawContext& d, int x, int minuendY) {
    const CellMetrics& m = d.m();
    const int W = m.CellWidth;
    const int H = m.LineHeight;
    const int s = m.CarrySize;
    // The small "1" starts a fifth of a digit left of the borrowing cell's x, and its "0" follows
    // one carry size to the right.
    const int tenX = x - m.DigitSize / 5;
    const int tenY = minuendY - H / 3;
    return {
        .slashFrom = {x - W, minuendY},
        .slashTo = {x - W + m.CellHeight, minuendY + m.CellHeight},
        .slashColor = d.pal().MarkColor,
        .one = {tenX, tenY},
        .zero = {tenX + s, tenY},
        .reduced = {Trunc(x - 0.8 * W + s), Trunc(minuendY - 0.6 * H)},
    };
}

BorrowMarks DecimalBorrowMarks(const DrawContext& d, int x, int minuendY) {
    const CellMetrics& m = d.m();
    const int W = m.CellWidth;
    const int H = m.LineHeight;
    const int s = m.CarrySize;
    const int tenY = Trunc(minuendY - 0.3 * H);
    return {
        .slashFrom = {x - W, Trunc(minuendY + 0.1 * m.CellHeight)},
        .slashTo = {Trunc(x - 0.2 * W), Trunc(minuendY + 0.8 * m.CellHeight)},
        .slashColor = d.pal().AidColor,
        .one = {Trunc(x - 0.1 * W), tenY},
        .zero = {Trunc(x - 0.1 * W + s), tenY},
        .reduced = {Trunc(x - 0.4 * W), Trunc(minuendY - 0.7 * H)},
    };
}

void DrawBorrowMarks(DrawContext& d, const BorrowMarks& at, int lenderAfter) {
    const Palette& pal = d.pal();
    const int s = d.m().CarrySize;
    // The slash is drawn with the board's step delay, then the three small figures appear without
    // one.
    WaitLineDsp(d, at.slashFrom.x(), at.slashFrom.y(), at.slashTo.x(), at.slashTo.y(), 2,
                at.slashColor, d.b.StepDelay);
    MojiDsp(d, at.one.x(), at.one.y(), pal.CarryColor, s, 1);
    MojiDsp(d, at.zero.x(), at.zero.y(), pal.CarryColor, s, 0);
    MojiDsp(d, at.reduced.x(), at.reduced.y(), pal.BorrowColor, s, lenderAfter);
}

int MinuendRowY(const DrawContext& d) {
    const BoardState& b = d.b;
    const int H = d.m().LineHeight;
    // With BoardTop 0, H 40 and no scroll or panel offset, y is 100. With KAIGYO_FLAG 1 it becomes
    // 140.
    const int y = Trunc(b.BoardTop + 2.5 * H - b.ScrollOffset + b.PanelOffset);
    return d.s.KAIGYO_FLAG == 1 ? y + H : y;
}

int RowPointX(const DrawContext& d) {
    // The ones cell spans RightEdge−W to RightEdge, so the point sits inside the right edge of
    // that cell.
    return Trunc(d.pen.RightEdge - 0.2 * d.m().CellWidth);
}

void DrawIntegerDigits(DrawContext& d, QStringView digits, int y) {
    const int W = d.m().CellWidth;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // Digit i of n goes at RightEdge+(i−n)·W. For "123", the 1 lands at R−3W and the 3 at R−W.
        CellDsp(d, d.pen.RightEdge + (i - n) * W, y, d.pal().DigitColor, d.m().DigitSize,
                digits[i].unicode(), 0, 1);
    }
}

void DrawFractionDigits(DrawContext& d, QStringView digits, int y) {
    const int pt = RowPointX(d);
    const int S = d.m().DigitSize;
    CellDsp(d, pt, y, d.pal().PointColor, S, '.', 0, 1);
    for (int j = 0; j < digits.size(); ++j) {
        CellDsp(d, d.pen.RightEdge + j * d.m().CellWidth, y, d.pal().DigitColor, S,
                digits[j].unicode(), 0, 1);
    }
    // max keeps the labels right of the longest row drawn so far, so a shorter fraction in a later
    // row never pulls them back left.
    d.pen.OpLabelX = std::max(d.pen.OpLabelX, d.c.PenX());
    MojiDsp(d, pt, y, d.pal().PointColor, S, '.');
}

void DrawFractionPadding(DrawContext& d, int y, int typed, int zeros) {
    const Rgb aid = d.pal().AidColor;
    const int S = d.m().DigitSize;
    // Padding starts after the typed digits. With typed 1 and zeros 2, the zeros go at R+W and
    // R+2W.
    const int start = d.pen.RightEdge + typed * d.m().CellWidth;
    if (typed == 0) CellDsp(d, RowPointX(d), y, aid, S, '.', 0, 1);
    for (int k = 0; k < zeros; ++k) {
        CellDsp(d, start + k * d.m().CellWidth, y, aid, S, '0', 0, 1);
    }
    // The point is written again after the zeros, just as DrawFractionDigits does after its
    // digits.
    if (typed == 0) MojiDsp(d, RowPointX(d), y, aid, S, '.');
}

void DrawSubtractionLabels(DrawContext& d, Rgb color) {
    const int H = d.m().LineHeight;
    // This moves the pen's label position itself, so each call shifts it further right and down.
    d.pen.OpLabelX += d.m().DigitSize / 2;
    d.pen.OpLabelY = Trunc(d.pen.OpLabelY + 0.3 * H);
    const int size = Trunc(d.m().DigitSize * 0.7);
    for (const LabelLine& label : kLabels) {
        LabelDsp(d, d.pen.OpLabelX, Trunc(d.pen.OpLabelY + label.linesDown * H), color, size,
                 QString::fromUtf16(label.text));
    }
}

void GrayLeadingZeros(DrawContext& d, QStringView intDigits, int y, int wait) {
    const int W = d.m().CellWidth;
    const int n = static_cast<int>(intDigits.size());
    const int x0 = d.pen.RightEdge - W * n;
    // Graying stops at the first nonzero digit, and i+1<n always spares the ones digit. "007"
    // grays two cells, and "000" also grays two.
    for (int i = 0; i + 1 < n && intDigits[i] == u'0'; ++i) {
        CellDsp(d, x0 + i * W, y, kLeadingZeroGray, d.m().DigitSize, 0, 0, wait);
    }
}
