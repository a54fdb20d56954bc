#include "render/renderers.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// Fixed metrics of the fixture: columns and rows are 40 pixels, digits 40 points, carries
// 16 points, labels 28; the board starts at x 110, the expression line at y 40.
namespace {

constexpr int W = 40;
constexpr int S = 40;
constexpr int kCarrySize = 16;
constexpr int kLabelSize = 28;

// Rows of an integer multiplication with carries shown: multiplicand, multiplier, rule,
// first partial product; each further partial product one cell plus the carry room lower.
constexpr int kY1 = 140;
constexpr int kY2 = 180;
constexpr int kRuleY = 236;
constexpr int kBaseY = 268;
constexpr int kRowPitch = 60;

// Rows of a decimal multiplication with carries shown.
constexpr int kDecY2 = 188;
constexpr int kDecRuleY = 240;
constexpr int kDecBaseY = 265;

// Every role its own colour, so that a test can tell which role drew a mark.
constexpr Palette kDistinct{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

struct MultiplicationTest : ::testing::Test {
    // Recreated for each case of a table: the fixture holds references and cannot be copied.
    std::optional<RenderFixture> f{std::in_place};

    void Reset() { f.emplace(); }

    // Draws "a*b" with the renderer the board would choose for it.
    int Run(const QString& expr) {
        f->b.Colors = kDistinct;
        f->Load(expr);
        return expr.contains(u'.') ? DrawDecimalMultiplication(f->d)
                                   : DrawIntegerMultiplication(f->d);
    }

    static QChar PlainCell(const QString& glyph) {
        return glyph.size() == 1 ? PlainGlyph(glyph[0]) : u'?';
    }

    // The cells of row y: the glyph finally standing at each x, with its colour.
    std::map<int, CanvasOp> Cells(int y) const {
        std::map<int, CanvasOp> cells;
        for (const CanvasOp& op : f->c.Ops()) {
            if (op.kind == CanvasOp::Text && op.from.y() == y && op.font.size == S) {
                cells[op.from.x()] = op;
            }
        }
        return cells;
    }

    // What a pupil reads on row y, left to right.
    QString Row(int y) const {
        QString out;
        for (const auto& [x, op] : Cells(y))
            out += PlainCell(op.text);
        return out;
    }

    int LeftX(int y) const {
        const auto cells = Cells(y);
        return cells.empty() ? -1 : cells.begin()->first;
    }

    int RightX(int y) const {
        const auto cells = Cells(y);
        return cells.empty() ? -1 : cells.rbegin()->first;
    }

    Rgb ColorAt(int x, int y) const {
        const auto op = f->TextAt(x, y);
        return op ? op->color : 0;
    }

    std::vector<CanvasOp> Lines(Rgb color, int width) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : f->OpsOf(CanvasOp::Line)) {
            if (op.color == color && op.width == width) out.push_back(op);
        }
        return out;
    }

    std::vector<CanvasOp> TextsOf(int size, Rgb color) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : f->OpsOf(CanvasOp::Text)) {
            if (op.font.size == size && op.color == color) out.push_back(op);
        }
        return out;
    }

    QString StepStream(int minY) const { return f->StepStream(minY, S); }
    QString AnswerLine() const { return f->AnswerLine(); }
};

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
        EXPECT_EQ(RightX(kBaseY), f->b.RightEdge - W);
        EXPECT_EQ(f->b.TopCol, c.topCol);
        EXPECT_EQ(f->b.KotaeText, c.product);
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
    EXPECT_EQ(f->b.RightEdge, 310);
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
    EXPECT_EQ(mark[0].to, QPoint(f->b.RightEdge, sumLineY));

    const int sumY = sumLineY + 20 + 10;
    EXPECT_EQ(Row(sumY), "5535");
    EXPECT_EQ(f->b.TopCol, 3);
    // Only the hundreds column carries: 6 + 9 = 15.
    const auto sumCarries = TextsOf(kCarrySize, kDistinct.CarryColor);
    ASSERT_EQ(sumCarries.size(), 1u);
    EXPECT_EQ(sumCarries[0].from, QPoint(f->ColumnX(2) - 28, sumLineY + 10));
    EXPECT_EQ(sumCarries[0].text, "１");
    // 3x5, 2x5+1 and 3x4 carry inside the partial products.
    EXPECT_EQ(TextsOf(kCarrySize, kDistinct.DigitColor).size(), 3u);

    EXPECT_EQ(f->b.KotaeText, "5535");
    EXPECT_EQ(AnswerLine(), "5535");
    EXPECT_EQ(f->b.CursorPhase, 1);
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
    EXPECT_EQ(f->b.KotaeText, "2625");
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
        EXPECT_EQ(f->b.KotaeText, "0");
        EXPECT_EQ(AnswerLine(), "0");
    }
}

