/*
 * Types one worksheet problem on a Board of its own, with a RecordingHost, to tell whether the
 * entry accepts it, to read its answer and to record its finished drawing. The constructor forces
 * the paper settings, then applies the startup conditions and the problem's overrides, then feeds
 * each key. It judges the result from the board state and the messages collected. Drawing replays
 * the whole board onto a Canvas and drops what has no place on paper. CheckProblem does the same
 * with a FixedMeasurer when only the outcome matters.
 */
#include "sheet/sheetboard.h"

#include "app/conditions.h"
#include "app/expressionkeys.h"
#include "render/primitives.h"

namespace {

// The board is tall and wide enough for any problem the entry takes; only its fill uses it.
constexpr int kBoardSide = 4000;

// A board that took the "=" and drew: the answer line records what it showed.
bool Drew(const BoardState& b) {
    return b.KotaeZumi == 1 && !b.RemainderShown.isEmpty();
}

// Called only once Drew holds. A remainder of "0" is left out, so 6/3 shows its answer alone,
// while 7/2 appends the remainder after あまり.
QString AnswerOf(const BoardState& b) {
    QString line = b.AnswerShown;
    if (b.RemainderShown != QStringLiteral("0"))
        line += QStringLiteral(" あまり ") + b.RemainderShown;
    return line;
}

} // namespace

// Works on a copy taken by value, so the caller's settings are left as they were.
Settings PaperSettings(Settings s) {
    s.DSP_CL_TYPE = 1;
    s.PANELFLAG = 0;
    s.HARUFA = 0;
    s.STEPFLAG = 0;
    s.AUTOSTEP = 0;
    return s;
}

SheetBoard::SheetBoard(const Settings& base, const SheetProblem& problem,
                       const TextMeasurer& measurer, int digitSize)
    : settings_(PaperSettings(base)) {
    board_ = std::make_unique<Board>(settings_, division_, host_, measurer);
    Board& board = *board_;
    BoardState& b = board.State();
    b.PanelOffset = 0;
    board.NyuryokuClear();
    b.KotaeZumi = 0;
    b.EnzanshiAri = 0;
    ApplyStartupConditions(settings_, b);
    // The overrides come after the startup conditions, so the problem's own settings win. A
    // refusal is acted on only after the board has been sized and cleared.
    const QString refused = ApplyOverrides(board, host_, problem.settings);
    // The problem's settings may not change what paper is.
    settings_.DSP_CL_TYPE = 1;
    settings_.STEPFLAG = 0;
    b.StepDelay = 0;
    board.ApplyPalette();
    board.ApplyFont(digitSize, Trunc(digitSize * 0.4));
    board.SetWindowSize(kBoardSide, kBoardSide);
    board.ClearBoard();
    if (!refused.isEmpty()) {
        // The first message the host collected is preferred. The returned text is used only when
        // no message arrived.
        outcome_.refusal = host_.messages.value(0, refused);
        return;
    }
    for (QChar key : problem.keys) {
        if (key == kPiKey) {
            board.PaiKey();
        } else {
            board.InputChar(key);
        }
    }
    // Comparing the board's text with what the keys should produce catches keys the board dropped
    // without a message.
    const bool everyKeyTaken = b.SikiText == ExpectedBoardText(problem.keys, settings_.PaiText);
    outcome_.accepted = Drew(b) && everyKeyTaken && host_.messages.isEmpty();
    if (outcome_.accepted) {
        outcome_.answer = AnswerOf(b);
    } else if (!host_.messages.isEmpty()) {
        outcome_.refusal = host_.messages.first();
    } else if (!Drew(b) &&
               b.SikiText + u'=' == ExpectedBoardText(problem.keys, settings_.PaiText)) {
        // Every key but the "=": the expression lacks a term or its operator.
        outcome_.refusal = QStringLiteral("式が完成していません（数、演算子、数）");
    } else {
        outcome_.refusal = QStringLiteral("盤面が式をすべて受け付けませんでした");
    }
}

std::vector<CanvasOp> SheetBoard::Drawing() {
    Canvas canvas(board_->Screen().Measurer(), settings_.FONTNAME);
    board_->RecordWhole(canvas);
    std::vector<CanvasOp> ops;
    ops.reserve(canvas.Ops().size());
    // The first operation fills the board; the prompt belongs to a board waiting for keys.
    for (size_t i = 1; i < canvas.Ops().size(); ++i) {
        const CanvasOp& op = canvas.Ops()[i];
        if (op.kind == CanvasOp::Text && op.text == QStringLiteral("◆")) continue;
        if (op.kind == CanvasOp::Pause || op.kind == CanvasOp::Gate) continue;
        ops.push_back(op);
    }
    // Shifting by the drawn bounds puts the top left at the origin, whatever margins the board
    // draws with.
    const QRect bounds = OpsBounds(ops, canvas.Measurer());
    MoveOps(ops, -bounds.left(), -bounds.top());
    return ops;
}

// Types at base.FONTSIZE with a fixed measurer; only the outcome is kept.
ProblemOutcome CheckProblem(const Settings& base, const SheetProblem& problem) {
    const FixedMeasurer measurer;
    SheetBoard board(base, problem, measurer, base.FONTSIZE);
    return board.Outcome();
}

QRect OpsBounds(const std::vector<CanvasOp>& ops, const TextMeasurer& measurer) {
    const QRect bounds = DrawnBounds(ops, measurer);
    // A list with nothing drawn gets a 1x1 box at the origin, so it still has a size.
    return bounds.isValid() ? bounds : QRect(0, 0, 1, 1);
}

void MoveOps(std::vector<CanvasOp>& ops, int dx, int dy) {
    const QPoint by(dx, dy);
    // Moves rect, from and to of every operation, whatever its kind.
    for (CanvasOp& op : ops) {
        op.rect.translate(by);
        op.from += by;
        op.to += by;
    }
}
