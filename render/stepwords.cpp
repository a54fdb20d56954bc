/*
 * Builds the sentences that step gates show for each column of the written calculations, plus two
 * digit-text helpers the division words use. Each function takes digits a renderer already has and
 * recomputes only the sums, carries and borrows needed to phrase them, so the words follow the
 * arithmetic they describe. Places are named through PlaceName, with 0 the ones digit and negative
 * numbers the decimal places. The operator signs are padded constants shared by all the sentences.
 */
#include "render/stepwords.h"

#include "arith/numtext.h"
#include "render/kurainame.h"

#include <algorithm>

namespace {

QString N(int v) {
    return QString::number(v);
}

const QString kPlus = QStringLiteral(" ＋ ");
const QString kMinus = QStringLiteral(" − ");
const QString kTimes = QStringLiteral(" × ");
const QString kEquals = QStringLiteral(" ＝ ");

} // namespace

QString PlaceName(int place) {
    // Place −1 names the first decimal place, −2 the second.
    if (place < 0) return QStringLiteral("小数第 %1 位").arg(-place);
    const QString name = KuraiName(place);
    // Where KuraiName gives no name, the place is named by its digit count: place 20 reads "21
    // けた目".
    if (name.isEmpty()) return QStringLiteral("%1 けた目").arg(place + 1);
    return name + QStringLiteral("の位");
}

QString AddColumnWords(const ColumnTerms& c) {
    QStringList terms;
    int sum = c.carryIn;
    // A negative digit means that term has no digit in this column, and it is left out. Top 7,
    // bottom 5 and carry 1 read "7 ＋ 5 ＋ くり上げた 1 ＝ 13" and carry 1 to the next place.
    for (int digit : {c.top, c.bottom}) {
        if (digit < 0) continue;
        terms << N(digit);
        sum += digit;
    }
    if (c.carryIn > 0) terms << QStringLiteral("くり上げた %1").arg(c.carryIn);
    QString out = PlaceName(c.place) + u'：';
    if (terms.size() == 1) {
        out += terms.front() + QStringLiteral(" をそのまま書く");
    } else {
        out += terms.join(kPlus) + kEquals + N(sum);
    }
    if (sum >= 10) {
        out += QStringLiteral("　%1へ %2 くり上げる").arg(PlaceName(c.place + 1)).arg(sum / 10);
        // In the top column the carry has no column left to go to, so it is written as it stands.
        if (c.topColumn) out += QStringLiteral("（%1 をそのまま書く）").arg(sum / 10);
    }
    return out;
}

QString SubtractColumnWords(const SubtractionTerms& c) {
    const QString left = PlaceName(c.place + 1);
    QString out = PlaceName(c.place) + u'：';
    int top = c.top;
    // A borrowed-from 0 ends at 9 after passing 1 on to the right. Any other top digit just loses
    // 1.
    if (c.borrowIn) {
        if (top == 0) {
            // A 0 cannot lend: it borrows first, becomes 10, and lends 1 of it.
            out += QStringLiteral("0 は%1から 1 くり下げて 10 にし、%2へ 1 かしたので 9。")
                       .arg(left, PlaceName(c.place - 1));
            top = 9;
        } else {
            out += QStringLiteral("1 くり下げたので %1 は %2。").arg(top).arg(top - 1);
            top -= 1;
        }
    }
    // A 0 that lent has already borrowed as it did so, so no second borrow is spoken. Top 3 under
    // 7 borrows and reads "13 − 7".
    const bool borrowsHere = c.borrows && !(c.borrowIn && c.top == 0);
    const int bottom = std::max(c.bottom, 0);
    if (borrowsHere) {
        out += QStringLiteral("%1 から %2 はひけないので、%3から 1 くり下げる。")
                   .arg(top)
                   .arg(bottom)
                   .arg(left);
        top += 10;
    }
    // With no subtrahend digit the top is written as it stands. bottom above is clamped at 0 only
    // for the borrow sentence.
    if (c.bottom < 0) {
        out += QStringLiteral("%1 をそのまま書く").arg(top);
    } else {
        out += N(top) + kMinus + N(c.bottom) + kEquals + N(c.digit);
    }
    return out;
}

QString ProductDigitWords(const ProductDigitTerms& t) {
    // For digit 3, multiplier 4 and carry 2 the value is 14. The last digit writes 14 whole; any
    // other writes 4 and carries 1.
    const int product = t.digit * t.multiplier;
    const int value = product + t.carryIn;
    QString out = t.multiplicand + kTimes + N(t.multiplier) + u'：' + N(t.digit) + kTimes +
                  N(t.multiplier) + kEquals + N(product);
    if (t.carryIn > 0) {
        out += QStringLiteral("、くり上げた %1 をたして ").arg(t.carryIn) + N(product) + kPlus +
               N(t.carryIn) + kEquals + N(value);
    }
    if (value >= 10 && t.last) {
        out += QStringLiteral("、%1 と書く").arg(value);
    } else if (value >= 10) {
        out += QStringLiteral("、%1 を書いて %2 くり上げる").arg(value % 10).arg(value / 10);
    }
    return out;
}

QString ProductSumWords(int place, const QList<int>& digits, int carryIn, bool written) {
    QStringList terms;
    int sum = carryIn;
    for (int digit : digits) {
        terms << N(digit);
        sum += digit;
    }
    if (carryIn > 0) terms << QStringLiteral("くり上げた %1").arg(carryIn);
    QString out = QStringLiteral("たし算 ") + PlaceName(place) + u'：';
    // A column with no digits and no carry says nothing is written. The written flag adds the note
    // for a sum of 0 left unwritten.
    if (terms.isEmpty()) return out + QStringLiteral("たす数字がないので、何も書かない");
    if (terms.size() == 1) {
        out += terms.front() + QStringLiteral(" をそのまま書く");
    } else {
        out += terms.join(kPlus) + kEquals + N(sum);
        if (sum >= 10) out += QStringLiteral("、%1 くり上げる").arg(sum / 10);
    }
    if (!written) out += QStringLiteral("（0 なので書かない）");
    return out;
}

