/*
 * Checks how the long-division board draws decimal operands, and the quotient conditions that
 * round, cut or run the quotient until exact. Each test builds a fresh LongDivision, calls Divide
 * with the expression and an optional condition and place count, and asserts that it returns 1. It
 * then reads board cells through Row, PointLook and Look at board coordinates, and reads the
 * answer line from out.KotaeText. The later suites call the rounding, condition and label helpers
 * directly, with no board.
 */
#include "render/quotient.h"
#include "render/shoujouken.h"
#include "tests/division_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// ---------------------------------------------------------------------------------------
// Decimal long division.

TEST(DecimalDivision, DivisorPointCancelledAndDividendPointMoved) {
    LongDivision f;
    // 12/0.3 moves both points one place, so the dividend gains a 0 and becomes 120/3 = 40; the
    // appended 0 carries the new point.
    ASSERT_EQ(f.Divide("12/0.3"), 1);
    EXPECT_EQ(f.PointLook(146, kDividendY), "y"); // the divisor's point, struck
    EXPECT_EQ(f.PointLook(f.PointX(1), kDividendY), "y");
    EXPECT_EQ(f.Row(kDividendY, 0, 2), "1D 2D 0A");
    EXPECT_EQ(f.PointLook(f.PointX(2), kDividendY), "A");
    EXPECT_EQ(f.Row(kShouY, 0, 2), ".. 4D 0D");
    EXPECT_EQ(f.out.KotaeText, "40");
}

TEST(DecimalDivision, RemainderKeepsTheDividendsPoint) {
    LongDivision f;
    // 10.5/4 stops at the ones: 10 - 8 = 2, and the unreached 5 follows the point, giving the
    // remainder 2.5.
    ASSERT_EQ(f.Divide("10.5/4"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), ".. 2D ..");
    // 2 left of the point, the 5 the loop did not reach brought down after it.
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), ".. 2D 5D");
    EXPECT_EQ(f.PointLook(f.PointX(1), DifferenceY(1)), "A");
    EXPECT_EQ(f.out.KotaeText, "2R2.5");
}

TEST(DecimalDivision, BothPointsStruckWhenBothHaveFractions) {
    LongDivision f;
    // 7.5/2.5 becomes 75/25 = 3 with nothing left over, so the last difference row is a single 0.
    ASSERT_EQ(f.Divide("7.5/2.5"), 1);
    EXPECT_EQ(f.PointLook(146, kDividendY), "y");
    EXPECT_EQ(f.PointLook(f.PointX(0), kDividendY), "y");
    EXPECT_EQ(f.PointLook(f.DivX0() - 120, kDividendY), "S"); // the divisor's new point
    EXPECT_EQ(f.PointLook(f.PointX(1), kDividendY), "A");     // 75.
    EXPECT_EQ(f.Row(kShouY, 0, 1), ".. 3D");
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 1), ".. 0D");
    EXPECT_EQ(f.out.KotaeText, "3");
}

TEST(DecimalDivision, QuotientEndingInZeroLeavesOneZero) {
    LongDivision f;
    // 6/0.3 becomes 60/3 = 20; the final 0 of the last difference is drawn with a different look
    // from the quotient's own 0.
    ASSERT_EQ(f.Divide("6/0.3"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 1), "2D 0D");
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 1), ".. 0Y");
    EXPECT_EQ(f.out.KotaeText, "20");
}

TEST(DecimalDivision, LongerDivisorFractionPadsTheDividend) {
    // 100.1 / 3.07: one zero appended to move the point two places; remainder 1.86.
    LongDivision f;
    // 100.1/3.07 becomes 10010/307: 307 x 32 = 9824 and 10010 - 9824 = 186, read with the
    // dividend's own point as 1.86.
    ASSERT_EQ(f.Divide("100.1/3.07"), 1);
    EXPECT_EQ(f.Row(kDividendY, 0, 4), "1D 0D 0D 1D 0A");
    EXPECT_EQ(f.PointLook(f.PointX(4), kDividendY), "A");
    EXPECT_EQ(f.Row(kShouY, 0, 4), ".. .. .. 3D 2D");
    EXPECT_EQ(f.Row(DifferenceY(2), 0, 4), ".. .. 1D 8D 6D");
    EXPECT_EQ(f.PointLook(f.PointX(2), DifferenceY(2)), "A");
    EXPECT_EQ(f.out.KotaeText, "32R1.86");
}

TEST(DecimalDivision, RemainderBelowOneFromUnreachedDigits) {
    LongDivision f;
    // 4.25/4 = 1 leaves 0.25; the point stands after a leading 0.
    ASSERT_EQ(f.Divide("4.25/4"), 1);
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), "0A 2D 5D");
    EXPECT_EQ(f.out.KotaeText, "1R0.25");
}

