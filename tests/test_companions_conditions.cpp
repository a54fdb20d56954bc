// The conditions window on its own: what each control writes, and what it asks of the window
// that owns it.

#include "board_fixture.h"
#include "windows/conditionswindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Option = ConditionsWindow::Option;

// The window is built on these members. Its three signals are collected into options, finished and
// stepChanges.
struct Conditions : ::testing::Test {
    QWidget owner;
    Settings s;
    BoardState b;
    FakeHost host;
    ConditionsWindow window{&owner, s, b, host};
    std::vector<Option> options;
    int finished = 0;
    int stepChanges = 0;

    Conditions() {
        QObject::connect(&window, &ConditionsWindow::OptionChanged,
                         [this](Option option) { options.push_back(option); });
        QObject::connect(&window, &ConditionsWindow::ActionsFinished, [this] { ++finished; });
        QObject::connect(&window, &ConditionsWindow::StepSettingsChanged,
                         [this] { ++stepChanges; });
        window.FormCreate();
        // Signals emitted while the form is built are cleared, so tests see only their own clicks.
        Forget();
    }

    void Forget() {
        options.clear();
        finished = 0;
        stepChanges = 0;
    }
    QCheckBox* Box(const char* name) {
        auto* box = qobject_cast<QCheckBox*>(window.Control(name));
        // EXPECT rather than ASSERT, because gtest's ASSERT needs a void function. A missing box
        // still reports its name.
        EXPECT_NE(box, nullptr) << name;
        return box;
    }
};

TEST_F(Conditions, EachDisplayBoxWritesItsSettingAndNamesItsOption) {
    const struct {
        const char* box;
        // A pointer to the Settings int the box must write.
        int Settings::*flag;
        Option option;
    } boxes[] = {
        {"CarriesBox", &Settings::KURIAGARI, Option::Carries},
        {"BorrowsBox", &Settings::KURISAGARI, Option::Borrows},
        {"LineBreakBox", &Settings::KAIGYO_FLAG, Option::LineBreak},
        {"RendoBox", &Settings::RENDOFLAG, Option::Rendo},
        {"ReferenceLinesBox", &Settings::SYOUPTLNDSP, Option::ReferenceLines},
        {"LabelsBox", &Settings::QQ_FLAG, Option::Labels},
        {"MulSplitZerosBox", &Settings::MulSplitZeros, Option::MulSplitZeros},
        {"DivCancelZerosBox", &Settings::DivCancelZeros, Option::DivCancelZeros},
    };
    for (const auto& c : boxes) {
        // Both ways: ticked and unticked again.
        for (int click = 0; click < 2; ++click) {
            Forget();
            Box(c.box)->click();
            // The flag follows the tick as 1 or 0, checked on both clicks.
            EXPECT_EQ(s.*c.flag, Box(c.box)->isChecked() ? 1 : 0) << c.box;
            // Each click names only its own option and finishes exactly once.
            EXPECT_EQ(options, std::vector<Option>{c.option}) << c.box;
            EXPECT_EQ(finished, 1) << c.box;
        }
    }
}

// Ticking "手動" unticks "自動", whose action runs inside the click's own: the owner hears of
// every change but shows the settings once, after the click.
TEST_F(Conditions, TheStepPairFinishesOncePerClick) {
    s.ENZANSPEED = 9;
    ASSERT_FALSE(Box("AutoStepBox")->isChecked());
    Box("AutoStepBox")->click();
    // Ticking auto copies ENZANSPEED into StepDelay and clears STEPFLAG.
    EXPECT_EQ(std::make_tuple(s.AUTOSTEP, s.STEPFLAG, b.StepDelay), std::make_tuple(1, 0, 9));
    EXPECT_EQ(stepChanges, 1);
    EXPECT_EQ(finished, 1);

    Forget();
    // The nested untick of auto adds a second step change, yet finished stays at 1 and no option
    // is named.
    Box("ManualStepBox")->click();
    EXPECT_FALSE(Box("AutoStepBox")->isChecked());
    EXPECT_EQ(std::make_tuple(s.AUTOSTEP, s.STEPFLAG, b.StepDelay), std::make_tuple(0, 1, 9));
    EXPECT_EQ(stepChanges, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(options.empty());
}

TEST_F(Conditions, ButtonsAskTheOwnerAndCloseHidesTheWindow) {
    using Signal = void (ConditionsWindow::*)();
    // Close is paired with Hidden, the only entry whose signal is not a click signal.
    const std::pair<const char*, Signal> buttons[] = {
        {"FontButton", &ConditionsWindow::FontClicked},
        {"HelpButton", &ConditionsWindow::HelpClicked},
        {"BiggerButton", &ConditionsWindow::BiggerClicked},
        {"SmallerButton", &ConditionsWindow::SmallerClicked},
        {"CloseButton", &ConditionsWindow::Hidden},
    };
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& button : buttons)
        spies.push_back(std::make_unique<QSignalSpy>(&window, button.second));
    // The window is shown so that Close can be seen to hide it.
    window.show();
    for (size_t i = 0; i < std::size(buttons); ++i) {
        auto* button = qobject_cast<QPushButton*>(window.Control(buttons[i].first));
        ASSERT_NE(button, nullptr) << buttons[i].first;
        button->click();
        for (size_t j = 0; j < spies.size(); ++j) {
            // After button i, signals 0 to i have each fired once and later ones not at all: each
            // click emits only its own signal.
            EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0)
                << "after " << buttons[i].first << ", signal of " << buttons[j].first;
        }
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(options.empty());
    // None of these buttons names an option or sends ActionsFinished.
    EXPECT_EQ(finished, 0);
}

} // namespace
