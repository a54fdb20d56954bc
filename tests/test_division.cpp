#include "arith/division.h"
#include "arith/numtext.h"
#include "render/division.h"
#include "render/quotient.h"
#include "render/renderers.h"
#include "render/shoujouken.h"
#include "tests/render_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// Failures show texts, not bytes.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Rows of the fixture's layout (BoardTop 40, rows 40 pixels): the quotient row, the
// dividend row, and for subtraction step k the product, the line under it and the
// difference.
constexpr int kShouY = 148;
constexpr int kDividendY = 200;
constexpr int kBarY = 196;
constexpr int kSmallDigitY = 126;
constexpr int ProductY(int k) {
    return 148 + 96 * k;
}
constexpr int LineY(int k) {
    return 196 + 96 * k;
}
constexpr int DifferenceY(int k) {
    return 200 + 96 * k;
}

struct LongDivision : RenderFixture {
    int divisorCells = 0;

    // Accepts "a/b" as "=" does (the division record first), then draws it.
    int Divide(const QString& expr, int shouIti = kShouToPlace, int pointMax = 0,
               bool cancel = false) {
        s.SHOU_ITI = shouIti;
        s.POINTMAX = pointMax;
        s.DivCancelZeros = cancel ? 1 : 0;
        Load(expr);
        const Expression& t = b.SikiHozon;
        DivisionCalc(w, t.ZenkouSei, t.ZenkouShou, t.KoukouSei, t.KoukouShou, s.POINTMAX,
                     s.SHOU_ITI, t.ZenkouShouKeta, t.KoukouShouKeta);
        if (s.SHOU_ITI == kShouUntilExact) s.POINTMAX = 10;
        divisorCells = static_cast<int>(b.Work.KoukouSei.size() + b.Work.KoukouShou.size());
        c.Clear();
        return b.Work.MaxShouKeta > 0 ? DrawDecimalDivision(d) : DrawIntegerDivision(d);
    }

    int DivX0() const { return b.BoardLeft + (divisorCells + 3) * b.Metrics.CellWidth; }
    int ColX(int col) const { return DivX0() + (col - 2) * b.Metrics.CellWidth; }
    // x of a point standing after the digit in col.
    int PointX(int col) const { return ColX(col) + 32; }

    bool StruckAfter(size_t index, QPoint from, Rgb color) const {
        const auto& ops = c.Ops();
        for (size_t i = index + 1; i < ops.size(); ++i) {
            if (ops[i].kind == CanvasOp::Line && ops[i].from == from && ops[i].color == color)
                return true;
            if (ops[i].kind == CanvasOp::Text && ops[i].from == ops[index].from) return false;
        }
        return false;
    }

    // The last glyph in a cell, unless wiped since: its digit and its look, D digit colour, A aid
    // colour, S silver, Y yellow (the rule, point and note colours), R the answer colour, lower
    // case when struck through; "" for an empty cell.
    QString Look(int x, int y) const {
        const auto& ops = c.Ops();
        int last = -1;
        for (int i = 0; i < static_cast<int>(ops.size()); ++i) {
            if (ops[i].kind == CanvasOp::Text && ops[i].from == QPoint(x, y)) last = i;
        }
        if (last < 0) return QString();
        for (size_t i = last + 1; i < ops.size(); ++i) {
            if (ops[i].kind == CanvasOp::Fill && ops[i].rect.contains(x + 1, y + 1))
                return QString(); // wiped
        }
        const CanvasOp& op = ops[last];
        const Palette& pal = b.Colors;
        QChar look = u'?';
        if (op.color == pal.DigitColor)
            look = u'D';
        else if (op.color == pal.AidColor)
            look = u'A';
        else if (op.color == kAppendedZeroSilver)
            look = u'S';
        else if (op.color == pal.RuleColor)
            look = u'Y';
        else if (op.color == pal.AnswerColor)
            look = u'R';
        if (StruckAfter(last, QPoint(x + 4, y + 4), pal.StrikeColor)) look = look.toLower();
        return Plain(op.text) + look;
    }

