/*
 * Writes the answer after "=" and builds the quotient condition sentence shown above a division.
 * DrawAnswerLine clears a board-coloured box, writes the figures in a swapped face, and adds "あまり"
 * and the remainder when the remainder is not "0". It then underlines the result and, in step
 * mode, marks the end. Afterwards the font is left at the digit size with plain style.
 */
#include "render/answerline.h"

#include "render/primitives.h"

#include <algorithm>

// Any shouIti other than the two named modes reads as dividing until exact. In rounding mode,
// pointMax 3 rounds at the third decimal and keeps two.
QString QuotientConditionText(int shouIti, int pointMax, bool remainderLeft) {
    const QString n = QString::number(pointMax);
    switch (shouIti) {
    case kShouToPlace:
        if (pointMax == 0) return QStringLiteral("(商は 整数 の位まで)");
        return QStringLiteral("(商は 小数第 ") + n + QStringLiteral("位まで求め、余りを出す)");
    case kShouRounding:
        if (pointMax == 0) return QStringLiteral("(商は 整数 の位まで)");
        if (pointMax == 1)
            return QStringLiteral("(商は 小数第1位を四捨五入し、整数の位まで求める)");
        return QStringLiteral("(商は 小数第") + n + QStringLiteral("位を四捨五入し、小数第") +
               QString::number(pointMax - 1) + QStringLiteral("位まで求める)");
    default:
        return QStringLiteral("(商は 割り切れるまで［max小数第10位］)") +
               (remainderLeft ? QStringLiteral(" …まだ割り切れません。。。")
                              : QStringLiteral(" …割り切れました。"));
    }
}

namespace {

// On this board a stroke through a 0 means a cancelled zero, so the half-width figures after
// "=" come from a face whose zero has none (installed with the board's Japanese face).
constexpr QStringView kAnswerFigureFace = u"IPAPGothic";

// The board's face is put back after the text, so later labels keep their usual face.
void AnswerFiguresDsp(DrawContext& d, int x, int y, Rgb color, int size, const QString& figures) {
    FontSpec& font = d.c.Font();
    const QString boardFace = font.face;
    font.face = kAnswerFigureFace.toString();
    LabelDsp(d, x, y, color, size, figures);
    font.face = boardFace;
}

// A whole remainder counts as much as a fractional one: 1 / 300000000000 does not come out
// even although its remainder has no decimals.
bool RemainderLeft(const QString& amari) {
    // Any digit from 1 to 9 anywhere counts, so "0.000" comes out even but "100" does not.
    return std::any_of(amari.begin(), amari.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

} // namespace

int DrawAnswerLine(DrawContext& d, int x, int /*y*/, QString answer, const QString& remainder) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    // A trailing point, as in "12.", is dropped before the answer is stored or shown.
    if (answer.endsWith(u'.')) answer.chop(1);
    d.out.AnswerShown = answer;
    d.out.RemainderShown = remainder;

    int y = d.b.ExprLineY();
    if (d.s.KAIGYO_FLAG == 1) {
        y = Trunc(y + 1.2 * m.LineHeight);
        x = d.b.BoardLeft + m.CellWidth;
    }

    const int bigSize = Trunc(1.2 * m.DigitSize);
    const int smallSize = Trunc(0.6 * m.DigitSize);
    // The box covers one cell per character from x, clearing whatever stood there before.
    d.c.FillRect(x, y, x + answer.size() * m.CellWidth, y + m.CellWidth, pal.BoardColor);
    AnswerFiguresDsp(d, x, y, pal.AnswerColor, bigSize, answer);

    if (remainder != QStringLiteral("0")) {
        const int gap = Trunc(0.6 * m.DigitWidth);
        LabelDsp(d, d.c.PenX() + gap, y + m.CellHeight / 3, pal.AnswerColor, smallSize,
                 QStringLiteral("あまり"));
        AnswerFiguresDsp(d, d.c.PenX() + gap, y, pal.AnswerColor, bigSize, remainder);
    }

    const int underlineY = y + d.c.Measurer().PixelHeight(d.c.Font());
    const int endX = d.c.PenX();
    LineDsp(d, x, underlineY, endX, underlineY, 3, pal.AidColor);

    if (d.s.STEPFLAG == 1) {
        LabelDsp(d, endX + 3 * m.DigitWidth, Trunc(y + 0.4 * m.CellHeight), pal.NoteColor,
                 smallSize, QStringLiteral("[終わり]"));
        d.pen.ByougaChu = 0;
    }

    if (d.b.Work.Enzanshi == u'/') {
        FontSpec& font = d.c.Font();
        font.bold = true;
        font.underline = true;
        LabelDsp(d, d.b.BoardLeft, Trunc(d.b.BoardTop + d.b.PanelOffset - 0.7 * m.CellHeight),
                 pal.NoteColor, smallSize,
                 QuotientConditionText(d.s.SHOU_ITI, d.s.POINTMAX, RemainderLeft(d.w.AmariText)));
        // A division carried on until it comes out even reports POINTMAX as 10, the limit named in
        // its condition text.
        if (d.s.SHOU_ITI == kShouUntilExact) d.out.PointMax = 10;
    }

    // The font is reset here because the division note turned bold and underline on.
    FontSpec& font = d.c.Font();
    font.size = m.DigitSize;
    font.bold = false;
    font.underline = false;
    return 1;
}

void KotaeDsp(DrawContext& d, int x, int y, const QString& text) {
    DrawAnswerLine(d, x, y, text, QStringLiteral("0"));
}
