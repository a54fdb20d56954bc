#include "reference_arith.h"
#include "render/kurainame.h"
#include "render/renderers.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>

// Fixed metrics of the fixture: columns and rows are 40 pixels, digits 40 points, carries
// 16 points; the board starts at x 110, the expression line at y 40.
namespace {

constexpr int W = 40;
constexpr int H = 40;
constexpr int S = 40;
constexpr int kCarrySize = 16;
constexpr int kLabelSize = 28; // 0.7 of the digit size

// Rows of an integer or decimal addition: first term, second term, rule, sum.
constexpr int kY1 = 140;
constexpr int kY2 = 188;
constexpr int kRuleY = 236;
constexpr int kIntSumY = 260;
constexpr int kDecSumY = 264;        // with carries shown
constexpr int kDecSumYNoCarry = 252; // without

using Renderer = std::function<int(DrawContext&)>;

// The glyph of a cell as a plain character.
QChar PlainCell(const QString& glyph) {
    return glyph.size() == 1 ? PlainGlyph(glyph[0]) : u'?';
}

// What a pupil reads on row y: the glyph finally standing in each cell, left to right.
QString RowAt(const RenderFixture& f, int y, int size = S) {
    std::map<int, QChar> cells;
    for (const CanvasOp& op : f.c.Ops()) {
        if (op.kind == CanvasOp::Text && op.from.y() == y && op.font.size == size) {
            cells[op.from.x()] = PlainCell(op.text);
        }
    }
    QString out;
    for (const auto& [x, ch] : cells)
        out += ch;
    return out;
}

struct AdditionTest : ::testing::Test {
    // Recreated for each case of a table: the fixture holds references and cannot be copied.
    std::optional<RenderFixture> f{std::in_place};
    void Reset() { f.emplace(); }

    int Run(const QString& expr, const Renderer& draw = DrawIntegerAddition) {
        f->Load(expr);
        return draw(f->d);
    }

    QString Row(int y, int size = S) const { return RowAt(*f, y, size); }

    // The x of every cell whose glyph is crossed out by a stroke.
    std::vector<int> StruckCells() const {
        std::vector<int> xs;
        for (const CanvasOp& op : f->OpsOf(CanvasOp::Line)) {
            if (op.width == 2 && op.color == f->b.Colors.StrikeColor) {
                xs.push_back(op.from.x() - W / 10);
            }
        }
        return xs;
    }

    QString StepStream(int minY) const { return f->StepStream(minY, S); }
    QString AnswerLine() const { return f->AnswerLine(); }

    int CarryCount() const {
        int n = 0;
        for (const CanvasOp& op : f->OpsOf(CanvasOp::Text))
            n += op.font.size == kCarrySize;
        return n;
    }
};

// ---- integer addition ----------------------------------------------------------------

TEST_F(AdditionTest, FortyEightPlusThirtySevenDrawsColumnsCarryAndAnswer) {
    ASSERT_EQ(Run("48+37"), 1);
    const Palette& pal = f->b.Colors;
    EXPECT_EQ(f->pen.RightEdge, 230);
    EXPECT_EQ(Row(kY1), "48");
    EXPECT_EQ(Row(kY2), "+37");
    EXPECT_EQ(Row(kIntSumY), "85");

    // Sign one column left of the highest digit, in the sign colour.
    const auto plus = f->TextAt(f->ColumnX(2), kY2);
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->color, pal.SignColor);

    // Rule from the sign column to the right edge of the block.
    const auto lines = f->OpsOf(CanvasOp::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().from, QPoint(f->ColumnX(2), kRuleY));
    EXPECT_EQ(lines.front().to, QPoint(230, kRuleY));
    EXPECT_EQ(lines.front().width, 4);
    EXPECT_EQ(lines.front().color, pal.RuleColor);

    // 8 + 7 carries 1: small, at the upper left of the ones column, in the carry colour.
    const auto carry = f->TextAt(f->ColumnX(0) - 28, kIntSumY - H / 3 - 1);
    ASSERT_TRUE(carry);
    EXPECT_EQ(carry->text, "１");
    EXPECT_EQ(carry->font.size, kCarrySize);
    EXPECT_EQ(carry->color, pal.CarryColor);
    EXPECT_EQ(CarryCount(), 1);
    EXPECT_EQ(f->TextAt(f->ColumnX(0), kIntSumY)->color, pal.DigitColor);

