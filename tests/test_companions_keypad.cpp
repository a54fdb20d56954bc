// The keypad: what each button sends, where the keyboard goes afterwards, the in-use flag
// the main window's timer reads, and where the keypad stands.

#include "board_fixture.h"
#include "test_companions_util.h"
#include "windows/companionplacement.h"
#include "windows/inputform.h"

#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Keypad : ::testing::Test {
    MainStandIn main;
    TInputFormM* keypad = new TInputFormM(&main.window);
    QString typed;

    Keypad() {
        QObject::connect(keypad, &TInputFormM::CharTyped, [this](QChar ch) { typed += ch; });
        keypad->show();
    }

    void Click(const char* name) {
        auto* button = keypad->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(Keypad, EveryCharacterButtonTypesItsCharacter) {
    const std::pair<const char*, char> keys[] = {
        {"SpeedButton3", '0'},  {"SpeedButton4", '1'},  {"SpeedButton10", '2'},
        {"SpeedButton15", '3'}, {"SpeedButton6", '4'},  {"SpeedButton9", '5'},
        {"SpeedButton16", '6'}, {"SpeedButton7", '7'},  {"SpeedButton8", '8'},
        {"SpeedButton17", '9'}, {"SpeedButton19", '*'}, {"SpeedButton21", '/'},
        {"SpeedButton18", '+'}, {"SpeedButton20", '-'}, {"TenInpButton", '.'},
        {"EqualButton", '='},
    };
    QString expected;
    for (const auto& [name, ch] : keys) {
        Click(name);
        expected += QLatin1Char(ch);
    }
    EXPECT_EQ(typed, expected);
}

TEST_F(Keypad, TypesAnExpressionOnTheBoardAndDrawsIt) {
    BoardFixture f;
    QObject::connect(keypad, &TInputFormM::CharTyped, [&f](QChar ch) { f.board.InputChar(ch); });
    for (const char* name : {"SpeedButton4", "SpeedButton18", "SpeedButton10", "EqualButton"})
        Click(name);
    EXPECT_EQ(typed, "1+2=");
    EXPECT_EQ(f.b().KotaeZumi, 1);
    EXPECT_EQ(f.b().AnswerShown, "3");
}

TEST_F(Keypad, CommandButtonsSendTheirCommandAndNoCharacter) {
    using Signal = void (TInputFormM::*)();
    const std::pair<const char*, Signal> commands[] = {
        {"BackSpaceButton", &TInputFormM::BackSpaceClicked},
        {"DeleteButton", &TInputFormM::DeleteClicked},
        {"HukkatuButton", &TInputFormM::RestoreClicked},
        {"RecalcButton", &TInputFormM::RecalcClicked},
        {"SpeedButton1", &TInputFormM::ConditionsClicked},
        {"SpeedButton2", &TInputFormM::PiClicked},
    };
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& command : commands)
        spies.push_back(std::make_unique<QSignalSpy>(keypad, command.second));
    for (size_t i = 0; i < std::size(commands); ++i) {
        Click(commands[i].first);
        for (size_t j = 0; j < spies.size(); ++j) {
            EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0)
                << "after " << commands[i].first << ", signal of " << commands[j].first;
        }
    }
    EXPECT_TRUE(typed.isEmpty());
}

TEST_F(Keypad, ButtonsGiveTheKeyboardBackToTheBoardExceptPi) {
    for (const char* name : {"SpeedButton9", "BackSpaceButton", "SpeedButton1", "EqualButton"}) {
        keypad->activateWindow();
        ASSERT_TRUE(WaitActive(*keypad));
        Click(name);
        EXPECT_TRUE(WaitActive(main.window)) << name;
    }
    keypad->activateWindow();
    ASSERT_TRUE(WaitActive(*keypad));
    Click("SpeedButton2");
    QTest::qWait(50);
    EXPECT_TRUE(keypad->isActiveWindow());
}

TEST_F(Keypad, InUseFlagIsSetByCharactersAndClearedWhenTheKeypadLosesActivation) {
    EXPECT_EQ(keypad->KeypadInUse(), 1);
    keypad->activateWindow();
    ASSERT_TRUE(WaitActive(*keypad));
    main.window.activateWindow();
    ASSERT_TRUE(WaitActive(main.window));
    EXPECT_EQ(keypad->KeypadInUse(), 0);

    Click("DeleteButton");
    EXPECT_EQ(keypad->KeypadInUse(), 0);
    Click("SpeedButton9");
    EXPECT_EQ(keypad->KeypadInUse(), 1);
}

TEST_F(Keypad, ButtonsNeverTakeTheKeyboard) {
    for (QToolButton* button : keypad->findChildren<QToolButton*>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
}

TEST_F(Keypad, ButtonsLieInsideThePanelWithoutOverlapping) {
    const QList<QToolButton*> buttons = keypad->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 22);
    const QRect panel(QPoint(0, 0), keypad->size());
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QRect a = buttons[i]->geometry();
        EXPECT_TRUE(panel.contains(a)) << buttons[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(a.intersects(buttons[j]->geometry()))
                << buttons[i]->objectName().toStdString() << " / "
                << buttons[j]->objectName().toStdString();
        }
    }
}

TEST_F(Keypad, StandsAtTheMainWindowsLowerRightAndFollowsIt) {
    const QRect frame = main.Frame();
    EXPECT_EQ(keypad->pos(), QPoint(frame.right() + 1 - 200, frame.bottom() + 1 - 220));

    main.window.move(300, 250);
    FollowMainWindow(*keypad, Companion::Keypad, main.Frame());
    EXPECT_EQ(keypad->pos(),
              QPoint(main.Frame().right() + 1 - 210, main.Frame().bottom() + 1 - 220));

    const QPoint kept = keypad->pos();
    keypad->showMinimized();
    FollowMainWindow(*keypad, Companion::Keypad, QRect(0, 0, 800, 600));
    EXPECT_EQ(keypad->pos(), kept);
}

TEST(CompanionPlacement, EachWindowHasItsPlaceBesideTheMainWindow) {
    const QRect main(100, 50, 500, 300); // right edge 600, bottom edge 350
    EXPECT_EQ(FollowPosition(Companion::Keypad, main), QPoint(390, 130));
    EXPECT_EQ(FollowPosition(Companion::Conditions, main), QPoint(310, 280));
    EXPECT_EQ(FollowPosition(Companion::StepGo, main), QPoint(380, 350));
    EXPECT_EQ(FollowPosition(Companion::Face, main), QPoint(420, 110));
}

} // namespace
