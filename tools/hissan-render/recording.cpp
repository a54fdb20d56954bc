/*
 * Records a finished board again onto another canvas, keeping the console host muted while the
 * board draws.
 */
#include "tools/hissan-render/recording.h"

#include "app/window/printing.h"

MuteMessages MuteOf(ConsoleHost& host) {
    return [&host](bool muted) { host.SetMuted(muted); };
}

void RecordFinished(Board& board, ConsoleHost& host, Canvas& canvas) {
    const KeptBoard kept(board, MuteOf(host));
    canvas.SetFontSize(board.State().Metrics.DigitSize);
    board.RecordWhole(canvas);
}
