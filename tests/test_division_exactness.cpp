#include "arith/numtext.h"
#include "tests/division_fixture.h"
#include "tests/reference_arith.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <random>
#include <string>

namespace {

// ---------------------------------------------------------------------------------------
// Every division the entry accepts, against an exact reference on decimal digit strings.

struct Operand {
    std::string sei;
    std::string shou;
};

struct Expected {
    std::string kotae; // the answer line's quotient, "R" and remainder when one is left
    std::string drawn; // the quotient the long division writes, with its places
    std::string remainder;
};

// a / b under the condition: to `places` places, rounded at place `places`, or to 10 places.
Expected Reference(const Operand& a, const Operand& b, int shouIti, int places) {
    const int carried = shouIti == kShouUntilExact ? 10 : places;
    const ref::Division d =
        ref::Divide(ref::FromParts(a.sei, a.shou), ref::FromParts(b.sei, b.shou), carried);
    const std::string remainder = ref::Text(d.remainder);
    Expected e;
    if (shouIti == kShouRounding) {
        // Drawn to the rounding place unless the exact quotient ends before it.
        const std::string exact = ref::Text(d.quotient);
        const size_t point = exact.find('.');
        const int drawnPlaces = point == std::string::npos ? 0
                                : remainder == "0"         ? int(exact.size() - point - 1)
                                                           : carried;
        e.drawn = ref::FixedText(ref::Truncate(d.quotient, drawnPlaces));
        e.kotae = ref::Text(ref::RoundHalfUp(d.quotient, carried - 1));
        e.remainder = "0";
        return e;
    }
    e.drawn = ref::Text(d.quotient);
    e.remainder = remainder;
    e.kotae = e.drawn + (remainder == "0" ? "" : "R" + remainder);
    return e;
}

int CancellableZeros(const std::string& sei) {
    const size_t last = sei.find_last_not_of('0');
    return last == std::string::npos ? 0 : int(sei.size() - 1 - last);
}

// What the board shows on a row, read as a number with its point after onesCol; struck
// zeros count as zeros. A gap between digits reads as "x" so that it cannot pass.
QString ReadRow(const LongDivision& f, int y, int onesCol) {
    QString digits;
    int lastDigitCol = -1;
    QString raw;
    for (int col = 0; col < 60; ++col) {
        const QString look = f.Look(f.ColX(col), y);
        raw += look.isEmpty() ? QChar(u' ') : look[0];
        if (!look.isEmpty()) lastDigitCol = col;
    }
    const int firstDigitCol = static_cast<int>(raw.indexOf(QRegularExpression("[0-9]")));
    if (firstDigitCol < 0) return QStringLiteral("none");
    // Nothing left over: a lone 0 in the last column the loop reached.
    if (!raw.contains(QRegularExpression("[1-9]"))) return QStringLiteral("0");
    for (int col = firstDigitCol; col <= std::max(lastDigitCol, onesCol); ++col) {
        if (col == onesCol + 1) digits += u'.';
        digits += raw[col] == u' ' ? (col > onesCol && col > lastDigitCol ? u'0' : u'x') : raw[col];
    }
    return digits.contains(u'x') ? digits : NumTextNormalize(digits);
}

QString OperandText(const Operand& o) {
    return QString::fromStdString(o.shou.empty() ? o.sei : o.sei + "." + o.shou);
}

void ExpectExactDivision(const Operand& a, const Operand& b, int shouIti, int places, bool cancel) {
    const QString expr = OperandText(a) + "/" + OperandText(b);
    SCOPED_TRACE(QString("%1 condition %2 places %3 cancel %4")
                     .arg(expr)
                     .arg(shouIti)
                     .arg(places)
                     .arg(cancel)
                     .toStdString());

    LongDivision f;
    ASSERT_EQ(f.Divide(expr, shouIti, shouIti == kShouUntilExact ? 10 : places, cancel), 1);
    const Expected e = Reference(a, b, shouIti, places);
    EXPECT_EQ(f.out.KotaeText.toStdString(), e.kotae);
    EXPECT_TRUE(f.ui.messages.isEmpty());

    // The quotient row holds the quotient's digits over their columns.
    const bool decimal = !a.shou.empty() || !b.shou.empty();
    const int nI = static_cast<int>(f.b.Work.ZenkouSei.size());
    const int cut =
        !decimal && cancel ? std::min(CancellableZeros(a.sei), CancellableZeros(b.sei)) : 0;
    const int onesCol = decimal ? nI - 1 + int(b.shou.size()) : nI - cut - 1;
    const size_t dot = e.drawn.find('.');
    const std::string sei = e.drawn.substr(0, dot);
    const std::string shou = dot == std::string::npos ? "" : e.drawn.substr(dot + 1);
    QString row;
    for (int col = onesCol - int(sei.size()) + 1; col <= onesCol + int(shou.size()); ++col) {
        row += f.Look(f.ColX(col), kShouY).left(1);
    }
    EXPECT_EQ(row.toStdString(), sei + shou);

    // The lowest row reads as the remainder of the quotient drawn, its point under the
    // dividend's own.
    const std::string remainder = shouIti == kShouRounding
                                      ? Reference(a, b, kShouToPlace, int(shou.size())).remainder
                                      : e.remainder;
    EXPECT_EQ(ReadRow(f, f.LowestRow(), nI - 1).toStdString(), remainder);
}

TEST(DivisionProperty, ExtremeDivisionsAreExact) {
    struct Case {
        Operand a;
        Operand b;
        int shouIti;
        int places;
        bool cancel;
    };
    const Case cases[] = {
        {{"99999999999999999", ""}, {"0", "0000000000000001"}, kShouToPlace, 10, false},
        {{"0", "0000000000000001"}, {"99999999999999999", ""}, kShouUntilExact, 10, false},
        {{"12345678901234567", ""}, {"0", "1234567890123457"}, kShouRounding, 10, false},
        {{"98765432109876543", ""}, {"88410377850441", ""}, kShouRounding, 10, false},
        {{"1", ""}, {"300000000000", ""}, kShouUntilExact, 10, true},
        {{"10000000000000000", ""}, {"10000000000000000", ""}, kShouToPlace, 10, true},
        {{"99999999999999999", ""}, {"3", ""}, kShouUntilExact, 10, false},
        {{"0", "5"}, {"0", "25"}, kShouToPlace, 3, false},
        {{"0", ""}, {"7", ""}, kShouRounding, 4, false},
        {{"9999999999", "9999999"}, {"9", "99999"}, kShouRounding, 1, false},
    };
    for (const Case& c : cases)
        ExpectExactDivision(c.a, c.b, c.shouIti, c.places, c.cancel);
}

TEST(DivisionProperty, EveryAcceptedDivisionIsExact) {
    std::mt19937 rng(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto digits = [&](int count) {
        std::string t;
        for (int i = 0; i < count; ++i)
            t += char('0' + pick(0, 9));
        return t;
    };
    auto operand = [&] {
        const int total = pick(1, 17);
        const int shou = pick(0, 1) ? pick(0, total - 1) : 0;
        Operand o{digits(total - shou), digits(shou)};
        if (o.sei.size() > 1) o.sei[0] = char('1' + pick(0, 8));
        if (pick(0, 3) == 0) o.sei = "0";
        if (pick(0, 2) == 0 && o.sei.size() > 1) { // trailing zeros to cancel
            const int zeros = pick(1, int(o.sei.size()) - 1);
            o.sei.replace(o.sei.size() - zeros, zeros, std::string(zeros, '0'));
        }
        return o;
    };

    for (int i = 0; i < 1500; ++i) {
        const Operand a = operand();
        Operand b = operand();
        if (ref::Strip(b.sei + b.shou) == "0") b.sei.back() = '7';
        const int shouIti = pick(0, 2);
        const int places = shouIti == kShouRounding ? pick(1, 10) : pick(0, 10);
        ExpectExactDivision(a, b, shouIti, places, pick(0, 1) == 1);
        if (HasFailure()) break;
    }
}

} // namespace
