// The conditions window: filling at start-up, the step pair, the quotient conditions and pi.

#include "window_harness.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// StepStart holds one settings file, the ticks both step boxes should show after filling, the
// AUTOSTEP and STEPFLAG values left in the settings, and the caption of the panel's StepMode
// label.
struct StepStart {
    const char* ini;
    bool autoTicked, manualTicked;
    int autoStep, stepFlag;
    const char16_t* panelMode;
};

// The fixture adds a parameter to WindowTest so that each StepStart runs the same test on its own
// window.
class StepFilling : public WindowTest, public ::testing::WithParamInterface<StepStart> {};

TEST_P(StepFilling, TheStepBoxesDecideTheMode) {
    const StepStart& c = GetParam();
    Start(c.ini);
    EXPECT_EQ(Box("AutoStepBox")->isChecked(), c.autoTicked);
    EXPECT_EQ(Box("ManualStepBox")->isChecked(), c.manualTicked);
    EXPECT_EQ(S().AUTOSTEP, c.autoStep);
    EXPECT_EQ(S().STEPFLAG, c.stepFlag);
    // While either step mode is on, the step delay is the file's ENZANSPEED of 6; otherwise it is
    // 0.
    EXPECT_EQ(B().StepDelay, c.autoStep || c.stepFlag ? 6 : 0);
    EXPECT_EQ(qobject_cast<QLabel*>(Panel().Control("StepMode"))->text(),
              QString::fromUtf16(c.panelMode));
}

// STEPFLAG=1 with AUTOSTEP=0 leaves both boxes unticked and both values 0. With both set to 1,
// manual stepping wins and AUTOSTEP is cleared. AUTOSTEP=1 alone gives automatic stepping.
INSTANTIATE_TEST_SUITE_P(
    Files, StepFilling,
    ::testing::Values(StepStart{"[SPEED]\nENZANSPEED=6\n[STEPDSP]\nAUTOSTEP=0\nSTEPFLAG=1\n", false,
                                false, 0, 0, u"なし"},
                      StepStart{"[SPEED]\nENZANSPEED=6\n[STEPDSP]\nAUTOSTEP=1\nSTEPFLAG=1\n", false,
                                true, 0, 1, u"手動"},
                      StepStart{"[SPEED]\nENZANSPEED=6\n[STEPDSP]\nAUTOSTEP=1\nSTEPFLAG=0\n", true,
                                false, 1, 0, u"自動"}));

// At most one step box is ticked at a time. Automatic stepping enables the panel's StepNumber
// field and manual stepping disables it; unticking the last box resets both flags and the delay to
// 0.
TEST_F(WindowTest, StepBoxesAreAPair) {
    Start("[SPEED]\nENZANSPEED=8\n");
    Box("AutoStepBox")->click(); // 自動
    EXPECT_EQ(std::make_tuple(S().AUTOSTEP, S().STEPFLAG, B().StepDelay), std::make_tuple(1, 0, 8));
    EXPECT_TRUE(Panel().Control("StepNumber")->isEnabled());
    Box("ManualStepBox")->click(); // 手動 unticks 自動
    EXPECT_FALSE(Box("AutoStepBox")->isChecked());
    EXPECT_EQ(std::make_tuple(S().AUTOSTEP, S().STEPFLAG, B().StepDelay), std::make_tuple(0, 1, 8));
    EXPECT_FALSE(Panel().Control("StepNumber")->isEnabled());
    Box("ManualStepBox")->click();
    EXPECT_EQ(std::make_tuple(S().AUTOSTEP, S().STEPFLAG, B().StepDelay), std::make_tuple(0, 0, 0));

    // The step time: the configured speed, and the pause while automatic.
    Box("AutoStepBox")->click();
    // The step time box writes ENZANSPEED, the board's delay and the panel's StepNumber text
    // together.
    Spin("StepTimeBox")->setValue(12);
    EXPECT_EQ(S().ENZANSPEED, 12);
    EXPECT_EQ(B().StepDelay, 12);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Panel().Control("StepNumber"))->text(),
              QStringLiteral("12"));
}

