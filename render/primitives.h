#pragma once

#include "render/drawcontext.h"

#include <QString>

#include <type_traits>

// The decimal point as drawn: a dot of three tenths of the digit size.
inline constexpr QStringView kPointGlyph = u"●";

// A glyph argument is either a digit value 0..9 or a character code; 'z' is a struck 0.
constexpr int kStruckZero = 'z';

// Positions are a metric times a decimal factor, truncated toward zero.
inline int Trunc(double v) {
    return static_cast<int>(v);
}

// The full-width text drawn for one cell.
QString WideGlyph(int ch);

// One glyph in one cell: optional pause first, a filled square behind it (none behind a
// point), and an optional diagonal stroke.
void CellDsp(DrawContext& d, int x, int y, Rgb color, int size, int ch, int strike, int wait);
void MojiDsp(DrawContext& d, int x, int y, Rgb color, int size, int ch);
// A whole number in cells of `size`, its last digit at x: a column of many partial products
// can carry 10 or more. Paused before its first digit, as one glyph would be.
void NumberDsp(DrawContext& d, int x, int y, Rgb color, int size, int value);

void LineDsp(DrawContext& d, int x1, int y1, int x2, int y2, int width, Rgb color);
void WaitLineDsp(DrawContext& d, int x1, int y1, int x2, int y2, int width, Rgb color, int wait);
// A dotted line, as the reference lines that mark a point's column are drawn.
void DotLineDsp(DrawContext& d, int x1, int y1, int x2, int y2, Rgb color);

// Plain text (labels, notes): no fill, no pause; leaves the font size as given.
void LabelDsp(DrawContext& d, int x, int y, Rgb color, int size, const QString& text);

// The automatic pause of StepDelay x 100 ms, recorded when there is one.
void StepSleep(DrawContext& d);

// The manual step point: recorded as a gate while manual stepping is on and a renderer
// runs. Returns 1 when a gate was recorded, 0 otherwise. The words say what the step that
// follows does; a paced drawing without gates keeps them as a Words marker, so that every
// mode reads the same sentences.
int StepGate(DrawContext& d, const QString& words = {});

// True while the steps of the drawing are shown one by one (manual gates or paced words):
// a step then shows the pupil's order of work.
bool StepsUnfold(const DrawContext& d);

// As above, the words made only when a step keeps them: a drawing shown at once, as every
// repaint records it, builds no sentences.
template <typename MakeWords>
requires std::is_invocable_r_v<QString, MakeWords>
int StepGate(DrawContext& d, MakeWords&& makeWords) {
    return StepGate(d, StepsUnfold(d) ? QString(makeWords()) : QString());
}
