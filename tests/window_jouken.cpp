// The conditions window: filling at start-up, the step pair, the quotient conditions and pi.

#include "window_harness.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

struct StepStart {
    const char* ini;
    bool autoTicked, manualTicked;
    int autoStep, stepFlag;
    const char16_t* panelMode;
};

class StepFilling : public WindowTest, public ::testing::WithParamInterface<StepStart> {};

TEST_P(StepFilling, TheStepBoxesDecideTheMode) {
    const StepStart& c = GetParam();
    Start(c.ini);
    EXPECT_EQ(Box("CheckBox8")->isChecked(), c.autoTicked);
    EXPECT_EQ(Box("CheckBox9")->isChecked(), c.manualTicked);
    EXPECT_EQ(S().AUTOSTEP, c.autoStep);
    EXPECT_EQ(S().STEPFLAG, c.stepFlag);
    EXPECT_EQ(B().StepDelay, c.autoStep || c.stepFlag ? 6 : 0);
    EXPECT_EQ(qobject_cast<QLabel*>(Panel().Control("Panel5"))->text(),
              QString::fromUtf16(c.panelMode));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StepFilling,
    ::testing::Values(StepStart{"[SPEED]\nENZANSPEED=6\n[STEPDSP]\nAUTOSTEP=0\nSTEPFLAG=1\n", false,
                                false, 0, 0, u"なし"},
                      StepStart{"[SPEED]\nENZANSPEED=6\n[STEPDSP]\nAUTOSTEP=1\nSTEPFLAG=1\n", false,
                                true, 0, 1, u"手動"},
                      StepStart{"[SPEED]\nENZANSPEED=6\n[STEPDSP]\nAUTOSTEP=1\nSTEPFLAG=0\n", true,
                                false, 1, 0, u"自動"}));

TEST_F(WindowTest, StepBoxesAreAPair) {
    Start("[SPEED]\nENZANSPEED=8\n");
    Box("CheckBox8")->click(); // 自動
    EXPECT_EQ(std::make_tuple(S().AUTOSTEP, S().STEPFLAG, B().StepDelay), std::make_tuple(1, 0, 8));
    EXPECT_TRUE(Panel().Control("Edit2")->isEnabled());
    Box("CheckBox9")->click(); // 手動 unticks 自動
    EXPECT_FALSE(Box("CheckBox8")->isChecked());
    EXPECT_EQ(std::make_tuple(S().AUTOSTEP, S().STEPFLAG, B().StepDelay), std::make_tuple(0, 1, 8));
    EXPECT_FALSE(Panel().Control("Edit2")->isEnabled());
    Box("CheckBox9")->click();
    EXPECT_EQ(std::make_tuple(S().AUTOSTEP, S().STEPFLAG, B().StepDelay), std::make_tuple(0, 0, 0));

    // The step time: the configured speed, and the pause while automatic.
    Box("CheckBox8")->click();
    Spin("UpDown1")->setValue(12);
    EXPECT_EQ(S().ENZANSPEED, 12);
    EXPECT_EQ(B().StepDelay, 12);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Panel().Control("Edit2"))->text(), QStringLiteral("12"));
}

TEST_F(WindowTest, FillingShowsTheFileAndRunsNoStrayAction) {
    Start("[DSPHELP]\nSYOUPTLNDSP=0\n[EXPLAIN]\nQQ_FLAG=1\n[DSPORNOT]\nRENDOFLAG=0\n");
    EXPECT_FALSE(Box("CheckBox13")->isChecked());
    EXPECT_TRUE(Box("CheckBox14")->isChecked());
    EXPECT_FALSE(Box("CheckBox4")->isChecked());
    EXPECT_EQ(qobject_cast<QLabel*>(Panel().Control("Panel6"))->text(),
              QStringLiteral("名称表示(Q)◎"));
    EXPECT_TRUE(window->said.empty());
    EXPECT_EQ(window->beeps, 0);
    EXPECT_FALSE(Jouken().isVisible());
}

TEST_F(WindowTest, QuotientConditionsBehaveAsRadioButtons) {
    Start("[SPEED]\nPNTDSPFLAG00=2\n");
    EXPECT_TRUE(Box("CheckBox12")->isChecked());

    Box("CheckBox11")->click();
    EXPECT_EQ(S().SHOU_ITI, 2);
    EXPECT_EQ(S().POINTMAX, 10);
    EXPECT_FALSE(Spin("UpDown2")->isEnabled());
    Box("CheckBox11")->click(); // the ticked one stays ticked
    EXPECT_TRUE(Box("CheckBox11")->isChecked());
    EXPECT_FALSE(Box("CheckBox12")->isChecked());
    EXPECT_EQ(S().POINTMAX, 10);

    Box("CheckBox12")->click(); // back: the place comes from the up-down
    EXPECT_EQ(S().SHOU_ITI, 0);
    EXPECT_EQ(S().POINTMAX, 2);

    Box("CheckBox6")->click();
    EXPECT_EQ(S().SHOU_ITI, 1);
    EXPECT_EQ(Spin("UpDown2")->minimum(), 1);
    EXPECT_EQ(Jouken().Control("PlaceLabel")->property("text").toString(),
              QStringLiteral("位で四捨五入"));
    const ShouJoukenBoxes boxes = Jouken().Boxes();
    EXPECT_TRUE(!boxes.ToPlace && boxes.Rounding && !boxes.UntilExact);
    EXPECT_TRUE(window->said.empty());
}

