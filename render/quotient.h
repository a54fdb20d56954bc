#pragma once

// The quotient of a long division as text: cut to the places the division carries, rounded
// at its last place, and the marks that show a rounding up digit by digit. Pure text work on
// exact digits; nothing here draws.

#include <QString>
#include <vector>

// `shou` cut to `places` decimal places ("2.500", 2 -> "2.50"; "2.5", 0 -> "2"). Places the
// text does not have are not invented.
QString QuotientToPlaces(const QString& shou, int places);

// True when the text has no digit other than 0 ("0", "0.00").
bool IsZeroText(const QString& t);

// True when the number text is below 1 ("0.05", "0"); the empty text counts as 0.
bool IsBelowOne(const QString& t);

// Rounding up at the last place of `shou` (which has a point): the last place is dropped and
// one unit is added to the place before it, carrying as far as needed ("0.66" -> "0.7",
// "9.96" -> "10.0", "2.5" -> "3"). The result is not normalised: its places are those of
// `shou` less one.
QString RoundedUpText(const QString& shou);

// Rounding down at the last place: the last place is dropped ("0.12" -> "0.1", "2.5" -> "2").
QString RoundedDownText(const QString& shou);

// One digit of the quotient that a rounding up changes. Places count from the ones digit:
// 1 is the first decimal place, 0 the ones, -1 the tens.
struct RoundingChange {
    int place = 0;
    QChar oldDigit;          // the quotient's digit there; null where the carry opens a new place
    QChar newDigit;          // written small above it
    bool struck = false;     // a trailing zero of the rounded value: it vanishes from the answer
    bool movesPoint = false; // the first change left of the point carries the point along
};

// The digits a rounding up of `shou` changes, from the place before the rounding digit
// leftwards, up to the first digit that stays as it was.
std::vector<RoundingChange> RoundingUpChanges(const QString& shou);

// The label written beside the quotient row: its digit count and, when it has places, its
// last place and whether that place is rounded. The decimal layout opens the integer label
// with a half-width bracket.
QString QuotientLabelText(bool decimalLayout, bool rounding, const QString& quotient);
