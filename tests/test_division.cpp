/*
 * Checks the long-division layout. Each test builds a LongDivision and runs Divide on an
 * expression, with places, settings or zero cancellation where given. Divide returns 1 when the
 * division is laid out and -10 when it is refused. Row reads one row of cells left to right, and
 * Look and PointLook read one cell or point position. HasLine and TextAt search the recorded
 * canvas operations, and out.KotaeText holds the answer, with R before any remainder.
 */
#include "render/division.h"
#include "tests/division_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Integer long division.

TEST(IntegerDivision, QuotientZeroIsWrittenWithoutALoop) {
    // A quotient of 0 still gets its product row and its rule, and the answer text reads 0R3.
    LongDivision f;
    ASSERT_EQ(f.Divide("3/5"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 0), "0D");
    EXPECT_EQ(f.Look(f.ColX(0), 248), "0D"); // 0 times 5
    EXPECT_TRUE(f.HasLine(162, 296, f.ColX(1), 296, 4, f.b.Colors.RuleColor));
    EXPECT_EQ(f.Look(f.ColX(0), 304), "3D"); // all of 3 is left over
    EXPECT_EQ(f.out.KotaeText, "0R3");
    EXPECT_TRUE(f.Wrote("あまり"));
}

// 618 / 3 = 206. 6 - 6 leaves 0, the zero quotient digit adds no product row, and 18 - 18 leaves
// 0.
TEST(IntegerDivision, ZeroQuotientDigitGetsNoProductRow) {
    LongDivision f;
    ASSERT_EQ(f.Divide("618/3"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "2D 0D 6D");
    EXPECT_EQ(f.Row(ProductY(1), 0, 2), "6D .. ..");
    // 1 is brought down, too small for 3: the 8 joins it beside it.
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), ".. 1D 8D");
    // The second product, 18, sits in the same two columns where the first difference row ended.
    EXPECT_EQ(f.Row(ProductY(2), 0, 2), ".. 1D 8D");
    EXPECT_EQ(f.Row(DifferenceY(2), 0, 2), ".. .. 0D");
    // No further row is drawn below the final 0.
    EXPECT_EQ(f.LowestRow(), DifferenceY(2));
    // The line under 6 grows by the column the 0 was written over.
    EXPECT_TRUE(f.HasLine(f.ColX(0), LineY(1), f.ColX(2), LineY(1), 3, f.b.Colors.RuleColor));
    EXPECT_TRUE(f.HasLine(f.ColX(2), LineY(1), f.ColX(3), LineY(1), 3, f.b.Colors.RuleColor));
    EXPECT_TRUE(f.HasLine(f.ColX(1), LineY(2), f.ColX(3), LineY(2), 3, f.b.Colors.RuleColor));
    EXPECT_EQ(f.out.KotaeText, "206");
}

TEST(IntegerDivision, CancelledZerosAreStruckOnBothOperands) {
    LongDivision f;
    // With cancellation on, two zeros of each operand are struck, so the work is 12 / 3 and the 4
    // stands over the 2. Without cancellation, the 4 stands over the last column.
    ASSERT_EQ(f.Divide("1200/300", kShouToPlace, 0, true), 1);
    EXPECT_EQ(f.Row(kDividendY, 0, 3), "1D 2D 0a 0a");
    // The divisor's cells step by 40 pixels from BoardLeft.
    EXPECT_EQ(f.Look(f.b.BoardLeft, kDividendY), "3D");
    EXPECT_EQ(f.Look(f.b.BoardLeft + 40, kDividendY), "0a");
    EXPECT_EQ(f.Look(f.b.BoardLeft + 80, kDividendY), "0a");
    EXPECT_TRUE(f.HasLine(f.ColX(2), kBarY, f.ColX(4), kBarY, 4, f.b.Colors.AidColor));
    EXPECT_EQ(f.PointLook(f.PointX(1), kDividendY), "A"); // 12 | 00
    EXPECT_EQ(f.Row(kShouY, 0, 3), ".. 4D .. ..");        // 12 / 3
    EXPECT_EQ(f.out.KotaeText, "4");

    LongDivision plain;
    ASSERT_EQ(plain.Divide("1200/300"), 1);
    EXPECT_EQ(plain.Row(kShouY, 0, 3), ".. .. .. 4D");
    EXPECT_EQ(plain.out.KotaeText, "4");
}

