// The settings record and pim_m30.ini: defaults, layout of a new file, round trips, the
// start-up corrections and failed saves.

#include "app/settingsfile.h"
#include "model/settings.h"
#include "tests/test_settings_util.h"

#include <QDir>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Every persisted field of `a` and `b` agrees.
void ExpectSamePersisted(const Settings& a, const Settings& b) {
    // Each key entry is compared as text when it carries a text member pointer, and through its
    // number pointer otherwise. The key name is streamed into any failure, so a mismatch names the
    // field.
    for (const SettingKey& k : kSettingKeys) {
        if (k.text) {
            EXPECT_EQ(a.*k.text, b.*k.text) << k.key;
        } else {
            EXPECT_EQ(a.*k.number, b.*k.number) << k.key;
        }
    }
}

TEST(SettingsFile, MissingFileGivesDefaultsAndIsNotCreated) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    const Settings loaded = LoadSettings(path);
    ExpectSamePersisted(loaded, Settings{});
    // Loading alone must not write anything: a first start with no file leaves the folder empty.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SettingsFile, NewFileGroupsKeysIntoTwelveSectionsInOrder) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    const SaveResult saved = SaveSettings(Settings{}, path);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    // The expected bytes use CRLF endings and twelve sections with keys in fixed order. The bytes
    // of kGothicCp932 stand in the FONTNAME value, and the last check shows that loading them
    // gives back ＭＳゴシック.
    const QByteArray expected = "[FORMPOS]\r\nLEFT=200\r\nTOP=200\r\nHEIGHT=300\r\nWIDTH=500\r\n"
                                "PANELFLAG=0\r\nHARUFA=0\r\n"
                                "[FONT]\r\nFONTNAME=" +
                                kGothicCp932 +
                                "\r\nFONTSIZE=40\r\n"
                                "[DSPORNOT]\r\nKURIAGARI=1\r\nKURISAGARI=1\r\nPIMIMAGE=0\r\n"
                                "RENDOFLAG=1\r\n"
                                "[SPEED]\r\nENZANSPEED=0\r\nPOINTMAX=0\r\nPNTDSPFLAG00=0\r\n"
                                "[KAIGYO]\r\nKAIGYO_FLAG=0\r\n"
                                "[EXPLAIN]\r\nEXPLAIN_FLAG=0\r\nQQ_FLAG=0\r\n"
                                "[DSPCLTYPE]\r\nDSP_CL_TYPE=0\r\n"
                                "[STEPDSP]\r\nAUTOSTEP=0\r\nSTEPFLAG=0\r\nSTEPBEEP=0\r\n"
                                "[SHOUJOUKEN]\r\nSHOU_ITI=0\r\nSHOU0_DSP=0\r\n"
                                "[DSPHELP]\r\nSYOUPTLNDSP=0\r\n"
                                "[SYOKIJK]\r\nJK1ST_FLAG=0\r\n"
                                "[CURSOR]\r\nCUR_SEC=500\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
    // Only pim_m30.ini remains after the save, so it leaves no temporary or backup file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pim_m30.ini"});
    EXPECT_EQ(LoadSettings(path).FONTNAME, QStringLiteral("ＭＳゴシック"));
}

TEST(SettingsFile, NonDefaultValuesRoundTrip) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    Settings original;
    int n = 0;
    for (const SettingKey& k : kSettingKeys) {
        if (!k.number) continue;
        ++n;
        // The signs alternate and each magnitude is distinct. For example, n=1 gives 1012, n=2
        // gives -2021 and n=3 gives 3030. No two numeric fields share a value, so keys read into
        // the wrong field would show.
        original.*k.number = (n % 2 ? 1 : -1) * (n * 1009 + 3);
    }
    original.FONTNAME = QStringLiteral("IPAゴシック");
    ASSERT_TRUE(SaveSettings(original, path).ok);
    const QByteArray first = ReadBytes(path);
    ExpectSamePersisted(LoadSettings(path), original);

    // Saving the same values again changes nothing.
    ASSERT_TRUE(SaveSettings(LoadSettings(path), path).ok);
    // Saving loaded values again must reproduce the first file byte for byte, so the output is
    // stable across load and save.
    EXPECT_EQ(ReadBytes(path), first);
}

