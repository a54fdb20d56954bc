#pragma once

#include "model/palette.h"
#include "render/canvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QRect>
#include <QString>
#include <vector>

// The board is measured and drawn at this resolution whatever screen there is, so that a
// worksheet looks the same on every machine.
inline constexpr int kScreenDpi = 96;
// Blank space around the drawing, in screen pixels.
inline constexpr int kOutputMargin = 10;
// The largest picture side in screen pixels that is written.
inline constexpr int kMaxOutputSide = 16384;

// A 1 x 1 image at kScreenDpi: the device the board measures its font on.
QImage ScreenDevice();

// The area the operations cover; the first operation, the fill of the whole board, does not
// count.
QRect DrawingBounds(const std::vector<CanvasOp>& ops, const TextMeasurer& measurer);

// The picture's area on the board: the bounds grown by margin on every side; a width or
// height above 0 replaces the fitted one (the drawing keeps its place at the top left).
QRect OutputArea(const QRect& bounds, int margin, int width, int height);

// The image as PNG bytes; empty when it could not be encoded.
QByteArray PngBytes(const QImage& image);

// Writes a file whole ("-": standard output) or leaves what was there: a failure returns the
// reason, success an empty text.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// Each writes the whole file or nothing and returns the reason of a failure, else an empty
// text. The PNG and SVG are painted at kScreenDpi; the PDF page is the area (in the PDF
// writer's pixels, at its resolution) on one page.
QString SavePng(const QString& path, const std::vector<CanvasOp>& ops, const QRect& area,
                Rgb background);
QString SaveSvg(const QString& path, const std::vector<CanvasOp>& ops, const QRect& area,
                Rgb background, const QString& title);
