/*
 * Replays recorded canvas operations onto a QPainter in order, up to a count: fills, text and
 * lines are drawn, while Pause, Gate and Words draw nothing. For text, the painter's font is
 * switched only when an operation asks for a different spec, and each distinct spec is built and
 * measured once per call.
 */
#include "app/window/canvaspainter.h"

#include "app/window/qtmeasurer.h"

#include <QColor>
#include <QFontMetrics>
#include <QPen>

#include <deque>

void PaintOps(QPainter& painter, const std::vector<CanvasOp>& ops, int count,
              const QPaintDevice* device) {
    // A count beyond the list is clamped to its size; zero or a negative count draws nothing.
    const int end = std::min<int>(count, static_cast<int>(ops.size()));
    // Fonts change often between digits, carries and labels; each distinct font is built
    // and measured once per replay.
    struct PreparedFont {
        FontSpec wanted;
        QFont font;
        int ascent;
    };
    // A deque keeps pointers to earlier entries valid as new fonts are appended, which current
    // relies on.
    std::deque<PreparedFont> fonts;
    const PreparedFont* current = nullptr;
    auto prepare = [&](const FontSpec& wanted) -> const PreparedFont* {
        for (const PreparedFont& f : fonts) {
            if (f.wanted == wanted) return &f;
        }
        QFont font = BoardQFont(wanted, device);
        const int ascent = QFontMetrics(font, const_cast<QPaintDevice*>(device)).ascent();
        fonts.push_back({wanted, font, ascent});
        return &fonts.back();
    };
    for (int i = 0; i < end; ++i) {
        const CanvasOp& op = ops[i];
        switch (op.kind) {
        case CanvasOp::Fill:
            painter.fillRect(op.rect, QColor::fromRgb(op.color));
            break;
        case CanvasOp::Text: {
            if (!current || !(current->wanted == op.font)) {
                current = prepare(op.font);
                painter.setFont(current->font);
            }
            painter.setPen(QColor::fromRgb(op.color));
            // Text is recorded by its top edge; adding the ascent gives the baseline. For example,
            // y 40 with ascent 12 draws at 52.
            painter.drawText(QPoint(op.from.x(), op.from.y() + current->ascent), op.text);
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
        case CanvasOp::Words:
            break;
        }
    }
}
