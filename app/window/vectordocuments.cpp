/*
 * Sets up the containers drawings are written into: SvgDocument runs a painter callback into an
 * in-memory SVG, and FitPdfPage sizes a PDF writer's page to a picture measured in pixels.
 */
#include "app/window/vectordocuments.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSvgGenerator>

QByteArray SvgDocument(QSize size, int dpi, const QString& title,
                       const std::function<void(QPainter&, QPaintDevice*)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(dpi);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    // When the painter cannot start, paint is never called and the result is empty.
    if (!painter.begin(&svg)) return {};
    paint(painter, &svg);
    painter.end();
    return bytes;
}

void FitPdfPage(QPdfWriter& writer, QSize pixels) {
    constexpr double kPointsPerInch = 72.0;
    const int dpi = writer.resolution();
    // Pixels become points at the writer's resolution: 1240 pixels at 150 dpi make 1240 * 72 / 150
    // = 595.2 points.
    const QSizeF points(pixels.width() * kPointsPerInch / dpi,
                        pixels.height() * kPointsPerInch / dpi);
    writer.setPageLayout(
        QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}
