// The live window: manual and automatic steps, the keypad, the companions following the
// window, and whatever keys arrive.

#include "window_harness.h"

#include "app/window/boardwidget.h"

#include "windows/companionplacement.h"
#include "windows/facewindow.h"
#include "windows/keypadwindow.h"
#include "windows/stepdialog.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QRandomGenerator>
#include <QWindow>

namespace {

TEST_F(WindowTest, ManualStepsAdvanceOnGAndEscShowsTheRest) {
    Start();
    Key(Qt::Key_Y);
    ASSERT_EQ(S().STEPFLAG, 1);
    EXPECT_TRUE(window->Steps()->isVisible());
    Type("48+37=");
    StepPlayer& player = window->player();
    ASSERT_TRUE(player.AtGate());
    const int before = player.Visible();
    Key(Qt::Key_G);
    Key(Qt::Key_G);
    EXPECT_GT(player.Visible(), before);
    EXPECT_TRUE(player.Playing());
    // The keypad takes no input while the drawing unfolds.
    EXPECT_FALSE(window->Keypad()->isEnabled());

    Key(Qt::Key_Escape);
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(player.Visible(), static_cast<int>(window->board().Screen().Ops().size()));
    EXPECT_EQ(S().STEPFLAG, 0);
    EXPECT_EQ(PanelText("StepMode"), QStringLiteral("なし"));
    EXPECT_FALSE(window->Steps()->isVisible());
    EXPECT_TRUE(window->Keypad()->isEnabled());
    EXPECT_EQ(B().AnswerShown, "85");
}

TEST_F(WindowTest, KeysTypedDuringADrawingAreHandledAfterIt) {
    Start();
    Key(Qt::Key_Y);
    Type("1+2=");
    ASSERT_TRUE(window->player().Playing());
    Key(Qt::Key_Delete); // abandons the drawing
    EXPECT_FALSE(window->player().Playing());
    EXPECT_TRUE(B().SikiText.isEmpty());
    Key(Qt::Key_H);
    EXPECT_EQ(B().SikiText, "1+2");
}

TEST_F(WindowTest, AutomaticStepsPauseStepDelayTenthsOfASecond) {
    Start();
    B().StepDelay = 10;
    Type("4+5");
    QElapsedTimer clock;
    clock.start();
    Type("=");
    StepPlayer& player = window->player();
    ASSERT_TRUE(player.Playing());
    ASSERT_FALSE(player.AtGate());
    const int before = player.Visible();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Visible() > before; }, 3000));
    EXPECT_GE(clock.elapsed(), 950);
    player.Finish();
}

TEST_F(WindowTest, KeypadTypesIntoTheBoard) {
    Start();
    KeypadWindow& keypad = *window->Keypad();
    for (QChar ch : QStringLiteral("1+2="))
        keypad.CharButtonClick(ch);
    Settle();
    EXPECT_EQ(B().SikiText, "1+2=");
    EXPECT_EQ(B().AnswerShown, "3");
}

TEST_F(WindowTest, CompanionsFollowTheWindow) {
    // A board as wide as the screen leaves no room beside it: the companions stand over its
    // right side.
    Start("[FORMPOS]\nLEFT=0\nTOP=0\nWIDTH=1500\nHEIGHT=800\n");
    QWidget& keypad = *window->Keypad();
    QWidget& face = *window->Face();
    window->move(window->pos() + QPoint(40, 30));
    Settle();
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(keypad.pos(), frame.topRight() + QPoint(1 - 210, frame.height() - 220));
    EXPECT_EQ(face.pos(), FollowPosition(Companion::Face, frame));
    EXPECT_EQ(face.pos(), frame.topLeft() + QPoint(frame.width() - 180, 60));
}

