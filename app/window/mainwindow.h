#pragma once

#include "app/board.h"
#include "app/boardhost.h"
#include "app/keytable.h"
#include "app/settings.h"
#include "app/stepplayer.h"
#include "app/window/mainmenus.h"
#include "app/window/qtmeasurer.h"
#include "app/window/settingspanel.h"
#include "arith/division.h"
#include "render/shoujouken.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTimer>
#include <deque>
#include <functional>

class BoardWidget;
class FontChooser;
class TJoukenSetFormM;
class TFaceS;
class TInputFormM;
class TStepGoForm;

// The blackboard window: owns the settings, the board and its step player, the settings panel,
// the menus and the conditions window, and carries out the commands of the key table.
class TKokubanFormM : public QMainWindow, public BoardHost, public ShouJoukenSource {
    Q_OBJECT
public:
    // settingsPath: the settings file; empty means pim_m30.ini beside the executable.
    explicit TKokubanFormM(const QString& settingsPath = QString(), QWidget* parent = nullptr);
    ~TKokubanFormM() override;

    Board& board() { return *board_; }
    Settings& settings() { return settings_; }
    StepPlayer& player() { return *player_; }
    QString SettingsPath() const;
    SettingsPanel* Panel1() const { return panel_; }
    TJoukenSetFormM* JoukenSetForm() const { return jouken_; }
    const MainMenus& Menus() const { return menus_; }

    // The key table's entry point; the window sees keys before its controls.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A key press handled by the key table once the current event is over, as if typed.
    void PostKey(int key);
    // Runs a command now, or after the drawing that is being unfolded.
    void WhenIdle(std::function<void()> command);
    void StepModeToggle();
    void FormPaint();
    void Timer1Timer();

    // Settings panel and menu commands.
    void P1Click();
    void Panel2Click();
    void Panel3Click();
    void Panel4Click();
    void Panel6Click();
    void Panel7Click();
    void KaigyouToggle();
    void IroChange();
    void RadioGroup1Click(int index);
    void UpDown1Click(int position);
    // The quotient place chosen on either up-down.
    void SetQuotientPlace(int position);
    void SpeedButton7Click();
    void Button1Click();
    void PimImgDsp();
    void N12Click();
    void N10Click();
    void N11Click();
    void N15Click();
    void ResClick();
    void Z1Click();
    void N3Click();
    void SokudoClick();
    void OpenJoukenClick();
    void Y1Click();
    void Contents1Click();
    void HomePage1Click();
    void Exit1Click();
    void ShowAbout();
    void PrintBoard();
    // I and F8: the keypad put aside or brought back.
    void ToggleKeypad();
    TFaceS* FaceWindow() const { return face_; }
    TInputFormM* Keypad() const { return keypad_; }
    TStepGoForm* StepGoWindow() const { return stepGo_; }
    // Shows the companion windows beside the board, making them first if need be.
    void ShowCompanions();
    // J and F6: the conditions window shown or hidden.
    void ToggleJoukenSetForm();
    void SetJoukenShown(bool shown);
    bool JoukenShown() const { return joukenShown_ == 1; }

    // Displays of the settings.
    void Panel2dsp();
    void Panel3dsp();
    void Panel4dsp();
    void Panel6dsp();
    void Panel7dsp();
    void RendoDsp();
    void SB7_dsp();
    void GB2_set();
    void GB4Set();
    // Every display of a setting, on the panel, in the menus and in the conditions window.
    void RefreshSettingDisplays();

    // Character size and font.
    void newFont(const QString& face, int size);
    void MojiBigButtonClick();
    void MojiSmallButtonClick();
    void Font1Click();
    void FontDialog1Apply();

    // BoardHost
    void Message(const QString& text, const QString& title, Icon icon) override;
    void Beep() override;
    void SetCompanionsEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    int ScrollBarPosition() const override;
    void SetScrollBarPosition(int position) override;

    // ShouJoukenSource: the conditions window's three boxes.
    ShouJoukenBoxes ShouJoukenBoxStates() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildPanel();
    // Makes the face, keypad, conditions and step windows once, in that order.
    void EnsureCompanions();
    void CreateFaceAndKeypad();
    void CreateStepGo();
    void HideCompanions();
    void FollowWithCompanions();
    void AnimateFace();
    bool CompanionHoldsFocus() const;
    void CreateJoukenSetForm();
    void PlaceJoukenSetForm();
    void Execute(const KeyCommand& command);
    void HandleKeyWhileDrawing(int key, Qt::KeyboardModifiers modifiers);
    void CancelDrawing();
    void StepGo();
    void AfterCommand();
    void DrawingFinished();
    void UpdateCompanionsEnabled();
    void ToggleAndRepaint(int Settings::*flag);
    void ChangePointMax(int delta);
    void ShowStepDelay();
    void ApplyWindowPalette();
    void ScrollBarMoved(int value);
    void PlacePanel();

    QString appDir_;
    QString settingsPath_;
    Settings settings_;
    WarizanKiroku division_;
    QtMeasurer measurer_;
    std::unique_ptr<Board> board_;
    std::unique_ptr<StepPlayer> player_;
    BoardWidget* boardWidget_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    SettingsPanel* panel_ = nullptr;
    MainMenus menus_;
    FontChooser* fontChooser_ = nullptr;
    TJoukenSetFormM* jouken_ = nullptr;
    TFaceS* face_ = nullptr;
    TInputFormM* keypad_ = nullptr;
    TStepGoForm* stepGo_ = nullptr;
    bool companionsShown_ = false;
    QTimer timer1_;

    QRect rememberedBounds_; // ResClick returns to it; Z1Click replaces it
    int pageHeight_ = 0;
    int closing_ = 0;
    int faceTicks_ = 0;
    int joukenShown_ = 0;
    bool settingScroll_ = false;
    bool companionsHeld_ = false;
    std::deque<std::function<void()>> pending_;
};
