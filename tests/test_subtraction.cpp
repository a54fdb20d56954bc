/*
 * Drives the subtraction renderers through a recording fixture and checks the canvas ops they
 * leave: text, lines, fills, gates and pauses. SubtractionBoard loads an expression and picks the
 * decimal or integer renderer. It then rebuilds from the op list, by matching exact pixel
 * positions, the digits and colour looks of each row, the borrow marks and the written answer. The
 * tests compare these against expected strings. They also check step gates and pauses, refusal of
 * operands that cannot be drawn, and a seeded random run against reference decimal arithmetic.
 */
#include "render/primitives.h"
#include "render/renderers.h"
#include "render/subtraction_parts.h"
#include "tests/reference_arith.h"
#include "tests/render_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// Rows of the fixture's layout (BoardTop 40, rows 40 pixels).
constexpr int kMinuendY = 140;
constexpr int kSubtrahendY = 188;
// The integer and decimal difference rows sit one pixel apart. Row and Cell match y exactly, so a
// test reading the wrong row finds only blanks.
constexpr int kIntegerDifferenceY = 252;
constexpr int kDecimalDifferenceY = 253;

struct SubtractionBoard : RenderFixture {
    // Returns the renderer's result: the tests expect 1 for a drawn subtraction and -10 for a
    // refused one.
    int Draw(const QString& expr) {
        Load(expr);
        return Render();
    }

    // Uses the decimal renderer when either operand has fraction digits. Render does not reload,
    // so calling it again redraws from the board's current working expression.
    int Render() {
        const Expression& e = b.Work;
        return e.ZenkouShouKeta > 0 || e.KoukouShouKeta > 0 ? DrawDecimalSubtraction(d)
                                                            : DrawIntegerSubtraction(d);
    }

    // Column of a position: 0 is the ones column, -p the p-th fraction digit.
    int ColumnOf(int x) const {
        const int W = b.Metrics.CellWidth;
        const int offset = pen.RightEdge - 1 - x;
        // Negative offsets round toward minus infinity. With RightEdge 270 and CellWidth 40: x 230
        // gives offset 39, so column 0. x 270 gives offset -1, so -(0/40)-1 = -1, the tenths. x
        // 310 gives offset -41, so -(40/40)-1 = -2.
        return offset >= 0 ? offset / W : -((-offset - 1) / W) - 1;
    }

    // Left edge of a column, the inverse of ColumnOf. With RightEdge 270, column 1 is at 270-80 =
    // 190, the tens cell the mark tests use.
    int CellX(int col) const { return pen.RightEdge - (col + 1) * b.Metrics.CellWidth; }

    // The look of the last glyph in a cell: D digit colour, G gray, A aid colour, X struck
    // in the note colour, ? anything else, blank when the cell is empty.
    std::pair<QChar, QChar> Cell(int col, int y) const {
        const int x = CellX(col);
        const auto& ops = c.Ops();
        int last = -1;
        for (int i = 0; i < static_cast<int>(ops.size()); ++i) {
            // Only the last text drawn at the cell's exact top-left counts, because a later draw
            // covers an earlier one.
            if (ops[i].kind == CanvasOp::Text && ops[i].from == QPoint(x, y)) last = i;
        }
        if (last < 0) return {u' ', u' '};
        bool struck = false;
        // A strike counts only if it comes after that last text and starts 4 pixels in from the
        // cell's corner. A glyph written again after a strike reads as unstruck.
        for (size_t i = last + 1; i < ops.size(); ++i) {
            struck |= ops[i].kind == CanvasOp::Line && ops[i].color == b.Colors.StrikeColor &&
                      ops[i].from == QPoint(x + 4, y + 4);
        }
        const CanvasOp& op = ops[last];
        QChar look = u'?';
        if (struck) {
            // A struck glyph in any colour other than the note colour reads as ?, not X.
            look = op.color == b.Colors.NoteColor ? u'X' : u'?';
        } else if (op.color == b.Colors.DigitColor) {
            look = u'D';
        } else if (op.color == kLeadingZeroGray) {
            look = u'G';
        } else if (op.color == b.Colors.AidColor) {
            look = u'A';
        }
        return {Plain(op.text).at(0), look};
    }