TEST_F(WindowTest, WithRoomBesideTheBoardTheFaceAndKeypadStandOutsideIt) {
    Start(); // a first start: three quarters of the 1600 x 1200 screen
    const QWidget& keypad = *window->Keypad();
    const QWidget& face = *window->Face();
    for (const QPoint move : {QPoint(0, 0), QPoint(-10, 40)}) {
        window->move(window->pos() + move);
        Settle();
        const QRect frame = window->frameGeometry();
        EXPECT_FALSE(frame.intersects(keypad.frameGeometry()));
        EXPECT_FALSE(frame.intersects(face.frameGeometry()));
        EXPECT_FALSE(face.frameGeometry().intersects(keypad.frameGeometry()));
        EXPECT_GT(face.x(), frame.right());
        EXPECT_EQ(keypad.x(), face.x());
        EXPECT_EQ(face.y(), frame.y());
        EXPECT_TRUE(window->screen()->availableGeometry().contains(keypad.frameGeometry()));
    }
}

// A window manager gives the companions a title bar without minimise or maximise buttons, and
// the whole title fits in it.
TEST_F(WindowTest, CompanionsAreToolBarsWithWholeTitles) {
    Start();
    Key(Qt::Key_Y); // the step dialog
    Key(Qt::Key_J); // the conditions window
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    for (QWidget* companion :
         {static_cast<QWidget*>(window->Keypad()), static_cast<QWidget*>(window->Face()),
          static_cast<QWidget*>(window->Steps()), static_cast<QWidget*>(window->Conditions())}) {
        SCOPED_TRACE(companion->objectName().toStdString());
        ASSERT_TRUE(companion->isVisible());
        const Qt::WindowFlags flags = companion->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(companion->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar));
        const int title = QFontMetrics(titleFont).horizontalAdvance(companion->windowTitle());
        EXPECT_GE(companion->width(), title + 48);
    }
}

// The keypad alone goes: the board stays on screen, not minimised, with the keyboard.
TEST_F(WindowTest, KeypadPutAsideAndBroughtBack) {
    Start();
    KeypadWindow& keypad = *window->Keypad();
    for (int key : {Qt::Key_F8, Qt::Key_I}) {
        Key(key);
        EXPECT_FALSE(keypad.isVisible());
        EXPECT_FALSE(keypad.isMinimized());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_TRUE(window->isActiveWindow());
        Key(key);
        EXPECT_TRUE(keypad.isVisible());
        EXPECT_FALSE(keypad.isMinimized());
        EXPECT_EQ(B().NyuryokuChu, 1);
    }
}

TEST_F(WindowTest, KeypadClosedByItsTitleBarComesBackWithF8) {
    Start();
    KeypadWindow& keypad = *window->Keypad();
    keypad.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return keypad.isActiveWindow(); }, 2000));
    keypad.close();
    EXPECT_FALSE(keypad.isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 2000));
    Key(Qt::Key_F8);
    EXPECT_TRUE(keypad.isVisible());
}

// A companion clicked during a manual drawing hands the keyboard back to the board at once, so
// that G still steps and Esc still cancels.
TEST_F(WindowTest, CompanionClickedDuringAManualDrawingLeavesTheKeysWithTheBoard) {
    Start();
    Key(Qt::Key_Y);
    Type("48+37=");
    StepPlayer& player = window->player();
    ASSERT_TRUE(player.AtGate());
    ASSERT_FALSE(window->Keypad()->isEnabled());
    auto keyToFocus = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : QApplication::activeWindow(), key);
        Settle();
    };
    // The window manager gives the focus to what was clicked; the step dialog never takes it.
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"keypad", [this] { window->Keypad()->windowHandle()->requestActivate(); }},
        {"face", [this] { window->Face()->windowHandle()->requestActivate(); }},
        {"step dialog",
         [this] {
             QTest::mouseClick(window->Steps()->findChild<QLabel*>(QStringLiteral("GoKeys")),
                               Qt::LeftButton);
         }},
    };
    for (const auto& [name, click] : clicks) {
        SCOPED_TRACE(name);
        click();
        QTest::qWait(20);
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 2000));
        const int before = player.Visible();
        keyToFocus(Qt::Key_G);
        EXPECT_GT(player.Visible(), before);
    }
    keyToFocus(Qt::Key_Escape);
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(S().STEPFLAG, 0);
}

