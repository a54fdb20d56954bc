// hissan-render's worksheets and single pictures, run as a teacher would: the pages of a
// problem list, the answer key, random sheets from a seed, refusals that write nothing.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "render_tool_run.h"

#include <gtest/gtest.h>

namespace {

// Twelve mixed problems as a teacher writes them: with and without "=", settings, comments.
const char kTwelve[] = "# 12 problems\n"
                       "123+989\n4005-1238=\n3.75+12.5\n123*45\n2.5*1.6\n7/3\n"
                       "1234/6 POINTMAX=0\n7.5/2.5=\n96/8\n50.4-7.85\n608*7\n"
                       "1/8 SHOU_ITI=2\n";

// Each test gets a fresh temporary directory for lists and outputs. Tests are skipped when
// pdftotext cannot be found, because the page-text checks depend on it.
class Sheets : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Stores the bytes under the temporary directory and returns the path handed to the tool.
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return Path(name);
    }
    // The text of one page with all white space gone, as pdftotext reads it.
    static QString PageText(const QString& pdf, int page) {
        // "-f N -l N" limits extraction to that one page, and "-" sends the text to standard
        // output.
        ToolRun run = RunProgram(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), pdf, QStringLiteral("-")});
        // With all white space removed, contains() checks do not depend on how pdftotext breaks
        // lines or spaces columns.
        return run.out.remove(QRegularExpression(QStringLiteral("\\s")));
    }
    // pdfinfo's report supplies the "Pages:" count and the page size that the tests search for.
    static QString PdfInfo(const QString& pdf) {
        return RunProgram(QStringLiteral("pdfinfo"), {pdf}).out;
    }
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh";
        }
    }
};

// Twelve problems with --answer give one questions page, one answers page on A4, and the answer
// key on standard output.
TEST_F(Sheets, TwelveProblemsGiveAQuestionsPageAndAnAnswerPageOnA4) {
    const QString list = Write(QStringLiteral("twelve.txt"), kTwelve);
    const QString pdf = Path(QStringLiteral("sheet.pdf"));
    const ToolRun run = RenderTool({QStringLiteral("--sheet"), list, QStringLiteral("--title"),
                                    QStringLiteral("けいさん"), QStringLiteral("--pdf"), pdf,
                                    QStringLiteral("--answer")});
    ASSERT_EQ(run.status, 0) << Describe(run);
    const QString info = PdfInfo(pdf);
    // The newline after the count keeps "Pages: 2" from also matching a count such as 20.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    // The answer key: number, expression as typed with its "=", the answer.
    const QStringList key = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(key.size(), 12) << Describe(run);
    EXPECT_EQ(key[0], QStringLiteral("1\t123+989=\t1112"));
    EXPECT_EQ(key[5], QStringLiteral("6\t7/3=\t2 あまり 1"));
    // The setting typed on that line of the list does not show in the key's expression.
    EXPECT_EQ(key[6], QStringLiteral("7\t1234/6=\t205 あまり 4"));
    EXPECT_EQ(key[11], QStringLiteral("12\t1/8=\t0.125"));

    const QString questions = PageText(pdf, 1);
    const QString answers = PageText(pdf, 2);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(questions.contains(QStringLiteral("(%1)").arg(n))) << n;
        EXPECT_TRUE(answers.contains(QStringLiteral("(%1)").arg(n))) << n;
    }
    EXPECT_TRUE(questions.contains(QStringLiteral("名前")));
    EXPECT_TRUE(questions.contains(QStringLiteral("日付")));
    EXPECT_TRUE(answers.contains(QStringLiteral("こたえ")));
    // The board writes an answer after "＝"; the questions have neither.
    EXPECT_FALSE(questions.contains(u'＝')) << questions.toStdString();
    EXPECT_FALSE(questions.contains(QStringLiteral("あまり")));
    EXPECT_FALSE(questions.contains(QStringLiteral("◆")));
    // section(2) takes the answer field. Its spaces are removed because PageText removed them too:
    // "2 あまり 1" must appear as "＝2あまり1" on the answers page.
    for (const QString& line : key) {
        const QString answer = line.section(u'\t', 2).remove(u' ');
        EXPECT_TRUE(answers.contains(u'＝' + answer)) << answer.toStdString();
    }
}

