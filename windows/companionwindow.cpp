#include "windows/companionwindow.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Room the window manager takes in a title bar besides the title: the window's icon, the
// close button and the gaps around them, with some to spare for larger themes.
constexpr int kTitleBarExtras = 64;

// The window type goes to the window system once the native window exists and before it is
// first shown; Qt drops it when it is set earlier.
class CompanionTypeSetter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
        }
        return false;
    }
};

} // namespace

void MarkAsCompanion(QWidget& window) {
    window.installEventFilter(new CompanionTypeSetter(&window));
}

int TitleFittingWidth(const QWidget& window, int clientWidth) {
    // Window managers draw titles in a bold face near the desktop's own size.
    QFont font = QApplication::font();
    font.setBold(true);
    const int title = QFontMetrics(font).horizontalAdvance(window.windowTitle());
    return std::max(clientWidth, title + kTitleBarExtras);
}

void ReturnFocusToBoard(QWidget* mainWindow) {
    if (mainWindow == nullptr) return;
    QWindow* board = mainWindow->window()->windowHandle();
    if (board == nullptr) {
        mainWindow->activateWindow();
        return;
    }
    if (QGuiApplication::focusWindow() == board) return;
    // Not QWidget::activateWindow: it does nothing while one of the board's own tool windows
    // has the focus, which is just when the board needs it back.
    board->requestActivate();
}
