// The settings panel and the keys that change settings, typed into the live window.

#include "window_harness.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Ground colour of the panel itself; the first test samples it at a point of the panel that no
// control covers.
const QColor kPanelYellow(255, 255, 0);

// Each typed setting is checked three ways: on the panel that Ctrl+P makes, on the menus and the
// Box and Spin controls apart from the panel, and in the file written at close.
TEST_F(WindowTest, TypedSettingsReachTheFileAndThePanelShows) {
    Start();
    Key(Qt::Key_A);
    Key(Qt::Key_Q);
    // The three presses end at place 3, as both PlaceBox controls and POINTMAX show below.
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Up, Qt::ControlModifier);
    // M ends with the Whiteboard radio checked and DSP_CL_TYPE 1; O ends with FONTSIZE 41 in the
    // saved file.
    Key(Qt::Key_M);
    Key(Qt::Key_O);
    // Ctrl+P shows the panel and checks both of its menu entries, the main one and the popup one.
    Key(Qt::Key_P, Qt::ControlModifier);

    // The panel is on screen: yellow where no control covers it.
    ASSERT_TRUE(Panel().isVisible());
    // The grab covers the whole window, so the sampling point must be given in window coordinates.
    const QImage shot = window->grab().toImage();
    // mapTo turns the panel-local point (291, 2), near the panel's top edge, into those window
    // coordinates.
    const QPoint free = Panel().mapTo(window.get(), QPoint(291, 2));
    EXPECT_EQ(shot.pixelColor(free), kPanelYellow);
    // Toggle captions end in × while their setting is off and in ◎ while it is on.
    EXPECT_EQ(PanelText("CarriesToggle"), QStringLiteral("くり上がり(A)×"));
    EXPECT_EQ(PanelText("LabelsToggle"), QStringLiteral("名称表示(Q)◎"));
    EXPECT_EQ(PanelControl<QSpinBox>("PlaceBox")->value(), 3);
    EXPECT_TRUE(PanelControl<QRadioButton>("Whiteboard")->isChecked());
    EXPECT_TRUE(window->Menus().panelMain->isChecked());
    EXPECT_TRUE(window->Menus().panelPopup->isChecked());
    // The same settings as read back from the Box and Spin controls, not from the panel's own.
    EXPECT_FALSE(Box("CarriesBox")->isChecked());
    EXPECT_TRUE(Box("LabelsBox")->isChecked());
    EXPECT_EQ(Spin("PlaceBox")->value(), 3);
    // While the panel shows, the board's PanelOffset is 65; the file keeps that number as HARUFA.
    EXPECT_EQ(B().PanelOffset, 65);

    // CloseAndRead closes the window and parses the file it wrote, so these are the values the
    // next start would read.
    const Settings saved = CloseAndRead();
    EXPECT_EQ(saved.KURIAGARI, 0);
    EXPECT_EQ(saved.QQ_FLAG, 1);
    EXPECT_EQ(saved.POINTMAX, 3);
    EXPECT_EQ(saved.DSP_CL_TYPE, 1);
    EXPECT_EQ(saved.FONTSIZE, 41);
    EXPECT_EQ(saved.PANELFLAG, 1);
    EXPECT_EQ(saved.HARUFA, 65);
}

// The start does not wait for a hidden panel; made later, it shows the settings of that moment.
TEST_F(WindowTest, AHiddenPanelIsMadeWhenFirstShown) {
    Start("[SPEED]\nPNTDSPFLAG00=4\n");
    // No SettingsPanel child exists yet: a start whose file leaves the panel hidden does not build
    // it.
    EXPECT_EQ(window->findChild<SettingsPanel*>(), nullptr);
    // The condition changes before the panel exists, so the panel has to read it at the moment it
    // is made.
    Box("UntilExactBox")->click();
    Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(window->findChild<SettingsPanel*>(), nullptr);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(PanelText("QuotientCaption"), QStringLiteral("割り切れるまで割り進む"));
    // The up-down keeps the place it had, for the way back.
    EXPECT_EQ(PanelControl<QSpinBox>("PlaceBox")->value(), 4);
    // Going back to the to-place condition takes POINTMAX from the place the up-down kept, 4.
    Box("ToPlaceBox")->click();
    EXPECT_EQ(S().POINTMAX, 4);
    EXPECT_EQ(PanelControl<QSpinBox>("PlaceBox")->value(), 4);
}

