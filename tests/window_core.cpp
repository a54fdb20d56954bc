// The conditions as pure rules: what filling the conditions window does at start-up, the
// digits of pi and the bounds of the character size.

#include "app/charsize.h"
#include "app/conditions.h"

#include <gtest/gtest.h>

namespace {

struct StartCase {
    const char* name;
    // Inputs are written into Settings before ApplyStartupConditions. The want fields are the
    // Settings values and the step delay expected afterwards.
    int autoStep, stepFlag, shouIti, pointMax, pntDspFlag;
    int wantAuto, wantManual, wantDelay, wantPointMax, wantPntDspFlag;
};

class StartupConditions : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartupConditions, LeaveTheSettingsTheWindowWouldLeave) {
    const StartCase& c = GetParam();
    Settings s;
    BoardState b;
    // The speed 7 should appear as StepDelay exactly when a stepping mode survives start-up.
    s.ENZANSPEED = 7;
    s.AUTOSTEP = c.autoStep;
    s.STEPFLAG = c.stepFlag;
    s.SHOU_ITI = c.shouIti;
    s.POINTMAX = c.pointMax;
    s.PNTDSPFLAG00 = c.pntDspFlag;
    ApplyStartupConditions(s, b);
    EXPECT_EQ(s.AUTOSTEP, c.wantAuto) << c.name;
    EXPECT_EQ(s.STEPFLAG, c.wantManual) << c.name;
    EXPECT_EQ(b.StepDelay, c.wantDelay) << c.name;
    EXPECT_EQ(s.POINTMAX, c.wantPointMax) << c.name;
    EXPECT_EQ(s.PNTDSPFLAG00, c.wantPntDspFlag) << c.name;
}

// Only AUTOSTEP 1 keeps automatic stepping, and with STEPFLAG also set manual replaces it.
// STEPFLAG 1 alone is cleared. SHOU_ITI 0 takes the place from PNTDSPFLAG00, and an out-of-range
// 99 becomes 10 in both. SHOU_ITI 2 sets POINTMAX 10 and leaves the flag alone. SHOU_ITI 1 with a
// place of 0 raises both to 1, and an unknown SHOU_ITI changes neither.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupConditions,
    ::testing::Values(StartCase{"no stepping", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      StartCase{"automatic", 1, 0, 0, 0, 0, 1, 0, 7, 0, 0},
                      // "自動" is unticked while "手動" is still unticked: no stepping at all.
                      StartCase{"manual alone is lost", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                      StartCase{"manual wins over automatic", 1, 1, 0, 0, 0, 0, 1, 7, 0, 0},
                      StartCase{"place from the up-down", 0, 0, 0, 4, 2, 0, 0, 0, 2, 2},
                      StartCase{"until exact", 0, 0, 2, 4, 2, 0, 0, 0, 10, 2},
                      StartCase{"rounding needs a decimal place", 0, 0, 1, 0, 0, 0, 0, 0, 1, 1},
                      StartCase{"place out of range", 0, 0, 0, 0, 99, 0, 0, 0, 10, 10},
                      StartCase{"unknown condition keeps the place", 0, 0, 7, 4, 2, 0, 0, 0, 4, 2}),
    [](const auto& info) {
        // Test parameter names may hold only letters, digits and underscores, so every other
        // character becomes '_'. The cast to unsigned char keeps isalnum defined for any char
        // value.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(Pai, DigitsAndHint) {
    const struct {
        int keta;
        const char16_t* text;
        const char16_t* hint;
    } cases[] = {
        {1, u"3", u"円周率=3(1けた)"},
        {3, u"3.14", u"円周率=3.14(3けた)"},
        {15, u"3.14159265358979", u"円周率=3.14159265358979(15けた)"},
        {0, u"3", u"円周率=3(1けた)"},
        {40, u"3.14159265358979", u"円周率=3.14159265358979(15けた)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaiTextFor(c.keta), QString::fromUtf16(c.text)) << c.keta;
        EXPECT_EQ(PaiHint(c.keta), QString::fromUtf16(c.hint)) << c.keta;
    }
    Settings s;
    // SetPaiKeta stores the count and the matching text together.
    SetPaiKeta(s, 5);
    EXPECT_EQ(s.PaiKeta, 5);
    EXPECT_EQ(s.PaiText, QStringLiteral("3.1415"));
}

TEST(StepMode, AtMostOneModeAndThePauseFollows) {
    Settings s;
    BoardState b;
    s.ENZANSPEED = 12;
    // With both modes asked for, automatic wins here, unlike start-up where manual wins. The delay
    // follows ENZANSPEED while either mode is on and drops to 0 when neither is.
    SetStepMode(s, b, 1, 1);
    EXPECT_EQ(std::make_tuple(s.AUTOSTEP, s.STEPFLAG, b.StepDelay), std::make_tuple(1, 0, 12));
    SetStepMode(s, b, 0, 1);
    EXPECT_EQ(std::make_tuple(s.AUTOSTEP, s.STEPFLAG, b.StepDelay), std::make_tuple(0, 1, 12));
    SetStepMode(s, b, 0, 0);
    EXPECT_EQ(std::make_tuple(s.AUTOSTEP, s.STEPFLAG, b.StepDelay), std::make_tuple(0, 0, 0));
}

TEST(CharSize, BoundsComeBackInOneStep) {
    const struct {
        int size, bigger, smaller;
    } cases[] = {{40, 41, 39}, {50, 50, 49}, {5, 6, 5}, {60, 50, 59}, {3, 4, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(BiggerCharSize(c.size), c.bigger) << c.size;
        EXPECT_EQ(SmallerCharSize(c.size), c.smaller) << c.size;
    }
    EXPECT_EQ(StartupCarrySize(41), 16);
    EXPECT_EQ(CarrySizeAfterChange(41), 20);
    EXPECT_EQ(StartupCarrySize(10), 4);
}

TEST(Flags, AStrayValueBecomesAFlag) {
    // Only 1 toggles to 0. Any other value, including 7 and -1, becomes 1.
    EXPECT_EQ(Toggled(0), 1);
    EXPECT_EQ(Toggled(1), 0);
    EXPECT_EQ(Toggled(7), 1);
    EXPECT_EQ(Toggled(-1), 1);
}

} // namespace
