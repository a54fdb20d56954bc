// The INI document: reading, in-place writing, text encodings and saving to disk.

#include "app/inifile.h"
#include "tests/test_settings_util.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <random>
#include <sys/resource.h>

namespace {

// One row of the ReadInteger table: `name` becomes the test-name suffix, `file` is handed to
// FromBytes as raw bytes, and `expected` is what ReadInteger("Sec", "Key", -99) must return.
struct IntCase {
    const char* name;
    QByteArray file;
    int expected; // the default is -99
};

class ReadIntegerTest : public ::testing::TestWithParam<IntCase> {};

// Each row parses its own bytes afresh, and the failure message prints those bytes so that a
// failing row shows its input.
TEST_P(ReadIntegerTest, ReadsOrFallsBackToDefault) {
    const IntCase& c = GetParam();
    const IniFile ini = IniFile::FromBytes(c.file);
    EXPECT_EQ(ini.ReadInteger("Sec", "Key", -99), c.expected) << c.file.constData();
}

// The rows fix the integer syntax: an optional sign, decimal digits, leading zeros and blanks
// around the value are accepted, while anything outside the 32-bit range, hex, fractions, trailing
// text, inner blanks or an empty value gives the default. They also fix lookup: names match
// without regard to case, the first duplicate key wins, a repeated header continues its section,
// and a line like "[Broken" ends the section so later keys are not found. int_min is spelled
// -2147483647 - 1 because 2147483648 does not fit in int.
const IntCase kIntCases[] = {
    {"plain", "[Sec]\r\nKey=12\r\n", 12},
    {"lf_only", "[Sec]\nKey=12\n", 12},
    {"no_final_newline", "[Sec]\nKey=12", 12},
    {"bom", "\xEF\xBB\xBF[Sec]\r\nKey=12\r\n", 12},
    {"blanks_around", "[Sec]\nKey= 7 \n", 7},
    {"blanks_around_equals", "[Sec]\n  Key\t=\t7\n", 7},
    {"negative", "[Sec]\nKey=-5\n", -5},
    {"plus_sign", "[Sec]\nKey=+8\n", 8},
    {"leading_zeros", "[Sec]\nKey=007\n", 7},
    {"int_max", "[Sec]\nKey=2147483647\n", 2147483647},
    {"int_min", "[Sec]\nKey=-2147483648\n", -2147483647 - 1},
    {"just_over_max", "[Sec]\nKey=2147483648\n", -99},
    {"just_under_min", "[Sec]\nKey=-2147483649\n", -99},
    {"overflow", "[Sec]\nKey=99999999999\n", -99},
    {"trailing_letters", "[Sec]\nKey=12a\n", -99},
    {"inner_blank", "[Sec]\nKey=1 2\n", -99},
    {"hex", "[Sec]\nKey=0x10\n", -99},
    {"fraction", "[Sec]\nKey=1.5\n", -99},
    {"sign_only", "[Sec]\nKey=-\n", -99},
    {"empty_value", "[Sec]\nKey=\n", -99},
    {"missing_key", "[Sec]\nOther=1\n", -99},
    {"missing_section", "[Else]\nKey=1\n", -99},
    {"empty_file", "", -99},
    {"before_any_section", "Key=3\n[Sec]\n", -99},
    {"in_following_section", "[Sec]\n[Else]\nKey=3\n", -99},
    {"duplicate_first_wins", "[Sec]\nKey=1\nKey=2\n", 1},
    {"duplicate_section_merged", "[Sec]\nA=1\n[Else]\nKey=5\n[Sec]\nKey=2\n", 2},
    {"case_insensitive", "[sEC]\nkEY=4\n", 4},
    {"header_blanks", "  [ Sec ]  \nKey=4\n", 4},
    {"comment_is_not_key", "[Sec]\n;Key=9\n#Key=9\n", -99},
    {"malformed_lines_skipped", "[Sec]\njunk line\n=9\n\xff\xfe\nKey=4\n", 4},
    {"unclosed_header_ends_section", "[Sec]\n[Broken\nKey=4\n", -99},
    {"mixed_line_endings", "[X]\r\nA=1\n[Sec]\r\nKey=6\n", 6},
};

// The lambda names each instance after its row, so every row name must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ini, ReadIntegerTest, ::testing::ValuesIn(kIntCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only an absent key yields the default. "Empty" and the all-blank "Blank" both read as an empty
// string, and "Text" shows that only the outer blanks are trimmed while the inner space stays.
TEST(IniReadString, DefaultOnlyWhenTheKeyIsAbsent) {
    const IniFile ini = IniFile::FromBytes("[Sec]\nEmpty=\nBlank=   \nText=  a b  \n");
    EXPECT_EQ(ini.ReadString("Sec", "Missing", "def"), "def");
    EXPECT_EQ(ini.ReadString("Sec", "Empty", "def"), "");
    EXPECT_EQ(ini.ReadString("Sec", "Blank", "def"), "");
    EXPECT_EQ(ini.ReadString("Sec", "Text", "def"), "a b");
}

// A single file holds one value in CP932 bytes and another in UTF-8 bytes, and both must decode to
// the same string, so the encoding is chosen for each value and not once for the whole file.
TEST(IniReadString, DecodesCp932AndUtf8) {
    const QString gothic = QStringLiteral("ＭＳゴシック");
    const IniFile ini = IniFile::FromBytes(QByteArray("[F]\nSjis=") + kGothicCp932 +
                                           "\nUtf8=" + gothic.toUtf8() + "\nBad=\x82\n");
    EXPECT_EQ(ini.ReadString("F", "Sjis", ""), gothic);
    EXPECT_EQ(ini.ReadString("F", "Utf8", ""), gothic);
    // A truncated double-byte character must neither crash nor vanish silently.
    EXPECT_EQ(ini.ReadString("F", "Bad", ""), QString(QChar(0xFFFD)));
}

// One in-place write: `before` is loaded, WriteInteger("Sec", "Key", value) is applied, and
// `after` is the exact byte string ToBytes must then give.
struct WriteCase {
    const char* name;
    QByteArray before;
    int value;
    QByteArray after;
};

class WriteIntegerTest : public ::testing::TestWithParam<WriteCase> {};

// Comparing the whole byte string shows that no other line moved. The read-back confirms that
// ReadInteger finds the written line, which matters in the rows where another Key line stays in
// the file.
TEST_P(WriteIntegerTest, ChangesOnlyItsOwnLine) {
    const WriteCase& c = GetParam();
    IniFile ini = IniFile::FromBytes(c.before);
    ini.WriteInteger("Sec", "Key", c.value);
    EXPECT_EQ(ini.ToBytes(), c.after);
    EXPECT_EQ(ini.ReadInteger("Sec", "Key", -99), c.value);
}

// Line endings follow the file, with CRLF for an empty one. The spelling of names and the blanks
// before a value are kept, while trailing blanks are dropped. An equal value leaves "007"
// untouched. A new key goes after the section's last nonblank line, and a new section goes at the
// end, with an unterminated last line ended first. A BOM stays. "[Sec" is no header, so the Key
// under it is left alone and a real section is appended.
const WriteCase kWriteCases[] = {
    {"new_file_uses_crlf", "", 1, "[Sec]\r\nKey=1\r\n"},
    {"replace_in_place",
     "; settings\r\n[Sec]\r\nA=1\r\nKey=1\r\nB=2\r\n\r\n[Unknown]\r\nfree text\r\n", 42,
     "; settings\r\n[Sec]\r\nA=1\r\nKey=42\r\nB=2\r\n\r\n[Unknown]\r\nfree text\r\n"},
    {"keeps_blanks_before_value", "[Sec]\n  Key =  1   \n", -3, "[Sec]\n  Key =  -3\n"},
    {"same_value_leaves_line_alone", "[Sec]\nKey = 007 \n", 7, "[Sec]\nKey = 007 \n"},
    {"case_of_names_kept", "[sec]\nKEY=1\n", 2, "[sec]\nKEY=2\n"},
    {"first_duplicate_replaced", "[Sec]\nKey=1\nKey=9\n", 2, "[Sec]\nKey=2\nKey=9\n"},
    {"bad_value_replaced", "[Sec]\nKey=12a\n", 3, "[Sec]\nKey=3\n"},
    {"append_at_end_of_section", "[Sec]\nA=1\n\n[Next]\nB=2\n", 5,
     "[Sec]\nA=1\nKey=5\n\n[Next]\nB=2\n"},
    {"append_to_empty_section", "[Sec]\n[Next]\n", 5, "[Sec]\nKey=5\n[Next]\n"},
    {"append_after_unterminated_last_line", "[Sec]\nA=1", 5, "[Sec]\nA=1\nKey=5\n"},
    {"new_section_at_end", "[Other]\r\nA=1\r\n", 5, "[Other]\r\nA=1\r\n[Sec]\r\nKey=5\r\n"},
    {"new_section_after_unterminated_line", "[Other]\nA=1", 5, "[Other]\nA=1\n[Sec]\nKey=5\n"},
    {"lf_file_stays_lf", "; c\n", 5, "; c\n[Sec]\nKey=5\n"},
    {"bom_kept", "\xEF\xBB\xBF[Sec]\r\nKey=1\r\n", 2, "\xEF\xBB\xBF[Sec]\r\nKey=2\r\n"},
    {"key_under_broken_header_untouched", "[Sec\nKey=1\n", 2, "[Sec\nKey=1\n[Sec]\nKey=2\n"},
    {"commented_key_untouched", "[Sec]\n;Key=1\n", 2, "[Sec]\n;Key=1\nKey=2\n"},
};

INSTANTIATE_TEST_SUITE_P(Ini, WriteIntegerTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// CR and LF in a value each become one blank, so the entry stays on a single line: "a\r\nb\nc"
// turns into "a  b c", the CRLF pair giving two blanks.
TEST(IniWriteString, KeepsValueOnOneLine) {
    IniFile ini;
    ini.WriteString("S", "K", "a\r\nb\nc");
    EXPECT_EQ(ini.ToBytes(), "[S]\r\nK=a  b c\r\n");
}

// Each text must be stored as exactly `stored` and must read back unchanged from the saved bytes.
// CP932 is used unless the text has no CP932 form or its CP932 bytes would read back as UTF-8, and
// an empty QString stores an empty value.
TEST(IniWriteString, Cp932WhereItCanElseUtf8) {
    struct Case {
        QString text;
        QByteArray stored;
    };
    const Case cases[] = {
        {QStringLiteral("ＭＳゴシック"), kGothicCp932},
        {QStringLiteral("Courier"), "Courier"},
        {QString(), ""},
        // No CP932 form: kept as UTF-8 rather than lost or turned into question marks.
        {QStringLiteral("한글"), QStringLiteral("한글").toUtf8()},
        // Its CP932 bytes C3 BD are also valid UTF-8 and would read back as "ý".
        {QStringLiteral("ﾃｽ"), QStringLiteral("ﾃｽ").toUtf8()},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ini.WriteString("F", "N", c.text);
        EXPECT_EQ(ini.ToBytes(), "[F]\r\nN=" + c.stored + "\r\n") << c.text.toStdString();
        EXPECT_EQ(IniFile::FromBytes(ini.ToBytes()).ReadString("F", "N", "x"), c.text);
    }
}

// A file that opens with a UTF-8 byte order mark gets UTF-8 even for text that has a CP932 form,
// and the appended section keeps the file's LF endings.
TEST(IniWriteString, FileWithBomGetsUtf8) {
    IniFile ini = IniFile::FromBytes("\xEF\xBB\xBF; utf-8\n");
    ini.WriteString("F", "N", QStringLiteral("ＭＳゴシック"));
    EXPECT_EQ(ini.ToBytes(),
              "\xEF\xBB\xBF; utf-8\n[F]\nN=" + QStringLiteral("ＭＳゴシック").toUtf8() + "\n");
}

// Arbitrary bytes: loading and saving untouched gives the same bytes back, and after writes
// every written value reads back while the earlier writes are not disturbed.
TEST(IniFuzz, ArbitraryBytesSurviveAndWritesReadBack) {
    // A fixed seed makes all 500 rounds the same on every run, so a failure repeats, and the hex
    // dump in each message gives the exact input.
    std::mt19937 rng(20240611);
    // INI syntax characters, the letters of the section and key names used below in both cases,
    // and high bytes make random inputs hit headers, comments, duplicate names and broken
    // characters.
    const char alphabet[] = "[]=;#\r\n \tKkSs01-+\x82\x83\xEF\xBB\xBF\xE3";
    // sizeof counts the terminating NUL, so the upper bound is sizeof - 2 to draw only real
    // characters.
    std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 2);
    std::uniform_int_distribution<int> length(0, 120);
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes;
        for (int n = length(rng); n > 0; --n)
            bytes += alphabet[pick(rng)];
        IniFile ini = IniFile::FromBytes(bytes);
        // Before any write, a parse followed by ToBytes must give back every byte unchanged,
        // whatever the input.
        ASSERT_EQ(ini.ToBytes(), bytes);
        // "S" and "s" name one section without regard to case, so T is stored beside K. The reads
        // below check that later writes leave the earlier ones intact.
        ini.WriteInteger("S", "K", round);
        ini.WriteString("s", "T", QStringLiteral("ゴ"));
        ini.WriteInteger("K", "S", -round);
        const IniFile reread = IniFile::FromBytes(ini.ToBytes());
        // 77777 is never a round's value, so a lost key cannot pass for a written one.
        EXPECT_EQ(reread.ReadInteger("S", "K", 77777), round) << bytes.toHex().constData();
        EXPECT_EQ(reread.ReadString("S", "T", ""), QStringLiteral("ゴ"))
            << bytes.toHex().constData();
        EXPECT_EQ(reread.ReadInteger("K", "S", 77777), -round) << bytes.toHex().constData();
    }
}