TEST(IntegerDivision, CancelledZerosComeBackToTheRemainder) {
    LongDivision f;
    // 1210 / 300 works as 121 / 30 = 4 remainder 1. The struck zero rejoins the remainder, making
    // it 10. The restored cell is written twice, first in the rule colour and then in the aid
    // colour, with a short line just above it.
    ASSERT_EQ(f.Divide("1210/300", kShouToPlace, 0, true), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 3), ".. .. 4D .."); // 121 / 30
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 3), ".. .. 1D 0A");
    std::vector<Rgb> restored;
    for (const CanvasOp& op : f.OpsOf(CanvasOp::Text)) {
        if (op.from == QPoint(f.ColX(3), DifferenceY(1))) restored.push_back(op.color);
    }
    EXPECT_EQ(restored, (std::vector<Rgb>{f.b.Colors.RuleColor, f.b.Colors.AidColor}));
    EXPECT_TRUE(f.HasLine(f.ColX(3), DifferenceY(1) - 3, f.ColX(4), DifferenceY(1) - 3, 2,
                          kRestoredZeroLine));
    EXPECT_EQ(f.out.KotaeText, "4R10");
    EXPECT_EQ(f.w.AmariText, "10");
}

TEST(IntegerDivision, CancelledZerosServeAsTheFirstPlaces) {
    // 10 / 3 to three places: the two cancelled zeros carry places 1 and 2, one silver zero
    // place 3; the point moves two cells left and the remainder keeps the old one.
    LongDivision f;
    ASSERT_EQ(f.Divide("1000/300", kShouToPlace, 3, true), 1);
    EXPECT_EQ(f.Row(kDividendY, 0, 4), "1D 0D 0a 0a 0S");
    EXPECT_EQ(f.PointLook(f.PointX(1), kDividendY), "A");
    EXPECT_EQ(f.PointLook(f.PointX(3), kDividendY), "a");
    // The quotient 3.333 fills columns 1 to 4, with its point after column 1.
    EXPECT_EQ(f.Row(kShouY, 0, 4), ".. 3D 3D 3D 3D");
    EXPECT_EQ(f.PointLook(f.PointX(1), kShouY), "A");
    EXPECT_EQ(f.Row(DifferenceY(4), 0, 4), ".. .. .. 0A 1D"); // 0.1
    EXPECT_EQ(f.PointLook(f.PointX(3), DifferenceY(4)), "A");
    EXPECT_EQ(f.out.KotaeText, "3.333R0.1");
}

TEST(IntegerDivision, AppendedZerosCarryTheQuotientToItsPlaces) {
    LongDivision f;
    f.s.SYOUPTLNDSP = 1;
    ASSERT_EQ(f.Divide("7/3", kShouToPlace, 2), 1);
    EXPECT_EQ(f.Row(kDividendY, 0, 2), "7D 0S 0S");
    EXPECT_TRUE(f.HasLine(f.ColX(1), kBarY, f.ColX(3), kBarY, 4, f.b.Colors.AidColor));
    EXPECT_EQ(f.Row(kShouY, 0, 2), "2D 3D 3D");
    EXPECT_EQ(f.PointLook(f.PointX(0), kShouY), "A");
    // The remainder 0.01 under the dividend's point, its leading zeros in the aid colour.
    EXPECT_EQ(f.Row(DifferenceY(3), 0, 2), "0A 0A 1D");
    EXPECT_EQ(f.PointLook(f.PointX(0), DifferenceY(3)), "A");
    const int dotted = f.PointX(0) + 4;
    bool found = false;
    for (const CanvasOp& op : f.OpsOf(CanvasOp::Line)) {
        found |= op.dotted && op.from == QPoint(dotted, 240) &&
                 op.to == QPoint(dotted, DifferenceY(3) + 20);
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(f.out.KotaeText, "2.33R0.01");
}

TEST(IntegerDivision, ZerosPastTheRemaindersLastPlaceAreStruck) {
    // 1 / 15 = 0.06 r 0.10: the remainder's last 0 is no part of it.
    LongDivision f;
    ASSERT_EQ(f.Divide("1/15", kShouToPlace, 2), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "0A 0A 6D");
    // The remainder row reads 0.10 with its last zero struck, so the answer text gives 0.1.
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), "0A 1D 0a");
    EXPECT_EQ(f.out.KotaeText, "0.06R0.1");
}

TEST(IntegerDivision, ZeroRowFollowsAQuotientEndingInZero) {
    LongDivision f;
    // With both settings on, 61 / 3 = 20 remainder 1 gains a row for 0 times 3, a rule at y 388
    // and the remainder 1 at y 392. The label beside the first difference row is blanked and ←余り
    // moves down.
    f.s.SHOU0_DSP = 1;
    f.s.QQ_FLAG = 1;
    ASSERT_EQ(f.Divide("61/3"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 1), "2D 0D");
    EXPECT_EQ(f.Look(f.ColX(1), DifferenceY(1) + 45), "0D"); // 0 times 3
    EXPECT_TRUE(f.HasLine(f.ColX(0), 388, f.ColX(2), 388, 3, f.b.Colors.AidColor));
    EXPECT_EQ(f.Row(392, 0, 1), ".. 1D");
    const int labelX = f.ColX(1) + 40 + 20;
    ASSERT_TRUE(f.TextAt(labelX, DifferenceY(1)));
    EXPECT_EQ(f.TextAt(labelX, DifferenceY(1))->text, "　　　");
    ASSERT_TRUE(f.TextAt(labelX, 392));
    EXPECT_EQ(f.TextAt(labelX, 392)->text, "←余り");
    EXPECT_EQ(f.out.KotaeText, "20R1");

    // Without the settings, the remainder stays in the first difference row.
    LongDivision off;
    ASSERT_EQ(off.Divide("61/3"), 1);
    EXPECT_EQ(off.LowestRow(), DifferenceY(1));
    EXPECT_EQ(off.Row(DifferenceY(1), 0, 1), ".. 1D");

    // 65 / 3 = 21 remainder 2 does not end in 0, so no extra row is added.
    LongDivision notZero;
    notZero.s.SHOU0_DSP = 1;
    ASSERT_EQ(notZero.Divide("65/3"), 1);
    EXPECT_EQ(notZero.LowestRow(), DifferenceY(2));
    EXPECT_EQ(notZero.out.KotaeText, "21R2");
}

