// The yardstick of the start-up comparison: a bare Qt window that paints one line of text and
// nothing else, started and measured the same way as the board (see startup_compare.sh).

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("123 + 989 = 1112"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(500, 300);
    window.show();
    return app.exec();
}
