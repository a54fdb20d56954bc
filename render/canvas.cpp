#include "render/canvas.h"

QSize FixedMeasurer::Measure(const QString& text, const FontSpec& font) const {
    int width = 0;
    for (QChar ch : text) {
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
    ops_.push_back(std::move(op));
    penX_ = x + TextWidth(text);
    penY_ = y;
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
