#pragma once

// The long-division board shared by the division tests: draws "a/b" as the board does after
// "=", and reads the cells back as digits and looks.

#include "model/divisionrecord.h"
#include "render/division.h"
#include "render/renderers.h"
#include "tests/render_fixture.h"

#include <QString>
#include <QStringList>

#include <algorithm>

// Rows of the fixture's layout (BoardTop 40, rows 40 pixels): the quotient row, the
// dividend row, and for subtraction step k the product, the line under it and the
// difference.
constexpr int kShouY = 148;
constexpr int kDividendY = 200;
constexpr int kBarY = 196;
constexpr int kSmallDigitY = 126;
constexpr int ProductY(int k) {
    return 148 + 96 * k;
}
constexpr int LineY(int k) {
    return 196 + 96 * k;
}
constexpr int DifferenceY(int k) {
    return 200 + 96 * k;
}

struct LongDivision : RenderFixture {
    int divisorCells = 0;

    // Accepts "a/b" as "=" does (the division record first), then draws it.
    int Divide(const QString& expr, int shouIti = kShouToPlace, int pointMax = 0,
               bool cancel = false) {
        s.SHOU_ITI = shouIti;
        s.POINTMAX = pointMax;
        s.DivCancelZeros = cancel ? 1 : 0;
        Load(expr);
        const Expression& t = b.SikiHozon;
        DivisionCalc(w, t.ZenkouSei, t.ZenkouShou, t.KoukouSei, t.KoukouShou, s.POINTMAX,
                     s.SHOU_ITI, t.ZenkouShouKeta, t.KoukouShouKeta);
        if (s.SHOU_ITI == kShouUntilExact) s.POINTMAX = 10;
        divisorCells = static_cast<int>(b.Work.KoukouSei.size() + b.Work.KoukouShou.size());
        c.Clear();
        return b.Work.MaxShouKeta > 0 ? DrawDecimalDivision(d) : DrawIntegerDivision(d);
    }

    int DivX0() const { return b.BoardLeft + (divisorCells + 3) * b.Metrics.CellWidth; }
    int ColX(int col) const { return DivX0() + (col - 2) * b.Metrics.CellWidth; }
    // x of a point standing after the digit in col.
    int PointX(int col) const { return ColX(col) + 32; }

    bool StruckAfter(size_t index, QPoint from, Rgb color) const {
        const auto& ops = c.Ops();
        for (size_t i = index + 1; i < ops.size(); ++i) {
            if (ops[i].kind == CanvasOp::Line && ops[i].from == from && ops[i].color == color)
                return true;
            if (ops[i].kind == CanvasOp::Text && ops[i].from == ops[index].from) return false;
        }
        return false;
    }

    // The last glyph in a cell, unless wiped since: its digit and its look, D digit colour, A aid
    // colour, S silver, Y yellow (the rule, point and note colours), R the answer colour, lower
    // case when struck through; "" for an empty cell.
    QString Look(int x, int y) const {
        const auto& ops = c.Ops();
        int last = -1;
        for (int i = 0; i < static_cast<int>(ops.size()); ++i) {
            if (ops[i].kind == CanvasOp::Text && ops[i].from == QPoint(x, y)) last = i;
        }
        if (last < 0) return QString();
        for (size_t i = last + 1; i < ops.size(); ++i) {
            if (ops[i].kind == CanvasOp::Fill && ops[i].rect.contains(x + 1, y + 1))
                return QString(); // wiped
        }
        const CanvasOp& op = ops[last];
        const Palette& pal = b.Colors;
        QChar look = u'?';
        if (op.color == pal.DigitColor)
            look = u'D';
        else if (op.color == pal.AidColor)
            look = u'A';
        else if (op.color == kAppendedZeroSilver)
            look = u'S';
        else if (op.color == pal.RuleColor)
            look = u'Y';
        else if (op.color == pal.AnswerColor)
            look = u'R';
        if (StruckAfter(last, QPoint(x + 4, y + 4), pal.StrikeColor)) look = look.toLower();
        return Plain(op.text) + look;
    }

    // The looks of columns from..to on a row, ".." for an empty cell.
    QString Row(int y, int from, int to) const {
        QStringList cells;
        for (int col = from; col <= to; ++col) {
            const QString look = Look(ColX(col), y);
            cells << (look.isEmpty() ? QStringLiteral("..") : look);
        }
        return cells.join(u' ');
    }

    // How the last point drawn at x on a row looks: "A" aid, "Y" yellow, "S" silver, lower
    // case when struck; "" when there is none.
    QString PointLook(int x, int y) const {
        const auto& ops = c.Ops();
        for (int i = static_cast<int>(ops.size()) - 1; i >= 0; --i) {
            const CanvasOp& op = ops[i];
            if (op.kind != CanvasOp::Text || op.text != u"●" || op.from != QPoint(x, y + 24))
                continue;
            QChar look = op.color == b.Colors.AidColor     ? u'A'
                         : op.color == b.Colors.RuleColor  ? u'Y'
                         : op.color == kAppendedZeroSilver ? u'S'
                                                           : u'?';
            if (StruckAfter(i, QPoint(x, y + 20), b.Colors.PointStrikeColor)) look = look.toLower();
            return look;
        }
        return QString();
    }

    bool HasLine(int x1, int y1, int x2, int y2, int width, Rgb color) const {
        for (const CanvasOp& op : OpsOf(CanvasOp::Line)) {
            if (op.from == QPoint(x1, y1) && op.to == QPoint(x2, y2) && op.width == width &&
                op.color == color)
                return true;
        }
        return false;
    }

    bool Wrote(const QString& text) const { return !TextsWith(text).empty(); }

    // The lowest row a glyph of the calculation stands on.
    int LowestRow() const {
        int lowest = 0;
        for (const CanvasOp& op : OpsOf(CanvasOp::Text)) {
            if (op.font.size == b.Metrics.DigitSize) lowest = std::max(lowest, op.from.y());
        }
        return lowest;
    }

    QString Condition() const {
        for (const CanvasOp& op : OpsOf(CanvasOp::Text)) {
            if (op.text.startsWith(u"(商は")) return op.text;
        }
        return QString();
    }
};
