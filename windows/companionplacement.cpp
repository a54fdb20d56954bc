/*
 * Computes where the companion windows stand relative to the main window's frame. For following,
 * each companion has a fixed offset from the frame's right edge and from its top or bottom. A
 * second placement puts the face and the keypad side by side outside the frame's right edge, but
 * only when the available screen area has room. A window that is minimised or maximised is left
 * where it is.
 */
#include "windows/companionplacement.h"

#include <QWidget>

#include <algorithm>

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
        // Example: a frame at (100, 50) sized 800 x 600 puts the keypad at left 100 + 800 − 210 =
        // 690 and top 50 + 600 − 220 = 430.
        const int top = mainFrame.y() + (o.fromBottom ? mainFrame.height() : 0) + o.dy;
        return {mainFrame.x() + mainFrame.width() - o.fromRight, top};
    }
    // A companion with no entry in the table falls back to the frame's top-left corner.
    return mainFrame.topLeft();
}

std::optional<OutsidePlaces> PlacesOutside(const QRect& mainFrame, const QSize& face,
                                           const QSize& keypad, const QRect& available) {
    constexpr int kGap = 4;
    // The face drops a little while it talks; the keypad keeps clear of it.
    constexpr int kFaceDrop = kTalkingDrop;
    const int left = mainFrame.right() + 1 + kGap;
    const int widest = std::max(face.width(), keypad.width());
    // Both companions share one column, so the wider of the two decides whether it fits left of
    // the available area's right edge.
    if (left + widest - 1 > available.right()) return std::nullopt;
    const int faceTop = std::max(mainFrame.top(), available.top());
    // The keypad sits as low as the frame's bottom allows, but never closer under the face than
    // the face's height plus its talking drop and the gap.
    const int keypadTop = std::max(faceTop + face.height() + kFaceDrop + kGap,
                                   mainFrame.bottom() + 1 - keypad.height());
    if (keypadTop + keypad.height() - 1 > available.bottom()) return std::nullopt;
    return OutsidePlaces{{left, faceTop}, {left, keypadTop}};
}

void FollowMainWindow(QWidget& window, Companion companion, const QRect& mainFrame) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    window.move(FollowPosition(companion, mainFrame));
}