TEST(SettingsFile, SaveKeepsForeignContentAndUpdatesInPlace) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    // The file has a comment line, lower-case section and key names, a blank line, an unknown
    // section and a mixed-case [Cursor]. These test that matching ignores case and that foreign
    // text survives a save.
    WriteBytes(path, "; my notes\r\n[formpos]\r\nleft=5\r\n\r\n[PLUGIN]\r\nx=1\r\n"
                     "[Cursor]\r\nCUR_SEC=300\r\n");
    Settings s = LoadSettings(path);
    EXPECT_EQ(s.LEFT, 5);
    EXPECT_EQ(s.CUR_SEC, 300);
    s.LEFT = 7;
    ASSERT_TRUE(SaveSettings(s, path).ok);
    const QByteArray after = ReadBytes(path);
    // The changed key keeps its lower-case spelling and its place. Keys missing from [formpos],
    // such as TOP, are inserted right after the last one present in that section.
    EXPECT_TRUE(after.startsWith("; my notes\r\n[formpos]\r\nleft=7\r\nTOP=200\r\n"))
        << after.data();
    // The blank line and [PLUGIN] stay where they were, and [Cursor] is updated in place, not
    // duplicated. Sections absent from the file, from [FONT] on, are appended after all existing
    // text.
    EXPECT_TRUE(after.contains("HARUFA=0\r\n\r\n[PLUGIN]\r\nx=1\r\n[Cursor]\r\nCUR_SEC=300\r\n"
                               "[FONT]\r\n"))
        << after.data();
    ExpectSamePersisted(LoadSettings(path), s);
}

TEST(SettingsFile, Utf8FontNameIsRead) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    // The file has bare LF endings and a UTF-8 font name; loading accepts both.
    WriteBytes(path, "[FONT]\nFONTNAME=" + QStringLiteral("ＭＳゴシック").toUtf8() + "\n");
    EXPECT_EQ(LoadSettings(path).FONTNAME, QStringLiteral("ＭＳゴシック"));
}

TEST(SettingsFile, KnowsWhetherTheWindowSizeWasStored) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    // WindowSizeStored is 1 only when WIDTH or HEIGHT appears under FORMPOS, matched without
    // regard to case. LEFT, TOP or keys of other sections leave it 0.
    EXPECT_EQ(LoadSettings(path).WindowSizeStored, 0); // no file: a first start
    const std::pair<const char*, int> cases[] = {
        {"[FONT]\nFONTSIZE=30\n", 0},
        {"[FORMPOS]\nLEFT=10\nTOP=10\n", 0},
        {"[FORMPOS]\nWIDTH=640\n", 1},
        {"[formpos]\nheight=480\n", 1},
    };
    for (const auto& [text, stored] : cases) {
        WriteBytes(path, text);
        EXPECT_EQ(LoadSettings(path).WindowSizeStored, stored) << text;
    }
}

// The first four ints are inputs and the last three are expected results. PANELFLAG has no
// expected value because it must pass through unchanged.
struct CorrectionCase {
    const char* name;
    int fontSize, curSec, panelFlag, harufa;
    int wantFontSize, wantCurSec, wantHarufa;
};

class StartupCorrectionTest : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(StartupCorrectionTest, Applies) {
    const CorrectionCase& c = GetParam();
    Settings s;
    s.FONTSIZE = c.fontSize;
    s.CUR_SEC = c.curSec;
    s.PANELFLAG = c.panelFlag;
    s.HARUFA = c.harufa;
    // The odd value shows that the corrections leave unrelated fields alone.
    s.EXPLAIN_FLAG = 7;
    ApplyStartupCorrections(s);
    EXPECT_EQ(s.FONTSIZE, c.wantFontSize);
    EXPECT_EQ(s.CUR_SEC, c.wantCurSec);
    EXPECT_EQ(s.HARUFA, c.wantHarufa);
    EXPECT_EQ(s.PANELFLAG, c.panelFlag);
    EXPECT_EQ(s.EXPLAIN_FLAG, 7);
}

