#pragma once

#include "app/board.h"
#include "app/window/printing.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QMimeData;

// The calculation on the board as a picture, the way the board shows it (its colours, no
// "◆" prompt), fitted with a small margin; measured at 96 dpi whatever the screen.
QImage BoardImage(Board& board, const MuteMessages& mute = {});
QByteArray BoardSvg(Board& board, const MuteMessages& mute = {});
// As the print command puts it on paper (whiteboard colours), on a page fitted to it.
QByteArray BoardPdf(Board& board, const MuteMessages& mute = {});

// The expression with its answer, as a pupil writes it down: "7/3=2 あまり 1"; the expression
// alone before "=" has been accepted.
QString BoardText(const Board& board);

// Both at once for the clipboard: the picture and the text.
QMimeData* BoardMimeData(Board& board, const MuteMessages& mute = {});

// Writes the picture in the format the file name ends with (.png, .svg or .pdf; PNG when it
// ends otherwise). Returns the reason of a failure, else an empty text.
QString SaveBoardPicture(Board& board, const QString& path, const MuteMessages& mute = {});