TEST_F(MultiplicationTest, SplitZerosStandApartAndAreBroughtDown) {
    f->s.MulSplitZeros = 1;
    ASSERT_EQ(Run("300*20"), 1);
    const int R = f->b.RightEdge;
    EXPECT_EQ(R, 190);
    EXPECT_EQ(f->b.Work.ZenkouSeiKeta, 1);
    EXPECT_EQ(f->b.Work.KoukouSeiKeta, 1);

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
    EXPECT_EQ(f->b.KotaeText, "6000");
    EXPECT_EQ(AnswerLine(), "6000");
    EXPECT_TRUE(Lines(kDistinct.RuleColor, 1).empty()); // no reference line unless asked

    // The same product without the split multiplies every digit.
    Reset();
    ASSERT_EQ(Run("300*20"), 1);
    EXPECT_EQ(TextsOf(S, kDistinct.AidColor).size(), 1u); // the 0 of 20 only
    EXPECT_EQ(f->b.KotaeText, "6000");
}

TEST_F(MultiplicationTest, ReferenceLineSeparatesTheSetApartZeros) {
    f->s.MulSplitZeros = 1;
    f->s.SYOUPTLNDSP = 1;
    ASSERT_EQ(Run("1200*340"), 1);
    const auto dotted = Lines(kDistinct.RuleColor, 1);
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_TRUE(dotted[0].dotted);
    EXPECT_EQ(dotted[0].from, QPoint(f->b.RightEdge, kY1));
    EXPECT_EQ(dotted[0].to.x(), f->b.RightEdge);
    // Down past the row of the column sums.
    int lowest = 0;
    for (const CanvasOp& op : TextsOf(S, kDistinct.DigitColor))
        lowest = std::max(lowest, op.from.y());
    EXPECT_GT(dotted[0].to.y(), lowest + S);
    EXPECT_EQ(f->b.KotaeText, "408000");

    Reset();
    f->s.SYOUPTLNDSP = 1; // the line belongs to the split only
    ASSERT_EQ(Run("1200*340"), 1);
    EXPECT_TRUE(Lines(kDistinct.RuleColor, 1).empty());
}

TEST_F(MultiplicationTest, HighestPlaceOfTheSumsIsDroppedOnlyWhenZero) {
    ASSERT_EQ(Run("99*99"), 1);
    EXPECT_EQ(f->b.TopCol, 3);
    EXPECT_EQ(f->b.KotaeText, "9801");
    const int sumY = kBaseY + kRowPitch + 48 + 30;
    EXPECT_EQ(Row(sumY), "9801");
    EXPECT_EQ(LeftX(sumY), f->ColumnX(3));

    // 10 x 10: one partial product, the sums lie exactly on its row and stop before the
    // fourth place.
    Reset();
    ASSERT_EQ(Run("10*10"), 1);
    EXPECT_EQ(f->b.TopCol, 2);
    const int overlayY = kBaseY;
    EXPECT_EQ(Row(overlayY), "100");
    EXPECT_EQ(LeftX(overlayY), f->ColumnX(2));
    EXPECT_EQ(f->b.KotaeText, "100");
}

TEST_F(MultiplicationTest, WithoutCarriesTheRowsCloseUpAndNoSmallFiguresAppear) {
    f->s.KURIAGARI = 0;
    ASSERT_EQ(Run("123*45"), 1);
    for (const CanvasOp& op : f->OpsOf(CanvasOp::Text))
        EXPECT_NE(op.font.size, kCarrySize);
    EXPECT_EQ(Row(kRuleY + 12), "615");
    EXPECT_EQ(Row(kRuleY + 12 + W), "492");
    EXPECT_EQ(f->b.KotaeText, "5535");
}