    // The looks of columns from..to on a row, ".." for an empty cell.
    QString Row(int y, int from, int to) const {
        QStringList cells;
        for (int col = from; col <= to; ++col) {
            const QString look = Look(ColX(col), y);
            cells << (look.isEmpty() ? QStringLiteral("..") : look);
        }
        return cells.join(u' ');
    }

    // How the last point drawn at x on a row looks: "A" aid, "Y" yellow, "S" silver, lower
    // case when struck; "" when there is none.
    QString PointLook(int x, int y) const {
        const auto& ops = c.Ops();
        for (int i = static_cast<int>(ops.size()) - 1; i >= 0; --i) {
            const CanvasOp& op = ops[i];
            if (op.kind != CanvasOp::Text || op.text != u"●" || op.from != QPoint(x, y + 24))
                continue;
            QChar look = op.color == b.Colors.AidColor     ? u'A'
                         : op.color == b.Colors.RuleColor  ? u'Y'
                         : op.color == kAppendedZeroSilver ? u'S'
                                                           : u'?';
            if (StruckAfter(i, QPoint(x, y + 20), b.Colors.PointStrikeColor)) look = look.toLower();
            return look;
        }
        return QString();
    }

    bool HasLine(int x1, int y1, int x2, int y2, int width, Rgb color) const {
        for (const CanvasOp& op : OpsOf(CanvasOp::Line)) {
            if (op.from == QPoint(x1, y1) && op.to == QPoint(x2, y2) && op.width == width &&
                op.color == color)
                return true;
        }
        return false;
    }

    bool Wrote(const QString& text) const { return !TextsWith(text).empty(); }

    // The lowest row a glyph of the calculation stands on.
    int LowestRow() const {
        int lowest = 0;
        for (const CanvasOp& op : OpsOf(CanvasOp::Text)) {
            if (op.font.size == b.Metrics.DigitSize) lowest = std::max(lowest, op.from.y());
        }
        return lowest;
    }

    QString Condition() const {
        for (const CanvasOp& op : OpsOf(CanvasOp::Text)) {
            if (op.text.startsWith(u"(商は")) return op.text;
        }
        return QString();
    }
};

// ---------------------------------------------------------------------------------------
// Integer long division.

TEST(IntegerDivision, QuotientZeroIsWrittenWithoutALoop) {
    LongDivision f;
    ASSERT_EQ(f.Divide("3/5"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 0), "0D");
    EXPECT_EQ(f.Look(f.ColX(0), 248), "0D"); // 0 times 5
    EXPECT_TRUE(f.HasLine(162, 296, f.ColX(1), 296, 4, f.b.Colors.RuleColor));
    EXPECT_EQ(f.Look(f.ColX(0), 304), "3D"); // all of 3 is left over
    EXPECT_EQ(f.b.KotaeText, "0R3");
    EXPECT_TRUE(f.Wrote("あまり"));
}

TEST(IntegerDivision, ZeroQuotientDigitGetsNoProductRow) {
    LongDivision f;
    ASSERT_EQ(f.Divide("618/3"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "2D 0D 6D");
    EXPECT_EQ(f.Row(ProductY(1), 0, 2), "6D .. ..");
    // 1 is brought down, too small for 3: the 8 joins it beside it.
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), ".. 1D 8D");
    EXPECT_EQ(f.Row(ProductY(2), 0, 2), ".. 1D 8D");
    EXPECT_EQ(f.Row(DifferenceY(2), 0, 2), ".. .. 0D");
    EXPECT_EQ(f.LowestRow(), DifferenceY(2));
    // The line under 6 grows by the column the 0 was written over.
    EXPECT_TRUE(f.HasLine(f.ColX(0), LineY(1), f.ColX(2), LineY(1), 3, f.b.Colors.RuleColor));
    EXPECT_TRUE(f.HasLine(f.ColX(2), LineY(1), f.ColX(3), LineY(1), 3, f.b.Colors.RuleColor));
    EXPECT_TRUE(f.HasLine(f.ColX(1), LineY(2), f.ColX(3), LineY(2), 3, f.b.Colors.RuleColor));
    EXPECT_EQ(f.b.KotaeText, "206");
}

