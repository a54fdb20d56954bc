/*
 * Builds a fixed-size floating keypad from a static table of button rows and turns each press into
 * one of the keypad's signals. The constructor sizes the window to fit its title, lays a raised
 * panel over the whole client area, creates one tool button per row shifted by the centring
 * offset, and connects each click to the handler picked by the row's action. Handlers emit their
 * signal and, except for pi, hand the focus back to the owner. A character press also sets the
 * in-use flag, and losing activation clears it.
 */
#include "windows/keypadwindow.h"

#include "windows/companionwindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QToolButton>

namespace {

// Client area the key layout is designed for; the window keeps this height, and only its width may
// grow to fit the title.
constexpr QSize kClientSize(156, 155);
constexpr QRgb kGreen = 0x008000;
constexpr QRgb kLime = 0x00FF00;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kBlack = 0x000000;
// Sizes the keys' captions have when nothing else is asked for: big enough for a child to
// read on the keys, small enough for the commands' captions to fit their wide buttons.
constexpr int kKeyPoints = 12;
constexpr int kOperatorPoints = 14;
constexpr int kCommandPoints = 9;

enum class Action { Char, BackSpace, Delete, Restore, Recalc, Conditions, Pi };

// One row per button: geometry is in panel coordinates before the centring shift, an empty hint
// gives no tooltip, and ch is read only for Action::Char rows, so the other rows leave it 0.
struct KeyButton {
    const char* name;
    QRect geometry; // inside the panel
    const char16_t* caption;
    QRgb color;
    int points;
    const char16_t* hint;
    Action action;
    char16_t ch; // Action::Char
};

// Square keys; x steps of 29 leave 4-pixel gaps, as in 4, 33, 62, 91, 120.
constexpr QRect Key(int x, int y) {
    return {x, y, 25, 25};
}
// Command buttons in the column at x 91; four of them stack between y 36 and 118.
constexpr QRect Wide(int x, int y) {
    return {x, y, 58, 18};
}

// clang-format off
const KeyButton kButtons[] = {
    {"TimesButton", Key(4, 6), u"×", kRed, kOperatorPoints, u"", Action::Char, u'*'},
    {"DivideButton", Key(33, 6), u"÷", kRed, kOperatorPoints, u"", Action::Char, u'/'},
    {"PlusButton", Key(62, 6), u"＋", kRed, kOperatorPoints, u"", Action::Char, u'+'},
    {"MinusButton", Key(91, 6), u"－", kRed, kOperatorPoints, u"", Action::Char, u'-'},
    {"BackSpaceButton", Key(120, 6), u"←", kBlue, kKeyPoints, u"字を一つ消して前にもどる",
     Action::BackSpace, 0},
    {"SevenButton", Key(4, 35), u"７", kBlack, kKeyPoints, u"", Action::Char, u'7'},
    {"EightButton", Key(33, 35), u"８", kBlack, kKeyPoints, u"", Action::Char, u'8'},
    {"NineButton", Key(62, 35), u"９", kBlack, kKeyPoints, u"", Action::Char, u'9'},
    {"FourButton", Key(4, 64), u"４", kBlack, kKeyPoints, u"", Action::Char, u'4'},
    {"FiveButton", Key(33, 64), u"５", kBlack, kKeyPoints, u"", Action::Char, u'5'},
    {"SixButton", Key(62, 64), u"６", kBlack, kKeyPoints, u"", Action::Char, u'6'},
    {"OneButton", Key(4, 93), u"１", kBlack, kKeyPoints, u"", Action::Char, u'1'},
    {"TwoButton", Key(33, 93), u"２", kBlack, kKeyPoints, u"", Action::Char, u'2'},
    {"ThreeButton", Key(62, 93), u"３", kBlack, kKeyPoints, u"", Action::Char, u'3'},
    {"ZeroButton", Key(4, 122), u"０", kBlack, kKeyPoints, u"", Action::Char, u'0'},
    {"PointButton", QRect(33, 122, 20, 25), u" ．", kRed, 16, u"", Action::Char, u'.'},
    {"PiButton", QRect(60, 122, 56, 25), u"円周率Ｐ", kBlack, 9, u"マウスは長めに押してね！",
     Action::Pi, 0},
    {"EqualButton", QRect(120, 122, 28, 25), u"＝", kRed, 18, u"キーボードでは<Enter>を押します。",
     Action::Char, u'='},
    {"HukkatuButton", Wide(91, 36), u"式復活H", kGreen, kCommandPoints, u"消去した式を復活する",
     Action::Restore, 0},
    {"DeleteButton", Wide(91, 58), u"消去D", kBlue, kCommandPoints, u"式をぜんぶ消す",
     Action::Delete, 0},
    {"RecalcButton", Wide(91, 79), u"再計算Ｒ", kBlack, kCommandPoints, u"筆算をやり直す",
     Action::Recalc, 0},
    {"ConditionsButton", Wide(91, 100), u"条件Ｊ", kBlack, kCommandPoints, u"条件設定ダイアログを開く",
     Action::Conditions, 0},
};
// clang-format on

void SetBackground(QWidget* widget, QRgb color) {
    // Auto-fill is needed as well as the Window role, since a child widget such as the panel does
    // not paint its palette's Window colour without it.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QToolButton* MakeButton(const KeyButton& key, int dx, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(key.name));
    // Only x is shifted, because the window is widened for its title but never made taller.
    button->setGeometry(key.geometry.translated(dx, 0));
    button->setText(QString::fromUtf16(key.caption));
    button->setToolTip(QString::fromUtf16(key.hint));
    // A keypad button never takes the keyboard: the board keeps it.
    button->setFocusPolicy(Qt::NoFocus);
    // Starts from the button's own font, so the family is kept and only weight and size change.
    QFont font = button->font();
    font.setBold(true);
    font.setPointSize(key.points);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(key.color));
    button->setPalette(palette);
    return button;
}

} // namespace

