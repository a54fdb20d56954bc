/*
 * Implements the blackboard window's start-up, key handling, cursor blinking and closing. The
 * constructor loads and corrects the settings, builds the Board and its StepPlayer, and lays out
 * the board widget beside a vertical scroll bar. An application-wide event filter routes every key
 * press aimed at this window into FormKeyDown. While the player is unfolding a drawing, only
 * Escape, G and Delete/D act, and other keys are queued for DrawingFinished. Otherwise the key
 * table resolves the key and Execute carries it out. Most commands end in AfterCommand, which lets
 * the player catch up and schedules a repaint. Closing stops the timer and the drawing, then saves
 * the window geometry with the settings.
 */
#include "app/window/mainwindow.h"

#include "app/window/boardwidget.h"
#include "render/primitives.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

namespace {

// Caption and credit are joined with " --- " into the window title.
const QString kCaption = QStringLiteral("筆算計算器『ピモリン(Ｍ)』v3.01");
const QString kCredit = QStringLiteral("hissan 開発チーム");

} // namespace

// The settings are loaded and corrected before the Board is built from them; measurer_ is already
// constructed in the initializer list.
TKokubanFormM::TKokubanFormM(QWidget* parent) : QMainWindow(parent), measurer_(this) {
    appDir_ = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    settings_ = LoadSettings(SettingsPath());
    ApplyStartupCorrections(settings_);

    // The board must exist before the player, which is built on board_->Screen().
    board_ = std::make_unique<Board>(settings_, division_, *this, measurer_);
    BoardState& b = board_->State();
    // b is captured by reference, so each delay the player reads is the current StepDelay, e.g.
    // after a StepDelayUp key.
    player_ = std::make_unique<StepPlayer>(board_->Screen(), [&b] { return b.StepDelay; });
    // Each advanced step repaints the widget; the end of a drawing goes to DrawingFinished.
    connect(player_.get(), &StepPlayer::Advanced, this, [this] { boardWidget_->update(); });
    connect(player_.get(), &StepPlayer::Finished, this, &TKokubanFormM::DrawingFinished);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    boardWidget_ = new BoardWidget(*board_, *player_, central);
    scrollBar_ = new QScrollBar(Qt::Vertical, central);
    scrollBar_->setFixedWidth(25);
    layout->addWidget(boardWidget_, 1);
    layout->addWidget(scrollBar_);
    setCentralWidget(central);
    connect(scrollBar_, &QScrollBar::valueChanged, this, &TKokubanFormM::ScrollBarMoved);
    connect(boardWidget_, &BoardWidget::LeftClicked, this, &TKokubanFormM::StepGo);
    // Wheel scrolling is ignored while a drawing unfolds, like the scroll bar in ScrollBarMoved.
    connect(boardWidget_, &BoardWidget::WheelUp, this, [this] {
        if (!player_->Playing()) {
            board_->ScrollUp();
            AfterCommand();
        }
    });
    connect(boardWidget_, &BoardWidget::WheelDown, this, [this] {
        if (!player_->Playing()) {
            board_->ScrollDown();
            AfterCommand();
        }
    });

    // An offset of 65 while the panel is shown, the same height P1Click uses.
    b.PanelOffset = settings_.PANELFLAG == 1 ? 65 : 0;
    move(settings_.LEFT, settings_.TOP);
    resize(settings_.WIDTH, settings_.HEIGHT);
    setWindowTitle(kCaption + QStringLiteral(" --- ") + kCredit);

    // Starts with an empty input and both the answer flag and the operator flag cleared.
    board_->NyuryokuClear();
    b.KotaeZumi = 0;
    b.EnzanshiAri = 0;

    // The window background is given the board colour so the area around the board matches it.
    board_->ApplyPalette();
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor::fromRgb(b.Colors.BoardColor));
    setPalette(windowPalette);

    // The second size is 0.4 of the first, truncated: a FONTSIZE of 20 gives 8.
    board_->ApplyFont(settings_.FONTSIZE, Trunc(settings_.FONTSIZE * 0.4));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Height from the screen's vertical DPI times 11.7, falling back to 96 DPI without a screen:
    // 96 × 11.7 = 1123.2, truncated to 1123.
    pageHeight_ = Trunc((screen ? screen->logicalDotsPerInchY() : 96.0) * 11.7);

    // CUR_SEC is the interval in milliseconds of the cursor blink in Timer1Timer.
    timer1_.setInterval(settings_.CUR_SEC);
    connect(&timer1_, &QTimer::timeout, this, &TKokubanFormM::Timer1Timer);
    timer1_.start();

    // The scroll range runs from 0 to pageHeight_, with steps of 5 and pages of 50.
    scrollBar_->setRange(0, pageHeight_);
    scrollBar_->setSingleStep(5);
    scrollBar_->setPageStep(50);
    scrollBar_->setValue(0);

    // Installed on the whole application so keys reach FormKeyDown before any focused child; the
    // destructor removes it.
    qApp->installEventFilter(this);
    // The board needs the widget's size before R1Click draws, and CatchUp then shows the result.
    board_->SetWindowSize(boardWidget_->width(), boardWidget_->height());
    board_->R1Click();
    player_->CatchUp();
}

