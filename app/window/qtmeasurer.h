#pragma once

#include "render/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>

#include <deque>

// The board font as a device draws it: fixed pitch, point sizes turned into pixels at the
// device's resolution, and a face that is not installed mapped to an installed fixed-pitch
// face with full-width digits.
QFont BoardQFont(const FontSpec& wanted, const QPaintDevice* device);

// Installs the substitution for a face that this system does not have.
void MapBoardFace(const QString& face);

class QtMeasurer : public TextMeasurer {
public:
    explicit QtMeasurer(const QPaintDevice* device) : device_(device) {}
    QSize Measure(const QString& text, const FontSpec& font) const override;
    int PixelHeight(const FontSpec& font) const override;

private:
    // A drawing uses a handful of fonts but measures every glyph: each font is built once.
    struct Prepared {
        FontSpec wanted;
        QFont font;
        QFontMetrics metrics;
        QHash<QString, int> widths; // of the short texts (glyphs, carries) met so far
    };
    Prepared& Prepare(const FontSpec& font) const;

    const QPaintDevice* device_;
    mutable std::deque<Prepared> prepared_;
};
