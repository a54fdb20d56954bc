/*
 * Fills a WarizanKiroku for one division: DivisionCalc records the operand figures, refuses bad
 * operands, a zero divisor or overlong fractions, then passes the digit texts without their points
 * to DivideDigitTexts and turns its exact quotient and remainder back into decimal texts.
 */
#include "model/divisionrecord.h"

#include "arith/division.h"
#include "arith/numtext.h"
#include "model/settings.h"

#include <algorithm>

namespace {

QString JoinNumber(const QString& intPart, const QString& fracPart) {
    return fracPart.isEmpty() ? intPart : intPart + u'.' + fracPart;
}

// An all-zero integer part has no zero to spare: cancelling it would leave no digit.
int CancellableZeros(const QString& intPart) {
    const int zeros = TrailZeroCount(intPart);
    // "1200" gives 2, "000" gives 0.
    return zeros == intPart.size() ? 0 : zeros;
}

} // namespace

void DivisionCalc(WarizanKiroku& w, const QString& aInt, const QString& aFrac, const QString& bInt,
                  const QString& bFrac, int places, int shouIti, int zenkouShouKeta,
                  int koukouShouKeta) {
    places = std::clamp(places, 0, kDivisionMaxPlaces);
    const bool integerDivision = aFrac.isEmpty() && bFrac.isEmpty();

    // The operand figures are written before any check, so a refused division still records what
    // was typed.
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
    const QStringView divisorDigits = WithoutLeadingZeros(divisor);
    if (divisorDigits.isEmpty()) {
        w.WarizanKekka = kWarizanZeroDivisor;
        return;
    }
    // Takes the longest of the expression's counts and the passed fraction parts: 18 digits in any
    // of them gives status -7.
    const int fractionDigits =
        std::max({zenkouShouKeta, koukouShouKeta, int(aFrac.size()), int(bFrac.size())});
    if (fractionDigits > kDivisionMaxFractionDigits) {
        w.WarizanKekka = kWarizanFractionTooLong;
        return;
    }

    const qsizetype fa = aFrac.size();
    const qsizetype fb = bFrac.size();
    // The dividend keeps its leading zeros, the divisor loses them; fa and fb say where the
    // removed points stood.
    const ExactQuotient exact = DivideDigitTexts(dividend, divisorDigits, fa, fb, places);

    QString shou = ScaledText(exact.quotient, places, shouIti == kShouRounding);
    if (integerDivision && shouIti != kShouRounding) shou = NumTextNormalize(shou);
    const QString amari = ScaledText(exact.remainder, fa + fb + places, false);

    w.ExactKeta = exact.exactKeta;
    w.ShouText = shou;
    w.AmariText = amari;
    w.ShouKeta = FractionLength(shou);
    w.AmariKeta = FractionLength(amari);
    w.KasouHijosu = dividend;
    w.KasouJosu = divisor;
    w.SetsumeiText = NumTextNormalize(shou);
    // A quotient "4" with remainder "0" gives 1; a quotient "2.5" gives 0.
    w.ShouSeisuFlag = !w.SetsumeiText.contains(u'.') && amari == u"0" ? 1 : 0;
    // "1200" / "300" gives min(2, 2) = 2, "1200" / "30" gives 1.
    w.CommonZeros = std::min(CancellableZeros(aInt), CancellableZeros(bInt));
    w.WarizanKekka = kWarizanOk;
}
