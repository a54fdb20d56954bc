#pragma once

// The yardstick of the start-up benchmarks: a bare Qt window that paints one line of text and
// nothing else. Reading the fonts belongs to any window that shows a word.

#include <QPainter>
#include <QWidget>

class BareWindow : public QWidget {
public:
    BareWindow() {
        setWindowTitle(QStringLiteral("bare"));
        resize(500, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("123 + 989 = 1112"));
    }
};
