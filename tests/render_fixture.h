#pragma once

// A board with fixed metrics for renderer tests: the fake measurer makes a 40-point digit
// 20 pixels wide, so a column is 40 pixels and a row 40 pixels.

#include "app/boardstate.h"
#include "app/settings.h"
#include "arith/division.h"
#include "arith/numtext.h"
#include "render/canvas.h"
#include "render/drawcontext.h"
#include "render/metrics.h"
#include "render/palette.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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
    DrawContext d{c, b, s, w, ui};

    RenderFixture() {
        b.Metrics = MeasureCells(measurer, c.Font().face, 40, 16);
        PlaceBoardFrame(b);
        b.Colors = PaletteFor(0);
        c.SetFontSize(40);
    }

    // Loads "a<op>b" into the working copy the way the board does before a renderer runs:
    // leading zeros of the integer parts cut, the "=" placed after the expression.
    void Load(const QString& expr) {
        int opPos = -1;
        for (int i = 1; i < expr.size(); ++i) {
            if (QStringLiteral("+-*/").contains(expr[i])) {
                opPos = i;
                break;
            }
        }
        const QString a = expr.left(opPos);
        const QString bb = expr.mid(opPos + 1);
        Expression& e = b.Work;
        e = Expression{};
        e.Enzanshi = expr[opPos];
        auto split = [](const QString& t, QString& sei, QString& shou) {
            const int dot = t.indexOf(u'.');
            sei = dot < 0 ? t : t.left(dot);
            shou = dot < 0 ? QString() : t.mid(dot + 1);
        };
        split(a, e.ZenkouSei, e.ZenkouShou);
        split(bb, e.KoukouSei, e.KoukouShou);
        e.ZenkouShouKeta = e.ZenkouShou.size();
        e.KoukouShouKeta = e.KoukouShou.size();
        const int typedLen =
            e.ZenkouSei.size() + e.ZenkouShou.size() + e.KoukouSei.size() + e.KoukouShou.size() + 1;
        e.ZenkouSei = LeadZeroCut(e.ZenkouSei);
        e.KoukouSei = LeadZeroCut(e.KoukouSei);
        e.ZenkouSeiKeta = e.ZenkouSei.size();
        e.KoukouSeiKeta = e.KoukouSei.size();
        e.MaxSeiKeta = std::max(e.ZenkouSeiKeta, e.KoukouSeiKeta);
        e.MaxShouKeta = std::max(e.ZenkouShouKeta, e.KoukouShouKeta);
        const int za = e.ZenkouSeiKeta + e.ZenkouShouKeta;
        const int kb = e.KoukouSeiKeta + e.KoukouShouKeta;
        e.MaxKeta = za >= kb ? za : kb;
        b.SikiHozon = e;
        b.SikiHozon.Text = expr + u'=';
        b.SikiHozon.ByougaYokyu = 1;
        b.SikiText = b.SikiHozon.Text;
        b.KotaeText.clear();
        b.NyuryokuChu = 0;
        b.ByougaChu = 1;
        b.PenY = b.ExprLineY();
        b.PenX = b.BoardLeft + typedLen * b.Metrics.CellWidth;
        b.EqualX = b.PenX;
        b.CursorX = b.PenX + b.Metrics.CellWidth;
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
    int ColumnX(int col) const { return b.RightEdge - (col + 1) * b.Metrics.CellWidth; }
};
