#pragma once

// Shared by the companion window tests: a stand-in for the main window and waiting for the
// window system.

#include <QApplication>
#include <QTest>
#include <QWidget>

// Activation goes through the window system even offscreen; wait until it has arrived.
inline bool WaitActive(QWidget& window) {
    return QTest::qWaitFor([&window] { return window.isActiveWindow(); }, 2000);
}

// A shown, active top-level window where the board would be.
struct MainStandIn {
    QWidget window;

    MainStandIn() {
        window.setGeometry(200, 150, 500, 300);
        window.show();
        window.activateWindow();
        WaitActive(window);
    }
    QRect Frame() const { return window.frameGeometry(); }
};
