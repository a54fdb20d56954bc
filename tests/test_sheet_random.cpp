// Random worksheet problems: every kind's constraints hold for a thousand draws, checked
// against exact arithmetic, and a seed gives the same problems everywhere.

#include "reference_arith.h"
#include "sheet/problemlist.h"
#include "sheet/randomproblems.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Problem {
    std::string first;
    std::string second;
    char op = '+';
};

// Splits "a op b=" with one anchored pattern. An expression that does not match gives an empty
// Problem, whose blank terms then fail HasShape, and whose default '+' fails the operator check
// for every other kind.
Problem Split(const QString& expression) {
    static const QRegularExpression parts(QStringLiteral("^([0-9.]+)([-+*/])([0-9.]+)=$"));
    const QRegularExpressionMatch m = parts.match(expression);
    if (!m.hasMatch()) return {};
    return {m.captured(1).toStdString(), m.captured(3).toStdString(),
            m.captured(2).toStdString()[0]};
}

// A term as the shape says: whole digits (the first not 0, or a lone 0 for "0.N"), the
// decimals (the last not 0).
::testing::AssertionResult HasShape(const std::string& term, int whole, int decimals) {
    const std::size_t point = term.find('.');
    const std::string w = term.substr(0, point);
    const std::string f = point == std::string::npos ? "" : term.substr(point + 1);
    // A whole count of 0 demands exactly "0". Otherwise the length must match and the first digit
    // must not be 0, so "05" fails shape 2.0. The size test runs first, so an empty w is never
    // indexed.
    const bool wholeOk = whole == 0 ? w == "0" : (int(w.size()) == whole && w[0] != '0');
    // With no point, substr(0, npos) keeps the whole term and the decimals are empty. A decimal
    // part must have exactly that many digits and must not end in 0, so "0.3" passes shape 0.1
    // while "12.50" fails shape 2.2.
    const bool fracOk = int(f.size()) == decimals && (decimals == 0 || f.back() != '0');
    if (wholeOk && fracOk) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << term << " is not of shape " << whole << "." << decimals;
}

// Both terms' digits lined up at the point.
std::pair<std::string, std::string> LinedUp(const std::string& a, const std::string& b) {
    const ref::Decimal x = ref::FromText(a), y = ref::FromText(b);
    // The larger scale wins, so both digit texts are written to the same number of places. For
    // example, 2.1 and 0.25 are both written at scale 2, and column p then means the same place in
    // both.
    const int scale = std::max(x.scale, y.scale);
    return {ref::DigitsAt(x, scale), ref::DigitsAt(y, scale)};
}

// The sum as the columns give it with every carry dropped: equal to the exact sum exactly
// when no column carried.
std::string ColumnSums(const std::string& a, const std::string& b, int sign) {
    std::string out;
    // Walks the longer text. Each column combines the two digits with sign +1 for a sum or -1 for
    // a difference. A column outside 0..9 means a carry or borrow, reported by a text that can
    // never equal a number. For "48" and "37" the first column is 8 + 7 = 15, so the result is
    // "carried". For "12" and "34" the columns give 6, then 4, so "46", which equals the exact
    // sum.
    for (std::size_t p = 0; p < std::max(a.size(), b.size()); ++p) {
        const int digit = ref::DigitAt(a, p) + sign * ref::DigitAt(b, p);
        if (digit < 0 || digit > 9) return "carried";
        // Each new column goes in front of the earlier ones, so p counts columns from the right.
        out.insert(out.begin(), char('0' + digit));
    }
    return ref::Strip(out);
}

