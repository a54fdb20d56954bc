// Unfolding a recorded drawing: pauses wait, gates wait for Go, a new list restarts.

#include "app/stepplayer.h"
#include "board_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Each test gets a fresh canvas and a StepPlayer that reads the delay through a lambda, so a test
// can set delay after construction. finished counts Finished signals.
struct PlayerFixture : ::testing::Test {
    FixedMeasurer measurer;
    Canvas canvas{measurer};
    int delay = 0;
    // Members initialise in declaration order, so canvas and delay exist before the player that
    // takes the canvas and whose lambda reads delay.
    StepPlayer player{canvas, [this] { return delay; }};
    int finished = 0;

    PlayerFixture() {
        QObject::connect(&player, &StepPlayer::Finished, [this] { ++finished; });
    }
    // Each call records one drawing op, so the Visible counts below are counts of Text, RecordGate
    // and RecordPause calls.
    void Text() { canvas.TextOut(0, 0, QStringLiteral("1")); }
};

TEST_F(PlayerFixture, GatesStopUntilGo) {
    Text();
    canvas.RecordGate();
    Text();
    canvas.RecordGate();
    Text();
    // With T G T G T recorded, CatchUp shows everything up to and including the first gate: 2 ops.
    player.CatchUp();
    EXPECT_EQ(player.Visible(), 2);
    EXPECT_TRUE(player.AtGate());
    // Go passes one gate at a time: first to 4 ops at the second gate, then to all 5. At the end
    // Finished fires once and a further Go returns false.
    EXPECT_TRUE(player.Go());
    EXPECT_EQ(player.Visible(), 4);
    EXPECT_TRUE(player.Go());
    EXPECT_EQ(player.Visible(), 5);
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.Go());
}

TEST_F(PlayerFixture, ZeroDelayPausesDoNotWait) {
    Text();
    canvas.RecordPause();
    Text();
    player.CatchUp();
    // With a zero delay the pause is passed at once, so all 3 ops show and playback has already
    // ended.
    EXPECT_EQ(player.Visible(), 3);
    EXPECT_FALSE(player.Playing());
}

TEST_F(PlayerFixture, PauseWaitsTheDelayReadWhenItStarts) {
    int argc = 0;
    // The pause waits on timers, which need an event loop, so this test builds its own
    // QCoreApplication.
    QCoreApplication app(argc, nullptr);
    delay = 1; // 100 ms
    Text();
    canvas.RecordPause();
    Text();
    QElapsedTimer clock;
    clock.start();
    player.CatchUp();
    // Playback stops after the pause op with 2 ops shown; the last op appears only after the wait.
    EXPECT_EQ(player.Visible(), 2);
    // Events are processed until playback ends, capped at 5 seconds so a stalled pause fails the
    // test instead of hanging it.
    while (player.Playing() && clock.elapsed() < 5000)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    // 90 instead of 100 leaves room for timer coarseness.
    EXPECT_GE(clock.elapsed(), 90);
    EXPECT_EQ(player.Visible(), 3);
    EXPECT_EQ(finished, 1);
}

TEST_F(PlayerFixture, NewListRestartsAndFinishShowsAll) {
    Text();
    canvas.RecordGate();
    Text();
    player.CatchUp();
    ASSERT_TRUE(player.AtGate());
    // Clearing and catching up replaces the list: the old gate is forgotten and the two new ops
    // show at once.
    canvas.Clear();
    Text();
    Text();
    player.CatchUp();
    EXPECT_EQ(player.Visible(), 2);
    EXPECT_FALSE(player.Playing());
    canvas.RecordGate();
    Text();
    player.CatchUp();
    EXPECT_TRUE(player.AtGate());
    // Finish shows everything past the open gate, 4 ops.
    player.Finish();
    EXPECT_EQ(player.Visible(), 4);
}

} // namespace

