/*
 * These tests check the digit-text helpers, DecimalCompare and DivisionCalc, first on tables of
 * worked values and then against the exact ref:: arithmetic on random operands. CheckDivision runs
 * DivisionCalc once and judges the record it fills: the text shape of quotient and remainder,
 * their place counts, q * b + r == a, the remainder bound, SetsumeiText and ExactKeta. It can also
 * divide again at other place counts to cross-check ExactKeta. OperandSource draws operands from
 * fixed seeds, so a failing case repeats on every run.
 */
#include "arith/decimalcompare.h"
#include "arith/division.h"
#include "arith/numtext.h"
#include "model/divisionrecord.h"
#include "tests/reference_arith.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

// ---------------------------------------------------------------------------
// Digit-text helpers

TEST(NumText, Normalize) {
    // Leading integer zeros, trailing fraction zeros and a bare point are removed, and an all-zero
    // value becomes "0": "0100.0100" gives "100.01", while an empty text stays empty.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"0", "0"},   {".0", "0"},      {"0.", "0"},    {"007", "7"},   {"00.50", "0.5"},
        {"000", "0"}, {"12.000", "12"}, {"0.000", "0"}, {"100", "100"}, {"0100.0100", "100.01"},
        {".00", "0"}, {"3.14", "3.14"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumTextNormalize(c.in), c.out) << c.in;
}

// "0070" loses only its leading zeros, "000" keeps one zero, and a text with a point such as
// "007.0" comes back unchanged.
TEST(NumText, LeadZeroCut) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"0070", "70"}, {"0", "0"}, {"000", "0"}, {"0.5", "0.5"}, {"007.0", "007.0"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadZeroCut(c.in), c.out) << c.in;
}

// Every trailing copy of the given character is removed, even if that empties the text.
TEST(NumText, TrailCharCut) {
    EXPECT_EQ(TrailCharCut("3.500", u'0'), "3.5");
    EXPECT_EQ(TrailCharCut("000", u'0'), "");
    EXPECT_EQ(TrailCharCut("", u'0'), "");
    EXPECT_EQ(TrailCharCut("3.", u'.'), "3");
    EXPECT_EQ(TrailCharCut("120", u'5'), "120");
}

// As the table shows, FirstNonZeroPos is 1-based and counts a point as non-zero ("0.0250" gives
// 2). SignificantLength runs from the first non-zero digit to the end ("0.0250" gives 3). Both
// give -1 when there is no non-zero digit.
TEST(NumText, CountsAndPositions) {
    const struct {
        const char* in;
        int trailZeros;
        int firstNonZero;
        int significant;
    } cases[] = {
        {"1200", 2, 1, 4},   {"0", 1, -1, -1}, {"", 0, -1, -1},   {"0032", 0, 3, 2},
        {"0.0250", 1, 2, 3}, {"120", 1, 1, 3}, {".", 0, 1, -1},   {"0.00", 2, 2, -1},
        {"000", 3, -1, -1},  {"7", 0, 1, 1},   {"00.5", 0, 3, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrailZeroCount(c.in), c.trailZeros) << c.in;
        EXPECT_EQ(FirstNonZeroPos(c.in), c.firstNonZero) << c.in;
        EXPECT_EQ(SignificantLength(c.in), c.significant) << c.in;
    }
}

// ---------------------------------------------------------------------------
// DecimalCompare

TEST(DecimalCompare, ExactOnDigitTexts) {
    // 1 means a >= b, equality included, and -2 means a < b. -1 is returned when a part is not
    // digits, or when both parts of an operand are empty; an empty integer part with a fraction,
    // as in ".5", is read as 0.5. The 16 to 18 digit pairs differ only in their last digit.
    const struct {
        const char *aInt, *aFrac, *bInt, *bFrac;
        int expected;
    } cases[] = {
        {"5", "", "5", "", 1},
        {"3", "", "5", "", -2},
        {"9999999999999999", "", "10000000000000000", "", -2},
        {"10000000000000000", "", "9999999999999999", "", 1},
        {"12345678901234567", "", "12345678901234568", "", -2},
        {"123456789012345678", "", "123456789012345677", "", 1},
        {"0", "99999999999999999", "1", "", -2},
        {"1", "5", "1", "50", 1},
        {"1", "49999999999999999", "1", "5", -2},
        {"1", "5", "1", "49999999999999999", 1},
        {"007", "", "7", "", 1},
        {"0", "", "0", "000", 1},
        {"", "5", "0", "5", 1},
        {"0", "", "0", "00000000000000001", -2},
        {"10", "", "9", "99", 1},
        {"1a", "", "1", "", -1},
        {"1", "", "1", "x", -1},
        {"", "", "1", "", -1},
        {"1", "", "", "", -1},
        {"1", "", "-1", "", -1},
    };
    for (const auto& c : cases) {
        // The argument order is both integer parts first, then both fractions, unlike the table's
        // columns.
        EXPECT_EQ(DecimalCompare(c.aInt, c.bInt, c.aFrac, c.bFrac), c.expected)
            << c.aInt << "." << c.aFrac << " vs " << c.bInt << "." << c.bFrac;
    }
}

