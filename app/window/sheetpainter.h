#pragma once

#include "render/canvas.h"
#include "sheet/sheetlayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;

// Pictures of a worksheet page are drawn at this resolution (A4 is 1240 x 1754 pixels).
inline constexpr int kSheetImageDpi = 150;

// Lays the sheet out for device and paints every page on it, one device page each, in the
// sheet's paper size without margins. The result says what was laid out; a refused problem
// leaves the device unpainted. failure receives the reason when painting could not start.
SheetResult PaintSheet(const SheetSpec& spec, QPagedPaintDevice& device, QString* failure);

// The sheet as one PDF document, in memory.
SheetResult SheetPdf(const SheetSpec& spec, QByteArray& pdf, QString* failure);

// The sheet laid out for pictures at kSheetImageDpi, then each page as a picture.
SheetResult LayOutSheetForImages(const SheetSpec& spec);
QImage SheetPageImage(const SheetPage& page);
QByteArray SheetPageSvg(const SheetPage& page, const QString& title);

// The operations with each face named as the device really draws it, so that a file read
// elsewhere (an SVG viewer) asks for the face that was measured, not a name this system
// mapped to another face.
std::vector<CanvasOp> WithFacesUsed(std::vector<CanvasOp> ops, const QPaintDevice* device);

// A board recording without its prompt (the "◆" of a board waiting for keys), as paper
// shows it.
std::vector<CanvasOp> WithoutPrompt(std::vector<CanvasOp> ops);
