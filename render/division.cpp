/*
 * Draws a long division below the expression line, then its remainder and answer. PlaceDivision
 * fixes the origin, the quotient row and the bar. CompleteDivision then either writes a zero
 * quotient directly or runs DrawDivisionSteps, which feeds the dividend digits one at a time to
 * LongDivider and draws each quotient digit, product, line, difference and brought-down digit. The
 * steps leave stepCount, lastRowY, lastRowEnd and the current line's ends on the shared
 * DivisionBoard, where the remainder, zero-row and label drawing read them afterwards.
 */
#include "render/division.h"

#include "arith/division.h"
#include "arith/numtext.h"
#include "render/answerline.h"
#include "render/primitives.h"
#include "render/quotient.h"
#include "render/stepwords.h"

#include <algorithm>

namespace {

// The entry lets no divisor longer than 17 digits through. One that reaches the loop anyway
// is refused with the overflow message once it could no longer be laid out beside the
// dividend on any board.
constexpr int kMaxLoopDivisorDigits = 36;

// Rows of subtraction step k (counted from 1): the product, the line under it and the
// difference, 2.4 lines apart.
int ProductRowY(const DivisionBoard& g, int lineHeight, int k) {
    const int y1 = Trunc(g.DivY0 + 0.3 * lineHeight);
    // With DivY0 100 and lineHeight 20, y1 is 106. Step 1 then puts the product at 122, the line
    // at 146 and the difference at 148, and each later step adds 48.
    return Trunc(y1 - 1.6 * lineHeight + 2.4 * k * lineHeight);
}
int LineRowY(const DivisionBoard& g, int lineHeight, int k) {
    const int y1 = Trunc(g.DivY0 + 0.3 * lineHeight);
    return Trunc(y1 - 0.4 * lineHeight + 2.4 * k * lineHeight);
}
int DifferenceRowY(const DivisionBoard& g, int lineHeight, int k) {
    const int y1 = Trunc(g.DivY0 + 0.3 * lineHeight);
    return Trunc(y1 - 0.3 * lineHeight + 2.4 * k * lineHeight);
}

void DrawDigit(DrawContext& d, int x, int y, int digit, int wait) {
    CellDsp(d, x, y, d.pal().DigitColor, d.m().DigitSize, digit, 0, wait);
}

// A subtraction line that exists moves its left end out to x.
void ExtendLineLeft(DrawContext& d, DivisionBoard& g, int x) {
    // Only lengthens the line: a line not yet drawn, or one already reaching x or further left,
    // stays as it is.
    if (!g.hasLine || x >= g.lineStartX) return;
    LineDsp(d, x, g.lineY, g.lineStartX, g.lineY, 3, d.pal().RuleColor);
    g.lineStartX = x;
}

// Dividend digits the loop did not reach, brought down beside the last difference in their
// own columns: they belong to the remainder.
void BringDownRest(DrawContext& d, DivisionBoard& g) {
    // Columns from loopDigits on are the ones the loop never consumed. lastRowEnd follows them, so
    // DrawRemainder knows how far the row now reaches.
    for (int col = g.loopDigits; col < g.dividend.size(); ++col) {
        StepGate(d, [&] { return BringDownWords(DigitAt(g.dividend, col)); });
        DrawDigit(d, g.ColX(col), g.lastRowY, DigitAt(g.dividend, col), 1);
        g.lastRowEnd = col;
    }
}

void DrawDivisionLabels(DrawContext& d, DivisionBoard& g, const ShouJoukenHold& hold) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int size = Trunc(0.7 * m.DigitSize);
    // Each call moves LabelX half a cell further right.
    g.LabelX += m.CellWidth / 2;
    LabelDsp(d, g.LabelX, Trunc(g.DivY0 - 1.2 * m.CellHeight), pal.AnswerColor, size,
             QuotientLabelText(g.decimalLayout, hold.shouIti == kShouRounding, g.quotient));
    LabelDsp(d, g.LabelX, g.DivY0, pal.DigitColor, size, kDividendLabel.toString());
    LabelDsp(d, g.LabelX, g.lastRowY, pal.DigitColor, size, kRemainderLabel.toString());
    const int half = g.divisorCells / 2;
    // With divisorCells 3, half is 1, so the decimal layout puts the label one cell left of
    // divisorStartX.
    const int divisorLabelX =
        g.decimalLayout ? g.divisorStartX - (2 - half) * m.CellWidth
                        : Trunc((g.divisorStartX - m.CellWidth) - 0.7 * m.CellWidth - half);
    LabelDsp(d, divisorLabelX, g.DivY0 - m.CellHeight, pal.DigitColor, size,
             kDivisorLabel.toString());
}

