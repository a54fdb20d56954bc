#pragma once

#include <QFrame>
#include <QLabel>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QButtonGroup;

// A flat caption that acts on a click of the left button, as the panel's toggles and markers.
class ClickPanel : public QLabel {
    Q_OBJECT
public:
    explicit ClickPanel(const QString& caption, QWidget* parent = nullptr);
    // Background and text colour; nothing happens when they are already shown.
    void SetColours(const QColor& background, const QColor& text);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    QColor background_;
    QColor text_;
};

// The yellow settings panel across the top of the board. It only shows what it is
// told and reports clicks; the main window decides what a click does and what to show.
class SettingsPanel : public QFrame {
    Q_OBJECT
public:
    // The five setting toggles, in the order they stand on the panel.
    enum class Toggle { Carries, Borrows, LineBreak, Labels, ReferenceLines };

    static constexpr int kDesignHeight = 62;

    explicit SettingsPanel(QWidget* parent = nullptr);

    void ShowToggle(Toggle toggle, bool on);
    // The linkage marker "連".
    void ShowRendo(bool on);
    // The "●" button of the zero row.
    void ShowShou0(bool on);
    // The division group's captions and what it shows, for the quotient condition.
    void LayoutDivisionGroup(int shouIti);
    // The decimal place up-down; setting it from here runs no action.
    void ShowPlace(int position, int minimum);
    // The step group: mode label, the number box's state and its unit's colour.
    void ShowStepMode(int autoStep, int stepFlag);
    // The number of the step group's box.
    void ShowStepNumber(int value);
    void ShowColourScheme(int dspClType);

    // For tests and screenshots: the control of that object name.
    QWidget* Control(const char* name) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    void ToggleClicked(SettingsPanel::Toggle toggle);
    void CloseClicked();
    void ConditionsClicked();
    void Shou0Clicked();
    void BiggerClicked();
    void SmallerClicked();
    // A user's choice only; a display set from code does not report.
    void ColourChosen(int index);
    void PlaceChosen(int position);

private:
    void BuildToggles();
    void BuildDivisionGroup();
    void BuildSizeGroup();
    void BuildColourGroup();
    void BuildStepGroup();
    void FlowDivisionGroup();
    void FitToWidth();

    ClickPanel* toggles_[5] = {};
    ClickPanel* rendoMarker_ = nullptr;
    QGroupBox* divisionGroup_ = nullptr;
    QPushButton* divisionConditionsButton_ = nullptr;
    QPushButton* shou0Button_ = nullptr;
    QLabel* quotientCaption_ = nullptr;
    QLabel* placeUnit_ = nullptr;
    QLabel* placeNote_ = nullptr;
    QLabel* placeKeys_ = nullptr;
    QLabel* conditionNote_ = nullptr;
    QSpinBox* placeBox_ = nullptr;
    QGroupBox* sizeGroup_ = nullptr;
    QGroupBox* colourGroup_ = nullptr;
    QButtonGroup* colourButtons_ = nullptr;
    QGroupBox* stepGroup_ = nullptr;
    QPushButton* stepConditionsButton_ = nullptr;
    ClickPanel* stepMode_ = nullptr;
    QLineEdit* stepNumber_ = nullptr;
    QLabel* stepUnit_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    int closeX_ = 0; // where the "×" stands when the window is wide enough
    int shownShou0_ = -1;
    int shownRendo_ = -1;
    int shownLayout_ = -1;
    int shownStep_ = -1;
};