TEST(IntegerDivision, CancelledZerosAreStruckOnBothOperands) {
    LongDivision f;
    ASSERT_EQ(f.Divide("1200/300", kShouToPlace, 0, true), 1);
    EXPECT_EQ(f.Row(kDividendY, 0, 3), "1D 2D 0a 0a");
    EXPECT_EQ(f.Look(f.b.BoardLeft, kDividendY), "3D");
    EXPECT_EQ(f.Look(f.b.BoardLeft + 40, kDividendY), "0a");
    EXPECT_EQ(f.Look(f.b.BoardLeft + 80, kDividendY), "0a");
    EXPECT_TRUE(f.HasLine(f.ColX(2), kBarY, f.ColX(4), kBarY, 4, f.b.Colors.AidColor));
    EXPECT_EQ(f.PointLook(f.PointX(1), kDividendY), "A"); // 12 | 00
    EXPECT_EQ(f.Row(kShouY, 0, 3), ".. 4D .. ..");        // 12 / 3
    EXPECT_EQ(f.b.KotaeText, "4");

    LongDivision plain;
    ASSERT_EQ(plain.Divide("1200/300"), 1);
    EXPECT_EQ(plain.Row(kShouY, 0, 3), ".. .. .. 4D");
    EXPECT_EQ(plain.b.KotaeText, "4");
}

TEST(IntegerDivision, CancelledZerosComeBackToTheRemainder) {
    LongDivision f;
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
    EXPECT_EQ(f.b.KotaeText, "4R10");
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
    EXPECT_EQ(f.Row(kShouY, 0, 4), ".. 3D 3D 3D 3D");
    EXPECT_EQ(f.PointLook(f.PointX(1), kShouY), "A");
    EXPECT_EQ(f.Row(DifferenceY(4), 0, 4), ".. .. .. 0A 1D"); // 0.1
    EXPECT_EQ(f.PointLook(f.PointX(3), DifferenceY(4)), "A");
    EXPECT_EQ(f.b.KotaeText, "3.333R0.1");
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
    EXPECT_EQ(f.b.KotaeText, "2.33R0.01");
}

TEST(IntegerDivision, ZerosPastTheRemaindersLastPlaceAreStruck) {
    // 1 / 15 = 0.06 r 0.10: the remainder's last 0 is no part of it.
    LongDivision f;
    ASSERT_EQ(f.Divide("1/15", kShouToPlace, 2), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "0A 0A 6D");
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), "0A 1D 0a");
    EXPECT_EQ(f.b.KotaeText, "0.06R0.1");
}

TEST(IntegerDivision, ZeroRowFollowsAQuotientEndingInZero) {
    LongDivision f;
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
    EXPECT_EQ(f.b.KotaeText, "20R1");

    LongDivision off;
    ASSERT_EQ(off.Divide("61/3"), 1);
    EXPECT_EQ(off.LowestRow(), DifferenceY(1));
    EXPECT_EQ(off.Row(DifferenceY(1), 0, 1), ".. 1D");

    LongDivision notZero;
    notZero.s.SHOU0_DSP = 1;
    ASSERT_EQ(notZero.Divide("65/3"), 1);
    EXPECT_EQ(notZero.LowestRow(), DifferenceY(2));
    EXPECT_EQ(notZero.b.KotaeText, "21R2");
}

TEST(IntegerDivision, QuotientEndingInZeroWithNothingLeftKeepsOneZero) {
    LongDivision f;
    ASSERT_EQ(f.Divide("600/3"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "2D 0D 0D");
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), ".. .. 0Y");
    EXPECT_EQ(f.b.KotaeText, "200");
}

TEST(IntegerDivision, ToTheOnesPlaceShowsTheRemainder) {
    LongDivision f;
    ASSERT_EQ(f.Divide("7/2"), 1);
    EXPECT_EQ(f.b.KotaeText, "3R1");
    EXPECT_TRUE(f.Wrote("3"));
    EXPECT_TRUE(f.Wrote("あまり"));
    EXPECT_TRUE(f.Wrote("1"));
    EXPECT_EQ(f.Condition(), "(商は 整数 の位まで)");
}

