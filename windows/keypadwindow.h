#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QToolButton;

// The on-screen keypad "<入力パネル>": digits, point, the four operators, "=", and the
// board's editing commands, for a pupil who enters the expression with the mouse. It
// forwards every button to its owner through the signals below and then hands the keyboard
// back to the board, so that typing goes on there.
//
// The owner connects CharTyped to the board's InputChar, the four command signals to the
// board's commands, and ConditionsClicked / PiClicked to its key table as F6 / P presses
// (queued, so that they are handled after the button's own handler has returned, as a key
// placed in the input queue would be).
class KeypadWindow : public QWidget {
    Q_OBJECT
public:
    // mainWindow owns the keypad, gets the focus back after a button and is the window the
    // keypad is placed beside. The keypad is not shown here: the owner shows it.
    explicit KeypadWindow(QWidget* mainWindow = nullptr);

    // Set when a character button is pressed, cleared when the keypad loses activation;
    // the main window's timer leaves the focus with the keypad while it is 1.
    int KeypadInUse() const { return keypadInUse_; }
    void SetKeypadInUse(int inUse) { keypadInUse_ = inUse; }

    // Places the keypad at the main window's lower right: top = bottom - 220, left = right -
    // leftFromRight (200 when created and when a repaint finds the main window moved; 210
    // when the main window is resized or moved, see FollowMainWindow).
    void PlaceBeside(const QRect& mainFrame, int leftFromRight = 200);
    void FormCreate();

    // The common routine of the character buttons: ch is typed on the board as if by key.
    void CharButtonClick(QChar ch);
    void BackSpaceButtonClick();
    void DeleteButtonClick();
    void HukkatuButtonClick();
    void RecalcButtonClick();
    void JoukenButtonClick();
    void PiButtonClick();

signals:
    void CharTyped(QChar ch);
    void BackSpaceClicked();
    void DeleteClicked();
    void RestoreClicked();
    void RecalcClicked();
    void ConditionsClicked(); // the F6 key: shows or hides the conditions window
    void PiClicked();         // the P key: types the pi text

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormDeactivate();

    QPointer<QWidget> mainWindow_;
    QFrame* panel_ = nullptr;
    int keypadInUse_ = 1;
};
