// Typing, the "=" checks and the editing commands, through the board's character processor.

#include "board_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QRandomGenerator>

namespace {

struct TypingCase {
    const char* keys;
    const char* sikiText; // what the board holds afterwards
    int kotaeZumi;
    const char* message; // "" when none
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, LeavesTheExpectedExpression) {
    const TypingCase& c = GetParam();
    BoardFixture f;
    f.Type(QString::fromUtf8(c.keys));
    EXPECT_EQ(f.b().SikiText, QString::fromUtf8(c.sikiText));
    EXPECT_EQ(f.b().KotaeZumi, c.kotaeZumi);
    // An empty message string means the case expects no message at all.
    if (*c.message) {
        // Asserting the count first keeps front() from being read on an empty list.
        ASSERT_EQ(f.host.messages.size(), 1);
        EXPECT_EQ(f.host.messages.front(), QString::fromUtf8(c.message));
    } else {
        // On failure every unexpected message is printed, joined by '|'.
        EXPECT_TRUE(f.host.messages.isEmpty()) << f.host.messages.join(u'|').toStdString();
    }
}

// Each row is read as keys, then board text, then KotaeZumi, then message. ".5" drops the leading
// point and "12+-" ignores the second operator. "12+.5=" keeps ".5" but refuses "=" without a
// message. "5-3=7" ignores keys after the drawn "=". Nineteen digits leave eighteen on the board.
INSTANTIATE_TEST_SUITE_P(
    EntryRules, Typing,
    ::testing::Values(
        TypingCase{"0.5+1=", "0.5+1=", 1, ""}, TypingCase{".5", "5", 0, ""},
        TypingCase{"12..3", "12.3", 0, ""}, TypingCase{"+", "", 0, ""},
        TypingCase{"12+-", "12+", 0, ""}, TypingCase{"12+=", "12+", 0, ""},
        TypingCase{"12+.5=", "12+.5", 0, ""}, TypingCase{"12+0.5=", "12+0.5=", 1, ""},
        TypingCase{"1234567890123456789", "123456789012345678", 0, "ご注意！: Keta Over!!"},
        TypingCase{"123456789012345*123456789012345", "123456789012345*12345678901234", 0,
                   "ご注意！: Keta Over!!"},
        TypingCase{"123456789012345678/1", "123456789012345678/", 0,
                   "ご注意！: 割る数、割られる数は１７桁以下までです。残念！"},
        TypingCase{"1234567890.123456789+", "1234567890.123456789", 0,
                   "ご注意！: わられる数が、18ケタをオーバー!!"},
        TypingCase{"5/0=", "5/0", 0, "警告！: ０で割ることはできません。"},
        TypingCase{"3-5=", "3-5", 0, "注意!: 引く数の方が大きい．"},
        // Near-equal 17-digit terms still compare exactly.
        TypingCase{"12345678901234566-12345678901234567=", "12345678901234566-12345678901234567", 0,
                   "注意!: 引く数の方が大きい．"},
        TypingCase{"5-3=", "5-3=", 1, ""}, TypingCase{"5-5=", "5-5=", 1, ""},
        TypingCase{"5-3=7", "5-3=", 1, ""}));

// The refused divisor "0" stays open, so "2" extends it to "02" while the record keeps only "2".
// The division is 5/2 = 2 remainder 1.
TEST(Entry, ZeroDivisorStaysEditableAndLeadingZeroIsDropped) {
    BoardFixture f;
    f.Type("5/0=");
    f.Type("2=");
    EXPECT_EQ(f.b().SikiText, "5/02=");
    EXPECT_EQ(f.b().Work.KoukouSei, "2");
    EXPECT_EQ(f.b().AnswerShown, "2");
    EXPECT_EQ(f.b().RemainderShown, "1");
}

// The host's boxes are read when "=" is typed, overwriting SHOU_ITI before the quotient is drawn.
TEST(Painting, DivisionIsDrawnFromTheConditionBoxesAsTheyStand) {
    BoardFixture f;
    f.s.POINTMAX = 2;
    f.s.SHOU_ITI = kShouToPlace;
    f.host.boxes = ShouJoukenBoxes{false, true, false}; // the boxes say rounding
    f.Type("2/3=");
    EXPECT_EQ(f.s.SHOU_ITI, kShouRounding);
    EXPECT_EQ(f.b().KotaeText, "0.7");

    // A fresh fixture's host reports no boxes, so kShouToPlace gives 0.66 with remainder 2 -
    // 3×0.66 = 0.02.
    BoardFixture plain; // no conditions window: the setting stands
    plain.s.POINTMAX = 2;
    plain.Type("2/3=");
    EXPECT_EQ(plain.s.SHOU_ITI, kShouToPlace);
    EXPECT_EQ(plain.b().KotaeText, "0.66R0.02");
}

// After "=", BackSpace and digits change nothing. Only VK_DeleteKey empties the board and reopens
// entry (NyuryokuChu 1). Hukkatu then brings back the expression without "=" and with KotaeZumi 0.
TEST(Entry, DrawnCalculationIgnoresTypingUntilDeleteThenRestoresWithoutEquals) {
    BoardFixture f;
    f.Type("5-3=");
    f.board.BackSpace();
    f.Type("9");
    EXPECT_EQ(f.b().SikiText, "5-3=");
    EXPECT_EQ(f.b().AnswerShown, "2");
    f.board.VK_DeleteKey();
    EXPECT_TRUE(f.b().SikiText.isEmpty());
    EXPECT_EQ(f.b().NyuryokuChu, 1);
    f.board.Hukkatu();
    EXPECT_EQ(f.b().SikiText, "5-3");
    EXPECT_EQ(f.b().KotaeZumi, 0);
}

// Removing "3" leaves the record rebuilt from "12.5+": point in the first term only, operator
// present.
TEST(Entry, BackSpaceRetypesTheShortenedExpression) {
    BoardFixture f;
    f.Type("12.5+3");
    f.board.BackSpace();
    EXPECT_EQ(f.b().SikiText, "12.5+");
    EXPECT_EQ(f.b().SikiHozon.ZenkouSei, "12");
    EXPECT_EQ(f.b().SikiHozon.ZenkouShou, "5");
    EXPECT_EQ(f.b().EnzanshiAri, 1);
    EXPECT_EQ(f.b().ZenkouTen, 1);
    EXPECT_EQ(f.b().KoukouTen, 0);
}

// ReCalc on a drawn calculation redraws it in place. After a delete it redraws the last expression
// with "=" and KotaeZumi 1.
TEST(Entry, RecalculationRedrawsTheDrawnOrThePreviousExpression) {
    BoardFixture f;
    f.Type("48+37=");
    f.board.ReCalcButtonClick();
    EXPECT_EQ(f.b().SikiText, "48+37=");
    EXPECT_EQ(f.b().AnswerShown, "85");
    f.board.VK_DeleteKey();
    f.board.ReCalcButtonClick();
    EXPECT_EQ(f.b().SikiText, "48+37=");
    EXPECT_EQ(f.b().KotaeZumi, 1);
}

// The delete between the two presses keeps "3" and "3.14" from running together.
TEST(Entry, PiKeyTypesPaiKetaDigits) {
    BoardFixture f;
    f.s.PaiKeta = 1;
    f.board.PaiKey();
    EXPECT_EQ(f.b().SikiText, "3");
    f.board.VK_DeleteKey();
    f.s.PaiKeta = 3;
    f.s.PaiText = "3.14";
    f.board.PaiKey();
    EXPECT_EQ(f.b().SikiText, "3.14");
}

// "12." puts "2" in the second cell at BoardLeft + CellWidth. The point lies CellWidth -
// CellWidth/5 further right: with CellWidth 30 that is lastDigitX + 24.
TEST(Entry, PointIsDrawnEightTenthsOfACellRightOfTheLastDigit) {
    BoardFixture f;
    f.Type("12.");
    const CellMetrics& m = f.b().Metrics;
    const int lastDigitX = f.b().BoardLeft + m.CellWidth;
    EXPECT_EQ(f.b().ZenkouTenX, lastDigitX + m.CellWidth - m.CellWidth / 5);
    // The point is the last thing drawn after "12.".
    const CanvasOp& last = f.board.Screen().Ops().back();
    EXPECT_EQ(last.kind, CanvasOp::Text);
    EXPECT_EQ(last.text, QStringLiteral("●"));
    // The next digit covers the cell with its square; the point is drawn again after it.
    f.Type("5");
    const auto& ops = f.board.Screen().Ops();
    // Searching backwards finds the square cleared for "5", the most recent Fill.
    const auto fill = std::find_if(ops.rbegin(), ops.rend(),
                                   [](const CanvasOp& op) { return op.kind == CanvasOp::Fill; });
    ASSERT_NE(fill, ops.rend());
    // Some "●" must follow that square, i.e. the point was drawn again over it.
    EXPECT_TRUE(std::any_of(ops.rbegin(), fill, [](const CanvasOp& op) {
        return op.kind == CanvasOp::Text && op.text == QStringLiteral("●");
    }));
}

// In manual step mode, "=" calls the companions with false then true. The busy state is entered
// once, never nested, and left again.
TEST(Entry, EqualsInManualModeHoldsTheCompanionsForTheDrawing) {
    BoardFixture f;
    f.s.STEPFLAG = 1;
    f.Type("1+2=");
    EXPECT_EQ(f.host.companionCalls, (QList<bool>{false, true}));
    EXPECT_EQ(f.host.busyDepth, 0);
    EXPECT_EQ(f.host.maxBusyDepth, 1);
}

// A fresh board draws exactly two ops: the background fill, then the prompt one cell left of
// BoardLeft.
TEST(Painting, EmptyBoardIsBoardColourAndPrompt) {
    BoardFixture f;
    const auto& ops = f.board.Screen().Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, CanvasOp::Fill);
    EXPECT_EQ(ops[0].color, f.b().Colors.BoardColor);
    EXPECT_EQ(ops[1].text, QStringLiteral("◆"));
    EXPECT_EQ(ops[1].from, QPoint(f.b().BoardLeft - f.b().Metrics.CellWidth, f.b().BoardTop));
    EXPECT_EQ(ops[1].color, f.b().Colors.PromptColor);
}