// The leading zeros of a quotient below 1 and the quotient's point, in the aid colour: the
// loop writes no quotient digit before the first one that is not 0.
void DrawQuotientPoint(DrawContext& d, const DivisionBoard& g) {
    if (g.places <= 0) return;
    const CellMetrics& m = d.m();
    const Rgb aid = d.pal().AidColor;
    if (IsBelowOne(g.quotient)) {
        MojiDsp(d, g.ShouOnesX, g.ShouY, aid, m.DigitSize, 0);
        const qsizetype dot = g.quotient.indexOf(u'.');
        // For "0.035", a 0 goes in the ones column, k = 1 draws one more 0, and the loop stops at
        // the 3.
        for (int k = 1; dot + k < g.quotient.size() && g.quotient[dot + k] == u'0'; ++k) {
            MojiDsp(d, g.ShouOnesX + k * m.CellWidth, g.ShouY, aid, m.DigitSize, 0);
        }
    }
    MojiDsp(d, g.NewPointX, g.ShouY, aid, m.DigitSize, '.');
}

// The row of the quotient's last digit 0: a 0 times the divisor, subtracted, leaves the
// remainder once more. The remainder label moves down to it.
void DrawZeroRow(DrawContext& d, DivisionBoard& g) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int lastCol = g.loopDigits - 1;
    // This 0 stands for 0 times the divisor and sits one line height plus 5 pixels below the last
    // row.
    DrawDigit(d, g.ColX(lastCol), g.lastRowY + m.LineHeight + 5, 0, 1);
    const int rowY = Trunc(g.lastRowY + 2.4 * m.LineHeight);
    const int lineY = Trunc(rowY - 0.2 * m.DigitWidth);
    LineDsp(d, g.ColX(0), lineY, g.BarRight, lineY, 3, pal.AidColor);
    const QString& r = g.loopRemainder;
    for (int i = 0; i < r.size(); ++i) {
        // The remainder is right-aligned on the last loop column: for "17" with last column 4, the
        // 1 goes in column 3 and the 7 in column 4.
        DrawDigit(d, g.ColX(lastCol - (r.size() - 1 - i)), rowY, DigitAt(r, i), 1);
    }
    if (d.s.QQ_FLAG == 1) {
        const int size = Trunc(0.7 * m.DigitSize);
        const QString blank = QStringLiteral("　　　");
        d.c.SetFontSize(size);
        // The old label is covered by a fill and blank full-width spaces before the label is
        // written again at the new row.
        d.c.FillRect(g.LabelX, g.lastRowY, g.LabelX + d.c.TextWidth(blank),
                     g.lastRowY + d.c.TextHeight(blank), pal.BoardColor);
        LabelDsp(d, g.LabelX, g.lastRowY, pal.DigitColor, size, blank);
        LabelDsp(d, g.LabelX, rowY, pal.DigitColor, size, kRemainderLabel.toString());
    }
    // Later drawing, DrawRemainder included, starts from this row and this line.
    g.lastRowY = rowY;
    g.lastRowEnd = lastCol;
    g.hasLine = true;
    g.lineStartX = g.ColX(0);
    g.lineEndX = g.BarRight;
    g.lineY = lineY;
}