    // Digits and looks of a row over every column of the layout, highest first.
    std::pair<QString, QString> Row(int y) const {
        QString digits, looks;
        // Runs from the highest integer column down to the last fraction column, so the string has
        // TopCol+1+MaxShouKeta characters. For "100-1" that is columns 2, 1 and 0, giving "099".
        for (int col = pen.TopCol; col >= -b.Work.MaxShouKeta; --col) {
            const auto [digit, look] = Cell(col, y);
            digits += digit;
            looks += look;
        }
        return {digits, looks};
    }

    // Borrowing column -> the reduced digit written over its lender. Every borrow must
    // show all its marks: a slash over the lender, the reduced digit above it, and the
    // small "1" "0" whose 0 stands over the borrowing column.
    std::map<int, QString> Borrows(Rgb slashColor) const {
        const int s = b.Metrics.CarrySize;
        std::map<int, int> slashes;
        std::map<int, QString> reduced;
        std::vector<CanvasOp> ones, zeros;
        for (const CanvasOp& op : c.Ops()) {
            // A slash is a width-2 line in the given colour that starts in the top 10 pixels of
            // the minuend row. The integer slash starts at y 140 and the decimal one at 144, so
            // both are caught.
            if (op.kind == CanvasOp::Line && op.width == 2 && op.color == slashColor &&
                op.from.y() >= kMinuendY && op.from.y() < kMinuendY + 10) {
                ++slashes[ColumnOf(op.from.x())];
            }
            // Borrow figures are the carry-sized texts above the minuend row. Any other op stops
            // here after the slash count.
            if (op.kind != CanvasOp::Text || op.font.size != s || op.from.y() >= kMinuendY) {
                continue;
            }
            // Only the last reduced digit drawn in a column is kept.
            if (op.color == b.Colors.BorrowColor) reduced[ColumnOf(op.from.x())] = Plain(op.text);
            if (op.color == b.Colors.CarryColor) {
                (Plain(op.text) == u"1" ? ones : zeros).push_back(op);
            }
        }
        std::map<int, QString> out;
        EXPECT_EQ(ones.size(), zeros.size());
        for (const CanvasOp& zero : zeros) {
            // For "100-1" the zero sits at x 238, offset 31, so column 0 is the borrower. Its 1
            // must sit CarrySize pixels to the left, at 222. The slash and the reduced digit are
            // looked for one column higher, the lender.
            const int borrower = ColumnOf(zero.from.x());
            EXPECT_TRUE(std::any_of(
                ones.begin(), ones.end(),
                [&](const CanvasOp& one) { return one.from == zero.from - QPoint(s, 0); }))
                << "no small 1 before the 0 over column " << borrower;
            EXPECT_EQ(slashes[borrower + 1], 1) << "slash over the lender of " << borrower;
            EXPECT_TRUE(reduced.count(borrower + 1)) << "reduced lender of " << borrower;
            out[borrower] = reduced[borrower + 1];
        }
        // Fails when a reduced digit is drawn with no matching borrow.
        EXPECT_EQ(reduced.size(), out.size());
        return out;
    }

    // The answer as written after the "=".
    QString Answer() const {
        const auto op = TextAt(Trunc(b.EqualX + 1.2 * b.Metrics.CellWidth), b.ExprLineY());
        return op ? op->text : QStringLiteral("<none>");
    }
};

using Borrowed = std::map<int, QString>;

struct IntegerCase {
    const char* expr;
    const char* difference; // the answer row, highest column first
    const char* looks;
    Borrowed borrows;
    const char* answer;
};