    EXPECT_EQ(f->out.KotaeText, "85");
    EXPECT_EQ(AnswerLine(), "85");
    EXPECT_TRUE(f->out.CursorPhaseReset);
    EXPECT_EQ(f->pen.TopCol, 1);
}

struct IntegerCase {
    const char* expr;
    const char* sumRow;
    int carries;
    int topCol;
};

TEST_F(AdditionTest, IntegerSumsCarryAndWidenTheBlock) {
    const IntegerCase cases[] = {
        {"999+1", "1000", 3, 3},   // a final carry opens a fourth column
        {"0+0", "0", 0, 0},        // one answer digit
        {"12+3456", "3468", 0, 3}, // the shorter term counts 0 in the high columns
        {"007+5", "12", 1, 1},     // leading zeros are not columns
        {"55+45", "100", 2, 2},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.expr);
        Reset();
        ASSERT_EQ(Run(c.expr), 1);
        EXPECT_EQ(Row(kIntSumY), c.sumRow);
        EXPECT_EQ(CarryCount(), c.carries);
        EXPECT_EQ(f->pen.TopCol, c.topCol);
        EXPECT_EQ(f->out.KotaeText, c.sumRow);
        EXPECT_EQ(AnswerLine(), c.sumRow);
    }
}

TEST_F(AdditionTest, FinalCarryStandsInTheNewColumnAsAnOrdinaryDigit) {
    ASSERT_EQ(Run("999+1"), 1);
    const auto lead = f->TextAt(f->ColumnX(3), kIntSumY);
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->text, "１");
    EXPECT_EQ(lead->font.size, S);
    EXPECT_EQ(lead->color, f->b.Colors.DigitColor);
    // The sign of 999 + 1 stands left of 999, where the final carry now sits.
    EXPECT_EQ(f->TextAt(f->ColumnX(3), kY2)->text, "＋");
}

TEST_F(AdditionTest, WithoutCarryMarksTheIntegerSumKeepsItsRow) {
    f->s.KURIAGARI = 0;
    ASSERT_EQ(Run("999+1"), 1);
    EXPECT_EQ(CarryCount(), 0);
    EXPECT_EQ(Row(kIntSumY), "1000");
    EXPECT_EQ(f->out.KotaeText, "1000");
}

// ---- labels --------------------------------------------------------------------------

TEST_F(AdditionTest, IntegerLabelsNameEachRowInTheDigitColour) {
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("48+37"), 1);
    const int x = 230 + S; // right of the first term's last digit
    EXPECT_EQ(f->pen.OpLabelX, x);
    EXPECT_EQ(f->pen.OpLabelY, kY1);
    const struct {
        const char16_t* text;
        int y;
    } labels[] = {{u"←たされる数", kY1 + 20}, {u"←たす数　　", kY2 + 20}, {u"←和", kIntSumY}};
    for (const auto& l : labels) {
        const auto op = f->TextAt(x, l.y);
        ASSERT_TRUE(op) << l.y;
        EXPECT_EQ(op->text, QString::fromUtf16(l.text));
        EXPECT_EQ(op->font.size, kLabelSize);
        EXPECT_EQ(op->color, f->b.Colors.DigitColor);
    }

    Reset();
    ASSERT_EQ(Run("48+37"), 1);
    EXPECT_TRUE(f->TextsWith(QStringLiteral("←和")).empty());
}

TEST_F(AdditionTest, DecimalLabelsFollowTheLongerFractionAndTheLastGlyphColour) {
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("1.5+2.125", DrawDecimalAddition), 1);
    // R = 190; the addend's fraction ends three cells right of it.
    const int x = 190 + 3 * W + S;
    const int y = kY1 + 12;
    EXPECT_EQ(f->pen.OpLabelX, x);
    const struct {
        const char16_t* text;
        int y;
    } labels[] = {{u"←たされる数", y}, {u"←たす数", y + 52}, {u"←和", y + 104}};
    for (const auto& l : labels) {
        const auto op = f->TextAt(x, l.y);
        ASSERT_TRUE(op) << l.y;
        EXPECT_EQ(op->text, QString::fromUtf16(l.text));
        EXPECT_EQ(op->color, f->b.Colors.PointColor); // the addend's point was drawn last
    }

    Reset();
    f->s.QQ_FLAG = 1;
    ASSERT_EQ(Run("1.25+3", DrawDecimalAddition), 1);
    const auto sum = f->TextsWith(QStringLiteral("←和"));
    ASSERT_EQ(sum.size(), 1u);
    EXPECT_EQ(sum[0].from, QPoint(190 + 2 * W + S, y + 104));
    EXPECT_EQ(sum[0].color, f->b.Colors.DigitColor);
}

