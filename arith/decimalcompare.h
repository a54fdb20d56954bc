#pragma once

#include <QString>

// Compares a = aInt.aFrac with b = bInt.bFrac exactly, digit by digit.
// Returns 1 when a >= b, -2 when a < b, and -1 when either side is no number
// (a character other than 0-9, or no digit at all on that side). Either part
// of a side may be empty: "12" with "" and "" with "5" are both numbers.
int DecimalCompare(const QString& aInt, const QString& bInt, const QString& aFrac,
                   const QString& bFrac);
