// The answer line after "=": figures, remainder, underline, step-end marker, condition note.

#include "render/answerline.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

namespace {

// KotaeDsp is given x at 1.2 cells right of the equals sign, the same place the addition tests
// read the answer from, and must draw it there on the expression line.
TEST(AnswerLine, WritesTheAnswerAfterTheEqualsWithoutARemainder) {
    RenderFixture f;
    f.Load("12+34");
    const int x = f.b.EqualX + f.b.Metrics.CellWidth * 12 / 10;
    KotaeDsp(f.d, x, 0, QStringLiteral("46."));
    const auto answer = f.TextAt(x, f.b.ExprLineY());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, "46"); // a trailing point is dropped
    EXPECT_EQ(answer->font.size, 48);
    EXPECT_EQ(answer->color, f.b.Colors.AnswerColor);
    EXPECT_TRUE(f.TextsWith(QStringLiteral("あまり")).empty());
    // The underline starts at the answer's x and spans its width: two half-width figures of 24
    // pixels each at 48 points give 48 pixels.
    const auto lines = f.OpsOf(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].from.x(), x);
    EXPECT_EQ(lines[0].to.x(), x + 2 * 24); // two half-width figures at 48 points
    EXPECT_EQ(lines[0].color, f.b.Colors.AidColor);
    EXPECT_EQ(lines[0].width, 3);
}

TEST(AnswerLine, LineBreakPutsTheAnswerOneCellRightOfTheLeftEdgeOnTheNextLine) {
    RenderFixture f;
    f.s.KAIGYO_FLAG = 1;
    f.Load("12+34");
    // With KAIGYO_FLAG set, the x passed in (999) is ignored; the answer goes one cell right of
    // BoardLeft and 48 pixels below the expression line.
    KotaeDsp(f.d, 999, 0, QStringLiteral("46"));
    EXPECT_TRUE(f.TextAt(f.b.BoardLeft + f.b.Metrics.CellWidth, f.b.ExprLineY() + 48));
}

TEST(AnswerLine, RemainderFollowsInSmallAndLargeFigures) {
    RenderFixture f;
    f.Load("7/2");
    const int x = 400;
    DrawAnswerLine(f.d, x, 0, QStringLiteral("3"), QStringLiteral("1"));
    const auto amari = f.TextsWith(QStringLiteral("あまり"));
    ASSERT_EQ(amari.size(), 1u);
    EXPECT_EQ(amari[0].font.size, 24);
    // "あまり" follows the one-figure quotient "3": 24 pixels for the figure plus a 12-pixel gap,
    // lowered by 40 / 3 = 13 pixels.
    EXPECT_EQ(amari[0].from, QPoint(x + 24 + 12, f.b.ExprLineY() + 40 / 3));
    // The quotient is "3", so the only text equal to "1" is the remainder.
    const auto remainder = f.TextsWith(QStringLiteral("1"));
    ASSERT_EQ(remainder.size(), 1u);
    EXPECT_EQ(remainder[0].font.size, 48);
    EXPECT_EQ(f.out.RemainderShown, "1");
}

TEST(AnswerLine, ManualModeMarksTheEndAndStopsTheGates) {
    RenderFixture f;
    f.s.STEPFLAG = 1;
    f.Load("1+2");
    KotaeDsp(f.d, 400, 0, QStringLiteral("3"));
    ASSERT_EQ(f.TextsWith(QStringLiteral("[終わり]")).size(), 1u);
    EXPECT_EQ(f.pen.ByougaChu, 0);
}

// shouIti and pointMax go into the settings, and amari into the division record before drawing;
// text is the exact note expected once.
struct ConditionCase {
    int shouIti;
    int pointMax;
    const char* amari;
    const char* text;
};

class ConditionNote : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionNote, StatesTheQuotientCondition) {
    const ConditionCase& c = GetParam();
    RenderFixture f;
    f.s.SHOU_ITI = c.shouIti;
    f.s.POINTMAX = c.pointMax;
    f.w.AmariText = QString::fromUtf8(c.amari);
    f.Load("1/3");
    DrawAnswerLine(f.d, 400, 0, QStringLiteral("0"), QStringLiteral("1"));
    const auto note = f.TextsWith(QString::fromUtf8(c.text));
    ASSERT_EQ(note.size(), 1u);
    EXPECT_TRUE(note[0].font.bold);
    EXPECT_TRUE(note[0].font.underline);
    // 40 - 28 = 12, so the note sits 28 pixels above the expression line at y 40, starting at the
    // board's left edge.
    EXPECT_EQ(note[0].from, QPoint(f.b.BoardLeft, 40 - 28));
    if (c.shouIti == kShouUntilExact) {
        EXPECT_EQ(f.out.PointMax, 10);
    }
    // The style does not leak into what is written next.
    EXPECT_FALSE(f.c.Font().bold);
}

// In this table, mode 1 rounds at place pointMax and keeps one place fewer, and mode 2 always
// states 10 places, even when POINTMAX is 4, choosing its ending by whether AmariText is "0".
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionNote,
    ::testing::Values(
        ConditionCase{0, 0, "1", "(商は 整数 の位まで)"},
        ConditionCase{0, 2, "1", "(商は 小数第 2位まで求め、余りを出す)"},
        ConditionCase{1, 0, "1", "(商は 整数 の位まで)"},
        ConditionCase{1, 1, "1", "(商は 小数第1位を四捨五入し、整数の位まで求める)"},
        ConditionCase{1, 3, "1", "(商は 小数第3位を四捨五入し、小数第2位まで求める)"},
        ConditionCase{2, 4, "0.0000000001",
                      "(商は 割り切れるまで［max小数第10位］) …まだ割り切れません。。。"},
        // A whole remainder has no decimals but still means the division is not even.
        ConditionCase{2, 10, "1",
                      "(商は 割り切れるまで［max小数第10位］) …まだ割り切れません。。。"},
        ConditionCase{2, 10, "0", "(商は 割り切れるまで［max小数第10位］) …割り切れました。"}));

} // namespace
