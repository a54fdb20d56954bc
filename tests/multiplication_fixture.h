#pragma once

#include "render/renderers.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

// Fixed metrics of the fixture: columns and rows are 40 pixels, digits 40 points, carries
// 16 points, labels 28; the board starts at x 110, the expression line at y 40.
constexpr int W = 40;
constexpr int S = 40;
constexpr int kCarrySize = 16;
constexpr int kLabelSize = 28;

// Rows of an integer multiplication with carries shown: multiplicand, multiplier, rule,
// first partial product; each further partial product one cell plus the carry room lower.
constexpr int kY1 = 140;
constexpr int kY2 = 180;
constexpr int kRuleY = 236;
constexpr int kBaseY = 268;
constexpr int kRowPitch = 60;

// Rows of a decimal multiplication with carries shown.
constexpr int kDecY2 = 188;
constexpr int kDecRuleY = 240;
constexpr int kDecBaseY = 265;

// Every role its own colour, so that a test can tell which role drew a mark.
constexpr Palette kDistinct{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

struct MultiplicationTest : ::testing::Test {
    // Recreated for each case of a table: the fixture holds references and cannot be copied.
    std::optional<RenderFixture> f{std::in_place};

    void Reset() { f.emplace(); }

    // Draws "a*b" with the renderer the board would choose for it.
    int Run(const QString& expr) {
        f->b.Colors = kDistinct;
        f->Load(expr);
        return expr.contains(u'.') ? DrawDecimalMultiplication(f->d)
                                   : DrawIntegerMultiplication(f->d);
    }

    static QChar PlainCell(const QString& glyph) {
        return glyph.size() == 1 ? PlainGlyph(glyph[0]) : u'?';
    }

    // The cells of row y: the glyph finally standing at each x, with its colour.
    std::map<int, CanvasOp> Cells(int y) const {
        std::map<int, CanvasOp> cells;
        for (const CanvasOp& op : f->c.Ops()) {
            if (op.kind == CanvasOp::Text && op.from.y() == y && op.font.size == S) {
                cells[op.from.x()] = op;
            }
        }
        return cells;
    }

    // What a pupil reads on row y, left to right.
    QString Row(int y) const {
        QString out;
        for (const auto& [x, op] : Cells(y))
            out += PlainCell(op.text);
        return out;
    }

    int LeftX(int y) const {
        const auto cells = Cells(y);
        return cells.empty() ? -1 : cells.begin()->first;
    }

    int RightX(int y) const {
        const auto cells = Cells(y);
        return cells.empty() ? -1 : cells.rbegin()->first;
    }

    Rgb ColorAt(int x, int y) const {
        const auto op = f->TextAt(x, y);
        return op ? op->color : 0;
    }

    std::vector<CanvasOp> Lines(Rgb color, int width) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : f->OpsOf(CanvasOp::Line)) {
            if (op.color == color && op.width == width) out.push_back(op);
        }
        return out;
    }

    std::vector<CanvasOp> TextsOf(int size, Rgb color) const {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : f->OpsOf(CanvasOp::Text)) {
            if (op.font.size == size && op.color == color) out.push_back(op);
        }
        return out;
    }

    QString StepStream(int minY) const { return f->StepStream(minY, S); }
    QString AnswerLine() const { return f->AnswerLine(); }
};
