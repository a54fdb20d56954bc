#include "multiplication_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// ---- integer multiplication ----------------------------------------------------------

TEST_F(MultiplicationTest, OneMultiplierDigitGivesTheProductAsItsOnlyRow) {
    struct Case {
        const char* expr;
        const char* product;
        int topCol;
    };
    for (const Case& c : {Case{"23*4", "92", 1}, Case{"56*7", "392", 2}}) {
        SCOPED_TRACE(c.expr);
        Reset();
        ASSERT_EQ(Run(c.expr), 1);
        EXPECT_EQ(Row(kBaseY), c.product);
        EXPECT_EQ(RightX(kBaseY), f->pen.RightEdge - W);
        EXPECT_EQ(f->pen.TopCol, c.topCol);
        EXPECT_EQ(f->out.KotaeText, c.product);
        EXPECT_EQ(AnswerLine(), c.product);
        // No second rule and no column sums below the only row.
        EXPECT_TRUE(Lines(kDistinct.MarkColor, 3).empty());
        EXPECT_EQ(TextsOf(kCarrySize, kDistinct.CarryColor).size(), 0u);
    }

    // 3 x 4 = 12 carries 1 over the next column of the row, in the digit colour.
    const auto carry = f->TextAt(f->ColumnX(0) - 28, kBaseY - 20);
    ASSERT_TRUE(carry); // of 56 x 7: 6 x 7 = 42
    EXPECT_EQ(carry->text, "４");
    EXPECT_EQ(carry->color, kDistinct.DigitColor);
    EXPECT_EQ(carry->font.size, kCarrySize);
}

TEST_F(MultiplicationTest, PartialProductsShiftLeftAndTheirColumnSumsCarry) {
    ASSERT_EQ(Run("123*45"), 1);
    EXPECT_EQ(f->pen.RightEdge, 310);
    EXPECT_EQ(Row(kY1), "123");
    EXPECT_EQ(Row(kY2), "*45");

    EXPECT_EQ(Row(kBaseY), "615");
    EXPECT_EQ(LeftX(kBaseY), f->ColumnX(2));
    EXPECT_EQ(Row(kBaseY + kRowPitch), "492");
    EXPECT_EQ(LeftX(kBaseY + kRowPitch), f->ColumnX(3));

    // The second rule lies under the last partial product, one column beyond its left end.
    const int sumLineY = kBaseY + kRowPitch + 48;
    const auto mark = Lines(kDistinct.MarkColor, 3);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].from, QPoint(f->ColumnX(4), sumLineY));
    EXPECT_EQ(mark[0].to, QPoint(f->pen.RightEdge, sumLineY));

    const int sumY = sumLineY + 20 + 10;
    EXPECT_EQ(Row(sumY), "5535");
    EXPECT_EQ(f->pen.TopCol, 3);
    // Only the hundreds column carries: 6 + 9 = 15.
    const auto sumCarries = TextsOf(kCarrySize, kDistinct.CarryColor);
    ASSERT_EQ(sumCarries.size(), 1u);
    EXPECT_EQ(sumCarries[0].from, QPoint(f->ColumnX(2) - 28, sumLineY + 10));
    EXPECT_EQ(sumCarries[0].text, "１");
    // 3x5, 2x5+1 and 3x4 carry inside the partial products.
    EXPECT_EQ(TextsOf(kCarrySize, kDistinct.DigitColor).size(), 3u);

    EXPECT_EQ(f->out.KotaeText, "5535");
    EXPECT_EQ(AnswerLine(), "5535");
    EXPECT_TRUE(f->out.CursorPhaseReset);
}

TEST_F(MultiplicationTest, ZeroMultiplierDigitWritesOneAidZeroAndTheNextRowSharesItsRow) {
    ASSERT_EQ(Run("25*105"), 1);
    EXPECT_EQ(Row(kBaseY), "125");
    // The 0 of 105 stands in the tens column; 25 x 1 follows on that same row.
    const int row2 = kBaseY + kRowPitch;
    EXPECT_EQ(Row(row2), "250");
    EXPECT_EQ(ColorAt(f->ColumnX(1), row2), kDistinct.AidColor);
    EXPECT_EQ(ColorAt(f->ColumnX(2), row2), kDistinct.DigitColor);
    EXPECT_EQ(TextsOf(S, kDistinct.AidColor).size(), 1u);
    EXPECT_EQ(f->out.KotaeText, "2625");
}

