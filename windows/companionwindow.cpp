#include "windows/companionwindow.h"

#include <QWidget>

void ReturnFocusToBoard(QWidget* mainWindow) {
    if (mainWindow == nullptr || mainWindow->isActiveWindow()) return;
    mainWindow->activateWindow();
}
