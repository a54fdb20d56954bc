#pragma once

#include "render/canvas.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>

// The board font as a device draws it: fixed pitch, point sizes turned into pixels at the
// device's resolution, and a face that is not installed mapped to an installed fixed-pitch
// face with full-width digits.
QFont BoardQFont(const FontSpec& spec, const QPaintDevice* device);

// Installs the substitution for a face that this system does not have.
void MapBoardFace(const QString& face);

class QtMeasurer : public TextMeasurer {
public:
    explicit QtMeasurer(const QPaintDevice* device) : device_(device) {}
    QSize Measure(const QString& text, const FontSpec& font) const override;
    int PixelHeight(const FontSpec& font) const override;

private:
    const QPaintDevice* device_;
};