TEST_F(Sheets, HalvesPapersAndColumns) {
    const QString list = Write(QStringLiteral("twelve.txt"), kTwelve);
    // pages is the expected PDF page count, and size is a substring of pdfinfo's page-size line.
    const struct {
        QStringList args;
        int pages;
        const char* size;
    } cases[] = {
        {{QStringLiteral("--questions-only")}, 1, "(A4)"},
        {{QStringLiteral("--answers-only"), QStringLiteral("--paper"), QStringLiteral("letter")},
         1,
         "612 x 792"},
        {{QStringLiteral("--paper"), QStringLiteral("B5"), QStringLiteral("--columns"),
          QStringLiteral("1")},
         4,
         "516 x 729"},
    };
    // One column on B5 takes four pages where the two-column A4 sheet took two. A single half
    // takes one page.
    for (const auto& c : cases) {
        // Every case writes the same file, so each check reads only that run's output.
        const QString pdf = Path(QStringLiteral("half.pdf"));
        const ToolRun run = RenderTool(
            QStringList{QStringLiteral("--sheet"), list, QStringLiteral("--pdf"), pdf} + c.args);
        ASSERT_EQ(run.status, 0) << Describe(run);
        const QString info = PdfInfo(pdf);
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages))))
            << c.args.join(u' ').toStdString() << "\n"
            << info.toStdString();
        EXPECT_TRUE(info.contains(QString::fromUtf8(c.size))) << info.toStdString();
    }
}

// Two random kinds of six problems each; seed 7 is rendered twice and seed 8 once, each into its
// own subdirectory.
TEST_F(Sheets, TheSameSeedGivesTheSamePagesAndAnotherSeedOtherProblems) {
    const QStringList kinds{QStringLiteral("--random"), QStringLiteral("add 3 3 carry x6"),
                            QStringLiteral("--random"), QStringLiteral("div 4 1 remainder x6")};
    auto make = [&](const QString& name, const QString& seed) {
        // Every run writes into a directory of its own, so the comparison below reads three
        // separate sets of files.
        QDir().mkpath(Path(name));
        return RenderTool(
            kinds + QStringList{QStringLiteral("--seed"), seed, QStringLiteral("--png"),
                                Path(name + QStringLiteral("/page.png")), QStringLiteral("--pdf"),
                                Path(name + QStringLiteral("/sheet.pdf")),
                                QStringLiteral("--answer")});
    };
    const ToolRun first = make(QStringLiteral("a"), QStringLiteral("7"));
    const ToolRun again = make(QStringLiteral("b"), QStringLiteral("7"));
    const ToolRun other = make(QStringLiteral("c"), QStringLiteral("8"));
    ASSERT_EQ(first.status, 0) << Describe(first);
    ASSERT_EQ(again.status, 0) << Describe(again);
    ASSERT_EQ(other.status, 0) << Describe(other);
    // Six plus six problems give twelve key lines.
    EXPECT_EQ(first.out.count(u'\n'), 12);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    for (int page = 1; page <= 2; ++page) {
        // The tool numbers PNG pages from the given name: page.png becomes page-1.png, page-2.png.
        const QString name = QStringLiteral("/page-%1.png").arg(page);
        const QByteArray a = ReadAll(Path(QStringLiteral("a") + name));
        ASSERT_FALSE(a.isEmpty()) << page;
        // The same seed must give byte-identical page images, not merely the same problems.
        EXPECT_EQ(a, ReadAll(Path(QStringLiteral("b") + name))) << page;
        EXPECT_NE(a, ReadAll(Path(QStringLiteral("c") + name))) << page;
        EXPECT_EQ(PageText(Path(QStringLiteral("a/sheet.pdf")), page),
                  PageText(Path(QStringLiteral("b/sheet.pdf")), page));
    }
    // Questions and answers fill exactly two pages, so no third image exists.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("a/page-3.png"))));
    // Each A4 page image is 1240 by 1754 pixels.
    EXPECT_EQ(QImage(Path(QStringLiteral("a/page-1.png"))).size(), QSize(1240, 1754));
}

TEST_F(Sheets, ARefusedProblemIsNamedByItsLineAndNothingIsWritten) {
    const QString list = Write(QStringLiteral("bad.txt"), "12+34\n# the next one\n5/0\n");
    const QString pdf = Path(QStringLiteral("bad.pdf"));
    const ToolRun run = RenderTool({QStringLiteral("--sheet"), list, QStringLiteral("--pdf"), pdf,
                                    QStringLiteral("--png"), Path(QStringLiteral("bad.png"))});
    EXPECT_EQ(run.status, 2) << Describe(run);
    EXPECT_TRUE(run.err.contains(QStringLiteral("3行目: 5/0=: ０で割ることはできません。")))
        << Describe(run);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("bad-1.png"))));
}

// "-" as the list reads it from standard input, here the two lines given after the arguments.
TEST_F(Sheets, TheListMayComeOnStandardInput) {
    const ToolRun run =
        RenderTool({QStringLiteral("--sheet"), QStringLiteral("-"), QStringLiteral("--answer")},
                   "7/2\n1.5+2.25\n");
    ASSERT_EQ(run.status, 0) << Describe(run);
    EXPECT_EQ(run.out, QStringLiteral("1\t7/2=\t3 あまり 1\n2\t1.5+2.25=\t3.75\n"));
}

// The arguments passed to the tool, and a substring expected on standard error.
struct UsageCase {
    std::vector<const char*> args;
    const char* complaint;
};

class SheetUsage : public ::testing::TestWithParam<UsageCase> {};