// ---------------------------------------------------------------------------
// DivisionCalc: worked values and edge cases

WarizanKiroku Divide(const QString& aInt, const QString& aFrac, const QString& bInt,
                     const QString& bFrac, int places, int shouIti) {
    // The fraction lengths are passed as the record's digit counts, the last two arguments.
    WarizanKiroku w;
    DivisionCalc(w, aInt, aFrac, bInt, bFrac, places, shouIti, int(aFrac.size()),
                 int(bFrac.size()));
    return w;
}

// Worked values: 7 / 3 at 2 places gives 2.33, remainder 7 - 6.99 = 0.01. In mode 1, 1 / 8 gives
// 0.12, remainder 1 - 0.96 = 0.04. Mode 1 keeps trailing zeros up to the place count, while mode 2
// stops where the quotient ends, 0.125. ExactKeta is 18 for quotients that never end, or places +
// 1 when that is larger (21 for 20 places).
TEST(DivisionCalc, QuotientAndRemainder) {
    const struct {
        const char *aInt, *aFrac, *bInt, *bFrac;
        int places, shouIti;
        const char *shou, *amari;
        int exactKeta, seisu;
    } cases[] = {
        {"7", "", "2", "", 2, 0, "3.5", "0", 1, 0},
        {"10", "", "4", "", 2, 1, "2.50", "0", 1, 0},
        {"7", "", "3", "", 2, 0, "2.33", "0.01", 18, 0},
        {"300", "", "20", "", 2, 0, "15", "0", 0, 1},
        {"1", "", "3", "", 0, 0, "0", "1", 18, 0},
        {"1", "", "8", "", 10, 2, "0.125", "0", 3, 0},
        {"1", "", "8", "", 2, 1, "0.12", "0.04", 3, 0},
        {"1", "", "4", "", 3, 1, "0.250", "0", 2, 0},
        {"2", "", "3", "", 2, 1, "0.66", "0.02", 18, 0},
        {"6", "", "3", "", 2, 1, "2.00", "0", 0, 1},
        {"7", "", "2", "", 0, 1, "3", "1", 1, 0},
        {"0", "", "5", "", 3, 0, "0", "0", 0, 1},
        {"00012", "", "004", "", 2, 0, "3", "0", 0, 1},
        // Decimal operands: the remainder keeps the operands' places.
        {"7", "5", "2", "", 0, 0, "3", "1.5", 2, 0},
        {"10", "5", "4", "", 0, 0, "2", "2.5", 3, 0},
        {"1", "5", "0", "25", 2, 0, "6", "0", 0, 1},
        {"0", "1", "3", "", 2, 0, "0.03", "0.01", 18, 0},
        {"1", "", "0", "3", 2, 0, "3.33", "0.001", 18, 0},
        // Long quotients and near-equal 17-digit operands, beyond float precision.
        {"12345678901234567", "", "0", "001", 2, 0, "12345678901234567000", "0", 0, 1},
        {"1234567890123456", "7", "1", "", 2, 0, "1234567890123456.7", "0", 1, 0},
        {"1234567890123456", "7", "1", "", 2, 1, "1234567890123456.70", "0", 1, 0},
        {"99999999999999999", "", "99999999999999998", "", 10, 0, "1", "1", 18, 0},
        {"98765432109876543", "", "3", "", 10, 1, "32921810703292181.0000000000", "0", 0, 1},
        {"12345678", "9", "0", "0000007", 10, 0, "17636684142857.1428571428", "0.00000000000000004",
         18, 0},
        {"0", "12345678901234567", "0", "00000000000000003", 3, 0, "4115226300411522.333",
         "0.00000000000000000001", 18, 0},
        {"1", "", "3", "", 20, 0, "0.33333333333333333333", "0.00000000000000000001", 21, 0},
        {"0", "00000000000000001", "99999999999999999", "", 10, 0, "0", "0.00000000000000001", 18,
         0},
        // Divisors longer than a machine word.
        {"500", "", "2000000000000000000", "", 10, 0, "0", "500", 17, 0},
        {"5000000000000000000000", "", "2000000000000000000", "", 2, 0, "2500", "0", 0, 1},
        {"1", "", "999999999999999999", "99999999999999999", 5, 1, "0.00000", "1", 18, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.aInt) + "." + c.aFrac + " / " + c.bInt + "." + c.bFrac +
                     " places " + std::to_string(c.places) + " mode " + std::to_string(c.shouIti));
        const WarizanKiroku w = Divide(c.aInt, c.aFrac, c.bInt, c.bFrac, c.places, c.shouIti);
        EXPECT_EQ(w.WarizanKekka, kWarizanOk);
        EXPECT_EQ(w.ShouText, c.shou);
        EXPECT_EQ(w.AmariText, c.amari);
        EXPECT_EQ(w.ExactKeta, c.exactKeta);
        EXPECT_EQ(w.ShouSeisuFlag, c.seisu);
        // SetsumeiText is always the quotient in normalized form, for example "2.50" becomes
        // "2.5".
        EXPECT_EQ(w.SetsumeiText, NumTextNormalize(c.shou));
    }
}

