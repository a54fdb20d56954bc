#pragma once

// Every user option; 27 of them are kept between runs in the settings file.

#include <QString>
#include <QStringView>

#include <array>

// The full-precision source that PaiText is cut from.
inline constexpr char kPaiFullText[] = "3.14159265358979323846";

// Height of the settings panel above the board; the board moves down by it while shown.
inline constexpr int kPanelHeight = 65;

// SHOU_ITI: how far a division's quotient is carried.
enum QuotientCondition : int {
    kShouToPlace = 0,    // to the given place, the remainder shown
    kShouRounding = 1,   // rounded at the given place, one place fewer kept
    kShouUntilExact = 2, // until it divides, at most to the 10th place
};

struct Settings {
    // Persisted; the field names are the keys of the file.
    int LEFT = 200;
    int TOP = 200;
    int HEIGHT = 300;
    int WIDTH = 500;
    int PANELFLAG = 0;
    int HARUFA = 0;
    QString FONTNAME = QStringLiteral("ＭＳゴシック");
    int FONTSIZE = 40;
    int KURIAGARI = 1;
    int KURISAGARI = 1;
    int ENZANSPEED = 0;
    int PIMIMAGE = 0;
    int RENDOFLAG = 1;
    int KAIGYO_FLAG = 0;
    int EXPLAIN_FLAG = 0;
    int DSP_CL_TYPE = 0;
    int POINTMAX = 0;
    int PNTDSPFLAG00 = 0;
    int AUTOSTEP = 0;
    int STEPFLAG = 0;
    int STEPBEEP = 0;
    int SHOU_ITI = 0;
    int SHOU0_DSP = 0;
    int SYOUPTLNDSP = 0;
    int QQ_FLAG = 0;
    int JK1ST_FLAG = 0;
    int CUR_SEC = 500;

    // 1: the step dialog says the words of each step ("手順のことばを表示"). Kept in a section
    // of its own, apart from the keys above, so that older readers of the file never meet it.
    int StepWordsShown = 1;

    // Live only while the program runs; every start begins from these.
    int PartialSumAdd = 0;
    int MulSplitZeros = 0;
    int DivCancelZeros = 0;
    int PaiKeta = 3;
    QString PaiText = QStringLiteral("3.14");
    // 1 when the settings file held the window's width or height: without either, a first
    // start chooses the size.
    int WindowSizeStored = 0;
};

// One persisted key: exactly one of `number` and `text` is set. Its default is the value of the
// field in a default-constructed Settings.
struct SettingKey {
    const char* section;
    const char* key;
    int Settings::*number;
    QString Settings::*text;
};

// The order in which the keys are read and written; it also fixes the order of the sections in
// a new file.
inline constexpr std::array<SettingKey, 27> kSettingKeys{{
    {"FORMPOS", "LEFT", &Settings::LEFT, nullptr},
    {"FORMPOS", "TOP", &Settings::TOP, nullptr},
    {"FORMPOS", "HEIGHT", &Settings::HEIGHT, nullptr},
    {"FORMPOS", "WIDTH", &Settings::WIDTH, nullptr},
    {"FORMPOS", "PANELFLAG", &Settings::PANELFLAG, nullptr},
    {"FORMPOS", "HARUFA", &Settings::HARUFA, nullptr},
    {"FONT", "FONTNAME", nullptr, &Settings::FONTNAME},
    {"FONT", "FONTSIZE", &Settings::FONTSIZE, nullptr},
    {"DSPORNOT", "KURIAGARI", &Settings::KURIAGARI, nullptr},
    {"DSPORNOT", "KURISAGARI", &Settings::KURISAGARI, nullptr},
    {"SPEED", "ENZANSPEED", &Settings::ENZANSPEED, nullptr},
    {"DSPORNOT", "PIMIMAGE", &Settings::PIMIMAGE, nullptr},
    {"DSPORNOT", "RENDOFLAG", &Settings::RENDOFLAG, nullptr},
    {"KAIGYO", "KAIGYO_FLAG", &Settings::KAIGYO_FLAG, nullptr},
    {"EXPLAIN", "EXPLAIN_FLAG", &Settings::EXPLAIN_FLAG, nullptr},
    {"DSPCLTYPE", "DSP_CL_TYPE", &Settings::DSP_CL_TYPE, nullptr},
    {"SPEED", "POINTMAX", &Settings::POINTMAX, nullptr},
    {"SPEED", "PNTDSPFLAG00", &Settings::PNTDSPFLAG00, nullptr},
    {"STEPDSP", "AUTOSTEP", &Settings::AUTOSTEP, nullptr},
    {"STEPDSP", "STEPFLAG", &Settings::STEPFLAG, nullptr},
    {"STEPDSP", "STEPBEEP", &Settings::STEPBEEP, nullptr},
    {"SHOUJOUKEN", "SHOU_ITI", &Settings::SHOU_ITI, nullptr},
    {"SHOUJOUKEN", "SHOU0_DSP", &Settings::SHOU0_DSP, nullptr},
    {"DSPHELP", "SYOUPTLNDSP", &Settings::SYOUPTLNDSP, nullptr},
    {"EXPLAIN", "QQ_FLAG", &Settings::QQ_FLAG, nullptr},
    {"SYOKIJK", "JK1ST_FLAG", &Settings::JK1ST_FLAG, nullptr},
    {"CURSOR", "CUR_SEC", &Settings::CUR_SEC, nullptr},
}};

// Bounds of the numbers read from the file.
inline constexpr int kMinWindowSide = 100;
inline constexpr int kMaxWindowSide = 16384; // also the farthest a window edge may stand off
inline constexpr int kMaxFontSize = 300;
inline constexpr int kMaxStepSpeed = 99;
inline constexpr int kMaxQuotientPlaces = 10;

// The corrections made once after loading: a readable font size no larger than the font
// chooser offers, a sane blink period, every other number brought into the range the program
// itself produces (or, for the window, a range it can paint), and the board offset that
// follows the panel. Flags and the quotient condition are left as they are.
void ApplyStartupCorrections(Settings& settings);