namespace {

// The board's own drawing unfolded by the player: manual steps show the sum column by
// column, the answer last.
TEST(StepPlayerOnTheBoard, ManualAdditionRevealsOneColumnPerGo) {
    BoardFixture f;
    // STEPFLAG = 1 draws the addition as manual steps separated by gates.
    f.s.STEPFLAG = 1;
    f.Type("48+37=");
    StepPlayer player(f.board.Screen(), [&f] { return f.b().StepDelay; });
    player.CatchUp();

    const auto& ops = f.board.Screen().Ops();
    // The sum row is taken as the y of the last full-width ８ text drawn.
    const int sumRowY = [&] {
        int y = 0;
        for (const CanvasOp& op : ops)
            if (op.kind == CanvasOp::Text && op.text == QStringLiteral("８")) y = op.from.y();
        return y;
    }();
    // Only visible size-40 text ops on that row count, in drawing order, so "５８" means the ones
    // digit was written before the tens.
    auto visibleSum = [&] {
        QString digits;
        for (int i = 0; i < player.Visible(); ++i) {
            const CanvasOp& op = ops[i];
            if (op.kind == CanvasOp::Text && op.from.y() == sumRowY && op.font.size == 40)
                digits += op.text;
        }
        return digits;
    };
    auto answerShown = [&] {
        for (int i = 0; i < player.Visible(); ++i)
            if (ops[i].text == QStringLiteral("85")) return true;
        return false;
    };

    QStringList seen;
    int presses = 0;
    // At each gate the sum shown is recorded if it changed, then Go is pressed. Twenty presses
    // bound the loop.
    while (player.AtGate() && presses < 20) {
        EXPECT_FALSE(answerShown());
        if (seen.isEmpty() || seen.back() != visibleSum()) seen << visibleSum();
        player.Go();
        ++presses;
    }
    if (seen.back() != visibleSum()) seen << visibleSum();
    EXPECT_FALSE(player.Playing());
    EXPECT_TRUE(answerShown());
    EXPECT_EQ(seen, (QStringList{"", "５", "５８"}));
}

} // namespace

namespace {

// T g1 T g2 T: two gates, three pieces of drawing.
struct BackFixture : PlayerFixture {
    BackFixture() {
        Text();
        canvas.RecordGate(QStringLiteral("one"));
        Text();
        canvas.RecordGate(QStringLiteral("two"));
        Text();
        player.CatchUp();
    }
};

TEST_F(BackFixture, BackReturnsToWhereTheLastStepStarted) {
    // The fixture is already stopped at the first gate with 2 ops. There is no earlier step, so
    // Back returns false and changes nothing.
    EXPECT_FALSE(player.Back()); // before the first step
    EXPECT_EQ(player.Visible(), 2);
    EXPECT_EQ(player.StepsShown(), 0);

    ASSERT_TRUE(player.Go());
    EXPECT_EQ(player.StepsShown(), 1);
    // StepWords gives the words of the last gate passed.
    EXPECT_EQ(player.StepWords(), "one");
    EXPECT_TRUE(player.Back());
    EXPECT_EQ(player.Visible(), 2);
    EXPECT_TRUE(player.AtGate());
    EXPECT_EQ(player.StepsShown(), 0);
    EXPECT_EQ(player.StepWords(), "");

    // Forward again, to the end, then back through the finished list.
    ASSERT_TRUE(player.Go());
    ASSERT_TRUE(player.Go());
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(player.StepsShown(), 2);
    EXPECT_EQ(player.StepTotal(), 2);
    EXPECT_EQ(player.StepWords(), "two");
    // Back from the end returns to where the last step started, the second gate at 4 ops. The last
    // gate passed is then the first, so the words are "one".
    EXPECT_TRUE(player.Back());
    EXPECT_EQ(player.Visible(), 4);
    EXPECT_TRUE(player.AtGate());
    EXPECT_EQ(player.StepWords(), "one");
    EXPECT_TRUE(player.Go());
    EXPECT_EQ(player.Visible(), 5);
    // Reaching the end again emits Finished a second time.
    EXPECT_EQ(finished, 2);
}

TEST_F(PlayerFixture, BackMidStepUndoesTheStepUnderWay) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    delay = 50; // long enough never to elapse here
    Text();
    canvas.RecordGate(QStringLiteral("one"));
    Text();
    canvas.RecordPause();
    Text();
    player.CatchUp();
    // Go passes the gate, and the player stops inside the pause, not at a gate.
    ASSERT_TRUE(player.Go());
    ASSERT_FALSE(player.AtGate()); // waiting in the pause
    // Back in the middle of a step returns to the gate that step started from.
    EXPECT_TRUE(player.Back());
    EXPECT_EQ(player.Visible(), 2);
    EXPECT_TRUE(player.AtGate());
}

TEST_F(PlayerFixture, NothingToGoBackToWithoutGates) {
    Text();
    // RecordWords adds a step's words without a gate, so playback never stops and Back has nothing
    // to return to.
    canvas.RecordWords(QStringLiteral("paced"));
    Text();
    player.CatchUp();
    EXPECT_FALSE(player.Playing());
    EXPECT_FALSE(player.Back());
    EXPECT_EQ(player.Visible(), 3);
    // A paced drawing still counts its steps and says the words of the last one passed.
    EXPECT_EQ(player.StepTotal(), 1);
    EXPECT_EQ(player.StepsShown(), 1);
    EXPECT_EQ(player.StepWords(), "paced");
}

} // namespace
