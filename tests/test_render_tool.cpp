// Runs the built hissan-render as a teacher or a script would: answers, refusals, usage errors
// and the files it writes.

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "render_tool_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// ------------------------------------------------------------ answers

struct AnswerCase {
    // The arguments placed after --answer, which may split one expression over several arguments.
    std::vector<const char*> args;
    const char* answer; // the whole stdout
};

class Answers : public ::testing::TestWithParam<AnswerCase> {};

// --answer comes first. Success means exit 0, exactly the expected stdout, and nothing on stderr.
TEST_P(Answers, PrintTheAnswerLineAndSucceed) {
    const ToolRun run = RenderTool(QStringList{QStringLiteral("--answer")} + Args(GetParam().args));
    EXPECT_EQ(run.status, 0) << Describe(run);
    EXPECT_EQ(run.out, QString::fromUtf8(GetParam().answer)) << Describe(run);
    EXPECT_TRUE(run.err.isEmpty()) << Describe(run);
}

// "12", "×", "3", "＝" are given as four arguments and still read as one expression, so expression
// arguments are joined.
INSTANTIATE_TEST_SUITE_P(
    RenderTool, Answers,
    ::testing::Values(AnswerCase{{"48+37="}, "85\n"}, AnswerCase{{"123-45="}, "78\n"},
                      AnswerCase{{"1.5+2.25="}, "3.75\n"},
                      // The signs and digits of a Japanese keyboard are the same keys.
                      AnswerCase{{"４８＋３７＝"}, "85\n"},
                      AnswerCase{{"12", "×", "3", "＝"}, "36\n"},
                      AnswerCase{{"--set", "POINTMAX=0", "7÷2="}, "3 あまり 1\n"},
                      // The rounding condition may be named before its place.
                      AnswerCase{{"--set", "SHOU_ITI=2", "--set", "POINTMAX=3", "1/4="}, "0.25\n"},
                      // π cut to PaiKeta digits, typed as the P key does.
                      AnswerCase{{"--set", "PaiKeta=5", "p+1="}, "4.1415\n"}));

// ------------------------------------------------------------ refusals

struct RefusalCase {
    const char* expression;
    const char* message; // a line on stderr
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// A refused problem exits with 2, prints nothing on stdout, and states its reason on stderr.
TEST_P(Refusals, ExitWithTwoAndSayWhy) {
    const ToolRun run =
        RenderTool({QStringLiteral("--answer"), QString::fromUtf8(GetParam().expression)});
    EXPECT_EQ(run.status, 2) << Describe(run);
    EXPECT_TRUE(run.out.isEmpty()) << Describe(run);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().message))) << Describe(run);
}

INSTANTIATE_TEST_SUITE_P(
    RenderTool, Refusals,
    ::testing::Values(RefusalCase{"5/0=", "警告！: ０で割ることはできません。\n"},
                      RefusalCase{"3-5=", "注意!: 引く数の方が大きい．\n"},
                      RefusalCase{"1+", "no calculation was drawn"},
                      RefusalCase{"1+=", "no calculation was drawn"},
                      // The board drops the 19th digit and would draw another sum.
                      RefusalCase{"1234567890123456789+1=", "ご注意！: Keta Over!!\n"}));

// ------------------------------------------------------------ usage

struct UsageCase {
    std::vector<const char*> args;
    const char* complaint;
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

// Every usage error exits with 1, names its reason, prints the usage text on stderr, and leaves
// stdout empty.
TEST_P(UsageErrors, ExitWithOneAndShowTheUsage) {
    const ToolRun run = RenderTool(Args(GetParam().args));
    EXPECT_EQ(run.status, 1) << Describe(run);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().complaint))) << Describe(run);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: hissan-render"))) << Describe(run);
    EXPECT_TRUE(run.out.isEmpty()) << Describe(run);
}