TEST(IntegerSubtraction, BorrowMarksAndDifferenceRow) {
    // In "100-1" the tens borrow from the hundreds (reduced to 0), then the ones borrow from the
    // tens, which now reads 9. Leading zeros of the difference read G, yet the ones digit stays D
    // even when it is 0, as in "10-10". "0050-7" shows that the minuend's own leading zeros add no
    // columns.
    const IntegerCase cases[] = {
        {"100-1", "099", "GDD", {{0, "9"}, {1, "0"}}, "99"},
        {"5-5", "0", "D", {}, "0"},
        {"10-10", "00", "GD", {}, "0"},
        {"1000-999", "0001", "GGGD", {{0, "9"}, {1, "9"}, {2, "0"}}, "1"},
        {"312-19", "293", "DDD", {{0, "0"}, {1, "2"}}, "293"},
        {"7-0", "7", "D", {}, "7"},
        {"0050-7", "43", "DD", {{0, "4"}}, "43"},
    };
    for (const IntegerCase& tc : cases) {
        SCOPED_TRACE(tc.expr);
        SubtractionBoard t;
        ASSERT_EQ(t.Draw(tc.expr), 1);
        const auto [digits, looks] = t.Row(kIntegerDifferenceY);
        EXPECT_EQ(digits, tc.difference);
        EXPECT_EQ(looks, tc.looks);
        Borrowed expected;
        for (const auto& [col, digit] : tc.borrows)
            expected[col] = digit;
        EXPECT_EQ(t.Borrows(t.b.Colors.MarkColor), expected);
        EXPECT_EQ(t.out.KotaeText, tc.answer);
        EXPECT_EQ(t.Answer(), tc.answer);
        // Every successful integer draw must also set the cursor phase reset.
        EXPECT_TRUE(t.out.CursorPhaseReset);
    }
}

TEST(IntegerSubtraction, OperandsAndSignStandInTheirColumns) {
    SubtractionBoard t;
    ASSERT_EQ(t.Draw("100-1"), 1);
    // For "100-1" the ones cell is at 230 and the cells are 40 wide.
    EXPECT_EQ(t.pen.RightEdge, 270);
    EXPECT_EQ(t.pen.TopCol, 2);
    EXPECT_EQ(t.Row(kMinuendY).first, "100");
    EXPECT_EQ(t.Row(kSubtrahendY).first, "  1");
    // The minus sign stands one column left of the highest operand column, at CellX(3) = 110.
    const auto sign = t.TextAt(t.CellX(3), kSubtrahendY);
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->text, "－");
    EXPECT_EQ(sign->color, t.b.Colors.SignColor);
    // The slash runs corner to corner over the lending cell.
    const auto lines = t.OpsOf(CanvasOp::Line);
    const bool slashOverTens = std::any_of(lines.begin(), lines.end(), [&](const CanvasOp& op) {
        return op.color == t.b.Colors.MarkColor && op.from == QPoint(t.CellX(1), kMinuendY) &&
               op.to == QPoint(t.CellX(1) + 40, kMinuendY + 40);
    });
    EXPECT_TRUE(slashOverTens);
}

// The marks of the ones column's borrow, where a pupil would look for them.
TEST(Subtraction, BorrowMarksStandAtTheirPlaces) {
    struct MarkCase {
        const char* expr;
        QPoint slashFrom, slashTo;
        // The integer slash runs corner to corner of the lender cell. The decimal one is inset to
        // (190,144)-(222,172), and its figures sit a pixel lower or four pixels higher.
        bool markColor; // the integer layout slashes in the mark colour, decimals in aid
        QPoint one, zero, reduced;
        const char* reducedDigit;
    };
    const MarkCase cases[] = {
        // Ones cell at x 230; its lender, the tens cell, at x 190.
        {"100-1", {190, 140}, {230, 180}, true, {222, 127}, {238, 127}, {214, 116}, "９"},
        // Tenths cell at x 230; its lender, the ones cell, at x 190.
        {"10.1-0.2", {190, 144}, {222, 172}, false, {226, 128}, {242, 128}, {214, 112}, "９"},
    };
    for (const MarkCase& tc : cases) {
        SCOPED_TRACE(tc.expr);
        SubtractionBoard t;
        ASSERT_EQ(t.Draw(tc.expr), 1);
        const Rgb slashColor = tc.markColor ? t.b.Colors.MarkColor : t.b.Colors.AidColor;
        const auto lines = t.OpsOf(CanvasOp::Line);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const CanvasOp& op) {
            return op.from == tc.slashFrom && op.to == tc.slashTo && op.color == slashColor &&
                   op.width == 2;
        }));
        // Each figure must be at its exact point, in its colour and at carry size. The small 1 and
        // 0 sit CarrySize apart, 16 pixels here.
        const std::tuple<QPoint, const char*, Rgb> figures[] = {
            {tc.one, "１", t.b.Colors.CarryColor},
            {tc.zero, "０", t.b.Colors.CarryColor},
            {tc.reduced, tc.reducedDigit, t.b.Colors.BorrowColor},
        };
        for (const auto& [at, text, color] : figures) {
            const auto op = t.TextAt(at.x(), at.y());
            ASSERT_TRUE(op) << text;
            EXPECT_EQ(op->text, QString::fromUtf8(text));
            EXPECT_EQ(op->color, color);
            EXPECT_EQ(op->font.size, t.b.Metrics.CarrySize);
        }
    }
}

