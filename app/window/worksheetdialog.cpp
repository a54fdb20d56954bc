/*
 * Builds the worksheet dialog: typed problems and random-kind descriptions are turned into a
 * SheetSpec by Spec, which the preview, the PDF save and printing each rebuild from the controls
 * when they run. Edits restart a single-shot timer, so RefreshPreview lays out and draws only the
 * first page once typing pauses, and it enables Save and Print only when that page was drawn.
 * Errors from parsing, random generation, layout or writing all land in one red label. The
 * settings passed in, or later through SetBaseSettings, are copied into every spec.
 */
#include "app/window/worksheetdialog.h"

#include "app/window/sheetpainter.h"
#include "sheet/problemlist.h"
#include "sheet/randomproblems.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The kinds a teacher most often wants, ready to add.
struct KindChoice {
    // label is what the combo box shows; description is the random-kind line that AddChosenKind
    // appends to the random editor, parsed later by GenerateFromDescriptions.
    const char16_t* label;
    const char* description;
};
constexpr KindChoice kKindChoices[] = {
    {u"3けた＋3けた（くり上がりあり）", "add 3 3 carry x6"},
    {u"3けた＋3けた（くり上がりなし）", "add 3 3 nocarry x6"},
    {u"4けた－3けた（くり下がりあり）", "sub 4 3 borrow x4"},
    {u"4けた－3けた（0をこえるくり下がり）", "sub 4 3 borrowzero x4"},
    {u"3けた×2けた", "mul 3 2 x4"},
    {u"4けた÷1けた（あまりあり）", "div 4 1 remainder x4"},
    {u"4けた÷1けた（わりきれる）", "div 4 1 exact x4"},
    {u"小数÷小数（わりきれる）", "div 2.1 1.1 exact x2"},
    {u"小数÷小数（小数第2位でわりきれる）", "div 2.1 1.1 exact places=2 x2"},
};

// Width of the preview label in pixels; the page image is scaled to this width minus the frame.
constexpr int kPreviewWidth = 300;
// Quiet time after the last edit before the preview is laid out again.
constexpr int kRefreshDelayMs = 300;

} // namespace

