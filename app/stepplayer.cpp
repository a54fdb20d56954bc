/*
 * Reveals a canvas's recorded operations a prefix at a time. visible_ counts the operations shown,
 * and waiting_ says whether play is held at a Gate, held at a timed Pause or not held. Run
 * advances visible_ to the next stopping point and emits Advanced, plus Finished when a held play
 * reaches the end. Go, the pause timer and CatchUp resume play, Back rewinds to an earlier Gate
 * and Finish jumps to the end. generation_ records which recording the count belongs to, so a new
 * recording starts again from zero.
 */
#include "app/stepplayer.h"

#include <algorithm>

StepPlayer::StepPlayer(const Canvas& canvas, std::function<int()> delayTenths, QObject* parent)
    : QObject(parent), canvas_(canvas), delayTenths_(std::move(delayTenths)) {
    // Single-shot, so each Pause starts the timer anew with the delay read at that moment.
    timer_.setSingleShot(true);
    // A coarse timer may fire a few percent early; a step pause is what the user set.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StepPlayer::PauseElapsed);
}

void StepPlayer::Restart() {
    timer_.stop();
    waiting_ = Waiting::None;
    generation_ = canvas_.Generation();
    visible_ = 0;
    Run();
}

void StepPlayer::CatchUp() {
    if (generation_ != canvas_.Generation()) {
        // A new list replaces whatever was being unfolded.
        const bool wasPlaying = waiting_ != Waiting::None;
        timer_.stop();
        waiting_ = Waiting::None;
        generation_ = canvas_.Generation();
        visible_ = 0;
        Run();
        // Run cannot report this finish itself, because waiting_ was cleared before the call. So
        // Finished is emitted here when the old list was playing and the new one runs straight to
        // its end.
        if (wasPlaying && waiting_ == Waiting::None) emit Finished();
        return;
    }
    // While held at a Gate or Pause, new operations wait for Go or the timer instead of appearing.
    if (waiting_ != Waiting::None) return;
    Run();
}

void StepPlayer::Run() {
    const auto& ops = canvas_.Ops();
    const int size = static_cast<int>(ops.size());
    const bool wasPlaying = waiting_ != Waiting::None;
    waiting_ = Waiting::None;
    while (visible_ < size) {
        // visible_ moves past the stopping operation itself, so a Gate counts as visible.
        // StepsShown, StepWords and Back subtract one for the Gate still being waited at.
        const CanvasOp& op = ops[visible_++];
        if (op.kind == CanvasOp::Gate) {
            waiting_ = Waiting::Gate;
            break;
        }
        if (op.kind == CanvasOp::Pause) {
            const int tenths = delayTenths_();
            // A delay of zero or less skips the pause, so play runs on to the next Gate or the
            // end.
            if (tenths <= 0) continue;
            waiting_ = Waiting::Pause;
            // Tenths become milliseconds: a delay of 5 waits 500 ms.
            timer_.start(tenths * 100);
            break;
        }
    }
    emit Advanced();
    if (waiting_ == Waiting::None && wasPlaying) emit Finished();
}

void StepPlayer::PauseElapsed() {
    // A timeout is ignored unless play is still held at a Pause, for example after Back left the
    // player at a Gate.
    if (waiting_ != Waiting::Pause) return;
    Run();
}

bool StepPlayer::Go() {
    if (waiting_ != Waiting::Gate) return false;
    Run();
    return true;
}

namespace {

bool IsStep(const CanvasOp& op) {
    return op.kind == CanvasOp::Gate || op.kind == CanvasOp::Words;
}

} // namespace

bool StepPlayer::Back() {
    const auto& ops = canvas_.Ops();
    // The Gate the player waits at has not been passed; the one before it is where it was
    // one step ago. Mid-step (at a pause) the step under way is undone.
    const int passedEnd = waiting_ == Waiting::Gate ? visible_ - 1 : visible_;
    // Example: with ops Gate, Words, Gate and the player waiting at the second Gate (visible_ 3),
    // passedEnd is 2. The scan finds the Gate at 0, and visible_ becomes 1, waiting again at the
    // first Gate.
    int target = -1;
    for (int i = std::min(passedEnd, static_cast<int>(ops.size())) - 1; i >= 0; --i) {
        if (ops[i].kind == CanvasOp::Gate) {
            target = i;
            break;
        }
    }
    if (target < 0) return false;
    timer_.stop();
    // The current generation is adopted, so a following CatchUp continues from this point instead
    // of restarting.
    generation_ = canvas_.Generation();
    visible_ = target + 1;
    waiting_ = Waiting::Gate;
    emit Advanced();
    return true;
}

int StepPlayer::StepTotal() const {
    int n = 0;
    for (const CanvasOp& op : canvas_.Ops())
        n += IsStep(op) ? 1 : 0;
    return n;
}

int StepPlayer::StepsShown() const {
    const auto& ops = canvas_.Ops();
    const int passedEnd = waiting_ == Waiting::Gate ? visible_ - 1 : visible_;
    int n = 0;
    for (int i = 0; i < passedEnd && i < static_cast<int>(ops.size()); ++i)
        n += IsStep(ops[i]) ? 1 : 0;
    return n;
}

QString StepPlayer::StepWords() const {
    const auto& ops = canvas_.Ops();
    const int passedEnd = waiting_ == Waiting::Gate ? visible_ - 1 : visible_;
    // Scans back from the last passed operation for the nearest Gate or Words marker and returns
    // its text; the result is empty before any step.
    for (int i = std::min(passedEnd, static_cast<int>(ops.size())) - 1; i >= 0; --i) {
        if (IsStep(ops[i])) return ops[i].text;
    }
    return {};
}

void StepPlayer::Finish() {
    timer_.stop();
    const bool wasPlaying = waiting_ != Waiting::None;
    waiting_ = Waiting::None;
    // Every recorded operation becomes visible. Finished is emitted only if play was held
    // somewhere.
    visible_ = static_cast<int>(canvas_.Ops().size());
    emit Advanced();
    if (wasPlaying) emit Finished();
}