TEST_F(MultiplicationTest, IntegerLabelsNameTheTermsAndTheProduct) {
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("123*45"), 1);
    const int x = f->b.RightEdge + W / 4;
    const auto labels = TextsOf(kLabelSize, kDistinct.DigitColor);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "←かけられる数");
    EXPECT_EQ(labels[0].from, QPoint(x, kY1 + 12));
    EXPECT_EQ(labels[1].text, "←かける数");
    EXPECT_EQ(labels[1].from, QPoint(x, kY1 + 12 + 44));
    EXPECT_EQ(labels[2].text, "←積");
    EXPECT_EQ(labels[2].from, QPoint(x, kRuleY + 30));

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
        EXPECT_EQ(f->b.ByougaChu, 0);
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
        EXPECT_TRUE(f->b.KotaeText.isEmpty());
    }

    // The largest 64-bit value still converts.
    Reset();
    ASSERT_EQ(Run("9223372036854775807*2"), 1);
    EXPECT_EQ(f->b.KotaeText, "18446744073709551614");
    EXPECT_TRUE(f->ui.messages.isEmpty());
}

// ---- decimal multiplication ----------------------------------------------------------

TEST_F(MultiplicationTest, ProductBelowOneLeadsWithNoteZerosBeforeThePoint) {
    ASSERT_EQ(Run("0.5*0.3"), 1);
    const int R = f->b.RightEdge;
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
    EXPECT_EQ(f->b.KotaeText, "0.15");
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
            EXPECT_EQ(s.from.x(), f->b.RightEdge - (q + 1) * W);
            EXPECT_EQ(s.to - s.from, QPoint(32, 40));
            EXPECT_EQ(f->TextAt(s.from.x(), s.from.y())->text, "０");
        }
        EXPECT_EQ(f->b.KotaeText, c.answer);
    }

    // 1.5 x 2: the product 30 and its point after the 3.
    Reset();
    ASSERT_EQ(Run("1.5*2"), 1);
    const int sumY = Lines(kDistinct.AidColor, 2)[0].from.y();
    EXPECT_EQ(Row(sumY), "30");
    EXPECT_EQ(TextsOf(12, kDistinct.PointColor).back().from,
              QPoint(f->b.RightEdge - W - 8, sumY + 24));
}

TEST_F(MultiplicationTest, DecimalZeroMultiplierDigitsInsideAndAhead) {
    // 0.305: its middle 0 writes an aid 0 and shares the row with 3; its leading 0 writes
    // nothing and opens no row.
    ASSERT_EQ(Run("1.5*0.305"), 1);
    const int R = f->b.RightEdge;
    const int row2 = kDecBaseY + 48 + 13;
    EXPECT_EQ(Row(kDecBaseY), "75");
    EXPECT_EQ(Row(row2), "450");
    EXPECT_EQ(ColorAt(R - 2 * W, row2), kDistinct.AidColor);
    EXPECT_EQ(TextsOf(S, kDistinct.AidColor).size(), 1u);
    EXPECT_EQ(f->b.KotaeText, "0.4575");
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
        EXPECT_EQ(f->b.KotaeText, c.answer);
    }
}

TEST_F(MultiplicationTest, DecimalZeroProductWritesOneNoteZero) {
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("0.0*5.5"), 1);
    const int answerY = kDecY2 + 72;
    EXPECT_EQ(Row(answerY), "0");
    EXPECT_EQ(ColorAt(f->b.RightEdge - W, answerY), kDistinct.NoteColor);
    EXPECT_EQ(f->b.KotaeText, "0");
    // The labels take the colour of that 0.
    EXPECT_EQ(TextsOf(kLabelSize, kDistinct.NoteColor).size(), 3u);
}

TEST_F(MultiplicationTest, DecimalLabelsTakeThePointColourAndStandBesideTheRows) {
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("0.5*0.3"), 1);
    const auto labels = TextsOf(kLabelSize, kDistinct.PointColor);
    ASSERT_EQ(labels.size(), 3u);
    const int x = f->b.RightEdge + S / 2;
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

// ---- every product the entry accepts -------------------------------------------------

// The exact product of two typed terms, as the answer line shows it.
QString ExactProduct(const QString& a, const QString& b) {
    auto split = [](const QString& t, QString& digits, int& places) {
        const int dot = static_cast<int>(t.indexOf(u'.'));
        places = dot < 0 ? 0 : static_cast<int>(t.size()) - dot - 1;
        digits = QString(t).remove(u'.');
    };
    QString da;
    QString db;
    int pa = 0;
    int pb = 0;
    split(a, da, pa);
    split(b, db, pb);
    unsigned __int128 p = static_cast<unsigned __int128>(da.toULongLong()) * db.toULongLong();
    QString digits;
    do {
        digits.prepend(QChar(u'0' + static_cast<int>(p % 10)));
        p /= 10;
    } while (p > 0);
    const int places = pa + pb;
    while (digits.size() <= places)
        digits.prepend(u'0');
    QString out = digits.left(digits.size() - places);
    QString fraction = digits.right(places);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty()) out += u'.' + fraction;
    return out;
}

