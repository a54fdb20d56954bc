#pragma once

#include "app/board.h"
#include "app/boardhost.h"
#include "app/keytable.h"
#include "app/stepplayer.h"
#include "app/window/mainmenus.h"
#include "app/window/qtmeasurer.h"
#include "app/window/settingspanel.h"
#include "model/divisionrecord.h"
#include "model/settings.h"
#include "render/shoujouken.h"
#include "windows/conditionswindow.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTimer>
#include <deque>
#include <functional>

class BoardWidget;
class FontChooser;
class FaceWindow;
class KeypadWindow;
class StepDialog;
class WorksheetDialog;

// The blackboard window: owns the settings, the board and its step player, the settings panel,
// the menus and the conditions window, and carries out the commands of the key table.
class BoardWindow : public QMainWindow, public BoardHost {
    Q_OBJECT
public:
    // settingsPath: the settings file; empty means pim_m30.ini beside the executable or in the
    // user's configuration folder (see ChooseSettingsLocation).
    explicit BoardWindow(const QString& settingsPath = QString(), QWidget* parent = nullptr);
    ~BoardWindow() override;
    // The first show puts the window on screen and then furnishes it (menus, fonts, the first
    // drawing) before it is painted.
    void setVisible(bool visible) override;

    Board& board() { return *board_; }
    Settings& settings() { return settings_; }
    StepPlayer& player() { return *player_; }
    QString SettingsPath() const; // where the settings are written at close
    // The settings panel, made when it is first needed: at a start with the panel hidden the
    // board is on screen without waiting for its controls.
    SettingsPanel* Panel();
    // The conditions window, made when it is first needed; until then the settings themselves
    // say what its boxes would.
    ConditionsWindow* Conditions();
    const MainMenus& Menus() const { return menus_; }

    // The key table's entry point; the window sees keys before its controls.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A key press handled by the key table once the current event is over, as if typed.
    void PostKey(int key);
    // Runs a command now, or after the drawing that is being unfolded.
    void WhenIdle(std::function<void()> command);
    void StepModeToggle();
    void FormPaint();

    // Settings panel and menu commands.
    void TogglePanel();
    void ToggleCarries();
    void ToggleBorrows();
    void ToggleLineBreak();
    void ToggleLabels();
    void ToggleReferenceLines();
    void IroChange();
    void ChoosePanelPlace(int position);
    void ToggleShou0();
    void ToggleFace();
    void PimImgDsp();
    void ToggleConditionsAtStart();
    void TogglePartialSumAdd();
    void ToggleMulSplitZeros();
    void ToggleDivCancelZeros();
    void RestoreWindowBounds();
    void MaximizeWindow();
    void DefaultWindowBounds();
    void SokudoClick();
    void OpenJoukenClick();
    void PostStepModeKey();
    void ShowHelp();
    void ShowHomePage();
    void Quit();
    void ShowAbout();
    void PrintBoard();
    // The calculation saved as a picture (PNG, SVG or PDF), copied (Ctrl+C), and worksheets.
    void SaveBoardImage();
    bool SaveBoardImageTo(const QString& path);
    void CopyBoard();
    void MakeWorksheet();
    WorksheetDialog* Worksheet() const { return worksheet_; }
    // I and F8: the keypad put aside or brought back.
    void ToggleKeypad();
    FaceWindow* Face() const { return face_; }
    KeypadWindow* Keypad() const { return keypad_; }
    StepDialog* Steps() const { return stepDialog_; }
    // Shows the companion windows beside the board, making them first if need be.
    void ShowCompanions();
    // J and F6: the conditions window shown or hidden.
    void ToggleConditionsWindow();
    bool JoukenShown() const { return joukenShown_ == 1; }

    // Character size and font.
    void newFont(const QString& face, int size);
    void MojiBigButtonClick();
    void MojiSmallButtonClick();
    void ChooseFont();

    // BoardHost
    void Message(const QString& text, const QString& title, Icon icon) override;
    void Beep() override;
    void SetCompanionsEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    int ScrollBarPosition() const override;
    void SetScrollBarPosition(int position) override;

