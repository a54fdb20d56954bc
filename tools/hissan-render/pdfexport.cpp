/*
 * Renders the board to a one-page PDF held in memory and then written out in one go. The print
 * recording is made on a canvas measured against the PDF writer. The recording's drawing bounds
 * give the page area, the page is sized to that area, and the operations are painted shifted so
 * that the area's top-left corner lands at the page origin. Every screen-pixel size (margin, asked
 * width and height, size limit) is first scaled to the writer's resolution.
 */
#include "tools/hissan-render/pdfexport.h"

#include "app/window/canvaspainter.h"
#include "app/window/printing.h"
#include "app/window/qtmeasurer.h"
#include "app/window/vectordocuments.h"
#include "model/palette.h"
#include "tools/hissan-render/exporters.h"
#include "tools/hissan-render/recording.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Scales screen pixels to device pixels at dpi, truncating toward zero. The product is taken in 64
// bits, so a long side times a high resolution cannot overflow int before the division. For
// example, 100 pixels at a dpi twice kScreenDpi gives 200.
int ScreenToDevice(int screenPixels, int dpi) {
    return static_cast<int>(static_cast<qint64>(screenPixels) * dpi / kScreenDpi);
}

} // namespace

QString SavePdf(Board& board, ConsoleHost& host, const QString& path, int width, int height) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("hissan-render"));
    writer.setTitle(board.State().SikiText);
    const int dpi = writer.resolution();

    const QtMeasurer measurer(&writer);
    Canvas canvas(measurer, board.Config().FONTNAME);
    // The page as the print command records it; the page around it is fitted afterwards, so
    // no sheet is filled in the recording.
    RecordPrintedPage(board, canvas, QRect(), MuteOf(host));
    const std::vector<CanvasOp>& ops = canvas.Ops();

    const QRect area = OutputArea(DrawingBounds(ops, measurer), ScreenToDevice(kOutputMargin, dpi),
                                  width > 0 ? ScreenToDevice(width, dpi) : 0,
                                  height > 0 ? ScreenToDevice(height, dpi) : 0);
    const int maxSide = ScreenToDevice(kMaxOutputSide, dpi);
    // The limit is compared in device pixels after the same conversion, so it is the same screen
    // size at any writer resolution; the message states it in screen pixels.
    if (area.width() > maxSide || area.height() > maxSide) {
        return QStringLiteral("the page would be larger than %1 x %1 screen pixels")
            .arg(kMaxOutputSide);
    }

    // The page size is set on the writer before the painter begins on it.
    FitPdfPage(writer, area.size());
    {
        // The painter lives in its own scope: its destructor ends painting, which finishes the PDF
        // into bytes before they are written.
        QPainter painter;
        if (!painter.begin(&writer)) return QStringLiteral("the PDF could not be started");
        // Filled in page coordinates before the translation, so the whole page gets the board
        // colour.
        painter.fillRect(QRect(QPoint(0, 0), area.size()),
                         QColor::fromRgb(PaletteFor(1).BoardColor));
        // Moves the drawing so the area's top-left is at the page origin; anything outside the
        // area falls off the page.
        painter.translate(-area.topLeft());
        PaintOps(painter, ops, static_cast<int>(ops.size()), &writer);
    }

    return WriteWholeFile(path, bytes);
}
