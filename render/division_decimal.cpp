// Long division with decimals: both operands with their points, the divisor's point
// cancelled and the dividend's moved right by as many places, zeros appended where the
// dividend runs short. The remainder keeps its point under the dividend's point as typed.

#include "arith/numtext.h"
#include "render/division.h"
#include "render/primitives.h"
#include "render/quotient.h"
#include "render/renderers.h"

#include <algorithm>

// Reads the integer and fraction digits of both operands, lays out the board in its decimal form,
// draws the operands and the moving of their points, then hands the board to CompleteDivision. It
// returns -10 without drawing when either integer part is empty or the divisor has no digits once
// leading zeros are dropped.
int DrawDecimalDivision(DrawContext& d) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const Expression& e = d.b.Work;
    const QString aSei = e.ZenkouSei;
    const QString aShou = e.ZenkouShou;
    const QString bSei = e.KoukouSei;
    const QString bShou = e.KoukouShou;
    const int nI = static_cast<int>(aSei.size());
    const int nF = static_cast<int>(aShou.size());
    const int mI = static_cast<int>(bSei.size());
    const int mF = static_cast<int>(bShou.size());
    const QString divisor = WithoutLeadingZeros(bSei + bShou).toString();
    if (nI == 0 || mI == 0 || divisor.isEmpty()) return -10;

    DivisionBoard g;
    g.decimalLayout = true;
    PlaceDivision(d, g, mI + mF);
    const ShouJoukenHold hold = AdjustShouJouken(d.s, d.w);

    // The quotient's places are clamped to between 0 and the condition's pointMax.
    const int places = std::max(0, std::min(d.w.ShouKeta, hold.pointMax));
    // The dividend needs mF + places fraction digits: mF for its moved point and places for the
    // quotient. For example, 1.5 ÷ 0.25 to 1 place gives mF=2 and nF=1, so 2 zeros are appended.
    const int appended = std::max(0, mF + places - nF);
    g.places = places;
    g.quotient = QuotientToPlaces(d.w.ShouText, places);
    g.tenShift = mF;
    g.ownDigits = nI + nF;
    g.onesCol = nI - 1;
    // This counts the integer digits, the mF digits the point moves over, and the quotient's
    // places. In the example that is 1+2+1=4 digits of "1500".
    g.loopDigits = nI + mF + places;
    g.divisor = divisor;
    g.dividend = aSei + aShou + QString(appended, u'0');
    // The quotient's ones digit stands over the last digit before the moved point. The old point
    // follows the ones digit as typed, and the new point is mF columns further right.
    g.ShouOnesX = g.ColX(nI - 1 + mF);
    g.OldPointX = g.PointXAfter(nI - 1);
    g.NewPointX = g.PointXAfter(nI - 1 + mF);

    int labelX = 0;
    // LabelX ends as the rightmost pen position reached by any cell drawn through cell, so the
    // labels clear the widest row.
    auto reach = [&] { labelX = std::max(labelX, d.c.PenX()); };
    auto cell = [&](int x, Rgb color, int ch, int strike, int wait) {
        CellDsp(d, x, g.DivY0, color, m.DigitSize, ch, strike, wait);
        reach();
    };

    // The dividend with its point, the bracket and the bar.
    for (int i = 0; i < nI; ++i)
        cell(g.ColX(i), pal.DigitColor, aSei[i].unicode(), 0, 1);
    if (nF > 0) {
        cell(g.OldPointX, pal.PointColor, '.', 0, 1);
        for (int i = 0; i < nF; ++i)
            cell(g.ColX(nI + i), pal.DigitColor, aShou[i].unicode(), 0, 1);
        cell(g.OldPointX, pal.PointColor, '.', 0, 1);
    }
    const int bracketX = Trunc(g.DivX0 - 2.7 * m.CellWidth);
    MojiDsp(d, bracketX, Trunc(g.DivY0 - 0.2 * m.LineHeight), pal.RuleColor,
            Trunc(1.3 * m.DigitSize), ')');
    MojiDsp(d, g.ColX(0), g.DivY0, pal.DigitColor, m.DigitSize, g.dividend[0].unicode());
    CellDsp(d, g.OldPointX, g.DivY0, pal.PointColor, m.DigitSize, '.', 0, 1);
    // This first covers only the typed digits; it is widened to the appended zeros after they are
    // drawn.
    g.BarRight = g.ColX(nI + nF - 1) + m.CellWidth;
    LineDsp(d, bracketX, g.BarY, g.BarRight, g.BarY, 4, pal.RuleColor);

    // The divisor, its fraction set off a little right of its point.
    g.divisorStartX =
        Trunc(g.DivX0 - m.CellWidth * (mI + mF + 3.3) + static_cast<double>(m.CellWidth / 3));
    for (int i = 0; i < mI; ++i) {
        cell(g.divisorStartX + i * m.CellWidth, pal.DigitColor, bSei[i].unicode(), 0, 1);
    }
    // This reduces to DivX0 − (mF + 3.1) cells, which is just after the divisor's integer digits;
    // its fraction digits start a third of a cell further right.
    const int divisorPointX =
        Trunc(m.CellWidth * (mI - (mI + mF) - 3.3) + g.DivX0 + 0.2 * m.CellWidth);
    if (mF > 0) {
        cell(divisorPointX, pal.PointColor, '.', 0, 1);
        for (int i = 0; i < mF; ++i) {
            cell(divisorPointX + m.CellWidth / 3 + i * m.CellWidth, pal.DigitColor,
                 bShou[i].unicode(), 0, 1);
        }
    }

    // The divisor becomes whole; the dividend's point moves as many places, and zeros fill
    // the places it has no digits for.
    auto appendZeros = [&](int wait) {
        if (appended == 0) return;
        const int first = nI + nF;
        LineDsp(d, g.ColX(first), g.BarY, g.ColX(first + appended - 1) + m.CellWidth, g.BarY, 4,
                pal.RuleColor);
        for (int k = 0; k < appended; ++k)
            cell(g.ColX(first + k), pal.AidColor, 0, 0, wait);
    };
    const int barToX = g.DivX0 + m.DigitSize * (nI + nF - 2);
    // If both operands have fractions, both points are struck and a silver point is placed after
    // the divisor's last digit. If only the divisor has a fraction, its point and the dividend's
    // old point are struck. In both cases the new point appears in AidColor. With a whole divisor,
    // only the zeros are appended.
    if (nF > 0 && mF > 0) {
        CellDsp(d, divisorPointX, g.DivY0, pal.PointColor, m.DigitSize, '.', 1, 1);
        CellDsp(d, g.OldPointX, g.DivY0, pal.PointColor, m.DigitSize, '.', 1, 1);
        CellDsp(d, g.DivX0 - 3 * m.CellWidth, g.DivY0, kAppendedZeroSilver, m.DigitSize, '.', 0, 1);
        LineDsp(d, Trunc(g.DivX0 - 2.4 * m.CellWidth), g.BarY, barToX, g.BarY, 4, pal.RuleColor);
        appendZeros(0);
        CellDsp(d, g.NewPointX, g.DivY0, pal.AidColor, m.DigitSize, '.', 0, 0);
    } else if (mF > 0) {
        CellDsp(d, divisorPointX, g.DivY0, pal.PointColor, m.DigitSize, '.', 1, 1);
        LineDsp(d, Trunc(g.DivX0 - 2.5 * m.CellWidth), g.BarY, barToX, g.BarY, 4, pal.RuleColor);
        CellDsp(d, g.OldPointX, g.DivY0, pal.PointColor, m.DigitSize, '.', 1, 1);
        appendZeros(0);
        CellDsp(d, g.NewPointX, g.DivY0, pal.AidColor, m.DigitSize, '.', 0, 0);
        CellDsp(d, g.OldPointX, g.DivY0, pal.PointColor, m.DigitSize, '.', 1, 0);
    } else {
        appendZeros(1);
    }
    g.BarRight = g.ColX(static_cast<int>(g.dividend.size()) - 1) + m.CellWidth;
    g.LabelX = labelX;

    // A zero quotient skips the intro step. The operands are rebuilt as typed, with a point only
    // where a fraction part exists.
    if (!IsZeroText(g.quotient)) {
        const auto typed = [](const QString& sei, const QString& shou) {
            return shou.isEmpty() ? sei : sei + u'.' + shou;
        };
        StepGate(d, DivisionIntroWords(g, typed(aSei, aShou), typed(bSei, bShou)));
    }
    return CompleteDivision(d, g, hold, Trunc(g.DivX0 - 2.2 * m.CellWidth));
}
