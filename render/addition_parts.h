#pragma once

// Pieces shared by the column-addition renderers: where the rows stand, how a term, a
// sum digit, a carry and a label are drawn, and the column work of the integer part.

#include "render/drawcontext.h"

#include <QString>

// Texts of the part-name labels.
inline constexpr QStringView kAugendLabel = u"←たされる数";
inline constexpr QStringView kAddendLabel = u"←たす数　　";
inline constexpr QStringView kAddendLabelShort = u"←たす数";
inline constexpr QStringView kSumLabel = u"←和";

// The digit of an integer digit text in column c (0 = ones); 0 where the text is shorter.
int DigitInColumn(const QString& digits, int c);

// The p-th digit of a fraction digit text (1 = tenths); 0 where the text is shorter.
int FractionDigit(const QString& digits, int p);

// The exact sum of two integer digit texts, without leading zeros.
QString AddDigitTexts(const QString& a, const QString& b);

// Both integer parts hold digits and the fractions hold nothing else.
bool AdditionTermsDrawable(const Expression& e);

// Sets RightEdge (one spare column left of the longer term for the sign or a final carry)
// and TopCol, and returns the first term's row: `rows` rows below the expression line,
// one more when the answer goes on a line of its own.
int StartAdditionBlock(DrawContext& d, double rows);

// x of the column that holds place c (0 = ones) of the integer part.
int ColumnX(const DrawContext& d, int c);

// An integer part right-aligned on the ones column.
void DrawIntegerTerm(DrawContext& d, const QString& digits, int y);

// A fraction from the ones column rightwards: the point, the digits, and the point once
// more because the first fraction digit's cell covers part of it. Moves OpLabelX right of
// the fraction when that is further right.
void DrawFractionTerm(DrawContext& d, const QString& digits, int y);

// The plus sign in the column left of the highest digit.
void DrawPlusSign(DrawContext& d, int y);

// The rule under the terms from the sign column to rightX.
void DrawSumRule(DrawContext& d, int y, int rightX);

void DrawSumDigit(DrawContext& d, int x, int y, int digit);

// The small carry at the upper left of the column just summed.
void DrawCarry(DrawContext& d, int x, int y, int carry);

// A part-name label; drawn only while labels are switched on.
void DrawPartLabel(DrawContext& d, int x, int y, Rgb color, QStringView text);

// One integer column: its gate, the sum with the incoming carry, the carry mark (at
// carryY) and the sum digit (at sumY). Appends the digit to onesFirst; returns the carry.
int AddIntegerColumn(DrawContext& d, int c, int carry, int sumY, int carryY, QString& onesFirst);

// A carry out of the highest column opens one more column to its left.
void DrawFinalCarry(DrawContext& d, int carry, int sumY, QString& onesFirst);

// The integer terms, the sign, the rule and the labels of an integer addition; returns
// the y of the first row under the rule.
int DrawIntegerAdditionFrame(DrawContext& d, int y1);

// The common close: the pause(s), the answer handed to the expression line. The note leads
// the words of the answer's step.
void WriteAdditionAnswer(DrawContext& d, const QString& answer, int pauses,
                         const QString& note = {});

// The words of the step that opens the column work: the terms as typed.
QString AdditionIntroWords(const Expression& e, bool decimal);
