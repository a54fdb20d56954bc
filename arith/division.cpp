#include "arith/division.h"

#include "arith/numtext.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Long division by a divisor of at most 18 digits: the running remainder stays
// below 10 * divisor < 10^19 < 2^64, so every step is one machine division.
class WordDivider {
public:
    static constexpr qsizetype kMaxDigits = 18;

    explicit WordDivider(QStringView divisor) {
        for (QChar c : divisor)
            divisor_ = divisor_ * 10 + std::uint64_t(c.unicode() - u'0');
    }
    int Step(int digit) {
        remainder_ = remainder_ * 10 + std::uint64_t(digit);
        const std::uint64_t q = remainder_ / divisor_;
        remainder_ -= q * divisor_;
        return int(q);
    }
    bool RemainderIsZero() const { return remainder_ == 0; }
    void AppendRemainder(std::string& out) const { out += std::to_string(remainder_); }

private:
    std::uint64_t divisor_ = 0;
    std::uint64_t remainder_ = 0;
};

// Long division by a divisor of any length. The remainder is kept as decimal
// digits, most significant first, one digit wider than the divisor; each
// quotient digit is found by at most nine subtractions.
class DigitDivider {
public:
    explicit DigitDivider(QStringView divisor)
        : divisor_(std::size_t(divisor.size()) + 1, 0),
          remainder_(std::size_t(divisor.size()) + 1, 0) {
        for (qsizetype i = 0; i < divisor.size(); ++i)
            divisor_[std::size_t(i) + 1] = std::uint8_t(divisor[i].unicode() - u'0');
    }
    int Step(int digit) {
        // remainder < divisor, so its top digit is 0 and the shift cannot overflow.
        std::copy(remainder_.begin() + 1, remainder_.end(), remainder_.begin());
        remainder_.back() = std::uint8_t(digit);
        int q = 0;
        while (!RemainderBelowDivisor()) {
            SubtractDivisor();
            ++q;
        }
        return q;
    }
    bool RemainderIsZero() const {
        return std::all_of(remainder_.begin(), remainder_.end(), [](auto d) { return d == 0; });
    }
    void AppendRemainder(std::string& out) const {
        for (std::uint8_t d : remainder_)
            out += char('0' + d);
    }

private:
    bool RemainderBelowDivisor() const {
        return std::lexicographical_compare(remainder_.begin(), remainder_.end(), divisor_.begin(),
                                            divisor_.end());
    }
    void SubtractDivisor() {
        int borrow = 0;
        for (std::size_t i = remainder_.size(); i-- > 0;) {
            int d = remainder_[i] - divisor_[i] - borrow;
            borrow = d < 0;
            remainder_[i] = std::uint8_t(d + (borrow ? 10 : 0));
        }
    }

    std::vector<std::uint8_t> divisor_;
    std::vector<std::uint8_t> remainder_;
};

struct ExactDivision {
    std::string quotient;  // floor(a / b * 10^places), possibly with leading zeros
    std::string remainder; // (a - b * quotient / 10^places) * 10^(fa + fb + places)
    int exactKeta = 0;
};

