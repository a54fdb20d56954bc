#pragma once

#include <Qt>

class QWidget;

// A companion window: a small tool window that stays on top, with a title bar but no system
// buttons (the main window's keys and menus show and hide it).
inline constexpr Qt::WindowFlags kCompanionWindowFlags =
    Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Makes window a companion for the window manager as well. Some window managers give a tool
// window a close, a minimise and a maximise button whatever its hints say, and minimising a
// window that belongs to the main window minimises every window of the program; a window
// announced as a tool bar keeps only the close button. Call once from the companion's
// constructor.
void MarkAsCompanion(QWidget& window);

// The width a companion needs for the window manager to show its whole title beside the
// title bar's icon and close button; never less than clientWidth.
int TitleFittingWidth(const QWidget& window, int clientWidth);

// Gives the keyboard back to the board: the main window becomes the active window, so
// typing goes on there. Nothing happens without a main window or when it has the keyboard
// already.
void ReturnFocusToBoard(QWidget* mainWindow);