TEST(IntegerDivision, LabelsNameEveryPart) {
    LongDivision f;
    f.s.QQ_FLAG = 1;
    ASSERT_EQ(f.Divide("7/3", kShouToPlace, 2), 1);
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
    EXPECT_EQ(f.Divide("1" + QString(45, u'0') + "/" + divisor), -10);
    ASSERT_EQ(f.ui.messages.size(), 1);
    EXPECT_TRUE(f.ui.messages[0].startsWith(u"＜オーバーフロウ＞"));
    EXPECT_EQ(f.s.POINTMAX, 0);
}

// ---------------------------------------------------------------------------------------
// Decimal long division.

TEST(DecimalDivision, DivisorPointCancelledAndDividendPointMoved) {
    LongDivision f;
    ASSERT_EQ(f.Divide("12/0.3"), 1);
    EXPECT_EQ(f.PointLook(146, kDividendY), "y"); // the divisor's point, struck
    EXPECT_EQ(f.PointLook(f.PointX(1), kDividendY), "y");
    EXPECT_EQ(f.Row(kDividendY, 0, 2), "1D 2D 0A");
    EXPECT_EQ(f.PointLook(f.PointX(2), kDividendY), "A");
    EXPECT_EQ(f.Row(kShouY, 0, 2), ".. 4D 0D");
    EXPECT_EQ(f.b.KotaeText, "40");
}

TEST(DecimalDivision, RemainderKeepsTheDividendsPoint) {
    LongDivision f;
    ASSERT_EQ(f.Divide("10.5/4"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), ".. 2D ..");
    // 2 left of the point, the 5 the loop did not reach brought down after it.
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), ".. 2D 5D");
    EXPECT_EQ(f.PointLook(f.PointX(1), DifferenceY(1)), "A");
    EXPECT_EQ(f.b.KotaeText, "2R2.5");
}

TEST(DecimalDivision, BothPointsStruckWhenBothHaveFractions) {
    LongDivision f;
    ASSERT_EQ(f.Divide("7.5/2.5"), 1);
    EXPECT_EQ(f.PointLook(146, kDividendY), "y");
    EXPECT_EQ(f.PointLook(f.PointX(0), kDividendY), "y");
    EXPECT_EQ(f.PointLook(f.DivX0() - 120, kDividendY), "S"); // the divisor's new point
    EXPECT_EQ(f.PointLook(f.PointX(1), kDividendY), "A");     // 75.
    EXPECT_EQ(f.Row(kShouY, 0, 1), ".. 3D");
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 1), ".. 0D");
    EXPECT_EQ(f.b.KotaeText, "3");
}

TEST(DecimalDivision, QuotientEndingInZeroLeavesOneZero) {
    LongDivision f;
    ASSERT_EQ(f.Divide("6/0.3"), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 1), "2D 0D");
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 1), ".. 0Y");
    EXPECT_EQ(f.b.KotaeText, "20");
}

TEST(DecimalDivision, LongerDivisorFractionPadsTheDividend) {
    // 100.1 / 3.07: one zero appended to move the point two places; remainder 1.86.
    LongDivision f;
    ASSERT_EQ(f.Divide("100.1/3.07"), 1);
    EXPECT_EQ(f.Row(kDividendY, 0, 4), "1D 0D 0D 1D 0A");
    EXPECT_EQ(f.PointLook(f.PointX(4), kDividendY), "A");
    EXPECT_EQ(f.Row(kShouY, 0, 4), ".. .. .. 3D 2D");
    EXPECT_EQ(f.Row(DifferenceY(2), 0, 4), ".. .. 1D 8D 6D");
    EXPECT_EQ(f.PointLook(f.PointX(2), DifferenceY(2)), "A");
    EXPECT_EQ(f.b.KotaeText, "32R1.86");
}

TEST(DecimalDivision, RemainderBelowOneFromUnreachedDigits) {
    LongDivision f;
    ASSERT_EQ(f.Divide("4.25/4"), 1);
    EXPECT_EQ(f.Row(DifferenceY(1), 0, 2), "0A 2D 5D");
    EXPECT_EQ(f.b.KotaeText, "1R0.25");
}

