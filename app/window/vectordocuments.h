#pragma once

// The set-up shared by every SVG and PDF the program writes of a drawing.

#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QSize>
#include <QString>

#include <functional>

// An SVG document of `size` pixels at `dpi` dots per inch, titled `title`, whose picture
// `paint` draws on the painter it is given (the device is the SVG generator, for measuring).
// Empty when the document could not be started.
QByteArray SvgDocument(QSize size, int dpi, const QString& title,
                       const std::function<void(QPainter&, QPaintDevice*)>& paint);

// Makes the writer's page exactly `pixels` of its own resolution, with no margins.
void FitPdfPage(QPdfWriter& writer, QSize pixels);
