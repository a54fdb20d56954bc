#include "app/window/boardwindow.h"

#include "app/windowplacement.h"

#include "app/charsize.h"
#include "app/conditions.h"
#include "app/settingsfile.h"
#include "app/window/boardwidget.h"
#include "hissan_appinfo.h"
#include "render/primitives.h"
#include "windows/companionwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString kCaption = QStringLiteral("筆算計算器『ピモリン(Ｍ)』v3.01");
const QString kCredit = QStringLiteral("hissan 開発チーム");

// Where the conditions window stands against the main window: when it is made, and while it
// follows the main window afterwards.
constexpr int kJoukenTop = 230;
constexpr int kJoukenFirstRight = 270;
constexpr int kJoukenFollowRight = 290;

// Every window of the program shows the blackboard icon. Reading it wakes the image format
// plugins, which takes longer than building the whole board; so the board is shown first and
// the window manager gets the icon a moment later. The window manager takes pixels at fixed
// sizes, so the drawn sizes serve: the vector icon would only add its engine to the memory.
void ShowProgramIcon() {
    QIcon icon;
    for (const char* file : {":/icons/hissan-48.png", ":/icons/hissan-256.png"}) {
        if (QFile::exists(QLatin1String(file))) icon.addFile(QLatin1String(file));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

} // namespace

BoardWindow::BoardWindow(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), measurer_(this) {
    // The desktop matches the running program to its launcher entry by the application id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    appDir_ = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const SettingsLocation where =
        settingsPath.isEmpty()
            ? ChooseSettingsLocation(
                  appDir_, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            : SettingsLocation{settingsPath, settingsPath};
    settingsPath_ = where.writePath;
    settingsReadPath_ = where.readPath;
    LoadedSettings loaded = ReadSettingsFile(where.readPath);
    settings_ = std::move(loaded.settings);
    if (loaded.refused) settingsRefusal_ = loaded.reason;
    ApplyStartupCorrections(settings_);

    board_ = std::make_unique<Board>(settings_, division_, *this, measurer_);
    BoardState& b = board_->State();
    ApplyStartupConditions(settings_, b);
    player_ = std::make_unique<StepPlayer>(board_->Screen(), [&b] { return b.StepDelay; });
    connect(player_.get(), &StepPlayer::Advanced, this, [this] {
        boardWidget_->update();
        ShowStepInDialog();
    });
    connect(player_.get(), &StepPlayer::Finished, this, &BoardWindow::DrawingFinished);

    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    boardWidget_ = new BoardWidget(*board_, *player_, central);
    scrollBar_ = new QScrollBar(Qt::Vertical, central);
    scrollBar_->setFixedWidth(25);
    hScrollBar_ = new QScrollBar(Qt::Horizontal, central);
    hScrollBar_->setRange(0, 0);
    hScrollBar_->hide();
    layout->addWidget(boardWidget_, 0, 0);
    layout->addWidget(scrollBar_, 0, 1);
    layout->addWidget(hScrollBar_, 1, 0);
    setCentralWidget(central);
    connect(scrollBar_, &QScrollBar::valueChanged, this, &BoardWindow::ScrollBarMoved);
    connect(hScrollBar_, &QScrollBar::valueChanged, boardWidget_,
            &BoardWidget::SetHorizontalOffset);
    connect(boardWidget_, &BoardWidget::LeftClicked, this, &BoardWindow::StepGo);
    // The wheel moves a row a notch, so that a tall division is within reach of it.
    connect(boardWidget_, &BoardWidget::WheelUp, this, [this] {
        if (!player_->Playing()) {
            board_->ScrollUp(board_->State().Metrics.CellHeight);
            AfterCommand();
        }
    });
    connect(boardWidget_, &BoardWidget::WheelDown, this, [this] {
        if (!player_->Playing()) {
            board_->ScrollDown(board_->State().Metrics.CellHeight);
            AfterCommand();
        }
    });
    connect(boardWidget_, &BoardWidget::WheelLeft, this, [this] {
        hScrollBar_->setValue(hScrollBar_->value() - board_->State().Metrics.CellWidth);
    });
    connect(boardWidget_, &BoardWidget::WheelRight, this, [this] {
        hScrollBar_->setValue(hScrollBar_->value() + board_->State().Metrics.CellWidth);
    });

    b.PanelOffset = settings_.PANELFLAG == 1 ? settings_.HARUFA : 0;
    stepNumberShown_ = settings_.ENZANSPEED;

    PlaceAtStart();
    rememberedBounds_ = QRect(pos(), size());
    setWindowTitle(kCaption + QStringLiteral(" --- ") + kCredit);

    board_->NyuryokuClear();
    b.KotaeZumi = 0;
    b.EnzanshiAri = 0;

    board_->ApplyPalette();
    ApplyWindowPalette();

    const QScreen* screen = QGuiApplication::primaryScreen();
    pageHeight_ = Trunc((screen ? screen->logicalDotsPerInchY() : 96.0) * 11.7);
    scrollBar_->setRange(0, pageHeight_);
    scrollBar_->setSingleStep(5);
    scrollBar_->setPageStep(50);
    scrollBar_->setValue(0);

    connect(boardWidget_, &BoardWidget::FirstPainted, this, &ShowProgramIcon, Qt::QueuedConnection);
    // The companions are made as soon as the board has been painted once, so that the board
    // is on screen without waiting for them.
    connect(boardWidget_, &BoardWidget::FirstPainted, this, &BoardWindow::ShowCompanions,
            Qt::QueuedConnection);
}

void BoardWindow::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    if (visible && !furnished_) Furnish();
}

// The window is on screen before anything reads the font database, which is the slowest part
// of a start; what needs the fonts follows at once, before the window is painted for the first
// time, so the board is never seen without its menus and letters.
void BoardWindow::Furnish() {
    furnished_ = true;
    menus_ = BuildMainMenus(*this);
    boardWidget_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(boardWidget_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menus_.popup->popup(boardWidget_->mapToGlobal(at)); });
    // The board's size below the menu bar, before the first drawing is placed on it.
    layout()->activate();

    board_->ApplyFont(settings_.FONTSIZE, StartupCarrySize(settings_.FONTSIZE));
    ShowSettingsOnPanel();

    timer_.setInterval(settings_.CUR_SEC);
    connect(&timer_, &QTimer::timeout, this, &BoardWindow::Tick);
    timer_.start();

    qApp->installEventFilter(this);
    board_->SetWindowSize(boardWidget_->width(), boardWidget_->height());
    board_->ClearBoard();
    player_->CatchUp();
}

