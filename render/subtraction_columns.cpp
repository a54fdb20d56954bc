/*
 * Lays two numbers on one digit grid and works their written subtraction column by column.
 * ColumnDigits pads both terms to the same length, so SubtractColumns can walk them together from
 * the right. For each column it records the digit written, whether the column borrowed, and what
 * the lending neighbour becomes.
 */
#include "render/subtraction_columns.h"
#include "arith/numtext.h"

namespace {

bool IsDigits(QStringView t) {
    for (QChar ch : t) {
        if (ch < u'0' || ch > u'9') return false;
    }
    return true;
}

} // namespace

QString ColumnDigits(QStringView intPart, QStringView fracPart, int intWidth, int fracWidth) {
    intWidth = std::max(intWidth, 0);
    fracWidth = std::max(fracWidth, 0);
    // Overlong parts are cut at their outer end. right() keeps the lowest integer digits, so
    // "1234" in width 3 becomes "234". left() keeps the highest fraction digits.
    if (intPart.size() > intWidth) intPart = intPart.right(intWidth);
    if (fracPart.size() > fracWidth) fracPart = fracPart.left(fracWidth);
    QString out;
    out.reserve(intWidth + fracWidth);
    out.append(QString(intWidth - intPart.size(), u'0'));
    out.append(intPart);
    out.append(fracPart);
    out.append(QString(fracWidth - fracPart.size(), u'0'));
    return out;
}

std::optional<std::vector<SubtractionColumn>> SubtractColumns(QStringView minuend,
                                                              QStringView subtrahend) {
    if (minuend.size() != subtrahend.size() || !IsDigits(minuend) || !IsDigits(subtrahend)) {
        return std::nullopt;
    }
    const qsizetype n = minuend.size();
    std::vector<SubtractionColumn> columns(static_cast<size_t>(n));
    int borrow = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype at = n - 1 - k;
        SubtractionColumn& col = columns[static_cast<size_t>(k)];
        // Worked example for "50" − "07". Column k=0 (at=1) gives 0−7−0=−7, so it borrows: digit
        // 3, lender 5 becomes 4. Column k=1 (at=0) gives 5−0−1=4.
        col.digit = DigitValue(minuend[at]) - DigitValue(subtrahend[at]) - borrow;
        borrow = col.digit < 0 ? 1 : 0;
        if (borrow == 0) continue;
        // Only the leftmost column can reach this with a borrow still due, which happens when the
        // subtrahend is the larger.
        if (at == 0) return std::nullopt;
        col.digit += 10;
        col.borrows = true;
        const int lender = DigitValue(minuend[at - 1]);
        // A lending 0 becomes 9 because it must borrow in turn from its own left neighbour.
        col.lenderAfter = lender == 0 ? 9 : lender - 1;
    }
    return columns;
}
