#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The companion windows stand at fixed places beside the main window and follow it when it
// is moved or resized.
enum class Companion { Keypad, Conditions, StepGo, Face };

// Where a companion stands after the main window (its frame, as frameGeometry() gives it)
// has been moved or resized.
QPoint FollowPosition(Companion companion, const QRect& mainFrame);

// Moves window to its follow position, unless it is minimised or maximised: a window the
// user has put aside stays where it is.
void FollowMainWindow(QWidget& window, Companion companion, const QRect& mainFrame);
