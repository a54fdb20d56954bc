/*
 * Renders recorded canvas operations as text, one line each. OpsText walks the list and drops
 * Words operations. OpLine formats each of the rest with its coordinates, font flags and colour,
 * and Quoted escapes any text.
 */
#include "tools/hissan-render/opstext.h"

namespace {

QString ColorText(Rgb color) {
    // Only the low 24 bits are printed, padded to six lowercase hex digits, so 0x80 gives
    // "#000080".
    return QStringLiteral("#%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

QString Quoted(QString text) {
    // Backslashes are doubled first, so the ones added for quotes and line breaks are not doubled
    // again.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'"', QStringLiteral("\\\""));
    text.replace(u'\n', QStringLiteral("\\n"));
    return u'"' + text + u'"';
}

QString OpLine(const CanvasOp& op) {
    switch (op.kind) {
    case CanvasOp::Fill:
        // QRect's right() and bottom() are inclusive, hence the +1: a 10 x 5 rect at the origin
        // prints "fill 0 0 10 5".
        return QStringLiteral("fill %1 %2 %3 %4 %5")
            .arg(op.rect.left())
            .arg(op.rect.top())
            .arg(op.rect.right() + 1)
            .arg(op.rect.bottom() + 1)
            .arg(ColorText(op.color));
    case CanvasOp::Text:
        return QStringLiteral("text %1 %2 %3 %4 %5 %6 %7")
            .arg(op.from.x())
            .arg(op.from.y())
            .arg(op.font.size)
            .arg(op.font.bold ? 1 : 0)
            .arg(op.font.underline ? 1 : 0)
            .arg(ColorText(op.color), Quoted(op.text));
    case CanvasOp::Line:
        return QStringLiteral("line %1 %2 %3 %4 %5 %6 %7")
            .arg(op.from.x())
            .arg(op.from.y())
            .arg(op.to.x())
            .arg(op.to.y())
            .arg(op.width)
            .arg(ColorText(op.color),
                 op.dotted ? QStringLiteral("dotted") : QStringLiteral("solid"));
    case CanvasOp::Pause:
        return QStringLiteral("pause");
    case CanvasOp::Gate:
        // The words are listed by --steps; the drawing's own lines stay as they were.
        return QStringLiteral("gate");
    case CanvasOp::Words:
        return {};
    }
    return {};
}

} // namespace

QString OpsText(const std::vector<CanvasOp>& ops) {
    QString out;
    for (const CanvasOp& op : ops) {
        if (op.kind == CanvasOp::Words) continue; // no drawing, only what a step says
        out += OpLine(op) + u'\n';
    }
    return out;
}
