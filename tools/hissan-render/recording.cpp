#include "tools/hissan-render/recording.h"

#include "render/metrics.h"
#include "render/palette.h"

namespace {

// The renderers write the state they draw from (answer anchors, the division record, a
// POINTMAX of 10); a second recording must not leave the board different from the first.
class KeptBoard {
public:
    KeptBoard(Board& board, ConsoleHost& host)
        : board_(board), host_(host), state_(board.State()), settings_(board.Config()),
          division_(board.Division()) {
        host_.SetMuted(true);
    }
    ~KeptBoard() {
        board_.State() = state_;
        board_.Config() = settings_;
        board_.Division() = division_;
        host_.SetMuted(false);
    }
    KeptBoard(const KeptBoard&) = delete;
    KeptBoard& operator=(const KeptBoard&) = delete;

private:
    Board& board_;
    ConsoleHost& host_;
    const BoardState state_;
    const Settings settings_;
    const WarizanKiroku division_;
};

} // namespace

void RecordFinished(Board& board, ConsoleHost& host, Canvas& canvas) {
    const KeptBoard kept(board, host);
    canvas.SetFontSize(board.State().Metrics.DigitSize);
    board.RecordWhole(canvas);
}

void RecordPrinted(Board& board, ConsoleHost& host, Canvas& canvas) {
    const KeptBoard kept(board, host);
    BoardState& b = board.State();
    const TextMeasurer& measurer = canvas.Measurer();
    FontSpec font;
    font.face = board.Config().FONTNAME;
    font.size = b.Metrics.DigitSize;

    CellMetrics& m = b.Metrics;
    m.DigitWidth = measurer.Measure(QStringLiteral("1234567890"), font).width() / 10;
    m.CellHeight = measurer.Measure(QStringLiteral("１２３４５"), font).height();
    m.CellWidth = 2 * m.DigitWidth;
    m.LineHeight = m.CellHeight;
    b.BoardLeft = 2 * m.CellHeight;
    b.BoardTop = 3 * m.CellHeight / 2;
    b.ScrollOffset = 0;
    b.Colors = PaletteFor(1);

    canvas.SetFontSize(m.DigitSize);
    board.RecordWhole(canvas);
}