BoardWindow::~BoardWindow() {
    qApp->removeEventFilter(this);
}

QString BoardWindow::SettingsPath() const {
    return settingsPath_;
}

SettingsPanel* BoardWindow::Panel() {
    if (!panel_) {
        BuildPanel();
        ShowSettingsOnPanel();
    }
    return panel_;
}

void BoardWindow::BuildPanel() {
    panel_ = new SettingsPanel(boardWidget_);
    PlacePanel();
    using Toggle = SettingsPanel::Toggle;
    connect(panel_, &SettingsPanel::ToggleClicked, this, [this](Toggle toggle) {
        static constexpr void (BoardWindow::*clicks[])() = {
            &BoardWindow::ToggleCarries, &BoardWindow::ToggleBorrows, &BoardWindow::ToggleLineBreak,
            &BoardWindow::ToggleLabels, &BoardWindow::ToggleReferenceLines};
        const auto click = clicks[static_cast<int>(toggle)];
        WhenIdle([this, click] { (this->*click)(); });
    });
    auto idle = [this](void (BoardWindow::*command)()) {
        return [this, command] { WhenIdle([this, command] { (this->*command)(); }); };
    };
    connect(panel_, &SettingsPanel::CloseClicked, this, idle(&BoardWindow::TogglePanel));
    connect(panel_, &SettingsPanel::ConditionsClicked, this, [this] { PostKey(Qt::Key_F6); });
    connect(panel_, &SettingsPanel::Shou0Clicked, this, idle(&BoardWindow::ToggleShou0));
    connect(panel_, &SettingsPanel::BiggerClicked, this, idle(&BoardWindow::MojiBigButtonClick));
    connect(panel_, &SettingsPanel::SmallerClicked, this, idle(&BoardWindow::MojiSmallButtonClick));
    connect(panel_, &SettingsPanel::ColourChosen, this,
            [this](int index) { WhenIdle([this, index] { ChooseColourScheme(index); }); });
    connect(panel_, &SettingsPanel::PlaceChosen, this,
            [this](int position) { WhenIdle([this, position] { ChoosePanelPlace(position); }); });
}

