#include "multiplication_fixture.h"

#include <gtest/gtest.h>

namespace {

// ---- decimal multiplication ----------------------------------------------------------

TEST_F(MultiplicationTest, ProductBelowOneLeadsWithNoteZerosBeforeThePoint) {
    ASSERT_EQ(Run("0.5*0.3"), 1);
    const int R = f->pen.RightEdge;
    EXPECT_EQ(R, 270);
    EXPECT_EQ(Row(kY1), "05");
    EXPECT_EQ(Row(kDecY2), "*03");
    // Carry of 5 x 3 in the carry colour.
    ASSERT_EQ(TextsOf(kCarrySize, kDistinct.CarryColor).size(), 1u);

    // The sums lie exactly on the only partial product's row; one zero in the note colour
    // leads them, under the rule extended over it.
    const int sumY = kDecBaseY;
    EXPECT_EQ(LeftX(sumY), R - 3 * W);
    EXPECT_EQ(Row(sumY), "015");
    EXPECT_EQ(ColorAt(R - 3 * W, sumY), kDistinct.NoteColor);
    EXPECT_EQ(ColorAt(R - 2 * W, sumY), kDistinct.DigitColor);
    const auto rules = Lines(kDistinct.RuleColor, 4);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].from, QPoint(R - 3 * W, kDecRuleY));
    EXPECT_EQ(rules[1].to, QPoint(R, kDecRuleY));

    // The answer's point between that 0 and the 1.
    const auto points = TextsOf(12, kDistinct.PointColor);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back().from, QPoint(R - 2 * W - 8, sumY + 24));
    EXPECT_EQ(f->out.KotaeText, "0.15");
    EXPECT_EQ(AnswerLine(), "0.15");
}

TEST_F(MultiplicationTest, TrailingFractionZerosOfTheProductAreStruck) {
    struct Case {
        const char* expr;
        int struck;
        const char* answer;
    };
    for (const Case& c :
         {Case{"1.5*2", 1, "3"}, Case{"12.5*0.08", 3, "1"}, Case{"3.05*1.2", 1, "3.66"},
          Case{"0.5*0.2", 1, "0.1"}, Case{"2.5*1.3", 0, "3.25"}}) {
        SCOPED_TRACE(c.expr);
        Reset();
        ASSERT_EQ(Run(c.expr), 1);
        const auto strokes = Lines(kDistinct.AidColor, 2);
        ASSERT_EQ(static_cast<int>(strokes.size()), c.struck);
        // From the right end of the product leftwards, each through its own cell.
        for (int q = 0; q < c.struck; ++q) {
            const CanvasOp& s = strokes[q];
            EXPECT_EQ(s.from.x(), f->pen.RightEdge - (q + 1) * W);
            EXPECT_EQ(s.to - s.from, QPoint(32, 40));
            EXPECT_EQ(f->TextAt(s.from.x(), s.from.y())->text, "０");
        }
        EXPECT_EQ(f->out.KotaeText, c.answer);
    }

    // 1.5 x 2: the product 30 and its point after the 3.
    Reset();
    ASSERT_EQ(Run("1.5*2"), 1);
    const int sumY = Lines(kDistinct.AidColor, 2)[0].from.y();
    EXPECT_EQ(Row(sumY), "30");
    EXPECT_EQ(TextsOf(12, kDistinct.PointColor).back().from,
              QPoint(f->pen.RightEdge - W - 8, sumY + 24));
}

TEST_F(MultiplicationTest, DecimalZeroMultiplierDigitsInsideAndAhead) {
    // 0.305: its middle 0 writes an aid 0 and shares the row with 3; its leading 0 writes
    // nothing and opens no row.
    ASSERT_EQ(Run("1.5*0.305"), 1);
    const int R = f->pen.RightEdge;
    const int row2 = kDecBaseY + 48 + 13;
    EXPECT_EQ(Row(kDecBaseY), "75");
    EXPECT_EQ(Row(row2), "450");
    EXPECT_EQ(ColorAt(R - 2 * W, row2), kDistinct.AidColor);
    EXPECT_EQ(TextsOf(S, kDistinct.AidColor).size(), 1u);
    EXPECT_EQ(f->out.KotaeText, "0.4575");
}

TEST_F(MultiplicationTest, DecimalTermsAlignAsTypedOrByTheirDigitsTakingPart) {
    struct Case {
        const char* expr;
        int split;
        int lastA; // x of the last figure of each row
        int lastB;
        int lastProduct;
        const char* answer;
    };
    const Case cases[] = {
        // Without the split both terms end in one column, as typed.
        {"1.25*30", 0, 270, 270, 270, "37.5"},
        {"20*1.5", 0, 190, 190, 190, "30"},
        {"300*0.5", 0, 270, 270, 270, "150"},
        // With it the digits taking part end left of RightEdge, the zeros beyond.
        {"1.25*30", 1, 230, 270, 270, "37.5"},
        {"20*1.5", 1, 230, 190, 230, "30"},
        {"300*0.5", 1, 270, 190, 270, "150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expr) + (c.split ? " split" : ""));
        Reset();
        f->s.MulSplitZeros = c.split;
        ASSERT_EQ(Run(c.expr), 1);
        EXPECT_EQ(RightX(kY1), c.lastA);
        EXPECT_EQ(RightX(kDecY2), c.lastB);
        // The set-apart zero at the product's right end, brought down in the aid colour.
        const auto aid = TextsOf(S, kDistinct.AidColor);
        ASSERT_FALSE(aid.empty());
        EXPECT_EQ(aid.back().from.x(), c.lastProduct);
        EXPECT_GT(aid.back().from.y(), kDecRuleY);
        EXPECT_EQ(f->out.KotaeText, c.answer);
    }
}

TEST_F(MultiplicationTest, DecimalZeroProductWritesOneNoteZero) {
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("0.0*5.5"), 1);
    const int answerY = kDecY2 + 72;
    EXPECT_EQ(Row(answerY), "0");
    EXPECT_EQ(ColorAt(f->pen.RightEdge - W, answerY), kDistinct.NoteColor);
    EXPECT_EQ(f->out.KotaeText, "0");
    // The labels take the colour of that 0.
    EXPECT_EQ(TextsOf(kLabelSize, kDistinct.NoteColor).size(), 3u);
}

TEST_F(MultiplicationTest, DecimalLabelsTakeThePointColourAndStandBesideTheRows) {
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("0.5*0.3"), 1);
    const auto labels = TextsOf(kLabelSize, kDistinct.PointColor);
    ASSERT_EQ(labels.size(), 3u);
    const int x = f->pen.RightEdge + S / 2;
    EXPECT_EQ(labels[0].from, QPoint(x, kY1 + 12));
    EXPECT_EQ(labels[1].from, QPoint(x, kY1 + 12 + 52));
    EXPECT_EQ(labels[2].text, "←積");
    EXPECT_EQ(labels[2].from, QPoint(x, kDecBaseY + 8));
}

TEST_F(MultiplicationTest, DecimalManualModeGatesDigitsSumsPointAndAnswer) {
    f->s.STEPFLAG = 1;
    ASSERT_EQ(Run("0.5*0.3"), 1);
    // 5 x 3 and its carry written as a digit, the sums 5 and 1, the leading 0, the point's
    // gate, the answer's gate.
    EXPECT_EQ(StepStream(kDecBaseY), "|51|5|10||");
}

} // namespace