TEST(DecimalDivision, QuotientLabelOpensWithAHalfWidthBracket) {
    LongDivision f;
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
    ASSERT_EQ(f.Divide("1/8", kShouRounding, 2), 1);
    EXPECT_EQ(f.w.ShouText, "0.12");
    EXPECT_EQ(f.Row(kShouY, 0, 2), "0A 1D 2d");
    EXPECT_FALSE(f.TextAt(f.ColX(1) + 4, kSmallDigitY));
    EXPECT_EQ(f.b.KotaeText, "0.1");
    EXPECT_EQ(f.Condition(), "(商は 小数第2位を四捨五入し、小数第1位まで求める)");
}

TEST(QuotientCondition, RoundingUpWritesTheNewDigitsSmallAbove) {
    LongDivision f;
    ASSERT_EQ(f.Divide("2/3", kShouRounding, 2), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "0A 6d 6d");
    EXPECT_EQ(f.Look(f.ColX(1) + 4, kSmallDigitY), "7D");
    EXPECT_EQ(f.b.KotaeText, "0.7");
    EXPECT_EQ(f.s.SHOU_ITI, kShouRounding);
    EXPECT_EQ(f.s.POINTMAX, 2);
}

TEST(QuotientCondition, RoundingUpCarriesThroughTheOnesAndMovesThePoint) {
    // 9.96 rounded at the 2nd place is 10.0: the 9s become small 0s (the one past the
    // point struck, it vanishes), a small 1 opens the tens, the point moves.
    LongDivision f;
    ASSERT_EQ(f.Divide("9.96/1", kShouRounding, 2), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 2), "9d 9d 6d");
    EXPECT_EQ(f.Look(f.ColX(1) + 4, kSmallDigitY), "0d");
    EXPECT_EQ(f.Look(f.ColX(0) + 4, kSmallDigitY), "0D");
    EXPECT_EQ(f.Look(f.ColX(-1) + 4, kSmallDigitY), "1D");
    EXPECT_EQ(f.PointLook(f.ColX(1), kShouY), "A");
    EXPECT_EQ(f.b.KotaeText, "10");
}

TEST(QuotientCondition, QuotientEndingBeforeTheRoundingPlaceIsNotMarked) {
    LongDivision f;
    ASSERT_EQ(f.Divide("1/4", kShouRounding, 3), 1);
    EXPECT_EQ(f.w.ShouText, "0.250");
    EXPECT_EQ(f.Row(kShouY, 0, 3), "0A 2D 5D ..");
    EXPECT_EQ(f.b.KotaeText, "0.25");
    EXPECT_EQ(f.s.POINTMAX, 3);
    EXPECT_EQ(f.Condition(), "(商は 小数第3位を四捨五入し、小数第2位まで求める)");
}

TEST(QuotientCondition, WholeQuotientIsDrawnWithoutRounding) {
    LongDivision f;
    ASSERT_EQ(f.Divide("6/3", kShouRounding, 2), 1);
    EXPECT_EQ(f.Row(kShouY, 0, 1), "2D ..");
    EXPECT_EQ(f.PointLook(f.PointX(0), kShouY), "");
    EXPECT_EQ(f.b.KotaeText, "2");
    EXPECT_EQ(f.s.SHOU_ITI, kShouRounding);
}

TEST(QuotientCondition, UntilExact) {
    LongDivision third;
    ASSERT_EQ(third.Divide("1/3", kShouUntilExact, 10), 1);
    EXPECT_EQ(third.b.KotaeText, "0.3333333333R0.0000000001");
    EXPECT_EQ(third.Row(DifferenceY(10), 0, 10), "0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 1D");
    EXPECT_EQ(third.Condition(),
              "(商は 割り切れるまで［max小数第10位］) …まだ割り切れません。。。");
    EXPECT_EQ(third.s.POINTMAX, 10);

    LongDivision quarter;
    ASSERT_EQ(quarter.Divide("1/4", kShouUntilExact, 10), 1);
    EXPECT_EQ(quarter.b.KotaeText, "0.25");
    EXPECT_EQ(quarter.Condition(), "(商は 割り切れるまで［max小数第10位］) …割り切れました。");
    EXPECT_EQ(quarter.s.POINTMAX, 10);
}

