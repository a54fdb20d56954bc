/*
 * Text helpers for a long-division quotient: cutting it to a number of places, testing it for zero
 * or for being below one, and rounding it at its last place up or down. RoundingUpChanges compares
 * the quotient with the RoundedUpText result digit by digit to list what a rounding up changes,
 * which the rounding marks then draw. All of it works on digit text, so the length of a quotient
 * is never bounded by an integer type.
 */
#include "render/quotient.h"
#include "arith/numtext.h"

namespace {

// The digit `fromRight` places left of the last one, or a null character past the start.
QChar DigitFromRight(const QString& digits, qsizetype fromRight) {
    // For digits "9" and fromRight 1 the result is null. It stands for the old digit of a place
    // that a carry opens.
    return fromRight < digits.size() ? digits[digits.size() - 1 - fromRight] : QChar();
}

} // namespace

QString QuotientToPlaces(const QString& shou, int places) {
    const qsizetype dot = shou.indexOf(u'.');
    if (dot < 0) return shou;
    // When places exceeds the decimals present, left() returns the whole text unpadded.
    if (places <= 0) return shou.left(dot);
    return shou.left(dot + 1 + places);
}

bool IsZeroText(const QString& t) {
    for (QChar ch : t) {
        // Points are skipped, so "0.00" counts as zero. The empty text also returns true, since
        // the loop never runs.
        if (ch != u'0' && ch != u'.') return false;
    }
    return true;
}

bool IsBelowOne(const QString& t) {
    return IsZeroText(SplitAtPoint(t).whole);
}

QString RoundedUpText(const QString& shou) {
    const NumberParts s = SplitAtPoint(shou);
    if (!s.point || s.decimals.isEmpty()) return shou;
    // The rounding digit is dropped and one is added at the new last digit, carrying left. For
    // "9.96", digits is "99" and seiLength 1. Both 9s become 0, then 1 is prepended with seiLength
    // 2, giving "10.0".
    QString digits = s.whole + s.decimals.left(s.decimals.size() - 1);
    qsizetype seiLength = s.whole.size();
    qsizetype i = digits.size() - 1;
    for (; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
        digits[i] = u'0';
    }
    if (i < 0) {
        digits.prepend(u'1');
        ++seiLength;
    }
    // A quotient with one decimal loses all its places, so no point is written ("2.5" gives "3").
    if (digits.size() == seiLength) return digits;
    return digits.left(seiLength) + u'.' + digits.mid(seiLength);
}

QString RoundedDownText(const QString& shou) {
    if (!shou.contains(u'.')) return shou;
    // Drops the last character, the last decimal digit. A point left at the end is chopped too.
    QString t = shou.left(shou.size() - 1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

std::vector<RoundingChange> RoundingUpChanges(const QString& shou) {
    std::vector<RoundingChange> changes;
    const NumberParts s = SplitAtPoint(shou);
    if (!s.point || s.decimals.isEmpty()) return changes;
    const NumberParts t = SplitAtPoint(RoundedUpText(shou));

    // Zeros the carry leaves at the end of the rounded places are struck as they are written:
    // they do not belong to the answer.
    bool trailingZero = true;
    // Walks decimal places from the one before the rounding digit leftwards. Place p is index p−1
    // in both texts, because the rounded text has one place fewer. Walking stops at the first
    // unchanged digit, where the carry ended. For "0.196" the rounded text is "0.20": place 2
    // changes 9 to 0 and is struck as a trailing zero, and place 1 changes 1 to 2. The ones digit
    // 0 is unchanged, so the walk ends.
    for (qsizetype place = s.decimals.size() - 1; place >= 1; --place) {
        const QChar now = t.decimals[place - 1];
        const QChar was = s.decimals[place - 1];
        if (now != u'0') trailingZero = false;
        if (now == was) return changes;
        changes.push_back({static_cast<int>(place), was, now, trailingZero && now == u'0', false});
    }

    bool movesPoint = true;
    // Only reached when every decimal place changed. The ones place is checked first, so
    // movesPoint is set on the ones change only. A place the carry opens has a null old digit
    // ("9.96": tens, was null, now 1).
    for (qsizetype fromRight = 0; fromRight < t.whole.size(); ++fromRight) {
        const QChar now = DigitFromRight(t.whole, fromRight);
        const QChar was = DigitFromRight(s.whole, fromRight);
        if (now == was) return changes;
        changes.push_back({-static_cast<int>(fromRight), was, now, false, movesPoint});
        movesPoint = false;
    }
    return changes;
}

QString QuotientLabelText(bool decimalLayout, bool rounding, const QString& quotient) {
    // An integer quotient counts all its characters as digits. A decimal one subtracts one for the
    // point: "12.34" has 4 digits.
    const int places = FractionLength(quotient);
    if (places == 0) {
        const QString text = decimalLayout ? QStringLiteral("←[商:%1ケタの整数］")
                                           : QStringLiteral("←［商:%1ケタの整数］");
        return text.arg(quotient.size());
    }
    const QString text = rounding ? QStringLiteral("←［商:%1ケタ,末位:小数第%2位を四捨五入］")
                                  : QStringLiteral("←［商:%1ケタ,末位:小数第%2位］");
    return text.arg(quotient.size() - 1).arg(places);
}