TEST(DecimalDivision, QuotientLabelOpensWithAHalfWidthBracket) {
    LongDivision f;
    // QQ_FLAG turns on the labels beside the terms.
    f.s.QQ_FLAG = 1;
    ASSERT_EQ(f.Divide("10.5/4"), 1);
    EXPECT_TRUE(f.Wrote("←[商:1ケタの整数］"));
    // divisor start x - (2 - 0) cells
    ASSERT_TRUE(f.TextAt(111 - 80, 160));
    EXPECT_EQ(f.TextAt(111 - 80, 160)->text, "割る数↓");
}

// ---------------------------------------------------------------------------------------
// Quotient conditions.

TEST(QuotientCondition, RoundingDownStrikesTheRoundingDigit) {
    LongDivision f;
    // 1/8 = 0.125 is drawn to two places as 0.12; the rounding digit 2 is below 5, so it is
    // struck, nothing is written above it, and the answer is 0.1.
    ASSERT_EQ(f.Divide("1/8", kShouRounding, 2), 1);
    EXPECT_EQ(f.w.ShouText, "0.12");
    EXPECT_EQ(f.Row(kShouY, 0, 2), "0A 1D 2d");
    EXPECT_FALSE(f.TextAt(f.ColX(1) + 4, kSmallDigitY));
    EXPECT_EQ(f.out.KotaeText, "0.1");
    EXPECT_EQ(f.Condition(), "(商は 小数第2位を四捨五入し、小数第1位まで求める)");
}

TEST(QuotientCondition, RoundingUpWritesTheNewDigitsSmallAbove) {
    LongDivision f;
    // 2/3 is drawn as 0.66; the rounding digit 6 rounds up, so a small 7 is written above the
    // first place and the answer is 0.7.
    ASSERT_EQ(f.Divide("2/3", kShouRounding, 2), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "0A 6d 6d");
    EXPECT_EQ(f.Look(f.ColX(1) + 4, kSmallDigitY), "7D");
    EXPECT_EQ(f.out.KotaeText, "0.7");
    EXPECT_EQ(f.s.SHOU_ITI, kShouRounding);
    EXPECT_EQ(f.s.POINTMAX, 2);
}

TEST(QuotientCondition, RoundingUpCarriesThroughTheOnesAndKeepsOnePoint) {
    // 9.96 rounded at the 2nd place is 10.0: the 9s become small 0s (the one past the
    // point struck, it vanishes), a small 1 opens the tens; the quotient keeps its one point
    // (a second one beside it read "9..9").
    LongDivision f;
    ASSERT_EQ(f.Divide("9.96/1", kShouRounding, 2), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "9d 9d 6d");
    EXPECT_EQ(f.Look(f.ColX(1) + 4, kSmallDigitY), "0d");
    EXPECT_EQ(f.Look(f.ColX(0) + 4, kSmallDigitY), "0D");
    EXPECT_EQ(f.Look(f.ColX(-1) + 4, kSmallDigitY), "1D");
    EXPECT_EQ(f.PointLook(f.PointX(0), kShouY), "A");
    EXPECT_EQ(f.PointLook(f.ColX(1), kShouY), "");
    EXPECT_EQ(f.out.KotaeText, "10");
}

TEST(QuotientCondition, QuotientEndingBeforeTheRoundingPlaceIsNotMarked) {
    LongDivision f;
    // 1/4 = 0.25 ends before the third place, so that column stays empty and the answer keeps only
    // 0.25.
    ASSERT_EQ(f.Divide("1/4", kShouRounding, 3), 1);
    EXPECT_EQ(f.w.ShouText, "0.250");
    EXPECT_EQ(f.Row(kShouY, 0, 3), "0A 2D 5D ..");
    EXPECT_EQ(f.out.KotaeText, "0.25");
    EXPECT_EQ(f.s.POINTMAX, 3);
    EXPECT_EQ(f.Condition(), "(商は 小数第3位を四捨五入し、小数第2位まで求める)");
}

TEST(QuotientCondition, WholeQuotientIsDrawnWithoutRounding) {
    LongDivision f;
    // 6/3 = 2 is exact with no fraction, so no point and no rounding mark appear.
    ASSERT_EQ(f.Divide("6/3", kShouRounding, 2), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 1), "2D ..");
    EXPECT_EQ(f.PointLook(f.PointX(0), kShouY), "");
    EXPECT_EQ(f.out.KotaeText, "2");
    EXPECT_EQ(f.s.SHOU_ITI, kShouRounding);
}