struct TermMaker {
    std::mt19937 rng{20240611};

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    QChar Digit(int lo = 0) { return QChar(u'0' + Between(lo, 9)); }

    // A typed term of `total` digits: sometimes a fraction, sometimes trailing zeros,
    // sometimes leading zeros the board cuts, sometimes nothing but zeros.
    QString Term(int total) {
        const int fraction = Between(0, 1) ? Between(0, total - 1) : 0;
        const int integer = total - fraction;
        QString sei;
        QString shou;
        const int kind = Between(0, 9);
        for (int i = 0; i < integer; ++i)
            sei += Digit(i == 0 && integer > 1 ? 1 : 0);
        for (int i = 0; i < fraction; ++i)
            shou += Digit();
        if (kind == 0) { // zero
            sei.fill(u'0');
            shou.fill(u'0');
        } else if (kind <= 3 && integer > 1) { // trailing zeros of the integer part
            const int zeros = Between(1, integer - 1);
            sei = sei.left(integer - zeros) + QString(zeros, u'0');
        } else if (kind == 4 && fraction > 0) { // trailing zeros of the fraction
            const int zeros = Between(1, fraction);
            shou = shou.left(fraction - zeros) + QString(zeros, u'0');
        } else if (kind == 5 && integer > 1) { // leading zeros as typed
            sei[0] = u'0';
        } else if (kind >= 6 && total > 1) { // below 1, with zeros after the point
            const int zeros = Between(0, total - 2);
            sei = QStringLiteral("0");
            shou = QString(zeros, u'0') + shou.left(total - 1 - zeros);
            while (shou.size() < total - 1)
                shou += Digit(1);
        }
        return shou.isEmpty() ? sei : sei + u'.' + shou;
    }
};

TEST_F(MultiplicationTest, EveryAcceptedProductIsExact) {
    TermMaker make;
    for (int n = 0; n < 400; ++n) {
        const int lenA = make.Between(1, 18);
        const int lenB = make.Between(1, std::min(18, 29 - lenA));
        const QString a = make.Term(lenA);
        const QString b = make.Term(lenB);
        const QString expected = ExactProduct(a, b);
        for (int split = 0; split <= 1; ++split) {
            SCOPED_TRACE(
                (a + u'*' + b + (split ? QStringLiteral(" split") : QString())).toStdString());
            Reset();
            f->s.MulSplitZeros = split;
            f->s.KURIAGARI = n % 3 == 0 ? 0 : 1;
            ASSERT_EQ(Run(a + u'*' + b), 1);
            ASSERT_EQ(f->b.KotaeText, expected);
            ASSERT_EQ(AnswerLine(), expected);
            ASSERT_TRUE(f->ui.messages.isEmpty());
        }
    }
}

TEST_F(MultiplicationTest, ProductsAtTheEdgesOfTheEntryAreExact) {
    const char* cases[][2] = {
        {"999999999999999999", "99999999999"},
        {"99999999999", "999999999999999999"},
        {"999999999.999999999", "99999999.999"},
        {"0.00000000000000001", "0.0000000001"},
        {"100000000000000000", "10000000000"},
        {"20", "0.0001"},
        {"0.00000001", "0.00000001"}, // far below what a 15-place float shows
        {"0.005", "300"},
        {"1000000000000000", "0.0000000001"},
    };
    for (const auto& c : cases) {
        for (int split = 0; split <= 1; ++split) {
            SCOPED_TRACE(std::string(c[0]) + "*" + c[1] + (split ? " split" : ""));
            Reset();
            f->s.MulSplitZeros = split;
            ASSERT_EQ(Run(QString::fromLatin1(c[0]) + u'*' + QString::fromLatin1(c[1])), 1);
            EXPECT_EQ(f->b.KotaeText,
                      ExactProduct(QString::fromLatin1(c[0]), QString::fromLatin1(c[1])));
        }
    }
}

} // namespace
