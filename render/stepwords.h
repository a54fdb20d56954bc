#pragma once

// The sentences a step says, in the words of the classroom, built from the digits of that
// step. Numbers are written with ASCII digits and the signs ＋ − × ＝ stand between spaces,
// so that each sentence reads like the board and a test can recompute it.

#include <QString>
#include <QStringList>

// "一の位", "十の位" for place 0, 1, ...; "小数第 2 位" for place -2.
QString PlaceName(int place);

// The terms of one column, as they stand on the board: a digit that is not shown is -1.
struct ColumnTerms {
    int place = 0;          // 0 = ones, -1 = tenths
    int top = -1;           // first term's digit
    int bottom = -1;        // second term's digit
    int carryIn = 0;        // what the column to the right carried here
    bool topColumn = false; // the highest column: a carry out is written as a digit
};

// "一の位：8 ＋ 7 ＝ 15　十の位へ 1 くり上げる".
QString AddColumnWords(const ColumnTerms& c);

// One column of a subtraction. borrowIn: the column to the right took 1 from this one;
// borrows: this column takes 1 from the next; digit: what is written under it.
struct SubtractionTerms {
    int place = 0;
    int top = 0;
    int bottom = -1; // -1: no digit of the second term in this column
    bool borrowIn = false;
    bool borrows = false;
    int digit = 0;
};
QString SubtractColumnWords(const SubtractionTerms& c);

// One digit of a row of partial products: the multiplicand times one multiplier digit.
struct ProductDigitTerms {
    QString multiplicand; // as it takes part, e.g. "45"
    int multiplier = 0;   // the multiplier's digit of this row
    int digit = 0;        // the multiplicand's digit of this step
    int carryIn = 0;
    bool last = false; // the multiplicand's highest digit: its carry is written as a digit
};
// "45 × 3：5 × 3 ＝ 15、1 くり上げる".
QString ProductDigitWords(const ProductDigitTerms& t);

// One column of the sum of the partial products. written: false when the highest column
// sums to 0 and nothing is written there.
QString ProductSumWords(int place, const QList<int>& digits, int carryIn, bool written);

// The decimal product's point: fraction places of the two terms and their total.
QString ProductPointWords(int placesA, int placesB, bool strikesZeros);

QString AnswerWords(const QString& answer);

// Long division. The partial dividend, divisor, quotient digit and what follows as texts.
QString PlaceQuotientWords(const QString& partial, const QString& divisor, int q);
// A leading quotient digit 0: nothing is written over it yet.
QString NoQuotientYetWords(const QString& partial, const QString& divisor);
// One digit of the product q x divisor, from the right (index 0), with the carry from the
// digit before it.
QString DivisionProductWords(const QString& divisor, int q, int index, int carryIn);
// One digit of the difference, from the right (index 0).
QString DivisionDifferenceWords(const QString& partial, const QString& product,
                                const QString& difference, int index);
QString BringDownWords(int digit);
// The divisor's point and the dividend's moved `shift` places.
QString MovePointWords(int shift);
// The remainder's point stands under the dividend's point as typed.
QString RemainderPointWords();
// Rounding of a quotient carried one place past the answer's last place.
QString RoundingWords(int place, int digit);

// a x b, a a digit text and b a digit (no leading zeros in the result).
QString TimesDigit(const QString& a, int b);
// a - b of two digit texts, a >= b.
QString MinusText(const QString& a, const QString& b);
