// The bare window on its own, started and measured the same way as the board (see
// startup_compare.sh).

#include "bench/bare_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return app.exec();
}
