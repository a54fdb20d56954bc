// Start-up probe: starts either the real board window or a bare Qt window and exits as soon
// as the first paint of that window has been done. Timing the whole process from outside
// (for example with /usr/bin/time -v, several runs) gives the time from start to the first
// painted board and the peak memory, next to a bare window measured the same way.

#include "app/window/boardwidget.h"
#include "app/window/boardwindow.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        // The same line of text as the bare window of startup_compare.sh: reading the fonts
        // belongs to any window that shows a word.
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("123 + 989 = 1112"));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

// Quits once a BoardWidget has finished its first paint event.
class FirstPaintWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<BoardWidget*>(watched)) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    if (bare) {
        BareWindow window;
        window.resize(500, 300);
        window.show();
        return app.exec();
    }
    FirstPaintWatcher watcher;
    app.installEventFilter(&watcher);
    BoardWindow window;
    window.show();
    const int result = app.exec();
    app.removeEventFilter(&watcher);
    return result;
}