TEST(Painting, PanelPushesEveryRowDown) {
    BoardFixture plain;
    BoardFixture panel;
    panel.s.PANELFLAG = 1;
    // Start runs again after PANELFLAG is set, so this fixture is laid out with the panel.
    panel.Start();
    plain.Type("48+37=");
    panel.Type("48+37=");
    const auto& a = plain.board.Screen().Ops();
    const auto& b = panel.board.Screen().Ops();
    ASSERT_EQ(a.size(), b.size());
    // Op 0 is skipped; every later text op must sit exactly 65 pixels lower.
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i].kind == CanvasOp::Text) {
            EXPECT_EQ(b[i].from.y(), a[i].from.y() + 65);
        }
    }
}

// Before "=", ScrollDown leaves the host's scroll at 0. After it, each step moves ScrollOffset by
// 4: down twice gives 8, up once gives 4, and HomeDsp gives 0.
TEST(Painting, ScrollingOnlyMovesADrawnCalculation) {
    BoardFixture f;
    f.Type("12");
    f.board.ScrollDown();
    EXPECT_EQ(f.host.scroll, 0);
    f.Type("+3=");
    f.board.ScrollDown();
    f.board.ScrollDown();
    EXPECT_EQ(f.b().ScrollOffset, 8);
    f.board.ScrollUp();
    EXPECT_EQ(f.b().ScrollOffset, 4);
    f.board.HomeDsp();
    EXPECT_EQ(f.b().ScrollOffset, 0);
    EXPECT_EQ(f.b().AnswerShown, "15");
}

