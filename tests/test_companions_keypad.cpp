// The keypad: what each button sends, where the keyboard goes afterwards, the in-use flag
// the main window's timer reads, and where the keypad stands.

#include "board_fixture.h"
#include "test_companions_util.h"
#include "windows/companionplacement.h"
#include "windows/keypadwindow.h"

#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Keypad : ::testing::Test {
    MainStandIn main;
    KeypadWindow* keypad = new KeypadWindow(&main.window);
    QString typed;

    Keypad() {
        QObject::connect(keypad, &KeypadWindow::CharTyped, [this](QChar ch) { typed += ch; });
        keypad->show();
    }

    // Buttons are found by object name. A missing name fails the test, but as an ASSERT inside a
    // helper it only leaves this helper, without clicking.
    void Click(const char* name) {
        auto* button = keypad->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

// Clicking all sixteen buttons in table order and comparing one joined string checks each button's
// character and that each click sends exactly one.
TEST_F(Keypad, EveryCharacterButtonTypesItsCharacter) {
    const std::pair<const char*, char> keys[] = {
        {"ZeroButton", '0'},  {"OneButton", '1'},   {"TwoButton", '2'},   {"ThreeButton", '3'},
        {"FourButton", '4'},  {"FiveButton", '5'},  {"SixButton", '6'},   {"SevenButton", '7'},
        {"EightButton", '8'}, {"NineButton", '9'},  {"TimesButton", '*'}, {"DivideButton", '/'},
        {"PlusButton", '+'},  {"MinusButton", '-'}, {"PointButton", '.'}, {"EqualButton", '='},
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
    // A second connection feeds the same characters to the fixture's board while typed still
    // collects them, so 1+2= must leave 3 shown on the board.
    QObject::connect(keypad, &KeypadWindow::CharTyped, [&f](QChar ch) { f.board.InputChar(ch); });
    for (const char* name : {"OneButton", "PlusButton", "TwoButton", "EqualButton"})
        Click(name);
    EXPECT_EQ(typed, "1+2=");
    EXPECT_EQ(f.b().KotaeZumi, 1);
    EXPECT_EQ(f.b().AnswerShown, "3");
}

TEST_F(Keypad, CommandButtonsSendTheirCommandAndNoCharacter) {
    using Signal = void (KeypadWindow::*)();
    const std::pair<const char*, Signal> commands[] = {
        {"BackSpaceButton", &KeypadWindow::BackSpaceClicked},
        {"DeleteButton", &KeypadWindow::DeleteClicked},
        {"HukkatuButton", &KeypadWindow::RestoreClicked},
        {"RecalcButton", &KeypadWindow::RecalcClicked},
        {"ConditionsButton", &KeypadWindow::ConditionsClicked},
        {"PiButton", &KeypadWindow::PiClicked},
    };
    // All spies exist before the first click. After click i, spies 0 to i must each count one and
    // the rest none: after DeleteButton (i = 1), only the BackSpace and Delete spies have counted.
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
    // The keypad is made active again before each click, so each pass sees the hand-back from that
    // one button alone.
    for (const char* name : {"FiveButton", "BackSpaceButton", "ConditionsButton", "EqualButton"}) {
        keypad->activateWindow();
        ASSERT_TRUE(WaitActive(*keypad));
        Click(name);
        EXPECT_TRUE(WaitActive(main.window)) << name;
    }
    keypad->activateWindow();
    ASSERT_TRUE(WaitActive(*keypad));
    Click("PiButton");
    // Pi leaves activation where it is, so there is no change to wait for. A short fixed wait lets
    // any stray activation arrive before the check.
    QTest::qWait(50);
    EXPECT_TRUE(keypad->isActiveWindow());
}

TEST_F(Keypad, InUseFlagIsSetByCharactersAndClearedWhenTheKeypadLosesActivation) {
    // The flag reads 1 on a freshly shown keypad and drops to 0 once activation has passed from
    // the keypad to the main window.
    EXPECT_EQ(keypad->KeypadInUse(), 1);
    keypad->activateWindow();
    ASSERT_TRUE(WaitActive(*keypad));
    main.window.activateWindow();
    ASSERT_TRUE(WaitActive(main.window));
    EXPECT_EQ(keypad->KeypadInUse(), 0);

    // A command button leaves the flag at 0; a character button sets it back to 1.
    Click("DeleteButton");
    EXPECT_EQ(keypad->KeypadInUse(), 0);
    Click("FiveButton");
    EXPECT_EQ(keypad->KeypadInUse(), 1);
}

TEST_F(Keypad, ButtonsNeverTakeTheKeyboard) {
    for (QToolButton* button : keypad->findChildren<QToolButton*>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
}

TEST_F(Keypad, ButtonsLieInsideThePanelWithoutOverlapping) {
    const QList<QToolButton*> buttons = keypad->findChildren<QToolButton*>();
    // There are 22 buttons: the sixteen character buttons and the six command buttons. Each pair
    // is compared once, as j starts past i.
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
    // At first the keypad's right edge is 200 pixels inside the frame's right edge and its bottom
    // 220 above the frame's bottom. After following, the horizontal inset is 210.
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
    // The rect's right() and bottom() are 599 and 349, so the edges are 600 and 350. The keypad
    // lands at 600 - 210 = 390 and 350 - 220 = 130, and the step window at 600 - 220 = 380 and 50
    // + 300 = 350.
    EXPECT_EQ(FollowPosition(Companion::Keypad, main), QPoint(390, 130));
    EXPECT_EQ(FollowPosition(Companion::Conditions, main), QPoint(310, 280));
    EXPECT_EQ(FollowPosition(Companion::StepGo, main), QPoint(380, 350));
    EXPECT_EQ(FollowPosition(Companion::Face, main), QPoint(420, 110));
}

} // namespace
