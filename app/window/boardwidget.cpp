#include "app/window/boardwidget.h"

#include "app/window/canvaspainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

BoardWidget::BoardWidget(Board& board, const StepPlayer& player, QWidget* parent)
    : QWidget(parent), board_(board), player_(player) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const BoardState& b = board_.State();
    painter.fillRect(rect(), QColor::fromRgb(b.Colors.BoardColor));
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
    const int dy = event->angleDelta().y();
    if (dy > 0) emit WheelUp();
    if (dy < 0) emit WheelDown();
    event->accept();
}
