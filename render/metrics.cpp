/*
 * Derives the cell grid from one measurement of the ten digits in the board font.
 */
#include "render/metrics.h"

CellMetrics MeasureCells(const TextMeasurer& measurer, const QString& face, int digitSize,
                         int carrySize) {
    FontSpec font;
    font.face = face;
    font.size = digitSize;
    const QSize digits = measurer.Measure(QStringLiteral("1234567890"), font);
    CellMetrics m;
    // Integer division: a 95-pixel string gives a digit width of 9 and a cell width of 18.
    m.DigitWidth = digits.width() / 10;
    m.CellWidth = 2 * m.DigitWidth;
    m.CellHeight = digits.height();
    m.LineHeight = m.CellHeight;
    m.DigitSize = digitSize;
    m.CarrySize = carrySize;
    return m;
}