TEST_F(MultiplicationTest, ZeroTermWritesOneAnswerZeroUnderTheMultiplier) {
    struct Case {
        const char* expr;
        int split;
        int zeroX; // the multiplier's last figure and the product's 0
    };
    // 300 x 0 keeps the 0 inside the block when the zeros are not set apart.
    for (const Case& c : {Case{"0*57", 0, 190}, Case{"57*0", 0, 190}, Case{"0*0", 0, 150},
                          Case{"300*0", 0, 230}, Case{"300*0", 1, 230}, Case{"0*300", 1, 230}}) {
        SCOPED_TRACE(std::string(c.expr) + (c.split ? " split" : ""));
        Reset();
        f->s.MulSplitZeros = c.split;
        ASSERT_EQ(Run(c.expr), 1);
        EXPECT_EQ(RightX(kY2), c.zeroX);
        const int answerY = kRuleY + 20;
        EXPECT_EQ(Row(answerY), "0");
        EXPECT_EQ(ColorAt(c.zeroX, answerY), kDistinct.AnswerColor);
        // No partial product and no sums.
        for (const CanvasOp& op : TextsOf(S, kDistinct.DigitColor))
            EXPECT_LT(op.from.y(), kRuleY);
        EXPECT_EQ(f->out.KotaeText, "0");
        EXPECT_EQ(AnswerLine(), "0");
    }
}

TEST_F(MultiplicationTest, SplitZerosStandApartAndAreBroughtDown) {
    f->s.MulSplitZeros = 1;
    ASSERT_EQ(Run("300*20"), 1);
    const int R = f->pen.RightEdge;
    EXPECT_EQ(R, 190);

    EXPECT_EQ(Row(kY1), "300");
    EXPECT_EQ(ColorAt(R - W, kY1), kDistinct.DigitColor);
    EXPECT_EQ(ColorAt(R, kY1), kDistinct.AidColor);
    EXPECT_EQ(ColorAt(R + W, kY1), kDistinct.AidColor);
    EXPECT_EQ(Row(kY2), "*20");
    EXPECT_EQ(ColorAt(R, kY2), kDistinct.AidColor);

    // The rule runs on over the zeros; the partial product 6 and three zeros brought down.
    const auto rules = Lines(kDistinct.RuleColor, 4);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].from, QPoint(R, kRuleY));
    EXPECT_EQ(rules[1].to, QPoint(R + 3 * W, kRuleY));
    EXPECT_EQ(Row(kBaseY), "6000");
    EXPECT_EQ(ColorAt(R - W, kBaseY), kDistinct.DigitColor);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(ColorAt(R + k * W, kBaseY), kDistinct.AidColor);
    EXPECT_EQ(f->out.KotaeText, "6000");
    EXPECT_EQ(AnswerLine(), "6000");
    EXPECT_TRUE(Lines(kDistinct.RuleColor, 1).empty()); // no reference line unless asked

    // The same product without the split multiplies every digit.
    Reset();
    ASSERT_EQ(Run("300*20"), 1);
    EXPECT_EQ(TextsOf(S, kDistinct.AidColor).size(), 1u); // the 0 of 20 only
    EXPECT_EQ(f->out.KotaeText, "6000");
}

