#include "sheet/questiontile.h"

#include "arith/numtext.h"
#include "render/primitives.h"

#include <algorithm>

namespace {

// The board's digits of the record as typed (π already spelt out).
struct TypedProblem {
    NumberParts first;
    NumberParts second;
    QChar op;
};

TypedProblem FromBoardText(const QString& sikiText) {
    QString text = sikiText;
    if (text.endsWith(u'=')) text.chop(1);
    qsizetype at = -1;
    for (qsizetype i = 1; i < text.size() && at < 0; ++i) {
        if (QStringView(u"+-*/").contains(text[i])) at = i;
    }
    if (at < 0) return {SplitAtPoint(text), {}, u'+'};
    return {SplitAtPoint(text.left(at)), SplitAtPoint(text.mid(at + 1)), text[at]};
}

class TileDrawer {
public:
    explicit TileDrawer(SheetBoard& board)
        : b_(board.Model().State()), m_(b_.Metrics),
          canvas_(board.Model().Screen().Measurer(), board.Model().Config().FONTNAME),
          d_{canvas_,
             b_,
             board.Model().Config(),
             board.Model().Division(),
             board.Host(),
             board.Model().Pen(),
             outcome_} {
        canvas_.Font().size = m_.DigitSize;
    }

    std::vector<CanvasOp> Draw() {
        const TypedProblem p = FromBoardText(b_.SikiText);
        if (p.op == u'/') {
            Division(p);
        } else {
            Columns(p);
        }
        // The room goes first, under everything; a fill in the paper's colour shows nothing.
        std::vector<CanvasOp> ops;
        CanvasOp room;
        room.kind = CanvasOp::Fill;
        room.rect = QRect(0, 0, Col(roomCols_), roomBottom_);
        room.color = b_.Colors.BoardColor;
        ops.push_back(room);
        ops.insert(ops.end(), canvas_.Ops().begin(), canvas_.Ops().end());
        return ops;
    }

private:
    int Row(int row) const { return row * m_.LineHeight; }
    int Col(int col) const { return col * m_.CellWidth; }

    void Glyph(int col, int row, QChar ch) {
        MojiDsp(d_, Col(col), Row(row), b_.Colors.DigitColor, m_.DigitSize, ch.unicode());
    }

    // The point after the digit in column col, where the board puts it.
    void Point(int col, int row) {
        MojiDsp(d_, Trunc(Col(col + 1) - 0.2 * m_.CellWidth), Row(row), b_.Colors.PointColor,
                m_.DigitSize, '.');
    }

    // The term's digits ending at column last (its last digit's column).
    void Term(const NumberParts& t, int last, int row) {
        const QString digits = t.whole + t.decimals;
        const int first = last - int(digits.size()) + 1;
        for (int i = 0; i < digits.size(); ++i)
            Glyph(first + i, row, digits[i]);
        if (t.point && !t.decimals.isEmpty()) Point(first + int(t.whole.size()) - 1, row);
    }

    void Rule(int fromCol, int toCol, int y) {
        LineDsp(d_, Col(fromCol), y, Col(toCol), y, 2, b_.Colors.RuleColor);
    }

    void Columns(const TypedProblem& p) {
        const bool byPoint = p.op != u'*';
        const int decimals =
            byPoint ? int(std::max(p.first.decimals.size(), p.second.decimals.size())) : 0;
        auto width = [&](const NumberParts& t) {
            return int(t.whole.size()) + (byPoint ? decimals : int(t.decimals.size()));
        };
        // Column 0 holds the sign; the digits stand right of it.
        const int last = std::max(width(p.first), width(p.second));
        auto lastOf = [&](const NumberParts& t) {
            return byPoint ? last - (decimals - int(t.decimals.size())) : last;
        };
        Term(p.first, lastOf(p.first), 0);
        Term(p.second, lastOf(p.second), 1);
        const QChar sign = p.op == u'*' ? QChar(u'×') : p.op == u'-' ? QChar(u'−') : QChar(u'+');
        LabelDsp(d_, 0, Row(1), b_.Colors.SignColor, m_.DigitSize, sign);
        Rule(0, last + 1, Row(2) + m_.LineHeight / 8);
        // Room for the answer, and for a multiplier of several digits a row per digit first.
        const int secondDigits = int((p.second.whole + p.second.decimals).size());
        const int rows = p.op == u'*' && secondDigits > 1 ? secondDigits + 1 : 1;
        Room(Row(2 + rows) + m_.LineHeight / 4, last + 1);
    }

    void Division(const TypedProblem& p) {
        const int divisorCols = int((p.second.whole + p.second.decimals).size());
        const int dividendCols = int((p.first.whole + p.first.decimals).size());
        // A row above for the quotient; the divisor, a gap for the bracket, the dividend.
        const int row = 1;
        Term(p.second, divisorCols - 1, row);
        const int dividendFirst = divisorCols + 1;
        Term(p.first, dividendFirst + dividendCols - 1, row);
        const int bracketX = Trunc(Col(dividendFirst) - 0.7 * m_.CellWidth);
        MojiDsp(d_, bracketX, Row(row) - m_.LineHeight / 4, b_.Colors.RuleColor,
                Trunc(1.4 * m_.DigitSize), ')');
        LineDsp(d_, bracketX, Row(row) - m_.LineHeight / 8, Col(dividendFirst + dividendCols),
                Row(row) - m_.LineHeight / 8, 2, b_.Colors.RuleColor);
        // Two rows of working for each digit the quotient may have.
        const int working = 2 * std::max(1, int(p.first.whole.size() + p.first.decimals.size()));
        Room(Row(row + 1 + working), dividendFirst + dividendCols);
    }

    // Nothing visible: the tile's size is what a pupil needs to write in.
    void Room(int bottom, int cols) {
        roomBottom_ = bottom;
        roomCols_ = cols;
    }

    int roomBottom_ = 0;
    int roomCols_ = 1;
    BoardState& b_;
    const CellMetrics& m_;
    Canvas canvas_;
    DrawOutcome outcome_;
    DrawContext d_;
};

} // namespace

std::vector<CanvasOp> QuestionDrawing(SheetBoard& board) {
    return TileDrawer(board).Draw();
}