// ---- decimal addition ----------------------------------------------------------------

struct DecimalCase {
    const char* expr;
    const char* sumRow; // the sum as the columns show it, point included
    std::vector<int> struckPlaces;
    const char* answer;
};

TEST_F(AdditionTest, DecimalSumsStrikeTrailingZerosOfTheFraction) {
    const DecimalCase cases[] = {
        {"0.5+0.5", "1.0", {1}, "1"},
        {"1.25+3.75", "5.00", {2, 1}, "5"},
        {"0.25+0.75", "1.00", {2, 1}, "1"},
        {"1.5+2.125", "3.625", {}, "3.625"},
        {"1.5+2", "3.5", {}, "3.5"},
        {"2+0.0005", "2.0005", {}, "2.0005"},
        {"1.05+0.05", "1.10", {2}, "1.1"}, // only the zeros after the last non-zero
        {"12.34+0.66", "13.00", {2, 1}, "13"},
        {"9.99+0.01", "10.00", {2, 1}, "10"}, // the carry crosses the point and opens a column
    };
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(c.expr);
        Reset();
        ASSERT_EQ(Run(c.expr, DrawDecimalAddition), 1);
        const int R = f->pen.RightEdge;
        QString row = Row(kDecSumY);
        const auto point = f->TextAt(static_cast<int>(R - 0.2 * W), kDecSumY + 24);
        ASSERT_TRUE(point);
        EXPECT_EQ(point->color, f->b.Colors.PointColor);
        const int digitsBeforePoint = static_cast<int>(f->pen.TopCol) + 1;
        row.insert(digitsBeforePoint, u'.');
        EXPECT_EQ(row, c.sumRow);

        std::vector<int> expected;
        for (int p : c.struckPlaces)
            expected.push_back(R + (p - 1) * W);
        EXPECT_EQ(StruckCells(), expected);
        EXPECT_EQ(f->out.KotaeText, c.answer);
        EXPECT_EQ(AnswerLine(), c.answer);
    }
}

