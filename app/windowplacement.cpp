#include "app/windowplacement.h"

#include <algorithm>

namespace {

// A first start takes three quarters of the screen: room for a long multiplication or
// division at the default size, and room beside it for the keypad and the face.
QRect FirstStart(const QRect& screen) {
    const int width = std::min(screen.width(), std::max(kMinBoardWidth, screen.width() * 3 / 4));
    const int height =
        std::min(screen.height(), std::max(kMinBoardHeight, screen.height() * 3 / 4));
    const int margin = std::min(24, std::max(0, (screen.width() - width) / 8));
    return {screen.x() + margin, screen.y() + std::min(margin, screen.height() - height), width,
            height};
}

// The strip a user grabs to move a window: if it is on no screen, the window is lost.
QRect TitleStrip(const QRect& bounds) {
    return {bounds.x(), bounds.y(), std::max(1, std::min(bounds.width(), 120)), 24};
}

} // namespace

QRect StartBounds(const QRect& stored, const std::vector<QRect>& screens, std::size_t primary) {
    if (screens.empty()) return stored.isEmpty() ? QRect(200, 200, 500, 300) : stored;
    const QRect& home = screens[std::min(primary, screens.size() - 1)];
    if (stored.isEmpty()) return FirstStart(home);

    // A projector unplugged since the last run takes the window with it: bring it home.
    const QRect strip = TitleStrip(stored);
    const auto shown = std::find_if(screens.begin(), screens.end(),
                                    [&](const QRect& s) { return s.intersects(strip); });
    const QRect& screen = shown == screens.end() ? home : *shown;
    QRect bounds = stored;
    if (shown == screens.end()) bounds.moveTopLeft(screen.topLeft());
    if (bounds.width() <= screen.width() && bounds.height() <= screen.height()) return bounds;
    // Larger than its screen: reduced to it, and standing on it.
    bounds.setSize(bounds.size().boundedTo(screen.size()));
    bounds.moveLeft(
        std::clamp(bounds.x(), screen.x(), screen.x() + screen.width() - bounds.width()));
    bounds.moveTop(
        std::clamp(bounds.y(), screen.y(), screen.y() + screen.height() - bounds.height()));
    return bounds;
}
