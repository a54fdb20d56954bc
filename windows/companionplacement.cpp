#include "windows/companionplacement.h"

#include <QWidget>

namespace {

struct Offset {
    Companion companion;
    bool fromBottom; // top measured from the main window's bottom edge instead of its top
    int dy;
    int fromRight; // left = main right edge - fromRight
};

constexpr Offset kOffsets[] = {
    {Companion::Keypad, true, -220, 210},
    {Companion::Conditions, false, 230, 290},
    {Companion::StepGo, false, 300, 220},
    {Companion::Face, false, 60, 180},
};

} // namespace

QPoint FollowPosition(Companion companion, const QRect& mainFrame) {
    for (const Offset& o : kOffsets) {
        if (o.companion != companion) continue;
        const int top = mainFrame.y() + (o.fromBottom ? mainFrame.height() : 0) + o.dy;
        return {mainFrame.x() + mainFrame.width() - o.fromRight, top};
    }
    return mainFrame.topLeft();
}

void FollowMainWindow(QWidget& window, Companion companion, const QRect& mainFrame) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    window.move(FollowPosition(companion, mainFrame));
}