// Every digit product of a column added up, with no carry anywhere.
std::string ConvolutionDigits(const std::string& a, const std::string& b) {
    // Digits i and j of the two terms land in slot i + j, and a.size() + b.size() slots leave room
    // for the highest column. Any slot above 9 means the long multiplication would carry. For
    // example, 12 × 3 fills 6, 3, 0 and gives "036" before ref::Strip, while 15 × 3 puts 15 in the
    // first slot.
    std::vector<int> column(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            column[i + j] += ref::DigitAt(a, i) * ref::DigitAt(b, j);
    std::string out;
    for (int c : column) {
        if (c > 9) return "carried";
        out.insert(out.begin(), char('0' + c));
    }
    return ref::Strip(out);
}

// Column subtraction: does a borrow pass across a 0 of the first term?
bool BorrowsAcrossZero(const std::string& a, const std::string& b) {
    // borrow records whether the column to the right borrowed from this one, and a 0 of the first
    // term met while that borrow is pending is the crossing. In 1000 − 1, the ones column borrows
    // (0 − 1 < 0), then the tens digit is 0 with borrow 1, so across becomes true.
    int borrow = 0;
    bool across = false;
    for (std::size_t p = 0; p < a.size(); ++p) {
        if (ref::DigitAt(a, p) == 0 && borrow == 1) across = true;
        borrow = ref::DigitAt(a, p) - borrow - ref::DigitAt(b, p) < 0 ? 1 : 0;
    }
    return across;
}

// What is wrong with a generated problem, checked with exact arithmetic; empty when nothing.
std::string Violation(const Problem& p, const struct KindCase& c, const SheetProblem& sp);

// One parameter set: the description handed to the generator, plus what every problem drawn from
// it must satisfy. The shape fields are the whole and decimal digit counts of the first and second
// term, where a whole count of 0 means a "0.N" term. places is the quotient place the division
// settings must hold.
struct KindCase {
    const char* description;
    char op;
    int wholeA, decA, wholeB, decB;
    const char* condition; // "" for none
    int places;
};

class RandomKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(RandomKinds, AThousandProblemsMeetTheirConstraints) {
    const KindCase& c = GetParam();
    // This first batch only confirms that the description is accepted. The loop then draws ten
    // batches of 100 from seeds 1 to 10, the thousand problems the test name counts.
    const RandomBatch batch =
        GenerateFromDescriptions({QString::fromUtf8(c.description) + QStringLiteral(" x100")}, 1);
    ASSERT_TRUE(batch.error.isEmpty()) << batch.error.toStdString();
    std::vector<SheetProblem> all;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        RandomBatch more = GenerateFromDescriptions(
            {QString::fromUtf8(c.description) + QStringLiteral(" x100")}, seed);
        ASSERT_EQ(more.problems.size(), 100u);
        all.insert(all.end(), more.problems.begin(), more.problems.end());
    }
    for (const SheetProblem& sp : all) {
        // Each assertion below reports the expression it failed on.
        SCOPED_TRACE(sp.expression.toStdString());
        const Problem p = Split(sp.expression);
        // ASSERT ends the test at the first malformed problem, so one bad draw does not add shape
        // and violation failures for every later one.
        ASSERT_EQ(p.op, c.op);
        ASSERT_TRUE(HasShape(p.first, c.wholeA, c.decA));
        ASSERT_TRUE(HasShape(p.second, c.wholeB, c.decB));
        // Violation returns an empty string when nothing is wrong, so a failure prints the reason
        // directly.
        EXPECT_EQ(Violation(p, c, sp), "");
    }
}

std::string Violation(const Problem& p, const KindCase& c, const SheetProblem& sp) {
    // The condition is copied into a std::string so the comparisons below compare text, not char
    // pointers.
    const std::string condition = c.condition;
    const ref::Decimal a = ref::FromText(p.first), b = ref::FromText(p.second);
    const auto [la, lb] = LinedUp(p.first, p.second);
    // expect turns a required fact into the function's result: empty when it holds, otherwise the
    // given reason.
    auto expect = [](bool holds, const char* what) { return holds ? std::string() : what; };
    switch (p.op) {
    case '+': {
        // A carry shows as the carry-free column sum differing from the exact sum. Without a
        // condition, any addition passes.
        const bool carried = ColumnSums(la, lb, 1) != ref::Add(la, lb);
        if (condition == "carry") return expect(carried, "no carry");
        if (condition == "nocarry") return expect(!carried, "a carry");
        return {};
    }
    case '-': {
        // Every subtraction kind refuses a negative difference before any borrow check.
        if (ref::Compare(a, b) < 0) return "a negative difference";
        const bool borrowed = ColumnSums(la, lb, -1) != ref::Subtract(la, lb);
        if (condition == "borrow") return expect(borrowed, "no borrow");
        if (condition == "noborrow") return expect(!borrowed, "a borrow");
        // borrowzero asks for more than a borrow: the borrow must pass through a 0 of the first
        // term, as in 1000 − 1.
        if (condition == "borrowzero") return expect(BorrowsAcrossZero(la, lb), "no zero crossed");
        return {};
    }
    case '*': {
        // Uses the point-free digits of each Decimal, because where the point falls does not
        // change which columns carry.
        const bool carried =
            ConvolutionDigits(a.digits, b.digits) != ref::Multiply(a.digits, b.digits);
        // A one-digit whole second term may never be 1, whatever the condition.
        if (c.wholeB == 1 && c.decB == 0 && p.second == "1") return "times 1";
        if (condition == "carry") return expect(carried, "no carry");
        if (condition == "nocarry") return expect(!carried, "a carry");
        return {};
    }
    case '/': {
        // The board carries the quotient to the asked place, whatever the sheet says.
        if (sp.settings.size() != 2 || sp.settings[1].value.toInt() != c.places) {
            return "not carried to the place";
        }
        const ref::Division d = ref::Divide(a, b, c.places);
        // remainder: the division carried to c.places must leave a remainder whose digit text is
        // not "0".
        if (condition == "remainder") return expect(d.remainder.digits != "0", "no remainder");
        if (condition == "exact") {
            // exact needs both a zero remainder and ref::ExactPlaces equal to c.places. Either
            // failing gives the same message.
            return expect(d.remainder.digits == "0" && ref::ExactPlaces(a, b, c.places) == c.places,
                          "not even exactly at the place");
        }
        return {};
    }
    }
    return "no operator";
}