WorksheetDialog::WorksheetDialog(const Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setWindowTitle(QStringLiteral("問題プリントを作る"));
    setObjectName(QStringLiteral("WorksheetDialog"));

    problems_ = new QPlainTextEdit(this);
    problems_->setObjectName(QStringLiteral("ProblemsEdit"));
    problems_->setPlaceholderText(
        QStringLiteral("1行に1問: 123*45\n7.5/2.5=\n1234/6 POINTMAX=1\n# で始まる行はメモ"));
    random_ = new QPlainTextEdit(this);
    random_->setObjectName(QStringLiteral("RandomEdit"));
    random_->setPlaceholderText(QStringLiteral("ランダム問題（1行に1種類）: add 3 3 carry x6"));
    random_->setToolTip(RandomGrammarText());
    kinds_ = new QComboBox(this);
    for (const KindChoice& k : kKindChoices)
        kinds_->addItem(QString::fromUtf16(k.label), QLatin1String(k.description));
    auto* addKind = new QPushButton(QStringLiteral("追加"), this);
    connect(addKind, &QPushButton::clicked, this, &WorksheetDialog::AddChosenKind);
    seed_ = new QSpinBox(this);
    // The value is passed unsigned to GenerateFromDescriptions in Spec as the seed for the random
    // kinds.
    seed_->setRange(0, 999999);
    seed_->setValue(1);

    title_ = new QLineEdit(QStringLiteral("けいさんプリント"), this);
    paper_ = new QComboBox(this);
    for (Paper p : {Paper::A4, Paper::B5, Paper::Letter})
        paper_->addItem(PaperName(p));
    columns_ = new QSpinBox(this);
    // 0 is shown as 自動 through the special value text and goes into the spec as columns 0.
    columns_->setRange(0, kMaxSheetColumns);
    columns_->setSpecialValueText(QStringLiteral("自動"));

    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(kinds_, 1);
    kindRow->addWidget(addKind);
    kindRow->addWidget(new QLabel(QStringLiteral("たね"), this));
    kindRow->addWidget(seed_);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("問題"), problems_);
    form->addRow(QStringLiteral("ランダム"), random_);
    form->addRow(QString(), kindRow);
    form->addRow(QStringLiteral("題"), title_);
    form->addRow(QStringLiteral("用紙"), paper_);
    form->addRow(QStringLiteral("列"), columns_);

    previewLabel_ = new QLabel(this);
    previewLabel_->setObjectName(QStringLiteral("Preview"));
    previewLabel_->setFixedWidth(kPreviewWidth);
    // Height keeps the A4 proportion 297:210, so 300 * 297 / 210 = 424 pixels.
    previewLabel_->setMinimumHeight(kPreviewWidth * 297 / 210);
    previewLabel_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    previewLabel_->setFrameShape(QFrame::Box);
    errorLabel_ = new QLabel(this);
    errorLabel_->setObjectName(QStringLiteral("ErrorLabel"));
    errorLabel_->setWordWrap(true);
    errorLabel_->setStyleSheet(QStringLiteral("color: #c00000"));

    auto* buttons = new QDialogButtonBox(this);
    saveButton_ = buttons->addButton(QStringLiteral("PDFに保存..."), QDialogButtonBox::ActionRole);
    printButton_ = buttons->addButton(QStringLiteral("印刷..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    connect(saveButton_, &QPushButton::clicked, this, &WorksheetDialog::SavePdf);
    connect(printButton_, &QPushButton::clicked, this, &WorksheetDialog::Print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(form, 1);
    left->addWidget(errorLabel_);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(previewLabel_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addWidget(buttons);

    // Laid out again a moment after the last change, not at every key.
    refresh_.setSingleShot(true);
    refresh_.setInterval(kRefreshDelayMs);
    connect(&refresh_, &QTimer::timeout, this, &WorksheetDialog::RefreshPreview);
    // Every edit restarts the single-shot timer, so a burst of keystrokes ends in one refresh 300
    // ms after the last key.
    auto later = [this] { refresh_.start(); };
    connect(problems_, &QPlainTextEdit::textChanged, this, later);
    connect(random_, &QPlainTextEdit::textChanged, this, later);
    connect(title_, &QLineEdit::textChanged, this, later);
    connect(paper_, &QComboBox::currentIndexChanged, this, later);
    connect(columns_, &QSpinBox::valueChanged, this, later);
    connect(seed_, &QSpinBox::valueChanged, this, later);
    // Laid out at once, so the dialog opens showing a preview or an error, with Save and Print
    // enabled to match.
    RefreshPreview();
}

void WorksheetDialog::SetBaseSettings(const Settings& settings) {
    settings_ = settings;
    // The preview is redone at once because every spec now starts from these settings.
    RefreshPreview();
}

void WorksheetDialog::AddChosenKind() {
    // Appends the description, not the label, as a new line; that change starts the refresh timer
    // just as typing does.
    random_->appendPlainText(kinds_->currentData().toString());
}

SheetSpec WorksheetDialog::Spec(QString* error) const {
    SheetSpec spec;
    spec.settings = settings_;
    spec.title = title_->text();
    // The combo's text is turned back into a Paper through the same names that PaperName gave it.
    PaperFromName(paper_->currentText(), spec.paper);
    spec.columns = columns_->value();
    const ProblemListParse list = ParseProblemList(problems_->toPlainText());
    // A parse error returns the spec with no problems and skips the random kinds, so callers must
    // check error before using the spec.
    if (!list.error.IsEmpty()) {
        if (error) *error = list.error.Text();
        return spec;
    }
    spec.problems = list.problems;
    QStringList kinds = random_->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // Lines that hold only spaces are dropped too, so they never reach the generator as kinds.
    kinds.removeIf([](const QString& k) { return k.trimmed().isEmpty(); });
    const RandomBatch batch = GenerateFromDescriptions(kinds, quint32(seed_->value()));
    if (!batch.error.isEmpty()) {
        if (error) *error = batch.error;
        // A bad random kind also discards the typed problems, leaving an empty list together with
        // the error.
        spec.problems.clear();
        return spec;
    }
    // Random problems follow the typed ones on the sheet.
    spec.problems.insert(spec.problems.end(), batch.problems.begin(), batch.problems.end());
    return spec;
}

void WorksheetDialog::RefreshPreview() {
    // Stopped so that a pending timeout does not lay out the same state a second time after a
    // direct call.
    refresh_.stop();
    QString error;
    const SheetSpec spec = Spec(&error);
    preview_ = QImage();
    // Only a valid, non-empty spec is laid out; an empty one gets the prompt message instead.
    if (error.isEmpty() && !spec.problems.empty()) {
        const SheetResult result = LayOutSheetForImages(spec);
        if (result.error.IsEmpty() && !result.pages.empty()) {
            // Only the first page is drawn for the preview, at kSheetImageDpi.
            preview_ = SheetPageImage(result.pages.front());
        } else {
            error = result.error.Text();
        }
    } else if (error.isEmpty()) {
        error = QStringLiteral("問題を入れてください。");
    }
    ShowError(error);
    if (preview_.isNull()) {
        previewLabel_->setPixmap(QPixmap());
    } else {
        // Scaled to the label's inner width, 300 minus both frame borders, keeping the page's
        // proportions.
        previewLabel_->setPixmap(QPixmap::fromImage(preview_.scaledToWidth(
            kPreviewWidth - 2 * previewLabel_->frameWidth(), Qt::SmoothTransformation)));
    }
    // Save and Print follow the preview: when no page was drawn, there is nothing to save or
    // print.
    saveButton_->setEnabled(!preview_.isNull());
    printButton_->setEnabled(!preview_.isNull());
}

QString WorksheetDialog::ErrorText() const {
    return errorLabel_->text();
}

void WorksheetDialog::ShowError(const QString& text) {
    errorLabel_->setText(text);
}

bool WorksheetDialog::SavePdfTo(const QString& path) {
    QString error;
    const SheetSpec spec = Spec(&error);
    QByteArray pdf;
    QString failure;
    // A PDF is produced only for a spec without errors; a spec or layout error is then shown
    // instead of a write failure.
    if (error.isEmpty()) {
        const SheetResult result = SheetPdf(spec, pdf, &failure);
        error = result.error.Text();
    }
    if (error.isEmpty() && failure.isEmpty()) {
        QSaveFile file(path);
        // QSaveFile writes to a temporary file and replaces path only on commit, so a short write
        // or a failed commit leaves any existing file untouched.
        if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit()) {
            return true;
        }
        failure = file.errorString();
    }
    // An error takes priority; otherwise the message names the path and the reason, taken from
    // SheetPdf's failure or from the file.
    ShowError(error.isEmpty()
                  ? QStringLiteral("「%1」に保存できませんでした: %2").arg(path, failure)
                  : error);
    return false;
}

void WorksheetDialog::SavePdf() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDFに保存"), QString(),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // Adds .pdf unless the chosen name already ends with it in any letter case: "sheet" becomes
    // "sheet.pdf", while "A.PDF" stays as it is.
    SavePdfTo(path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                  ? path
                  : path + QStringLiteral(".pdf"));
}

void WorksheetDialog::Print() {
    QString error;
    // The spec is rebuilt rather than taken from the preview, so the printed sheet matches the
    // controls at the moment of printing.
    const SheetSpec spec = Spec(&error);
    if (!error.isEmpty()) {
        ShowError(error);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The sheet keeps its own margins; the page is laid out from the paper's corner.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    // A cancelled print dialog returns silently, leaving any error already shown as it was.
    if (dialog.exec() != QDialog::Accepted) return;
    QString failure;
    const SheetResult result = PaintSheet(spec, printer, &failure);
    // Layout errors are shown before painting failures; a successful print leaves the error label
    // unchanged.
    if (!result.error.IsEmpty())
        ShowError(result.error.Text());
    else if (!failure.isEmpty())
        ShowError(failure);
}
