#pragma once

#include "app/board.h"
#include "app/window/printing.h"
#include "render/canvas.h"
#include "tools/hissan-render/consolehost.h"

// The finished board recorded again onto another canvas: every step at once, and the board,
// the settings it draws from and the division record are left as they were. Messages were
// shown when the board drew it; they are not repeated. (The printed page is recorded by
// RecordPrintedPage of app/window/printing.h, as the print command does.)
void RecordFinished(Board& board, ConsoleHost& host, Canvas& canvas);

// Mutes the host while the board is recorded again.
MuteMessages MuteOf(ConsoleHost& host);
