#include "arith/decimalcompare.h"

#include "arith/numtext.h"

namespace {

QStringView WithoutTrailingZeros(QStringView t) {
    qsizetype end = t.size();
    while (end > 0 && t[end - 1] == u'0')
        --end;
    return t.left(end);
}

} // namespace

int DecimalCompare(const QString& aInt, const QString& bInt, const QString& aFrac,
                   const QString& bFrac) {
    if (!IsNumberParts(aInt, aFrac) || !IsNumberParts(bInt, bFrac)) return -1;

    // Without leading zeros the longer integer part is the larger; equal
    // lengths compare as digit strings. Fractions compare as digit strings
    // once trailing zeros are gone, a shorter prefix being the smaller.
    const QStringView ai = WithoutLeadingZeros(aInt);
    const QStringView bi = WithoutLeadingZeros(bInt);
    int order = 0;
    if (ai.size() != bi.size()) {
        order = ai.size() < bi.size() ? -1 : 1;
    } else {
        order = ai.compare(bi);
        if (order == 0) order = WithoutTrailingZeros(aFrac).compare(WithoutTrailingZeros(bFrac));
    }
    return order >= 0 ? 1 : -2;
}
