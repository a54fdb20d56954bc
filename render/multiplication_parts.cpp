/*
 * Builds the terms of a column multiplication, checks that they convert, and draws term rows,
 * partial products, column sums, labels and the answer. DrawPartialProduct puts every digit it
 * writes into a ProductGrid, and DrawColumnSums reads only that grid. So all partial products must
 * be drawn before their sums. Both functions move pen.PenX as they write.
 * WriteMultiplicationAnswer keeps the answer text in the outcome and draws it on the expression
 * line.
 */
#include "render/multiplication_parts.h"

#include "arith/numtext.h"
#include "render/answerline.h"
#include "render/primitives.h"
#include "render/stepwords.h"

namespace {

MulTerm MakeTerm(const QString& sei, const QString& shou, bool setsApart) {
    MulTerm t;
    t.sei = LeadZeroCut(sei);
    t.shou = shou;
    t.trailZeros = TrailZeroCount(t.sei);
    // Only a term of two or more integer digits sets zeros apart: "300" gives trailZeros 2,
    // setApart 2 and taking "3", while a lone "0" keeps its digit, so something is still
    // multiplied.
    t.setApart = setsApart && t.sei.size() > 1 ? t.trailZeros : 0;
    t.taking = t.sei.left(t.SeiTaking()) + t.shou;
    return t;
}

} // namespace

bool MulTerm::IsZero() const {
    // The term is zero when neither its integer digits nor its fraction digits hold a non-zero
    // digit that FirstNonZeroPos finds.
    return FirstNonZeroPos(sei) < 0 && FirstNonZeroPos(shou) < 0;
}

MulTerm IntegerMulTerm(const QString& sei, bool split) {
    return MakeTerm(sei, {}, split);
}

MulTerm DecimalMulTerm(const QString& sei, const QString& shou) {
    // A term with fraction digits never sets zeros apart, so 20.5 multiplies all of "205".
    return MakeTerm(sei, shou, shou.isEmpty());
}

bool IntegerTermConverts(const QString& sei) {
    if (!IsDigitText(sei)) return false;
    static const QString kInt64Max = QStringLiteral("9223372036854775807");
    // Leading zeros are cut before the length test, so "0009" counts as one digit.
    const QString digits = LeadZeroCut(sei);
    // A shorter digit string is in range and a longer one is not: 18 digits pass and 20 fail. Only
    // 19 digits need the comparison below.
    if (digits.size() != kInt64Max.size()) return digits.size() < kInt64Max.size();
    return digits <= kInt64Max; // equal lengths of ASCII digits compare as numbers
}

bool DecimalTermConverts(const QString& sei, const QString& shou) {
    return IsDigitText(sei) && (shou.isEmpty() || IsDigitText(shou));
}

void DrawMulDigit(DrawContext& d, int x, int y, int digit) {
    CellDsp(d, x, y, d.pal().DigitColor, d.m().DigitSize, digit, 0, 1);
}

int DrawMulTerm(DrawContext& d, const MulTerm& t, int lastX, int y) {
    const CellMetrics& m = d.m();
    const int W = m.CellWidth;
    const int seiCount = static_cast<int>(t.sei.size());
    // firstX counts back over every integer and fraction digit. For 12.5 ending at x=100 with
    // W=20, the row starts at 60.
    const int firstX = lastX - (seiCount + static_cast<int>(t.shou.size()) - 1) * W;
    for (int i = 0; i < seiCount; ++i) {
        // The digits from SeiTaking onwards are the set-apart trailing zeros.
        const bool apart = i >= t.SeiTaking();
        CellDsp(d, firstX + i * W, y, apart ? d.pal().AidColor : d.pal().DigitColor, m.DigitSize,
                DigitValue(t.sei[i]), 0, 1);
    }
    const int fractionX = firstX + seiCount * W;
    // A term without fraction digits ends just right of its last integer digit.
    if (t.shou.isEmpty()) return fractionX;

    // The point stands 0.2 of a cell left of the first fraction column, within the last integer
    // cell.
    const int pointX = Trunc(fractionX - 0.2 * W);
    CellDsp(d, pointX, y, d.pal().PointColor, m.DigitSize, '.', 0, 1);
    for (int j = 0; j < t.shou.size(); ++j) {
        DrawMulDigit(d, fractionX + j * W, y, DigitValue(t.shou[j]));
    }
    CellDsp(d, pointX, y, d.pal().PointColor, m.DigitSize, '.', 0, 0);
    // This equals fractionX plus one cell per fraction digit.
    return lastX + W;
}

void DrawTimesSign(DrawContext& d, int x, int y) {
    CellDsp(d, x, y, d.pal().SignColor, d.m().DigitSize, '*', 0, 1);
}

void ProductGrid::Put(int place, int digit) {
    // Negative places are dropped.
    if (place < 0) return;
    if (place >= static_cast<int>(totals_.size())) {
        // Both vectors grow together, so they always have the same length. A new place starts at
        // total 0 with no digits.
        totals_.resize(place + 1, 0);
        digits_.resize(place + 1);
    }
    totals_[place] += digit;
    digits_[place].append(digit);
}

