#pragma once

#include "model/boardstate.h"
#include "model/settings.h"
#include "render/drawcontext.h"
#include "render/shoujouken.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The conditions window: nearly every setting in one always-on-top tool window. Every control
// acts at once on the settings; there is no OK or Cancel.
//
// The window writes the settings and the board's state itself and tells its owner, through the
// signals below, what the owner has to show or draw again. The owner connects them directly:
// a control's action has finished only once the board shows its effect.
class ConditionsWindow : public QWidget {
    Q_OBJECT
public:
    // A display option that one of the boxes switched.
    enum class Option {
        Carries,
        Borrows,
        LineBreak,
        Rendo,
        ReferenceLines,
        Labels,
        MulSplitZeros,
        DivCancelZeros,
    };

    // boardWindow owns the window, which stands beside it. settings and board are the ones the
    // board window draws from; notifier says why a control refuses a choice. The window is not
    // shown here, and not filled until FormCreate.
    ConditionsWindow(QWidget* boardWindow, Settings& settings, BoardState& board,
                     Notifier& notifier);

    // Fills the controls from the settings once the owner has connected the signals.
    void FormCreate();
    // Shows the settings as they now are, without running any control's action.
    void ShowSettings();
    // The step-time up-down shows a value without taking it.
    void ShowStepTime(int value);

    // The three quotient condition boxes as ticked.
    ShouJoukenBoxes Boxes() const;
    // Lays the quotient group out for SHOU_ITI.
    void LayoutQuotientGroup();
    // PaiText from PaiKeta, and the hints that show it.
    void ShowPi();

    // For tests and screenshots: the control of that object name.
    QWidget* Control(const char* name) const;

signals:
    void FontClicked();
    void HelpClicked();
    void BiggerClicked();
    void SmallerClicked();
    // The window was put away, by its button or by closing it; also once at filling, where it
    // starts hidden.
    void Hidden();
    void OptionChanged(ConditionsWindow::Option option);
    // A colour scheme clicked, 0 for the blackboard and 1 for the whiteboard, even the one shown.
    void ColourChosen(int index);
    void StepSettingsChanged();
    void QuotientConditionChanged();
    void PlaceChosen(int position);
    // The actions that ran inside one another have all finished: every display of the settings
    // is due again.
    void ActionsFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class ActionScope;

    // Layout, in conditionswindow_layout.cpp.
    void BuildControls();
    QWidget* BuildDisplayGroup();
    QWidget* BuildSizeGroup();
    QWidget* BuildStepModeGroup();
    QWidget* BuildColourGroup();
    QWidget* BuildStepGroup();
    QWidget* BuildPiGroup();
    QWidget* BuildQuotientGroup();

    void Connect();
    bool Quiet() const { return filling_ == 1 || syncing_; }
    void SetBox(QCheckBox* box, bool ticked);

    void FormActivate();
    void CloseClick();
    void CarriesBoxClick();
    void BorrowsBoxClick();
    void LineBreakBoxClick();
    void RendoBoxClick();
    void RoundingBoxClick();
    void StepBeepBoxClick();
    void StepWordsBoxClick();
    void AutoStepBoxClick();
    void ManualStepBoxClick();
    void PartialSumBoxClick();
    void UntilExactBoxClick();
    void ToPlaceBoxClick();
    void ReferenceLinesBoxClick();
    void LabelsBoxClick();
    void MulSplitZerosBoxClick();
    void DivCancelZerosBoxClick();
    void ColourClick(int index);
    void StepTimeChanged(int position);
    void PlaceChanged(int position);
    void PiDigitsChanged(int position);
    void StandardPiClick();

    Settings& s_;
    BoardState& board_;
    Notifier& notifier_;

    QPushButton* closeButton_ = nullptr;
    QPushButton* fontButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* biggerButton_ = nullptr;
    QPushButton* smallerButton_ = nullptr;
    QPushButton* standardPiButton_ = nullptr;
    QCheckBox* carriesBox_ = nullptr;
    QCheckBox* borrowsBox_ = nullptr;
    QCheckBox* lineBreakBox_ = nullptr;
    QCheckBox* rendoBox_ = nullptr;
    QCheckBox* roundingBox_ = nullptr;
    QCheckBox* stepBeepBox_ = nullptr;
    QCheckBox* stepWordsBox_ = nullptr;
    QCheckBox* autoStepBox_ = nullptr;
    QCheckBox* manualStepBox_ = nullptr;
    QCheckBox* partialSumBox_ = nullptr;
    QCheckBox* untilExactBox_ = nullptr;
    QCheckBox* toPlaceBox_ = nullptr;
    QCheckBox* referenceLinesBox_ = nullptr;
    QCheckBox* labelsBox_ = nullptr;
    QCheckBox* mulSplitZerosBox_ = nullptr;
    QCheckBox* divCancelZerosBox_ = nullptr;
    QButtonGroup* colourButtons_ = nullptr;
    QSpinBox* stepTimeBox_ = nullptr;
    QSpinBox* placeBox_ = nullptr;
    QSpinBox* piDigitsBox_ = nullptr;
    QLabel* piHint_ = nullptr;
    QLabel* placeLabel_ = nullptr;

    int filling_ = 0;
    int layout_ = 0;
    int refusalArmed_ = 1;
    bool syncing_ = false;
    int actionDepth_ = 0;
};
