#pragma once

#include "app/board.h"
#include "render/canvas.h"
#include "render/drawcontext.h"

#include <QRect>
#include <functional>

class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// Called with true before the board is recorded again for a page and with false after it:
// the renderers' messages were shown when the board drew the calculation and are not
// repeated on the way to the paper. Empty: messages go through as usual.
using MuteMessages = std::function<void(bool muted)>;

// Takes a copy of the board's state, its settings and the division record, and puts them
// back when it goes: the renderers write the state they draw from (answer anchors, the
// division record, a POINTMAX of 10), and a second recording must not leave the board
// different from the first.
class KeptBoard {
public:
    explicit KeptBoard(Board& board, MuteMessages mute = {});
    ~KeptBoard();
    KeptBoard(const KeptBoard&) = delete;
    KeptBoard& operator=(const KeptBoard&) = delete;

private:
    Board& board_;
    MuteMessages mute_;
    const BoardState state_;
    const DrawPen pen_;
    const Settings settings_;
    const WarizanKiroku division_;
};

// Records the board the way it is printed, onto canvas (whose measurer is the target
// device's): the cell grid measured again from the board font at DigitSize points on that
// device, the frame placed as on paper, the whiteboard colours whatever the screen shows,
// then the expression line and, after an accepted "=", the whole calculation. The first
// operation is always the fill of sheet with the paper's colour (nothing for an empty
// sheet). The board, its settings and the division record are left as they were.
void RecordPrintedPage(Board& board, Canvas& canvas, const QRect& sheet,
                       const MuteMessages& mute = {});

// Records the printed page for device and paints it whole with painter, which is active on
// device; sheet is the device's page area in the painter's coordinates.
void PaintPrintedPage(Board& board, QPainter& painter, QPaintDevice& device, const QRect& sheet,
                      const MuteMessages& mute = {});

// The print command after the printer has been chosen: the board on one page of printer.
// An empty board is reported ("印刷する式がありません。", "お知らせ") and nothing is
// printed. Afterwards the screen's colours, metrics and board state are as before, except
// that the scroll offset is 0 and the previous expression (MaeSiki) is the printed one.
// Returns whether a page was printed.
bool PrintBoard(Board& board, QPrinter& printer, Notifier& notifier, const MuteMessages& mute = {});

// "印刷(&P)...": the board must hold an expression; then the printer-setup dialog (which
// also offers printing to a PDF file); then PrintBoard. Returns whether a page was printed.
bool ChoosePrinterAndPrint(Board& board, Notifier& notifier, QWidget* parent = nullptr,
                           const MuteMessages& mute = {});
