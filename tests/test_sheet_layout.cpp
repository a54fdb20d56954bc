// Problem lists and the page layout, measured with the fixed fake: what is refused and
// where, and what stands on the questions and the answer pages.

#include "sheet/problemlist.h"
#include "sheet/sheetlayout.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// ------------------------------------------------------------ problem lists

TEST(ProblemList, TakesProblemsAsTypedWithTheirSettingsAndSkipsComments) {
    const ProblemListParse list = ParseProblemList(QStringLiteral(
        "# a comment\n\n  123*45\n7.5/2.5=\n１２＋３４\n7/3 SHOU_ITI=1 POINTMAX=2\n"));
    ASSERT_TRUE(list.error.IsEmpty()) << list.error.Text().toStdString();
    ASSERT_EQ(list.problems.size(), 4u);
    const SheetProblem& first = list.problems[0];
    EXPECT_EQ(first.expression, QStringLiteral("123*45="));
    EXPECT_EQ(first.keys, QStringLiteral("123*45="));
    EXPECT_EQ(first.line, 3);
    EXPECT_EQ(list.problems[1].expression, QStringLiteral("7.5/2.5="));
    EXPECT_EQ(list.problems[2].keys, QStringLiteral("12+34="));
    // The settings after the expression keep their order as separate key/value pairs.
    ASSERT_EQ(list.problems[3].settings.size(), 2u);
    EXPECT_EQ(list.problems[3].settings[0].key, QStringLiteral("SHOU_ITI"));
    EXPECT_EQ(list.problems[3].settings[1].value, QStringLiteral("2"));
}

// The list text, the line the error must report, and a piece of its message.
struct RefusedCase {
    const char* list;
    int line;
    const char* message; // part of the reported text
};

class RefusedLists : public ::testing::TestWithParam<RefusedCase> {};

// A parse error is used as it stands. Only a list that parses goes on to CheckProblems with
// default Settings, so a row may be refused at either stage. Every message must begin with its
// line number followed by "行目".
TEST_P(RefusedLists, NameTheLineAndTheEntrysOwnMessage) {
    const QString text = QString::fromUtf8(GetParam().list);
    ProblemListParse list = ParseProblemList(text);
    SheetError error = list.error;
    if (error.IsEmpty()) error = CheckProblems(Settings{}, list.problems);
    EXPECT_EQ(error.line, GetParam().line) << error.Text().toStdString();
    EXPECT_TRUE(error.Text().contains(QString::fromUtf8(GetParam().message)))
        << error.Text().toStdString();
    EXPECT_TRUE(error.Text().startsWith(QStringLiteral("%1行目").arg(GetParam().line)));
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, RefusedLists,
    ::testing::Values(RefusedCase{"1+2\n# x\n5/0\n", 3, "０で割ることはできません。"},
                      RefusedCase{"3-5=\n", 1, "引く数の方が大きい．"},
                      RefusedCase{"1+2\n1234567890123456789+1\n", 2, "Keta Over!!"},
                      RefusedCase{"12+\n", 1, "式が完成していません"},
                      RefusedCase{"1.2.3+1\n", 1, "盤面が式をすべて受け付けませんでした"},
                      RefusedCase{"1+2 NOSUCH=1\n", 1, "NOSUCH"},
                      RefusedCase{"1+2 POINTMAX=99\n", 1, "POINTMAX"},
                      RefusedCase{"1+2 POINTMAX=1 3\n", 1, "設定は式のあとに書きます"},
                      RefusedCase{"1+a\n", 1, "「a」"},
                      RefusedCase{"7/2 SHOU_ITI=1 POINTMAX=0\n", 1, "四捨五入"}));

// ------------------------------------------------------------ pages

constexpr int kDpi = 150;

// Twelve problems of all four operations, the last with its own setting. The tests below rely on
// there being twelve and on the answers at indexes 5 and 11.
SheetSpec TwelveProblems() {
    SheetSpec spec;
    spec.title = QStringLiteral("けいさん");
    spec.problems = ParseProblemList(QStringLiteral("123+989\n4005-1238\n3.75+12.5\n123*45\n"
                                                    "2.5*1.6\n7/3\n1234/6\n7.5/2.5\n96/8\n"
                                                    "50.4-7.85\n608*7\n1/8 SHOU_ITI=2\n"))
                        .problems;
    return spec;
}

// Keeps only the text operations of a page, in drawing order.
QStringList Texts(const SheetPage& page) {
    QStringList out;
    for (const CanvasOp& op : page.ops) {
        if (op.kind == CanvasOp::Text) out << op.text;
    }
    return out;
}

