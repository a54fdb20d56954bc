#pragma once

// Exact arithmetic on decimal digit texts, done the way the columns are done on paper: the
// tests hold the program's answers against it. It shares no code with arith/ on purpose, and
// it trades every bit of speed for being easy to check by eye, since a wrong oracle would
// pass wrong answers.
//
// A digit text is ASCII '0'..'9', highest place first. Leading zeros are accepted; results
// never carry them, and zero is "0".

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ref {

inline std::string Strip(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
}

// The digit in place `place` (0 = ones); 0 above the highest digit, as an empty cell of a
// column counts.
inline int DigitAt(std::string_view digits, std::size_t place) {
    return place < digits.size() ? digits[digits.size() - 1 - place] - '0' : 0;
}

// digits * 10^zeros.
inline std::string Shift(std::string_view digits, int zeros) {
    const std::string stripped = Strip(digits);
    return stripped == "0" ? stripped : stripped + std::string(std::size_t(zeros), '0');
}

// -1, 0 or 1 as a is less than, equal to or greater than b.
inline int Compare(std::string_view a, std::string_view b) {
    const std::string x = Strip(a);
    const std::string y = Strip(b);
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    const int c = x.compare(y);
    return (c > 0) - (c < 0);
}

inline std::string Add(std::string_view a, std::string_view b) {
    std::string sum; // ones first while it grows
    int carry = 0;
    for (std::size_t place = 0; place < std::max(a.size(), b.size()) || carry > 0; ++place) {
        const int column = DigitAt(a, place) + DigitAt(b, place) + carry;
        sum += char('0' + column % 10);
        carry = column / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return Strip(sum);
}

// a - b; a below b is a fault of the test, not a negative result.
inline std::string Subtract(std::string_view a, std::string_view b) {
    std::string difference; // ones first while it grows
    int borrow = 0;
    for (std::size_t place = 0; place < std::max(a.size(), b.size()); ++place) {
        const int column = DigitAt(a, place) - DigitAt(b, place) - borrow;
        borrow = column < 0 ? 1 : 0;
        difference += char('0' + column + 10 * borrow);
    }
    if (borrow != 0) throw std::invalid_argument("ref::Subtract: the subtrahend is larger");
    std::reverse(difference.begin(), difference.end());
    return Strip(difference);
}

// One row of partial product: a times a single digit.
inline std::string MultiplyByDigit(std::string_view a, int digit) {
    std::string row; // ones first while it grows
    int carry = 0;
    for (std::size_t place = 0; place < a.size() || carry > 0; ++place) {
        const int column = DigitAt(a, place) * digit + carry;
        row += char('0' + column % 10);
        carry = column / 10;
    }
    std::reverse(row.begin(), row.end());
    return Strip(row);
}

// One partial product per digit of b, each moved to its digit's place, added up.
inline std::string Multiply(std::string_view a, std::string_view b) {
    std::string product = "0";
    for (std::size_t place = 0; place < b.size(); ++place) {
        product = Add(product, Shift(MultiplyByDigit(a, DigitAt(b, place)), int(place)));
    }
    return product;
}

struct QuotientRemainder {
    std::string quotient;
    std::string remainder;
};

// Long division: bring down one digit of n at a time and find each quotient digit by
// subtracting d as often as it goes.
inline QuotientRemainder DivMod(std::string_view n, std::string_view d) {
    if (Strip(d) == "0") throw std::invalid_argument("ref::DivMod: division by zero");
    std::string quotient;
    std::string remainder = "0";
    for (char digit : n) {
        remainder = Strip(remainder + digit);
        int times = 0;
        while (Compare(remainder, d) >= 0) {
            remainder = Subtract(remainder, d);
            ++times;
        }
        quotient += char('0' + times);
    }
    return {Strip(quotient), remainder};
}

// ---- decimals ------------------------------------------------------------------------

// The value digits / 10^scale: the last `scale` digits stand after the point. Trailing
// zeros of the fraction are kept, because a column layout shows them.
struct Decimal {
    std::string digits = "0";
    int scale = 0;
};

inline Decimal FromParts(std::string_view intPart, std::string_view fracPart) {
    return {Strip(std::string(intPart) + std::string(fracPart)), int(fracPart.size())};
}

// "12.50", "007" or ".5" as typed.
inline Decimal FromText(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return FromParts(text, {});
    return FromParts(text.substr(0, point), text.substr(point + 1));
}

// v * 10^scale as a digit text, for a scale of at least v.scale.
inline std::string DigitsAt(const Decimal& v, int scale) {
    if (scale < v.scale) throw std::invalid_argument("ref::DigitsAt: digits would be lost");
    return Shift(v.digits, scale - v.scale);
}

inline int Compare(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale, b.scale);
    return Compare(DigitsAt(a, scale), DigitsAt(b, scale));
}

// Sums and differences line up the points and keep the longer fraction, as the columns do.
inline Decimal Add(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale, b.scale);
    return {Add(DigitsAt(a, scale), DigitsAt(b, scale)), scale};
}