TKokubanFormM::~TKokubanFormM() {
    qApp->removeEventFilter(this);
}

QString TKokubanFormM::SettingsPath() const {
    return SettingsFilePath(appDir_);
}

// ---------------------------------------------------------------- BoardHost

void TKokubanFormM::Message(const QString& text, const QString& title, Icon icon) {
    // Exclamation maps to a warning box, Information to an information box, and any other icon to
    // no icon.
    QMessageBox box(icon == Icon::Exclamation   ? QMessageBox::Warning
                    : icon == Icon::Information ? QMessageBox::Information
                                                : QMessageBox::NoIcon,
                    title, text, QMessageBox::Ok, this);
    box.exec();
}

void TKokubanFormM::Beep() {
    QApplication::beep();
}

// A request to enable while the player is playing still holds the companions; DrawingFinished
// releases them.
void TKokubanFormM::SetCompanionsEnabled(bool enabled) {
    // The companions stay disabled until the drawing has been unfolded, not only recorded.
    companionsHeld_ = !enabled || player_->Playing();
}

// Qt's override cursors stack, so each busy call must be matched by one non-busy call.
void TKokubanFormM::SetBusyPointer(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

int TKokubanFormM::ScrollBarPosition() const {
    return scrollBar_->value();
}

// settingScroll_ makes ScrollBarMoved ignore the valueChanged that this programmatic change emits.
void TKokubanFormM::SetScrollBarPosition(int position) {
    settingScroll_ = true;
    scrollBar_->setValue(position);
    settingScroll_ = false;
}

void TKokubanFormM::ScrollBarMoved(int) {
    if (settingScroll_ || player_->Playing()) return;
    FormPaint();
    AfterCommand();
}

// ---------------------------------------------------------------- keys

bool TKokubanFormM::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses aimed at widgets of this window are taken; keys for other top-level windows
    // pass through unchanged.
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    FormKeyDown(key->key(), key->modifiers());
    // Returning true consumes the key, so the focused widget never receives it.
    return true;
}

void TKokubanFormM::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (player_->Playing()) {
        HandleKeyWhileDrawing(key, modifiers);
        return;
    }
    const BoardState& b = board_->State();
    const KeyContext context{player_->Playing(), settings_.STEPFLAG, b.NyuryokuChu};
    Execute(ResolveKey(key, modifiers, context));
}