TEST_F(MultiplicationTest, ReferenceLineSeparatesTheSetApartZeros) {
    f->s.MulSplitZeros = 1;
    f->s.SYOUPTLNDSP = 1;
    ASSERT_EQ(Run("1200*340"), 1);
    const auto dotted = Lines(kDistinct.RuleColor, 1);
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_TRUE(dotted[0].dotted);
    EXPECT_EQ(dotted[0].from, QPoint(f->pen.RightEdge, kY1));
    EXPECT_EQ(dotted[0].to.x(), f->pen.RightEdge);
    // Down past the row of the column sums.
    int lowest = 0;
    for (const CanvasOp& op : TextsOf(S, kDistinct.DigitColor))
        lowest = std::max(lowest, op.from.y());
    EXPECT_GT(dotted[0].to.y(), lowest + S);
    EXPECT_EQ(f->out.KotaeText, "408000");

    Reset();
    f->s.SYOUPTLNDSP = 1; // the line belongs to the split only
    ASSERT_EQ(Run("1200*340"), 1);
    EXPECT_TRUE(Lines(kDistinct.RuleColor, 1).empty());
}

TEST_F(MultiplicationTest, HighestPlaceOfTheSumsIsDroppedOnlyWhenZero) {
    ASSERT_EQ(Run("99*99"), 1);
    EXPECT_EQ(f->pen.TopCol, 3);
    EXPECT_EQ(f->out.KotaeText, "9801");
    const int sumY = kBaseY + kRowPitch + 48 + 30;
    EXPECT_EQ(Row(sumY), "9801");
    EXPECT_EQ(LeftX(sumY), f->ColumnX(3));

    // 10 x 10: one partial product, the sums lie exactly on its row and stop before the
    // fourth place.
    Reset();
    ASSERT_EQ(Run("10*10"), 1);
    EXPECT_EQ(f->pen.TopCol, 2);
    const int overlayY = kBaseY;
    EXPECT_EQ(Row(overlayY), "100");
    EXPECT_EQ(LeftX(overlayY), f->ColumnX(2));
    EXPECT_EQ(f->out.KotaeText, "100");
}

TEST_F(MultiplicationTest, WithoutCarriesTheRowsCloseUpAndNoSmallFiguresAppear) {
    f->s.KURIAGARI = 0;
    ASSERT_EQ(Run("123*45"), 1);
    for (const CanvasOp& op : f->OpsOf(CanvasOp::Text))
        EXPECT_NE(op.font.size, kCarrySize);
    EXPECT_EQ(Row(kRuleY + 12), "615");
    EXPECT_EQ(Row(kRuleY + 12 + W), "492");
    EXPECT_EQ(f->out.KotaeText, "5535");
}

TEST_F(MultiplicationTest, IntegerLabelsNameTheTermsAndTheProduct) {
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("123*45"), 1);
    const int x = f->pen.RightEdge + W / 4;
    const auto labels = TextsOf(kLabelSize, kDistinct.DigitColor);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "←かけられる数");
    EXPECT_EQ(labels[0].from, QPoint(x, kY1 + 12));
    EXPECT_EQ(labels[1].text, "←かける数");
    EXPECT_EQ(labels[1].from, QPoint(x, kY1 + 12 + 44));
    EXPECT_EQ(labels[2].text, "←積");
    // Beside the product: the row of the column sums, not the first partial product.
    EXPECT_EQ(labels[2].from, QPoint(x, kBaseY + kRowPitch + 48 + 30));

    // A one-digit multiplier: the product label stands on the product's row.
    Reset();
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("23*4"), 1);
    ASSERT_EQ(f->TextsWith(QStringLiteral("←積")).size(), 1u);
    EXPECT_EQ(f->TextsWith(QStringLiteral("←積"))[0].from.y(), kBaseY);

    Reset();
    ASSERT_EQ(Run("123*45"), 1);
    EXPECT_TRUE(TextsOf(kLabelSize, kDistinct.DigitColor).empty());
}

TEST_F(MultiplicationTest, ManualModeGatesEachDigitAndTheAnswer) {
    struct Case {
        const char* expr;
        const char* stream;
    };
    // A gate opens the work under the rule, each partial-product digit, each place of the
    // column sums (the fifth of 123 x 45 stays empty) and the answer; the answer line ends
    // the manual drawing, so no gate follows it.
    for (const Case& c :
         {Case{"23*4", "||2|9|"}, Case{"123*45", "||5|1|6|2|9|4|5|3|5|5||"}, Case{"0*57", "0|"}}) {
        SCOPED_TRACE(c.expr);
        Reset();
        f->s.STEPFLAG = 1;
        ASSERT_EQ(Run(c.expr), 1);
        EXPECT_EQ(StepStream(kBaseY - 12), c.stream);
        EXPECT_EQ(f->pen.ByougaChu, 0);
    }

    Reset();
    ASSERT_EQ(Run("123*45"), 1);
    EXPECT_EQ(f->Count(CanvasOp::Gate), 0);
}