TEST(IntegerDivision, QuotientEndingInZeroWithNothingLeftKeepsOneZero) {
    LongDivision f;
    // 600 / 3 leaves nothing after 6 - 6, and the difference row keeps only one 0, in the last
    // column.
    ASSERT_EQ(f.Divide("600/3"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "2D 0D 0D");
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), ".. .. 0Y");
    EXPECT_EQ(f.out.KotaeText, "200");
}

TEST(IntegerDivision, ToTheOnesPlaceShowsTheRemainder) {
    LongDivision f;
    ASSERT_EQ(f.Divide("7/2"), 1);
    EXPECT_EQ(f.out.KotaeText, "3R1");
    EXPECT_TRUE(f.Wrote("3"));
    EXPECT_TRUE(f.Wrote("あまり"));
    EXPECT_TRUE(f.Wrote("1"));
    EXPECT_EQ(f.Condition(), "(商は 整数 の位まで)");
}

TEST(IntegerDivision, LabelsNameEveryPart) {
    LongDivision f;
    f.s.QQ_FLAG = 1;
    ASSERT_EQ(f.Divide("7/3", kShouToPlace, 2), 1);
    // Labels start 20 pixels past the right side of the cell in column 2.
    const int labelX = f.ColX(2) + 40 + 20; // right of the last appended zero
    ASSERT_TRUE(f.TextAt(labelX, 152));
    EXPECT_EQ(f.TextAt(labelX, 152)->text, "←［商:3ケタ,末位:小数第2位］");
    EXPECT_EQ(f.TextAt(labelX, 152)->color, f.b.Colors.AnswerColor);
    ASSERT_TRUE(f.TextAt(labelX, kDividendY));
    EXPECT_EQ(f.TextAt(labelX, kDividendY)->text, "←割られる数");
    ASSERT_TRUE(f.TextAt(labelX, DifferenceY(3)));
    EXPECT_EQ(f.TextAt(labelX, DifferenceY(3))->text, "←余り");
    ASSERT_TRUE(f.TextAt(42, 160)); // (110 - 40) - 28 - 0
    EXPECT_EQ(f.TextAt(42, 160)->text, "割る数↓");
}

TEST(IntegerDivision, ManualStepsGateEachColumnAndEachDigitWorkedOut) {
    LongDivision f;
    f.s.STEPFLAG = 1;
    ASSERT_EQ(f.Divide("618/3"), 1);
    // G a gate; q, p, d a quotient, product or difference-row digit. The carry of 6 x 3
    // follows its ones digit without a gate of its own.
    QStringList trace;
    // The zero quotient digit and the 8 it brings down are shown in the same step, behind one
    // gate.
    for (const CanvasOp& op : f.c.Ops()) {
        if (op.kind == CanvasOp::Gate) trace << "G";
        if (op.kind != CanvasOp::Text || op.font.size != f.b.Metrics.DigitSize) continue;
        const QString digit = Plain(op.text);
        if (op.from.y() == kShouY) trace << "q" + digit;
        for (int k = 1; k <= 2; ++k) {
            if (op.from.y() == ProductY(k)) trace << "p" + digit;
            if (op.from.y() == DifferenceY(k)) trace << "d" + digit;
        }
    }
    EXPECT_EQ(trace.join(u' '), "G G q2 G p6 d1 G q0 d8 G q6 G p8 p1 G d0");
}

TEST(IntegerDivision, DivisorTooLongForTheLoopIsReported) {
    // The entry keeps divisors to 17 digits; a longer one is refused, not drawn wrong.
    LongDivision f;
    const QString divisor(40, u'7');
    // A 46-digit dividend over a 40-digit divisor returns -10 with one overflow message and leaves
    // POINTMAX at 0.
    EXPECT_EQ(f.Divide("1" + QString(45, u'0') + "/" + divisor), -10);
    ASSERT_EQ(f.ui.messages.size(), 1);
    EXPECT_TRUE(f.ui.messages[0].startsWith(u"＜オーバーフロウ＞"));
    EXPECT_EQ(f.s.POINTMAX, 0);
}

} // namespace