struct BoxCase {
    ShouJoukenBoxes boxes;
    int before;
    int after;
};

TEST(QuotientCondition, RefreshTakesTheLastTickedBox) {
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

TEST(QuotientCondition, DrawingStartsFromTheHostsBoxes) {
    struct Host : RecordingNotifier, ShouJoukenSource {
        ShouJoukenBoxes ShouJoukenBoxStates() const override { return {false, true, false}; }
    } host;
    LongDivision f;
    f.Divide("2/3", kShouRounding, 2);
    f.s.SHOU_ITI = kShouToPlace; // the boxes still say rounding
    f.c.Clear();
    DrawContext d{f.c, f.b, f.s, f.w, host};
    ASSERT_EQ(DrawIntegerDivision(d), 1);
    EXPECT_EQ(f.s.SHOU_ITI, kShouRounding);
    EXPECT_EQ(f.b.KotaeText, "0.7");
}

TEST(QuotientText, RoundingUpCarriesAsFarAsNeeded) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.66", "0.7"}, {"9.96", "10.0"}, {"2.5", "3"},
        {"0.95", "1.0"}, {"99.9", "100"},  {"12.345", "12.35"},
    };
    for (auto [shou, rounded] : cases)
        EXPECT_EQ(RoundedUpText(shou), rounded) << shou;
    EXPECT_EQ(RoundedDownText("0.12"), "0.1");
    EXPECT_EQ(RoundedDownText("2.4"), "2");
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
    EXPECT_EQ(QuotientLabelText(false, false, "206"), "←［商:3ケタの整数］");
    EXPECT_EQ(QuotientLabelText(true, false, "40"), "←[商:2ケタの整数］");
    EXPECT_EQ(QuotientLabelText(false, true, "0.66"), "←［商:3ケタ,末位:小数第2位を四捨五入］");
    EXPECT_EQ(QuotientLabelText(true, false, "2.33"), "←［商:3ケタ,末位:小数第2位］");
}

// ---------------------------------------------------------------------------------------
// Every division the entry accepts: an exact reference on decimal digit strings.

std::string Strip(std::string t) {
    const size_t first = t.find_first_not_of('0');
    return first == std::string::npos ? "0" : t.substr(first);
}

int Compare(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

std::string Subtract(const std::string& a, const std::string& b) {
    std::string out = a;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int v = a[a.size() - 1 - i] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = v < 0;
        out[a.size() - 1 - i] = char('0' + v + (borrow ? 10 : 0));
    }
    return Strip(out);
}

std::string AddFive(const std::string& a) {
    std::string out = a;
    int carry = 5;
    for (size_t i = out.size(); i-- > 0 && carry > 0;) {
        const int v = out[i] - '0' + carry;
        out[i] = char('0' + v % 10);
        carry = v / 10;
    }
    return carry ? "1" + out : out;
}

// Quotient and remainder of whole numbers, by repeated subtraction, one digit at a time.
std::pair<std::string, std::string> DivMod(const std::string& n, const std::string& d) {
    std::string q, r = "0";
    for (char ch : n) {
        r = Strip(r + ch);
        int digit = 0;
        while (Compare(r, d) >= 0) {
            r = Subtract(r, d);
            ++digit;
        }
        q += char('0' + digit);
    }
    return {Strip(q), r};
}

// digits / 10^scale, normalised.
std::string Scaled(const std::string& digits, int scale) {
    std::string t = std::string(std::max(0, scale + 1 - int(digits.size())), '0') + digits;
    std::string sei = Strip(t.substr(0, t.size() - scale));
    std::string shou = t.substr(t.size() - scale);
    shou.erase(shou.find_last_not_of('0') + 1);
    return shou.empty() ? sei : sei + "." + shou;
}

