#pragma once

// Exact long division of decimal digit texts: the one digit loop that both the division
// record and the drawn long division use.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

// Places beyond this are treated as this many; the board asks for 0 to 10.
inline constexpr int kDivisionMaxPlaces = 200;
// The number of fraction digits within which a quotient counts as ending (or within
// places + 1, when that is more); see ExactQuotient::exactKeta.
inline constexpr int kExactKetaHorizon = 18;

// The written long division, one dividend digit at a time: bring the digit down beside the
// running remainder, write how many divisors go into it, keep what is left. A divisor of up to
// 18 digits keeps the remainder in one machine word; a longer one keeps it as digits.
class LongDivider {
public:
    // divisor: digits without leading zeros, not all zero.
    explicit LongDivider(QStringView divisor);

    // Brings `digit` down and returns the quotient digit (0..9).
    int Step(int digit);
    bool RemainderIsZero() const;
    // The running remainder without leading zeros ("0" when nothing is left).
    QString RemainderText() const;
    // The running remainder's digits appended to out (leading zeros possible).
    void AppendRemainder(std::string& out) const;

private:
    static constexpr qsizetype kMaxWordDigits = 18;
    bool RemainderBelowDivisor() const;
    void SubtractDivisor();

    bool inWord_ = true;
    std::uint64_t divisorWord_ = 0;
    std::uint64_t remainderWord_ = 0;
    std::vector<std::uint8_t> divisorDigits_;
    std::vector<std::uint8_t> remainderDigits_;
};

// a = dividend / 10^fa divided by b = divisor / 10^fb, to `places` decimal places.
struct ExactQuotient {
    std::string quotient;  // floor(a / b * 10^places), possibly with leading zeros
    std::string remainder; // (a - b * quotient / 10^places) * 10^(fa + fb + places)
    // Fraction digits of the exact quotient when it ends within the horizon (at least
    // kExactKetaHorizon, or places + 1), else the horizon.
    int exactKeta = 0;
};

// dividend: all digits of a (no point); divisor: the digits of b from its first non-zero one.
ExactQuotient DivideDigitTexts(QStringView dividend, QStringView divisor, qsizetype fa,
                               qsizetype fb, qsizetype places);

// digits / 10^scale as a number text. Leading zeros go; trailing fraction zeros and the point
// go too unless keepFraction asks for exactly `scale` places.
QString ScaledText(const std::string& digits, qsizetype scale, bool keepFraction);
