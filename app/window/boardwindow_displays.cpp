// Every display of a setting: the panel, the menus' check marks and the conditions window.

#include "app/window/boardwindow.h"

#include "app/conditions.h"
#include "windows/stepdialog.h"

#include <QAction>

// ShowToggle receives any nonzero flag as on. Nothing is shown while no panel has been built.
void BoardWindow::ShowCarries() {
    if (panel_) panel_->ShowToggle(SettingsPanel::Toggle::Carries, settings_.KURIAGARI != 0);
}

void BoardWindow::ShowBorrows() {
    if (panel_) panel_->ShowToggle(SettingsPanel::Toggle::Borrows, settings_.KURISAGARI != 0);
}

void BoardWindow::ShowLineBreak() {
    if (panel_) panel_->ShowToggle(SettingsPanel::Toggle::LineBreak, settings_.KAIGYO_FLAG != 0);
}

void BoardWindow::ShowLabels() {
    if (panel_) panel_->ShowToggle(SettingsPanel::Toggle::Labels, settings_.QQ_FLAG != 0);
}

void BoardWindow::ShowReferenceLines() {
    if (panel_) {
        panel_->ShowToggle(SettingsPanel::Toggle::ReferenceLines, settings_.SYOUPTLNDSP != 0);
    }
    // The repaint runs even without a panel, because the reference lines are drawn on the board
    // itself. FormPaint ends in AfterCommand, which refreshes every setting display again.
    FormPaint();
}

void BoardWindow::RendoDsp() {
    // Only the exact value 1 counts as on here, unlike the toggles above, which accept any nonzero
    // value.
    if (panel_) panel_->ShowRendo(settings_.RENDOFLAG == 1);
}

void BoardWindow::ShowShou0() {
    if (panel_) panel_->ShowShou0(settings_.SHOU0_DSP == 1);
}

void BoardWindow::ApplyQuotientCondition() {
    ShowSettingsOnPanel();
    // With RENDOFLAG 1 a changed quotient condition recalculates the board at once, then refreshes
    // scroll ranges and displays through AfterCommand.
    if (settings_.RENDOFLAG == 1) {
        board_->ReCalcButtonClick();
        AfterCommand();
    }
}

void BoardWindow::ApplyStepSettings() {
    // The number shown is reset to ENZANSPEED, so a delay changed earlier by keys stops being
    // displayed.
    stepNumberShown_ = settings_.ENZANSPEED;
    ShowSettingsOnPanel();
    // Manual stepping means STEPFLAG 1 without AUTOSTEP 1. In that case the conditions window is
    // hidden and joukenShown_ records that it is.
    const bool manual = settings_.AUTOSTEP != 1 && settings_.STEPFLAG == 1;
    if (manual && conditions_) {
        conditions_->hide();
        joukenShown_ = 0;
    }
    // Paced steps show the dialog too while it has words to say.
    const bool pacedWords = settings_.AUTOSTEP == 1 && settings_.StepWordsShown == 1;
    if (stepDialog_) stepDialog_->setVisible(manual || pacedWords);
    ShowStepInDialog();
}

void BoardWindow::ShowSettingsOnPanel() {
    if (!panel_) {
        // The panel is built lazily, and only when it should be visible. With no panel and
        // PANELFLAG other than 1, nothing is shown.
        if (settings_.PANELFLAG != 1) return;
        BuildPanel();
    }
    const Settings& s = settings_;
    using Toggle = SettingsPanel::Toggle;
    panel_->setVisible(s.PANELFLAG == 1);
    panel_->ShowToggle(Toggle::Carries, s.KURIAGARI != 0);
    panel_->ShowToggle(Toggle::Borrows, s.KURISAGARI != 0);
    panel_->ShowToggle(Toggle::LineBreak, s.KAIGYO_FLAG != 0);
    panel_->ShowToggle(Toggle::Labels, s.QQ_FLAG != 0);
    panel_->ShowToggle(Toggle::ReferenceLines, s.SYOUPTLNDSP != 0);
    panel_->ShowRendo(s.RENDOFLAG == 1);
    panel_->ShowShou0(s.SHOU0_DSP == 1);
    panel_->LayoutDivisionGroup(s.SHOU_ITI);
    // While dividing until exact the up-downs keep the place they had, for the way back: every
    // command that moves the place writes it to PNTDSPFLAG00 as well.
    const int place = s.SHOU_ITI == kShouUntilExact ? s.PNTDSPFLAG00 : s.POINTMAX;
    // For example, dividing until exact with PNTDSPFLAG00 3 and POINTMAX 10 shows 3, the place
    // kept for the way back.
    panel_->ShowPlace(place, QuotientPlaceMinimum(s.SHOU_ITI));
    panel_->ShowStepMode(s.AUTOSTEP, s.STEPFLAG);
    panel_->ShowStepNumber(stepNumberShown_);
    panel_->ShowColourScheme(s.DSP_CL_TYPE);
}

void BoardWindow::RefreshSettingDisplays() {
    const Settings& s = settings_;
    ShowSettingsOnPanel();

    // Main-menu and popup entries for the same setting get the same mark. A null action is skipped
    // below.
    const std::pair<QAction*, bool> marks[] = {
        {menus_.panelMain, s.PANELFLAG == 1},      {menus_.panelPopup, s.PANELFLAG == 1},
        {menus_.jk1stMain, s.JK1ST_FLAG != 0},     {menus_.jk1stPopup, s.JK1ST_FLAG != 0},
        {menus_.stepMain, s.STEPFLAG == 1},        {menus_.stepPopup, s.STEPFLAG == 1},
        {menus_.mulSplit, s.MulSplitZeros == 1},   {menus_.divCancel, s.DivCancelZeros == 1},
        {menus_.partialSum, s.PartialSumAdd == 1},
    };
    for (const auto& [action, on] : marks) {
        if (action) action->setChecked(on);
    }

    // The conditions window reads the settings itself, and only if it has been created.
    if (conditions_) conditions_->ShowSettings();
}