// Every draw of the point of a row (it sits low in the cell left of the first fraction
// digit), in order.
std::vector<CanvasOp> PointsOnRow(const SubtractionBoard& t, int y) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : t.c.Ops()) {
        // The point is drawn 8 pixels left of the ones column's right edge and 24 pixels down the
        // row. Every draw there is kept in order, since fills can force it to be redrawn.
        if (op.kind == CanvasOp::Text && op.from == QPoint(t.pen.RightEdge - 8, y + 24)) {
            out.push_back(op);
        }
    }
    return out;
}

// No cell drawn after the last point of the row covers it.
bool PointStaysVisible(const SubtractionBoard& t, int y) {
    // Replays the ops over the point's 12-by-12 box. A point draw makes it visible, and any fill
    // overlapping the box hides it until it is drawn again. A row whose point is never drawn gives
    // false.
    const QRect point(t.pen.RightEdge - 8, y + 24, 12, 12);
    bool visible = false;
    for (const CanvasOp& op : t.c.Ops()) {
        if (op.kind == CanvasOp::Text && op.from == point.topLeft()) visible = true;
        if (op.kind == CanvasOp::Fill && op.rect.intersects(point)) visible = false;
    }
    return visible;
}

struct DecimalCase {
    const char* expr;
    const char* minuend; // rows over every column, highest first, fraction included
    const char* minuendLooks;
    const char* subtrahend;
    const char* subtrahendLooks;
    const char* difference;
    const char* differenceLooks;
    Borrowed borrows;
    const char* answer;
};

