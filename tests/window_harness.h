#pragma once

// A blackboard window on a settings file of its own, with its messages and beeps recorded
// instead of shown.

#include "app/settingsfile.h"
#include "app/window/boardwindow.h"
#include "app/window/settingspanel.h"
#include "model/settings.h"
#include "windows/conditionswindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

struct Said {
    QString text;
    QString title;
    bool operator==(const Said&) const = default;
};

inline void PrintTo(const Said& said, std::ostream* os) {
    *os << said.title.toStdString() << ": " << said.text.toStdString();
}

class RecordingWindow : public BoardWindow {
public:
    using BoardWindow::BoardWindow;
    void Message(const QString& text, const QString& title, Icon) override {
        said.push_back({text, title});
    }
    void Beep() override { ++beeps; }

    std::vector<Said> said;
    int beeps = 0;
};

class WindowTest : public ::testing::Test {
public:
    // Starts the window on a file holding `ini` (none when empty).
    RecordingWindow& Start(const QByteArray& ini = {}) {
        if (!ini.isEmpty()) {
            QFile file(Path());
            if (file.open(QIODevice::WriteOnly)) file.write(ini);
        }
        window = std::make_unique<RecordingWindow>(Path());
        window->show();
        // The companion windows follow the board's first paint.
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->Keypad() != nullptr; }, 2000));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 2000));
        return *window;
    }

    // Closes the window as the user does and reads back what it wrote.
    Settings CloseAndRead() {
        window->close();
        window.reset();
        return LoadSettings(Path());
    }

    QString Path() const { return dir.filePath(QStringLiteral("pim_m30.ini")); }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
        Settle();
    }
    // Types an expression as the numeric pad would.
    void Type(const char* keys) {
        for (const char* k = keys; *k; ++k) {
            const char ch = *k;
            const int key = ch == '='   ? Qt::Key_Return
                            : ch == '/' ? Qt::Key_Slash
                            : ch == '+' ? Qt::Key_Plus
                            : ch == '-' ? Qt::Key_Minus
                            : ch == '*' ? Qt::Key_Asterisk
                            : ch == '.' ? Qt::Key_Period
                                        : Qt::Key_0 + (ch - '0');
            Key(key, ch == '-' ? Qt::KeypadModifier : Qt::NoModifier);
        }
    }
    // Gives the activation back to the board after another window took it.
    void Reactivate() {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 2000));
    }
    // Keys the panel and the menus place in the queue are handled here.
    static void Settle() { QCoreApplication::processEvents(); }

    Settings& S() { return window->settings(); }
    BoardState& B() { return window->board().State(); }
    SettingsPanel& Panel() { return *window->Panel(); }
    ConditionsWindow& Jouken() { return *window->Conditions(); }
    template <typename T = QWidget> T* PanelControl(const char* name) {
        return qobject_cast<T*>(Panel().Control(name));
    }
    QCheckBox* Box(const char* name) { return qobject_cast<QCheckBox*>(Jouken().Control(name)); }
    QSpinBox* Spin(const char* name) { return qobject_cast<QSpinBox*>(Jouken().Control(name)); }
    QString PanelText(const char* name) {
        auto* label = qobject_cast<QLabel*>(Panel().Control(name));
        return label ? label->text() : QString();
    }

    // A menu item by its caption, in the menu bar or the popup menu.
    QAction* Item(const QString& text) {
        std::vector<QAction*> all;
        for (QAction* top : window->menuBar()->actions()) {
            if (top->menu()) {
                const auto items = top->menu()->actions();
                all.insert(all.end(), items.begin(), items.end());
            }
        }
        const auto popup = window->Menus().popup->actions();
        all.insert(all.end(), popup.begin(), popup.end());
        for (QAction* action : all) {
            if (action->text().section(u'\t', 0, 0) == text) return action;
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }
    void Choose(const QString& text) {
        if (QAction* action = Item(text)) action->trigger();
        Settle();
    }

    QTemporaryDir dir;
    std::unique_ptr<RecordingWindow> window;
};