void BoardWindow::PlacePanel() {
    if (!panel_) return;
    // The panel spans the board, over the strip that PanelOffset keeps free.
    panel_->setGeometry(0, 0, boardWidget_->width(), SettingsPanel::kDesignHeight);
}

void BoardWindow::ApplyWindowPalette() {
    QPalette boardPalette = centralWidget()->palette();
    boardPalette.setColor(QPalette::Window, QColor::fromRgb(board_->State().Colors.BoardColor));
    centralWidget()->setPalette(boardPalette);
    centralWidget()->setAutoFillBackground(true);
}

// ---------------------------------------------------------------- conditions window

ConditionsWindow* BoardWindow::Conditions() {
    if (!conditions_) CreateConditionsWindow();
    return conditions_;
}

void BoardWindow::CreateConditionsWindow() {
    conditions_ = new ConditionsWindow(this, settings_, board_->State(), *this);
    ConnectConditionsWindow();
    conditions_->move(x() + width() - kJoukenFirstRight, y() + kJoukenTop + settings_.HARUFA);
    conditions_->FormCreate();
    conditions_->ShowStepTime(stepNumberShown_);
    UpdateCompanionsEnabled();
    joukenShown_ = 0;
}

// Direct connections: a control's action is over only once the board shows its effect.
void BoardWindow::ConnectConditionsWindow() {
    ConditionsWindow* window = conditions_;
    connect(window, &ConditionsWindow::FontClicked, this, &BoardWindow::ChooseFont);
    connect(window, &ConditionsWindow::HelpClicked, this, &BoardWindow::ShowHelp);
    connect(window, &ConditionsWindow::BiggerClicked, this, &BoardWindow::MojiBigButtonClick);
    connect(window, &ConditionsWindow::SmallerClicked, this, &BoardWindow::MojiSmallButtonClick);
    connect(window, &ConditionsWindow::Hidden, this, [this] { SetJoukenShown(false); });
    connect(window, &ConditionsWindow::OptionChanged, this, &BoardWindow::ShowConditionsOption);
    connect(window, &ConditionsWindow::ColourChosen, this, &BoardWindow::ChooseColourScheme);
    connect(window, &ConditionsWindow::StepSettingsChanged, this, &BoardWindow::ApplyStepSettings);
    connect(window, &ConditionsWindow::QuotientConditionChanged, this,
            &BoardWindow::ApplyQuotientCondition);
    connect(window, &ConditionsWindow::PlaceChosen, this, &BoardWindow::SetQuotientPlace);
    connect(window, &ConditionsWindow::ActionsFinished, this, &BoardWindow::RefreshSettingDisplays);
}

void BoardWindow::ShowConditionsOption(ConditionsWindow::Option option) {
    using Option = ConditionsWindow::Option;
    switch (option) {
    case Option::Carries:
        ShowCarries();
        FormPaint();
        break;
    case Option::Borrows:
        ShowBorrows();
        FormPaint();
        break;
    case Option::LineBreak:
        KaigyouToggle();
        ShowLineBreak();
        AfterCommand();
        break;
    case Option::Rendo:
        RendoDsp();
        break;
    case Option::ReferenceLines:
        ShowReferenceLines();
        break;
    case Option::Labels:
        ShowLabels();
        FormPaint();
        break;
    case Option::MulSplitZeros:
    case Option::DivCancelZeros:
        FormPaint();
        break;
    }
}

void BoardWindow::PlaceConditionsWindow() {
    if (closing_ || !conditions_ || conditions_->windowState() != Qt::WindowNoState) return;
    conditions_->move(x() + width() - kJoukenFollowRight, y() + kJoukenTop);
}

void BoardWindow::SetJoukenShown(bool shown) {
    joukenShown_ = shown ? 1 : 0;
}

std::optional<ShouJoukenBoxes> BoardWindow::QuotientConditionBoxes() const {
    if (!conditions_) return std::nullopt;
    return conditions_->Boxes();
}

// ---------------------------------------------------------------- BoardHost