TEST(DecimalSubtraction, PaddingBorrowsAndZeros) {
    // Padding zeros added to the shorter fraction read A, as in "1.2-0.35" and "0.35-0.1".
    // Trailing fraction zeros of the difference are struck in the note colour, as in "2.50-0.50"
    // giving "200" and "DXX" with answer "2". Borrow keys below zero are fraction columns: in
    // "1.2-0.35" the hundredths borrow from the tenths (2 to 1), then the tenths borrow from the
    // ones (1 to 0).
    const DecimalCase cases[] = {
        {"1.2-0.35", "120", "DDA", "035", "DDD", "085", "DDD", {{-2, "1"}, {-1, "0"}}, "0.85"},
        {"3-1.5", "30", "DA", "15", "DD", "15", "DD", {{-1, "2"}}, "1.5"},
        {"2.50-0.50", "250", "DDD", "050", "DDD", "200", "DXX", {}, "2"},
        {"10.1-0.2", "101", "DDD", " 02", " DD", "099", "GDD", {{-1, "9"}, {0, "0"}}, "9.9"},
        {"0.35-0.1", "035", "DDD", "010", "DDA", "025", "DDD", {}, "0.25"},
        {"100.5-0.6",
         "1005",
         "DDDD",
         "  06",
         "  DD",
         "0999",
         "GDDD",
         {{-1, "9"}, {0, "9"}, {1, "0"}},
         "99.9"},
        {"0.5-0.5", "05", "DD", "05", "DD", "00", "DX", {}, "0"},
        {"4-4.0", "40", "DA", "40", "DD", "00", "DX", {}, "0"},
    };
    for (const DecimalCase& tc : cases) {
        SCOPED_TRACE(tc.expr);
        SubtractionBoard t;
        ASSERT_EQ(t.Draw(tc.expr), 1);
        EXPECT_EQ(t.Row(kMinuendY), std::make_pair(QString(tc.minuend), QString(tc.minuendLooks)));
        EXPECT_EQ(t.Row(kSubtrahendY),
                  std::make_pair(QString(tc.subtrahend), QString(tc.subtrahendLooks)));
        EXPECT_EQ(t.Row(kDecimalDifferenceY),
                  std::make_pair(QString(tc.difference), QString(tc.differenceLooks)));
        Borrowed expected;
        for (const auto& [col, digit] : tc.borrows)
            expected[col] = digit;
        // The decimal layout draws its slashes in the aid colour.
        EXPECT_EQ(t.Borrows(t.b.Colors.AidColor), expected);
        for (int y : {kMinuendY, kSubtrahendY, kDecimalDifferenceY}) {
            EXPECT_TRUE(PointStaysVisible(t, y)) << "point of row " << y;
        }
        EXPECT_EQ(t.out.KotaeText, tc.answer);
        EXPECT_EQ(t.Answer(), tc.answer);
    }
}

TEST(DecimalSubtraction, TermWithoutFractionGetsAnAidPointAndTheWorkingCopyStaysAsTyped) {
    SubtractionBoard t;
    ASSERT_EQ(t.Draw("3-1.5"), 1);
    // Only the term without a fraction has its point drawn in the aid colour. The subtrahend and
    // difference points use the point colour.
    const std::pair<int, Rgb> rows[] = {{kMinuendY, t.b.Colors.AidColor},
                                        {kSubtrahendY, t.b.Colors.PointColor},
                                        {kDecimalDifferenceY, t.b.Colors.PointColor}};
    for (const auto& [y, color] : rows) {
        SCOPED_TRACE(y);
        const auto points = PointsOnRow(t, y);
        ASSERT_FALSE(points.empty());
        for (const CanvasOp& op : points)
            EXPECT_EQ(op.color, color);
        EXPECT_TRUE(PointStaysVisible(t, y));
    }
    // The padding zeros are drawn, not written into the expression the board keeps.
    EXPECT_EQ(t.b.Work.ZenkouShou, "");
    EXPECT_EQ(t.b.Work.KoukouShou, "5");

    // A fresh board checks the same rule when the subtrahend is the shorter fraction.
    SubtractionBoard u;
    ASSERT_EQ(u.Draw("0.35-0.1"), 1);
    EXPECT_EQ(u.b.Work.KoukouShou, "1");
    EXPECT_EQ(u.b.Work.ZenkouShou, "35");
}

TEST(DecimalSubtraction, DrawingAgainGivesTheSamePicture) {
    SubtractionBoard t;
    ASSERT_EQ(t.Draw("1.2-0.35"), 1);
    const std::vector<CanvasOp> first = t.c.Ops();
    t.c.Clear();
    t.out.KotaeText.clear();
    // Only the canvas and the answer text are cleared, so this redraw reads the board state the
    // first draw left behind. Font sizes are not compared.
    ASSERT_EQ(t.Render(), 1);
    const std::vector<CanvasOp>& second = t.c.Ops();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].kind, second[i].kind);
        EXPECT_EQ(first[i].from, second[i].from);
        EXPECT_EQ(first[i].to, second[i].to);
        EXPECT_EQ(first[i].text, second[i].text);
        EXPECT_EQ(first[i].color, second[i].color);
    }
    EXPECT_EQ(t.b.Work.ZenkouShou, "2");
}