// Whatever keys arrive, the window stays in one of the board's states with a record that
// agrees with the text on the board.
TEST_F(WindowTest, RandomKeySequencesLeaveAConsistentBoard) {
    Start();
    const int keys[] = {Qt::Key_0,      Qt::Key_1,      Qt::Key_5,         Qt::Key_9,
                        Qt::Key_Period, Qt::Key_Plus,   Qt::Key_Minus,     Qt::Key_Asterisk,
                        Qt::Key_Slash,  Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete,
                        Qt::Key_H,      Qt::Key_R,      Qt::Key_P,         Qt::Key_Up,
                        Qt::Key_Down,   Qt::Key_Home,   Qt::Key_A,         Qt::Key_S,
                        Qt::Key_Q,      Qt::Key_L,      Qt::Key_B,         Qt::Key_M,
                        Qt::Key_Y,      Qt::Key_G,      Qt::Key_Escape,    Qt::Key_End,
                        Qt::Key_PageUp, Qt::Key_I,      Qt::Key_J,         Qt::Key_Z};
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier,      Qt::NoModifier,
                                               Qt::NoModifier,      Qt::KeypadModifier,
                                               Qt::ControlModifier, Qt::ShiftModifier};
    QRandomGenerator rng(1212);
    for (int step = 0; step < 3000; ++step) {
        const int key = keys[rng.bounded(static_cast<int>(std::size(keys)))];
        const auto mods = modifiers[rng.bounded(static_cast<int>(std::size(modifiers)))];
        window->FormKeyDown(key, mods);
        if (step % 50 == 0) Settle();
        const BoardState& b = B();
        if (b.SikiText.isEmpty() || b.KotaeZumi == 1) continue;
        const Expression& t = b.SikiHozon;
        QString rebuilt =
            t.ZenkouSei + (b.ZenkouTen ? QStringLiteral(".") : QString()) + t.ZenkouShou;
        if (b.EnzanshiAri) {
            rebuilt += t.Enzanshi;
            rebuilt += t.KoukouSei + (b.KoukouTen ? QStringLiteral(".") : QString()) + t.KoukouShou;
        }
        ASSERT_EQ(b.SikiText, rebuilt) << "step " << step;
    }
    window->player().Finish();
}

} // namespace

namespace {

QImage BoardPixels(RecordingWindow& window) {
    QCoreApplication::processEvents();
    return window.findChild<BoardWidget*>()->grab().toImage();
}

// The same picture: the offscreen rasteriser may blend the edge of a large glyph one level
// differently from one paint of the same operations to the next, so a channel may differ
// by a few levels; anything drawn or left out differs by far more.
bool SamePicture(const QImage& a, const QImage& b) {
    constexpr int kBlend = 8;
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kBlend || std::abs(qGreen(p) - qGreen(q)) > kBlend ||
                std::abs(qBlue(p) - qBlue(q)) > kBlend)
                return false;
        }
    }
    return true;
}