// digits / 10^scale with exactly `scale` places.
std::string Fixed(const std::string& digits, int scale) {
    std::string t = std::string(std::max(0, scale + 1 - int(digits.size())), '0') + digits;
    const std::string sei = Strip(t.substr(0, t.size() - scale));
    return scale == 0 ? sei : sei + "." + t.substr(t.size() - scale);
}

struct Operand {
    std::string sei;
    std::string shou;
};

struct Expected {
    std::string kotae; // the answer line's quotient, "R" and remainder when one is left
    std::string drawn; // the quotient the long division writes, with its places
    std::string remainder;
};

// a / b under the condition: to `places` places, rounded at place `places`, or to 10 places.
Expected Reference(const Operand& a, const Operand& b, int shouIti, int places) {
    const int fa = int(a.shou.size());
    const int fb = int(b.shou.size());
    const std::string divisor = Strip(b.sei + b.shou) + std::string(fa, '0');
    const int carried = shouIti == kShouUntilExact ? 10 : places;
    const auto [q, r] = DivMod(Strip(a.sei + a.shou) + std::string(fb + carried, '0'), divisor);
    const std::string remainder = Scaled(r, fa + fb + carried);
    Expected e;
    if (shouIti == kShouRounding) {
        // Drawn to the rounding place unless the exact quotient ends before it.
        const int drawnPlaces =
            r == "0" ? int(Scaled(q, carried).size()) - int(Scaled(q, carried).find('.')) - 1
                     : carried;
        const bool whole = Scaled(q, carried).find('.') == std::string::npos;
        e.drawn = Fixed(q.substr(0, q.size() - (carried - (whole ? 0 : drawnPlaces))),
                        whole ? 0 : drawnPlaces);
        e.kotae = Scaled(DivMod(AddFive(q), "10").first, carried - 1);
        e.remainder = "0";
        return e;
    }
    e.drawn = Scaled(q, carried);
    e.remainder = remainder;
    e.kotae = e.drawn + (remainder == "0" ? "" : "R" + remainder);
    return e;
}

int CancellableZeros(const std::string& sei) {
    const size_t last = sei.find_last_not_of('0');
    return last == std::string::npos ? 0 : int(sei.size() - 1 - last);
}

// What the board shows on a row, read as a number with its point after onesCol; struck
// zeros count as zeros. A gap between digits reads as "x" so that it cannot pass.
QString ReadRow(const LongDivision& f, int y, int onesCol) {
    QString digits;
    int lastDigitCol = -1;
    QString raw;
    for (int col = 0; col < 60; ++col) {
        const QString look = f.Look(f.ColX(col), y);
        raw += look.isEmpty() ? QChar(u' ') : look[0];
        if (!look.isEmpty()) lastDigitCol = col;
    }
    const int firstDigitCol = static_cast<int>(raw.indexOf(QRegularExpression("[0-9]")));
    if (firstDigitCol < 0) return QStringLiteral("none");
    // Nothing left over: a lone 0 in the last column the loop reached.
    if (!raw.contains(QRegularExpression("[1-9]"))) return QStringLiteral("0");
    for (int col = firstDigitCol; col <= std::max(lastDigitCol, onesCol); ++col) {
        if (col == onesCol + 1) digits += u'.';
        digits += raw[col] == u' ' ? (col > onesCol && col > lastDigitCol ? u'0' : u'x') : raw[col];
    }
    return digits.contains(u'x') ? digits : NumTextNormalize(digits);
}

QString OperandText(const Operand& o) {
    return QString::fromStdString(o.shou.empty() ? o.sei : o.sei + "." + o.shou);
}

