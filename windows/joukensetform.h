#pragma once

#include "render/shoujouken.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
struct Settings;
class TKokubanFormM;

// The conditions window: nearly every setting in one always-on-top tool window. Every control
// acts at once on the settings and on the main window; there is no OK or Cancel.
class TJoukenSetFormM : public QWidget {
    Q_OBJECT
public:
    explicit TJoukenSetFormM(TKokubanFormM& main);

    // Fills the controls from the settings once the main window stands.
    void FormCreate();
    // Shows the settings as they now are, without running any control's action.
    void ShowSettings();
    // The step-time up-down shows a value without taking it.
    void ShowStepTime(int value);

    // The three quotient condition boxes as ticked, and SHOU_ITI read back from them.
    ShouJoukenBoxes Boxes() const;
    int RefreshShouJouken();
    // Lays the quotient group out for SHOU_ITI.
    void GB3Set();
    // PaiText from PaiKeta, and the hints that show it.
    void pai_Set();

    // For tests and screenshots: the control of that designer name.
    QWidget* Control(const char* name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class ActionScope;

    void BuildControls();
    QWidget* BuildDisplayGroup();
    QWidget* BuildSizeGroup();
    QWidget* BuildStepModeGroup();
    QWidget* BuildColourGroup();
    QWidget* BuildStepGroup();
    QWidget* BuildPaiGroup();
    QWidget* BuildQuotientGroup();
    void Connect();
    bool Quiet() const { return filling_ == 1 || syncing_; }
    void SetBox(QCheckBox* box, bool ticked);

    void FormActivate();
    void Button1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();
    void CheckBox9Click();
    void CheckBox10Click();
    void CheckBox11Click();
    void CheckBox12Click();
    void CheckBox13Click();
    void CheckBox14Click();
    void CheckBox15Click();
    void CheckBox16Click();
    void RadioGroup1Click(int index);
    void UpDown1Click(int position);
    void UpDown2Click(int position);
    void UpDown3Click(int position);
    void SpeedButton3Click();

    TKokubanFormM& main_;
    Settings& s_;

    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QCheckBox* CheckBox14 = nullptr;
    QCheckBox* CheckBox15 = nullptr;
    QCheckBox* CheckBox16 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QSpinBox* UpDown2 = nullptr;
    QSpinBox* UpDown3 = nullptr;
    QLabel* Panel2 = nullptr;
    QLabel* placeLabel_ = nullptr;

    int filling_ = 0;
    int layout_ = 0;
    int refusalArmed_ = 1;
    bool syncing_ = false;
    int actionDepth_ = 0;
};