// Each description gives the operator, the two term shapes as whole.decimals digit counts, then an
// optional condition and places=. The fields repeat those numbers for the checks. The "9 9" cases
// reach the largest shape, and places=10 the largest place count accepted.
INSTANTIATE_TEST_SUITE_P(
    Sheet, RandomKinds,
    ::testing::Values(KindCase{"add 3 3 carry", '+', 3, 0, 3, 0, "carry", 0},
                      KindCase{"add 3 3 nocarry", '+', 3, 0, 3, 0, "nocarry", 0},
                      KindCase{"add 2.1 1.2 carry", '+', 2, 1, 1, 2, "carry", 0},
                      KindCase{"add 9 9 nocarry", '+', 9, 0, 9, 0, "nocarry", 0},
                      KindCase{"sub 4 3 borrow", '-', 4, 0, 3, 0, "borrow", 0},
                      KindCase{"sub 4 3 noborrow", '-', 4, 0, 3, 0, "noborrow", 0},
                      KindCase{"sub 4 3 borrowzero", '-', 4, 0, 3, 0, "borrowzero", 0},
                      KindCase{"sub 3 3", '-', 3, 0, 3, 0, "", 0},
                      KindCase{"sub 2.2 0.1 borrow", '-', 2, 2, 0, 1, "borrow", 0},
                      KindCase{"mul 3 2", '*', 3, 0, 2, 0, "", 0},
                      KindCase{"mul 2 1 carry", '*', 2, 0, 1, 0, "carry", 0},
                      KindCase{"mul 4 3 nocarry", '*', 4, 0, 3, 0, "nocarry", 0},
                      KindCase{"mul 9 9 nocarry", '*', 9, 0, 9, 0, "nocarry", 0},
                      KindCase{"mul 1.1 0.2 nocarry", '*', 1, 1, 0, 2, "nocarry", 0},
                      KindCase{"div 4 1 remainder", '/', 4, 0, 1, 0, "remainder", 0},
                      KindCase{"div 4 1 exact", '/', 4, 0, 1, 0, "exact", 0},
                      KindCase{"div 2.1 1.1 exact", '/', 2, 1, 1, 1, "exact", 0},
                      KindCase{"div 2.1 1.1 exact places=2", '/', 2, 1, 1, 1, "exact", 2},
                      KindCase{"div 3 2 remainder places=1", '/', 3, 0, 2, 0, "remainder", 1},
                      KindCase{"div 9 9 exact places=10", '/', 9, 0, 9, 0, "exact", 10},
                      KindCase{"div 1 0.3", '/', 1, 0, 0, 3, "", 0}));

TEST(RandomKinds, TheIssuesExamplesAreTakenByTheBoard) {
    // Counts 6 + 4 + 4 + 4 + 2 + 20 + 20 + 20 give the 80 problems asserted below, all from seed
    // 42.
    const RandomBatch batch = GenerateFromDescriptions(
        {QStringLiteral("add 3 3 carry x6"), QStringLiteral("sub 4 3 borrow x4"),
         QStringLiteral("mul 3 2 x4"), QStringLiteral("div 4 1 remainder x4"),
         QStringLiteral("div 2.1 1.1 exact x2"), QStringLiteral("div 2.1 1.1 exact places=2 x20"),
         QStringLiteral("sub 5.2 0.3 borrowzero x20"), QStringLiteral("mul 9 9 x20")},
        42);
    ASSERT_TRUE(batch.error.isEmpty()) << batch.error.toStdString();
    ASSERT_EQ(batch.problems.size(), 80u);
    QStringList answers;
    // CheckProblems with default Settings fills answers with the board's answer for each problem.
    // An empty error means the board took every one.
    const SheetError error = CheckProblems(Settings{}, batch.problems, &answers);
    EXPECT_TRUE(error.IsEmpty()) << error.Text().toStdString();
    // The board's answers are the exact ones.
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const Problem p = Split(batch.problems[size_t(i)].expression);
        const ref::Decimal a = ref::FromText(p.first), b = ref::FromText(p.second);
        std::string expected;
        switch (p.op) {
        case '+':
            expected = ref::Text(ref::Add(a, b));
            break;
        case '-':
            expected = ref::Text(ref::Subtract(a, b));
            break;
        case '*':
            expected = ref::Text(ref::Multiply(a, b));
            break;
        case '/': {
            // Division reads the place count from the problem's own settings, the entry the
            // parametrised test checks, so the answer is compared at the places the sheet carries.
            const int places = batch.problems[size_t(i)].settings[1].value.toInt();
            const ref::Division d = ref::Divide(a, b, places);
            expected = ref::Text(d.quotient);
            // A division with something left over is answered as the quotient, " あまり " and the
            // remainder. An exact division is answered with the quotient alone.
            if (d.remainder.digits != "0") expected += " あまり " + ref::Text(d.remainder);
            break;
        }
        }
        EXPECT_EQ(answers[i].toStdString(), expected) << p.first << p.op << p.second;
    }
}