TEST(Subtraction, BorrowMarksOffStillBorrowsInTheArithmetic) {
    for (const char* expr : {"100-1", "10.1-0.2"}) {
        SCOPED_TRACE(expr);
        SubtractionBoard marked;
        SubtractionBoard plain;
        // KURISAGARI 0 turns the borrow marks off. The difference row and the answer must not
        // change.
        plain.s.KURISAGARI = 0;
        ASSERT_EQ(marked.Draw(expr), 1);
        ASSERT_EQ(plain.Draw(expr), 1);
        // MaxShouKeta above 0 means the decimal layout, whose difference row is one pixel lower.
        const int y = marked.b.Work.MaxShouKeta > 0 ? kDecimalDifferenceY : kIntegerDifferenceY;
        EXPECT_EQ(plain.Row(y), marked.Row(y));
        EXPECT_EQ(plain.out.KotaeText, marked.out.KotaeText);
        const bool decimal = marked.b.Work.MaxShouKeta > 0;
        EXPECT_FALSE(
            marked.Borrows(decimal ? marked.b.Colors.AidColor : marked.b.Colors.MarkColor).empty());
        // With the marks off, no carry-sized text and no width-2 line may be drawn at all.
        for (const CanvasOp& op : plain.c.Ops()) {
            if (op.kind == CanvasOp::Text) {
                EXPECT_NE(op.font.size, plain.b.Metrics.CarrySize) << "a borrow figure";
            }
            if (op.kind == CanvasOp::Line) {
                EXPECT_NE(op.width, 2) << "a slash";
            }
        }
    }
}

struct LabelCase {
    const char* expr;
    int x;
    bool noteColor; // integer labels use the note colour, decimal ones the digit colour
};

TEST(Subtraction, PartLabelsFollowTheLongestOperand) {
    // The label x moves with the widest layout. "12.5-3.125" has two more fraction columns than
    // "1.2-0.35", so its labels sit 80 pixels further right.
    const LabelCase cases[] = {
        {"100-1", 290, true},
        {"1.2-0.35", 290, false},
        {"12.5-3.125", 370, false},
    };
    for (const LabelCase& tc : cases) {
        SCOPED_TRACE(tc.expr);
        SubtractionBoard t;
        // QQ_FLAG 1 turns the part labels on. Without it, as on the quiet board, no "←差" text is
        // drawn.
        t.s.QQ_FLAG = 1;
        ASSERT_EQ(t.Draw(tc.expr), 1);
        const Rgb color = tc.noteColor ? t.b.Colors.NoteColor : t.b.Colors.DigitColor;
        const std::pair<const char16_t*, int> labels[] = {
            {u"←引かれる数", 152}, {u"←引く数", 204}, {u"←差", 256}};
        for (const auto& [text, y] : labels) {
            const auto op = t.TextAt(tc.x, y);
            ASSERT_TRUE(op) << y;
            EXPECT_EQ(op->text, QString::fromUtf16(text));
            EXPECT_EQ(op->color, color);
            EXPECT_EQ(op->font.size, 28);
        }

        SubtractionBoard quiet;
        ASSERT_EQ(quiet.Draw(tc.expr), 1);
        EXPECT_TRUE(quiet.TextsWith(QStringLiteral("←差")).empty());
    }
}

// Gates seen before each op of interest, in drawing order.
std::vector<int> GatesBefore(const SubtractionBoard& t, auto isOfInterest) {
    // Records, for each op of interest in drawing order, how many gates came before it.
    std::vector<int> out;
    int gates = 0;
    for (const CanvasOp& op : t.c.Ops()) {
        if (op.kind == CanvasOp::Gate) ++gates;
        if (isOfInterest(op)) out.push_back(gates);
    }
    return out;
}