// Covers unknown options, bad settings keys and values, a missing value, a value on a flag, a zero
// width, no expression, a non-key character in the expression and a missing settings file.
INSTANTIATE_TEST_SUITE_P(
    RenderTool, UsageErrors,
    ::testing::Values(
        UsageCase{{"--bogus", "1+1="}, "unknown option"},
        UsageCase{{"--set", "NOSUCHKEY=1", "1+1="}, "unknown settings key"},
        UsageCase{{"--set", "POINTMAX=two", "1+1="}, "whole number"},
        UsageCase{{"--set", "POINTMAX=11", "1+1="}, "0..10"},
        UsageCase{{"--set", "POINTMAX"}, "KEY=VALUE"}, UsageCase{{"--png"}, "needs a value"},
        UsageCase{{"--answer=yes", "1+1="}, "--answer takes no value"},
        UsageCase{{"-x", "1+1="}, "unknown option \"-x\""},
        UsageCase{{"--width", "5", "--bogus=1", "1+1="}, "unknown option \"--bogus\""},
        UsageCase{{"--width", "0", "1+1="}, "--width"}, UsageCase{{"--answer"}, "no expression"},
        UsageCase{{"3a+5="}, "is not a key"},
        UsageCase{{"--ini", "/nonexistent/pim_m30.ini", "1+1="}, "does not exist"}));

// --help exits with 0 and prints the usage to stdout, including the settings such as PaiKeta.
TEST(RenderTool, HelpGoesToStandardOutput) {
    const ToolRun run = RenderTool({QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0) << Describe(run);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: hissan-render"))) << Describe(run);
    EXPECT_TRUE(run.out.contains(QStringLiteral("PaiKeta"))) << Describe(run);
}

TEST(RenderTool, VersionGoesToStandardOutput) {
    const ToolRun run = RenderTool({QStringLiteral("--version")});
    EXPECT_EQ(run.status, 0) << Describe(run);
    // The version line is the program name, three dot-separated numbers and a newline.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^hissan-render \\d+\\.\\d+\\.\\d+\n$"))
                    .match(run.out)
                    .hasMatch())
        << Describe(run);
}

// Everything after "--" is the expression, even what looks like an option.
TEST(RenderTool, DoubleDashEndsTheOptions) {
    // After "--" the arguments "12" and "+3=" are joined into 12+3=.
    const ToolRun run = RenderTool({QStringLiteral("--answer"), QStringLiteral("--"),
                                    QStringLiteral("12"), QStringLiteral("+3=")});
    EXPECT_EQ(run.status, 0) << Describe(run);
    EXPECT_EQ(run.out, QStringLiteral("15\n")) << Describe(run);
}

// SHOU_ITI=1 without POINTMAX is refused with exit 1. Adding POINTMAX=2 in a later --set lets the
// same division run.
TEST(RenderTool, RoundingNeedsADecimalPlaceWhereverItIsNamed) {
    const ToolRun refused =
        RenderTool({QStringLiteral("--set"), QStringLiteral("SHOU_ITI=1"), QStringLiteral("7/3=")});
    EXPECT_EQ(refused.status, 1) << Describe(refused);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Debug: 整数の位では四捨五入できません。")))
        << Describe(refused);

    const ToolRun placed =
        RenderTool({QStringLiteral("--set"), QStringLiteral("SHOU_ITI=1"), QStringLiteral("--set"),
                    QStringLiteral("POINTMAX=2"), QStringLiteral("7/3=")});
    EXPECT_EQ(placed.status, 0) << Describe(placed);
}

// ------------------------------------------------------------ files