TEST_F(AdditionTest, DecimalCarryOutOfTheFractionEntersTheOnesColumn) {
    ASSERT_EQ(Run("0.5+0.5", DrawDecimalAddition), 1);
    const int R = f->pen.RightEdge; // 190
    const auto carry = f->TextAt(R - 28, kDecSumY - 16);
    ASSERT_TRUE(carry);
    EXPECT_EQ(carry->text, "１");
    EXPECT_EQ(carry->color, f->b.Colors.CarryColor);
    EXPECT_EQ(f->TextAt(f->ColumnX(0), kDecSumY)->text, "１");
    // The struck zero keeps its digit colour; the stroke is the strike colour.
    EXPECT_EQ(f->TextAt(R, kDecSumY)->color, f->b.Colors.DigitColor);
    // The ones digit's cell covers part of the point, so the point is written after it.
    const auto& ops = f->c.Ops();
    auto lastAt = [&](QPoint at) {
        for (std::size_t i = ops.size(); i-- > 0;) {
            if (ops[i].kind == CanvasOp::Text && ops[i].from == at) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_GT(lastAt({static_cast<int>(R - 0.2 * W), kDecSumY + 24}),
              lastAt({f->ColumnX(0), kDecSumY}));
    // The rule reaches over the fraction.
    const auto rule = f->OpsOf(CanvasOp::Line).front();
    EXPECT_EQ(rule.from, QPoint(f->ColumnX(1), kRuleY));
    EXPECT_EQ(rule.to, QPoint(R + W, kRuleY));
}

TEST_F(AdditionTest, WithoutCarryMarksTheDecimalSumMovesUp) {
    f->s.KURIAGARI = 0;
    ASSERT_EQ(Run("0.5+0.5", DrawDecimalAddition), 1);
    EXPECT_EQ(CarryCount(), 0);
    EXPECT_EQ(Row(kDecSumYNoCarry), "10");
    EXPECT_EQ(Row(kDecSumY), "");
    EXPECT_EQ(f->out.KotaeText, "1");
}

// ---- partial-sum method --------------------------------------------------------------

TEST_F(AdditionTest, PartialSumsOfAThreeDigitAdditionOneRowPerPlace) {
    ASSERT_EQ(Run("456+789", DrawPartialSumAddition), 1);
    const Palette& pal = f->b.Colors;
    // One row lower than a plain addition, for the title above the terms.
    const int y1 = 180, y2 = 228, y3 = 300;
    EXPECT_EQ(Row(y1), "456");
    EXPECT_EQ(Row(y2), "+789");

    const auto title = f->TextsWith(QStringLiteral("【部分和を使った たし算】"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].from, QPoint(f->b.BoardLeft, y1 - H));
    EXPECT_EQ(title[0].color, pal.SignColor);
    EXPECT_EQ(title[0].font.size, kLabelSize);

    const int R = f->pen.RightEdge; // 270
    const struct {
        int y;
        const char* row;
        const char16_t* note;
    } rows[] = {
        {y3, "1100", u"…… 百の位の和"}, // 4 + 7 = 11 hundreds
        {y3 + W, "130", u"…… 十の位の和"},
        {y3 + 2 * W, "15", u"…… 一の位の和"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(Row(r.y), r.row);
        // Every row ends in the ones column; its note follows at a fixed gap.
        const auto note = f->TextAt(R + 50, r.y + 3);
        ASSERT_TRUE(note);
        EXPECT_EQ(note->text, QString::fromUtf16(r.note));
        EXPECT_EQ(note->color, pal.SignColor);
    }
    // Partial sums stand in their own columns; the padding zeros are in the sign colour.
    EXPECT_EQ(f->TextAt(f->ColumnX(3), y3)->color, pal.DigitColor);
    EXPECT_EQ(f->TextAt(f->ColumnX(2), y3)->color, pal.DigitColor);
    EXPECT_EQ(f->TextAt(f->ColumnX(1), y3)->color, pal.SignColor);
    EXPECT_EQ(f->TextAt(f->ColumnX(0), y3)->color, pal.SignColor);
    EXPECT_EQ(f->TextAt(f->ColumnX(0), y3 + W)->color, pal.SignColor);
    EXPECT_EQ(CarryCount(), 0); // no carry passes between the columns

    // A second rule under the last row, and the sum below it.
    const int rule2 = y3 + 2 * W + 48;
    const auto lines = f->OpsOf(CanvasOp::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].from, QPoint(f->ColumnX(3), rule2));
    EXPECT_EQ(lines[1].to, QPoint(R, rule2));
    EXPECT_EQ(Row(rule2 + 20), "1245");
    const auto done = f->TextAt(R + 50, rule2 + 28);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->text, "…… [答え]");

    EXPECT_EQ(f->out.KotaeText, "1245");
    EXPECT_EQ(AnswerLine(), "1245");
}

TEST_F(AdditionTest, PartialSumsOfShortAndUnequalTerms) {
    const struct {
        const char* expr;
        std::vector<const char*> rows;
        std::vector<const char16_t*> places;
        const char* answer;
    } cases[] = {
        {"48+37", {"70", "15"}, {u"十", u"一"}, "85"},
        {"5+9", {"14"}, {u"一"}, "14"},
        {"7+1234", {"1000", "200", "30", "11"}, {u"千", u"百", u"十", u"一"}, "1241"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expr);
        Reset();
        ASSERT_EQ(Run(c.expr, DrawPartialSumAddition), 1);
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const int y = 300 + static_cast<int>(k) * W;
            EXPECT_EQ(Row(y), c.rows[k]);
            const QString note = QStringLiteral("…… ") + QString::fromUtf16(c.places[k]) +
                                 QStringLiteral("の位の和");
            EXPECT_EQ(f->TextsWith(note).size(), 1u) << note.toStdString();
        }
        EXPECT_EQ(f->out.KotaeText, c.answer);
        EXPECT_EQ(AnswerLine(), c.answer);
    }
}