    std::optional<ShouJoukenBoxes> QuotientConditionBoxes() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Tick();
    void KaigyouToggle();
    void ChooseColourScheme(int index);
    // The quotient place chosen on either up-down.
    void SetQuotientPlace(int position);
    void SetJoukenShown(bool shown);
    void ApplyChosenFont();

    // Displays of the settings.
    void ShowCarries();
    void ShowBorrows();
    void ShowLineBreak();
    void ShowLabels();
    void ShowReferenceLines();
    void RendoDsp();
    void ShowShou0();
    void ApplyQuotientCondition();
    void ApplyStepSettings();
    // Every display of a setting, on the panel, in the menus and in the conditions window.
    void RefreshSettingDisplays();

    void Furnish();
    void BuildPanel();
    // Brings the panel's controls in line with the settings, making the panel first when it is
    // to be seen; a hidden panel that was never made is left unmade.
    void ShowSettingsOnPanel();
    // Makes the face, keypad, conditions and step windows once, in that order.
    void EnsureCompanions();
    void CreateFaceAndKeypad();
    void CreateStepDialog();
    void WatchCompanionFocus();
    bool CompanionHoldsKeysItCannotUse(const QWindow* focus) const;
    void ReturnFocusSoon(int tries);
    void HideCompanions();
    void FollowWithCompanions();
    void AnimateFace();
    bool CompanionHoldsFocus() const;
    void CreateConditionsWindow();
    void ConnectConditionsWindow();
    // What the board shows of a display option the conditions window switched.
    void ShowConditionsOption(ConditionsWindow::Option option);
    void PlaceConditionsWindow();
    void Execute(const KeyCommand& command);
    void HandleKeyWhileDrawing(int key, Qt::KeyboardModifiers modifiers);
    void CancelDrawing();
    void StepGo();
    void StepBack();
    // The step dialog's count and words follow the player.
    void ShowStepInDialog();
    void AfterCommand();
    void DrawingFinished();
    void UpdateCompanionsEnabled();
    void ToggleAndRepaint(int Settings::*flag);
    void ChangePointMax(int delta);
    void ShowStepDelay();
    void ApplyWindowPalette();
    void ScrollBarMoved(int value);
    // The scroll bars' ranges from what the board shows: a horizontal bar for a drawing
    // wider than the board, a vertical range down to the last row of a tall one.
    void UpdateScrollRanges();
    // The first place of the window: most of the screen at a first start, the stored place
    // brought onto a screen and fitted to it otherwise.
    void PlaceAtStart();
    // The face and the keypad outside the board, along its right edge, when the screen has
    // room there; false when it has none.
    bool PlaceFaceAndKeypadOutside(const QRect& frame);
    void PlacePanel();
    bool ReportEmptyBoard(const QString& text);

    QString appDir_;
    QString settingsPath_;
    // Why the settings file was not read at start; while set, it is not written at close.
    QString settingsRefusal_;
    QString settingsReadPath_; // where the settings were read: beside the program, or not
    bool refusalSaid_ = false;
    Settings settings_;
    WarizanKiroku division_;
    QtMeasurer measurer_;
    std::unique_ptr<Board> board_;
    std::unique_ptr<StepPlayer> player_;
    BoardWidget* boardWidget_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QScrollBar* hScrollBar_ = nullptr;
    SettingsPanel* panel_ = nullptr;
    int stepNumberShown_ = 0; // the panel's step number, also while the panel is not made
    MainMenus menus_;
    FontChooser* fontChooser_ = nullptr;
    ConditionsWindow* conditions_ = nullptr;
    FaceWindow* face_ = nullptr;
    KeypadWindow* keypad_ = nullptr;
    StepDialog* stepDialog_ = nullptr;
    WorksheetDialog* worksheet_ = nullptr;
    bool companionsShown_ = false;
    QTimer timer_;

    QRect rememberedBounds_; // RestoreWindowBounds returns to it; MaximizeWindow replaces it
    int pageHeight_ = 0;
    int closing_ = 0;
    bool furnished_ = false;
    int faceTicks_ = 0;
    int joukenShown_ = 0;
    bool settingScroll_ = false;
    bool companionsHeld_ = false;
    // The pupil went back into a drawing that had finished: keys other than the step keys
    // end the look back at once instead of waiting for the last step.
    bool lookingBack_ = false;
    std::deque<std::function<void()>> pending_;
};
