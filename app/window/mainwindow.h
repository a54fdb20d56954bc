#pragma once

#include "app/board.h"
#include "app/boardhost.h"
#include "app/keytable.h"
#include "app/settings.h"
#include "app/stepplayer.h"
#include "app/window/qtmeasurer.h"
#include "arith/division.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTimer>
#include <deque>

class BoardWidget;

// The blackboard window: owns the settings, the board and its step player, and carries out
// the commands of the key table.
class TKokubanFormM : public QMainWindow, public BoardHost {
    Q_OBJECT
public:
    explicit TKokubanFormM(QWidget* parent = nullptr);
    ~TKokubanFormM() override;

    Board& board() { return *board_; }
    Settings& settings() { return settings_; }
    StepPlayer& player() { return *player_; }
    QString SettingsPath() const;

    // The key table's entry point; the window sees keys before its controls.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void StepModeToggle();
    void FormPaint();
    void Timer1Timer();

    // BoardHost
    void Message(const QString& text, const QString& title, Icon icon) override;
    void Beep() override;
    void SetCompanionsEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    int ScrollBarPosition() const override;
    void SetScrollBarPosition(int position) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Execute(const KeyCommand& command);
    void HandleKeyWhileDrawing(int key, Qt::KeyboardModifiers modifiers);
    void CancelDrawing();
    void StepGo();
    void AfterCommand();
    void DrawingFinished();
    void ToggleAndRepaint(int Settings::*flag);
    void IroChange();
    void KaigyouToggle();
    void ScrollBarMoved(int value);

    QString appDir_;
    Settings settings_;
    WarizanKiroku division_;
    QtMeasurer measurer_;
    std::unique_ptr<Board> board_;
    std::unique_ptr<StepPlayer> player_;
    BoardWidget* boardWidget_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QTimer timer1_;

    int pageHeight_ = 0;
    int closing_ = 0;
    int faceTicks_ = 0;
    bool settingScroll_ = false;
    bool companionsHeld_ = false;
    std::deque<std::pair<int, Qt::KeyboardModifiers>> pendingKeys_;
};
