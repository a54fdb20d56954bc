/*
 * Shows a fixed notice of the stepping keys, built from a static label table, with an optional
 * step counter and step text stacked beneath it. ShowStep stores the texts, and FitToWords derives
 * visibility, geometry and window size from whether each text is empty. FormCreate then moves the
 * window so that its lower right corner stays where the plain notice's corner would be. If the
 * window becomes active, the focus is handed straight back to the main window.
 */
#include "windows/stepdialog.h"

#include "windows/companionplacement.h"
#include "windows/companionwindow.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr QSize kClientSize(156, 154);
// With words the dialog widens so that a sentence takes about two lines.
constexpr int kWordsWidth = 360;
constexpr int kCounterHeight = 22;
constexpr int kMargin = 6;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kGreen = 0x008000;
constexpr int kTextPoints = 9;

struct Text {
    const char* name;
    QRect geometry;
    const char16_t* text;
    QRgb color;
    QRgb background;
    Qt::Alignment alignment;
    const char16_t* hint;
};

const Text kTexts[] = {
    {"Heading", {4, 8, 150, 19}, u"<手動ステップ中>", kRed, kYellow, Qt::AlignCenter, u""},
    {"GoCaption",
     {14, 42, 126, 20},
     u" 《ステップ進行》 ",
     kWhite,
     kRed,
     Qt::AlignLeft,
     u"Enter(=)を入力後は、G or 左Clickで進行します。"},
    {"GoKeys", {10, 70, 132, 23}, u" G / 左クリック", kYellow, kNavy, Qt::AlignLeft, u""},
    {"CancelCaption",
     {14, 102, 126, 20},
     u" 《ステップ解除》 ",
     kWhite,
     kGreen,
     Qt::AlignLeft,
     u"Escでは、入力途中でも、解除できます。"},
    {"CancelKeys", {6, 128, 144, 24}, u" Y / End (Esc) ", kRed, kNavy, Qt::AlignLeft, u""},
};

// Auto-fill makes each label paint its Window colour as a strip behind its text.
void SetColors(QWidget* widget, QRgb text, QRgb background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(background));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

StepDialog::StepDialog(QWidget* mainWindow)
    : QWidget(mainWindow, kCompanionWindowFlags | Qt::WindowDoesNotAcceptFocus),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("StepDialog"));
    setWindowTitle(QStringLiteral("◆手動ステップ◆"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // A window widened for its title keeps the texts together in the middle.
    const QSize size(TitleFittingWidth(*this, kClientSize.width()), kClientSize.height());
    const int dx = (size.width() - kClientSize.width()) / 2;
    setFixedSize(size);
    SetColors(this, kWhite, kNavy);
    MarkAsCompanion(*this);

    for (const Text& t : kTexts) {
        auto* label = new QLabel(QString::fromUtf16(t.text), this);
        label->setObjectName(QLatin1String(t.name));
        label->setGeometry(t.geometry.translated(dx, 0));
        // The horizontal alignment comes from the row, and every label is centred vertically.
        label->setAlignment(t.alignment | Qt::AlignVCenter);
        label->setToolTip(QString::fromUtf16(t.hint));
        QFont font = label->font();
        font.setBold(true);
        font.setPointSize(kTextPoints);
        label->setFont(font);
        SetColors(label, t.color, t.background);
    }

    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("StepCounter"));
    counter_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont counterFont = counter_->font();
    counterFont.setBold(true);
    counterFont.setPointSize(kTextPoints);
    counter_->setFont(counterFont);
    SetColors(counter_, kYellow, kNavy);

    words_ = new QLabel(this);
    words_->setObjectName(QStringLiteral("StepWords"));
    words_->setWordWrap(true);
    words_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont wordsFont = words_->font();
    wordsFont.setPointSize(kTextPoints + 1);
    words_->setFont(wordsFont);
    SetColors(words_, kWhite, kNavy);
    // Both labels start empty, so this hides them and settles the plain 156 by 154 size before the
    // first placement.
    FitToWords();
    FormCreate();
}

void StepDialog::ShowStep(int shown, int total, const QString& words) {
    // A total of 0 or less leaves the counter empty, which FitToWords reads as hidden; ShowStep(3,
    // 10, words) shows 3 of 10.
    counter_->setText(total > 0 ? QStringLiteral("ステップ %1 / %2").arg(shown).arg(total)
                                : QString());
    words_->setText(words);
    FitToWords();
}

QString StepDialog::CounterText() const {
    return counter_->text();
}

QString StepDialog::WordsText() const {
    return words_->text();
}

void StepDialog::FitToWords() {
    const bool counting = !counter_->text().isEmpty();
    const bool saying = !words_->text().isEmpty();
    const int width = saying ? kWordsWidth : kClientSize.width();
    int height = kClientSize.height();
    counter_->setVisible(counting);
    words_->setVisible(saying);
    // Rows stack downward from y 154. With a count and no words, the counter sits at (6, 154, 144,
    // 22) and the dialog is 156 by 176. With words as well, the width is 360, the words start at y
    // 176 with width 348, and a text 40 high makes the height 176 + 40 + 6 = 222.
    if (counting) {
        counter_->setGeometry(kMargin, height, width - 2 * kMargin, kCounterHeight);
        height += kCounterHeight;
    }
    if (saying) {
        const int textWidth = width - 2 * kMargin;
        const int textHeight = words_->heightForWidth(textWidth);
        words_->setGeometry(kMargin, height, textWidth, textHeight);
        height += textHeight + kMargin;
    }
    setFixedSize(width, height);
    // A resize moves the anchored corner, so the position is recomputed after every fit.
    FormCreate();
}

void StepDialog::FormCreate() {
    // With no main window, or once it is gone, the dialog is not moved.
    if (!mainWindow_) return;
    // Grown for the words, the dialog keeps its lower right corner where the plain one has
    // it: clear of the keypad below and within the board's right edge.
    const QPoint plain = FollowPosition(Companion::StepGo, mainWindow_->frameGeometry());
    // Example: at 360 by 222 the dialog moves 204 left and 68 up from the plain position, so its
    // right edge stays 156 and its bottom edge 154 past the plain top left.
    move(plain - QPoint(width() - kClientSize.width(), height() - kClientSize.height()));
}

void StepDialog::changeEvent(QEvent* event) {
    // Only gaining activation is acted on; the base handler runs for every change.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(event);
}

void StepDialog::FormActivate() {
    ReturnFocusToBoard(mainWindow_);
}
