/*
 * Prints the board on one page. ChoosePrinterAndPrint runs the printer dialog and then calls
 * PrintBoard, which opens a painter on the printer and hands it to PaintPrintedPage. That function
 * records the page with RecordPrintedPage onto a Canvas whose measurer is the printer's, then
 * replays every recorded operation. While recording, RecordPrintedPage changes the board's
 * metrics, frame, colours and scroll offset for paper, and a KeptBoard puts the board back on the
 * way out.
 */
#include "app/window/printing.h"

#include "app/window/canvaspainter.h"
#include "app/window/qtmeasurer.h"
#include "model/palette.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The paper is always white with dark ink, whatever colours the screen shows.
constexpr int kWhiteboard = 1;

// Nothing to print: said once, before any dialog, so nothing else happens.
bool ReportEmptyBoard(const Board& board, Notifier& notifier) {
    // A non-empty expression returns false and shows nothing, so the caller goes on.
    if (!board.State().SikiText.isEmpty()) return false;
    notifier.Message(QStringLiteral("印刷する式がありません。"), QStringLiteral("お知らせ"),
                     Notifier::Icon::Information);
    return true;
}

} // namespace

// The copies are taken before mute_(true), so nothing is muted until the snapshot exists.
KeptBoard::KeptBoard(Board& board, MuteMessages mute)
    : board_(board), mute_(std::move(mute)), state_(board.State()), pen_(board.Pen()),
      settings_(board.Config()), division_(board.Division()) {
    if (mute_) mute_(true);
}

// mute_(false) comes last, so messages resume only once the board is back as it was.
KeptBoard::~KeptBoard() {
    board_.State() = state_;
    board_.Pen() = pen_;
    board_.Config() = settings_;
    board_.Division() = division_;
    if (mute_) mute_(false);
}

void RecordPrintedPage(Board& board, Canvas& canvas, const QRect& sheet, const MuteMessages& mute) {
    // kept lives until this function returns, so the restore runs after board.Dispatcher has
    // recorded everything.
    const KeptBoard kept(board, mute);
    BoardState& b = board.State();
    CellMetrics& m = b.Metrics;
    FontSpec font;
    font.face = board.Config().FONTNAME;
    font.size = m.DigitSize;

    const TextMeasurer& measurer = canvas.Measurer();
    // The average over ten digits, with integer division: a string 150 pixels wide gives
    // DigitWidth 15 and CellWidth 30.
    m.DigitWidth = measurer.Measure(QStringLiteral("1234567890"), font).width() / 10;
    m.CellHeight = measurer.Measure(QStringLiteral("１２３４５"), font).height();
    m.CellWidth = 2 * m.DigitWidth;
    m.LineHeight = m.CellHeight;
    // The frame is set from the cell height: a CellHeight of 40 gives BoardLeft 80 and BoardTop
    // 60.
    b.BoardLeft = 2 * m.CellHeight;
    b.BoardTop = 3 * m.CellHeight / 2;
    b.ScrollOffset = 0;
    // Pauses mean nothing on paper; the list is painted whole.
    b.StepDelay = 0;
    b.Colors = PaletteFor(kWhiteboard);

    canvas.Clear();
    canvas.Font() = font;
    // The corner coordinates, not a size, are passed. This fill comes before Dispatcher, so it is
    // the first operation recorded.
    canvas.FillRect(sheet.left(), sheet.top(), sheet.left() + sheet.width(),
                    sheet.top() + sheet.height(), b.Colors.BoardColor);
    board.Dispatcher(canvas);
}

void PaintPrintedPage(Board& board, QPainter& painter, QPaintDevice& device, const QRect& sheet,
                      const MuteMessages& mute) {
    const QtMeasurer measurer(&device);
    Canvas canvas(measurer, board.Config().FONTNAME);
    RecordPrintedPage(board, canvas, sheet, mute);
    PaintOps(painter, canvas.Ops(), static_cast<int>(canvas.Ops().size()), &device);
}

bool PrintBoard(Board& board, QPrinter& printer, Notifier& notifier, const MuteMessages& mute) {
    // The offset is reset before the empty check, so even an empty board ends with offset 0.
    board.State().ScrollOffset = 0;
    if (ReportEmptyBoard(board, notifier)) return false;

    // The sheet starts at (0, 0) and takes the size of the printable area in device pixels at the
    // printer's resolution.
    const QRect sheet(QPoint(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QPainter painter;
    // Beginning the painter begins the document; ending it hands the page to the printer.
    if (!painter.begin(&printer)) return false;
    PaintPrintedPage(board, painter, printer, sheet, mute);
    const bool printed = painter.end();
    // A later restore brings back the expression that was printed.
    board.State().MaeSiki = board.State().SikiText;
    return printed;
}

bool ChoosePrinterAndPrint(Board& board, Notifier& notifier, QWidget* parent,
                           const MuteMessages& mute) {
    board.State().ScrollOffset = 0;
    if (ReportEmptyBoard(board, notifier)) return false;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    // A cancelled dialog returns false and nothing is printed.
    if (dialog.exec() != QDialog::Accepted) return false;
    return PrintBoard(board, printer, notifier, mute);
}
