#pragma once

// The board's character size: the bounds of the bigger and smaller commands and the size of
// the small carry and borrow figures.

#include <algorithm>

inline constexpr int kMinCharSize = 5;
inline constexpr int kMaxCharSize = 50;

// One point bigger, at most 50; a size above 50 (from the font chooser) comes back in one step.
constexpr int BiggerCharSize(int digitSize) {
    return std::min(digitSize + 1, kMaxCharSize);
}

// One point smaller, at least 5; a size below 5 comes back in one step.
constexpr int SmallerCharSize(int digitSize) {
    return std::max(digitSize - 1, kMinCharSize);
}

// The carry figures start at four tenths of the size read at start-up and are half the size
// after any later change, truncated both times.
constexpr int StartupCarrySize(int fontSize) {
    return fontSize * 2 / 5;
}
constexpr int CarrySizeAfterChange(int digitSize) {
    return digitSize / 2;
}