TEST(DivisionCalc, RecordFigures) {
    // The typed dividend 12.50 keeps its zero in Hijosu, and KasouHijosu is the same digits
    // without the point. 12.50 / 3 truncated at 2 places is 4.16, remainder 12.50 - 12.48 = 0.02.
    const WarizanKiroku w = Divide("12", "50", "3", "", 2, 0);
    EXPECT_EQ(w.Hijosu, "12.50");
    EXPECT_EQ(w.Josu, "3");
    EXPECT_EQ(w.KasouHijosu, "1250");
    EXPECT_EQ(w.KasouJosu, "3");
    EXPECT_EQ(w.HijosuSeiKeta, 2);
    EXPECT_EQ(w.HijosuShouKeta, 2);
    EXPECT_EQ(w.JosuSeiKeta, 1);
    EXPECT_EQ(w.JosuShouKeta, 0);
    EXPECT_EQ(w.MotomeruKeta, 2);
    EXPECT_EQ(w.ShouText, "4.16");
    EXPECT_EQ(w.ShouKeta, 2);
    EXPECT_EQ(w.AmariText, "0.02");
    EXPECT_EQ(w.AmariKeta, 2);

    // A place count out of range is taken as the nearest allowed one.
    EXPECT_EQ(Divide("1", "", "3", "", -4, 1).MotomeruKeta, 0);
    EXPECT_EQ(Divide("1", "", "3", "", -4, 1).ShouText, "0");
}