KeypadWindow::KeypadWindow(QWidget* mainWindow)
    : QWidget(mainWindow, kCompanionWindowFlags), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("KeypadWindow"));
    setWindowTitle(QStringLiteral("<入力パネル>　▼ Ｆ８ ▲"));
    // A window widened for its title keeps the keys together in the middle of the panel.
    const QSize size(TitleFittingWidth(*this, kClientSize.width()), kClientSize.height());
    // Half the extra width: if the title needs a width of 200, dx = (200 - 156) / 2 = 22, and the
    // key at x 4 lands at 26.
    const int dx = (size.width() - kClientSize.width()) / 2;
    setFixedSize(size);
    SetBackground(this, kGreen);
    MarkAsCompanion(*this);

    // The panel covers the full widened window, so its ground and raised frame reach both edges
    // while the keys sit centred inside it.
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("KeyPanel"));
    panel_->setGeometry(QRect(QPoint(0, 0), size));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(2);
    SetBackground(panel_, kLime);

    for (const KeyButton& key : kButtons) {
        QToolButton* button = MakeButton(key, dx, panel_);
        // Capturing key by reference is valid because it refers into the static table, which
        // outlives every button; the keypad as context drops the connection when it is destroyed.
        connect(button, &QToolButton::clicked, this, [this, &key] {
            switch (key.action) {
            case Action::Char:
                CharButtonClick(QChar(key.ch));
                break;
            case Action::BackSpace:
                BackSpaceButtonClick();
                break;
            case Action::Delete:
                DeleteButtonClick();
                break;
            case Action::Restore:
                HukkatuButtonClick();
                break;
            case Action::Recalc:
                RecalcButtonClick();
                break;
            case Action::Conditions:
                JoukenButtonClick();
                break;
            case Action::Pi:
                PiButtonClick();
                break;
            }
        });
    }
    // Placed 200 from the owner's right edge; with no owner, no move is made.
    FormCreate();
}

void KeypadWindow::FormCreate() {
    if (mainWindow_) PlaceBeside(mainWindow_->frameGeometry(), 200);
}

// Example: a main frame at x 100, y 50, sized 800 by 600, puts the keypad at (100 + 800 - 200, 50
// + 600 - 220) = (700, 430); the keypad's own size is not taken into account.
void KeypadWindow::PlaceBeside(const QRect& mainFrame, int leftFromRight) {
    move(mainFrame.x() + mainFrame.width() - leftFromRight,
         mainFrame.y() + mainFrame.height() - 220);
}

void KeypadWindow::CharButtonClick(QChar ch) {
    // Set before the signal, so that anything a directly connected slot does already sees the
    // keypad as in use.
    keypadInUse_ = 1;
    emit CharTyped(ch);
    ReturnFocusToBoard(mainWindow_);
}

void KeypadWindow::BackSpaceButtonClick() {
    emit BackSpaceClicked();
    ReturnFocusToBoard(mainWindow_);
}

void KeypadWindow::DeleteButtonClick() {
    emit DeleteClicked();
    ReturnFocusToBoard(mainWindow_);
}

void KeypadWindow::HukkatuButtonClick() {
    emit RestoreClicked();
    ReturnFocusToBoard(mainWindow_);
}

void KeypadWindow::RecalcButtonClick() {
    emit RecalcClicked();
    ReturnFocusToBoard(mainWindow_);
}

void KeypadWindow::JoukenButtonClick() {
    emit ConditionsClicked();
    ReturnFocusToBoard(mainWindow_);
}

// The pi key keeps the focus where it is: the P press it stands for goes to the board anyway.
void KeypadWindow::PiButtonClick() {
    emit PiClicked();
}

void KeypadWindow::changeEvent(QEvent* event) {
    // Only a loss of activation matters here; the base handler still runs for every change.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
    QWidget::changeEvent(event);
}

// A close button the window manager adds anyway puts the keypad aside as I and F8 do; the board
// keeps the keys.
void KeypadWindow::closeEvent(QCloseEvent* event) {
    // The base handler runs first and accepts the event, so the window closes before the focus
    // goes back to the board.
    QWidget::closeEvent(event);
    ReturnFocusToBoard(mainWindow_);
}

void KeypadWindow::FormDeactivate() {
    keypadInUse_ = 0;
}
