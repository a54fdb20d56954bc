#pragma once

#include "app/board.h"
#include "tools/hissan-render/consolehost.h"

#include <QString>

// Prints the board as the print command does (the same recording, in the whiteboard colours,
// measured for the PDF at its resolution), on one page just large enough for the drawing
// and its margin. A width or height above 0 (screen pixels at the board's resolution) sets
// that side of the page instead. Returns the reason of a failure, else an empty text.
QString SavePdf(Board& board, ConsoleHost& host, const QString& path, int width, int height);