TEST(QuotientCondition, UntilExact) {
    LongDivision third;
    // 1/3 run to ten places leaves 0.0000000001; 1/4 ends at 0.25 with no remainder.
    ASSERT_EQ(third.Divide("1/3", kShouUntilExact, 10), 1);
    EXPECT_EQ(third.out.KotaeText, "0.3333333333R0.0000000001");
    EXPECT_EQ(third.Row(DifferenceY(10), 0, 10), "0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 1D");
    EXPECT_EQ(third.Condition(),
              "(商は 割り切れるまで［max小数第10位］) …まだ割り切れません。。。");
    EXPECT_EQ(third.s.POINTMAX, 10);

    LongDivision quarter;
    ASSERT_EQ(quarter.Divide("1/4", kShouUntilExact, 10), 1);
    EXPECT_EQ(quarter.out.KotaeText, "0.25");
    EXPECT_EQ(quarter.Condition(), "(商は 割り切れるまで［max小数第10位］) …割り切れました。");
    EXPECT_EQ(quarter.s.POINTMAX, 10);
}

struct BoxCase {
    ShouJoukenBoxes boxes;
    int before;
    int after;
};

TEST(QuotientCondition, RefreshTakesTheLastTickedBox) {
    // after is the index of the last ticked box, and with no box ticked the old value stays. The
    // call returns -1 in every case.
    const BoxCase cases[] = {
        {{true, false, false}, 2, 0}, {{false, true, false}, 0, 1}, {{false, false, true}, 1, 2},
        {{true, true, false}, 2, 1},  {{true, false, true}, 1, 2},  {{false, false, false}, 1, 1},
    };
    for (const BoxCase& c : cases) {
        Settings s;
        s.SHOU_ITI = c.before;
        EXPECT_EQ(RefreshShouJouken(s, c.boxes), -1);
        EXPECT_EQ(s.SHOU_ITI, c.after);
    }
}

TEST(QuotientText, RoundingUpCarriesAsFarAsNeeded) {
    // Each rounded text drops the last digit and adds one to the new last digit, carrying left:
    // 99.9 becomes 100, and the point goes when no fraction is left.
    const std::pair<const char*, const char*> cases[] = {
        {"0.66", "0.7"}, {"9.96", "10.0"}, {"2.5", "3"},
        {"0.95", "1.0"}, {"99.9", "100"},  {"12.345", "12.35"},
    };
    for (auto [shou, rounded] : cases)
        EXPECT_EQ(RoundedUpText(shou), rounded) << shou;
    // Rounding down drops the last digit, and the point with it when the digit was the only one
    // after the point.
    EXPECT_EQ(RoundedDownText("0.12"), "0.1");
    EXPECT_EQ(RoundedDownText("2.4"), "2");
    // Places truncate the fraction, and 0 places drop the point as well.
    EXPECT_EQ(QuotientToPlaces("2.500", 2), "2.50");
    EXPECT_EQ(QuotientToPlaces("2.5", 0), "2");
}

TEST(QuotientText, RoundingUpChangesStopAtTheFirstUnchangedDigit) {
    // 129.96 -> 130.0: the 9s become 0s, the 2 a 3, the 1 stays.
    const auto changes = RoundingUpChanges("129.96");
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].place, 1);
    EXPECT_TRUE(changes[0].struck);
    EXPECT_FALSE(changes[0].movesPoint);
    EXPECT_EQ(changes[1].place, 0);
    EXPECT_EQ(changes[1].newDigit, u'0');
    EXPECT_FALSE(changes[1].struck);
    EXPECT_TRUE(changes[1].movesPoint);
    EXPECT_EQ(changes[2].place, -1);
    EXPECT_EQ(changes[2].oldDigit, u'2');
    EXPECT_EQ(changes[2].newDigit, u'3');
    EXPECT_FALSE(changes[2].movesPoint);
}

TEST(QuotientText, LabelTexts) {
    // A true first argument gives the half-width opening bracket. The digit count excludes the
    // point, so 0.66 counts as 3.
    EXPECT_EQ(QuotientLabelText(false, false, "206"), "←［商:3ケタの整数］");
    EXPECT_EQ(QuotientLabelText(true, false, "40"), "←[商:2ケタの整数］");
    EXPECT_EQ(QuotientLabelText(false, true, "0.66"), "←［商:3ケタ,末位:小数第2位を四捨五入］");
    EXPECT_EQ(QuotientLabelText(true, false, "2.33"), "←［商:3ケタ,末位:小数第2位］");
}

} // namespace