// Usage mistakes exit with 1, while a refused problem exits with 2.
TEST_P(SheetUsage, IsRefusedWithTheReason) {
    const ToolRun run = RenderTool(Args(GetParam().args));
    EXPECT_EQ(run.status, 1) << Describe(run);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().complaint))) << Describe(run);
}

// Each case breaks one rule: conflicting halves, a bad column count, paper, seed or kind, a title
// without a sheet, an expression beside --random, no PDF output, a PNG sent to "-", or an
// unreadable list.
INSTANTIATE_TEST_SUITE_P(
    RenderTool, SheetUsage,
    ::testing::Values(
        UsageCase{{"--random", "add 3 3", "--questions-only", "--answers-only", "--answer"},
                  "leave nothing"},
        UsageCase{{"--random", "add 3 3", "--columns", "0", "--answer"}, "--columns"},
        UsageCase{{"--random", "add 3 3", "--paper", "A3", "--answer"}, "--paper"},
        UsageCase{{"--random", "add 3 3", "--seed", "-1", "--answer"}, "--seed"},
        UsageCase{{"--random", "pow 3 3", "--answer"}, "--random"},
        UsageCase{{"--title", "x", "1+1="}, "go with --sheet or --random"},
        UsageCase{{"--random", "add 3 3", "1+1="}, "not beside it"},
        UsageCase{{"--random", "add 3 3"}, "needs --pdf"},
        UsageCase{{"--random", "add 3 3", "--png", "-"}, "not \"-\""},
        UsageCase{{"--sheet", "/nonexistent/list.txt", "--answer"}, "not a readable file"}));

// ------------------------------------------------------------ single pictures

TEST_F(Sheets, PicturesGoToStandardOutput) {
    // "-" sends the PNG to standard output. The raw bytes must begin with the PNG signature and
    // decode as an image.
    const ToolRun png =
        RenderTool({QStringLiteral("--png"), QStringLiteral("-"), QStringLiteral("48+37=")});
    ASSERT_EQ(png.status, 0) << Describe(png);
    EXPECT_TRUE(png.outBytes.startsWith("\x89PNG"));
    EXPECT_FALSE(QImage::fromData(png.outBytes, "PNG").isNull());
    const ToolRun svg =
        RenderTool({QStringLiteral("--svg"), QStringLiteral("-"), QStringLiteral("48+37=")});
    ASSERT_EQ(svg.status, 0) << Describe(svg);
    EXPECT_TRUE(svg.out.contains(QStringLiteral("<svg")));
    // The face that was measured and drawn, not the settings' name that was mapped to it.
    EXPECT_TRUE(svg.out.contains(QStringLiteral("font-family=\"IPAGothic\"")))
        << svg.out.left(3000).toStdString();
    EXPECT_FALSE(svg.out.contains(QStringLiteral("ＭＳゴシック")));
}

TEST_F(Sheets, AnExpressionWithoutAnAcceptedEqualWritesNoPicture) {
    // One expression lacks "=" and the other divides by zero. Both exit 2, and none of the three
    // requested files may exist afterwards.
    for (const char* expression : {"48+37", "5/0="}) {
        const ToolRun run = RenderTool({QStringLiteral("--png"), Path(QStringLiteral("p.png")),
                                        QStringLiteral("--svg"), Path(QStringLiteral("p.svg")),
                                        QStringLiteral("--pdf"), Path(QStringLiteral("p.pdf")),
                                        QString::fromUtf8(expression)});
        EXPECT_EQ(run.status, 2) << expression << Describe(run);
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("p.png")))) << expression;
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("p.svg")))) << expression;
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("p.pdf")))) << expression;
    }
}

TEST_F(Sheets, PicturesLeaveOutThePromptUnlessAsked) {
    const ToolRun plain = RenderTool(
        {QStringLiteral("--png"), Path(QStringLiteral("plain.png")), QStringLiteral("48+37=")});
    const ToolRun prompt =
        RenderTool({QStringLiteral("--prompt"), QStringLiteral("--png"),
                    Path(QStringLiteral("prompt.png")), QStringLiteral("48+37=")});
    ASSERT_EQ(plain.status, 0) << Describe(plain);
    ASSERT_EQ(prompt.status, 0) << Describe(prompt);
    // The prompt stands a cell left of the expression: the picture grows by about a cell.
    const QImage withPrompt(Path(QStringLiteral("prompt.png")));
    const QImage without(Path(QStringLiteral("plain.png")));
    // The prompt adds about one cell to the left, so the width must grow by more than 10 pixels
    // while the height stays the same.
    EXPECT_GT(withPrompt.width(), without.width() + 10);
    EXPECT_EQ(withPrompt.height(), without.height());
}

} // namespace

// InitGoogleTest runs first and strips gtest's own flags, so argv[1] is then the tool's path.
// QCoreApplication must exist before the tool is started as a process. Without a path the run
// exits with 2 before any test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH-TO-hissan-render\n", argv[0]);
        return 2;
    }
    // Every RenderTool call in this file runs the program at this path.
    g_tool = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