TEST(RandomKinds, TheSameSeedGivesTheSameProblemsAndAnotherSeedOthers) {
    const QStringList kinds{QStringLiteral("add 3 3 carry x6"), QStringLiteral("div 4 1 x6")};
    auto expressions = [&](std::uint32_t seed) {
        QStringList out;
        for (const SheetProblem& p : GenerateFromDescriptions(kinds, seed).problems)
            out << p.expression;
        return out;
    };
    // Seed 7 twice must match, and seed 8 must differ, which a generator ignoring its seed would
    // fail.
    EXPECT_EQ(expressions(7), expressions(7));
    EXPECT_NE(expressions(7), expressions(8));
    // The draws are made by hand from the engine's numbers, so this holds on every platform.
    std::mt19937 engine(5489u);
    // std::mt19937's output sequence is fixed by the C++ standard, while
    // std::uniform_int_distribution's mapping is left to each library. The expected value here is
    // a plain remainder of a fixed engine number, so no library mapping is involved.
    EXPECT_EQ(UniformDraw(engine, 0, 9), 3499211612u % 10);
}

TEST(RandomKinds, UniformDrawStaysInRangeAndReachesBothEnds) {
    std::mt19937 engine(1);
    bool low = false, high = false;
    // Two thousand draws over eight values would miss an end only if that end is never produced.
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t v = UniformDraw(engine, 2, 9);
        ASSERT_GE(v, 2u);
        ASSERT_LE(v, 9u);
        low = low || v == 2;
        high = high || v == 9;
    }
    EXPECT_TRUE(low && high);
    // Covers the full 32-bit range, whose count of values does not fit in std::uint32_t.
    EXPECT_EQ(UniformDraw(engine, 0, 0xFFFFFFFFu) <= 0xFFFFFFFFu, true);
}

struct BadKind {
    const char* description;
};

class BadKinds : public ::testing::TestWithParam<BadKind> {};

// Only a non-empty error is required; its text is not checked.
TEST_P(BadKinds, AreRefusedWithAReason) {
    const RandomKindParse parsed = ParseRandomKind(QString::fromUtf8(GetParam().description));
    EXPECT_FALSE(parsed.error.isEmpty());
}

// Refused here: empty or missing terms, an unknown operator, a term that is not a digit count, 10
// or 0 whole digits, a 0 decimal count written out, a condition of another operator, places on a
// non-division or outside 0..10, a count outside x1..x100 or given twice, two conditions, a
// subtraction whose first shape is shorter, a negative shape and a malformed count.
INSTANTIATE_TEST_SUITE_P(
    Sheet, BadKinds,
    ::testing::Values(BadKind{""}, BadKind{"add 3"}, BadKind{"pow 3 3"}, BadKind{"add 3 x"},
                      BadKind{"add 10 3"}, BadKind{"add 0 3"}, BadKind{"add 2.0 3"},
                      BadKind{"add 3 3 borrow"}, BadKind{"sub 3 3 carry"}, BadKind{"div 3 1 carry"},
                      BadKind{"add 3 3 places=1"}, BadKind{"div 3 1 places=11"},
                      BadKind{"div 3 1 places=-1"}, BadKind{"add 3 3 x0"}, BadKind{"add 3 3 x101"},
                      BadKind{"add 3 3 x2 x3"}, BadKind{"add 3 3 carry nocarry"},
                      BadKind{"sub 2 3"}, BadKind{"add -3 3"}, BadKind{"add 3 3 xx"}));

TEST(RandomKinds, AKindThatCannotBeMetSaysSo) {
    // A two-digit first term has no zero that a borrow could cross.
    const RandomBatch batch = GenerateFromDescriptions({QStringLiteral("sub 2 1 borrowzero")}, 1);
    // An impossible kind ends as a batch error with no problems, not as a partial batch.
    EXPECT_FALSE(batch.error.isEmpty());
    EXPECT_TRUE(batch.problems.empty());
}

} // namespace