QString ProductPointWords(int placesA, int placesB, bool strikesZeros) {
    // The product has as many decimal places as both terms together: 1.2 × 0.35 gives 1 + 2 = 3.
    const int total = placesA + placesB;
    QString out = QStringLiteral("積の小数点：小数点から下のけた数は %1").arg(placesA) + kPlus +
                  N(placesB) + kEquals + N(total) +
                  QStringLiteral(" けた。右から %1 けたのところに小数点をうつ").arg(total);
    if (strikesZeros) out += QStringLiteral("。小数点より右の終わりの 0 は消す");
    return out;
}

QString AnswerWords(const QString& answer) {
    return QStringLiteral("答え：%1").arg(answer);
}

QString PlaceQuotientWords(const QString& partial, const QString& divisor, int q) {
    return QStringLiteral("たてる：%1 の中に %2 は %3 回 → 商に %3 をたてる")
        .arg(partial, divisor)
        .arg(q);
}

QString NoQuotientYetWords(const QString& partial, const QString& divisor) {
    return QStringLiteral("たてる：%1 の中に %2 はないので、商はまだたてない")
        .arg(partial, divisor);
}

QString DivisionProductWords(const QString& divisor, int q, int index, int carryIn) {
    // index counts divisor digits from its right, 0 being the ones digit. For divisor "23" and q
    // 4, index 0 reads 3 × 4 = 12, write 2 and carry 1. Index 1 reads 2 × 4 ＋ 1 = 9.
    QString out =
        QStringLiteral("かける：") + divisor + kTimes + N(q) + kEquals + TimesDigit(divisor, q);
    const int digits = static_cast<int>(divisor.size());
    if (digits == 1) return out;
    // A longer divisor is multiplied digit by digit from the right, as its columns show.
    const int digit = DigitValue(divisor[digits - 1 - index]);
    const int value = digit * q + carryIn;
    out += QStringLiteral("　") + N(digit) + kTimes + N(q);
    if (carryIn > 0) out += kPlus + QStringLiteral("くり上げた %1").arg(carryIn);
    out += kEquals + N(value);
    if (value >= 10 && index == digits - 1) {
        out += QStringLiteral("、%1 と書く").arg(value);
    } else if (value >= 10) {
        out += QStringLiteral("、%1 を書いて %2 くり上げる").arg(value % 10).arg(value / 10);
    }
    return out;
}

QString DivisionDifferenceWords(const QString& partial, const QString& product,
                                const QString& difference, int index) {
    QString out = QStringLiteral("ひく：") + partial + kMinus + product + kEquals + difference;
    // A one-digit difference gets no per-digit note. index picks the difference digit from its
    // right.
    if (difference.size() > 1) {
        out += QStringLiteral("　%1 を書く").arg(difference[difference.size() - 1 - index]);
    }
    return out;
}

QString BringDownWords(int digit) {
    return QStringLiteral("おろす：%1 をおろす").arg(digit);
}

QString MovePointWords(int shift) {
    return QStringLiteral(
               "わる数の小数点を %1 けた右へうつす。わられる数の小数点も %1 けた右へうつす")
        .arg(shift);
}

QString RemainderPointWords() {
    return QStringLiteral("あまりの小数点は、わられる数のもとの小数点にそろえる");
}

QString RoundingWords(int place, int digit) {
    return QStringLiteral("小数第 %1 位を四捨五入する：%2 なので%3")
        .arg(place)
        .arg(digit)
        .arg(digit >= 5 ? QStringLiteral("切り上げる") : QStringLiteral("切りすてる"));
}

// Column multiplication from the right, building digits ones first and reversing at the end. "23"
// × 4 gives '2' carry 1, then '9', so "92". Leading zeros are cut, and an empty result becomes
// "0".
QString TimesDigit(const QString& a, int b) {
    QString onesFirst;
    int carry = 0;
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        const int v = DigitValue(a[i]) * b + carry;
        onesFirst += QChar(u'0' + v % 10);
        carry = v / 10;
    }
    while (carry > 0) {
        onesFirst += QChar(u'0' + carry % 10);
        carry /= 10;
    }
    const QString out = LeadZeroCut(Reversed(onesFirst));
    return out.isEmpty() ? QStringLiteral("0") : out;
}

// Column subtraction over a's length, with b's missing digits counting as 0. It expects a not
// below b, since no final borrow is kept. "52" − "7": 2 − 7 gives 5 borrow 1, then 5 − 0 − 1 gives
// 4, so "45".
QString MinusText(const QString& a, const QString& b) {
    QString onesFirst;
    int borrow = 0;
    for (qsizetype k = 0; k < a.size(); ++k) {
        const int top = DigitValue(a[a.size() - 1 - k]);
        const int bottom = k < b.size() ? DigitValue(b[b.size() - 1 - k]) : 0;
        int v = top - bottom - borrow;
        borrow = v < 0 ? 1 : 0;
        if (v < 0) v += 10;
        onesFirst += QChar(u'0' + v);
    }
    const QString out = LeadZeroCut(Reversed(onesFirst));
    return out.isEmpty() ? QStringLiteral("0") : out;
}