// CommonZeros counts trailing zeros shared by the two integer parts: 1200 / 300 shares 2, and 1210
// / 300 shares only 1.
TEST(DivisionCalc, CommonZeros) {
    const struct {
        const char *aInt, *bInt;
        int zeros;
    } cases[] = {
        {"300", "20", 1},
        {"1200", "300", 2},
        {"1210", "300", 1},
        {"5", "10", 0},
        {"1000", "10", 1},
        // A zero dividend has no zero to cancel; cancelling would leave no digit.
        {"0", "10", 0},
        {"000", "100", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Divide(c.aInt, "", c.bInt, "", 0, 0).CommonZeros, c.zeros)
            << c.aInt << " / " << c.bInt;
}

TEST(DivisionCalc, FailuresKeepTheAnswer) {
    const struct {
        const char *aInt, *aFrac, *bInt, *bFrac;
        int status;
    } cases[] = {
        {"5", "", "0", "", kWarizanZeroDivisor},
        {"5", "", "000", "000", kWarizanZeroDivisor},
        {"5", "", "", "0", kWarizanZeroDivisor},
        {"5a", "", "2", "", kWarizanBadDividend},
        {"", "", "2", "", kWarizanBadDividend},
        {"5", "", "2", "x", kWarizanBadDivisor},
        {"5", "", "", "", kWarizanBadDivisor},
        {"1", "000000000000000001", "3", "", kWarizanFractionTooLong},
        {"1", "", "3", "000000000000000001", kWarizanFractionTooLong},
    };
    for (const auto& c : cases) {
        // The record is preset so the test can prove that a failed division leaves the earlier
        // answer texts in place.
        WarizanKiroku w;
        w.ShouText = "9.9";
        w.AmariText = "0.1";
        w.SetsumeiText = "note";
        DivisionCalc(w, c.aInt, c.aFrac, c.bInt, c.bFrac, 2, 0, int(std::strlen(c.aFrac)),
                     int(std::strlen(c.bFrac)));
        SCOPED_TRACE(std::string(c.aInt) + "." + c.aFrac + " / " + c.bInt + "." + c.bFrac);
        EXPECT_EQ(w.WarizanKekka, c.status);
        EXPECT_EQ(w.ShouText, "9.9");
        EXPECT_EQ(w.AmariText, "0.1");
        EXPECT_EQ(w.SetsumeiText, "note");
        EXPECT_EQ(w.KasouJosu, "");
    }

    // 17 fraction digits are accepted; the record's counts take part in the check.
    EXPECT_EQ(Divide("1", "00000000000000001", "3", "", 2, 0).WarizanKekka, kWarizanOk);
    WarizanKiroku w;
    // The fraction text has one digit, but the passed count of 18 exceeds the 17 accepted above,
    // so the division is refused.
    DivisionCalc(w, "1", "5", "3", "", 2, 0, 18, 0);
    EXPECT_EQ(w.WarizanKekka, kWarizanFractionTooLong);
}

TEST(DivisionCalc, ZeroDivisorStillWritesTheOperands) {
    // Even with a zero divisor, the operand texts and the place count are recorded before the
    // status is set.
    WarizanKiroku w;
    DivisionCalc(w, "12", "5", "0", "", 3, 0, 1, 0);
    EXPECT_EQ(w.WarizanKekka, kWarizanZeroDivisor);
    EXPECT_EQ(w.Hijosu, "12.5");
    EXPECT_EQ(w.Josu, "0");
    EXPECT_EQ(w.MotomeruKeta, 3);
}

// ---------------------------------------------------------------------------
// Property test against an independent exact reference: every quotient and
// remainder must satisfy q * b + r == a with 0 <= r < b * 10^-places, which
// determines the truncated quotient uniquely. The reference works on digit
// texts, so it has no length limit.

struct Operand {
    // Both parts are plain digit texts without a point, and either may carry leading or trailing
    // zeros.
    std::string intPart, fracPart;
};

class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

    // Both bounds are inclusive.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::string Digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char('0' + Uniform(0, 9));
        return s;
    }

    // At most maxDigits digits in all, at least one of them before the point;
    // often a short one, a fraction-only value or a zero, like typed terms.
    Operand Random(int maxDigits) {
        // One draw in four is short, 1 to 4 digits. The fraction takes at most total - 1 digits,
        // so at least one digit stays before the point.
        const int total = Uniform(0, 3) == 0 ? Uniform(1, 4) : Uniform(1, maxDigits);
        const int frac = Uniform(0, 2) == 0 ? 0 : Uniform(0, total - 1);
        Operand o{Digits(total - frac), Digits(frac)};
        if (Uniform(0, 5) == 0) o.intPart = "0";
        // The two leading zeros change the text but not the value, imitating typed input.
        if (Uniform(0, 9) == 0) o.intPart.insert(0, "00");
        return o;
    }

    // It redraws until the value is non-zero, because ref::FromParts reduces any zero to the
    // digits "0".
    Operand NonZero(int maxDigits) {
        for (;;) {
            Operand o = Random(maxDigits);
            if (ref::FromParts(o.intPart, o.fracPart).digits != "0") return o;
        }
    }

    // A dividend that is the divisor times a short factor, so that the
    // quotient ends (or is whole) more often than at random.
    bool Multiple(const Operand& divisor, Operand& out) {
        const ref::Decimal b = ref::FromParts(divisor.intPart, divisor.fracPart);
        const int factorFrac = Uniform(0, 3);
        const std::string factor = Digits(Uniform(1, 5));
        // The factor has 1 to 5 digits, and factorFrac moves the point up to 3 more places, so the
        // quotient often ends after a few places or is whole.
        const std::string product = ref::Multiply(b.digits, factor);
        const int scale = b.scale + factorFrac;
        if (int(product.size()) > 17 || scale > 16) return false;
        const std::string padded =
            std::string(std::size_t(std::max(0, scale + 1 - int(product.size()))), '0') + product;
        out = {padded.substr(0, padded.size() - std::size_t(scale)),
               padded.substr(padded.size() - std::size_t(scale))};
        return out.intPart.size() + out.fracPart.size() <= 17;
    }

