/*
 * Records drawing calls as a list of ops instead of painting them. Each text, line or fill carries
 * the font, colour and pen state that were current when it was recorded. TextOut and LineTo
 * advance the pen so that callers can place what follows. One-character texts are indexed by their
 * character, so RewriteTextsCrossing can record them again above a later fill, and DrawnBounds
 * walks the list to find the inked box.
 */
#include "render/canvas.h"

QSize FixedMeasurer::Measure(const QString& text, const FontSpec& font) const {
    int width = 0;
    for (QChar ch : text) {
        // At size 20, "1あ" measures 10 + 20 = 30 wide and 20 high.
        width += ch.unicode() < 0x80 ? font.size / 2 : font.size;
    }
    return {width, font.size};
}

Canvas::Canvas(const TextMeasurer& measurer, QString face) : measurer_(&measurer) {
    font_.face = std::move(face);
    ops_.reserve(256);
}

void Canvas::SetPen(int width, Rgb color, bool dotted) {
    penWidth_ = width;
    penColor_ = color;
    penDotted_ = dotted;
}

void Canvas::FillRect(int x1, int y1, int x2, int y2, Rgb color) {
    CanvasOp op;
    op.kind = CanvasOp::Fill;
    // QRect's two-point form includes both corners, so x2 and y2 act as exclusive: FillRect(0, 0,
    // 10, 10) covers 10 by 10 pixels.
    op.rect = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    op.color = color;
    ops_.push_back(std::move(op));
}

void Canvas::TextOut(int x, int y, const QString& text) {
    CanvasOp op;
    op.kind = CanvasOp::Text;
    op.from = QPoint(x, y);
    op.text = text;
    op.font = font_;
    op.color = fontColor_;
    const QSize extent = TextExtent(text);
    if (text.size() == 1)
        smallTexts_[text[0].unicode()].push_back({ops_.size(), QRect(op.from, extent)});
    ops_.push_back(std::move(op));
    penX_ = x + extent.width();
    penY_ = y;
}

QRect DrawnBounds(const std::vector<CanvasOp>& ops, const TextMeasurer& measurer,
                  std::size_t from) {
    QRect bounds;
    for (std::size_t i = from; i < ops.size(); ++i) {
        const CanvasOp& op = ops[i];
        switch (op.kind) {
        case CanvasOp::Fill:
            bounds |= op.rect;
            break;
        case CanvasOp::Text:
            bounds |= QRect(op.from, measurer.Measure(op.text, op.font));
            break;
        case CanvasOp::Line: {
            // Half the pen width, rounded up, widens the box on every side: a width of 3 adds 2.
            const int half = (op.width + 1) / 2;
            bounds |= QRect(op.from, op.to).normalized().adjusted(-half, -half, half, half);
            break;
        }
        case CanvasOp::Pause:
        case CanvasOp::Gate:
        case CanvasOp::Words:
            break;
        }
    }
    return bounds;
}

void Canvas::RewriteTextsCrossing(const QRect& area, QStringView text) {
    if (text.size() != 1) return;
    const auto found = smallTexts_.find(text[0].unicode());
    if (found == smallTexts_.end()) return;
    for (PlacedText& covered : found->second) {
        if (!covered.box.intersects(area)) continue;
        CanvasOp again = ops_[covered.op];
        // The entry now points at the copy, so a later fill finds the text that is on top.
        covered.op = ops_.size();
        ops_.push_back(std::move(again));
    }
}

void Canvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y) {
    CanvasOp op;
    op.kind = CanvasOp::Line;
    op.from = QPoint(penX_, penY_);
    op.to = QPoint(x, y);
    op.color = penColor_;
    op.width = penWidth_;
    op.dotted = penDotted_;
    ops_.push_back(std::move(op));
    penX_ = x;
    penY_ = y;
}

void Canvas::RecordPause() {
    CanvasOp op;
    op.kind = CanvasOp::Pause;
    ops_.push_back(std::move(op));
}

void Canvas::RecordGate(const QString& words) {
    CanvasOp op;
    op.kind = CanvasOp::Gate;
    op.text = words;
    ops_.push_back(std::move(op));
}

void Canvas::RecordWords(const QString& words) {
    CanvasOp op;
    op.kind = CanvasOp::Words;
    op.text = words;
    ops_.push_back(std::move(op));
}
