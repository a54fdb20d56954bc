#pragma once

// Colours of the panel and the conditions window, set the same way in both.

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

// A widget on a background of its own, with black text.
inline void Fill(QWidget* widget, const QColor& background) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(palette);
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
    const QString name = group->objectName();
    group->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid #8c8c8c;"
                       " border-radius: 2px; margin-top: 0.6em; padding-top: 0.45em; }"
                       "QGroupBox#%1::title { subcontrol-origin: margin; left: 4px; top: 0px;"
                       " padding: 0px 2px; color: %3; background-color: %2; }")
            .arg(name, background.name(), title.name()));
}

} // namespace widgetstyle