void TKokubanFormM::HandleKeyWhileDrawing(int key, Qt::KeyboardModifiers modifiers) {
    // Plain means none of Ctrl, Alt or Shift is held.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    if (plain && key == Qt::Key_Escape) {
        CancelDrawing();
    } else if (plain && key == Qt::Key_G) {
        StepGo();
    } else if (plain && (key == Qt::Key_Delete || key == Qt::Key_D)) {
        pendingKeys_.clear();
        player_->Finish();
        board_->VK_DeleteKey();
        AfterCommand();
    } else {
        // Other keys are kept with their modifiers and replayed in order by DrawingFinished.
        pendingKeys_.emplace_back(key, modifiers);
    }
}

void TKokubanFormM::StepGo() {
    // G does nothing unless the player waits at a gate; STEPBEEP == 1 adds a beep before it goes
    // on.
    if (!player_->AtGate()) return;
    if (settings_.STEPBEEP == 1) Beep();
    player_->Go();
}

void TKokubanFormM::CancelDrawing() {
    if (settings_.STEPFLAG == 1) {
        // Leaving manual stepping: the drawing is recorded again without gates and shown
        // whole.
        settings_.STEPFLAG = 0;
        board_->State().StepDelay = 0;
        board_->FormPaint();
    }
    player_->Finish();
}

void TKokubanFormM::DrawingFinished() {
    companionsHeld_ = false;
    boardWidget_->update();
    // Keys typed during the drawing are handled now that it has finished.
    while (!pendingKeys_.empty() && !player_->Playing()) {
        const auto [key, modifiers] = pendingKeys_.front();
        pendingKeys_.pop_front();
        FormKeyDown(key, modifiers);
    }
}

// Cases that return skip AfterCommand; the font, size, conditions and keypad actions do nothing
// here.
void TKokubanFormM::Execute(const KeyCommand& command) {
    BoardState& b = board_->State();
    switch (command.action) {
    case KeyAction::None:
        return;
    case KeyAction::PointMaxUp:
    case KeyAction::PointMaxDown:
        // The place moves by +1 or -1 within PointMaxAfter's limits, and the result is
        // recalculated only when RENDOFLAG is 1.
        settings_.POINTMAX =
            PointMaxAfter(settings_.POINTMAX, command.action == KeyAction::PointMaxUp ? 1 : -1,
                          settings_.SHOU_ITI);
        if (settings_.RENDOFLAG == 1) board_->ReCalcButtonClick();
        break;
    case KeyAction::StepDelayUp:
        b.StepDelay = StepDelayAfter(b.StepDelay, 1);
        break;
    case KeyAction::StepDelayDown:
        b.StepDelay = StepDelayAfter(b.StepDelay, -1);
        break;
    case KeyAction::Delete:
        board_->VK_DeleteKey();
        break;
    case KeyAction::StepModeToggle:
        StepModeToggle();
        break;
    case KeyAction::Beep:
        Beep();
        break;
    case KeyAction::ToggleReferenceLines:
        ToggleAndRepaint(&Settings::SYOUPTLNDSP);
        break;
    case KeyAction::ToggleLabels:
        ToggleAndRepaint(&Settings::QQ_FLAG);
        break;
    case KeyAction::ToggleCarries:
        ToggleAndRepaint(&Settings::KURIAGARI);
        break;
    case KeyAction::ToggleBorrows:
        ToggleAndRepaint(&Settings::KURISAGARI);
        break;
    case KeyAction::ColourStyle:
        IroChange();
        break;
    case KeyAction::LineBreakToggle:
        KaigyouToggle();
        break;
    case KeyAction::Recalculate:
        board_->ReCalcButtonClick();
        break;
    case KeyAction::Restore:
        board_->Hukkatu();
        break;
    case KeyAction::Home:
        board_->HomeDsp();
        break;
    case KeyAction::ScrollUp:
        board_->ScrollUp();
        break;
    case KeyAction::ScrollDown:
        board_->ScrollDown();
        break;
    case KeyAction::Pi:
        board_->PaiKey();
        break;
    case KeyAction::BackSpace:
        board_->BackSpace();
        break;
    case KeyAction::Type:
        board_->InputChar(command.ch);
        break;
    case KeyAction::FontDialog:
    case KeyAction::Bigger:
    case KeyAction::Smaller:
    case KeyAction::ToggleConditions:
    case KeyAction::ToggleKeypad:
        return;
    }
    AfterCommand();
}

