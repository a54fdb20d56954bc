// The board saved as a picture, copied with Ctrl+C, and the worksheet dialog with its preview.

#include "window_harness.h"

#include "app/window/sheetpainter.h"
#include "app/window/worksheetdialog.h"
#include "sheet/problemlist.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

namespace {

// The board menu is the first entry of the menu bar. Its first three captions are compared in
// order, and both new items must be enabled on an empty board, where refusing to save or copy is
// reported by a message instead.
TEST_F(WindowTest, TheBoardMenuOffersPicturesAndWorksheetsAfterPrinting) {
    Start();
    QMenu* board = window->menuBar()->actions().front()->menu();
    ASSERT_NE(board, nullptr);
    QStringList captions;
    for (QAction* action : board->actions())
        captions << action->text().section(u'\t', 0, 0);
    ASSERT_GE(captions.size(), 3);
    EXPECT_EQ(captions[0], QStringLiteral("印刷(&P)..."));
    EXPECT_EQ(captions[1], QStringLiteral("画像として保存..."));
    EXPECT_EQ(captions[2], QStringLiteral("問題プリントを作る..."));
    EXPECT_TRUE(Item(QStringLiteral("画像として保存..."))->isEnabled());
    EXPECT_TRUE(Item(QStringLiteral("問題プリントを作る..."))->isEnabled());
}

TEST_F(WindowTest, TheCalculationIsSavedInTheFormatItsNameEndsWith) {
    Start();
    Type("48+37=");
    const QString png = dir.filePath(QStringLiteral("board.png"));
    const QString svg = dir.filePath(QStringLiteral("board.svg"));
    const QString pdf = dir.filePath(QStringLiteral("board.pdf"));
    // Each call picks the format from the file's suffix, and each of the three must report
    // success.
    ASSERT_TRUE(window->SaveBoardImageTo(png));
    ASSERT_TRUE(window->SaveBoardImageTo(svg));
    ASSERT_TRUE(window->SaveBoardImageTo(pdf));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The board's colours; the picture starts at the expression, without the prompt left of it.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x00, 0x80, 0x00));
    const QColor prompt = QColor::fromRgb(B().Colors.PromptColor);
    int promptPixels = 0;
    // Only the leftmost eighth of the picture is scanned, for example columns 0 to 99 of an
    // 800-pixel-wide image, counting exact matches with the prompt colour; zero means the prompt
    // was left out.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 8; ++x)
            promptPixels += QColor(image.pixel(x, y)) == prompt;
    EXPECT_EQ(promptPixels, 0);
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    EXPECT_TRUE(svgText.contains("<svg"));
    // The text must name the IPAGothic font family; on failure the first 2000 bytes are printed to
    // show what was written.
    EXPECT_TRUE(svgText.contains("font-family=\"IPAGothic\"")) << svgText.left(2000).toStdString();
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    // The PDF is checked only by its "%PDF-" header.
    EXPECT_TRUE(pdfFile.readAll().startsWith("%PDF-"));
    // The board is as it was.
    EXPECT_EQ(B().SikiText, QStringLiteral("48+37="));
    EXPECT_TRUE(window->said.empty());
}

TEST_F(WindowTest, AnEmptyBoardHasNothingToSaveOrCopy) {
    Start();
    const QString png = dir.filePath(QStringLiteral("empty.png"));
    // Saving an empty board returns false before any file is created.
    EXPECT_FALSE(window->SaveBoardImageTo(png));
    EXPECT_FALSE(QFile::exists(png));
    // Seeding the clipboard with known text lets the test see whether the refused copy overwrote
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    // Both refusals arrive as notices titled お知らせ, in the order the commands were given.
    EXPECT_EQ(window->said,
              (std::vector<Said>{
                  {QStringLiteral("保存する式がありません。"), QStringLiteral("お知らせ")},
                  {QStringLiteral("コピーする式がありません。"), QStringLiteral("お知らせ")}}));
}

TEST_F(WindowTest, CtrlCCopiesThePictureAndTheExpressionWithItsAnswer) {
    Start();
    const struct {
        const char* keys;
        const char* text;
    } cases[] = {
        {"48+37=", "48+37=85"},
        {"7/3=", "7/3=2 あまり 1"},
        {"12*3", "12*3"}, // no "=" yet: the expression as typed
    };
    for (const auto& c : cases) {
        // Delete clears the board before each case, so the expressions do not pile up; the check
        // on SikiText below depends on this.
        Key(Qt::Key_Delete);
        Type(c.keys);
        Key(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        // The text is the expression with its answer once "=" is typed. A division gives quotient
        // and remainder, as in 7/3=2 あまり 1, and without "=" the expression is copied as typed.
        EXPECT_EQ(data->text(), QString::fromUtf8(c.text));
        ASSERT_TRUE(data->hasImage()) << c.keys;
        // The image travels as a QVariant and is taken out with qvariant_cast; the size bounds
        // only prove that something was drawn.
        const QImage image = qvariant_cast<QImage>(data->imageData());
        EXPECT_GT(image.width(), 50) << c.keys;
        EXPECT_GT(image.height(), 20) << c.keys;
        // Copying types nothing.
        EXPECT_EQ(B().SikiText, QString::fromUtf8(c.keys)) << c.keys;
    }
    EXPECT_TRUE(window->said.empty());
}

TEST_F(WindowTest, TheWorksheetDialogPreviewsTheFirstPageAndSavesThePdf) {
    Start();
    Choose(QStringLiteral("問題プリントを作る..."));
    WorksheetDialog* dialog = window->Worksheet();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("問題プリントを作る"));

    // Empty: nothing to preview, nothing to save.
    dialog->RefreshPreview();
    EXPECT_TRUE(dialog->PreviewImage().isNull());
    QPushButton* save = nullptr;
    // The save button is found by its caption, because it has no object name to search by.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("PDFに保存...")) save = button;
    }
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(dialog->ErrorText().isEmpty());

