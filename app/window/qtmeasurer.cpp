#include "app/window/qtmeasurer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>

namespace {

const QString kFallbackFace = QStringLiteral("IPAGothic");

} // namespace

void MapBoardFace(const QString& face) {
    // Looking a family up walks the whole font database; each face is checked once.
    static QSet<QString> checked;
    if (face.isEmpty() || checked.contains(face)) return;
    checked.insert(face);
    if (QFontDatabase::hasFamily(face)) return;
    if (QFont::substitute(face) != face) return;
    QFont::insertSubstitution(face, kFallbackFace);
}

QFont BoardQFont(const FontSpec& spec, const QPaintDevice* device) {
    MapBoardFace(spec.face);
    QFont font(spec.face.isEmpty() ? kFallbackFace : spec.face);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    // The device's resolution turns points into pixels, so the printer's font is the
    // same size on paper as the screen's is on screen.
    const int dpi = device ? device->logicalDpiY() : 96;
    font.setPixelSize(std::max(1, spec.size * dpi / 72));
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

QSize QtMeasurer::Measure(const QString& text, const FontSpec& font) const {
    const QFontMetrics metrics(BoardQFont(font, device_));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int QtMeasurer::PixelHeight(const FontSpec& font) const {
    return BoardQFont(font, device_).pixelSize();
}
