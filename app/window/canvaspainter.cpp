#include "app/window/canvaspainter.h"

#include "app/window/qtmeasurer.h"

#include <QColor>
#include <QFontMetrics>
#include <QPen>

void PaintOps(QPainter& painter, const std::vector<CanvasOp>& ops, int count,
              const QPaintDevice* device) {
    const int end = std::min<int>(count, static_cast<int>(ops.size()));
    FontSpec currentSpec;
    QFont currentFont;
    bool haveFont = false;
    for (int i = 0; i < end; ++i) {
        const CanvasOp& op = ops[i];
        switch (op.kind) {
        case CanvasOp::Fill:
            painter.fillRect(op.rect, QColor::fromRgb(op.color));
            break;
        case CanvasOp::Text: {
            if (!haveFont || !(op.font == currentSpec)) {
                currentSpec = op.font;
                currentFont = BoardQFont(op.font, device);
                haveFont = true;
                painter.setFont(currentFont);
            }
            painter.setPen(QColor::fromRgb(op.color));
            const QFontMetrics metrics(currentFont, const_cast<QPaintDevice*>(device));
            painter.drawText(QPoint(op.from.x(), op.from.y() + metrics.ascent()), op.text);
            break;
        }
        case CanvasOp::Line: {
            QPen pen(QColor::fromRgb(op.color));
            pen.setWidth(op.width);
            pen.setStyle(op.dotted ? Qt::DotLine : Qt::SolidLine);
            painter.setPen(pen);
            painter.drawLine(op.from, op.to);
            break;
        }
        case CanvasOp::Pause:
        case CanvasOp::Gate:
            break;
        }
    }
}