TEST_F(WindowTest, FillingShowsTheFileAndRunsNoStrayAction) {
    // The file's values are only shown while the boxes are filled: a ticked labels box gives the
    // panel caption ending in ◎, and no message, beep or window appears.
    Start("[DSPHELP]\nSYOUPTLNDSP=0\n[EXPLAIN]\nQQ_FLAG=1\n[DSPORNOT]\nRENDOFLAG=0\n");
    EXPECT_FALSE(Box("ReferenceLinesBox")->isChecked());
    EXPECT_TRUE(Box("LabelsBox")->isChecked());
    EXPECT_FALSE(Box("RendoBox")->isChecked());
    EXPECT_EQ(qobject_cast<QLabel*>(Panel().Control("LabelsToggle"))->text(),
              QStringLiteral("名称表示(Q)◎"));
    EXPECT_TRUE(window->said.empty());
    EXPECT_EQ(window->beeps, 0);
    EXPECT_FALSE(Jouken().isVisible());
}

TEST_F(WindowTest, QuotientConditionsBehaveAsRadioButtons) {
    // A decimal place of 2 in the file starts with the "to a place" condition ticked.
    Start("[SPEED]\nPNTDSPFLAG00=2\n");
    EXPECT_TRUE(Box("ToPlaceBox")->isChecked());

    // Until exact sets POINTMAX to 10 and disables the place box; clicking the ticked box again
    // leaves it ticked.
    Box("UntilExactBox")->click();
    EXPECT_EQ(S().SHOU_ITI, kShouUntilExact);
    EXPECT_EQ(S().POINTMAX, 10);
    EXPECT_FALSE(Spin("PlaceBox")->isEnabled());
    Box("UntilExactBox")->click(); // the ticked one stays ticked
    EXPECT_TRUE(Box("UntilExactBox")->isChecked());
    EXPECT_FALSE(Box("ToPlaceBox")->isChecked());
    EXPECT_EQ(S().POINTMAX, 10);

    // Returning to "to a place" takes the place again from the spin box, giving 2.
    Box("ToPlaceBox")->click(); // back: the place comes from the up-down
    EXPECT_EQ(S().SHOU_ITI, kShouToPlace);
    EXPECT_EQ(S().POINTMAX, 2);

    // Rounding raises the place box's minimum to 1 and changes its label to 位で四捨五入; Boxes reports
    // exactly one condition ticked.
    Box("RoundingBox")->click();
    EXPECT_EQ(S().SHOU_ITI, kShouRounding);
    EXPECT_EQ(Spin("PlaceBox")->minimum(), 1);
    EXPECT_EQ(Jouken().Control("PlaceLabel")->property("text").toString(),
              QStringLiteral("位で四捨五入"));
    const ShouJoukenBoxes boxes = Jouken().Boxes();
    EXPECT_TRUE(!boxes.ToPlace && boxes.Rounding && !boxes.UntilExact);
    EXPECT_TRUE(window->said.empty());
}

// With the default place 0, rounding is refused with a message titled Debug, and the "to a place"
// condition stays ticked. Each further try adds exactly one more message.
TEST_F(WindowTest, RoundingAtTheOnesPlaceIsRefusedOnce) {
    Start();
    ASSERT_EQ(S().POINTMAX, 0);
    Box("RoundingBox")->click();
    const std::vector<Said> expected{
        {QStringLiteral("整数の位では四捨五入できません。\n設定を変えて下さい。"),
         QStringLiteral("Debug")}};
    EXPECT_EQ(window->said, expected);
    EXPECT_FALSE(Box("RoundingBox")->isChecked());
    EXPECT_TRUE(Box("ToPlaceBox")->isChecked());
    EXPECT_EQ(S().SHOU_ITI, kShouToPlace);
    // A second try says it again, once.
    Box("RoundingBox")->click();
    EXPECT_EQ(window->said.size(), 2u);
}

