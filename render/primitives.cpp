/*
 * Draws single cells, numbers, lines and labels on the canvas d.c, and records pauses, gates and
 * step words there. A glyph argument is normalised first: values 0..9 become the characters
 * '0'..'9', so callers may pass a digit value or a character code. GlyphOf then maps digits to
 * full-width forms, operator keys to their signs through the operation table, and anything unknown
 * to a box. MojiDsp and NumberDsp both go through CellDsp, whose wait argument records a pause
 * before the glyph. StepGate and StepsUnfold read the same ByougaChu, STEPFLAG and StepDelay
 * state, so they agree on when steps unfold.
 */
#include "render/primitives.h"

#include "render/operations.h"

namespace {

QString GlyphOf(int ch) {
    // Full-width digits follow U+FF10 in order, so '7' becomes U+FF17.
    if (ch >= '0' && ch <= '9') return QString(QChar(0xFF10 + (ch - '0')));
    // Operator keys are looked up before the switch, so '+', '-', '*' and '/' take the sign drawn
    // in the operation table.
    if (const Operation* op = OperationFor(QChar(ch))) return op->sign.toString();
    switch (ch) {
    case '=':
        return QStringLiteral("＝");
    case ' ':
        return QStringLiteral("　");
    case ')':
        return QStringLiteral(")");
    case '.':
        return QStringLiteral(".");
    default:
        return QStringLiteral("□");
    }
}

int NormaliseGlyph(int ch) {
    // Digit values 0..9 lie below every printable code, so the two kinds never clash: 3 becomes
    // '3', and '3' stays as it is.
    return (ch >= 0 && ch <= 9) ? '0' + ch : ch;
}

} // namespace

QString WideGlyph(int ch) {
    return GlyphOf(NormaliseGlyph(ch));
}

void CellDsp(DrawContext& d, int x, int y, Rgb color, int size, int ch, int strike, int wait) {
    const CellMetrics& m = d.m();
    if (wait > 0) StepSleep(d);
    // The struck-zero code is drawn as '0' with the stroke forced on, whatever strike was passed.
    if (ch == kStruckZero) {
        ch = '0';
        strike = 1;
    }
    ch = NormaliseGlyph(ch);

    // The point is drawn with no fill behind it, at three tenths of the size and lowered by 0.6 of
    // a cell height. It leaves CursorX where it was.
    if (ch == '.') {
        d.c.SetFontSize(Trunc(size * 0.3));
        d.c.SetFontColor(color);
        d.c.TextOut(x, Trunc(y + m.CellHeight * 0.6), kPointGlyph.toString());
        if (strike) {
            LineDsp(d, x, Trunc(y + m.CellWidth * 0.5), Trunc(x + m.CellWidth * 0.3),
                    Trunc(y + m.CellWidth * 0.8), 2, d.pal().PointStrikeColor);
        }
        return;
    }

    // While input is under way the fill covers a full cell width whatever the glyph size.
    // Otherwise it covers only the glyph size.
    const int square = d.b.NyuryokuChu ? m.CellWidth : size;
    d.c.FillRect(x, y, x + square, y + square, d.pal().BoardColor);
    // The point after the digit to the left reaches into this square; it is written again so
    // that clearing the square never cuts a notch out of it.
    d.c.RewriteTextsCrossing(QRect(x, y, square, square), kPointGlyph);
    d.c.SetFontSize(size);
    d.c.SetFontColor(color);
    d.c.TextOut(x, y, GlyphOf(ch));
    // The cursor moves one full cell width on, even after a small glyph.
    d.out.CursorX = x + m.CellWidth;

    if (strike) {
        LineDsp(d, Trunc(x + m.CellWidth * 0.1), Trunc(y + m.CellWidth * 0.1),
                Trunc(x + size + m.CellWidth * 0.1), Trunc(y + size + m.CellWidth * 0.1), 2,
                d.pal().StrikeColor);
    }
}

void MojiDsp(DrawContext& d, int x, int y, Rgb color, int size, int ch) {
    CellDsp(d, x, y, color, size, ch, 0, 0);
}

void NumberDsp(DrawContext& d, int x, int y, Rgb color, int size, int value) {
    const QString digits = QString::number(value);
    d.c.SetFontSize(size);
    // Digits are spaced by the width of a full-width zero at this size, not by CellWidth. For 123
    // at x, '1' is drawn at x−2·step, '2' at x−step and '3' at x.
    const int step = d.c.TextWidth(WideGlyph(0));
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int cellsLeft = static_cast<int>(digits.size() - 1 - i);
        CellDsp(d, x - cellsLeft * step, y, color, size, digits[i].unicode() - u'0', 0,
                i == 0 ? 1 : 0);
    }
}

void LineDsp(DrawContext& d, int x1, int y1, int x2, int y2, int width, Rgb color) {
    d.c.SetPen(width, color);
    d.c.MoveTo(x1, y1);
    d.c.LineTo(x2, y2);
}

void WaitLineDsp(DrawContext& d, int x1, int y1, int x2, int y2, int width, Rgb color, int wait) {
    if (wait > 0) StepSleep(d);
    LineDsp(d, x1, y1, x2, y2, width, color);
}

void DotLineDsp(DrawContext& d, int x1, int y1, int x2, int y2, Rgb color) {
    d.c.SetPen(1, color, true);
    d.c.MoveTo(x1, y1);
    d.c.LineTo(x2, y2);
    // The pen is set back to solid, or every later line would stay dotted.
    d.c.SetPen(1, color, false);
}

void LabelDsp(DrawContext& d, int x, int y, Rgb color, int size, const QString& text) {
    d.c.SetFontSize(size);
    d.c.SetFontColor(color);
    d.c.TextOut(x, y, text);
}

void StepSleep(DrawContext& d) {
    // The pause is only recorded on the canvas, not slept here. With no StepDelay nothing is
    // recorded.
    if (d.b.StepDelay > 0) d.c.RecordPause();
}

int StepGate(DrawContext& d, const QString& words) {
    // Outside a renderer run nothing is recorded. With manual stepping off, the words are kept
    // only when drawing is paced.
    if (d.pen.ByougaChu != 1) return 0;
    if (d.s.STEPFLAG != 1) {
        if (d.b.StepDelay > 0) d.c.RecordWords(words);
        return 0;
    }
    d.c.RecordGate(words);
    return 1;
}

bool StepsUnfold(const DrawContext& d) {
    return d.pen.ByougaChu == 1 && (d.s.STEPFLAG == 1 || d.b.StepDelay > 0);
}
