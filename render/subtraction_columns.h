#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// One column of a written subtraction, as the pupil works it.
struct SubtractionColumn {
    int digit = 0;        // the difference written under the column
    bool borrows = false; // the column took ten from its left neighbour
    int lenderAfter = 0;  // the neighbour's digit once it has lent: one less, or 9 for a 0
};

// The digits of intPart.fracPart on a grid of intWidth integer and fracWidth fraction
// columns, empty cells filled with 0; parts longer than their grid are cut.
QString ColumnDigits(QStringView intPart, QStringView fracPart, int intWidth, int fracWidth);

// Works minuend - subtrahend column by column from the right, both given as digit texts
// of one length (as ColumnDigits lays them out). The result lists the columns rightmost
// first. Empty when the texts are no such pair or when the subtrahend is the larger: the
// leftmost column would then have to borrow from a digit that does not exist.
std::optional<std::vector<SubtractionColumn>> SubtractColumns(QStringView minuend,
                                                              QStringView subtrahend);