// The rules these rows pin down: FONTSIZE is clamped to 10..300 and CUR_SEC to 200..1000. HARUFA
// becomes 65 when PANELFLAG is 1, and 0 otherwise, so PANELFLAG 2 with HARUFA 65 yields 0.
const CorrectionCase kCorrections[] = {
    {"defaults_untouched", 40, 500, 0, 0, 40, 500, 0},
    {"font_4_raised", 4, 500, 0, 0, 10, 500, 0},
    {"font_9_raised", 9, 500, 0, 0, 10, 500, 0},
    {"font_10_kept", 10, 500, 0, 0, 10, 500, 0},
    {"font_negative_raised", -3, 500, 0, 0, 10, 500, 0},
    {"font_300_kept", 300, 500, 0, 0, 300, 500, 0},
    {"font_beyond_the_chooser_to_300", 500, 500, 0, 0, 300, 500, 0},
    {"blink_50_to_200", 40, 50, 0, 0, 40, 200, 0},
    {"blink_negative_to_200", 40, -1, 0, 0, 40, 200, 0},
    {"blink_200_kept", 40, 200, 0, 0, 40, 200, 0},
    {"blink_1000_kept", 40, 1000, 0, 0, 40, 1000, 0},
    {"blink_1001_to_1000", 40, 1001, 0, 0, 40, 1000, 0},
    {"blink_5000_to_1000", 40, 5000, 0, 0, 40, 1000, 0},
    {"offset_123_without_panel", 40, 500, 0, 123, 40, 500, 0},
    {"offset_with_panel", 40, 500, 1, 0, 40, 500, 65},
    {"offset_odd_panel_flag", 40, 500, 2, 65, 40, 500, 0},
};

// Each case's name becomes the test suffix, as in
// Startup/StartupCorrectionTest.Applies/font_4_raised.
INSTANTIATE_TEST_SUITE_P(Startup, StartupCorrectionTest, ::testing::ValuesIn(kCorrections),
                         [](const auto& info) { return std::string(info.param.name); });

// The ends of the 32-bit range, written into the file, come out of the start-up corrections
// within bounds that no timer, font size or window computation can overflow with. Values no
// reader computes with are kept as they are.
TEST(SettingsFile, NumbersAtTheEndsOfTheRangeAreBoundedAtStart) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Each row pairs a field with the value it must hold after the corrections, once starting from
    // kMax and once from kMin.
    const struct {
        const char* key;
        int Settings::*field;
        int fromMax;
        int fromMin;
    } rows[] = {
        {"LEFT", &Settings::LEFT, 16384, -16384},
        {"TOP", &Settings::TOP, 16384, -16384},
        {"WIDTH", &Settings::WIDTH, 16384, 100},
        {"HEIGHT", &Settings::HEIGHT, 16384, 100},
        {"FONTSIZE", &Settings::FONTSIZE, 300, 10},
        {"CUR_SEC", &Settings::CUR_SEC, 1000, 200},
        {"ENZANSPEED", &Settings::ENZANSPEED, 99, 0},
        {"POINTMAX", &Settings::POINTMAX, 10, 0},
        {"PNTDSPFLAG00", &Settings::PNTDSPFLAG00, 10, 0},
        {"HARUFA", &Settings::HARUFA, 0, 0},
        {"EXPLAIN_FLAG", &Settings::EXPLAIN_FLAG, kMax, kMin},
        {"SHOU_ITI", &Settings::SHOU_ITI, kMax, kMin},
        {"KURIAGARI", &Settings::KURIAGARI, kMax, kMin},
    };
    for (const int extreme : {kMax, kMin}) {
        IniFile ini;
        for (const SettingKey& k : kSettingKeys) {
            // The extreme is written through IniFile directly, bypassing the Settings record, so
            // LoadSettings parses the raw out-of-range text.
            if (k.number) ini.WriteInteger(k.section, k.key, extreme);
        }
        QTemporaryDir dir;
        const QString path = SettingsFilePath(dir.path());
        ASSERT_TRUE(ini.Save(path).ok);
        Settings s = LoadSettings(path);
        ApplyStartupCorrections(s);
        for (const auto& row : rows) {
            // The expected value depends on the extreme. For example, WIDTH from kMin becomes 100
            // while LEFT becomes -16384. Fields the corrections skip, like EXPLAIN_FLAG, must come
            // back as exactly kMax or kMin.
            EXPECT_EQ(s.*row.field, extreme == kMax ? row.fromMax : row.fromMin)
                << row.key << " from " << extreme;
        }
    }
}