private:
    // A 64-bit Mersenne Twister with a fixed seed gives the same operands on every run.
    std::mt19937_64 rng_;
};

// The rule is that the integer part is non-empty digits with no leading zero unless it is "0", and
// a point must have digits after it. So "0.5" passes, while "05", ".5", "3." and a text with two
// points fail.
bool IsNumberTextShape(const std::string& t) {
    const std::size_t point = t.find('.');
    const std::string intPart = t.substr(0, point);
    const std::string fracPart = point == std::string::npos ? "" : t.substr(point + 1);
    auto digitsOnly = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !intPart.empty() && digitsOnly(intPart) && digitsOnly(fracPart) &&
           (intPart == "0" || intPart[0] != '0') &&
           (point == std::string::npos || !fracPart.empty());
}

int FractionDigits(const std::string& t) {
    const std::size_t point = t.find('.');
    return point == std::string::npos ? 0 : int(t.size() - point - 1);
}

// Returns an empty text when the record is right, else what is wrong. againstOtherPlaces
// also divides again at the places around ExactKeta.
std::string CheckDivision(const Operand& ao, const Operand& bo, int places, int shouIti,
                          bool againstOtherPlaces) {
    WarizanKiroku w;
    DivisionCalc(w, QString::fromStdString(ao.intPart), QString::fromStdString(ao.fracPart),
                 QString::fromStdString(bo.intPart), QString::fromStdString(bo.fracPart), places,
                 shouIti, int(ao.fracPart.size()), int(bo.fracPart.size()));
    // A failed status is returned as text, so every check below may assume the division succeeded.
    if (w.WarizanKekka != kWarizanOk) return "status " + std::to_string(w.WarizanKekka);

    const std::string shou = w.ShouText.toStdString();
    const std::string amari = w.AmariText.toStdString();
    if (!IsNumberTextShape(shou)) return "quotient text " + shou;
    if (!IsNumberTextShape(amari)) return "remainder text " + amari;
    const int shouFrac = FractionDigits(shou);
    // Mode 1 must show exactly `places` fraction digits, while other modes show at most that many
    // and no trailing fraction zero.
    if (shouIti == 1 ? shouFrac != places
                     : (shouFrac > places || (shouFrac > 0 && shou.back() == '0')))
        return "quotient places " + shou;
    if (amari.find('.') != std::string::npos && amari.back() == '0')
        return "remainder not trimmed " + amari;
    // The record's place counts must match the digits after the point in the texts.
    if (w.ShouKeta != shouFrac || w.AmariKeta != FractionDigits(amari)) return "place counts";

    const ref::Decimal a = ref::FromParts(ao.intPart, ao.fracPart);
    const ref::Decimal b = ref::FromParts(bo.intPart, bo.fracPart);
    const ref::Decimal q = ref::FromText(shou);
    const ref::Decimal r = ref::FromText(amari);

    // q * b + r == a
    if (ref::Compare(ref::Add(ref::Multiply(q, b), r), a) != 0)
        return "q * b + r != a: " + shou + " r " + amari;
    // r < b * 10^-places
    if (ref::Compare(r, ref::Decimal{b.digits, b.scale + places}) >= 0)
        return "remainder too large: " + shou + " r " + amari;

    const std::string setsumei = w.SetsumeiText.toStdString();
    // The expected SetsumeiText is the quotient with trailing fraction zeros and a bare point
    // removed: "2.00" becomes "2".
    std::string trimmed = shou;
    if (shouFrac > 0) {
        trimmed.erase(trimmed.find_last_not_of('0') + 1);
        if (trimmed.back() == '.') trimmed.pop_back();
    }
    if (setsumei != trimmed) return "SetsumeiText " + setsumei;

    // Adding places + 1 lets quotients asked for more places than kExactKetaHorizon, such as 20,
    // still be checked.
    const int horizon = std::max(kExactKetaHorizon, places + 1);
    const int exact = ref::ExactPlaces(a, b, horizon);
    // A negative result from ExactPlaces is read as "does not end within horizon", so horizon is
    // expected.
    const int expected = exact < 0 ? horizon : std::min(exact, horizon);
    if (w.ExactKeta != expected)
        return "ExactKeta " + std::to_string(w.ExactKeta) + " expected " + std::to_string(expected);
    // The flag is 1 only when the quotient is whole, that is, when exact is 0.
    if (w.ShouSeisuFlag != (exact == 0 ? 1 : 0)) return "ShouSeisuFlag";

    if (againstOtherPlaces) {
        // ExactKeta must also agree with the program's own remainders at that many places
        // and one fewer.
        auto remainderIsZero = [&](int p) {
            WarizanKiroku x;
            // It divides again in mode 0 with zero digit counts and asks only whether the
            // remainder is exactly "0".
            DivisionCalc(x, QString::fromStdString(ao.intPart), QString::fromStdString(ao.fracPart),
                         QString::fromStdString(bo.intPart), QString::fromStdString(bo.fracPart), p,
                         0, 0, 0);
            return x.AmariText == u"0";
        };
        const int k = w.ExactKeta;
        // For 1 / 8, k = 3: the remainder is zero at 3 places (0.125) and non-zero at 2 (0.04). A
        // quotient that never ends must report horizon, with a remainder at horizon - 1.
        const bool consistent = k < horizon
                                    ? remainderIsZero(k) && (k == 0 || !remainderIsZero(k - 1))
                                    : k == horizon && !remainderIsZero(horizon - 1);
        if (!consistent) return "ExactKeta " + std::to_string(k);
    }
    return {};
}

