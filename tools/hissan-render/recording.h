#pragma once

#include "app/board.h"
#include "render/canvas.h"
#include "tools/hissan-render/consolehost.h"

// The finished board recorded again onto another canvas, the way printing does it: every
// step at once, and the board, the settings it draws from and the division record are left
// as they were. Messages were shown when the board drew it; they are not repeated.
void RecordFinished(Board& board, ConsoleHost& host, Canvas& canvas);

// As RecordFinished, with the cell grid measured on the canvas's own device (the board font
// at DigitSize points, the frame placed as on a printed page) and the whiteboard colours.
void RecordPrinted(Board& board, ConsoleHost& host, Canvas& canvas);