TEST_F(WindowTest, TheConditionsWindowIsMadeWhenFirstOpened) {
    // The file gives a configured speed of 8 with automatic steps on.
    Start("[SPEED]\nENZANSPEED=8\n[STEPDSP]\nAUTOSTEP=1\n");
    EXPECT_EQ(window->findChild<ConditionsWindow*>(), nullptr);
    Key(Qt::Key_Up, Qt::ShiftModifier); // the pause moves, the configured speed does not
    // The conditions window is built only on this first F6; it then shows the file's AutoStepBox
    // and the pause as Shift+Up left it.
    Key(Qt::Key_F6);
    ASSERT_NE(window->findChild<ConditionsWindow*>(), nullptr);
    EXPECT_TRUE(Jouken().isVisible());
    EXPECT_TRUE(Box("AutoStepBox")->isChecked());
    EXPECT_EQ(Spin("StepTimeBox")->value(), B().StepDelay);
    // One Shift+Up leaves StepDelay at 9 while ENZANSPEED stays at the file's 8.
    EXPECT_EQ(B().StepDelay, 9);
    EXPECT_EQ(S().ENZANSPEED, 8);
}

TEST_F(WindowTest, QuotientPlaceKeysStayInRange) {
    // Place 9 comes from the file; the two Ctrl+PageUp presses would pass 10 and stop there.
    Start("[SPEED]\nPNTDSPFLAG00=9\n");
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(S().POINTMAX, 10);
    // Twelve presses more than span 10 down to 0, so the floor of 0 is reached and held, and
    // PNTDSPFLAG00 follows POINTMAX.
    for (int i = 0; i < 12; ++i)
        Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(S().POINTMAX, 0);
    EXPECT_EQ(S().PNTDSPFLAG00, 0);

    // Rounding keeps at least one decimal place.
    S().SHOU_ITI = kShouRounding;
    // The settings are written directly, with rounding at place 1; one Ctrl+PageDown then leaves
    // the place at 1 instead of 0.
    S().POINTMAX = 1;
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(S().POINTMAX, 1);
}

