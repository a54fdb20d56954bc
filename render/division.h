#pragma once

// What the integer and the decimal long division share: the anchors of the layout, the
// digit loop that writes quotient digits, products, subtraction lines and differences, and
// the completion that writes the quotient's point, the remainder and the answer.
//
// Columns are the cells of the dividend row, counted from 0 at its first digit; every row of
// the calculation keeps them, so a digit of a product or a remainder stands under the
// dividend digit of the same place.

#include "render/drawcontext.h"
#include "render/shoujouken.h"

#include <QString>

inline constexpr QStringView kDividendLabel = u"←割られる数";
inline constexpr QStringView kDivisorLabel = u"割る数↓";
inline constexpr QStringView kRemainderLabel = u"←余り";
inline constexpr QStringView kDivisionOverflowMessage =
    u"＜オーバーフロウ＞\n ケタ数オーバーしました。商の小数の位を減らして下さい。\n"
    u"Deleteキーを押して再入力します。";

// The zeros appended to an integer dividend to carry the quotient to its places.
inline constexpr Rgb kAppendedZeroSilver = FromColorref(0xC0C0C0);
// The line over the cancelled zeros given back to a remainder, whatever the board style.
inline constexpr Rgb kRestoredZeroLine = FromColorref(0xFFFF00);
// The blank written where a leading quotient digit 0 stands in manual stepping.
inline constexpr Rgb kLeadingBlankGray = FromColorref(0x808080);

struct DivisionBoard {
    bool decimalLayout = false;

    // The operands as the digit loop reads them.
    QString dividend;   // the digits on the dividend row, appended zeros included
    QString divisor;    // the divisor's digits, no leading zero, cancelled zeros removed
    int loopDigits = 0; // dividend digits the loop works through, from the first
    int ownDigits = 0;  // cells holding digits of the dividend as typed
    int onesCol = 0;    // the dividend's ones digit as typed: the remainder's point follows it
    int cancel = 0;     // trailing zeros cancelled from both operands
    int places = 0;     // decimal places the quotient is carried to
    int tenShift = 0;   // places the dividend's point moves right
    QString quotient;   // the quotient to those places

    // Anchors.
    int cellWidth = 0;
    int DivX0 = 0;
    int DivY0 = 0;
    int ShouY = 0;
    int BarY = 0;
    int BarRight = 0;
    int LabelX = 0;
    int ShouOnesX = 0;
    int NewPointX = 0;
    int OldPointX = 0;
    int divisorStartX = 0;
    int divisorCells = 0;

    // What the digit loop leaves.
    bool zeroQuotient = false;
    int stepCount = 0;
    int lastQuotientDigit = 0;
    QString loopRemainder = QStringLiteral("0"); // what is left of the last partial dividend
    int lastRowY = 0;                            // the row that shows the remainder
    int lastRowEnd = 0;                          // the last column with a digit on that row
    int lineStartX = 0;                          // the subtraction line above that row
    int lineEndX = 0;
    int lineY = 0;
    bool hasLine = false;

    int ColX(int col) const { return DivX0 + (col - 2) * cellWidth; }
    // x of a point standing after the digit in col.
    int PointXAfter(int col) const;
};

// DivX0 from the divisor's cell count, and the rows, which depend on the board only.
void PlaceDivision(const DrawContext& d, DivisionBoard& g, int divisorCells);

// The digit loop over the first loopDigits dividend digits. Returns 1, or -10 after telling
// the user when the divisor is too long to be divided here.
int DrawDivisionSteps(DrawContext& d, DivisionBoard& g);

// A quotient of 0 needs no loop: its 0 over the last column, a 0 product, the line and the
// dividend again as the remainder.
void DrawZeroQuotient(DrawContext& d, DivisionBoard& g, int lineStartX);

// Everything after the operands: the loop (or the zero quotient), the labels, the quotient's
// leading zeros and point, the remainder, the condition's marks and the answer line, and
// KotaeText. Returns 1, or -10 when the loop could not run.
int CompleteDivision(DrawContext& d, DivisionBoard& g, const ShouJoukenHold& hold,
                     int zeroLineStartX);

// The words of the step that opens the digit loop: how the operands were prepared.
QString DivisionIntroWords(const DivisionBoard& g, const QString& dividend, const QString& divisor);