void ExpectExactDivision(const Operand& a, const Operand& b, int shouIti, int places, bool cancel) {
    const QString expr = OperandText(a) + "/" + OperandText(b);
    SCOPED_TRACE(QString("%1 condition %2 places %3 cancel %4")
                     .arg(expr)
                     .arg(shouIti)
                     .arg(places)
                     .arg(cancel)
                     .toStdString());

    LongDivision f;
    ASSERT_EQ(f.Divide(expr, shouIti, shouIti == kShouUntilExact ? 10 : places, cancel), 1);
    const Expected e = Reference(a, b, shouIti, places);
    EXPECT_EQ(f.b.KotaeText.toStdString(), e.kotae);
    EXPECT_TRUE(f.ui.messages.isEmpty());

    // The quotient row holds the quotient's digits over their columns.
    const bool decimal = !a.shou.empty() || !b.shou.empty();
    const int nI = static_cast<int>(f.b.Work.ZenkouSei.size());
    const int cut =
        !decimal && cancel ? std::min(CancellableZeros(a.sei), CancellableZeros(b.sei)) : 0;
    const int onesCol = decimal ? nI - 1 + int(b.shou.size()) : nI - cut - 1;
    const size_t dot = e.drawn.find('.');
    const std::string sei = e.drawn.substr(0, dot);
    const std::string shou = dot == std::string::npos ? "" : e.drawn.substr(dot + 1);
    QString row;
    for (int col = onesCol - int(sei.size()) + 1; col <= onesCol + int(shou.size()); ++col) {
        row += f.Look(f.ColX(col), kShouY).left(1);
    }
    EXPECT_EQ(row.toStdString(), sei + shou);

    // The lowest row reads as the remainder of the quotient drawn, its point under the
    // dividend's own.
    const std::string remainder = shouIti == kShouRounding
                                      ? Reference(a, b, kShouToPlace, int(shou.size())).remainder
                                      : e.remainder;
    EXPECT_EQ(ReadRow(f, f.LowestRow(), nI - 1).toStdString(), remainder);
}

TEST(DivisionProperty, ExtremeDivisionsAreExact) {
    struct Case {
        Operand a;
        Operand b;
        int shouIti;
        int places;
        bool cancel;
    };
    const Case cases[] = {
        {{"99999999999999999", ""}, {"0", "0000000000000001"}, kShouToPlace, 10, false},
        {{"0", "0000000000000001"}, {"99999999999999999", ""}, kShouUntilExact, 10, false},
        {{"12345678901234567", ""}, {"0", "1234567890123457"}, kShouRounding, 10, false},
        {{"98765432109876543", ""}, {"88410377850441", ""}, kShouRounding, 10, false},
        {{"1", ""}, {"300000000000", ""}, kShouUntilExact, 10, true},
        {{"10000000000000000", ""}, {"10000000000000000", ""}, kShouToPlace, 10, true},
        {{"99999999999999999", ""}, {"3", ""}, kShouUntilExact, 10, false},
        {{"0", "5"}, {"0", "25"}, kShouToPlace, 3, false},
        {{"0", ""}, {"7", ""}, kShouRounding, 4, false},
        {{"9999999999", "9999999"}, {"9", "99999"}, kShouRounding, 1, false},
    };
    for (const Case& c : cases)
        ExpectExactDivision(c.a, c.b, c.shouIti, c.places, c.cancel);
}

TEST(DivisionProperty, EveryAcceptedDivisionIsExact) {
    std::mt19937 rng(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto digits = [&](int count) {
        std::string t;
        for (int i = 0; i < count; ++i)
            t += char('0' + pick(0, 9));
        return t;
    };
    auto operand = [&] {
        const int total = pick(1, 17);
        const int shou = pick(0, 1) ? pick(0, total - 1) : 0;
        Operand o{digits(total - shou), digits(shou)};
        if (o.sei.size() > 1) o.sei[0] = char('1' + pick(0, 8));
        if (pick(0, 3) == 0) o.sei = "0";
        if (pick(0, 2) == 0 && o.sei.size() > 1) { // trailing zeros to cancel
            const int zeros = pick(1, int(o.sei.size()) - 1);
            o.sei.replace(o.sei.size() - zeros, zeros, std::string(zeros, '0'));
        }
        return o;
    };

    for (int i = 0; i < 1500; ++i) {
        const Operand a = operand();
        Operand b = operand();
        if (Strip(b.sei + b.shou) == "0") b.sei.back() = '7';
        const int shouIti = pick(0, 2);
        const int places = shouIti == kShouRounding ? pick(1, 10) : pick(0, 10);
        ExpectExactDivision(a, b, shouIti, places, pick(0, 1) == 1);
        if (HasFailure()) break;
    }
}

} // namespace