// A quotient ending in 0 with nothing left over: the last row keeps a single 0.
void ClearLastRow(DrawContext& d, const DivisionBoard& g) {
    const CellMetrics& m = d.m();
    const int lastX = g.ColX(g.loopDigits - 1);
    // The fill stops at lastX, so only the columns before the last are cleared, and the 0 is then
    // drawn in the last column.
    d.c.FillRect(g.ColX(0), g.lastRowY, lastX, g.lastRowY + m.CellWidth, d.pal().BoardColor);
    CellDsp(d, lastX, g.lastRowY, d.pal().PointColor, m.DigitSize, 0, 0, 1);
}

// The remainder as it reads on its row, under the dividend's own point: cancelled zeros given
// back, the point, a 0 before the point and zeros up to the first digit of a remainder below
// 1, and the zeros past its last decimal struck out.
void DrawRemainder(DrawContext& d, DivisionBoard& g, const QString& amari, Rgb strikeColor) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int y = g.lastRowY;

    // A row that ends left of the ones column gets its zeros given back. Each is drawn in the rule
    // colour and then again in the aid colour, with a line above them.
    if (g.lastRowEnd < g.onesCol) {
        const int first = g.lastRowEnd + 1;
        for (int col = first; col <= g.onesCol; ++col) {
            CellDsp(d, g.ColX(col), y, pal.RuleColor, m.DigitSize, 0, 0, 1);
        }
        for (int col = first; col <= g.onesCol; ++col) {
            CellDsp(d, g.ColX(col), y, pal.AidColor, m.DigitSize, 0, 0, 0);
        }
        LineDsp(d, g.ColX(first), y - 3, g.ColX(g.onesCol) + m.CellWidth, y - 3, 2,
                kRestoredZeroLine);
        g.lastRowEnd = g.onesCol;
    }

    // The point is drawn only when the row reaches past the ones column into the decimals.
    const bool pointShown = g.lastRowEnd > g.onesCol;
    auto drawPoint = [&](int wait) {
        CellDsp(d, g.OldPointX, y, pal.AidColor, m.DigitSize, '.', 0, wait);
    };
    if (pointShown) drawPoint(1);

    if (IsBelowOne(amari)) {
        CellDsp(d, g.ColX(g.onesCol), y, pal.AidColor, m.DigitSize, 0, 0, 1);
        const qsizetype dot = amari.indexOf(u'.');
        // For amari "0.02", a 0 goes in the ones column, then k = 1 draws a 0 in the first decimal
        // column with the point drawn before and after it, and k = 2 meets the 2 and stops.
        for (int k = 1; dot >= 0 && dot + k < amari.size() && amari[dot + k] == u'0'; ++k) {
            drawPoint(0);
            CellDsp(d, g.ColX(g.onesCol + k), y, pal.AidColor, m.DigitSize, 0, 0, 1);
            drawPoint(0);
        }
        ExtendLineLeft(d, g, g.ColX(g.onesCol));
    }

    const int decimals = FractionLength(amari);
    bool struck = false;
    // With onesCol 2, lastRowEnd 6 and amari "0.3" (one decimal), columns 6, 5 and 4 each get a
    // struck 0.
    for (int col = g.lastRowEnd; col > g.onesCol + decimals; --col) {
        CellDsp(d, g.ColX(col), y, strikeColor, m.DigitSize, 0, 1, 1);
        struck = true;
    }
    if (struck) {
        drawPoint(0);
        StepSleep(d);
    }

    // Dotted guides run from the dividend's point down to the remainder row, plus one through the
    // new point in the decimal layout. They appear only when SYOUPTLNDSP is 1 and the remainder
    // has decimals.
    if (d.s.SYOUPTLNDSP == 1 && decimals > 0) {
        if (g.decimalLayout) {
            const int x = Trunc(g.NewPointX + 0.1 * m.CellWidth);
            DotLineDsp(d, x, g.DivY0 - m.CellHeight / 2, x, g.DivY0 + m.CellHeight / 2,
                       pal.RuleColor);
        }
        const int x = Trunc(g.OldPointX + 0.1 * m.CellWidth);
        DotLineDsp(d, x, g.DivY0 + m.CellHeight, x, y + m.CellHeight / 2, pal.RuleColor);
    }
}

} // namespace

