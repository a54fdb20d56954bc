#include "arith/division.h"

#include <algorithm>
#include <string_view>

LongDivider::LongDivider(QStringView divisor) : inWord_(divisor.size() <= kMaxWordDigits) {
    if (inWord_) {
        for (QChar c : divisor)
            divisorWord_ = divisorWord_ * 10 + std::uint64_t(c.unicode() - u'0');
        return;
    }
    // One digit wider than the divisor, so that a remainder times ten plus a digit fits.
    divisorDigits_.assign(std::size_t(divisor.size()) + 1, 0);
    remainderDigits_.assign(std::size_t(divisor.size()) + 1, 0);
    for (qsizetype i = 0; i < divisor.size(); ++i)
        divisorDigits_[std::size_t(i) + 1] = std::uint8_t(divisor[i].unicode() - u'0');
}

int LongDivider::Step(int digit) {
    if (inWord_) {
        // The remainder stays below 10 * divisor < 10^19 < 2^64.
        remainderWord_ = remainderWord_ * 10 + std::uint64_t(digit);
        const std::uint64_t q = remainderWord_ / divisorWord_;
        remainderWord_ -= q * divisorWord_;
        return int(q);
    }
    // remainder < divisor, so its top digit is 0 and the shift cannot overflow.
    std::copy(remainderDigits_.begin() + 1, remainderDigits_.end(), remainderDigits_.begin());
    remainderDigits_.back() = std::uint8_t(digit);
    int q = 0;
    while (!RemainderBelowDivisor()) {
        SubtractDivisor();
        ++q;
    }
    return q;
}

bool LongDivider::RemainderIsZero() const {
    if (inWord_) return remainderWord_ == 0;
    return std::all_of(remainderDigits_.begin(), remainderDigits_.end(),
                       [](auto d) { return d == 0; });
}

void LongDivider::AppendRemainder(std::string& out) const {
    if (inWord_) {
        out += std::to_string(remainderWord_);
        return;
    }
    for (std::uint8_t d : remainderDigits_)
        out += char('0' + d);
}

QString LongDivider::RemainderText() const {
    std::string digits;
    AppendRemainder(digits);
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    return QString::fromLatin1(digits.data() + first, qsizetype(digits.size() - first));
}

bool LongDivider::RemainderBelowDivisor() const {
    return std::lexicographical_compare(remainderDigits_.begin(), remainderDigits_.end(),
                                        divisorDigits_.begin(), divisorDigits_.end());
}

void LongDivider::SubtractDivisor() {
    int borrow = 0;
    for (std::size_t i = remainderDigits_.size(); i-- > 0;) {
        int d = remainderDigits_[i] - divisorDigits_[i] - borrow;
        borrow = d < 0;
        remainderDigits_[i] = std::uint8_t(d + (borrow ? 10 : 0));
    }
}

// The quotient to `places` places is floor(dividend * 10^(fb + places) / (divisor * 10^fa)):
// the dividend digits, followed by fb + places zeros, with the last fa of them left out of
// the long division and joined to its remainder instead.
ExactQuotient DivideDigitTexts(QStringView dividend, QStringView divisor, qsizetype fa,
                               qsizetype fb, qsizetype places) {
    LongDivider divider(divisor);
    const qsizetype streamLen = dividend.size() + fb + places;
    const qsizetype headLen = streamLen - fa;
    auto digitAt = [&](qsizetype i) {
        return i < dividend.size() ? int(dividend[i].unicode() - u'0') : 0;
    };

    ExactQuotient out;
    out.quotient.resize(std::size_t(headLen));
    for (qsizetype i = 0; i < headLen; ++i)
        out.quotient[std::size_t(i)] = char('0' + divider.Step(digitAt(i)));

    out.remainder.reserve(std::size_t(fa + 40));
    divider.AppendRemainder(out.remainder);
    for (qsizetype i = headLen; i < streamLen; ++i)
        out.remainder += char('0' + digitAt(i));

    // Carry the division on past `places` until nothing is left to divide (the quotient
    // ends) or the horizon is reached (it goes on, or ends too late to matter to any place
    // the board can ask for).
    qsizetype lastNonZero = dividend.size() - 1;
    while (lastNonZero >= 0 && dividend[lastNonZero] == u'0')
        --lastNonZero;
    const qsizetype horizon = std::max<qsizetype>(kExactKetaHorizon, places + 1);
    qsizetype lastNonZeroPlace = 0;
    for (qsizetype k = 1; k <= places; ++k) {
        if (out.quotient[std::size_t(headLen - places + k - 1)] != '0') lastNonZeroPlace = k;
    }
    qsizetype next = headLen;
    qsizetype place = places;
    auto ended = [&] { return divider.RemainderIsZero() && lastNonZero < next; };
    while (!ended() && place < horizon) {
        ++place;
        if (divider.Step(digitAt(next++)) != 0) lastNonZeroPlace = place;
    }
    out.exactKeta = int(ended() ? lastNonZeroPlace : horizon);
    return out;
}

QString ScaledText(const std::string& digits, qsizetype scale, bool keepFraction) {
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) first = digits.size();
    const std::string_view significant = std::string_view(digits).substr(first);
    const std::size_t s = std::size_t(scale);

    std::string text;
    text.reserve(significant.size() + s + 2);
    if (significant.size() > s)
        text.append(significant.substr(0, significant.size() - s));
    else
        text += '0';
    std::string fraction(s > significant.size() ? s - significant.size() : 0, '0');
    fraction.append(significant.substr(significant.size() > s ? significant.size() - s : 0));
    if (!keepFraction) fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty()) text += '.' + fraction;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