TEST(DivisionCalc, MatchesExactReferenceOnRandomOperands) {
    OperandSource src(20240611);
    int failures = 0;
    // The loop stops after 10 failures so a broken build does not print thousands of cases.
    for (int i = 0; i < 6000 && failures < 10; ++i) {
        const Operand b = src.NonZero(17);
        Operand a = src.Random(17);
        // When Multiple rejects at its size check, a keeps its random value.
        if (src.Uniform(0, 3) == 0) src.Multiple(b, a);
        const int places = src.Uniform(0, 10);
        const int shouIti = src.Uniform(0, 2);
        const std::string error = CheckDivision(a, b, places, shouIti, false);
        if (!error.empty()) ++failures;
        EXPECT_EQ(error, "") << a.intPart << "." << a.fracPart << " / " << b.intPart << "."
                             << b.fracPart << " places " << places << " mode " << shouIti;
    }
}

// Operands beyond the entry limits still divide exactly, including divisors
// too long for a machine word.
TEST(DivisionCalc, MatchesExactReferenceOnLongOperands) {
    OperandSource src(77);
    int failures = 0;
    for (int i = 0; i < 1500 && failures < 10; ++i) {
        // Integer parts reach 30 and 25 digits, past the 17-digit entry limit and past a 64-bit
        // word. Fractions stay at 17 digits or fewer, so the fraction-length check still passes.
        const Operand a{src.Digits(src.Uniform(1, 30)), src.Digits(src.Uniform(0, 17))};
        Operand b{src.Digits(src.Uniform(1, 25)), src.Digits(src.Uniform(0, 17))};
        // A zero divisor is made non-zero by setting its integer part to 7.
        if (ref::FromParts(b.intPart, b.fracPart).digits == "0") b.intPart = "7";
        const int places = src.Uniform(0, 12);
        const int shouIti = src.Uniform(0, 2);
        const std::string error = CheckDivision(a, b, places, shouIti, true);
        if (!error.empty()) ++failures;
        EXPECT_EQ(error, "") << a.intPart << "." << a.fracPart << " / " << b.intPart << "."
                             << b.fracPart << " places " << places << " mode " << shouIti;
    }
}

} // namespace