QString DivisionIntroWords(const DivisionBoard& g, const QString& dividend,
                           const QString& divisor) {
    // The words follow the order of the work: moving the point, then cancelling zeros, then either
    // the zero-quotient case, which returns here, or the padding and the loop.
    QString out = dividend + QStringLiteral(" ÷ ") + divisor + u'：';
    if (g.decimalLayout && g.tenShift > 0) {
        out += MovePointWords(g.tenShift) + u'。';
    } else if (g.decimalLayout) {
        out += QStringLiteral("商の小数点は、わられる数の小数点の上にうつ。");
    }
    if (g.cancel > 0) {
        out += QStringLiteral("わられる数とわる数の終わりの 0 を %1 こずつ消して、%2 でわる。")
                   .arg(g.cancel)
                   .arg(g.divisor);
    }
    if (IsZeroText(g.quotient)) {
        return out + QStringLiteral("わられる数がわる数より小さいので、商は 0、"
                                    "あまりはわられる数のまま");
    }
    if (g.dividend.size() > g.ownDigits) {
        out += QStringLiteral("たりない位には 0 を書きたす。");
    }
    return out + QStringLiteral("大きい位から、たてる → かける → ひく → おろす をくりかえす");
}

int DivisionBoard::PointXAfter(int col) const {
    // The point stands 0.8 of a cell past the column's left edge: with width 40, a column at x 200
    // gives 232.
    return Trunc(ColX(col) + cellWidth - 0.2 * cellWidth);
}

void PlaceDivision(const DrawContext& d, DivisionBoard& g, int divisorCells) {
    const CellMetrics& m = d.m();
    const BoardState& b = d.b;
    const int nextLine = d.s.KAIGYO_FLAG == 1 ? m.LineHeight : 0;
    g.cellWidth = m.CellWidth;
    g.divisorCells = divisorCells;
    // The dividend starts three cells beyond the divisor's cells, counted from the board's left
    // edge.
    g.DivX0 = b.BoardLeft + (divisorCells + 3) * m.CellWidth;
    // The rows follow the panel and scroll offsets, and drop one line when the answer goes on a
    // line of its own.
    g.DivY0 = b.BoardTop + 4 * m.LineHeight + b.PanelOffset - b.ScrollOffset + nextLine;
    g.ShouY = Trunc(b.BoardTop + 2.7 * m.LineHeight - b.ScrollOffset + b.PanelOffset) + nextLine;
    g.BarY = Trunc(g.DivY0 - 0.1 * m.LineHeight);
}

