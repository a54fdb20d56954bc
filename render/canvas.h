#pragma once

#include "model/palette.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <unordered_map>
#include <vector>

// A font as the board asks for it; the face is mapped to an installed one by the device.
struct FontSpec {
    QString face;
    int size = 10; // points
    bool bold = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// Measures text for one target device (screen, printer, or a fixed fake in tests).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width and height in device pixels of text written in font.
    virtual QSize Measure(const QString& text, const FontSpec& font) const = 0;
    // The pixel height of a font of this point size on the device.
    virtual int PixelHeight(const FontSpec& font) const = 0;
};

// Every character is as wide as its point size for a full-width glyph and half that for
// ASCII, and as high as the point size: simple enough to reason about in tests.
class FixedMeasurer : public TextMeasurer {
public:
    QSize Measure(const QString& text, const FontSpec& font) const override;
    int PixelHeight(const FontSpec& font) const override { return font.size; }
};

struct CanvasOp {
    // Gate: a manual step ends here; its text holds the words of the step it opens.
    // Words: the same words in a paced drawing, where nothing waits for a key.
    enum Kind { Fill, Text, Line, Pause, Gate, Words };
    Kind kind = Fill;
    QRect rect;    // Fill: the filled rectangle
    QPoint from;   // Text: top-left of the text; Line: start
    QPoint to;     // Line: end
    QString text;  // Text; Gate, Words: the words of the step that follows
    FontSpec font; // Text
    Rgb color = 0; // Fill, Text, Line
    int width = 1; // Line: pen width
    bool dotted = false;
};

// The box around what ops[from..] draw: texts, lines (with their width) and fills; empty when
// they draw nothing. A recorded board starts with the fill of its ground, which from = 1 leaves
// out.
QRect DrawnBounds(const std::vector<CanvasOp>& ops, const TextMeasurer& measurer,
                  std::size_t from = 0);

// The drawing surface the renderers write to. Nothing is painted here: every call is
// recorded, and the board or the printer replays the list. Writing text moves the pen by
// the measured width, which is what the renderers rely on to place what follows.
class Canvas {
public:
    explicit Canvas(const TextMeasurer& measurer, QString face = {});

    const TextMeasurer& Measurer() const { return *measurer_; }

    // Font state, as on an immediate-mode canvas.
    FontSpec& Font() { return font_; }
    const FontSpec& Font() const { return font_; }
    void SetFontSize(int points) { font_.size = points; }
    void SetFontColor(Rgb c) { fontColor_ = c; }
    Rgb FontColor() const { return fontColor_; }

    void SetPen(int width, Rgb color, bool dotted = false);

    void FillRect(int x1, int y1, int x2, int y2, Rgb color);
    void TextOut(int x, int y, const QString& text);
    // Records again, as they were, the texts equal to `text` whose box crosses `area`: what a
    // fill has just covered comes back on top of it.
    void RewriteTextsCrossing(const QRect& area, QStringView text);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    QSize TextExtent(const QString& text) const { return measurer_->Measure(text, font_); }
    int TextWidth(const QString& text) const { return TextExtent(text).width(); }
    int TextHeight(const QString& text) const { return TextExtent(text).height(); }

    void RecordPause();
    void RecordGate(const QString& words = {});
    void RecordWords(const QString& words);

    // The box around everything recorded after the fill of the board's ground.
    QRect InkExtent() const { return DrawnBounds(ops_, *measurer_, 1); }

    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

    const std::vector<CanvasOp>& Ops() const { return ops_; }
    // Starts a new list; the generation tells a player that its list was replaced.
    void Clear() {
        ops_.clear();
        smallTexts_.clear();
        ++generation_;
    }
    int Generation() const { return generation_; }

private:
    const TextMeasurer* measurer_;
    FontSpec font_;
    Rgb fontColor_ = 0;
    int penWidth_ = 1;
    Rgb penColor_ = 0;
    bool penDotted_ = false;
    int penX_ = 0;
    int penY_ = 0;
    std::vector<CanvasOp> ops_;
    // Where each one-character text stands, so that a fill can find what it covers without
    // measuring the whole list again.
    struct PlacedText {
        std::size_t op;
        QRect box;
    };
    std::unordered_map<char16_t, std::vector<PlacedText>> smallTexts_;
    int generation_ = 0;
};