class RenderFiles : public ::testing::Test {
protected:
    // Each test writes its files into its own temporary directory.
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(RenderFiles, PngFitsTheDrawingOnTheBlackboard) {
    const ToolRun run =
        RenderTool({QStringLiteral("--png"), Path("sum.png"), QStringLiteral("48+37=")});
    ASSERT_EQ(run.status, 0) << Describe(run);
    const QImage image(Path("sum.png"));
    ASSERT_FALSE(image.isNull());
    // Two rows of digits, a rule and the answer row at 40 points: a few hundred pixels.
    EXPECT_GT(image.width(), 200);
    EXPECT_LT(image.width(), 1200);
    EXPECT_GT(image.height(), 150);
    EXPECT_LT(image.height(), 1200);
    // Pure green is the board colour; both corners must stay board, so the drawing lies inside a
    // margin.
    const QRgb board = qRgb(0x00, 0x80, 0x00);
    EXPECT_EQ(image.pixel(0, 0), board);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), board);
    // Counts every pixel that differs from the board. More than 1000 shows that digits were
    // actually drawn.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != board;
    }
    EXPECT_GT(drawn, 1000);
}

TEST_F(RenderFiles, WidthAndHeightSetThePictureSize) {
    const ToolRun run =
        RenderTool({QStringLiteral("--png"), Path("sized.png"), QStringLiteral("--width"),
                    QStringLiteral("300"), QStringLiteral("--height=120"), QStringLiteral("1+1=")});
    ASSERT_EQ(run.status, 0) << Describe(run);
    EXPECT_EQ(QImage(Path("sized.png")).size(), QSize(300, 120));
}

TEST_F(RenderFiles, PdfIsOnePageAndSvgIsAnSvg) {
    const ToolRun run =
        RenderTool({QStringLiteral("--pdf"), Path("sum.pdf"), QStringLiteral("--svg"),
                    Path("sum.svg"), QStringLiteral("48+37=")});
    ASSERT_EQ(run.status, 0) << Describe(run);
    const QByteArray pdf = ReadAll(Path("sum.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(16).toStdString();
    const QString objects = QString::fromLatin1(pdf);
    // "(?!s)" skips the /Pages tree node, so only the page objects themselves are counted.
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?!s))"));
    EXPECT_EQ(objects.count(page), 1);
    EXPECT_TRUE(objects.contains(QStringLiteral("/Count 1")));
    const QByteArray svg = ReadAll(Path("sum.svg"));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
}

// A missing directory makes writing fail: exit 1 with "cannot write".
TEST_F(RenderFiles, AnUnwritableFileIsAFailure) {
    const ToolRun run = RenderTool(
        {QStringLiteral("--png"), Path("missing/dir/sum.png"), QStringLiteral("48+37=")});
    EXPECT_EQ(run.status, 1) << Describe(run);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write"))) << Describe(run);
}

// Every line of the operations text is one of the five forms.
void ExpectOpsFormat(const QStringList& lines) {
    // fill with four integers and a colour; text with position, size, two 0/1 flags, colour and
    // quoted string; line with two points, width, colour and style; and the bare pause and gate.
    static const QRegularExpression form(
        QStringLiteral(R"(^(fill -?\d+ -?\d+ -?\d+ -?\d+ #[0-9a-f]{6})"
                       R"(|text -?\d+ -?\d+ \d+ [01] [01] #[0-9a-f]{6} ".*")"
                       R"(|line -?\d+ -?\d+ -?\d+ -?\d+ \d+ #[0-9a-f]{6} (solid|dotted))"
                       R"(|pause|gate)$)"));
    for (const QString& line : lines) {
        EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
    }
}