TEST_F(WindowTest, RoundingAtTheOnesPlaceIsRefusedOnce) {
    Start();
    ASSERT_EQ(S().POINTMAX, 0);
    Box("CheckBox6")->click();
    const std::vector<Said> expected{
        {QStringLiteral("整数の位では四捨五入できません。\n設定を変えて下さい。"),
         QStringLiteral("Debug")}};
    EXPECT_EQ(window->said, expected);
    EXPECT_FALSE(Box("CheckBox6")->isChecked());
    EXPECT_TRUE(Box("CheckBox12")->isChecked());
    EXPECT_EQ(S().SHOU_ITI, 0);
    // A second try says it again, once.
    Box("CheckBox6")->click();
    EXPECT_EQ(window->said.size(), 2u);
}

TEST_F(WindowTest, DivisionReadsTheConditionFromTheBoxes) {
    Start("[SPEED]\nPNTDSPFLAG00=2\n");
    Box("CheckBox6")->click(); // rounding at the 2nd place
    Type("2/3=");
    EXPECT_EQ(B().AnswerShown, QStringLiteral("0.7"));
    Box("CheckBox11")->click(); // until exact, redrawn at once
    EXPECT_EQ(B().SikiText, QStringLiteral("2/3="));
    EXPECT_EQ(S().SHOU_ITI, 2);
}

TEST_F(WindowTest, PiDigits) {
    Start();
    const struct {
        int keta;
        const char16_t* hint;
    } cases[] = {{1, u"円周率=3(1けた)"}, {15, u"円周率=3.14159265358979(15けた)"}};
    for (const auto& c : cases) {
        Spin("UpDown3")->setValue(c.keta);
        EXPECT_EQ(S().PaiKeta, c.keta);
        EXPECT_EQ(Spin("UpDown3")->toolTip(), QString::fromUtf16(c.hint));
        EXPECT_EQ(Jouken().Control("Panel2")->toolTip(), QString::fromUtf16(c.hint));
    }
    QTest::mouseClick(Jouken().Control("SpeedButton3"), Qt::LeftButton); // 標準
    EXPECT_EQ(S().PaiText, QStringLiteral("3.14"));
    EXPECT_EQ(Spin("UpDown3")->value(), 3);
    Key(Qt::Key_P);
    EXPECT_EQ(B().SikiText, QStringLiteral("3.14"));
}

TEST_F(WindowTest, DisplayBoxesActOnTheBoardAndThePanel) {
    Start("[FORMPOS]\nPANELFLAG=1\n");
    const struct {
        const char* box;
        int Settings::*flag;
        const char* panel;
    } boxes[] = {
        {"CheckBox1", &Settings::KURIAGARI, "Panel2"},
        {"CheckBox2", &Settings::KURISAGARI, "Panel3"},
        {"CheckBox3", &Settings::KAIGYO_FLAG, "Panel4"},
        {"CheckBox13", &Settings::SYOUPTLNDSP, "Panel7"},
        {"CheckBox14", &Settings::QQ_FLAG, "Panel6"},
    };
    for (const auto& b : boxes) {
        const QString before = qobject_cast<QLabel*>(Panel().Control(b.panel))->text();
        Box(b.box)->click();
        EXPECT_EQ(S().*b.flag, Box(b.box)->isChecked() ? 1 : 0) << b.box;
        EXPECT_NE(qobject_cast<QLabel*>(Panel().Control(b.panel))->text(), before) << b.box;
    }
    // The line break redraws a drawn calculation with "=" on a line of its own.
    Type("5-3=");
    const int drawnEqualX = B().EqualX;
    Box("CheckBox3")->click();
    EXPECT_NE(B().EqualX, drawnEqualX);
}

TEST_F(WindowTest, ConditionsWindowIsAToolAboveTheBoard) {
    Start("[FORMPOS]\nLEFT=100\nTOP=50\nWIDTH=700\nPANELFLAG=1\n");
    const Qt::WindowFlags flags = Jouken().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(Jouken().windowTitle(), QStringLiteral("□いろいろな条件の設定□　▲Ｆ６▼"));
    // It follows the main window.
    window->move(200, 80);
    Settle();
    EXPECT_EQ(Jouken().pos(), QPoint(200 + window->width() - 290, 80 + 230));
}

} // namespace