QList<int> ProductGrid::Digits(int place) const {
    // Places outside the grid give no digits and a total of 0, so DrawColumnSums can read past the
    // widest row.
    if (place < 0 || place >= static_cast<int>(digits_.size())) return {};
    return digits_[place];
}

QString ZeroMultiplierNote(int fromRight) {
    return QStringLiteral("かける数の右から %1 けた目は 0 なので、0 を書いておく。").arg(fromRight);
}

int ProductGrid::Total(int place) const {
    if (place < 0 || place >= static_cast<int>(totals_.size())) return 0;
    return totals_[place];
}

int DrawPartialProduct(DrawContext& d, ProductGrid& grid, QStringView multiplicand, int m,
                       int place, int right, int y, const CarryMark& carries, const QString& lead) {
    const CellMetrics& cm = d.m();
    const int n = static_cast<int>(multiplicand.size());
    int carry = 0;
    for (int i = 0; i < n; ++i) {
        ProductDigitTerms terms;
        terms.multiplicand = multiplicand.toString();
        terms.multiplier = m;
        terms.digit = DigitValue(multiplicand[n - 1 - i]);
        terms.carryIn = carry;
        terms.last = i == n - 1;
        // Only the first digit's step carries the lead words.
        StepGate(d, [&] { return (i == 0 ? lead : QString()) + ProductDigitWords(terms); });
        // For 47 times 6: 7×6 gives 42, writing 2 and carrying 4. Then 4×6+4 gives 28, writing 8
        // and carrying 2. The carry 2 becomes a third digit, so the row reads 282 and the function
        // returns 3.
        const int p = DigitValue(multiplicand[n - 1 - i]) * m + carry;
        carry = p / 10;
        grid.Put(place + i, p % 10);
        // Place 0 stands one cell left of right, and each higher place one cell further left.
        const int x = right - (place + i + 1) * cm.CellWidth;
        d.pen.PenX = x;
        if (d.s.KURIAGARI == 1 && carry > 0) {
            CellDsp(d, Trunc(x - 1.4 * cm.DigitWidth), carries.y, carries.color, cm.CarrySize,
                    carry, 0, 1);
        }
        DrawMulDigit(d, x, y, p % 10);
    }
    if (carry == 0) return n;
    // The last carry goes one place above the highest multiplicand digit, and the pen steps one
    // cell left onto it.
    grid.Put(place + n, carry);
    d.pen.PenX -= cm.CellWidth;
    DrawMulDigit(d, d.pen.PenX, y, carry);
    return n + 1;
}

QString DrawColumnSums(DrawContext& d, const ProductGrid& grid, int places, int right, int y,
                       const CarryMark& carries, int placeOffset, const QString& lead) {
    const CellMetrics& cm = d.m();
    QString onesFirst;
    int carry = 0;
    for (int c = 0; c < places; ++c) {
        const int carryIn = carry;
        // A column totalling 13 with an incoming carry of 1 sums to 14: it writes 4 and carries 1.
        const int sum = carry + grid.Total(c);
        carry = sum / 10;
        const int x = right - (c + 1) * cm.CellWidth;
        d.pen.PenX = x;
        // A zero in the highest place is still described by its gate and its carry is still drawn;
        // only the digit is left out.
        const bool written = !(c == places - 1 && sum % 10 == 0);
        StepGate(d, [&] {
            return (c == 0 ? lead : QString()) +
                   ProductSumWords(c + placeOffset, grid.Digits(c), carryIn, written);
        });
        if (d.s.KURIAGARI == 1 && carry > 0) {
            NumberDsp(d, Trunc(x - 1.4 * cm.DigitWidth), carries.y, carries.color, cm.CarrySize,
                      carry);
        }
        // The product is one place shorter than the block allows: nothing is written there.
        if (c == places - 1 && sum % 10 == 0) break;
        onesFirst += QChar(u'0' + sum % 10);
        DrawMulDigit(d, x, y, sum % 10);
    }
    return onesFirst;
}

void DrawMulLabel(DrawContext& d, int x, int y, Rgb color, QStringView text) {
    if (d.s.QQ_FLAG != 1) return;
    // Labels are drawn at seven tenths of the digit size.
    LabelDsp(d, x, y, color, Trunc(0.7 * d.m().DigitSize), text.toString());
}

void WriteMultiplicationAnswer(DrawContext& d, const QString& answer, const QString& lead) {
    d.out.KotaeText = answer;
    StepGate(d, lead + AnswerWords(answer));
    // The answer is written 1.2 cells right of the equals sign, on the row in pen.PenY.
    KotaeDsp(d, Trunc(d.b.EqualX + 1.2 * d.m().CellWidth), d.pen.PenY, answer);
    d.out.CursorPhaseReset = true;
}
