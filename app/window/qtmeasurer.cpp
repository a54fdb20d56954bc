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

QFont BoardQFont(const FontSpec& wanted, const QPaintDevice* device) {
    MapBoardFace(wanted.face);
    QFont font(wanted.face.isEmpty() ? kFallbackFace : wanted.face);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    // The device's resolution turns points into pixels, so the printer's font is the
    // same size on paper as the screen's is on screen.
    const int dpi = device ? device->logicalDpiY() : 96;
    font.setPixelSize(std::max(1, wanted.size * dpi / 72));
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    return font;
}

QtMeasurer::Prepared& QtMeasurer::Prepare(const FontSpec& font) const {
    for (Prepared& p : prepared_) {
        if (p.wanted == font) return p;
    }
    QFont qfont = BoardQFont(font, device_);
    prepared_.push_back({font, qfont, QFontMetrics(qfont), {}});
    return prepared_.back();
}

QSize QtMeasurer::Measure(const QString& text, const FontSpec& font) const {
    Prepared& prepared = Prepare(font);
    const QFontMetrics& metrics = prepared.metrics;
    if (text.size() > 4) return {metrics.horizontalAdvance(text), metrics.height()};
    auto width = prepared.widths.constFind(text);
    if (width == prepared.widths.constEnd()) {
        width = prepared.widths.insert(text, metrics.horizontalAdvance(text));
    }
    return {*width, metrics.height()};
}

int QtMeasurer::PixelHeight(const FontSpec& font) const {
    return Prepare(font).font.pixelSize();
}