// The partial sums must stand under the columns of the terms whatever the board's left
// margin, and the block must move down with the settings panel like the expression line.
TEST_F(AdditionTest, PartialSumBlockFollowsTheBoardFrame) {
    f->b.BoardLeft = 230;
    f->b.PanelOffset = 65;
    ASSERT_EQ(Run("48+37", DrawPartialSumAddition), 1);
    const int y1 = 180 + 65, y3 = 300 + 65;
    EXPECT_EQ(Row(y1), "48");
    EXPECT_EQ(f->TextsWith(QStringLiteral("【部分和を使った たし算】"))[0].from,
              QPoint(230, y1 - H));
    EXPECT_EQ(f->TextAt(f->ColumnX(1), y3)->text, "７");
    EXPECT_EQ(f->TextAt(f->ColumnX(0), y3)->text, "０");
    EXPECT_EQ(f->TextAt(f->ColumnX(1), y3 + W)->text, "１");
    EXPECT_EQ(f->TextAt(f->ColumnX(0), y3 + W)->text, "５");
}

TEST(KuraiName, NamesEveryPlaceOfAnEighteenDigitTerm) {
    const struct {
        int place;
        const char16_t* name;
    } cases[] = {{0, u"一"},    {1, u"十"},   {3, u"千"},    {4, u"一万"},
                 {7, u"千万"},  {8, u"一億"}, {12, u"一兆"}, {16, u"一京"},
                 {17, u"十京"}, {-1, u""},    {18, u""}};
    for (const auto& c : cases)
        EXPECT_EQ(KuraiName(c.place), QString::fromUtf16(c.name));
}

// ---- step points and layout options -------------------------------------------------

