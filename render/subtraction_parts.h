#pragma once

#include "render/drawcontext.h"

#include <QPoint>
#include <QString>
#include <QStringView>

// Pieces the two subtraction layouts share. Every x is taken from RightEdge, which the
// renderer sets before it draws anything.

// Leading zeros of a difference are shown, but dimmed, whatever the board style.
inline constexpr Rgb kLeadingZeroGray = FromColorref(0x808080);

// Where the marks of one borrow stand: the slash over the lending digit of the minuend,
// the small "1" and "0" over the column that received the ten, and the lender's reduced
// digit written small above its slash.
struct BorrowMarks {
    QPoint slashFrom;
    QPoint slashTo;
    Rgb slashColor = 0;
    QPoint one;
    QPoint zero;
    QPoint reduced;
};

// The marks for the borrowing column whose cell starts at x, the minuend row being at
// minuendY. Integers slash the whole lending cell in the mark colour; decimals draw a
// shorter slash in the aid colour and lift the small figures a little higher.
BorrowMarks IntegerBorrowMarks(const DrawContext& d, int x, int minuendY);
BorrowMarks DecimalBorrowMarks(const DrawContext& d, int x, int minuendY);
void DrawBorrowMarks(DrawContext& d, const BorrowMarks& at, int lenderAfter);

// The y of the minuend row: two and a half lines below the expression line, one more when
// the answer takes a line of its own.
int MinuendRowY(const DrawContext& d);

// x of the decimal point of every row.
int RowPointX(const DrawContext& d);

// Integer digits right-aligned on RightEdge, each with its step pause.
void DrawIntegerDigits(DrawContext& d, QStringView digits, int y);

// A fraction after the point of its row. The part-name labels move right of the last
// fraction digit; the point is drawn again because the first digit's cell covers it.
void DrawFractionDigits(DrawContext& d, QStringView digits, int y);

// The zeros, in the aid colour, that make a fraction of `typed` digits as long as the
// other term's; a term without a fraction first gets its point.
void DrawFractionPadding(DrawContext& d, int y, int typed, int zeros);

// "←引かれる数", "←引く数" and "←差" beside the rows, from OpLabelX / OpLabelY.
void DrawSubtractionLabels(DrawContext& d, Rgb color);

// Redraws the leading zeros of the integer digits of a difference in gray; the ones digit
// stays as it is even when it is a 0.
void GrayLeadingZeros(DrawContext& d, QStringView intDigits, int y, int wait);