// With STEPFLAG=1 the ops include at least two gates and the closing text. Without it no gate
// appears and the answer 85 is written as text.
TEST_F(RenderFiles, OpsShowTheManualStepGates) {
    const ToolRun manual =
        RenderTool({QStringLiteral("--ops"), QStringLiteral("-"), QStringLiteral("--set"),
                    QStringLiteral("STEPFLAG=1"), QStringLiteral("48+37=")});
    ASSERT_EQ(manual.status, 0) << Describe(manual);
    const QStringList lines = manual.out.split(u'\n', Qt::SkipEmptyParts);
    ExpectOpsFormat(lines);
    EXPECT_GE(lines.count(QStringLiteral("gate")), 2);
    EXPECT_TRUE(manual.out.contains(QStringLiteral("\"[終わり]\""))) << Describe(manual);

    const ToolRun plain =
        RenderTool({QStringLiteral("--ops"), Path("plain.ops"), QStringLiteral("48+37=")});
    ASSERT_EQ(plain.status, 0) << Describe(plain);
    const QString text = QString::fromUtf8(ReadAll(Path("plain.ops")));
    ExpectOpsFormat(text.split(u'\n', Qt::SkipEmptyParts));
    EXPECT_FALSE(text.contains(QStringLiteral("gate")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"85\""))) << text.toStdString();
}

TEST_F(RenderFiles, SettingsFileIsReadAndLeftAlone) {
    // Whiteboard colours, and a manual step mode without automatic stepping, which the
    // program's start-up switches off.
    const QByteArray ini =
        "[DSPCLTYPE]\r\nDSP_CL_TYPE=1\r\n[STEPDSP]\r\nSTEPFLAG=1\r\nAUTOSTEP=0\r\n";
    {
        QFile file(Path("pim_m30.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    const ToolRun run =
        RenderTool({QStringLiteral("--ini"), Path("pim_m30.ini"), QStringLiteral("--ops"),
                    QStringLiteral("-"), QStringLiteral("48+37=")});
    ASSERT_EQ(run.status, 0) << Describe(run);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("fill 0 0 "))) << Describe(run);
    EXPECT_TRUE(run.out.section(u'\n', 0, 0).endsWith(QStringLiteral("#ffffff"))) << Describe(run);
    EXPECT_FALSE(run.out.contains(QStringLiteral("gate"))) << Describe(run);
    // The settings file must be byte-identical after the run.
    EXPECT_EQ(ReadAll(Path("pim_m30.ini")), ini);
}

// ------------------------------------------------------------ steps

// One line per gate of the manual drawing, numbered k/N, each with its words; a division
// says たてる, かける, ひく, おろす for each quotient digit, in that order.
TEST(RenderTool, StepsListTheWordsOfEveryManualStep) {
    // Each expression is run twice: once for its step lines, and once with STEPFLAG=1 for its ops,
    // whose gate count must equal the number of step lines.
    const char* expressions[] = {"100/7=", "1.25+3.8=", "1000-1=", "123*45=", "6.1/0.3="};
    for (const char* expression : expressions) {
        const QString e = QString::fromLatin1(expression);
        const ToolRun steps = RenderTool({QStringLiteral("--steps"), QStringLiteral("--"), e});
        ASSERT_EQ(steps.status, 0) << Describe(steps);
        const ToolRun ops =
            RenderTool({QStringLiteral("--set"), QStringLiteral("STEPFLAG=1"),
                        QStringLiteral("--ops"), QStringLiteral("-"), QStringLiteral("--"), e});
        ASSERT_EQ(ops.status, 0) << Describe(ops);
        // Only lines equal to "gate" are counted, so the empty piece after the last newline does
        // no harm.
        const qsizetype gates = ops.out.split(u'\n').count(QStringLiteral("gate"));
        const QStringList lines = steps.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), gates) << expression << "\n" << Describe(steps);
        ASSERT_GT(gates, 2);
        QString moves;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const QString prefix = QStringLiteral("%1/%2\t").arg(k + 1).arg(gates);
            EXPECT_TRUE(lines[k].startsWith(prefix)) << lines[k].toStdString();
            EXPECT_GT(lines[k].size(), prefix.size()) << "a step without words";
            // Each step's words are split at "。". A clause opening with one of the four move words
            // adds that word's first character to moves.
            for (const QString& clause : lines[k].mid(prefix.size()).split(u'。')) {
                for (const char* move : {"たてる：", "かける：", "ひく：", "おろす："}) {
                    if (clause.startsWith(QString::fromUtf8(move)))
                        moves += QString::fromUtf8(move).left(1);
                }
            }
        }
        // 100 ÷ 7 starts with "1" and expects two stands before the first multiply; 6.1 ÷ 0.3
        // expects a single pass and a final stand.
        if (e.contains(u'/')) {
            // 100 ÷ 7: the 1 is too small, then 14 digit by digit; 61 ÷ 3: 2, then a 0.
            const QString expected = e.startsWith(u'1') ? QStringLiteral("たたかひおたかひ")
                                                        : QStringLiteral("たかひおた");
            EXPECT_EQ(moves, expected) << steps.out.toStdString();
        }
    }
}

