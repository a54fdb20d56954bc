#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// The companion windows stand at fixed places beside the main window and follow it when it
// is moved or resized.
enum class Companion { Keypad, Conditions, StepGo, Face };

// How far below the panel the face stands while it talks; the drop is the same whether the
// panel is shown or not.
inline constexpr int kTalkingDrop = 65;

// Where a companion stands after the main window (its frame, as frameGeometry() gives it)
// has been moved or resized.
QPoint FollowPosition(Companion companion, const QRect& mainFrame);

// Where the face and the keypad stand when the screen has room right of the board window:
// outside it, along its right edge, the face at the top and the keypad at the bottom, so that
// neither covers the calculation. Empty when there is no room (they then stand over the
// board's right side, at their follow positions). Sizes are the companions' frames.
struct OutsidePlaces {
    QPoint face;
    QPoint keypad;
};
std::optional<OutsidePlaces> PlacesOutside(const QRect& mainFrame, const QSize& face,
                                           const QSize& keypad, const QRect& available);

// Moves window to its follow position, unless it is minimised or maximised: a window the
// user has put aside stays where it is.
void FollowMainWindow(QWidget& window, Companion companion, const QRect& mainFrame);
