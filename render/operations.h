#pragma once

// What each of the four operators means on the board, in one table: the key that types it,
// the sign drawn for it, the renderers that draw it, the digit limits the entry holds it to,
// and the check "=" makes before drawing.

#include "render/drawcontext.h"

#include <QChar>
#include <QString>
#include <QStringView>

// A renderer draws the whole written calculation; 1 when drawn, -10 when the operands
// cannot be drawn.
using Renderer = int (*)(DrawContext&);

// A limit on the digits of a term; the entry refuses the key that breaks it with `message`.
struct DigitLimit {
    enum class Term { First, Second, Either, Both };
    Term term;
    int maxDigits;
    QStringView message;
};

// Refuses an expression at "=" (telling the user why) or prepares what drawing needs.
using EqualCheck = bool (*)(const Expression& typed, Settings& s, WarizanKiroku& w, Notifier& ui);

struct Operation {
    QChar key;        // as typed: + - * /
    QStringView sign; // as drawn: ＋ － × ÷
    Renderer integer; // whole numbers
    Renderer decimal; // a point in either term
    // A renderer chosen instead of `integer` while a run-time option is on (partial sums).
    int Settings::*alternativeFlag;
    Renderer alternative;
    const DigitLimit* limits; // checked in order; the last one broken is the one reported
    int limitCount;
    EqualCheck acceptAtEqual; // null: every expression is drawn
};

// The operation typed with `key`, or null for a key that is no operator.
const Operation* OperationFor(QChar key);

// The renderer for the working copy of an expression.
Renderer RendererFor(const Operation& op, const Settings& s, bool decimals);
