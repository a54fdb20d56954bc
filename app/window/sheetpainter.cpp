/*
 * Paints laid-out sheets. PaintSheet gives a paged device a portrait page of the spec's paper size
 * with no margins, lays out the sheet with a measurer for that device, and paints each page's
 * operations on a page of its own. SheetPdf does the same into an in-memory PDF at 300 dpi. The
 * image and SVG paths measure on a 1×1 image at kSheetImageDpi, so their page sizes and
 * coordinates are in those dots. WithFacesUsed and WithoutPrompt return rewritten copies of an
 * operation list.
 */
#include "app/window/sheetpainter.h"

#include "app/window/canvaspainter.h"
#include "app/window/qtmeasurer.h"
#include "app/window/vectordocuments.h"

#include <QBuffer>
#include <QFontInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr double kInchMm = 25.4;

int DotsPerMeter(int dpi) {
    // Rounds to the nearest dot per metre: 300 dpi gives 11811.02, so 11811.
    return int(dpi / kInchMm * 1000.0 + 0.5);
}

QImage ImageDevice() {
    // The image is only a measuring device carrying the resolution; nothing is drawn on it.
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter(kSheetImageDpi));
    image.setDotsPerMeterY(DotsPerMeter(kSheetImageDpi));
    return image;
}

} // namespace

SheetResult PaintSheet(const SheetSpec& spec, QPagedPaintDevice& device, QString* failure) {
    const QSizeF mm = PaperMillimetres(spec.paper);
    // The page layout is set before the measurer and painter are made, so measuring and painting
    // use this page.
    device.setPageLayout(
        QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const QtMeasurer measurer(&device);
    SheetResult result = LayOutSheet(spec, measurer, device.logicalDpiY());
    // A layout error returns before any painter begins, so no page is produced and failure stays
    // untouched.
    if (!result.error.IsEmpty()) return result;
    QPainter painter;
    if (!painter.begin(&device)) {
        // failure may be null; the laid-out result is returned either way.
        if (failure) *failure = QStringLiteral("the pages could not be started");
        return result;
    }
    for (size_t i = 0; i < result.pages.size(); ++i) {
        // A new page is started between pages, never before the first.
        if (i > 0) device.newPage();
        const std::vector<CanvasOp>& ops = result.pages[i].ops;
        PaintOps(painter, ops, int(ops.size()), &device);
    }
    if (!painter.end() && failure) *failure = QStringLiteral("the pages could not be finished");
    return result;
}

SheetResult SheetPdf(const SheetSpec& spec, QByteArray& pdf, QString* failure) {
    // The buffer writes straight into pdf.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("hissan"));
    writer.setTitle(spec.title);
    // The resolution is set before PaintSheet, so layout and painting measure at 300 dpi.
    writer.setResolution(300);
    return PaintSheet(spec, writer, failure);
}

SheetResult LayOutSheetForImages(const SheetSpec& spec) {
    const QImage device = ImageDevice();
    const QtMeasurer measurer(&device);
    return LayOutSheet(spec, measurer, kSheetImageDpi);
}

QImage SheetPageImage(const SheetPage& page) {
    // page.size is in dots at kSheetImageDpi; the image is filled white before the operations are
    // painted.
    QImage image(page.size, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter(kSheetImageDpi));
    image.setDotsPerMeterY(DotsPerMeter(kSheetImageDpi));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintOps(painter, page.ops, int(page.ops.size()), &image);
    return image;
}

QByteArray SheetPageSvg(const SheetPage& page, const QString& title) {
    const QImage measured = ImageDevice();
    // Each text operation's face is replaced by the family Qt resolves on the measuring image, so
    // the SVG names the face actually used.
    const std::vector<CanvasOp> ops = WithFacesUsed(page.ops, &measured);
    return SvgDocument(page.size, kSheetImageDpi, title,
                       [&ops](QPainter& painter, QPaintDevice* svg) {
                           PaintOps(painter, ops, int(ops.size()), svg);
                       });
}

std::vector<CanvasOp> WithFacesUsed(std::vector<CanvasOp> ops, const QPaintDevice* device) {
    // The cache is keyed by face alone, so operations that share a face but differ in size or
    // weight all get the family resolved for the first one.
    QHash<QString, QString> used;
    for (CanvasOp& op : ops) {
        if (op.kind != CanvasOp::Text) continue;
        auto found = used.constFind(op.font.face);
        if (found == used.constEnd()) {
            found = used.insert(op.font.face, QFontInfo(BoardQFont(op.font, device)).family());
        }
        op.font.face = *found;
    }
    return ops;
}

std::vector<CanvasOp> WithoutPrompt(std::vector<CanvasOp> ops) {
    std::erase_if(ops, [](const CanvasOp& op) {
        // Every text operation that is exactly "◆" is dropped; all other operations keep their
        // order.
        return op.kind == CanvasOp::Text && op.text == QStringLiteral("◆");
    });
    return ops;
}
