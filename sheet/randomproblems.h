#pragma once

#include "sheet/sheetproblem.h"

#include <QString>
#include <cstdint>
#include <random>
#include <vector>

// A random problem kind:  OP SHAPE SHAPE [CONDITION ...] [xCOUNT]
//   OP         add | sub | mul | div
//   SHAPE      the digits of a term: "3" three whole digits, "2.1" two whole digits and one
//              decimal, "0.2" a number below 1 with two decimals. The first whole digit and
//              the last decimal are never 0; a one-digit whole second term of mul and div
//              is 2..9. At most 9 digits a term.
//   CONDITION  add, mul: carry | nocarry (a carry somewhere in the columns, in a row of
//              partial products or in their sum; or none at all)
//              sub:      borrow | noborrow | borrowzero (a borrow passed across a 0 of the
//              first term); the first term is never smaller than the second
//              div:      remainder | exact (a remainder is left at the quotient's last
//              place; or it comes out even there and not earlier), places=N (the
//              quotient's decimal places, 0..10, default 0)
//   xCOUNT     how many problems of the kind (x1..x100, default 1)
struct TermShape {
    int whole = 0;
    int decimals = 0;
};

struct RandomKind {
    enum class Op { Add, Sub, Mul, Div };
    enum class Condition { Any, Carry, NoCarry, Borrow, NoBorrow, BorrowZero, Remainder, Exact };
    Op op = Op::Add;
    TermShape first;
    TermShape second;
    Condition condition = Condition::Any;
    int places = 0;
    int count = 1;
};

struct RandomKindParse {
    RandomKind kind;
    QString error; // Japanese, for the teacher
};

RandomKindParse ParseRandomKind(const QString& description);

// A uniform whole number in [low, high] from the generator, drawn the same way on every
// platform (the standard distributions are not).
std::uint32_t UniformDraw(std::mt19937& engine, std::uint32_t low, std::uint32_t high);

// count problems of the kind; the same seed and kinds give the same problems everywhere.
// An empty error and kind.count problems, or the reason none could be made.
struct RandomBatch {
    std::vector<SheetProblem> problems;
    QString error;
};
RandomBatch GenerateProblems(const RandomKind& kind, std::mt19937& engine);

// The problems of several descriptions in order, from one seed.
RandomBatch GenerateFromDescriptions(const QStringList& descriptions, std::uint32_t seed);

// The grammar above in a few lines, for --help and the dialog.
QString RandomGrammarText();
