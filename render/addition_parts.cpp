/*
 * Layout and column work shared by the addition renderers. StartAdditionBlock must run first,
 * because it sets RightEdge and TopCol on the pen, and ColumnX places every column, the sign and
 * the rule from those two values. DrawIntegerAdditionFrame then draws both terms, the sign, the
 * rule and the labels, and returns the sum row. AddIntegerColumn sums one column per call, passing
 * the carry on and appending to a ones-first string, and WriteAdditionAnswer closes with the
 * pauses and the answer after "=". Digit texts are read by a column index counted from the right,
 * with 0 as the ones.
 */
#include "render/addition_parts.h"

#include "arith/numtext.h"
#include "render/answerline.h"
#include "render/primitives.h"
#include "render/stepwords.h"

#include <algorithm>

// Columns count from the right end: for "472", c = 0 reads index 2 (the 2), and c = 3 gives i =
// -1, so the result is 0.
int DigitInColumn(const QString& digits, int c) {
    const qsizetype i = digits.size() - 1 - c;
    if (c < 0 || i < 0) return 0;
    return digits[i].unicode() - u'0';
}

// p counts from the left and starts at 1, unlike DigitInColumn: for "25", p = 1 gives 2 and p = 3
// gives 0.
int FractionDigit(const QString& digits, int p) {
    if (p < 1 || p > digits.size()) return 0;
    return digits[p - 1].unicode() - u'0';
}

// Works like written addition. For 95 + 8: 5+8 = 13 writes 3 and carries 1, then 9+0+1 = 10 writes
// 0 and carries 1, and the final carry adds a 1. That makes "301", which reversed is "103".
QString AddDigitTexts(const QString& a, const QString& b) {
    const int columns = static_cast<int>(std::max(a.size(), b.size()));
    QString onesFirst;
    int carry = 0;
    for (int c = 0; c < columns; ++c) {
        const int s = DigitInColumn(a, c) + DigitInColumn(b, c) + carry;
        onesFirst += QChar(u'0' + s % 10);
        carry = s / 10;
    }
    if (carry > 0) onesFirst += QChar(u'0' + carry);
    return LeadZeroCut(Reversed(onesFirst));
}

bool AdditionTermsDrawable(const Expression& e) {
    // An empty fraction counts as no fraction, but each integer part must pass IsDigitText.
    auto fractionOk = [](const QString& t) { return t.isEmpty() || IsDigitText(t); };
    return IsDigitText(e.ZenkouSei) && IsDigitText(e.KoukouSei) && fractionOk(e.ZenkouShou) &&
           fractionOk(e.KoukouShou);
}

int StartAdditionBlock(DrawContext& d, double rows) {
    const Expression& e = d.b.Work;
    const CellMetrics& m = d.m();
    // The texts themselves, not the stored counts, decide the columns, so that a record
    // whose counts disagree with its digits still sums every digit.
    const int longer = static_cast<int>(std::max(e.ZenkouSei.size(), e.KoukouSei.size()));
    // One cell beyond the longer term gives the spare column. With 3 digits, CellWidth 40 and
    // BoardLeft 10, RightEdge is 170, so ColumnX(0) = 130 and the sign column ColumnX(3) = 10.
    d.pen.RightEdge = (longer + 1) * m.CellWidth + d.b.BoardLeft;
    d.pen.TopCol = longer - 1;
    int y1 = Trunc(d.b.ExprLineY() + rows * m.LineHeight);
    if (d.s.KAIGYO_FLAG == 1) y1 += m.LineHeight;
    d.pen.PenY = y1;
    return y1;
}

int ColumnX(const DrawContext& d, int c) {
    return d.pen.RightEdge - (c + 1) * d.m().CellWidth;
}

void DrawIntegerTerm(DrawContext& d, const QString& digits, int y) {
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i)
        DrawSumDigit(d, ColumnX(d, n - 1 - i), y, digits[i].unicode());
}

void DrawFractionTerm(DrawContext& d, const QString& digits, int y) {
    const CellMetrics& m = d.m();
    const int pointX = Trunc(d.pen.RightEdge - 0.2 * m.CellWidth);
    CellDsp(d, pointX, y, d.pal().PointColor, m.DigitSize, '.', 0, 1);
    for (int j = 0; j < digits.size(); ++j) {
        DrawSumDigit(d, d.pen.RightEdge + j * m.CellWidth, y, digits[j].unicode());
    }
    d.pen.OpLabelX = std::max(d.pen.OpLabelX, d.c.PenX() + m.DigitSize);
    CellDsp(d, pointX, y, d.pal().PointColor, m.DigitSize, '.', 0, 0);
}

void DrawPlusSign(DrawContext& d, int y) {
    CellDsp(d, ColumnX(d, d.pen.TopCol + 1), y, d.pal().SignColor, d.m().DigitSize, '+', 0, 1);
}

void DrawSumRule(DrawContext& d, int y, int rightX) {
    d.pen.PenX = ColumnX(d, d.pen.TopCol + 1);
    LineDsp(d, d.pen.PenX, y, rightX, y, 4, d.pal().RuleColor);
}