TEST(Subtraction, ManualStepsOpenEveryColumnAndTheAnswer) {
    struct GateCase {
        const char* expr;
        int differenceY;
        std::vector<int> gatesBeforeDigits; // rightmost column first
    };
    // In every case three matching difference digit draws come after the 2nd, 3rd and 4th gates,
    // rightmost column first.
    const GateCase cases[] = {
        {"100-1", kIntegerDifferenceY, {2, 3, 4}},
        {"1.2-0.35", kDecimalDifferenceY, {2, 3, 4}},
        {"10.1-0.2", kDecimalDifferenceY, {2, 3, 4}},
    };
    for (const GateCase& tc : cases) {
        SCOPED_TRACE(tc.expr);
        SubtractionBoard t;
        t.s.STEPFLAG = 1;
        ASSERT_EQ(t.Draw(tc.expr), 1);
        const int digitSize = t.b.Metrics.DigitSize;
        const auto digits = GatesBefore(t, [&](const CanvasOp& op) {
            return op.kind == CanvasOp::Text && op.from.y() == tc.differenceY &&
                   op.font.size == digitSize && op.color == t.b.Colors.DigitColor;
        });
        EXPECT_EQ(digits, tc.gatesBeforeDigits);
        // Each borrow is drawn within the step of the column that borrows.
        const auto slashes = GatesBefore(t, [](const CanvasOp& op) {
            // Wide lines near the top of the minuend row are the slashes. None may come before the
            // second gate.
            return op.kind == CanvasOp::Line && op.width == 2 && op.from.y() < kMinuendY + 10;
        });
        for (int gates : slashes)
            EXPECT_GE(gates, 2);
        // The answer is drawn at 1.2 times the digit size after the last gate. The total gate
        // count equals that number, so no gate follows the answer.
        const int last = static_cast<int>(tc.gatesBeforeDigits.size()) + 2;
        const auto answer = GatesBefore(t, [&](const CanvasOp& op) {
            return op.kind == CanvasOp::Text && op.font.size == Trunc(1.2 * digitSize);
        });
        EXPECT_EQ(answer, std::vector<int>{last});
        EXPECT_EQ(t.Count(CanvasOp::Gate), last);
        EXPECT_EQ(t.TextsWith(QStringLiteral("[終わり]")).size(), 1u);
        // ByougaChu must be back to 0 once manual stepping has finished.
        EXPECT_EQ(t.pen.ByougaChu, 0);

        SubtractionBoard automatic;
        ASSERT_EQ(automatic.Draw(tc.expr), 1);
        // Without STEPFLAG the same expressions draw with no gates and no pauses.
        EXPECT_EQ(automatic.Count(CanvasOp::Gate), 0);
        EXPECT_EQ(automatic.Count(CanvasOp::Pause), 0);
    }
}

TEST(Subtraction, PacedDrawingPausesBeforeEveryDifferenceDigit) {
    SubtractionBoard t;
    // A nonzero StepDelay turns on paced drawing without manual gates.
    t.b.StepDelay = 3;
    ASSERT_EQ(t.Draw("10.1-0.2"), 1);
    const auto& ops = t.c.Ops();
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == CanvasOp::Text && ops[i].from.y() == kDecimalDifferenceY &&
            ops[i].font.size == 40) {
            // The pause, then the fill (and a point it reached into, written again).
            size_t fill = i - 1;
            // Steps back over point glyphs written again after the fill, to reach the fill itself.
            while (fill > 0 && ops[fill].kind == CanvasOp::Text && ops[fill].text == u"●")
                --fill;
            ASSERT_GE(fill, 1u);
            EXPECT_EQ(ops[fill].kind, CanvasOp::Fill) << i;
            EXPECT_EQ(ops[fill - 1].kind, CanvasOp::Pause) << i;
        }
    }
}