int DrawDivisionSteps(DrawContext& d, DivisionBoard& g) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int divisorDigits = static_cast<int>(g.divisor.size());
    // An empty or over-long divisor gets the overflow message and the -10 result; an all-zero
    // divisor returns -10 without a message.
    if (divisorDigits == 0 || divisorDigits > kMaxLoopDivisorDigits) {
        d.ui.Message(kDivisionOverflowMessage.toString(), QStringLiteral("ご確認!!"),
                     Notifier::Icon::None);
        return -10;
    }
    if (WithoutLeadingZeros(g.divisor).isEmpty()) return -10;
    LongDivider divider(g.divisor);

    const int last = g.loopDigits - 1;
    bool started = false;
    int skipped = 0; // columns left blank under the last line, where a difference was 0
    int previousStep = 0;
    g.stepCount = 0;
    g.hasLine = false;
    g.lastQuotientDigit = 0;

    // Shown step by step, the difference is written before the next digit comes down: the
    // pupil's order of work. A drawing shown at once keeps its order of ops.
    const bool pupilOrder = StepsUnfold(d);
    for (int p = 0; p <= last; ++p) {
        // partial is the number now divided: the remainder so far with this digit appended, so
        // remainder 3 and digit 4 give "34". It has to be read before Step changes the remainder.
        const QString partial =
            pupilOrder ? LeadZeroCut(divider.RemainderText() + QChar(u'0' + DigitAt(g.dividend, p)))
                       : QString();
        const int x = g.ColX(p);
        const int q = divider.Step(DigitAt(g.dividend, p));
        const bool remainderLeft = !divider.RemainderIsZero();
        const int next = p < last ? DigitAt(g.dividend, p + 1) : 0;
        // A digit brought down beside a difference of 0 only when it is not a leading 0.
        const bool bringsDown = p < last && (remainderLeft || next != 0);
        StepGate(d, [&] {
            if (q > 0) return PlaceQuotientWords(partial, g.divisor, q);
            if (!started && p != last) return NoQuotientYetWords(partial, g.divisor);
            QString words = PlaceQuotientWords(partial, g.divisor, 0);
            if (bringsDown) words += u'。' + BringDownWords(next);
            return words;
        });
        g.lastQuotientDigit = q;
        const int differenceY = DifferenceRowY(g, m.LineHeight, g.stepCount);

        // When the last digit gives 0, that 0 is written and the loop ends without a product row,
        // so the last difference stays as the remainder.
        if (q == 0 && p == last) {
            DrawDigit(d, x, g.ShouY, 0, 1);
            break;
        }
        if (q == 0) {
            // A 0 quotient digit after the first line lengthens the current line by one cell
            // instead of starting a new subtraction.
            if (g.hasLine) {
                LineDsp(d, g.lineEndX, g.lineY, g.lineEndX + m.CellWidth, g.lineY, 3,
                        pal.RuleColor);
                g.lineEndX += m.CellWidth;
            }
            // Before the first nonzero digit, nothing goes in the quotient row except a blank gray
            // cell in step mode.
            if (started) {
                DrawDigit(d, x, g.ShouY, 0, 1);
                if (bringsDown) {
                    DrawDigit(d, x + m.CellWidth, differenceY, next, 1);
                } else {
                    // skipped counts columns whose leading 0 stays unwritten; the next line starts
                    // that many cells further right.
                    ++skipped;
                }
            } else if (d.s.STEPFLAG == 1) {
                CellDsp(d, x - Trunc(0.2 * m.CellWidth), g.ShouY, kLeadingBlankGray, m.DigitSize,
                        ' ', 0, 1);
            }
            continue;
        }

        ++g.stepCount;
        started = true;
        DrawDigit(d, x, g.ShouY, q, 1);

        const int productY = ProductRowY(g, m.LineHeight, g.stepCount);
        const QString product = pupilOrder ? TimesDigit(g.divisor, q) : QString();
        const QString difference = divider.RemainderText();
        int carry = 0;
        for (int j = 0; j < divisorDigits; ++j) {
            // Product digits are built from the divisor's ones digit leftwards, each with the
            // carry of the one before. For divisor 47 and q 3, 21 gives 1 carry 2, then 12+2 = 14
            // gives 4 carry 1, and the final carry goes one column further left: 141.
            const int v = DigitAt(g.divisor, divisorDigits - 1 - j) * q + carry;
            StepGate(d, [&] {
                QString words = DivisionProductWords(g.divisor, q, j, carry);
                // A difference of 0 is not written; the next digit follows the line at once.
                if (j == divisorDigits - 1 && !remainderLeft && p != last) {
                    words += QStringLiteral("。ひく：") + partial + QStringLiteral(" − ") +
                             product + QStringLiteral(" ＝ 0（0 は書かない）");
                    if (bringsDown) words += u'。' + BringDownWords(next);
                }
                return words;
            });
            carry = v / 10;
            DrawDigit(d, g.ColX(p - j), productY, v % 10, 1);
        }
        if (carry > 0) DrawDigit(d, g.ColX(p - divisorDigits), productY, carry, 1);
        StepSleep(d);

        // The first line starts at column 0. Each later line starts under the leading digit of the
        // previous step's product, shifted right by the columns skipped since.
        g.lineStartX = (g.stepCount == 1 ? g.ColX(0) : g.ColX(previousStep - divisorDigits + 1)) +
                       skipped * m.CellWidth;
        skipped = 0;
        // Both the last column and the one before it end at BarRight; each earlier column ends one
        // cell further left.
        g.lineEndX = g.BarRight - (g.loopDigits - p - 2) * m.CellWidth;
        if (p == last) g.lineEndX -= m.CellWidth;
        g.lineY = LineRowY(g, m.LineHeight, g.stepCount);
        g.hasLine = true;
        LineDsp(d, g.lineStartX, g.lineY, g.lineEndX, g.lineY, 3, pal.RuleColor);

        const int newDifferenceY = DifferenceRowY(g, m.LineHeight, g.stepCount);
        auto bringDown = [&] {
            if (p == last) return;
            // Nothing left over leaves this step's difference blank: the next line starts a
            // column further right, and a 0 brought down would only lead the next partial.
            if (remainderLeft)
                StepGate(d, [&] { return BringDownWords(next); });
            else
                ++skipped;
            if (bringsDown) DrawDigit(d, x + m.CellWidth, newDifferenceY, next, 1);
        };
        auto writeDifference = [&] {
            // A zero difference is left unwritten, except at the last column, where it is the
            // remainder.
            if (!remainderLeft && p != last) return;
            for (int j = 0; j < difference.size(); ++j) {
                StepGate(d,
                         [&] { return DivisionDifferenceWords(partial, product, difference, j); });
                DrawDigit(d, g.ColX(p - j), newDifferenceY,
                          DigitAt(difference, static_cast<int>(difference.size()) - 1 - j), 1);
            }
        };
        if (pupilOrder) {
            writeDifference();
            bringDown();
        } else {
            bringDown();
            writeDifference();
        }
        previousStep = p;
    }

    // The loop's remainder and last row are handed on to the remainder and zero-row drawing.
    g.loopRemainder = divider.RemainderText();
    g.lastRowY = DifferenceRowY(g, m.LineHeight, g.stepCount);
    g.lastRowEnd = last;
    return 1;
}