void BoardWindow::Message(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(icon == Icon::Exclamation   ? QMessageBox::Warning
                    : icon == Icon::Information ? QMessageBox::Information
                                                : QMessageBox::NoIcon,
                    title, text, QMessageBox::Ok, this);
    box.exec();
}

void BoardWindow::Beep() {
    QApplication::beep();
}

void BoardWindow::SetCompanionsEnabled(bool enabled) {
    // The companions stay disabled until the drawing has been unfolded, not only recorded.
    companionsHeld_ = !enabled || player_->Playing();
    UpdateCompanionsEnabled();
}

void BoardWindow::SetBusyPointer(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

int BoardWindow::ScrollBarPosition() const {
    return scrollBar_->value();
}

void BoardWindow::SetScrollBarPosition(int position) {
    settingScroll_ = true;
    scrollBar_->setValue(position);
    settingScroll_ = false;
}

void BoardWindow::ScrollBarMoved(int) {
    if (settingScroll_ || player_->Playing()) return;
    FormPaint();
}

// ---------------------------------------------------------------- timer

void BoardWindow::Tick() {
    // No tick reaches the board while a drawing unfolds, as if it ran inside one event.
    if (player_->Playing()) return;
    if (++faceTicks_ > 3) {
        AnimateFace();
        faceTicks_ = 0;
    }
    if (CompanionHoldsFocus()) ReturnFocusToBoard(this);
    BoardState& b = board_->State();
    if (b.NyuryokuChu == 0 && b.CursorPhase == 1) return;
    b.CursorShown = b.CursorPhase;
    b.CursorPhase = 1 - b.CursorPhase;
    boardWidget_->update();
}

// ---------------------------------------------------------------- window

void BoardWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (closing_ || !board_) return;
    board_->SetWindowSize(boardWidget_->width(), boardWidget_->height());
    UpdateScrollRanges();
    FollowWithCompanions();
}

void BoardWindow::PlaceAtStart() {
    std::vector<QRect> screens;
    std::size_t primary = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen == QGuiApplication::primaryScreen()) primary = screens.size();
        screens.push_back(screen->availableGeometry());
    }
    const QRect stored = settings_.WindowSizeStored == 1 ? QRect(settings_.LEFT, settings_.TOP,
                                                                 settings_.WIDTH, settings_.HEIGHT)
                                                         : QRect();
    const QRect bounds = StartBounds(stored, screens, primary);
    move(bounds.topLeft());
    resize(bounds.size());
}

void BoardWindow::UpdateScrollRanges() {
    const BoardState& b = board_->State();
    const QRect drawn = board_->Screen().InkExtent();
    const int margin = b.Metrics.CellWidth;

    // A drawing wider than the board gets a horizontal bar; it goes when the drawing fits.
    const int overhang =
        drawn.isEmpty() ? 0 : std::max(0, drawn.right() + margin - boardWidget_->width());
    hScrollBar_->setRange(0, overhang);
    hScrollBar_->setPageStep(std::max(1, boardWidget_->width()));
    hScrollBar_->setSingleStep(std::max(1, b.Metrics.CellWidth));
    hScrollBar_->setVisible(overhang > 0);

    // The vertical range covers at least a page, and a taller drawing to its last row.
    const int below =
        drawn.isEmpty() ? 0 : drawn.bottom() + b.ScrollOffset + margin - boardWidget_->height();
    const int maximum = std::max({pageHeight_, below, scrollBar_->value()});
    if (maximum != scrollBar_->maximum()) {
        settingScroll_ = true;
        scrollBar_->setMaximum(maximum);
        settingScroll_ = false;
    }
}

void BoardWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FollowWithCompanions();
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    closing_ = 1;
    timer_.stop();
    player_->Finish();
    settings_.LEFT = x();
    settings_.TOP = y();
    settings_.HEIGHT = height();
    settings_.WIDTH = width();
    // A file refused at start is someone else's (a device, a link, a huge file): it was
    // reported then, and it is not ours to replace.
    if (settingsRefusal_.isEmpty() || settingsReadPath_ != SettingsPath()) {
        const SaveResult result = SaveSettingsMakingFolder(settings_, SettingsPath());
        if (!result.ok) {
            Message(SettingsSaveFailedMessage(SettingsPath(), result.reason),
                    kSettingsSaveFailedTitle.toString(), Icon::Information);
        }
    }
    HideCompanions();
    event->accept();
}