void DrawSumDigit(DrawContext& d, int x, int y, int digit) {
    CellDsp(d, x, y, d.pal().DigitColor, d.m().DigitSize, digit, 0, 1);
}

void DrawCarry(DrawContext& d, int x, int y, int carry) {
    CellDsp(d, x, y, d.pal().CarryColor, d.m().CarrySize, carry, 0, 1);
}

void DrawPartLabel(DrawContext& d, int x, int y, Rgb color, QStringView text) {
    if (d.s.QQ_FLAG != 1) return;
    LabelDsp(d, x, y, color, Trunc(d.m().DigitSize * 0.7), text.toString());
}

int AddIntegerColumn(DrawContext& d, int c, int carry, int sumY, int carryY, QString& onesFirst) {
    const Expression& e = d.b.Work;
    ColumnTerms terms;
    terms.place = c;
    terms.top = c < e.ZenkouSei.size() ? DigitInColumn(e.ZenkouSei, c) : -1;
    terms.bottom = c < e.KoukouSei.size() ? DigitInColumn(e.KoukouSei, c) : -1;
    terms.carryIn = carry;
    terms.topColumn = c == d.pen.TopCol;
    // top and bottom are -1 where a term has no digit in this column, so the words can tell that
    // apart from a real 0; the sum below still reads 0 there.
    StepGate(d, [&] { return AddColumnWords(terms); });
    const int s = DigitInColumn(e.ZenkouSei, c) + DigitInColumn(e.KoukouSei, c) + carry;
    carry = s / 10;
    const int digit = s % 10;
    onesFirst += QChar(u'0' + digit);
    const int x = ColumnX(d, c);
    d.pen.PenX = x;
    // The small carry mark depends on KURIAGARI, but the carry is returned either way, so the sum
    // does not change.
    if (d.s.KURIAGARI == 1 && carry > 0) {
        DrawCarry(d, Trunc(x - 1.4 * d.m().DigitWidth), carryY, carry);
    }
    DrawSumDigit(d, x, sumY, digit);
    return carry;
}

void DrawFinalCarry(DrawContext& d, int carry, int sumY, QString& onesFirst) {
    if (carry <= 0) return;
    // TopCol grows by the column the carry now fills. PenX still holds the x of the highest
    // column, set by AddIntegerColumn, so the carry lands one cell left of that column.
    ++d.pen.TopCol;
    onesFirst += QChar(u'0' + carry);
    MojiDsp(d, d.pen.PenX - d.m().CellWidth, sumY, d.pal().DigitColor, d.m().DigitSize, carry);
}

int DrawIntegerAdditionFrame(DrawContext& d, int y1) {
    const Expression& e = d.b.Work;
    const CellMetrics& m = d.m();
    const Rgb labelColor = d.pal().DigitColor; // the colour the terms' digits leave behind

    DrawIntegerTerm(d, e.ZenkouSei, y1);
    // Every row's label uses this x, taken from the pen after the first term.
    d.pen.OpLabelX = d.c.PenX() + m.DigitSize;
    d.pen.OpLabelY = y1;
    DrawPartLabel(d, d.pen.OpLabelX, y1 + d.s.FONTSIZE / 2, labelColor, kAugendLabel);

    const int y2 = Trunc(y1 + 1.2 * m.LineHeight);
    DrawPlusSign(d, y2);
    DrawIntegerTerm(d, e.KoukouSei, y2);
    DrawPartLabel(d, d.pen.OpLabelX, y2 + m.DigitSize / 2, labelColor, kAddendLabel);
    StepSleep(d);

    const int rule = Trunc(y2 + 1.2 * m.LineHeight);
    const int y3 = Trunc(y2 + 1.8 * m.LineHeight);
    DrawSumRule(d, rule, d.pen.RightEdge);
    DrawPartLabel(d, d.pen.OpLabelX, y3, labelColor, kSumLabel);
    return y3;
}

QString AdditionIntroWords(const Expression& e, bool decimal) {
    QString a = e.ZenkouSei;
    if (!e.ZenkouShou.isEmpty()) a += u'.' + e.ZenkouShou;
    QString b = e.KoukouSei;
    if (!e.KoukouShou.isEmpty()) b += u'.' + e.KoukouShou;
    const QString how = decimal ? QStringLiteral("小数点をそろえて書いた。いちばん下の位から")
                                : QStringLiteral("位をそろえて書いた。一の位から");
    return a + QStringLiteral(" ＋ ") + b + QStringLiteral("：") + how +
           QStringLiteral("じゅんにたしていく");
}

void WriteAdditionAnswer(DrawContext& d, const QString& answer, int pauses, const QString& note) {
    for (int i = 0; i < pauses; ++i)
        StepSleep(d);
    d.out.KotaeText = answer;
    d.out.CursorPhaseReset = true;
    StepGate(d, note + AnswerWords(answer));
    KotaeDsp(d, Trunc(d.b.EqualX + 1.2 * d.m().CellWidth), d.pen.PenY, answer);
}