void DrawZeroQuotient(DrawContext& d, DivisionBoard& g, int lineStartX) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int lastX = g.ColX(g.loopDigits - 1);
    MojiDsp(d, lastX, g.ShouY, pal.DigitColor, m.DigitSize, 0);
    // With a zero quotient, a 0 goes over the last column and the 0 product under the dividend,
    // followed by the line and the whole dividend again as the remainder.
    MojiDsp(d, lastX, Trunc(g.DivY0 + 1.2 * m.LineHeight), pal.DigitColor, m.DigitSize, 0);
    g.lineY = Trunc(g.BarY + 2.5 * m.LineHeight);
    g.lineStartX = lineStartX;
    g.lineEndX = g.BarRight;
    g.hasLine = true;
    LineDsp(d, lineStartX, g.lineY, g.BarRight, g.lineY, 4, pal.RuleColor);

    // The whole dividend is left over: its digits again, the cancelled zeros excepted.
    g.lastRowY = Trunc(g.DivY0 + 2.6 * m.LineHeight);
    // Cancelled zeros are not repeated: a 5-digit dividend with 2 cancelled shows 3 digits.
    const int shown = g.ownDigits - g.cancel;
    for (int col = 0; col < shown; ++col) {
        MojiDsp(d, g.ColX(col), g.lastRowY, pal.DigitColor, m.DigitSize, DigitAt(g.dividend, col));
    }
    if (g.decimalLayout) MojiDsp(d, g.OldPointX, g.lastRowY, pal.PointColor, m.DigitSize, '.');
    g.lastRowEnd = shown - 1;
    g.stepCount = 0;
    g.lastQuotientDigit = 0;
    g.loopRemainder = QStringLiteral("0");
}