TEST(SheetLayout, TwelveProblemsMakeOneQuestionsPageAndOneAnswerPage) {
    const FixedMeasurer measurer;
    const SheetResult sheet = LayOutSheet(TwelveProblems(), measurer, kDpi);
    ASSERT_TRUE(sheet.error.IsEmpty()) << sheet.error.Text().toStdString();
    ASSERT_EQ(sheet.pages.size(), 2u);
    EXPECT_FALSE(sheet.pages[0].answers);
    EXPECT_TRUE(sheet.pages[1].answers);
    // A4 at 150 dpi.
    EXPECT_EQ(sheet.pages[0].size, QSize(1240, 1754));
    const QStringList questions = Texts(sheet.pages[0]);
    const QStringList answers = Texts(sheet.pages[1]);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(questions.contains(QStringLiteral("(%1)").arg(n))) << n;
        EXPECT_TRUE(answers.contains(QStringLiteral("(%1)").arg(n))) << n;
    }
    EXPECT_TRUE(questions.contains(QStringLiteral("名前")));
    EXPECT_TRUE(questions.contains(QStringLiteral("日付")));
    EXPECT_TRUE(answers.contains(QStringLiteral("けいさん　こたえ")));
    // No prompt on paper, and the questions hold no "=" (nor any answer line).
    EXPECT_FALSE(questions.contains(QStringLiteral("◆")));
    EXPECT_FALSE(answers.contains(QStringLiteral("◆")));
    EXPECT_FALSE(questions.join(QString()).contains(QStringLiteral("＝")));
    EXPECT_TRUE(answers.join(QString()).contains(QStringLiteral("＝")));
    // One answer per problem, in list order. Index 5 is 7/3, given with a remainder, and index 11
    // is 1/8.
    EXPECT_EQ(sheet.answers.size(), 12);
    EXPECT_EQ(sheet.answers[5], QStringLiteral("2 あまり 1"));
    EXPECT_EQ(sheet.answers[11], QStringLiteral("0.125"));
}

// Each text operation's box, its origin plus the size the fake measurer gives, must lie wholly on
// the paper.
TEST(SheetLayout, EveryTileDrawsItsDigitsAtTheOneSizeAndStaysOnThePage) {
    const FixedMeasurer measurer;
    const SheetResult sheet = LayOutSheet(TwelveProblems(), measurer, kDpi);
    ASSERT_EQ(sheet.pages.size(), 2u);
    const QRegularExpression digit(QStringLiteral("^[０-９]$"));
    for (const SheetPage& page : sheet.pages) {
        const QRect paper(QPoint(0, 0), page.size);
        for (const CanvasOp& op : page.ops) {
            if (op.kind == CanvasOp::Text) {
                EXPECT_TRUE(paper.contains(QRect(op.from, measurer.Measure(op.text, op.font))))
                    << op.text.toStdString();
            }
        }
    }
    // The question digits are the terms as typed: full-width digits at the sheet's size.
    int questionDigits = 0;
    for (const CanvasOp& op : sheet.pages[0].ops) {
        if (op.kind != CanvasOp::Text || !digit.match(op.text).hasMatch()) continue;
        ++questionDigits;
        EXPECT_EQ(op.font.size, sheet.digitSize);
    }
    // Twelve problems with multi-digit terms give far more than forty single-digit operations, so
    // the terms must be drawn one digit per operation.
    EXPECT_GT(questionDigits, 40);
}

struct PaperCase {
    const char* name;
    QSize pixels;
};

class Papers : public ::testing::TestWithParam<PaperCase> {};

// With answers off and two columns, one page results, and its size must be the paper's portrait
// size in pixels at 150 dpi.
TEST_P(Papers, GiveTheirPortraitSize) {
    SheetSpec spec = TwelveProblems();
    ASSERT_TRUE(PaperFromName(QString::fromUtf8(GetParam().name), spec.paper));
    spec.answers = false;
    spec.columns = 2;
    const FixedMeasurer measurer;
    const SheetResult sheet = LayOutSheet(spec, measurer, kDpi);
    ASSERT_EQ(sheet.pages.size(), 1u);
    EXPECT_EQ(sheet.pages[0].size, GetParam().pixels);
    EXPECT_EQ(sheet.columns, 2);
}

INSTANTIATE_TEST_SUITE_P(Sheet, Papers,
                         ::testing::Values(PaperCase{"A4", QSize(1240, 1754)},
                                           PaperCase{"b5", QSize(1075, 1518)},
                                           PaperCase{"Letter", QSize(1275, 1650)}));

// In three columns, thirty problems need two questions pages and two answer pages. (30) is on page
// 1 and (19) on page 3, and the page number counts all four pages.
TEST(SheetLayout, ManyProblemsRunOntoMorePagesEachHalfNumberedOn) {
    SheetSpec spec;
    for (int i = 1; i <= 30; ++i) {
        spec.problems.push_back(
            ParseProblemList(QStringLiteral("%1+%2").arg(i).arg(i * 7)).problems.front());
    }
    spec.columns = 3;
    const FixedMeasurer measurer;
    const SheetResult sheet = LayOutSheet(spec, measurer, kDpi);
    ASSERT_EQ(sheet.pages.size(), 4u); // 18 a page: two questions pages, two answer pages
    EXPECT_TRUE(Texts(sheet.pages[1]).contains(QStringLiteral("(30)")));
    EXPECT_TRUE(Texts(sheet.pages[3]).contains(QStringLiteral("(19)")));
    EXPECT_TRUE(Texts(sheet.pages[3]).contains(QStringLiteral("4 / 4")));
}

TEST(SheetLayout, ARefusedProblemLaysOutNothing) {
    SheetSpec spec = TwelveProblems();
    spec.problems.push_back(ParseProblemList(QStringLiteral("\n\n5/0")).problems.front());
    const FixedMeasurer measurer;
    const SheetResult sheet = LayOutSheet(spec, measurer, kDpi);
    EXPECT_TRUE(sheet.pages.empty());
    EXPECT_EQ(sheet.error.line, 3);
    EXPECT_TRUE(sheet.error.message.contains(QStringLiteral("０で割ることはできません。")));
}

} // namespace