// A settings file that is no settings file is refused before anything is drawn: the tool
// neither blocks on a FIFO nor reads a device or a huge file, and it does not quietly draw
// with the defaults instead.
TEST_F(RenderFiles, SettingsFileThatIsNoSettingsFileIsRefused) {
    // A named pipe stands as the first kind of file that is not regular.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.ini")).constData(), 0644), 0);
    {
        QFile big(Path("big.ini"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // A valid header followed by 20000 lines of 102 bytes each, about 2 MB in all.
        big.write("[DSPCLTYPE]\r\nDSP_CL_TYPE=1\r\n[PADDING]\r\n");
        const QByteArray line = "P=" + QByteArray(98, 'p') + "\r\n";
        for (int i = 0; i < 20000; ++i)
            big.write(line);
    }
    // The link is refused for size rather than type, so the tool judges the file the link points
    // to.
    ASSERT_TRUE(QFile::link(Path("big.ini"), Path("link.ini")));
    const struct {
        QString path;
        const char* complaint;
    } cases[] = {
        {Path("fifo.ini"), "is not a regular file"},
        {QStringLiteral("/dev/zero"), "is not a regular file"},
        {Path("big.ini"), "too large for a settings file"},
        {Path("link.ini"), "too large for a settings file"},
        {dir.path(), "is not a regular file"},
    };
    // Each case exits with 1, names the path in quotes, gives its reason, and draws nothing on
    // stdout.
    for (const auto& c : cases) {
        const ToolRun run = RenderTool({QStringLiteral("--ini"), c.path, QStringLiteral("--ops"),
                                        QStringLiteral("-"), QStringLiteral("1+1=")});
        EXPECT_EQ(run.status, 1) << c.path.toStdString() << '\n' << Describe(run);
        EXPECT_TRUE(run.err.contains(QStringLiteral("settings file \"%1\" ").arg(c.path)))
            << Describe(run);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.complaint))) << Describe(run);
        EXPECT_TRUE(run.out.isEmpty()) << Describe(run);
    }
}

// Read only, a link to a settings file is fine for the tool.
TEST_F(RenderFiles, SettingsFileBehindALinkIsRead) {
    {
        QFile file(Path("real.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[DSPCLTYPE]\r\nDSP_CL_TYPE=1\r\n");
    }
    // A link to a small valid file is read: the first fill turns white.
    ASSERT_TRUE(QFile::link(Path("real.ini"), Path("pim_m30.ini")));
    const ToolRun run =
        RenderTool({QStringLiteral("--ini"), Path("pim_m30.ini"), QStringLiteral("--ops"),
                    QStringLiteral("-"), QStringLiteral("48+37=")});
    ASSERT_EQ(run.status, 0) << Describe(run);
    EXPECT_TRUE(run.out.section(u'\n', 0, 0).endsWith(QStringLiteral("#ffffff"))) << Describe(run);
}

} // namespace

// Strips gtest's flags first so argv[1] is the tool's path. QCoreApplication exists before any
// process is started, and without a path the run exits with 2.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH-TO-hissan-render\n", argv[0]);
        return 2;
    }
    g_tool = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