TEST(Painting, LineBreakPutsEqualsAtTheLeftEdgeOnTheNextLine) {
    BoardFixture f;
    f.s.KAIGYO_FLAG = 1;
    f.Type("1+2=");
    // The "＝" position is read from the drawn ops.
    const auto equals = [&] {
        for (const CanvasOp& op : f.board.Screen().Ops())
            if (op.text == QStringLiteral("＝")) return op.from;
        // (-1, -1) stands for "not drawn" and cannot equal the expected point.
        return QPoint(-1, -1);
    }();
    const int lineHeight = f.b().Metrics.LineHeight;
    // The equals sign goes to BoardLeft, 1.2 lines down in integer arithmetic: LineHeight 40 gives
    // BoardTop + 48.
    EXPECT_EQ(equals, QPoint(f.b().BoardLeft, f.b().BoardTop + lineHeight * 12 / 10));
}

// A point with no digit after it leaves MaxShouKeta at 0, so 12/4 is divided as integers.
TEST(Painting, IntegerDivisionIsChosenWhenNoFractionDigitWasTyped) {
    BoardFixture f;
    f.Type("12./4=");
    EXPECT_EQ(f.b().SikiHozon.MaxShouKeta, 0);
    EXPECT_EQ(f.b().AnswerShown, "3");
}

