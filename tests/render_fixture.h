#pragma once

// A board with fixed metrics for renderer tests: the fake measurer makes a 40-point digit
// 20 pixels wide, so a column is 40 pixels and a row 40 pixels.

#include "app/board.h"
#include "arith/numtext.h"
#include "model/boardstate.h"
#include "model/divisionrecord.h"
#include "model/palette.h"
#include "model/settings.h"
#include "render/canvas.h"
#include "render/drawcontext.h"
#include "render/metrics.h"
#include "render/operations.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <vector>

// Failures show texts, not bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// A glyph as the key that types it: full-width digits and signs as ASCII, so that
// expectations read like the numbers on the board. Anything else stays as it is.
inline QChar PlainGlyph(QChar wide) {
    const char16_t c = wide.unicode();
    if (c >= u'０' && c <= u'９') return QChar(u'0' + (c - u'０'));
    switch (c) {
    case u'＋':
        return u'+';
    case u'－':
        return u'-';
    case u'×':
        return u'*';
    case u'÷':
        return u'/';
    default:
        return wide;
    }
}

inline QString Plain(const QString& wide) {
    QString out;
    for (QChar ch : wide)
        out += PlainGlyph(ch);
    return out;
}

struct RecordingNotifier : Notifier {
    QStringList messages;
    int beeps = 0;
    void Message(const QString& text, const QString&, Icon) override { messages << text; }
    void Beep() override { ++beeps; }
};

struct RenderFixture {
    FixedMeasurer measurer;
    Settings s;
    BoardState b;
    WarizanKiroku w;
    RecordingNotifier ui;
    Canvas c{measurer, QStringLiteral("IPAGothic")};
    DrawPen pen;
    DrawOutcome out;
    DrawContext d{c, b, s, w, ui, pen, out};

    RenderFixture() {
        b.Metrics = MeasureCells(measurer, c.Font().face, 40, 16);
        b.PlaceFrame();
        b.Colors = PaletteFor(0);
        c.SetFontSize(40);
    }

    // Takes "a<op>b" as typed, with no limit on its digits, and prepares the working copy
    // with the board's own code: integer parts without leading zeros. The pen stands where
    // the expression line leaves it: on the "=" after the expression.
    void Load(const QString& expr) {
        qsizetype opPos = 1;
        while (opPos < expr.size() && !OperationFor(expr[opPos]))
            ++opPos;
        Expression typed;
        typed.Enzanshi = expr[opPos];
        auto split = [](QStringView t, QString& sei, QString& shou, int& seiKeta, int& shouKeta) {
            const qsizetype dot = t.indexOf(u'.');
            sei = (dot < 0 ? t : t.left(dot)).toString();
            shou = dot < 0 ? QString() : t.mid(dot + 1).toString();
            seiKeta = static_cast<int>(sei.size());
            shouKeta = static_cast<int>(shou.size());
        };
        split(QStringView(expr).left(opPos), typed.ZenkouSei, typed.ZenkouShou, typed.ZenkouSeiKeta,
              typed.ZenkouShouKeta);
        split(QStringView(expr).mid(opPos + 1), typed.KoukouSei, typed.KoukouShou,
              typed.KoukouSeiKeta, typed.KoukouShouKeta);
        Board::CountLongestTerm(typed);
        typed.Text = expr + u'=';
        typed.ByougaYokyu = 1;

        b.SikiHozon = typed;
        b.Work = Board::WorkingCopyOf(typed);
        b.SikiText = typed.Text;
        b.NyuryokuChu = 0;
        out = DrawOutcome{};
        pen = DrawPen{};
        pen.ByougaChu = 1;
        pen.PenY = b.ExprLineY();
        pen.PenX = b.BoardLeft + static_cast<int>(expr.size()) * b.Metrics.CellWidth;
        b.EqualX = pen.PenX;
        b.CursorX = pen.PenX + b.Metrics.CellWidth;
    }

    // The last text written whose top-left is exactly (x, y).
    std::optional<CanvasOp> TextAt(int x, int y) const {
        std::optional<CanvasOp> found;
        for (const CanvasOp& op : c.Ops()) {
            if (op.kind == CanvasOp::Text && op.from == QPoint(x, y)) found = op;
        }
        return found;
    }

    std::vector<CanvasOp> TextsWith(const QString& text) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : c.Ops()) {
            if (op.kind == CanvasOp::Text && op.text == text) out.push_back(op);
        }
        return out;
    }

    std::vector<CanvasOp> OpsOf(CanvasOp::Kind kind) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : c.Ops()) {
            if (op.kind == kind) out.push_back(op);
        }
        return out;
    }

    int Count(CanvasOp::Kind kind) const { return static_cast<int>(OpsOf(kind).size()); }

    // The answer written after "=" on the expression line, or "<none>".
    QString AnswerLine() const {
        const auto op =
            TextAt(static_cast<int>(b.EqualX + 1.2 * b.Metrics.CellWidth), b.ExprLineY());
        return op ? op->text : QStringLiteral("<none>");
    }

    // Gates as '|' and the glyphs of one size written at or below minY, in drawing order.
    QString StepStream(int minY, int size) const {
        QString out;
        for (const CanvasOp& op : c.Ops()) {
            if (op.kind == CanvasOp::Gate) out += u'|';
            if (op.kind == CanvasOp::Text && op.font.size == size && op.from.y() >= minY) {
                out += Plain(op.text);
            }
        }
        return out;
    }

    // Column x of the digit in column col (0 = ones) of a column layout.
    int ColumnX(int col) const { return pen.RightEdge - (col + 1) * b.Metrics.CellWidth; }
};