TEST_F(WindowTest, StepPauseKeysShowThePauseOnBothControls) {
    Start();
    // From 95, eleven Shift+PageUp presses must pass 100, so the result shows the cap of 100
    // whatever each press adds.
    B().StepDelay = 95;
    for (int i = 0; i < 11; ++i)
        Key(Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(B().StepDelay, 100);
    // The panel's StepNumber edit shows the same pause as text.
    EXPECT_EQ(PanelControl<QLineEdit>("StepNumber")->text(), QStringLiteral("100"));
    // Shift+Down takes one off, 100 to 99, and the StepTimeBox spin follows.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Spin("StepTimeBox")->value(), 99);
    EXPECT_EQ(S().ENZANSPEED, 0); // the pause moves, the configured speed does not
}

TEST_F(WindowTest, PanelTogglesActThroughTheirKeys) {
    // WIDTH=900 gives the panel room for every toggle; at 500 whole groups are left out.
    Start("[FORMPOS]\nPANELFLAG=1\nWIDTH=900\n");
    // Each row names a panel toggle, the Settings field its click should flip, and its caption
    // while that field is 1.
    const struct {
        const char* panel;
        int Settings::*flag;
        const char16_t* onCaption;
    } toggles[] = {
        {"CarriesToggle", &Settings::KURIAGARI, u"くり上がり(A)◎"},
        {"BorrowsToggle", &Settings::KURISAGARI, u"くり下がり(S)◎"},
        {"LineBreakToggle", &Settings::KAIGYO_FLAG, u"＝で改行(L)◎"},
        {"LabelsToggle", &Settings::QQ_FLAG, u"名称表示(Q)◎"},
        {"ReferenceLinesToggle", &Settings::SYOUPTLNDSP, u"参考線(B)◎"},
    };
    for (const auto& t : toggles) {
        // The member pointer reads whichever field this row is about.
        const int before = S().*t.flag;
        QTest::mouseClick(PanelControl(t.panel), Qt::LeftButton);
        // Settle lets the events queued by the click run before anything is read.
        Settle();
        // The flags hold 0 or 1, so 1 - before is the flipped value.
        EXPECT_EQ(S().*t.flag, 1 - before) << t.panel;
        // Both sides are booleans: the on caption shows exactly when the field is 1 and is absent
        // when it is 0.
        EXPECT_EQ(PanelText(t.panel) == QString::fromUtf16(t.onCaption), S().*t.flag == 1)
            << t.panel;
    }
}

TEST_F(WindowTest, ToggleColoursFollowTheSetting) {
    Start("[FORMPOS]\nPANELFLAG=1\n[DSPORNOT]\nKURIAGARI=0\n");
    // Samples the toggle's own grab at (4, 10), near its left edge.
    auto background = [this](const char* name) {
        return PanelControl(name)->grab().toImage().pixelColor(4, 10);
    };
    // With carries off the carries toggle is blue; the reference-lines toggle, as it starts, is
    // green.
    EXPECT_EQ(background("CarriesToggle"), QColor(0, 0, 255));
    EXPECT_EQ(background("ReferenceLinesToggle"), QColor(0, 255, 0));
    Key(Qt::Key_A);
    // A turns carries on and the same toggle repaints red.
    EXPECT_EQ(background("CarriesToggle"), QColor(255, 0, 0));
}

TEST_F(WindowTest, PushButtonsOpenAndCloseTheConditionsWindow) {
    Start("[FORMPOS]\nPANELFLAG=1\nWIDTH=900\n");
    // The division-conditions button shows the conditions window, and JoukenShown agrees.
    QTest::mouseClick(PanelControl("DivisionConditionsButton"), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Jouken().isVisible());
    EXPECT_TRUE(window->JoukenShown());
    // The step-conditions button, clicked while the window shows, hides it; F6 and J then show and
    // hide it from the keyboard.
    QTest::mouseClick(PanelControl("StepConditionsButton"), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(Jouken().isVisible());
    Key(Qt::Key_F6);
    EXPECT_TRUE(Jouken().isVisible());
    Key(Qt::Key_J);
    EXPECT_FALSE(Jouken().isVisible());
}

TEST_F(WindowTest, HidingThePanelResetsTheBoardHigher) {
    Start("[FORMPOS]\nPANELFLAG=1\nWIDTH=900\n");
    Type("12+3");
    // The cursor's row while the panel shows, kept to measure the move once the panel goes.
    const int typedY = B().CursorY;
    QTest::mouseClick(PanelControl("CloseButton"), Qt::LeftButton);
    Settle();
    // Closing the panel clears PANELFLAG and HARUFA and moves the cursor up by the 65 the panel
    // had taken.
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_EQ(S().PANELFLAG, 0);
    EXPECT_EQ(S().HARUFA, 0);
    // The typed expression leaves SikiText but is kept in MaeSiki.
    EXPECT_TRUE(B().SikiText.isEmpty());
    EXPECT_EQ(B().MaeSiki, QStringLiteral("12+3"));
    EXPECT_EQ(B().CursorY, typedY - 65);
    EXPECT_FALSE(window->Menus().panelMain->isChecked());
}

TEST_F(WindowTest, ColourSchemeIsRefusedWhileTyping) {
    Start("[FORMPOS]\nPANELFLAG=1\nWIDTH=900\n");
    Type("12");
    // With 12 typed, the Whiteboard click is refused: one beep, the scheme stays 0 and Blackboard
    // stays checked.
    QTest::mouseClick(PanelControl("Whiteboard"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(S().DSP_CL_TYPE, 0);
    EXPECT_EQ(window->beeps, 1);
    EXPECT_TRUE(PanelControl<QRadioButton>("Blackboard")->isChecked());
    // M is refused the same way and adds a second beep.
    Key(Qt::Key_M);
    EXPECT_EQ(S().DSP_CL_TYPE, 0);
    EXPECT_EQ(window->beeps, 2);

    // Delete empties the expression; after that the same click changes the scheme.
    Key(Qt::Key_Delete);
    QTest::mouseClick(PanelControl("Whiteboard"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(S().DSP_CL_TYPE, 1);
    // Choosing the scheme already shown changes nothing.
    QTest::mouseClick(PanelControl("Whiteboard"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(S().DSP_CL_TYPE, 1);
    // The conditions window's Whiteboard radio follows the panel's choice.
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Jouken().Control("Whiteboard"))->isChecked());
}

TEST_F(WindowTest, ReferenceLinesKeyBeepsWhileTyping) {
    Start();
    // With nothing typed, B only beeps and the reference lines stay off.
    Key(Qt::Key_B);
    EXPECT_EQ(window->beeps, 1);
    EXPECT_EQ(S().SYOUPTLNDSP, 0);
    Type("7/2=");
    // Once 7/2= is answered, B turns them on and ReferenceLinesBox follows.
    Key(Qt::Key_B);
    EXPECT_EQ(S().SYOUPTLNDSP, 1);
    EXPECT_TRUE(Box("ReferenceLinesBox")->isChecked());
}

TEST_F(WindowTest, RoundingAtTheOnesPlaceIsRefusedOnThePanel) {
    // Rounding with place 1 from the file; the panel's PlaceBox cannot go under 1.
    Start("[SHOUJOUKEN]\nSHOU_ITI=1\n[SPEED]\nPNTDSPFLAG00=1\n");
    ASSERT_EQ(S().POINTMAX, 1);
    EXPECT_EQ(PanelControl<QSpinBox>("PlaceBox")->minimum(), 1);
    // ChoosePanelPlace is called directly because the spin box's minimum keeps 0 out of reach
    // through the spin box itself.
    window->ChoosePanelPlace(0);
    // The refusal is a single message, text and title, recorded in said; the place stays 1.
    const std::vector<Said> expected{
        {QStringLiteral("整数の位では四捨五入できません。\n設定を変えて下さい。"),
         QStringLiteral("ご注意!!")}};
    EXPECT_EQ(window->said, expected);
    EXPECT_EQ(S().POINTMAX, 1);
    EXPECT_EQ(PanelControl<QSpinBox>("PlaceBox")->value(), 1);

    // An allowed place, 4, reaches POINTMAX, PNTDSPFLAG00 and the Spin control alike.
    window->ChoosePanelPlace(4);
    EXPECT_EQ(S().POINTMAX, 4);
    EXPECT_EQ(S().PNTDSPFLAG00, 4);
    EXPECT_EQ(Spin("PlaceBox")->value(), 4);
}

TEST_F(WindowTest, PanelPlaceRecalculatesOnlyWhenLinked) {
    Start("[FORMPOS]\nPANELFLAG=1\nWIDTH=900\n");
    Type("7/4=");
    // At the starting place, 7/4 shows as 1.
    ASSERT_EQ(B().AnswerShown, QStringLiteral("1"));
    PanelControl<QSpinBox>("PlaceBox")->setValue(2);
    Settle();
    // Place 2 recalculates at once: 7/4 = 1.75 exactly.
    EXPECT_EQ(B().AnswerShown, QStringLiteral("1.75"));

    Box("RendoBox")->click(); // "÷で変更/表示を連動(U)" off
    EXPECT_EQ(S().RENDOFLAG, 0);
    EXPECT_EQ(Panel().Control("RendoMarker")->toolTip(),
              QStringLiteral("割り算で、条件の変更と表示が連動しない(一部)。"));
    // Unlinked, place 1 changes POINTMAX, but the shown 1.75 is not redone.
    PanelControl<QSpinBox>("PlaceBox")->setValue(1);
    Settle();
    EXPECT_EQ(S().POINTMAX, 1);
    EXPECT_EQ(B().AnswerShown, QStringLiteral("1.75"));
    // The zero-row button recalculates whatever the linkage says.
    QTest::mouseClick(PanelControl("Shou0Button"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(S().SHOU0_DSP, 1);
    EXPECT_EQ(PanelControl<QPushButton>("Shou0Button")->text(), QStringLiteral("●"));
    // Redone at place 1, 1.75 becomes 1.7: the digits past the place are cut, not rounded up to
    // 1.8.
    EXPECT_EQ(B().AnswerShown, QStringLiteral("1.7"));
}

TEST_F(WindowTest, DivisionGroupFollowsTheCondition) {
    Start("[FORMPOS]\nPANELFLAG=1\nWIDTH=900\n");
    Box("UntilExactBox")->click(); // until exact
    // Until exact hides the place box and its unit and shows the ten-place note instead.
    EXPECT_TRUE(PanelControl("PlaceBox")->isHidden());
    EXPECT_TRUE(PanelControl("PlaceUnit")->isHidden());
    EXPECT_FALSE(PanelControl("PlaceNote")->isHidden());
    EXPECT_EQ(PanelText("PlaceNote"), QStringLiteral("(Max小数第10位まで)"));
    EXPECT_EQ(PanelText("QuotientCaption"), QStringLiteral("割り切れるまで割り進む"));

    Box("RoundingBox")->click(); // rounding
    // Rounding relabels the unit, adds the rounding note, hides the until-exact note and lifts the
    // place box's minimum to 1.
    EXPECT_EQ(PanelText("PlaceUnit"), QStringLiteral("位で"));
    EXPECT_EQ(PanelText("ConditionNote"), QStringLiteral("四捨五入"));
    EXPECT_TRUE(PanelControl("PlaceNote")->isHidden());
    EXPECT_EQ(PanelControl<QSpinBox>("PlaceBox")->minimum(), 1);

    // However the captions fall, none overlaps another.
    for (int condition : {0, 1, 2}) {
        // Condition 0 picks to place, 1 rounding and 2 until exact.
        Box(condition == 0   ? "ToPlaceBox"
            : condition == 1 ? "RoundingBox"
                             : "UntilExactBox")
            ->click();
        QWidget* group = PanelControl("DivisionGroup");
        std::vector<QRect> shown;
        // Only direct children share the group's coordinates, which are what geometry() and rect()
        // compare.
        for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isHidden tests the child's own hidden flag, so the check holds even while the group
            // itself is off screen.
            if (child->isHidden()) continue;
            EXPECT_TRUE(group->rect().contains(child->geometry())) << condition;
            // Each child is compared with all those shown before it, so every pair is checked
            // once.
            for (const QRect& other : shown)
                EXPECT_FALSE(other.intersects(child->geometry())) << condition;
            shown.push_back(child->geometry());
        }
    }
}

TEST_F(WindowTest, ANarrowWindowLeavesOutWholeGroups) {
    // At WIDTH=500 the close button and the reference-lines toggle stay, and the division group is
    // left out whole rather than cut.
    Start("[FORMPOS]\nPANELFLAG=1\nWIDTH=500\n");
    QWidget* close = PanelControl("CloseButton");
    EXPECT_TRUE(close->isVisible());
    EXPECT_LE(close->geometry().right(), Panel().width());
    EXPECT_TRUE(PanelControl("ReferenceLinesToggle")->isVisible());
    EXPECT_FALSE(PanelControl("DivisionGroup")->isVisible());
    // Widened to 900, the step group has room again and stands left of the close button.
    window->resize(900, 300);
    Settle();
    EXPECT_TRUE(PanelControl("StepGroup")->isVisible());
    EXPECT_LT(PanelControl("StepGroup")->geometry().right(), close->x());
}

} // namespace

// 「画面既定値サイズ」 is 840 x 780: every group of the panel has room there, whatever the
// quotient condition makes the division group say.
TEST_F(WindowTest, AtTheDefaultScreenSizeEveryGroupShows) {
    for (int condition : {kShouToPlace, kShouRounding, kShouUntilExact}) {
        // SCOPED_TRACE labels any failure with the condition in force.
        SCOPED_TRACE(condition);
        // The temporary std::string lives to the end of the full expression, so the c_str()
        // pointer holds for the whole Start call.
        Start(QStringLiteral("[FORMPOS]\nPANELFLAG=1\nWIDTH=840\nHEIGHT=780\n"
                             "[SHOUJOUKEN]\nSHOU_ITI=%1\n")
                  .arg(condition)
                  .toStdString()
                  .c_str());
        for (const char* name : {"DivisionGroup", "SizeGroup", "ColourGroup", "StepGroup",
                                 "CloseButton", "ReferenceLinesToggle"}) {
            EXPECT_TRUE(PanelControl(name)->isVisible()) << name;
            EXPECT_LE(PanelControl(name)->geometry().right(), Panel().width()) << name;
        }
        // The step group also ends before the close button begins.
        EXPECT_LT(PanelControl("StepGroup")->geometry().right(), PanelControl("CloseButton")->x());
    }
}

// Under a dark desktop palette the panel and the conditions window keep dark text on their
// light grounds: every caption stays readable.
TEST_F(WindowTest, DarkDesktopPalettesLeaveEveryCaptionReadable) {
    // The desktop palette is kept so that the end of the test can restore it for later tests.
    const QPalette desktop = QApplication::palette();
    // A palette built from one button colour, then given dark grounds and white text.
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    Start("[FORMPOS]\nPANELFLAG=1\nWIDTH=900\n");
    // Both the panel and the conditions window are walked, with their labels at any depth.
    for (QWidget* top : {static_cast<QWidget*>(&Panel()), static_cast<QWidget*>(&Jouken())}) {
        for (QLabel* label : top->findChildren<QLabel*>()) {
            // A clickable panel states its colours in its own style sheet.
            if (label->text().isEmpty() || !label->styleSheet().isEmpty()) continue;
            // The ground a caption stands on: the nearest of it and its parents that paints one.
            const QWidget* ground = label;
            // Stops at the top window, at a widget that fills its own background, or at one with a
            // style sheet.
            while (!ground->isWindow() && !ground->autoFillBackground() &&
                   ground->styleSheet().isEmpty())
                ground = ground->parentWidget();
            // Lightness runs from 0 to 255; text and ground must differ by more than 90.
            const int text = label->palette().color(QPalette::WindowText).lightness();
            const int back = ground->palette().color(QPalette::Window).lightness();
            EXPECT_GT(std::abs(text - back), 90)
                << label->objectName().toStdString() << " " << label->text().toStdString() << " "
                << label->palette().color(QPalette::WindowText).name().toStdString() << " on "
                << ground->palette().color(QPalette::Window).name().toStdString();
        }
    }
    QApplication::setPalette(desktop);
}
