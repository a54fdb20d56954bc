#pragma once

#include "app/board.h"
#include "app/boardhost.h"
#include "model/divisionrecord.h"
#include "model/settings.h"
#include "render/canvas.h"
#include "sheet/sheetproblem.h"

#include <QStringList>
#include <memory>

// The board's window for a worksheet: the messages the entry would show are kept, to be
// reported with the problem's line; nothing else concerns a sheet.
class RecordingHost : public BoardHost {
public:
    void Message(const QString& text, const QString&, Icon) override { messages.append(text); }
    void Beep() override {}
    void SetCompanionsEnabled(bool) override {}
    void SetBusyPointer(bool) override {}
    int ScrollBarPosition() const override { return 0; }
    void SetScrollBarPosition(int) override {}

    QStringList messages;
};

// What the board made of one problem.
struct ProblemOutcome {
    bool accepted = false;
    QString refusal; // the entry's own message, when it gave one
    QString answer;  // as the answer line shows it: "3 あまり 1"
};

// One problem typed on a board of its own, with the sheet's settings and then the problem's,
// on paper: whiteboard colours, no steps, no panel. The board measures with measurer at
// digitSize points.
class SheetBoard {
public:
    SheetBoard(const Settings& base, const SheetProblem& problem, const TextMeasurer& measurer,
               int digitSize);
    SheetBoard(const SheetBoard&) = delete;
    SheetBoard& operator=(const SheetBoard&) = delete;

    const ProblemOutcome& Outcome() const { return outcome_; }
    Board& Model() { return *board_; }
    RecordingHost& Host() { return host_; }

    // The finished drawing without the fill of the board and without the prompt, with its
    // top left at the origin.
    std::vector<CanvasOp> Drawing();

private:
    Settings settings_;
    WarizanKiroku division_;
    RecordingHost host_;
    std::unique_ptr<Board> board_;
    ProblemOutcome outcome_;
};

// Checks a problem as the entry would take it: nothing is drawn anywhere that stays.
ProblemOutcome CheckProblem(const Settings& base, const SheetProblem& problem);

// The settings every sheet starts from: the given ones on paper.
Settings PaperSettings(Settings base);

// Helpers on recorded lists, for placing them on a page.
QRect OpsBounds(const std::vector<CanvasOp>& ops, const TextMeasurer& measurer);
void MoveOps(std::vector<CanvasOp>& ops, int dx, int dy);
