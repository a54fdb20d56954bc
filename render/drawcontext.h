#pragma once

#include "model/boardstate.h"
#include "model/divisionrecord.h"
#include "model/settings.h"
#include "render/canvas.h"

#include <QString>

#include <optional>

// Message boxes and beeps raised while drawing or typing go through the window that owns
// the board, so that the core stays free of widgets and tests can see what was said.
class Notifier {
public:
    enum class Icon { None, Exclamation, Information };
    virtual ~Notifier() = default;
    virtual void Message(const QString& text, const QString& title, Icon icon) = 0;
    virtual void Beep() = 0;
};

// A renderer's own working positions during one drawing: the pen, the right edge and top
// column of a column layout, where the operator's label goes, and whether step gates still
// wait. The board starts it from its expression line.
struct DrawPen {
    int PenX = 0;
    int PenY = 0;
    int RightEdge = 0;
    int TopCol = 0;
    int OpLabelX = 0;
    int OpLabelY = 0;
    // 1 while the calculation is being drawn: step gates wait. The answer line ends it in
    // manual stepping, so that nothing after the answer waits.
    int ByougaChu = 0;
};

// What a drawing decides, for the board to keep when it is done.
struct DrawOutcome {
    std::optional<int> CursorX;    // after the last cell written
    bool CursorPhaseReset = false; // the blinking cursor starts a new period
    QString KotaeText;             // the answer as text ("7R1" for a remainder)
    // What the answer line showed (the remainder is "0" when none was shown).
    std::optional<QString> AnswerShown;
    QString RemainderShown;
    // A division until exact is carried to ten places, which the place controls then show.
    std::optional<int> PointMax;
};

// What a renderer reads, the surface it draws on, and what it decides.
struct DrawContext {
    Canvas& c;
    const BoardState& b;
    const Settings& s;
    const WarizanKiroku& w;
    Notifier& ui;
    DrawPen& pen;
    DrawOutcome& out;

    const CellMetrics& m() const { return b.Metrics; }
    const Palette& pal() const { return b.Colors; }
};