inline Decimal Subtract(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale, b.scale);
    return {Subtract(DigitsAt(a, scale), DigitsAt(b, scale)), scale};
}

inline Decimal Multiply(const Decimal& a, const Decimal& b) {
    return {Multiply(a.digits, b.digits), a.scale + b.scale};
}

// The digits of v with zeros in front, so that at least one stands before the point.
inline std::string Padded(const Decimal& v) {
    const std::string stripped = Strip(v.digits);
    const int missing = v.scale + 1 - int(stripped.size());
    return std::string(std::size_t(std::max(0, missing)), '0') + stripped;
}

// The integer part, without leading zeros.
inline std::string IntPart(const Decimal& v) {
    const std::string padded = Padded(v);
    return Strip(padded.substr(0, padded.size() - std::size_t(v.scale)));
}

// Exactly v.scale fraction digits.
inline std::string FracPart(const Decimal& v) {
    const std::string padded = Padded(v);
    return padded.substr(padded.size() - std::size_t(v.scale));
}

// With all v.scale places: "2.50", "0.00", "3".
inline std::string FixedText(const Decimal& v) {
    return v.scale == 0 ? IntPart(v) : IntPart(v) + "." + FracPart(v);
}

// As an answer is written: no zeros after the fraction's last non-zero digit, and no
// point when nothing is left after it: "2.5", "0", "3".
inline std::string Text(const Decimal& v) {
    std::string fraction = FracPart(v);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? IntPart(v) : IntPart(v) + "." + fraction;
}

// v cut after `places` fraction digits (places <= v.scale).
inline Decimal Truncate(const Decimal& v, int places) {
    return {DivMod(v.digits, Shift("1", v.scale - places)).quotient, places};
}

// v rounded half up to `places` fraction digits (places <= v.scale): half a unit of the last
// place kept is added, then the rest is cut.
inline Decimal RoundHalfUp(const Decimal& v, int places) {
    const int cut = v.scale - places;
    const std::string half = cut > 0 ? Shift("5", cut - 1) : std::string("0");
    return Truncate({Add(v.digits, half), v.scale}, places);
}

// ---- division ------------------------------------------------------------------------

struct Division {
    Decimal quotient;  // exactly `places` fraction digits, cut, not rounded
    Decimal remainder; // a - quotient * b, exactly
};

// a / b to `places` fraction digits. With A and B the digits of a and b,
// a / b = A * 10^b.scale / (B * 10^a.scale); `places` more zeros on the dividend carry the
// quotient that far, and the remainder is then in units of 10^-(a.scale + b.scale + places).
inline Division Divide(const Decimal& a, const Decimal& b, int places) {
    const QuotientRemainder qr =
        DivMod(Shift(a.digits, b.scale + places), Shift(b.digits, a.scale));
    return {{qr.quotient, places}, {qr.remainder, a.scale + b.scale + places}};
}

// The fewest fraction places at which a / b comes out without remainder, or -1 when it
// does not within `limit` places. The division goes on one place at a time: each place
// brings down a zero next to the remainder left by the one before.
inline int ExactPlaces(const Decimal& a, const Decimal& b, int limit) {
    const std::string divisor = Shift(b.digits, a.scale);
    std::string remainder = DivMod(Shift(a.digits, b.scale), divisor).remainder;
    for (int places = 0; places <= limit; ++places) {
        if (remainder == "0") return places;
        remainder = Shift(remainder, 1);
        while (Compare(remainder, divisor) >= 0)
            remainder = Subtract(remainder, divisor);
    }
    return -1;
}

} // namespace ref