// What a start followed by a close does to a file holding odd values.
TEST(SettingsFile, CorrectedValuesAreWhatIsSavedAndOthersSurvive) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    // An empty font name, a small font size, a short blink time and HARUFA without a panel, all in
    // a file with LF endings.
    WriteBytes(path, "[FORMPOS]\nHARUFA=123\n[FONT]\nFONTNAME=\nFONTSIZE=4\n"
                     "[EXPLAIN]\nEXPLAIN_FLAG=7\n[CURSOR]\nCUR_SEC=50\n");
    Settings s = LoadSettings(path);
    EXPECT_EQ(s.FONTNAME, QString());
    ApplyStartupCorrections(s);
    // The corrected record is what gets saved, so the odd values do not survive a start and a
    // close.
    ASSERT_TRUE(SaveSettings(s, path).ok);

    const Settings again = LoadSettings(path);
    EXPECT_EQ(again.FONTSIZE, 10);
    EXPECT_EQ(again.CUR_SEC, 200);
    EXPECT_EQ(again.HARUFA, 0);
    EXPECT_EQ(again.EXPLAIN_FLAG, 7);
    EXPECT_TRUE(again.FONTNAME.isEmpty());
    // The existing file's bare LF endings are kept on save, and the empty font name is written
    // back as empty.
    EXPECT_TRUE(ReadBytes(path).contains("[FONT]\nFONTNAME=\nFONTSIZE=10\n"));
}

TEST(SettingsFile, PathIsBesideTheProgram) {
    // The folder yields the same path with or without a trailing slash.
    EXPECT_EQ(SettingsFilePath("/opt/hissan/"), "/opt/hissan/pim_m30.ini");
    EXPECT_EQ(SettingsFilePath("/opt/hissan"), "/opt/hissan/pim_m30.ini");
}

TEST(SettingsFile, FailureMessageNamesFileAndReason) {
    // The message puts the fixed sentence naming pim_m30.ini, the full path and the reason on
    // three lines.
    EXPECT_EQ(SettingsSaveFailedMessage("/x/pim_m30.ini", "Permission denied"),
              QStringLiteral("設定ファイル pim_m30.ini を保存できませんでした。\n"
                             "/x/pim_m30.ini\nPermission denied"));
}

} // namespace

namespace {

// The step-words switch lives in a section of its own, outside the 27 keys.
TEST(SettingsFile, StepWordsSwitchHasItsOwnSection) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    // With no file the switch reads as on.
    EXPECT_EQ(LoadSettings(path).StepWordsShown, 1); // on unless switched off

    Settings s;
    s.StepWordsShown = 0;
    ASSERT_TRUE(SaveSettings(s, path).ok);
    // [STEPWORDS] is appended after the twelve sections, so the file ends with it.
    EXPECT_TRUE(ReadBytes(path).endsWith("[STEPWORDS]\r\nSHOW=0\r\n"));
    EXPECT_EQ(LoadSettings(path).StepWordsShown, 0);
    // The twelve sections still round-trip with the extra section present.
    ExpectSamePersisted(LoadSettings(path), s);

    // Switched on again, the key stays and says so.
    s.StepWordsShown = 1;
    ASSERT_TRUE(SaveSettings(s, path).ok);
    // Turning the switch back on rewrites SHOW=1 in place; the key is not dropped.
    EXPECT_TRUE(ReadBytes(path).endsWith("[STEPWORDS]\r\nSHOW=1\r\n"));
    EXPECT_EQ(LoadSettings(path).StepWordsShown, 1);
}

TEST(SettingsFile, StepWordsSwitchIgnoresWhatTheCheckBoxNeverWrites) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    // Each of these values, including an empty one, loads as 1; among the cases shown, only 0
    // turns the switch off.
    for (const char* value : {"7", "-1", "x", ""}) {
        QFile file(path);
        // Truncate makes each round replace the previous file instead of appending to it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[STEPWORDS]\r\nSHOW=") + value + "\r\n");
        file.close();
        EXPECT_EQ(LoadSettings(path).StepWordsShown, 1) << value;
    }
}

} // namespace
