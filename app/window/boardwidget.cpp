/*
 * Paints the board by filling it with the board colour, then replaying the recorded screen
 * operations up to the count the step player has revealed. The cursor box is drawn on top when it
 * is shown, and both are shifted left by the horizontal offset. Clicks and wheel turns are only
 * turned into signals, and FirstPainted fires after the first paint alone.
 */
#include "app/window/boardwidget.h"

#include "app/window/canvaspainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

BoardWidget::BoardWidget(Board& board, const StepPlayer& player, QWidget* parent)
    : QWidget(parent), board_(board), player_(player) {
    // paintEvent fills the whole rect itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const BoardState& b = board_.State();
    painter.fillRect(rect(), QColor::fromRgb(b.Colors.BoardColor));
    painter.translate(-hOffset_, 0);
    PaintOps(painter, board_.Screen().Ops(), player_.Visible(), this);
    if (b.CursorShown) painter.fillRect(board_.CursorBox(), QColor::fromRgb(b.Colors.CursorColor));
    if (!painted_) {
        painted_ = true;
        emit FirstPainted();
    }
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit LeftClicked();
    QWidget::mousePressEvent(event);
}

void BoardWidget::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // A horizontal delta, or Shift with a vertical one, counts as sideways. The sign picks the
    // direction, and a zero step emits nothing.
    const bool sideways = delta.x() != 0 || event->modifiers().testFlag(Qt::ShiftModifier);
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    if (sideways) {
        if (step > 0) emit WheelLeft();
        if (step < 0) emit WheelRight();
    } else {
        if (step > 0) emit WheelUp();
        if (step < 0) emit WheelDown();
    }
    event->accept();
}

void BoardWidget::SetHorizontalOffset(int pixels) {
    if (pixels == hOffset_) return;
    hOffset_ = pixels;
    update();
}
