#pragma once

// Colours of the panel and the conditions window, set the same way in both.

#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QPalette>
#include <QWidget>

namespace widgetstyle {

inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kLime(0, 255, 0);
inline const QColor kAqua(0, 255, 255);
inline const QColor kWhite(255, 255, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kCream(255, 251, 240);
inline const QColor kFuchsia(255, 0, 255);
inline const QColor kGreen(0, 128, 0);
inline const QColor kGray(128, 128, 128);

// The panel and the conditions window are painted in the board's own light colours, so
// their text is dark whatever the desktop's palette: a dark desktop theme would otherwise
// write white text on their yellow and white grounds.
inline QPalette LightPalette(const QColor& background) {
    QPalette palette(QColor(239, 239, 239)); // light buttons with black text
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

// A widget on a background of its own, with black text.
inline void Fill(QWidget* widget, const QColor& background) {
    widget->setAutoFillBackground(true);
    widget->setPalette(LightPalette(background));
}

// Captions that kept the desktop's text colour get black: the grounds they stand on are the
// board's light colours, and a group's style sheet does not hand its colours down. Captions
// given a colour of their own (red notes, blue marks) keep it.
inline void KeepTextDark(QWidget* top) {
    const QColor desktopText = QApplication::palette().color(QPalette::WindowText);
    for (QWidget* child : top->findChildren<QWidget*>()) {
        if (!child->styleSheet().isEmpty()) continue;
        QPalette palette = child->palette();
        const QColor text = palette.color(QPalette::WindowText);
        if (text != desktopText && text != QColor(Qt::black)) continue;
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        child->setPalette(palette);
    }
}

inline void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// A framed group on a coloured ground whose caption sits in the top edge of the frame, which
// keeps small groups compact.
inline void StyleGroup(QGroupBox* group, const QColor& background,
                       const QColor& title = Qt::black) {
    group->setPalette(LightPalette(background));
    const QString name = group->objectName();
    group->setStyleSheet(
        QStringLiteral(
            "QGroupBox#%1 { background-color: %2; color: black; border: 1px solid #8c8c8c;"
            " border-radius: 2px; margin-top: 0.6em; padding-top: 0.45em; }"
            "QGroupBox#%1::title { subcontrol-origin: margin; left: 4px; top: 0px;"
            " padding: 0px 2px; color: %3; background-color: %2; }")
            .arg(name, background.name(), title.name()));
}

} // namespace widgetstyle
