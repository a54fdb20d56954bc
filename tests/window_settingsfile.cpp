// The window and its settings file: a file it must not read is reported once and left alone,
// a save that fails says why, and numbers from the file at the ends of their range start a
// board that works.

#include "tests/test_settings_util.h"
#include "window_harness.h"

#include <sys/stat.h>

namespace {

const QString kNotice = QStringLiteral("お知らせ");

TEST_F(WindowTest, AFifoAsSettingsFileIsReportedOnceAndLeftAlone) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path()).constData(), 0644), 0);
    Start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->said.empty(); }, 2000));
    const Said expected{
        QStringLiteral("設定ファイル pim_m30.ini を読み込めませんでした。既定の設定で起動します。"
                       "終了するときも、このファイルには書き込みません。\n") +
            Path() +
            QStringLiteral("\nふつうのファイルではありません（名前付きパイプ、デバイス、フォルダー"
                           "など）。"),
        kNotice};
    EXPECT_EQ(window->said, std::vector<Said>{expected});
    EXPECT_EQ(S().LEFT, 200);

    S().LEFT = 300;
    window->close();
    window.reset();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(Path()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"pim_m30.ini"});
}

TEST_F(WindowTest, ALinkIsNotFollowedAtStartNorAtClose) {
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.ini"));
    WriteBytes(elsewhere, "[FORMPOS]\nLEFT=5\n");
    ASSERT_TRUE(QFile::link(elsewhere, Path()));
    Start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->said.empty(); }, 2000));
    ASSERT_EQ(window->said.size(), 1u);
    EXPECT_TRUE(window->said.front().text.endsWith(
        QStringLiteral("シンボリックリンクです。リンク先のファイルは読み書きしません。")));
    EXPECT_EQ(S().LEFT, 200);
    window->close();
    EXPECT_EQ(window->said.size(), 1u);
    window.reset();
    EXPECT_EQ(ReadBytes(elsewhere), "[FORMPOS]\nLEFT=5\n");
    EXPECT_EQ(QFile::symLinkTarget(Path()), elsewhere);
}

TEST_F(WindowTest, AFullDiskAtCloseIsReportedInJapaneseAndTheFileKept) {
    ScratchMount disk(dir.path());
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    WriteBytes(Path(), "[FORMPOS]\r\nLEFT=120\r\n");
    Start();
    EXPECT_EQ(S().LEFT, 120);
    ASSERT_TRUE(disk.Fill(QStringLiteral("filler")));
    window->close();
    const Said expected{QStringLiteral("設定ファイル pim_m30.ini を保存できませんでした。\n") +
                            Path() + QStringLiteral("\nディスクの空き容量が足りません。"),
                        kNotice};
    EXPECT_EQ(window->said, std::vector<Said>{expected});
    window.reset();
    EXPECT_EQ(ReadBytes(Path()), "[FORMPOS]\r\nLEFT=120\r\n");
}

std::vector<QString> g_warnings;
QtMessageHandler g_previous = nullptr;

// The offscreen platform says what it cannot do (size hints, opening documents); those are
// notes about the test platform, not faults of the program.
void KeepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && !text.startsWith(QStringLiteral("This plugin does not support")))
        g_warnings.push_back(text);
    g_previous(type, context, text);
}

// A step interval of 2147483647 tenths once made a negative timer interval, and the drawing
// never went on; the font size and the window position overflowed where they were used.
TEST_F(WindowTest, NumbersAtTheEndOfTheRangeStartAWorkingBoard) {
    Start("[FORMPOS]\nLEFT=2147483647\nTOP=-2147483648\nWIDTH=900\nHEIGHT=500\n"
          "[FONT]\nFONTSIZE=2147483647\n[SPEED]\nENZANSPEED=2147483647\nPOINTMAX=2147483647\n"
          "PNTDSPFLAG00=2147483647\n[STEPDSP]\nAUTOSTEP=1\n[CURSOR]\nCUR_SEC=2147483647\n");
    EXPECT_EQ(S().ENZANSPEED, 99);
    EXPECT_EQ(B().StepDelay, 99);
    EXPECT_EQ(S().FONTSIZE, 300);
    EXPECT_EQ(S().PNTDSPFLAG00, 10);
    g_warnings.clear();
    g_previous = qInstallMessageHandler(KeepWarnings);
    Type("7+8=");
    StepPlayer& player = window->player();
    const bool playing = player.Playing();
    player.Finish();
    qInstallMessageHandler(g_previous);
    EXPECT_TRUE(playing);
    for (const QString& warning : g_warnings)
        ADD_FAILURE() << warning.toStdString();
    EXPECT_EQ(B().KotaeZumi, 1);

    const Settings saved = CloseAndRead();
    EXPECT_EQ(saved.ENZANSPEED, 99);
    EXPECT_EQ(saved.FONTSIZE, 300);
    EXPECT_EQ(saved.CUR_SEC, 1000);
}

} // namespace
