#pragma once

// Pieces the integer and the decimal column multiplication share: the terms with their
// set-apart zeros, a term's row, the partial products and their column sums, the labels.

#include "render/drawcontext.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

inline constexpr QStringView kMultiplicandLabel = u"←かけられる数";
inline constexpr QStringView kMultiplierLabel = u"←かける数";
inline constexpr QStringView kProductLabel = u"←積";

// One term as the multiplication uses it. Trailing zeros of the integer digits may be set
// apart: they are drawn beside the block and brought down into the product instead of being
// multiplied.
struct MulTerm {
    QString sei;        // integer digits, leading zeros cut
    QString shou;       // fraction digits as typed
    int trailZeros = 0; // the trailing run of zeros of sei
    int setApart = 0;   // how many of those stand apart
    QString taking;     // digits taking part: sei without the set-apart zeros, then shou

    int SeiTaking() const { return static_cast<int>(sei.size()) - setApart; }
    int Taking() const { return static_cast<int>(taking.size()); }
    bool IsZero() const;
};

// With the split on, a term of more than one digit sets its trailing zeros apart.
MulTerm IntegerMulTerm(const QString& sei, bool split);
// A term without fraction digits and with more than one integer digit always sets its
// trailing zeros apart; only how they are drawn depends on the split option.
MulTerm DecimalMulTerm(const QString& sei, const QString& shou);

// The integer layout converts each term to a 64-bit integer; a term beyond that range or
// not made of digits cannot be drawn.
bool IntegerTermConverts(const QString& sei);
// The decimal layout needs digits before the point and nothing but digits after it.
bool DecimalTermConverts(const QString& sei, const QString& shou);

// One digit of a calculation in the digit colour, with its step pause.
void DrawMulDigit(DrawContext& d, int x, int y, int digit);

// A term's row: its integer digits, the set-apart ones among them in the aid colour, and its
// fraction after a point, the point drawn again because the first fraction digit's cell
// covers part of it. lastX is the column of the term's last character. Returns the x just
// right of the row's last cell.
int DrawMulTerm(DrawContext& d, const MulTerm& t, int lastX, int y);

void DrawTimesSign(DrawContext& d, int x, int y);

// The digit totals of the partial products, column by column (0 = the block's ones place):
// the grid of rows folded as it fills, since the column sums read nothing else.
class ProductGrid {
public:
    void Put(int place, int digit);
    int Total(int place) const;
    // The digits put in one place, top row first: what the pupil adds in that column.
    QList<int> Digits(int place) const;

private:
    std::vector<int> totals_;
    std::vector<QList<int>> digits_;
};

// Where a kind of carry is written small and in which colour.
struct CarryMark {
    int y = 0;
    Rgb color = 0;
};

// The multiplicand digits times the multiplier digit m, written right to left on row y from
// the column of place `place` (places counted leftwards from the block edge `right`), each
// digit opened by a gate; a carry of the last digit becomes one more digit on the left.
// Every digit goes into the grid. Leaves PenX on the leftmost digit and returns the count
// of digits written.
// lead opens the words of the first digit's step.
int DrawPartialProduct(DrawContext& d, ProductGrid& grid, QStringView multiplicand, int m,
                       int place, int right, int y, const CarryMark& carries,
                       const QString& lead = {});

// The sums of the grid's columns for places 0 to places - 1, each place opened by a gate,
// with their carries; a highest place that sums to 0 is not written. Returns the digits
// written, ones first.
// placeOffset turns a column into the place it stands for in the product (the set-apart
// zeros and the fraction places); lead opens the words of the first column's step.
QString DrawColumnSums(DrawContext& d, const ProductGrid& grid, int places, int right, int y,
                       const CarryMark& carries, int placeOffset, const QString& lead = {});

// The note on a multiplier digit 0, whose row is a single 0 and no partial product.
QString ZeroMultiplierNote(int fromRight);

// A part-name label, only while the labels are switched on.
void DrawMulLabel(DrawContext& d, int x, int y, Rgb color, QStringView text);

// The answer handed to the expression line, after a gate; the cursor phase follows.
void WriteMultiplicationAnswer(DrawContext& d, const QString& answer, const QString& lead = {});