TEST_F(WindowTest, LeftShowsTheBoardAsBeforeTheLastStepAndRightBringsItBack) {
    Start();
    Key(Qt::Key_Y);
    Type("100/7=");
    StepPlayer& player = window->player();
    const QImage atStart = BoardPixels(*window);
    Key(Qt::Key_Left); // nothing before the first step
    EXPECT_TRUE(SamePicture(BoardPixels(*window), atStart));
    EXPECT_TRUE(player.AtGate());

    Key(Qt::Key_G);
    Key(Qt::Key_G);
    const QImage afterTwo = BoardPixels(*window);
    const int visibleTwo = player.Visible();
    Key(Qt::Key_G);
    const QImage afterThree = BoardPixels(*window);
    ASSERT_FALSE(SamePicture(afterTwo, afterThree)); // the quotient's first digit
    StepDialog& dialog = *window->Steps();
    EXPECT_EQ(dialog.CounterText(), QStringLiteral("ステップ 3 / 9"));
    EXPECT_EQ(dialog.WordsText(), QStringLiteral("たてる：10 の中に 7 は 1 回 → 商に 1 をたてる"));

    Key(Qt::Key_Left);
    EXPECT_EQ(player.Visible(), visibleTwo); // the very operations shown after G G
    EXPECT_TRUE(SamePicture(BoardPixels(*window), afterTwo));
    EXPECT_EQ(dialog.CounterText(), QStringLiteral("ステップ 2 / 9"));
    Key(Qt::Key_Right);
    EXPECT_TRUE(SamePicture(BoardPixels(*window), afterThree));
    Key(Qt::Key_Backspace);
    EXPECT_TRUE(SamePicture(BoardPixels(*window), afterTwo));
    EXPECT_EQ(B().SikiText, "100/7="); // BackSpace stepped, it did not edit
}

TEST_F(WindowTest, AFinishedManualDrawingCanBeWalkedBackUntilSomethingElseIsTyped) {
    Start();
    Key(Qt::Key_Y);
    Type("8+7=");
    StepPlayer& player = window->player();
    while (player.Playing())
        Key(Qt::Key_G);
    const QImage finished = BoardPixels(*window);
    ASSERT_EQ(B().AnswerShown, "15");

    Key(Qt::Key_Left);
    EXPECT_TRUE(player.AtGate());
    EXPECT_FALSE(SamePicture(BoardPixels(*window), finished));
    Key(Qt::Key_G);
    EXPECT_FALSE(player.Playing());
    EXPECT_TRUE(SamePicture(BoardPixels(*window), finished));

    // Back again, then a new expression: the drawing is shown whole and the key acts.
    Key(Qt::Key_Left);
    ASSERT_TRUE(player.AtGate());
    Key(Qt::Key_Delete);
    EXPECT_FALSE(player.Playing());
    EXPECT_TRUE(B().SikiText.isEmpty());
    Key(Qt::Key_Left); // nothing left to walk
    EXPECT_FALSE(player.Playing());
}

TEST_F(WindowTest, StepWordsFollowTheCheckBox) {
    Start();
    Key(Qt::Key_Y);
    Type("8+7=");
    Key(Qt::Key_G);
    Key(Qt::Key_G);
    StepDialog& dialog = *window->Steps();
    EXPECT_EQ(dialog.WordsText(),
              QStringLiteral("一の位：8 ＋ 7 ＝ 15　十の位へ 1 くり上げる（1 をそのまま書く）"));
    const int tall = dialog.height();
    S().StepWordsShown = 0;
    Key(Qt::Key_Left);
    EXPECT_TRUE(dialog.WordsText().isEmpty());
    EXPECT_EQ(dialog.CounterText(), QStringLiteral("ステップ 1 / 3"));
    EXPECT_LT(dialog.height(), tall);
}

} // namespace

namespace {

// Automatic steps have no gates; their words follow the drawing in the step dialog, which
// is shown while the words are on.
TEST_F(WindowTest, AutomaticStepsShowTheirWordsInTheStepDialog) {
    Start();
    S().ENZANSPEED = 1; // 100 ms
    Box("AutoStepBox")->click();
    Settle();
    ASSERT_EQ(S().AUTOSTEP, 1);
    StepDialog& dialog = *window->Steps();
    EXPECT_TRUE(dialog.isVisible());
    Type("8+7=");
    StepPlayer& player = window->player();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.Playing(); }, 10000));
    EXPECT_EQ(dialog.CounterText(), QStringLiteral("ステップ 3 / 3"));
    EXPECT_EQ(dialog.WordsText(), QStringLiteral("答え：15"));

    Box("StepWordsBox")->click();
    Settle();
    EXPECT_EQ(S().StepWordsShown, 0);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
