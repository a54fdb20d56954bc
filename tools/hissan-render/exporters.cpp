/*
 * Paints recorded canvas operations into PNG or SVG bytes and writes them to a file or to standard
 * output. Both savers first refuse an area larger than kMaxOutputSide. They then paint through
 * PaintArea, which fills the background and moves the area's top left to the device origin before
 * replaying the operations. The images are pinned to kScreenDpi, so measuring on ScreenDevice
 * agrees with painting. WriteWholeFile is the single way out for the bytes.
 */
#include "tools/hissan-render/exporters.h"

#include "app/window/canvaspainter.h"
#include "app/window/sheetpainter.h"
#include "app/window/vectordocuments.h"

#include <cstdio>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace {

// Dots per metre that Qt turns back into kScreenDpi.
constexpr int kScreenDotsPerMeter = 3780;

QString CheckSize(const QRect& area) {
    if (area.width() > kMaxOutputSide || area.height() > kMaxOutputSide) {
        return QStringLiteral("the picture would be %1 x %2 pixels, more than %3 on a side")
            .arg(area.width())
            .arg(area.height())
            .arg(kMaxOutputSide);
    }
    return {};
}

void PaintArea(QPainter& painter, const std::vector<CanvasOp>& ops, const QRect& area,
               Rgb background, const QPaintDevice* device) {
    // The fill comes before the shift, so it covers the picture from 0,0. Translating by -topLeft
    // then puts an area that starts at (-10, -10) at the origin.
    painter.fillRect(QRect(QPoint(0, 0), area.size()), QColor::fromRgb(background));
    painter.translate(-area.topLeft());
    // Passing ops.size() as the count replays every operation.
    PaintOps(painter, ops, static_cast<int>(ops.size()), device);
}

} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // For "-", standard output is wrapped in a QFile. A short write or a failed flush returns its
    // error.
    if (path == QStringLiteral("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly)) return out.errorString();
        if (out.write(bytes) != bytes.size() || !out.flush()) return out.errorString();
        return {};
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.commit()) return file.errorString();
    return {};
}

QImage ScreenDevice() {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(kScreenDotsPerMeter);
    image.setDotsPerMeterY(kScreenDotsPerMeter);
    return image;
}

QRect DrawingBounds(const std::vector<CanvasOp>& ops, const TextMeasurer& measurer) {
    return DrawnBounds(ops, measurer, 1); // the first op paints the ground
}

QRect OutputArea(const QRect& bounds, int margin, int width, int height) {
    // With nothing drawn the bounds are invalid, and a 1 x 1 rect at the origin is used instead.
    // Bounds at (5, 5) of 100 x 40 with margin 10 give (-5, -5) 120 x 60, and a width of 300 then
    // makes that 300 x 60 with the left edge kept.
    const QRect drawn = bounds.isValid() ? bounds : QRect(0, 0, 1, 1);
    QRect area = drawn.adjusted(-margin, -margin, margin, margin);
    if (width > 0) area.setWidth(width);
    if (height > 0) area.setHeight(height);
    return area;
}

QString SavePng(const QString& path, const std::vector<CanvasOp>& ops, const QRect& area,
                Rgb background) {
    if (QString tooBig = CheckSize(area); !tooBig.isEmpty()) return tooBig;
    QImage image(area.size(), QImage::Format_RGB32);
    // A null image is how QImage reports a failed allocation.
    if (image.isNull()) return QStringLiteral("not enough memory for the picture");
    image.setDotsPerMeterX(kScreenDotsPerMeter);
    image.setDotsPerMeterY(kScreenDotsPerMeter);
    {
        QPainter painter(&image);
        PaintArea(painter, ops, area, background, &image);
    }
    const QByteArray bytes = PngBytes(image);
    if (bytes.isEmpty()) return QStringLiteral("the PNG could not be encoded");
    return WriteWholeFile(path, bytes);
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

QString SaveSvg(const QString& path, const std::vector<CanvasOp>& ops, const QRect& area,
                Rgb background, const QString& title) {
    if (QString tooBig = CheckSize(area); !tooBig.isEmpty()) return tooBig;
    // Named as drawn, so that another viewer picks the face that was measured.
    const QImage screen = ScreenDevice();
    const std::vector<CanvasOp> named = WithFacesUsed(ops, &screen);
    const QByteArray bytes =
        SvgDocument(area.size(), kScreenDpi, title, [&](QPainter& painter, QPaintDevice* svg) {
            PaintArea(painter, named, area, background, svg);
        });
    if (bytes.isEmpty()) return QStringLiteral("the SVG could not be started");
    return WriteWholeFile(path, bytes);
}
