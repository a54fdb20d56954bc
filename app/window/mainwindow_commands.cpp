// The commands of the settings panel and the menus.

#include "app/window/mainwindow.h"

#include "windows/faceform.h"

#include "app/conditions.h"
#include "app/window/help.h"
#include "windows/joukensetform.h"

#include <QMessageBox>

namespace {

// The panel's height, the same 65 that the constructor uses for PanelOffset.
constexpr int kPanelHeight = 65;
// The position and size N3Click restores.
const QRect kDefaultBounds(100, 100, 840, 780);

} // namespace

void TKokubanFormM::P1Click() {
    settings_.PANELFLAG = Toggled(settings_.PANELFLAG);
    // HARUFA follows the flag: 0 when hidden, 65 when shown.
    settings_.HARUFA = kPanelHeight * settings_.PANELFLAG;
    panel_->setVisible(settings_.PANELFLAG == 1);
    board_->R1Click();
    AfterCommand();
}

// The three toggles that have a key act through it, so that the key table stays the one place
// where they are carried out.
void TKokubanFormM::Panel2Click() {
    // The toggle itself is carried out later by the key table, once the current event is over.
    PostKey(Qt::Key_A);
    Panel2dsp();
}

void TKokubanFormM::Panel3Click() {
    PostKey(Qt::Key_S);
    Panel3dsp();
}

void TKokubanFormM::Panel6Click() {
    PostKey(Qt::Key_Q);
    Panel6dsp();
}

void TKokubanFormM::Panel4Click() {
    // The flag is toggled here; KaigyouToggle only clears and redraws the board, and not while
    // input is under way.
    settings_.KAIGYO_FLAG = Toggled(settings_.KAIGYO_FLAG);
    KaigyouToggle();
    Panel4dsp();
    AfterCommand();
}

void TKokubanFormM::KaigyouToggle() {
    if (board_->State().NyuryokuChu == 1) return;
    board_->GamenClear();
    board_->HomeDsp();
}

void TKokubanFormM::Panel7Click() {
    settings_.SYOUPTLNDSP = Toggled(settings_.SYOUPTLNDSP);
    Panel7dsp();
}

void TKokubanFormM::IroChange() {
    const BoardState& b = board_->State();
    if (b.NyuryokuChu == 1 && !b.SikiText.isEmpty()) {
        Beep();
        RefreshSettingDisplays(); // a radio button that was clicked returns to the scheme
        return;
    }
    settings_.DSP_CL_TYPE = Toggled(settings_.DSP_CL_TYPE);
    board_->ApplyPalette();
    ApplyWindowPalette();
    FormPaint();
}

void TKokubanFormM::RadioGroup1Click(int index) {
    // Choosing the scheme already shown changes nothing.
    if (index == (settings_.DSP_CL_TYPE == 1 ? 1 : 0)) {
        RefreshSettingDisplays();
        return;
    }
    IroChange();
}

void TKokubanFormM::UpDown1Click(int position) {
    // Position 0 is refused when POINTMAX and SHOU_ITI are both 1; the refresh puts the up-down
    // back to the stored value.
    if (settings_.POINTMAX == 1 && settings_.SHOU_ITI == 1 && position == 0) {
        Message(QStringLiteral("整数の位では四捨五入できません。\n設定を変えて下さい。"),
                QStringLiteral("ご注意!!"), Icon::None);
        RefreshSettingDisplays();
        return;
    }
    SetQuotientPlace(position);
}

void TKokubanFormM::SetQuotientPlace(int position) {
    // The place is stored both as POINTMAX and as PNTDSPFLAG00.
    settings_.POINTMAX = position;
    settings_.PNTDSPFLAG00 = position;
    if (settings_.RENDOFLAG == 1) board_->ReCalcButtonClick();
    AfterCommand();
}

void TKokubanFormM::SpeedButton7Click() {
    settings_.SHOU0_DSP = Toggled(settings_.SHOU0_DSP);
    SB7_dsp();
    // Unlike SetQuotientPlace, this always recalculates, whatever RENDOFLAG is.
    board_->ReCalcButtonClick();
    AfterCommand();
}

void TKokubanFormM::Button1Click() {
    settings_.PIMIMAGE = Toggled(settings_.PIMIMAGE);
    PimImgDsp();
}

void TKokubanFormM::PimImgDsp() {
    if (face_) face_->setVisible(settings_.PIMIMAGE == 1);
}

void TKokubanFormM::N12Click() {
    // Any nonzero value becomes 0, and 0 becomes 1.
    settings_.JK1ST_FLAG = settings_.JK1ST_FLAG != 0 ? 0 : 1;
    RefreshSettingDisplays();
}

void TKokubanFormM::N10Click() {
    settings_.PartialSumAdd = Toggled(settings_.PartialSumAdd);
    RefreshSettingDisplays();
}

void TKokubanFormM::N11Click() {
    settings_.MulSplitZeros = Toggled(settings_.MulSplitZeros);
    FormPaint();
}

void TKokubanFormM::N15Click() {
    settings_.DivCancelZeros = Toggled(settings_.DivCancelZeros);
    FormPaint();
}

void TKokubanFormM::ResClick() {
    showNormal();
    move(rememberedBounds_.topLeft());
    resize(rememberedBounds_.size());
}

void TKokubanFormM::Z1Click() {
    // Remembers the normal bounds before maximizing, so that ResClick can return to them.
    rememberedBounds_ = QRect(pos(), size());
    showMaximized();
}

void TKokubanFormM::N3Click() {
    showNormal();
    move(kDefaultBounds.topLeft());
    resize(kDefaultBounds.size());
}

void TKokubanFormM::SokudoClick() {
    // This only shows the conditions window; ToggleJoukenSetForm is the one that hides it.
    if (joukenShown_ == 1) return;
    EnsureCompanions();
    jouken_->show();
    joukenShown_ = 1;
    board_->HomeDsp();
    AfterCommand();
}

void TKokubanFormM::OpenJoukenClick() {
    // Goes through the J key, as if it had been typed.
    PostKey(Qt::Key_J);
}

void TKokubanFormM::Y1Click() {
    PostKey(Qt::Key_Y);
}

void TKokubanFormM::ToggleJoukenSetForm() {
    EnsureCompanions();
    // Hiding the window repaints the board; showing it does not.
    if (joukenShown_ == 1) {
        jouken_->hide();
        joukenShown_ = 0;
        FormPaint();
        return;
    }
    jouken_->show();
    joukenShown_ = 1;
}

void TKokubanFormM::Contents1Click() {
    if (!OpenHelpFile(HelpFilePath(appDir_))) {
        Message(QStringLiteral("pimm_30.chm が見あたりません。"), QStringLiteral("お知らせ"),
                Icon::None);
    }
}

void TKokubanFormM::HomePage1Click() {
    OpenHomePage();
}

void TKokubanFormM::Exit1Click() {
    // Ends in closeEvent, which saves the settings.
    close();
}
