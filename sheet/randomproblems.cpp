/*
 * Parses one-line descriptions of random arithmetic problem kinds and draws problems that meet
 * them, the same way from the same seed. ParseRandomKind turns the words into a RandomKind.
 * GenerateProblems draws the second term first, then the first term in one of three ways: from its
 * shape's range, as a multiple of a step for exact division, or from the digits 0 and 1 once mul
 * nocarry has failed often enough. It keeps the pair only when Holds confirms the condition, and
 * gives up after kMaxTries. Terms are kept as whole numbers with a count of decimals, so the carry
 * and borrow checks work on integer columns. GenerateFromDescriptions runs every description on
 * one shared engine, and any failure returns no problems at all.
 */
#include "sheet/randomproblems.h"

#include "app/expressionkeys.h"

#include <QStringList>
#include <array>
#include <limits>

namespace {

using Op = RandomKind::Op;
using Condition = RandomKind::Condition;

constexpr int kMaxTermDigits = 9; // every term fits a 32-bit draw
// Upper bounds that ParseRandomKind enforces for places=N and xCOUNT; its refusal messages quote
// them.
constexpr int kMaxPlaces = 10;
constexpr int kMaxCount = 100;
// Draws before a kind is given up as one that cannot be met (2 - 1 with a borrow across a
// zero has no such problem at all).
constexpr int kMaxTries = 200000;
// Blind draws for mul nocarry before only the digits 0 and 1 are drawn: long terms almost
// never meet it by chance.
constexpr int kBlindNoCarryTries = 2000;

struct OpWord {
    const char* word;
    Op op;
    QChar sign;
};
// The order must match the Op enum: MakeProblem takes the sign as kOps[int(k.op)].
constexpr OpWord kOps[] = {
    {"add", Op::Add, u'+'}, {"sub", Op::Sub, u'-'}, {"mul", Op::Mul, u'*'}, {"div", Op::Div, u'/'}};

struct ConditionWord {
    const char* word;
    Condition condition;
    Op op1;
    Op op2;
};
// A condition word is allowed only with op1 or op2. carry and nocarry serve both Add and Mul; each
// other word names its one op twice.
constexpr ConditionWord kConditions[] = {
    {"carry", Condition::Carry, Op::Add, Op::Mul},
    {"nocarry", Condition::NoCarry, Op::Add, Op::Mul},
    {"borrow", Condition::Borrow, Op::Sub, Op::Sub},
    {"noborrow", Condition::NoBorrow, Op::Sub, Op::Sub},
    {"borrowzero", Condition::BorrowZero, Op::Sub, Op::Sub},
    {"remainder", Condition::Remainder, Op::Div, Op::Div},
    {"exact", Condition::Exact, Op::Div, Op::Div},
};

// Takes "W" or "W.D" with D at least 1. toInt would accept a leading sign, so signs are refused
// here. Example: "2.1" gives whole 2 and decimals 1 (three digits), and "0.2" gives whole 0 and
// two digits; "3.0", "0", "1.2.3" and anything over 9 digits are refused.
bool ParseShape(const QString& word, TermShape& shape) {
    const QStringList parts = word.split(u'.');
    if (parts.size() > 2) return false;
    bool ok = false;
    shape.whole = parts[0].toInt(&ok);
    if (!ok || parts[0].startsWith(u'+') || parts[0].startsWith(u'-')) return false;
    shape.decimals = 0;
    if (parts.size() == 2) {
        shape.decimals = parts[1].toInt(&ok);
        if (!ok || parts[1].startsWith(u'+') || parts[1].startsWith(u'-') || shape.decimals < 1) {
            return false;
        }
    }
    const int digits = shape.whole + shape.decimals;
    return shape.whole >= 0 && digits >= 1 && digits <= kMaxTermDigits;
}

// ---- terms ---------------------------------------------------------------------------

// A term's digits without its point, highest first, and how many of them stand after it.
struct Term {
    std::uint32_t digits = 0;
    // Counts the digits after the point: {125, 1} is 12.5 and {5, 2} is 0.05.
    int scale = 0;
};

// Every call here passes n of at most 9, so 10^n fits in 32 bits.
std::uint32_t Power10(int n) {
    std::uint32_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Division needs 128 bits: the exponent reaches a divisor scale plus places, up to 19, and
// multiplying that power by a 9-digit term overflows 64 bits.
unsigned __int128 Power10Wide(int n) {
    unsigned __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

struct TermRange {
    std::uint32_t low;
    std::uint32_t high;
};

// All the digits are drawn as one integer. With a whole part the lowest value is 10^(n-1), so the
// first digit is never 0. Below 1 the range starts at 1, so leading decimal zeros are allowed.
// Example: "2.1" gives 100..999 (10.0..99.9), and "0.2" gives 1..99 (0.01..0.99).
TermRange RangeOf(const TermShape& shape, bool smallWholeMultiplier) {
    const int n = shape.whole + shape.decimals;
    TermRange r{shape.whole >= 1 ? Power10(n - 1) : 1, Power10(n) - 1};
    // x1 and /1 teach nothing.
    if (smallWholeMultiplier && n == 1 && shape.decimals == 0) r.low = 2;
    return r;
}

bool ShapeHolds(std::uint32_t digits, const TermShape& shape) {
    return shape.decimals == 0 || digits % 10 != 0;
}

// Redraws until the last decimal is nonzero. Every range with decimals also holds values that end
// in another digit, so the loop ends.
Term DrawTerm(std::mt19937& engine, const TermShape& shape, const TermRange& range) {
    for (;;) {
        const std::uint32_t digits = UniformDraw(engine, range.low, range.high);
        if (ShapeHolds(digits, shape)) return Term{digits, shape.decimals};
    }
}

// The term as typed: "12.5", "0.05", "7".
QString TermText(const Term& t) {
    QString text = QString::number(t.digits);
    if (t.scale == 0) return text;
    // Pads with zeros so that one digit stands before the point: {5, 2} becomes "005", and the
    // point goes in at 3 - 2 = 1, giving "0.05".
    if (text.size() <= t.scale) text = QString(t.scale - text.size() + 1, u'0') + text;
    text.insert(text.size() - t.scale, u'.');
    return text;
}

// The digits of both terms lined up at the point, ones of the lowest place first.
struct Columns {
    // A 9-digit term scaled by up to 10^9 has at most 18 columns, which fits within the 20 slots.
    std::array<int, 2 * kMaxTermDigits + 2> a{};
    std::array<int, 2 * kMaxTermDigits + 2> b{};
    int count = 0;
};

Columns LineUp(const Term& x, const Term& y) {
    // Both terms are scaled to the larger count of decimals, so equal indices are the same place:
    // 12.5 and 3.75 become 1250 and 375. count ends as the longer term's number of columns.
    const int scale = std::max(x.scale, y.scale);
    std::uint64_t a = x.digits * std::uint64_t(Power10(scale - x.scale));
    std::uint64_t b = y.digits * std::uint64_t(Power10(scale - y.scale));
    Columns c;
    while (a > 0 || b > 0) {
        c.a[c.count] = int(a % 10);
        c.b[c.count] = int(b % 10);
        a /= 10;
        b /= 10;
        ++c.count;
    }
    return c;
}

bool AdditionCarries(const Term& x, const Term& y) {
    const Columns c = LineUp(x, y);
    int carry = 0;
    bool any = false;
    for (int i = 0; i < c.count; ++i) {
        // The incoming carry is added in, so a column that reaches 10 only through that carry
        // counts too: 15 + 85 carries in both columns.
        carry = (c.a[i] + c.b[i] + carry) >= 10 ? 1 : 0;
        any = any || carry == 1;
    }
    return any;
}

struct BorrowFacts {
    bool any = false;
    bool acrossZero = false;
};

BorrowFacts SubtractionBorrows(const Term& x, const Term& y) {
    const Columns c = LineUp(x, y);
    BorrowFacts f;
    int borrow = 0;
    for (int i = 0; i < c.count; ++i) {
        // Tested before borrow is updated, because it concerns the borrow coming in. For 100 - 1,
        // the ones column borrows, and the tens column then has a 0 on top with a borrow arriving.
        if (c.a[i] == 0 && borrow == 1) f.acrossZero = true;
        borrow = (c.a[i] - borrow - c.b[i]) < 0 ? 1 : 0;
        f.any = f.any || borrow == 1;
    }
    return f;
}

// Without carries every column of the product is the plain sum of its digit products; a
// column that reaches 10 carries, in a row of partial products or in adding them up.
bool MultiplicationCarries(const Term& x, const Term& y) {
    // The points are ignored, so 1.2 x 3 has the columns of 12 x 3. Example: 12 x 13 gives the
    // columns 6, 5 and 1 with no carry, while 25 x 4 puts 20 in the ones column. Index i + j is at
    // most 16, which is inside the 18 slots.
    std::array<int, 2 * kMaxTermDigits> column{};
    int i = 0;
    for (std::uint32_t a = x.digits; a > 0; a /= 10, ++i) {
        int j = 0;
        for (std::uint32_t b = y.digits; b > 0; b /= 10, ++j)
            column[i + j] += int(a % 10) * int(b % 10);
    }
    for (int sum : column) {
        if (sum >= 10) return true;
    }
    return false;
}

bool CompareTerms(const Term& x, const Term& y) { // x >= y
    const int scale = std::max(x.scale, y.scale);
    // Compares values at a common count of decimals: 3.5 against 3.25 compares 350 with 325.
    return x.digits * std::uint64_t(Power10(scale - x.scale)) >=
           y.digits * std::uint64_t(Power10(scale - y.scale));
}

// x / y carried to places decimals leaves nothing over.
bool DividesAt(const Term& x, const Term& y, int places) {
    // x / y is (xd / 10^xs) / (yd / 10^ys). Carried to p places, it comes out even exactly when xd
    // * 10^(ys+p) is a multiple of yd * 10^xs. Example: 1 / 4 at 2 places tests 100 % 4, which is
    // 0; at 1 place it tests 10 % 4, which is not.
    const unsigned __int128 dividend = x.digits * Power10Wide(y.scale + places);
    const unsigned __int128 divisor = y.digits * Power10Wide(x.scale);
    return dividend % divisor == 0;
}

bool DivisionHolds(const RandomKind& k, const Term& x, const Term& y) {
    switch (k.condition) {
    case Condition::Remainder:
        return !DividesAt(x, y, k.places);
    case Condition::Exact:
        // Exact also rejects a division that ends earlier than required. 1 / 4 with places=2
        // passes. 1 / 2 with places=2 fails, because it already ends at 1 place.
        return DividesAt(x, y, k.places) && (k.places == 0 || !DividesAt(x, y, k.places - 1));
    default:
        return true;
    }
}

bool Holds(const RandomKind& k, const Term& x, const Term& y) {
    switch (k.op) {
    case Op::Add:
        if (k.condition == Condition::Any) return true;
        return AdditionCarries(x, y) == (k.condition == Condition::Carry);
    case Op::Sub: {
        // Order is checked before any condition, so each subtraction problem, even one with
        // condition Any, has a first term no smaller than the second.
        if (!CompareTerms(x, y)) return false;
        const BorrowFacts f = SubtractionBorrows(x, y);
        switch (k.condition) {
        case Condition::Borrow:
            return f.any;
        case Condition::NoBorrow:
            return !f.any;
        case Condition::BorrowZero:
            return f.acrossZero;
        default:
            return true;
        }
    }
    case Op::Mul:
        if (k.condition == Condition::Any) return true;
        return MultiplicationCarries(x, y) == (k.condition == Condition::Carry);
    case Op::Div:
        return DivisionHolds(k, x, y);
    }
    return false;
}

// A dividend that comes out even at the place is a multiple of what the divisor leaves
// after the powers of ten cancel: drawing among those finds one where blind draws rarely do.
bool DrawExactDividend(std::mt19937& engine, const RandomKind& k, const Term& y,
                       const TermRange& range, Term& x) {
    // The dividend digits must make xd * 10^(ys+p) a multiple of yd * 10^xs. Dropping the factors
    // 2 and 5 that step shares with the power of ten leaves the smallest such spacing of xd.
    // Example: y = 4, places 2, a whole dividend: step goes 4 → 2 → 1 while tens goes 100 → 50 →
    // 25, so any dividend works, just as 1 / 4 = 0.25.
    unsigned __int128 step = y.digits * Power10Wide(k.first.decimals);
    unsigned __int128 tens = Power10Wide(y.scale + k.places);
    while (step % 2 == 0 && tens % 2 == 0) {
        step /= 2;
        tens /= 2;
    }
    while (step % 5 == 0 && tens % 5 == 0) {
        step /= 5;
        tens /= 5;
    }
    // first and last count the multiples of step that lie in the range, rounding up at the low
    // end. If none lie there, the try is abandoned and the caller draws a new divisor.
    const unsigned __int128 first = (range.low + step - 1) / step;
    const unsigned __int128 last = range.high / step;
    if (first > last) return false;
    // UniformDraw picks which multiple to use. range.high is below 2^32, so the span always fits
    // its argument.
    const auto multiple =
        UniformDraw(engine, 0,
                    static_cast<std::uint32_t>(std::min<unsigned __int128>(
                        last - first, std::numeric_limits<std::uint32_t>::max())));
    x = Term{static_cast<std::uint32_t>((first + multiple) * step), k.first.decimals};
    // A decimal dividend that ends in 0 fails the shape, and the try is spent. Holds still runs
    // the check for "not earlier" on the result.
    return ShapeHolds(x.digits, k.first);
}

// Digits of 0 and 1 never carry, whatever the length: the last resort of mul nocarry.
Term DrawSmallDigits(std::mt19937& engine, const TermShape& shape) {
    const int n = shape.whole + shape.decimals;
    std::uint32_t digits = 0;
    for (int i = 0; i < n; ++i) {
        // The first digit is fixed at 1 when there is a whole part, and the last when there are
        // decimals, so the shape rules of RangeOf and ShapeHolds still hold. Example: "2.1" draws
        // 101 or 111, that is 10.1 or 11.1.
        const bool forced = (i == 0 && shape.whole > 0) || (i == n - 1 && shape.decimals > 0);
        digits = digits * 10 + (forced ? 1 : UniformDraw(engine, 0, 1));
    }
    return Term{digits, shape.decimals};
}

SheetProblem MakeProblem(const RandomKind& k, const Term& x, const Term& y) {
    SheetProblem p;
    // The expression reads like "12.5*3=", and its keys are what SheetBoard types for the problem.
    p.expression = TermText(x) + kOps[int(k.op)].sign + TermText(y) + u'=';
    p.keys = KeysFromExpression(p.expression).keys;
    if (k.op == Op::Div) {
        // Carried to the place, the remainder shown, whatever the sheet's own settings say.
        p.settings = {{QStringLiteral("SHOU_ITI"), QStringLiteral("0")},
                      {QStringLiteral("POINTMAX"), QString::number(k.places)}};
    }
    return p;
}

} // namespace

QString SheetError::Text() const {
    // A line of 0 or less means there is no source line, so only the message is shown.
    if (line <= 0) return message;
    return QStringLiteral("%1行目: %2").arg(line).arg(message);
}

std::uint32_t UniformDraw(std::mt19937& engine, std::uint32_t low, std::uint32_t high) {
    // The span is computed in 64 bits, so the full range 0..2^32-1 gives 2^32 without overflow.
    // Its limit is then 2^32, and no draw is refused.
    const std::uint64_t span = std::uint64_t(high) - low + 1;
    // The largest multiple of span that the 32-bit draws reach; draws above it would make
    // the low numbers likelier.
    const std::uint64_t limit = (std::uint64_t(1) << 32) / span * span;
    // Example: span 10 gives a limit of 4294967290, so only the six highest of the 2^32 draws are
    // redrawn.
    for (;;) {
        const std::uint64_t draw = engine();
        if (draw < limit) return low + static_cast<std::uint32_t>(draw % span);
    }
}

RandomKindParse ParseRandomKind(const QString& description) {
    RandomKindParse out;
    RandomKind& k = out.kind;
    // Case and extra spaces make no difference. The first three words have fixed places; the rest
    // may come in any order. refuse returns the partly filled kind, so callers must check error
    // before using it.
    const QStringList words = description.simplified().toLower().split(u' ', Qt::SkipEmptyParts);
    auto refuse = [&](const QString& why) {
        out.error = QStringLiteral("「%1」: %2").arg(description.simplified(), why);
        return out;
    };
    if (words.size() < 3)
        return refuse(QStringLiteral("「演算 けた けた」が必要です（例: add 3 3 carry x6）"));
    const OpWord* op = nullptr;
    for (const OpWord& w : kOps) {
        if (words[0] == QLatin1String(w.word)) op = &w;
    }
    if (!op) return refuse(QStringLiteral("演算は add, sub, mul, div のどれかです"));
    k.op = op->op;
    if (!ParseShape(words[1], k.first) || !ParseShape(words[2], k.second)) {
        return refuse(QStringLiteral("けたは 3 や 2.1 のように、1項 %1 けたまでで書きます")
                          .arg(kMaxTermDigits));
    }
    bool haveCondition = false;
    bool haveCount = false;
    // places= and the x prefix are tested before the condition table. places= may repeat, and the
    // last one wins. A second count or a second condition is refused.
    for (const QString& word : words.mid(3)) {
        if (word.startsWith(QLatin1String("places="))) {
            bool ok = false;
            k.places = word.mid(7).toInt(&ok);
            // places= is refused for any op other than Div, even places=0.
            if (k.op != Op::Div || !ok || k.places < 0 || k.places > kMaxPlaces) {
                return refuse(
                    QStringLiteral("places=N はわり算だけで、N は 0〜%1 です").arg(kMaxPlaces));
            }
            continue;
        }
        if (word.startsWith(u'x')) {
            bool ok = false;
            k.count = word.mid(1).toInt(&ok);
            if (!ok || haveCount || k.count < 1 || k.count > kMaxCount) {
                return refuse(QStringLiteral("問題の数は x1〜x%1 です").arg(kMaxCount));
            }
            haveCount = true;
            continue;
        }
        const ConditionWord* c = nullptr;
        for (const ConditionWord& w : kConditions) {
            if (word == QLatin1String(w.word)) c = &w;
        }
        if (!c) return refuse(QStringLiteral("「%1」は分かりません").arg(word));
        if (haveCondition || (c->op1 != k.op && c->op2 != k.op)) {
            return refuse(QStringLiteral("条件「%1」はこの演算には使えません").arg(word));
        }
        k.condition = c->condition;
        haveCondition = true;
    }
    // If the first term has fewer whole digits, it is always below the second, and every draw
    // would fail CompareTerms.
    const bool wholeSubtrahendTooLong = k.op == Op::Sub && k.first.whole < k.second.whole;
    if (wholeSubtrahendTooLong) {
        return refuse(QStringLiteral("ひき算では、ひかれる数の整数部分のけたを多くします"));
    }
    return out;
}

RandomBatch GenerateProblems(const RandomKind& k, std::mt19937& engine) {
    RandomBatch out;
    // Only mul and div keep a one-digit whole second term away from 1.
    const bool smallSecond = k.op == Op::Mul || k.op == Op::Div;
    const TermRange firstRange = RangeOf(k.first, false);
    const TermRange secondRange = RangeOf(k.second, smallSecond);
    for (int n = 0; n < k.count; ++n) {
        bool found = false;
        Term x, y;
        // Each try draws a fresh second term, so a divisor that has no fitting exact dividend is
        // simply replaced.
        for (int tries = 0; tries < kMaxTries && !found; ++tries) {
            y = DrawTerm(engine, k.second, secondRange);
            if (k.op == Op::Div && k.condition == Condition::Exact) {
                if (!DrawExactDividend(engine, k, y, firstRange, x)) continue;
            } else if (k.op == Op::Mul && k.condition == Condition::NoCarry &&
                       tries >= kBlindNoCarryTries) {
                // After kBlindNoCarryTries failed tries, both terms come from digits 0 and 1, and
                // the y drawn above is discarded.
                x = DrawSmallDigits(engine, k.first);
                y = DrawSmallDigits(engine, k.second);
            } else {
                x = DrawTerm(engine, k.first, firstRange);
            }
            found = Holds(k, x, y);
        }
        // One problem that cannot be found fails the whole kind: no problems are returned rather
        // than a short list.
        if (!found) {
            out.error = QStringLiteral("この条件に合う問題が作れません");
            out.problems.clear();
            return out;
        }
        out.problems.push_back(MakeProblem(k, x, y));
    }
    return out;
}

RandomBatch GenerateFromDescriptions(const QStringList& descriptions, std::uint32_t seed) {
    RandomBatch out;
    std::mt19937 engine(seed);
    // One engine serves every description in turn, so adding a description changes each problem
    // after it. The first description that fails ends the run, with its text put before the error.
    for (const QString& description : descriptions) {
        const RandomKindParse parsed = ParseRandomKind(description);
        if (!parsed.error.isEmpty()) {
            out.error = parsed.error;
            out.problems.clear();
            return out;
        }
        RandomBatch batch = GenerateProblems(parsed.kind, engine);
        if (!batch.error.isEmpty()) {
            out.error = QStringLiteral("「%1」: %2").arg(description.simplified(), batch.error);
            out.problems.clear();
            return out;
        }
        for (SheetProblem& p : batch.problems)
            out.problems.push_back(std::move(p));
    }
    return out;
}

QString RandomGrammarText() {
    // The limits here are written out rather than taken from kMaxTermDigits, kMaxPlaces and
    // kMaxCount, so changing those constants means changing this text as well.
    return QStringLiteral(
        "OP SHAPE SHAPE [CONDITION] [places=N] [xCOUNT]\n"
        "  OP         add, sub, mul or div\n"
        "  SHAPE      digits of a term: 3 = three whole digits, 2.1 = two whole digits and\n"
        "             one decimal, 0.2 = below 1 with two decimals (at most 9 digits)\n"
        "  CONDITION  add, mul: carry | nocarry     sub: borrow | noborrow | borrowzero\n"
        "             div: remainder | exact (at the quotient's last place)\n"
        "  places=N   div: the quotient's decimal places, 0-10 (default 0)\n"
        "  xCOUNT     how many problems of the kind, 1-100 (default 1)\n");
}
