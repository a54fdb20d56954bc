// The commands of the settings panel and the menus.

#include "app/window/boardwindow.h"

#include "app/conditions.h"
#include "app/window/help.h"
#include "windows/facewindow.h"

#include <QMessageBox>

namespace {

// Used by DefaultWindowBounds: top-left corner at (100, 100), 840 pixels wide and 780 high.
const QRect kDefaultBounds(100, 100, 840, 780);

} // namespace

void BoardWindow::TogglePanel() {
    settings_.PANELFLAG = Toggled(settings_.PANELFLAG);
    // The strip kept free for the panel is kPanelHeight while PANELFLAG is 1 and 0 while it is 0.
    // Other code reads HARUFA as an offset, such as where the conditions window is first placed.
    settings_.HARUFA = kPanelHeight * settings_.PANELFLAG;
    ShowSettingsOnPanel();
    board_->ClearBoard();
    AfterCommand();
}

// The three toggles that have a key act through it, so that the key table stays the one place
// where they are carried out.
void BoardWindow::ToggleCarries() {
    PostKey(Qt::Key_A);
    ShowCarries();
}

void BoardWindow::ToggleBorrows() {
    PostKey(Qt::Key_S);
    ShowBorrows();
}

void BoardWindow::ToggleLabels() {
    PostKey(Qt::Key_Q);
    ShowLabels();
}

void BoardWindow::ToggleLineBreak() {
    settings_.KAIGYO_FLAG = Toggled(settings_.KAIGYO_FLAG);
    KaigyouToggle();
    ShowLineBreak();
    AfterCommand();
}

void BoardWindow::KaigyouToggle() {
    // While an expression is being typed, the line-break toggle only changes the setting; the
    // board is not cleared, so the typing is kept.
    if (board_->State().NyuryokuChu == 1) return;
    board_->GamenClear();
    board_->HomeDsp();
}

void BoardWindow::ToggleReferenceLines() {
    settings_.SYOUPTLNDSP = Toggled(settings_.SYOUPTLNDSP);
    ShowReferenceLines();
}

void BoardWindow::IroChange() {
    const BoardState& b = board_->State();
    // A colour change is refused with a beep while a non-empty expression is being typed.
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

void BoardWindow::ChooseColourScheme(int index) {
    // Choosing the scheme already shown changes nothing.
    if (index == (settings_.DSP_CL_TYPE == 1 ? 1 : 0)) {
        RefreshSettingDisplays();
        return;
    }
    IroChange();
}

void BoardWindow::ChoosePanelPlace(int position) {
    // Place 0 is refused only when the current place is 1 and rounding is chosen; the displays are
    // then reset to the stored place.
    if (settings_.POINTMAX == 1 && settings_.SHOU_ITI == kShouRounding && position == 0) {
        Message(QStringLiteral("整数の位では四捨五入できません。\n設定を変えて下さい。"),
                QStringLiteral("ご注意!!"), Icon::None);
        RefreshSettingDisplays();
        return;
    }
    SetQuotientPlace(position);
}

void BoardWindow::SetQuotientPlace(int position) {
    settings_.POINTMAX = position;
    // The place is stored twice, as the setting and as its display flag, so both always agree
    // after a choice.
    settings_.PNTDSPFLAG00 = position;
    // The shown quotient is recalculated only while RENDOFLAG is 1; otherwise the new place
    // applies to the next calculation.
    if (settings_.RENDOFLAG == 1) board_->ReCalcButtonClick();
    AfterCommand();
}

void BoardWindow::ToggleShou0() {
    settings_.SHOU0_DSP = Toggled(settings_.SHOU0_DSP);
    ShowShou0();
    // Unlike the place, switching this display always recalculates.
    board_->ReCalcButtonClick();
    AfterCommand();
}

void BoardWindow::ToggleFace() {
    settings_.PIMIMAGE = Toggled(settings_.PIMIMAGE);
    PimImgDsp();
}

void BoardWindow::PimImgDsp() {
    if (face_) face_->setVisible(settings_.PIMIMAGE == 1);
}

void BoardWindow::ToggleConditionsAtStart() {
    // Any non-zero value becomes 0 and 0 becomes 1.
    settings_.JK1ST_FLAG = settings_.JK1ST_FLAG != 0 ? 0 : 1;
    RefreshSettingDisplays();
}

void BoardWindow::TogglePartialSumAdd() {
    settings_.PartialSumAdd = Toggled(settings_.PartialSumAdd);
    RefreshSettingDisplays();
}

void BoardWindow::ToggleMulSplitZeros() {
    settings_.MulSplitZeros = Toggled(settings_.MulSplitZeros);
    FormPaint();
}

void BoardWindow::ToggleDivCancelZeros() {
    settings_.DivCancelZeros = Toggled(settings_.DivCancelZeros);
    FormPaint();
}

void BoardWindow::RestoreWindowBounds() {
    // showNormal comes first so that the move and resize act on an unmaximised window.
    showNormal();
    move(rememberedBounds_.topLeft());
    resize(rememberedBounds_.size());
}

void BoardWindow::MaximizeWindow() {
    // The bounds are kept before maximising, so RestoreWindowBounds can return to them.
    rememberedBounds_ = QRect(pos(), size());
    showMaximized();
}

void BoardWindow::DefaultWindowBounds() {
    showNormal();
    move(kDefaultBounds.topLeft());
    resize(kDefaultBounds.size());
}

void BoardWindow::SokudoClick() {
    // This only opens the conditions window. It does nothing when the window is already shown.
    if (joukenShown_ == 1) return;
    EnsureCompanions();
    Conditions()->show();
    joukenShown_ = 1;
    board_->HomeDsp();
    AfterCommand();
}

void BoardWindow::OpenJoukenClick() {
    PostKey(Qt::Key_J);
}

void BoardWindow::PostStepModeKey() {
    PostKey(Qt::Key_Y);
}

void BoardWindow::ToggleConditionsWindow() {
    // Making the companions first ensures conditions_ exists before it is hidden or shown below.
    EnsureCompanions();
    if (joukenShown_ == 1) {
        conditions_->hide();
        joukenShown_ = 0;
        FormPaint();
        return;
    }
    Conditions()->show();
    joukenShown_ = 1;
}

void BoardWindow::ShowHelp() {
    const QString path = HelpFilePath(appDir_);
    switch (OpenHelpFile(path)) {
    case HelpOpening::Opened:
        break;
    case HelpOpening::Missing:
        Message(QStringLiteral("マニュアルが見あたりません。\n") + path, QStringLiteral("お知らせ"),
                Icon::None);
        break;
    case HelpOpening::NoBrowser:
        Message(QStringLiteral("マニュアルを開くブラウザが見つかりません。\n"
                               "このファイルをブラウザで開いてください。\n") +
                    path,
                QStringLiteral("お知らせ"), Icon::None);
        break;
    }
}

void BoardWindow::ShowHomePage() {
    OpenHomePage();
}

void BoardWindow::Quit() {
    // close() leads to closeEvent, which stores the window bounds, saves the settings and hides
    // the companions.
    close();
}