// Whatever keys arrive, the typed record agrees with the text on the board.
TEST(Entry, RandomKeySequencesKeepTheRecordConsistent) {
    BoardFixture f;
    // The fixed seed makes a failing step reproducible.
    QRandomGenerator rng(20261212);
    // "." appears twice, so it is drawn more often than a single key.
    const QString keys = QStringLiteral("0123456789..+-*/=");
    for (int step = 0; step < 20000; ++step) {
        // Picks 0–16 are keys; 17–20 are BackSpace, delete, Hukkatu and ReCalc.
        const int pick = rng.bounded(keys.size() + 4);
        if (pick < keys.size())
            f.board.InputChar(keys[pick]);
        else if (pick == keys.size())
            f.board.BackSpace();
        else if (pick == keys.size() + 1)
            f.board.VK_DeleteKey();
        else if (pick == keys.size() + 2)
            f.board.Hukkatu();
        else
            f.board.ReCalcButtonClick();

        const BoardState& b = f.b();
        const Expression& t = b.SikiHozon;
        // An empty board keeps the previous record until the next expression starts.
        if (b.SikiText.isEmpty()) {
            ASSERT_EQ(b.NyuryokuChu, 1);
            ASSERT_EQ(b.KotaeZumi, 0);
            continue;
        }
        QString text = b.SikiText;
        // A drawn calculation ends in "=", which the record does not hold.
        if (text.endsWith(u'=')) text.chop(1);
        // The board text must equal the record's parts joined with the point flags and operator.
        QString rebuilt =
            t.ZenkouSei + (b.ZenkouTen ? QStringLiteral(".") : QString()) + t.ZenkouShou;
        if (b.EnzanshiAri) {
            rebuilt += t.Enzanshi;
            rebuilt += t.KoukouSei + (b.KoukouTen ? QStringLiteral(".") : QString()) + t.KoukouShou;
        }
        ASSERT_EQ(text, rebuilt) << "step " << step;
        // Both digit counts stay within the 18-digit limit that the "Keta Over" cases enforce.
        ASSERT_LE(t.ZenkouSeiKeta, 18);
        ASSERT_LE(t.KoukouShouKeta, 18);
        if (b.KotaeZumi == 1) {
            ASSERT_EQ(b.NyuryokuChu, 0);
        }
    }
}

} // namespace

// A digit's square is cleared before the digit is written; a point reaching into it (the
// point after the digit to its left) must come back whole, however the drawing got there.
TEST(Painting, PointsStayWholeWhenANeighbouringSquareIsCleared) {
    const struct {
        const char* keys;
        int shouIti;
        int pointMax;
    } cases[] = {
        {"0.25+0.75=", kShouToPlace, 0}, // struck zeros of the answer row
        {"2/3=", kShouRounding, 2},      // struck quotient digits
        {"1.96/1=", kShouRounding, 2},   // rounding that carries into the ones
        {"12.5-0.75=", kShouToPlace, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        BoardFixture f;
        f.s.SHOU_ITI = c.shouIti;
        f.s.POINTMAX = c.pointMax;
        f.Type(QString::fromLatin1(c.keys));
        const auto& ops = f.board.Screen().Ops();
        for (size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].kind != CanvasOp::Text || ops[i].text != QStringLiteral("●")) continue;
            const QRect box(ops[i].from, f.measurer.Measure(ops[i].text, ops[i].font));
            // Zero means "no cover", which is safe because j starts above i.
            size_t lastCover = 0;
            for (size_t j = i + 1; j < ops.size(); ++j) {
                if (ops[j].kind == CanvasOp::Fill && ops[j].rect.intersects(box)) lastCover = j;
            }
            if (lastCover == 0) continue;
            // Searching from the last covering fill onwards, the same point at the same place must
            // reappear.
            const bool back =
                std::any_of(ops.begin() + lastCover, ops.end(), [&](const CanvasOp& op) {
                    return op.kind == CanvasOp::Text && op.text == ops[i].text &&
                           op.from == ops[i].from;
                });
            EXPECT_TRUE(back) << "point at " << ops[i].from.x() << "," << ops[i].from.y();
        }
    }
}
