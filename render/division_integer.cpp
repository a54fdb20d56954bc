// Long division of two integers: the divisor, the bracket and the bar over the dividend,
// trailing zeros cancelled from both operands on request, and zeros appended to carry the
// quotient to its decimal places.

#include "arith/numtext.h"
#include "render/division.h"
#include "render/primitives.h"
#include "render/quotient.h"
#include "render/renderers.h"

#include <algorithm>

namespace {

// Zeros an integer part can give up and still keep a digit.
int SpareZeros(const QString& digits) {
    const int zeros = TrailZeroCount(digits);
    return zeros >= digits.size() ? 0 : zeros;
}

void DrawCellsOfRow(DrawContext& d, const QString& digits, int firstX, int y, int from, int to,
                    Rgb color, int strike) {
    const CellMetrics& m = d.m();
    for (int i = from; i < to; ++i) {
        CellDsp(d, firstX + i * m.CellWidth, y, color, m.DigitSize, digits[i].unicode(), strike, 1);
    }
}

} // namespace

int DrawIntegerDivision(DrawContext& d) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const QString dividend = d.b.Work.ZenkouSei;
    const QString divisorTyped = d.b.Work.KoukouSei;
    const int n = static_cast<int>(dividend.size());
    const int divisorDigits = static_cast<int>(divisorTyped.size());
    if (n == 0 || divisorDigits == 0 || IsZeroText(divisorTyped)) return -10;

    DivisionBoard g;
    PlaceDivision(d, g, divisorDigits);
    const ShouJoukenHold hold = AdjustShouJouken(d.s, d.w);

    const int cancel = d.s.DivCancelZeros == 1
                           ? std::clamp(d.w.CommonZeros, 0,
                                        std::min(SpareZeros(dividend), SpareZeros(divisorTyped)))
                           : 0;
    const int places = std::max(0, std::min(d.w.ShouKeta, hold.pointMax));
    const int kept = n - cancel;
    g.cancel = cancel;
    g.places = places;
    g.quotient = QuotientToPlaces(d.w.ShouText, places);
    g.ownDigits = n;
    g.onesCol = n - 1;
    g.loopDigits = kept + places;
    g.divisor = divisorTyped.left(divisorDigits - cancel);
    g.dividend = dividend + QString(places, u'0');
    g.ShouOnesX = g.ColX(kept - 1);
    g.NewPointX = g.PointXAfter(kept - 1);
    g.OldPointX = g.PointXAfter(n - 1);
    g.divisorStartX = d.b.BoardLeft;

    // The dividend, the bracket and the bar over it.
    DrawCellsOfRow(d, dividend, g.ColX(0), g.DivY0, 0, n, pal.DigitColor, 0);
    g.LabelX = d.c.PenX();
    StepSleep(d);
    const int bracketX = Trunc(Trunc(g.DivX0 - 2.4 * m.CellWidth) - 0.5 * m.CellWidth);
    MojiDsp(d, bracketX, g.DivY0 - m.LineHeight / 4, pal.RuleColor, Trunc(1.4 * m.DigitSize), ')');
    MojiDsp(d, g.ColX(0), g.DivY0, pal.DigitColor, m.DigitSize, dividend[0].unicode());
    StepSleep(d);
    g.BarRight = g.ColX(n - 1) + m.CellWidth;
    LineDsp(d, bracketX, g.BarY, g.BarRight, g.BarY, 4, pal.RuleColor);

    // The divisor; then the zeros both give up are struck and the bar over them dimmed.
    DrawCellsOfRow(d, divisorTyped, g.divisorStartX, g.DivY0, 0, divisorDigits, pal.DigitColor, 0);
    if (cancel > 0) {
        StepSleep(d);
        LineDsp(d, g.BarRight - cancel * m.CellWidth, g.BarY, g.BarRight, g.BarY, 4, pal.AidColor);
    }
    if (cancel > 0 && places == 0) {
        CellDsp(d, g.NewPointX, g.DivY0, pal.AidColor, m.DigitSize, '.', 0, 1);
        DrawCellsOfRow(d, dividend, g.ColX(0), g.DivY0, kept, n, pal.AidColor, 1);
    }
    const int keptDivisor = divisorDigits - cancel;
    DrawCellsOfRow(d, divisorTyped, g.divisorStartX, g.DivY0, 0, keptDivisor, pal.DigitColor, 0);
    for (int j = keptDivisor; j < divisorDigits; ++j) {
        const int lastKeptX = g.divisorStartX + (keptDivisor - 1) * m.CellWidth;
        CellDsp(d, Trunc(lastKeptX + 0.8 * m.CellWidth), g.DivY0, pal.AidColor, m.DigitSize, '.', 0,
                1);
        CellDsp(d, g.divisorStartX + j * m.CellWidth, g.DivY0, pal.AidColor, m.DigitSize, 0, 1, 1);
    }

    // Zeros appended for the decimal places; the first places reuse the cancelled zeros'
    // cells, and the point the dividend would have had is struck where it moved.
    if (places > 0) {
        DrawCellsOfRow(d, dividend, g.ColX(0), g.DivY0, kept, n, pal.AidColor, 1);
        CellDsp(d, g.NewPointX, g.DivY0, pal.AidColor, m.DigitSize, '.', 0, 1);
        for (int place = cancel + 1; place <= places; ++place) {
            CellDsp(d, g.ColX(n + place - cancel - 1), g.DivY0, kAppendedZeroSilver, m.DigitSize, 0,
                    0, 1);
            g.LabelX = d.c.PenX();
            if (place == 1 && cancel == 0) {
                CellDsp(d, g.OldPointX, g.DivY0, pal.AidColor, m.DigitSize, '.', 0, 1);
            } else if (place == cancel + 1) {
                CellDsp(d, g.OldPointX, g.DivY0, pal.AidColor, m.DigitSize, '.', 1, 1);
            }
        }
        g.BarRight = g.ColX(n + std::max(0, places - cancel) - 1) + m.CellWidth;
        LineDsp(d, g.BarRight - places * m.CellWidth, g.BarY, g.BarRight, g.BarY, 4, pal.AidColor);
    }
    StepGate(d, DivisionIntroWords(g, dividend, divisorTyped));

    const int lastKeptDivisorX = g.divisorStartX + (keptDivisor - 1) * m.CellWidth;
    return CompleteDivision(d, g, hold, Trunc(lastKeptDivisorX + 1.3 * m.CellWidth));
}