TEST_F(WindowTest, DivisionReadsTheConditionFromTheBoxes) {
    Start("[SPEED]\nPNTDSPFLAG00=2\n");
    // Rounding at the second decimal place turns 2/3 = 0.666… into 0.7.
    Box("RoundingBox")->click(); // rounding at the 2nd place
    Type("2/3=");
    EXPECT_EQ(B().AnswerShown, QStringLiteral("0.7"));
    // Changing the condition redraws the calculation at once, keeping its expression text.
    Box("UntilExactBox")->click(); // until exact, redrawn at once
    EXPECT_EQ(B().SikiText, QStringLiteral("2/3="));
    EXPECT_EQ(S().SHOU_ITI, kShouUntilExact);
}

TEST_F(WindowTest, PiDigits) {
    Start();
    const struct {
        int keta;
        const char16_t* hint;
    } cases[] = {{1, u"円周率=3(1けた)"}, {15, u"円周率=3.14159265358979(15けた)"}};
    // The digit count includes the integer 3, so 1 shows only "3" and 15 shows 3.14159265358979.
    // The same hint is set on the spin box and on the PiHint control.
    for (const auto& c : cases) {
        Spin("PiDigitsBox")->setValue(c.keta);
        EXPECT_EQ(S().PaiKeta, c.keta);
        EXPECT_EQ(Spin("PiDigitsBox")->toolTip(), QString::fromUtf16(c.hint));
        EXPECT_EQ(Jouken().Control("PiHint")->toolTip(), QString::fromUtf16(c.hint));
    }
    // The standard button sets π to "3.14" and the count to its 3 digits; the P key then types
    // that text onto the board.
    QTest::mouseClick(Jouken().Control("StandardPiButton"), Qt::LeftButton); // 標準
    EXPECT_EQ(S().PaiText, QStringLiteral("3.14"));
    EXPECT_EQ(Spin("PiDigitsBox")->value(), 3);
    Key(Qt::Key_P);
    EXPECT_EQ(B().SikiText, QStringLiteral("3.14"));
}

TEST_F(WindowTest, DisplayBoxesActOnTheBoardAndThePanel) {
    Start("[FORMPOS]\nPANELFLAG=1\n");
    const struct {
        const char* box;
        // A member pointer lets one loop check a different Settings field for each box.
        int Settings::*flag;
        const char* panel;
    } boxes[] = {
        {"CarriesBox", &Settings::KURIAGARI, "CarriesToggle"},
        {"BorrowsBox", &Settings::KURISAGARI, "BorrowsToggle"},
        {"LineBreakBox", &Settings::KAIGYO_FLAG, "LineBreakToggle"},
        {"ReferenceLinesBox", &Settings::SYOUPTLNDSP, "ReferenceLinesToggle"},
        {"LabelsBox", &Settings::QQ_FLAG, "LabelsToggle"},
    };
    for (const auto& b : boxes) {
        const QString before = qobject_cast<QLabel*>(Panel().Control(b.panel))->text();
        Box(b.box)->click();
        // The field holds 1 when the box is ticked and 0 when it is not, and the panel toggle's
        // caption must change with it.
        EXPECT_EQ(S().*b.flag, Box(b.box)->isChecked() ? 1 : 0) << b.box;
        EXPECT_NE(qobject_cast<QLabel*>(Panel().Control(b.panel))->text(), before) << b.box;
    }
    // The line break redraws a drawn calculation with "=" on a line of its own.
    Type("5-3=");
    const int drawnEqualX = B().EqualX;
    Box("LineBreakBox")->click();
    // Turning on the line break puts "=" on its own line, so its position moves.
    EXPECT_NE(B().EqualX, drawnEqualX);
    // ... at once, as the L key does: the board shows the whole new drawing.
    EXPECT_EQ(static_cast<size_t>(window->player().Visible()),
              window->board().Screen().Ops().size());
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
    // The window sits 290 pixels left of the main window's right edge and 230 below its top: for a
    // width of 700 at (200, 80) that is (610, 310).
    EXPECT_EQ(Jouken().pos(), QPoint(200 + window->width() - 290, 80 + 230));
}

} // namespace