    // The list mixes plain problems with a "# memo" line and a problem carrying a POINTMAX=1
    // option; the empty error text after refreshing shows that all four lines are accepted.
    dialog->ProblemsEdit()->setPlainText(
        QStringLiteral("123*45\n7/3\n# memo\n1234/6 POINTMAX=1\n"));
    // A kind picked from the list is added as its description.
    dialog->KindBox()->setCurrentIndex(0);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("追加")) button->click();
    }
    EXPECT_EQ(dialog->RandomEdit()->toPlainText(), QStringLiteral("add 3 3 carry x6"));
    dialog->PaperBox()->setCurrentText(QStringLiteral("B5"));
    dialog->RefreshPreview();
    EXPECT_TRUE(dialog->ErrorText().isEmpty()) << dialog->ErrorText().toStdString();
    const QImage page = dialog->PreviewImage();
    ASSERT_FALSE(page.isNull());
    // 1075 × 1518 pixels matches 182 × 257 mm at 150 dpi: 182 / 25.4 × 150 ≈ 1074.8 and 257 / 25.4
    // × 150 ≈ 1517.7, both rounded.
    EXPECT_EQ(page.size(), QSize(1075, 1518)); // B5 at 150 dpi
    int ink = 0;
    // Every second pixel in each direction is sampled, a quarter of the page, and pixels with grey
    // below 128 count as ink; more than 200 shows the problems were drawn.
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2)
            ink += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(ink, 200);
    // The label named "Preview" must hold the rendered page, and the save button becomes enabled
    // once a page exists.
    auto* preview = dialog->findChild<QLabel*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->pixmap().isNull());
    EXPECT_TRUE(save->isEnabled());

    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(dialog->SavePdfTo(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // "/Count 2" in the PDF page tree means exactly two pages were written.
    EXPECT_TRUE(bytes.contains("/Count 2")) << "one questions page and one answer page";

    // A refused problem is named by its line with the entry's message; nothing to save.
    dialog->ProblemsEdit()->setPlainText(QStringLiteral("1+2\n5/0\n"));
    dialog->RefreshPreview();
    EXPECT_TRUE(dialog->ErrorText().contains(QStringLiteral("2行目")));
    EXPECT_TRUE(dialog->ErrorText().contains(QStringLiteral("０で割ることはできません。")));
    EXPECT_TRUE(dialog->PreviewImage().isNull());
    const QString refused = dir.filePath(QStringLiteral("refused.pdf"));
    EXPECT_FALSE(dialog->SavePdfTo(refused));
    EXPECT_FALSE(QFile::exists(refused));
    // The board never showed a message for the sheet's problems.
    EXPECT_TRUE(window->said.empty());
}

} // namespace

namespace {

TEST(SheetPrinting, APrinterGetsOnePageAPageOfTheSheet) {
    SheetSpec spec;
    // Only the problems are set; every other SheetSpec field keeps its default.
    spec.problems = ParseProblemList(QStringLiteral("123*45\n7/3\n")).problems;
    QTemporaryDir dir;
    // A high-resolution printer prints the full page into a PDF file, so the pages PaintSheet
    // sends to it can be counted afterwards.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    QString failure;
    // failure stays empty on success. result.pages holds two pages for these two problems,
    // questions then answers, matching "/Count 2" in the file.
    const SheetResult result = PaintSheet(spec, printer, &failure);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_EQ(result.pages.size(), 2u);
    QFile file(dir.filePath(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.contains("/Count 2"));
    // A4 in points, whatever the printer offered first.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595")) << pdf.left(3000).toStdString();
}

} // namespace