TEST_F(MultiplicationTest, AutomaticPausePrecedesTheRule) {
    f->b.StepDelay = 3;
    ASSERT_EQ(Run("23*4"), 1);
    const auto& ops = f->c.Ops();
    const auto rule = std::find_if(ops.begin(), ops.end(), [](const CanvasOp& op) {
        return op.kind == CanvasOp::Line && op.width == 4;
    });
    ASSERT_NE(rule, ops.end());
    EXPECT_EQ((rule - 1)->kind, CanvasOp::Pause);

    Reset();
    ASSERT_EQ(Run("23*4"), 1);
    EXPECT_EQ(f->Count(CanvasOp::Pause), 0);
}

TEST_F(MultiplicationTest, AnswerOnItsOwnLineMovesTheWholeBlockDownOneLine) {
    f->s.KAIGYO_FLAG = 1;
    ASSERT_EQ(Run("123*45"), 1);
    EXPECT_EQ(Row(kY1 + 40), "123");
    EXPECT_EQ(Row(kBaseY + 40), "615");
    EXPECT_EQ(Row(kBaseY + kRowPitch + 78 + 40), "5535");

    Reset();
    f->s.KAIGYO_FLAG = 1;
    ASSERT_EQ(Run("0.5*0.3"), 1);
    EXPECT_EQ(Row(kY1 + 40), "05");
    EXPECT_EQ(Row(kDecBaseY + 40), "015");
}

TEST_F(MultiplicationTest, TermsThatCannotConvertAreReportedAndNothingIsDrawn) {
    struct Case {
        QString sei;
        QString shou;
        bool decimal;
        const char* message;
    };
    const Case cases[] = {
        {QStringLiteral("9223372036854775808"), {}, false, "ケタがオーバー！"},
        {QStringLiteral("12a"), {}, false, "ケタがオーバー！"},
        {QString(), {}, false, "ケタがオーバー！"},
        {QStringLiteral("1"), QStringLiteral("2x"), true, "error in float."},
        {QString(), QStringLiteral("5"), true, "error in float."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sei.toStdString() + "." + c.shou.toStdString());
        Reset();
        f->Load(QStringLiteral("12*3"));
        f->b.Work.ZenkouSei = c.sei;
        f->b.Work.ZenkouShou = c.shou;
        const int drawn =
            c.decimal ? DrawDecimalMultiplication(f->d) : DrawIntegerMultiplication(f->d);
        EXPECT_EQ(drawn, -10);
        ASSERT_EQ(f->ui.messages.size(), 1);
        EXPECT_EQ(f->ui.messages[0], QString::fromUtf8(c.message));
        EXPECT_TRUE(f->c.Ops().empty());
        EXPECT_TRUE(f->out.KotaeText.isEmpty());
    }

    // The largest 64-bit value still converts.
    Reset();
    ASSERT_EQ(Run("9223372036854775807*2"), 1);
    EXPECT_EQ(f->out.KotaeText, "18446744073709551614");
    EXPECT_TRUE(f->ui.messages.isEmpty());
}

} // namespace

TEST_F(MultiplicationTest, ColumnSumsCarryingTenOrMoreWriteTheNumber) {
    // Eleven partial products of nines: columns near the middle carry 10.
    ASSERT_EQ(Run("99999999999*99999999999"), 1);
    for (const CanvasOp& op : f->c.Ops())
        EXPECT_NE(op.text, QStringLiteral("□"));
    int tens = 0;
    for (const CanvasOp& op : TextsOf(kCarrySize, kDistinct.CarryColor)) {
        if (op.text == QStringLiteral("０")) ++tens;
    }
    EXPECT_GE(tens, 2);
    EXPECT_EQ(f->out.KotaeText, "9999999999800000000001");
}
