/*
 * Turns the current calculation into a PNG image, an SVG, a PDF or plain text, for the clipboard
 * or a file. Record draws the board afresh into a private Canvas through the measurer of the
 * target device, drops its first operation and the prompt, and bounds the rest with a margin.
 * Paint fills that area with the background and replays the operations shifted to the origin.
 * Images are measured on a one-pixel device set to 96 dpi, so their sizes do not follow the
 * screen, while the PDF is measured and widened at the writer's own resolution.
 */
#include "app/window/boardexport.h"

#include "app/window/canvaspainter.h"
#include "app/window/qtmeasurer.h"
#include "app/window/sheetpainter.h"
#include "app/window/vectordocuments.h"
#include "model/palette.h"
#include "sheet/sheetboard.h"

#include <QBuffer>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int kDpi = 96;
// 96 dots per inch is 96 / 0.0254 ≈ 3779.5 dots per metre, rounded to 3780.
constexpr int kDotsPerMeter = 3780; // 96 dpi
constexpr int kMargin = 10;         // pixels at 96 dpi

QImage MeasuringDevice() {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

// The finished board recorded again, every step at once, without the fill and the prompt.
struct Picture {
    std::vector<CanvasOp> ops;
    QRect area;
    Rgb background = 0;
};

Picture Record(Board& board, const TextMeasurer& measurer, const MuteMessages& mute, bool paper) {
    Canvas canvas(measurer, board.Config().FONTNAME);
    // Paper uses the printed page and the palette of scheme 1; the screen path sets the font to
    // the board's digit size and records the whole board while a KeptBoard is alive.
    if (paper) {
        RecordPrintedPage(board, canvas, QRect(), mute);
    } else {
        const KeptBoard kept(board, mute);
        canvas.SetFontSize(board.State().Metrics.DigitSize);
        board.RecordWhole(canvas);
    }
    Picture p;
    p.background = paper ? PaletteFor(1).BoardColor : board.State().Colors.BoardColor;
    p.ops = WithoutPrompt(std::vector<CanvasOp>(canvas.Ops().begin() + 1, canvas.Ops().end()));
    // kMargin is added on every side, so a drawing 200 by 80 pixels becomes a 220 by 100 area.
    p.area = OpsBounds(p.ops, measurer).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    return p;
}

void Paint(QPainter& painter, const Picture& p, const QPaintDevice* device) {
    // The fill is placed at the origin before translating, so it covers the whole target even when
    // the drawing's box starts at other coordinates.
    painter.fillRect(QRect(QPoint(0, 0), p.area.size()), QColor::fromRgb(p.background));
    // Moving the area's top-left corner to the origin crops away empty space above and to the left
    // of the drawing.
    painter.translate(-p.area.topLeft());
    PaintOps(painter, p.ops, int(p.ops.size()), device);
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // QSaveFile writes to a temporary file and replaces the target only on commit. A short write
    // skips the commit, so an existing file is left as it was.
    if (file.write(bytes) != bytes.size() || !file.commit()) return file.errorString();
    return {};
}

} // namespace

QImage BoardImage(Board& board, const MuteMessages& mute) {
    const QImage device = MeasuringDevice();
    const QtMeasurer measurer(&device);
    const Picture p = Record(board, measurer, mute, false);
    QImage image(p.area.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    QPainter painter(&image);
    Paint(painter, p, &image);
    return image;
}

QByteArray BoardSvg(Board& board, const MuteMessages& mute) {
    const QImage device = MeasuringDevice();
    const QtMeasurer measurer(&device);
    Picture p = Record(board, measurer, mute, false);
    p.ops = WithFacesUsed(std::move(p.ops), &device);
    return SvgDocument(p.area.size(), kDpi, board.State().SikiText,
                       [&p](QPainter& painter, QPaintDevice* svg) { Paint(painter, p, svg); });
}

QByteArray BoardPdf(Board& board, const MuteMessages& mute) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("hissan"));
    writer.setTitle(board.State().SikiText);
    const QtMeasurer measurer(&writer);
    Picture p = Record(board, measurer, mute, true);
    const int dpi = writer.resolution();
    // The margin was added in 96 dpi pixels; this widens it to the same physical size at the
    // writer's resolution. At 1200 dpi each side grows by 10*1200/96-10 = 115, giving 125 in all.
    p.area = p.area.marginsAdded(QMargins(1, 1, 1, 1) * (kMargin * dpi / kDpi - kMargin));
    FitPdfPage(writer, p.area.size());
    QPainter painter;
    // If the painter cannot begin, the result is an empty array, which SaveBoardPicture reports as
    // a failure.
    if (!painter.begin(&writer)) return {};
    Paint(painter, p, &writer);
    painter.end();
    return bytes;
}

QString BoardText(const Board& board) {
    const BoardState& b = board.State();
    QString text = b.SikiText;
    // Until the answer has been accepted (KotaeZumi 1) and has text, only the expression is
    // returned.
    if (b.KotaeZumi != 1 || b.AnswerShown.isEmpty()) return text;
    text += b.AnswerShown;
    // A remainder of "0" is left out, so an exact division ends at its quotient.
    if (!b.RemainderShown.isEmpty() && b.RemainderShown != QStringLiteral("0")) {
        text += QStringLiteral(" あまり ") + b.RemainderShown;
    }
    return text;
}

QMimeData* BoardMimeData(Board& board, const MuteMessages& mute) {
    // The object is created here and handed to the caller, who owns it from then on.
    auto* data = new QMimeData;
    data->setImageData(BoardImage(board, mute));
    data->setText(BoardText(board));
    return data;
}

QString SaveBoardPicture(Board& board, const QString& path, const MuteMessages& mute) {
    QByteArray bytes;
    // Extensions are compared without regard to case, so ".PDF" makes a PDF; any other name gets
    // PNG bytes.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        bytes = BoardSvg(board, mute);
    } else if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        bytes = BoardPdf(board, mute);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        BoardImage(board, mute).save(&buffer, "PNG");
    }
    // Empty bytes, from a failed encode or a PDF painter that would not begin, are reported before
    // any file is touched.
    if (bytes.isEmpty()) return QStringLiteral("画像を作れませんでした。");
    return WriteWholeFile(path, bytes);
}
