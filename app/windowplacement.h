#pragma once

// Where the board window stands when the program starts: a first start fills most of the
// screen, a stored place is kept as long as it is still on some screen and fits it.

#include <QRect>

#include <vector>

inline constexpr int kMinBoardWidth = 500;
inline constexpr int kMinBoardHeight = 300;

// screens: the available area of each screen (without panels and docks); primary indexes
// the primary screen among them. stored: the bounds kept in the settings file, or an empty
// rectangle when the file held none. Returns the window's position and client size.
QRect StartBounds(const QRect& stored, const std::vector<QRect>& screens, std::size_t primary);
