/*
 * Small helpers over decimal number texts of digits with an optional point: checking the parts,
 * trimming leading and trailing zeros, locating digits and splitting at the point, with no sign
 * handled.
 */
#include "arith/numtext.h"

#include <algorithm>

bool IsDigitText(QStringView t) {
    if (t.isEmpty()) return false;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

bool IsNumberParts(QStringView intPart, QStringView fracPart) {
    // Both parts empty is no number; a single empty part is allowed, so "12." and ".5" both pass.
    if (intPart.isEmpty() && fracPart.isEmpty()) return false;
    return (intPart.isEmpty() || IsDigitText(intPart)) &&
           (fracPart.isEmpty() || IsDigitText(fracPart));
}

QString NumTextNormalize(const QString& t) {
    if (t.isEmpty()) return t;
    if (t == u"0" || t == u".0") return QStringLiteral("0");

    qsizetype lead = 0;
    // Leading zeros go, except the one before a point and the last character: "007" gives "7",
    // "00.5" gives "0.5", "000" gives "0".
    while (lead + 1 < t.size() && t[lead] == u'0' && t[lead + 1] != u'.')
        ++lead;
    QString out = t.mid(lead);

    if (out.contains(u'.')) {
        // Trailing zeros are cut only when there is a point, so "1200" keeps them and "1.50"
        // becomes "1.5".
        out = TrailCharCut(out, u'0');
        if (out.endsWith(u'.')) out.chop(1);
    }
    // ".00" loses every character above, yet it is a zero, not "no number".
    if (out.isEmpty() && t.contains(u'0')) return QStringLiteral("0");
    return out;
}

QString LeadZeroCut(const QString& t) {
    // A text with a point is returned unchanged; otherwise one digit always stays, so "000" gives
    // "0".
    if (t.contains(u'.')) return t;
    qsizetype lead = 0;
    while (lead + 1 < t.size() && t[lead] == u'0')
        ++lead;
    return t.mid(lead);
}

QString TrailCharCut(const QString& t, QChar ch) {
    qsizetype end = t.size();
    while (end > 0 && t[end - 1] == ch)
        --end;
    return t.left(end);
}

int TrailZeroCount(const QString& t) {
    qsizetype end = t.size();
    while (end > 0 && t[end - 1] == u'0')
        --end;
    return int(t.size() - end);
}

int FirstNonZeroPos(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Positions count from 1: "0045" gives 3; the result is -1 when every character is '0' or
        // the text is empty.
        if (t[i] != u'0') return int(i + 1);
    }
    return -1;
}

int SignificantLength(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'0' && t[i] != u'.') return int(t.size() - i);
    }
    return -1;
}

NumberParts SplitAtPoint(const QString& t) {
    const qsizetype point = t.indexOf(u'.');
    if (point < 0) return {t, QString(), false};
    return {t.left(point), t.mid(point + 1), true};
}

int DigitAt(QStringView digits, qsizetype i) {
    if (i < 0 || i >= digits.size()) return 0;
    // Positions out of range, and characters whose DigitValue is not 0-9, read as 0.
    const int v = DigitValue(digits[i]);
    return v >= 0 && v <= 9 ? v : 0;
}

QString Reversed(QString t) {
    std::reverse(t.begin(), t.end());
    return t;
}

int FractionLength(QStringView t) {
    const qsizetype point = t.indexOf(u'.');
    // Digits after the first point: "3.14" gives 2 and "3." gives 0.
    return point < 0 ? 0 : int(t.size() - point - 1);
}

QStringView WithoutLeadingZeros(QStringView t) {
    qsizetype i = 0;
    while (i < t.size() && t[i] == u'0')
        ++i;
    return t.mid(i);
}
