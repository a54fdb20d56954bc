#pragma once

#include "app/boardstate.h"
#include "app/settings.h"
#include "arith/division.h"
#include "render/canvas.h"

#include <QString>

// Message boxes and beeps raised while drawing or typing go through the window that owns
// the board, so that the core stays free of widgets and tests can see what was said.
class Notifier {
public:
    enum class Icon { None, Exclamation, Information };
    virtual ~Notifier() = default;
    virtual void Message(const QString& text, const QString& title, Icon icon) = 0;
    virtual void Beep() = 0;
};

// Everything a renderer reads and writes: the drawing surface, the board, the settings
// and the division record.
struct DrawContext {
    Canvas& c;
    BoardState& b;
    Settings& s;
    WarizanKiroku& w;
    Notifier& ui;

    const CellMetrics& m() const { return b.Metrics; }
    const Palette& pal() const { return b.Colors; }
};