TEST(Subtraction, OperandsThatCannotBeDrawnAreRefusedUntouched) {
    // The larger subtrahend would have to borrow beyond the minuend's highest digit.
    for (const char* expr : {"1-2", "12345678901234567-12345678901234568", "1.5-1.51",
                             "0.1-0.10000000000000001", "5-5.000000000000000001"}) {
        SCOPED_TRACE(expr);
        SubtractionBoard t;
        t.Load(expr);
        const Expression before = t.b.Work;
        EXPECT_EQ(t.Render(), -10);
        EXPECT_TRUE(t.c.Ops().empty());
        EXPECT_TRUE(t.out.KotaeText.isEmpty());
        EXPECT_EQ(t.b.Work.ZenkouShou, before.ZenkouShou);
        EXPECT_EQ(t.b.Work.KoukouShou, before.KoukouShou);
    }
    SubtractionBoard garbage;
    garbage.Load("12-3");
    // Calls the integer renderer directly: first a non-digit integer part, then empty integer
    // parts. Each must return -10 with no ops drawn.
    garbage.b.Work.ZenkouSei = QStringLiteral("1x");
    EXPECT_EQ(DrawIntegerSubtraction(garbage.d), -10);
    garbage.b.Work.ZenkouSei.clear();
    garbage.b.Work.KoukouSei.clear();
    EXPECT_EQ(DrawIntegerSubtraction(garbage.d), -10);
    EXPECT_TRUE(garbage.c.Ops().empty());
}

ref::Decimal Value(const QString& sei, const QString& shou) {
    // Builds a reference decimal from an integer digit string and a fraction digit string.
    return ref::FromParts(sei.toStdString(), shou.toStdString());
}

TEST(Subtraction, AnyAcceptedSubtractionAnswersTheExactDifference) {
    // A fixed seed keeps every run on the same 1500 expressions.
    std::mt19937 rng(20240611);
    // Zeros and nines are drawn often, so that long borrow chains are common.
    auto digit = [&] {
        const int r = int(rng() % 12);
        // r below 4 gives '0' and r 4 or 5 gives '9'. The rest are uniform over 0 to 9, so zeros
        // and nines are overrepresented.
        return QChar(r < 4 ? u'0' : r < 6 ? u'9' : u'0' + int(rng() % 10));
    };
    auto digits = [&](int maxLen, int minLen) {
        QString t;
        // The length is uniform in [minLen, maxLen]. Integer parts get at least one digit, while
        // fractions may be empty.
        const int n = minLen + int(rng() % (maxLen - minLen + 1));
        for (int i = 0; i < n; ++i)
            t += digit();
        return t;
    };
    for (int round = 0; round < 1500; ++round) {
        QString aSei = digits(18, 1), aShou = digits(18, 0);
        QString bSei = digits(18, 1), bShou = digits(18, 0);
        // Every fifth round the subtrahend copies the minuend's integer part and a prefix of its
        // fraction. This makes equal terms or terms differing only in the last digits.
        if (round % 5 == 0) { // near-equal terms
            bSei = aSei;
            bShou = aShou.left(int(rng() % (aShou.size() + 1)));
        }
        const int places = int(std::max(aShou.size(), bShou.size()));
        // Swaps the terms so the minuend is never smaller, because a larger subtrahend is refused.
        if (ref::Compare(Value(aSei, aShou), Value(bSei, bShou)) < 0) {
            std::swap(aSei, bSei);
            std::swap(aShou, bShou);
        }
        auto term = [](const QString& sei, const QString& shou) {
            // An empty fraction leaves the point out, so the integer layout is exercised too.
            return shou.isEmpty() ? sei : sei + u'.' + shou;
        };
        const QString expr = term(aSei, aShou) + u'-' + term(bSei, bShou);
        SCOPED_TRACE(expr.toStdString());

        SubtractionBoard t;
        ASSERT_EQ(t.Draw(expr), 1);
        const ref::Decimal diff = ref::Subtract(Value(aSei, aShou), Value(bSei, bShou));
        const QString expected = QString::fromStdString(ref::Text(diff));
        ASSERT_EQ(t.out.KotaeText, expected);
        ASSERT_EQ(t.Answer(), expected);

        // The difference row carries every digit of the exact difference.
        const int width = t.pen.TopCol + 1;
        const QString row =
            QString::fromStdString(diff.digits).rightJustified(width + places, u'0');
        const int y = places > 0 ? kDecimalDifferenceY : kIntegerDifferenceY;
        ASSERT_EQ(t.Row(y).first, row);
    }
}

} // namespace