TEST_F(AdditionTest, ManualStepsOpenEachColumnAndTheAnswer) {
    const struct {
        const char* expr;
        Renderer draw;
        int fromY;
        const char* stream;
    } cases[] = {
        // Ones then tens; the last gate stands before the answer line.
        {"48+37", DrawIntegerAddition, kIntSumY, "||5|8|"},
        {"999+1", DrawIntegerAddition, kIntSumY, "||0|0|01|"},
        // Fraction columns right to left, the point, the integer columns, the struck zeros.
        {"1.25+3.75", DrawDecimalAddition, kDecSumY, "||0|0|500|"},
        // Each partial sum and its note, then each digit of the sum.
        {"48+37", DrawPartialSumAddition, 300, "||70||15||5|8|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expr);
        Reset();
        f->s.STEPFLAG = 1;
        ASSERT_EQ(Run(c.expr, c.draw), 1);
        EXPECT_EQ(StepStream(c.fromY), c.stream);
        // Nothing waits once the answer is written.
        const auto& ops = f->c.Ops();
        const auto answer = std::find_if(ops.begin(), ops.end(), [&](const CanvasOp& op) {
            return op.kind == CanvasOp::Text && op.color == f->b.Colors.AnswerColor;
        });
        ASSERT_NE(answer, ops.end());
        EXPECT_TRUE(std::none_of(answer, ops.end(),
                                 [](const CanvasOp& op) { return op.kind == CanvasOp::Gate; }));
        EXPECT_EQ(f->pen.ByougaChu, 0);
        EXPECT_EQ(f->TextsWith(QStringLiteral("[終わり]")).size(), 1u);
    }

    Reset();
    ASSERT_EQ(Run("48+37"), 1);
    EXPECT_EQ(f->Count(CanvasOp::Gate), 0);
}

TEST_F(AdditionTest, AnswerOnItsOwnLinePushesTheBlockDownOneRow) {
    const struct {
        const char* expr;
        Renderer draw;
        int firstRowY;
        const char* answer;
    } cases[] = {
        {"48+37", DrawIntegerAddition, kY1, "85"},
        {"0.5+0.5", DrawDecimalAddition, kY1, "1"},
        {"48+37", DrawPartialSumAddition, 180, "85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expr);
        Reset();
        f->s.KAIGYO_FLAG = 1;
        ASSERT_EQ(Run(c.expr, c.draw), 1);
        EXPECT_EQ(Row(c.firstRowY), "");
        EXPECT_FALSE(Row(c.firstRowY + H).isEmpty());
        const auto answer = f->TextAt(f->b.BoardLeft + W, 40 + 48);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->text, c.answer);
    }
}

TEST_F(AdditionTest, TermsThatAreNotDigitsAreRefusedWithoutDrawing) {
    const Renderer renderers[] = {DrawIntegerAddition, DrawPartialSumAddition, DrawDecimalAddition};
    for (const Renderer& draw : renderers) {
        for (const char* bad : {"", "1a", "-3"}) {
            Reset();
            f->Load("12+34");
            f->b.Work.ZenkouSei = QString::fromLatin1(bad);
            EXPECT_EQ(draw(f->d), -10) << bad;
            EXPECT_TRUE(f->c.Ops().empty());
            EXPECT_TRUE(f->out.KotaeText.isEmpty());
        }
        Reset();
        f->Load("1.5+2");
        f->b.Work.KoukouShou = QStringLiteral("5x");
        EXPECT_EQ(draw(f->d), -10);
    }
}

// ---- exactness -----------------------------------------------------------------------

// The exact sum of two typed terms, lined up at the point as the columns are.
ref::Decimal ExactSum(const QString& a, const QString& af, const QString& b, const QString& bf) {
    return ref::Add(ref::FromParts(a.toStdString(), af.toStdString()),
                    ref::FromParts(b.toStdString(), bf.toStdString()));
}

// The answer in its shortest form.
QString AnswerOf(const ref::Decimal& sum) {
    return QString::fromStdString(ref::Text(sum));
}

struct RandomDigits {
    std::mt19937 gen{20240611};
    // Mostly random digits, sometimes runs of nines or zeros, which make long carry chains
    // and trailing zeros.
    QString Make(int minLen, int maxLen) {
        const int len = std::uniform_int_distribution<int>(minLen, maxLen)(gen);
        const int style = std::uniform_int_distribution<int>(0, 5)(gen);
        QString t;
        for (int i = 0; i < len; ++i) {
            int digit = std::uniform_int_distribution<int>(0, 9)(gen);
            if (style == 0) digit = 9;
            if (style == 1 && i > 0) digit = 0;
            t += QChar(u'0' + digit);
        }
        return t;
    }
};

TEST(AdditionExactness, IntegerSumsOfUpToEighteenDigitsAreExact) {
    RandomDigits rnd;
    for (int i = 0; i < 300; ++i) {
        const QString a = rnd.Make(1, 18);
        const QString b = rnd.Make(1, 18);
        const QString expr = a + u'+' + b;
        const QString exact = AnswerOf(ExactSum(a, {}, b, {}));
        for (const Renderer& draw :
             {Renderer(DrawIntegerAddition), Renderer(DrawPartialSumAddition)}) {
            RenderFixture f;
            f.Load(expr);
            ASSERT_EQ(draw(f.d), 1);
            ASSERT_EQ(f.out.KotaeText, exact) << expr.toStdString();
            const auto answer = f.TextAt(static_cast<int>(f.b.EqualX + 1.2 * W), f.b.ExprLineY());
            ASSERT_TRUE(answer);
            ASSERT_EQ(answer->text, exact) << expr.toStdString();
        }
        RenderFixture f;
        f.Load(expr);
        DrawIntegerAddition(f.d);
        ASSERT_EQ(RowAt(f, kIntSumY), exact) << expr.toStdString();
    }
}

TEST(AdditionExactness, DecimalSumsOfUpToEighteenPlusEighteenDigitsAreExact) {
    RandomDigits rnd;
    for (int i = 0; i < 300; ++i) {
        const QString a = rnd.Make(1, 18);
        const QString b = rnd.Make(1, 18);
        QString af = rnd.Make(0, 18);
        const QString bf = rnd.Make(0, 18);
        if (af.isEmpty() && bf.isEmpty()) af = QStringLiteral("5");
        const QString expr = a + (af.isEmpty() ? QString() : u'.' + af) + u'+' + b +
                             (bf.isEmpty() ? QString() : u'.' + bf);
        RenderFixture f;
        f.Load(expr);
        ASSERT_EQ(DrawDecimalAddition(f.d), 1);
        const ref::Decimal sum = ExactSum(a, af, b, bf);
        const QString exact = AnswerOf(sum);
        ASSERT_EQ(f.out.KotaeText, exact) << expr.toStdString();
        // Every place of the longer fraction stands in its column, zeros too.
        ASSERT_EQ(RowAt(f, kDecSumY),
                  QString::fromStdString(ref::IntPart(sum) + ref::FracPart(sum)))
            << expr.toStdString();
        const auto answer = f.TextAt(static_cast<int>(f.b.EqualX + 1.2 * W), f.b.ExprLineY());
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->text, exact) << expr.toStdString();
    }
}

} // namespace
