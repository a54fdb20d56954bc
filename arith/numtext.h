#pragma once

// Small operations on decimal digit texts ("0"-"9" with at most one '.').
// Positions are 1-based, as everywhere on the board. Every function accepts
// the empty text and any stray characters without failing.

#include <QString>
#include <QStringView>

// True when t is non-empty and made only of the ASCII digits 0-9.
bool IsDigitText(QStringView t);

// True when intPart, a point and fracPart make a number text: both parts are
// digits or empty, and not both are empty ("12" + "", "" + "5").
bool IsNumberParts(QStringView intPart, QStringView fracPart);

// Canonical form of a number text: no leading zeros before the ones digit, no
// trailing zeros after the point and no trailing point ("0100.0100" -> "100.01",
// "0.000" -> "0"). A text with digits that are all zero gives "0"; the empty
// text stays empty.
QString NumTextNormalize(const QString& t);

// Leading zeros of an integer text ("0070" -> "70", "000" -> "0"); a text with
// a point is returned unchanged.
QString LeadZeroCut(const QString& t);

// The text without its trailing run of ch ("3.500", '0' -> "3.5").
QString TrailCharCut(const QString& t, QChar ch);

// Length of the trailing run of '0' ("1200" -> 2, "" -> 0).
int TrailZeroCount(const QString& t);

// Position of the first character that is not '0' ("0032" -> 3); -1 when
// there is none (the empty text, "000").
int FirstNonZeroPos(const QString& t);

// Characters from the first one that is neither '0' nor '.' to the end
// ("0.0250" -> 3, "120" -> 3); -1 when the text has no such character
// (the empty text, ".", "0", "0.00").
int SignificantLength(const QString& t);

// A number text cut at its point: "12.50" -> "12", "50", point; "7" -> "7", "", no point.
struct NumberParts {
    QString whole;
    QString decimals;
    bool point = false;
};
NumberParts SplitAtPoint(const QString& t);

// The value of one digit character ('7' -> 7); callers pass digits only.
constexpr int DigitValue(QChar c) {
    return c.unicode() - u'0';
}

// The digit at index i (0-based) of a digit text; 0 outside the text or for a non-digit, as
// the zeros a written calculation brings down past the end of a number.
int DigitAt(QStringView digits, qsizetype i);

// The characters in the opposite order ("123" -> "321"): column sums are built ones first.
QString Reversed(QString t);

// Digits after the point ("3.140" -> 3, "12" -> 0).
int FractionLength(QStringView t);

// The text from its first character that is not '0' ("0070" -> "70", "000" -> "").
QStringView WithoutLeadingZeros(QStringView t);
