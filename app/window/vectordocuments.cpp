#include "app/window/svgdocument.h"

#include <QBuffer>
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
    if (!painter.begin(&svg)) return {};
    paint(painter, &svg);
    painter.end();
    return bytes;
}
