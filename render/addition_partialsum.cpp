#include "render/addition_parts.h"
#include "render/kurainame.h"
#include "render/primitives.h"
#include "render/renderers.h"
#include "render/stepwords.h"

#include <algorithm>

namespace {

const QString kPartialSumTitle = QStringLiteral("【部分和を使った たし算】");
const QString kNoteLead = QStringLiteral("…… ");
const QString kPlaceSumTail = QStringLiteral("の位の和");
const QString kAnswerNote = QStringLiteral("…… [答え]");
// Notes stand this many pixels right of the last glyph of their row.
constexpr int kNoteGap = 50;

void DrawNote(DrawContext& d, int x, int y, const QString& text) {
    LabelDsp(d, x, y, d.pal().SignColor, Trunc(d.m().DigitSize * 0.7), text);
}

// One partial sum: the sum of one column, written in that column (a two-digit sum reaches
// one column further left), followed by padding zeros down to the ones column, so that
// each row reads as the value the column stands for. Returns the x after the last glyph.
int DrawPartialSumRow(DrawContext& d, int place, int y) {
    const Expression& e = d.b.Work;
    const CellMetrics& m = d.m();
    const int s = DigitInColumn(e.ZenkouSei, place) + DigitInColumn(e.KoukouSei, place);
    const int x = ColumnX(d, place);
    if (s >= 10) DrawSumDigit(d, x - m.CellWidth, y, 1);
    DrawSumDigit(d, x, y, s % 10);
    for (int c = place - 1; c >= 0; --c) {
        CellDsp(d, ColumnX(d, c), y, d.pal().SignColor, m.DigitSize, '0', 0, 1);
    }
    return d.c.PenX();
}

} // namespace

int DrawPartialSumAddition(DrawContext& d) {
    if (!AdditionTermsDrawable(d.b.Work)) return -10;
    const Expression& e = d.b.Work;
    const CellMetrics& m = d.m();
    // One row more than a plain addition, for the title.
    const int y1 = StartAdditionBlock(d, 3.5);
    const int R = d.pen.RightEdge;
    LabelDsp(d, d.b.BoardLeft, y1 - m.LineHeight, d.pal().SignColor, Trunc(m.DigitSize * 0.7),
             kPartialSumTitle);
    const int y3 = DrawIntegerAdditionFrame(d, y1);
    StepGate(d, e.ZenkouSei + QStringLiteral(" ＋ ") + e.KoukouSei +
                    QStringLiteral("：位ごとの和（部分和）を、大きい位からじゅんに書いていく"));

    // From the highest column down to the ones, one row each, with no carry between them.
    const int topCol = d.pen.TopCol;
    int y = y3;
    for (int place = topCol; place >= 0; --place) {
        ColumnTerms terms;
        terms.place = place;
        terms.top = place < e.ZenkouSei.size() ? DigitInColumn(e.ZenkouSei, place) : -1;
        terms.bottom = place < e.KoukouSei.size() ? DigitInColumn(e.KoukouSei, place) : -1;
        const int s = std::max(terms.top, 0) + std::max(terms.bottom, 0);
        const QString value = QString::number(s) + QString(place, u'0');
        QString words = PlaceName(place) + QStringLiteral("の和：");
        if (terms.top >= 0 && terms.bottom >= 0) {
            words += QStringLiteral("%1 ＋ %2 ＝ %3").arg(terms.top).arg(terms.bottom).arg(s);
        } else {
            words += QStringLiteral("%1 をそのまま書く").arg(s);
        }
        if (place > 0) words += QStringLiteral("、%1 こ 0 をつけて %2").arg(place).arg(value);
        StepGate(d, words);
        y = y3 + (topCol - place) * m.CellWidth;
        const int rowEnd = DrawPartialSumRow(d, place, y);
        StepGate(d, QStringLiteral("%1 は%2の和").arg(value, PlaceName(place)));
        d.pen.PenX = rowEnd;
        DrawNote(d, rowEnd + kNoteGap, y + 3, kNoteLead + KuraiName(place) + kPlaceSumTail);
    }

    StepSleep(d);
    const int rule = Trunc(y + 1.2 * m.LineHeight);
    DrawSumRule(d, rule, R);

    const QString sum = AddDigitTexts(e.ZenkouSei, e.KoukouSei);
    const int answerY = Trunc(rule + 0.5 * m.LineHeight);
    for (int c = 0; c < sum.size(); ++c) {
        StepGate(d, QStringLiteral("部分和をたす：答えの%1は %2")
                        .arg(PlaceName(c))
                        .arg(DigitInColumn(sum, c)));
        DrawSumDigit(d, ColumnX(d, c), answerY, DigitInColumn(sum, c));
    }
    DrawNote(d, R + kNoteGap, Trunc(answerY + 0.2 * m.LineHeight), kAnswerNote);

    WriteAdditionAnswer(d, sum, 2);
    return 1;
}