int CompleteDivision(DrawContext& d, DivisionBoard& g, const ShouJoukenHold& hold,
                     int zeroLineStartX) {
    const Palette& pal = d.pal();
    g.zeroQuotient = IsZeroText(g.quotient);
    if (g.zeroQuotient) {
        DrawZeroQuotient(d, g, zeroLineStartX);
    } else if (DrawDivisionSteps(d, g) != 1) {
        return -10;
    }

    // An empty AmariText reads as "0".
    const QString amari = d.w.AmariText.isEmpty() ? QStringLiteral("0") : d.w.AmariText;
    const bool leftOver = !IsZeroText(amari);
    // Dividend digits beyond the loop are brought down only in the decimal layout, and only when
    // something is left over.
    if (leftOver && !g.zeroQuotient && g.decimalLayout) BringDownRest(d, g);
    if (d.s.QQ_FLAG == 1) DrawDivisionLabels(d, g, hold);
    DrawQuotientPoint(d, g);

    // endsInZero means a nonzero whole-number quotient whose last digit is 0.
    const bool endsInZero = !g.zeroQuotient && g.places == 0 && g.lastQuotientDigit == 0;
    if (!g.decimalLayout && endsInZero && leftOver && d.s.SHOU0_DSP == 1) DrawZeroRow(d, g);
    if (leftOver) {
        // The decimal layout rebuilds the remainder of a quotient ending in 0 beside its
        // point, its surplus zeros struck in the note colour.
        const Rgb strike = g.decimalLayout && endsInZero ? pal.NoteColor : pal.AidColor;
        DrawRemainder(d, g, amari, strike);
    } else if (endsInZero) {
        ClearLastRow(d, g);
    }

    const int places = FractionLength(g.quotient);
    // Rounding marks replace the answer line only when rounding was asked, hold.adjusted is not
    // set, and the quotient has decimals. The quotient must also either have reached POINTMAX
    // places or the loop must have left a remainder.
    const bool marks = d.s.SHOU_ITI == kShouRounding && !hold.adjusted && places > 0 &&
                       (places >= d.s.POINTMAX || g.loopRemainder != u"0");
    const QString answer =
        NumTextNormalize(d.w.ShouText.isEmpty() ? QStringLiteral("0") : d.w.ShouText);
    const QString shownRemainder = leftOver ? NumTextNormalize(amari) : QStringLiteral("0");
    if (g.decimalLayout) {
        StepGate(d, leftOver
                        ? RemainderPointWords() + QStringLiteral("：あまりは ") + shownRemainder
                        : QStringLiteral("わり切れたので、あまりはない"));
        QString shown = answer;
        if (leftOver) shown += QStringLiteral(" あまり ") + shownRemainder;
        StepGate(d, marks ? QStringLiteral("商を小数第 %1 位まで求めた").arg(places)
                          : AnswerWords(shown));
    }

    if (marks) {
        // The stored answer is the text DrawRoundingMarks returns, and the answer line is not
        // drawn.
        d.out.KotaeText = DrawRoundingMarks(d, g.quotient, QuotientRow{g.ShouOnesX, g.ShouY});
        return 1;
    }
    d.out.CursorPhaseReset = true;
    DrawAnswerLine(d, AnswerLineX(d), 0, answer, shownRemainder);
    d.out.KotaeText = answer;
    // The stored answer carries the remainder after 'R', as in "12R3".
    if (leftOver) d.out.KotaeText += u'R' + shownRemainder;
    return 1;
}
