#pragma once

#include <Qt>

class QWidget;

// A companion window: a small tool window that stays on top, with a title bar but no system
// buttons (the main window's keys and menus show and hide it).
inline constexpr Qt::WindowFlags kCompanionWindowFlags =
    Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Gives the keyboard back to the board: the main window becomes the active window, so
// typing goes on there. Nothing happens without a main window or when it is active already.
void ReturnFocusToBoard(QWidget* mainWindow);
