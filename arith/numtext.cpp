#include "arith/numtext.h"

bool IsDigitText(QStringView t) {
    if (t.isEmpty()) return false;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

bool IsNumberParts(QStringView intPart, QStringView fracPart) {
    if (intPart.isEmpty() && fracPart.isEmpty()) return false;
    return (intPart.isEmpty() || IsDigitText(intPart)) &&
           (fracPart.isEmpty() || IsDigitText(fracPart));
}

QString NumTextNormalize(const QString& t) {
    if (t.isEmpty()) return t;
    if (t == u"0" || t == u".0") return QStringLiteral("0");

    qsizetype lead = 0;
    while (lead + 1 < t.size() && t[lead] == u'0' && t[lead + 1] != u'.')
        ++lead;
    QString out = t.mid(lead);

    if (out.contains(u'.')) {
        out = TrailCharCut(out, u'0');
        if (out.endsWith(u'.')) out.chop(1);
    }
    // ".00" loses every character above, yet it is a zero, not "no number".
    if (out.isEmpty() && t.contains(u'0')) return QStringLiteral("0");
    return out;
}

QString LeadZeroCut(const QString& t) {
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
