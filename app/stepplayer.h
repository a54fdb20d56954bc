#pragma once

#include "render/canvas.h"

#include <QObject>
#include <QTimer>
#include <functional>

// Unfolds a recorded drawing: the operations before the cursor are visible. A Pause waits
// the automatic step pause (read when the pause starts), a Gate waits for Go(). When the
// list is restarted the player starts again from its first operation.
class StepPlayer : public QObject {
    Q_OBJECT
public:
    // delayTenths gives the current automatic pause in tenths of a second.
    StepPlayer(const Canvas& canvas, std::function<int()> delayTenths, QObject* parent = nullptr);

    // Catches up with the list: shows new operations until the next Pause or Gate.
    void CatchUp();
    // Restarts from the first operation of the list (after the list was recorded anew).
    void Restart();
    // Passes the Gate the player waits at. Returns whether it was waiting there.
    bool Go();
    // Shows the whole list at once.
    void Finish();
    // Goes back to the Gate before the last one passed, so that the board shows what it
    // showed before the last step forward; from the finished list, back to its last Gate.
    // Returns false (and changes nothing) before the first step or in a list without gates.
    bool Back();

    bool Playing() const { return waiting_ != Waiting::None; }
    bool AtGate() const { return waiting_ == Waiting::Gate; }
    int Visible() const { return visible_; }

    // The steps of the list (its Gates, or the Words markers of a paced drawing), how many
    // of them have been passed, and the words of the last one passed.
    int StepTotal() const;
    int StepsShown() const;
    QString StepWords() const;

signals:
    void Advanced();
    void Finished();

private:
    enum class Waiting { None, Pause, Gate };
    void Run();
    void PauseElapsed();

    const Canvas& canvas_;
    std::function<int()> delayTenths_;
    QTimer timer_;
    int visible_ = 0;
    int generation_ = -1;
    Waiting waiting_ = Waiting::None;
};