void TKokubanFormM::AfterCommand() {
    player_->CatchUp();
    boardWidget_->update();
}

// Assumes a 0/1 flag: 1 - 1 gives 0 and 1 - 0 gives 1.
void TKokubanFormM::ToggleAndRepaint(int Settings::*flag) {
    settings_.*flag = 1 - settings_.*flag;
    FormPaint();
}

void TKokubanFormM::IroChange() {
    const BoardState& b = board_->State();
    // The colour scheme is not changed while a non-empty expression is being typed; only a beep
    // answers.
    if (b.NyuryokuChu == 1 && !b.SikiText.isEmpty()) {
        Beep();
        return;
    }
    settings_.DSP_CL_TYPE = 1 - settings_.DSP_CL_TYPE;
    board_->ApplyPalette();
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor::fromRgb(board_->State().Colors.BoardColor));
    setPalette(windowPalette);
    FormPaint();
}

void TKokubanFormM::KaigyouToggle() {
    settings_.KAIGYO_FLAG = 1 - settings_.KAIGYO_FLAG;
    // The flag is toggled even while typing, but the board is cleared and redrawn only when no
    // input is under way.
    if (board_->State().NyuryokuChu == 1) return;
    board_->GamenClear();
    board_->HomeDsp();
}

void TKokubanFormM::StepModeToggle() {
    settings_.STEPFLAG = 1 - settings_.STEPFLAG;
    // AUTOSTEP is always cleared; during a drawing only the flags change, and entering step mode
    // resets the delay to 0.
    settings_.AUTOSTEP = 0;
    if (player_->Playing()) return;
    if (settings_.STEPFLAG == 1) {
        board_->State().StepDelay = 0;
    } else {
        settings_.AUTOSTEP = 0;
        settings_.STEPFLAG = 0;
    }
}

void TKokubanFormM::FormPaint() {
    board_->FormPaint();
    AfterCommand();
}

// ---------------------------------------------------------------- timer

void TKokubanFormM::Timer1Timer() {
    // faceTicks_ cycles through 1, 2, 3 and 0, even while a drawing unfolds.
    if (++faceTicks_ > 3) faceTicks_ = 0;
    if (player_->Playing()) return;
    BoardState& b = board_->State();
    // Outside input the blink stops: with phase 0 the cursor is hidden and the phase becomes 1,
    // after which every tick returns here.
    if (b.NyuryokuChu == 0 && b.CursorPhase == 1) return;
    b.CursorShown = b.CursorPhase;
    b.CursorPhase = 1 - b.CursorPhase;
    boardWidget_->update();
}

// ---------------------------------------------------------------- window

void TKokubanFormM::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Resizes are not passed on once closing has begun or before the board exists.
    if (closing_ || !board_) return;
    board_->SetWindowSize(boardWidget_->width(), boardWidget_->height());
}

void TKokubanFormM::closeEvent(QCloseEvent* event) {
    closing_ = 1;
    // The timer and the drawing stop before the geometry is read and saved.
    timer1_.stop();
    player_->Finish();
    settings_.LEFT = x();
    settings_.TOP = y();
    settings_.HEIGHT = height();
    settings_.WIDTH = width();
    const SaveResult result = SaveSettings(settings_, SettingsPath());
    // A failed save is reported with the path and the reason, but the close still goes ahead.
    if (!result.ok) {
        QMessageBox::information(this, kSettingsSaveFailedTitle.toString(),
                                 kSettingsSaveFailedText.toString() + QLatin1Char('\n') +
                                     SettingsPath() + QLatin1Char('\n') + result.reason);
    }
    event->accept();
}