// a = dividend / 10^fa, b = divisor / 10^fb. The quotient to `places` places is
// floor(dividend * 10^(fb + places) / (divisor * 10^fa)): the dividend digits,
// followed by fb + places zeros, with the last fa of them left out of the long
// division by `divisor` and joined to its remainder instead.
template <class Divider>
ExactDivision DivideDigits(Divider divider, QStringView dividend, qsizetype fa, qsizetype fb,
                           qsizetype places) {
    const qsizetype streamLen = dividend.size() + fb + places;
    const qsizetype headLen = streamLen - fa;
    auto digitAt = [&](qsizetype i) {
        return i < dividend.size() ? int(dividend[i].unicode() - u'0') : 0;
    };

    ExactDivision out;
    out.quotient.resize(std::size_t(headLen));
    for (qsizetype i = 0; i < headLen; ++i)
        out.quotient[std::size_t(i)] = char('0' + divider.Step(digitAt(i)));

    out.remainder.reserve(std::size_t(fa + 40));
    divider.AppendRemainder(out.remainder);
    for (qsizetype i = headLen; i < streamLen; ++i)
        out.remainder += char('0' + digitAt(i));

    // Carry the division on past `places` until nothing is left to divide (the
    // quotient ends) or the horizon is reached (it goes on, or ends too late to
    // matter to any place the board can ask for).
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

// digits / 10^scale as a number text. Leading zeros go; trailing fraction zeros
// and the point go too unless keepFraction asks for exactly `scale` places.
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

int FractionLength(const QString& t) {
    const qsizetype point = t.indexOf(u'.');
    return point < 0 ? 0 : int(t.size() - point - 1);
}

QString JoinNumber(const QString& intPart, const QString& fracPart) {
    return fracPart.isEmpty() ? intPart : intPart + u'.' + fracPart;
}

// An all-zero integer part has no zero to spare: cancelling it would leave no digit.
int CancellableZeros(const QString& intPart) {
    const int zeros = TrailZeroCount(intPart);
    return zeros == intPart.size() ? 0 : zeros;
}

} // namespace

void DivisionCalc(WarizanKiroku& w, const QString& aInt, const QString& aFrac, const QString& bInt,
                  const QString& bFrac, int places, int shouIti, int zenkouShouKeta,
                  int koukouShouKeta) {
    places = std::clamp(places, 0, kDivisionMaxPlaces);
    const bool integerDivision = aFrac.isEmpty() && bFrac.isEmpty();

    w.HijosuSeiKeta = int(aInt.size());
    w.HijosuShouKeta = int(aFrac.size());
    w.JosuSeiKeta = int(bInt.size());
    w.JosuShouKeta = int(bFrac.size());
    w.MotomeruKeta = places;
    w.Hijosu = JoinNumber(aInt, aFrac);
    w.Josu = JoinNumber(bInt, bFrac);

    if (!IsNumberParts(aInt, aFrac)) {
        w.WarizanKekka = kWarizanBadDividend;
        return;
    }
    if (!IsNumberParts(bInt, bFrac)) {
        w.WarizanKekka = kWarizanBadDivisor;
        return;
    }
    const QString dividend = aInt + aFrac;
    const QString divisor = bInt + bFrac;
    const qsizetype divisorStart = FirstNonZeroPos(divisor) - 1;
    if (divisorStart < 0) {
        w.WarizanKekka = kWarizanZeroDivisor;
        return;
    }
    const int fractionDigits =
        std::max({zenkouShouKeta, koukouShouKeta, int(aFrac.size()), int(bFrac.size())});
    if (fractionDigits > kDivisionMaxFractionDigits) {
        w.WarizanKekka = kWarizanFractionTooLong;
        return;
    }

    const QStringView divisorDigits = QStringView(divisor).mid(divisorStart);
    const qsizetype fa = aFrac.size();
    const qsizetype fb = bFrac.size();
    const ExactDivision exact =
        divisorDigits.size() <= WordDivider::kMaxDigits
            ? DivideDigits(WordDivider(divisorDigits), dividend, fa, fb, places)
            : DivideDigits(DigitDivider(divisorDigits), dividend, fa, fb, places);

    QString shou = ScaledText(exact.quotient, places, shouIti == 1);
    if (integerDivision && shouIti != 1) shou = NumTextNormalize(shou);
    const QString amari = ScaledText(exact.remainder, fa + fb + places, false);

    w.ExactKeta = exact.exactKeta;
    w.ShouText = shou;
    w.AmariText = amari;
    w.ShouKeta = FractionLength(shou);
    w.AmariKeta = FractionLength(amari);
    w.KasouHijosu = dividend;
    w.KasouJosu = divisor;
    w.SetsumeiText = NumTextNormalize(shou);
    w.ShouSeisuFlag = !w.SetsumeiText.contains(u'.') && amari == u"0" ? 1 : 0;
    w.CommonZeros = std::min(CancellableZeros(aInt), CancellableZeros(bInt));
    w.WarizanKekka = kWarizanOk;
}
