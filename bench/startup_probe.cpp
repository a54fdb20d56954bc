// Start-up probe: starts either the real board window or a bare Qt window and exits as soon
// as the first paint of that window has been done. Timing the whole process from outside
// (for example with /usr/bin/time -v, several runs) gives the time from start to the first
// painted board and the peak memory, next to a bare window measured the same way.

#include "app/window/boardwidget.h"
#include "app/window/boardwindow.h"
#include "bench/bare_window.h"

#include <QApplication>
#include <QTimer>
#include <cstring>

namespace {

// Quits once a widget of type Painted has finished its first paint event.
template <typename Painted> class FirstPaintWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && dynamic_cast<Painted*>(watched)) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

// Shows a Window and runs until the widget that shows its content (Painted) is painted.
template <typename Window, typename Painted> int UntilFirstPaint(QApplication& app) {
    FirstPaintWatcher<Painted> watcher;
    app.installEventFilter(&watcher);
    Window window;
    window.show();
    const int result = app.exec();
    app.removeEventFilter(&watcher);
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    return bare ? UntilFirstPaint<BareWindow, BareWindow>(app)
                : UntilFirstPaint<BoardWindow, BoardWidget>(app);
}