// A missing file loads as ok but not existing, gives an empty document, and is not created by the
// load.
TEST(IniFileOnDisk, MissingFileIsEmptyAndNotCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath("none.ini");
    const IniLoadResult loaded = IniFile::Load(path);
    EXPECT_FALSE(loaded.exists);
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.file.ToBytes(), "");
    EXPECT_FALSE(QFile::exists(path));
}

// After one edit, the save keeps the BOM, the comment and the unknown section byte for byte. The
// folder listing shows that no other file is left behind.
TEST(IniFileOnDisk, SaveAndLoadKeepTheBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    const QByteArray original = "\xEF\xBB\xBF; keep\n[Unknown]\nx y z\n[Sec]\nKey=1\n";
    WriteBytes(path, original);
    IniLoadResult loaded = IniFile::Load(path);
    ASSERT_TRUE(loaded.exists && loaded.ok);
    loaded.file.WriteInteger("Sec", "Key", 2);
    const SaveResult saved = loaded.file.Save(path);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF; keep\n[Unknown]\nx y z\n[Sec]\nKey=2\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.ini"});
}

// One target's parent folder does not exist, and the other's parent is a plain file; each save
// must fail and give a reason.
TEST(IniFileOnDisk, SaveFailsWithReasonWhenTheFolderIsMissing) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("plain"), "x");
    IniFile ini;
    ini.WriteInteger("S", "K", 1);
    for (const QString& path : {dir.filePath("no/such/dir/a.ini"), dir.filePath("plain/a.ini")}) {
        const SaveResult saved = ini.Save(path);
        EXPECT_FALSE(saved.ok) << path.toStdString();
        EXPECT_FALSE(saved.reason.isEmpty()) << path.toStdString();
    }
}

// A write that runs out of room (here the file size limit, which holds for root as well) must
// be reported and must leave the old file as it was, with no temporary file behind.
TEST(IniFileOnDisk, FailedWriteKeepsOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    const QByteArray original = "[Sec]\r\nKey=1\r\n";
    WriteBytes(path, original);
    IniFile ini = IniFile::FromBytes(original);
    // 200000 characters make the saved text far larger than the 4096-byte limit set below.
    ini.WriteString("Big", "Text", QString(200000, u'x'));

    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    small.rlim_cur = 4096;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it makes
    // the write fail with EFBIG instead, and the reported reason must be Qt's text for that error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult saved = ini.Save(path);
    // The limit and the handler are restored before any expectation, so later tests run without
    // them.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.reason, qt_error_string(EFBIG));
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.ini"});
}

} // namespace
