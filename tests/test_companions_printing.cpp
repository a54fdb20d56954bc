// Printing: an empty board, the page in ink on white at the printer's resolution, and the
// board on screen as it was afterwards.

#include "app/window/printing.h"
#include "board_fixture.h"
#include "model/palette.h"
#include "test_companions_util.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const Palette kBlackboard = PaletteFor(0);
const Palette kWhiteboard = PaletteFor(1);

// The compressed streams of a PDF as Qt writes them (zlib), unpacked.
QList<QByteArray> PdfStreams(const QByteArray& pdf) {
    QList<QByteArray> streams;
    static const QRegularExpression stream(
        QStringLiteral("/FlateDecode\\s*>>\\s*stream\\r?\\n(.*?)endstream"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(pdf);
    for (auto it = stream.globalMatch(text); it.hasNext();) {
        QByteArray framed(4, '\0');
        qToBigEndian<quint32>(1u << 22, framed.data());
        framed += it.next().captured(1).toLatin1();
        streams << qUncompress(framed);
    }
    return streams;
}

// The fill colour in force at each text of a page's content stream.
QList<QColor> TextColors(const QByteArray& content) {
    QList<QColor> colors;
    QColor fill;
    static const QRegularExpression op(QStringLiteral(R"(([\d.]+) ([\d.]+) ([\d.]+) scn|\bBT\b)"));
    for (auto it = op.globalMatch(QString::fromLatin1(content)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QStringLiteral("BT")) {
            colors << fill;
        } else {
            fill = QColor::fromRgbF(m.captured(1).toFloat(), m.captured(2).toFloat(),
                                    m.captured(3).toFloat());
        }
    }
    return colors;
}

bool IsDark(const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) <= 0x80;
}

bool SameOp(const CanvasOp& a, const CanvasOp& b) {
    return a.kind == b.kind && a.rect == b.rect && a.from == b.from && a.to == b.to &&
           a.text == b.text && a.font == b.font && a.color == b.color && a.width == b.width &&
           a.dotted == b.dotted;
}

bool SameDrawing(const std::vector<CanvasOp>& a, const std::vector<CanvasOp>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameOp);
}

struct Printing : ::testing::Test {
    BoardFixture f;
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    QList<bool> muted;
    MuteMessages mute = [this](bool m) { muted << m; };

    Printing() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("board.pdf")));
    }
    QByteArray Pdf() const {
        QFile file(printer.outputFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The printed page painted on an image of the given resolution; returns the bounds of
    // its ink.
    QRect PaintOnImage(int dpi, QImage& image) {
        image = QImage(dpi * 4, dpi * 5, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::magenta); // whatever the page does not paint shows
        QPainter painter(&image);
        PaintPrintedPage(f.board, painter, image, image.rect());
        painter.end();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (IsDark(image.pixelColor(x, y))) ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }
};

TEST_F(Printing, AnEmptyBoardIsReportedAndNothingIsPrinted) {
    f.b().ScrollOffset = 20;
    EXPECT_FALSE(PrintBoard(f.board, printer, f.host));
    EXPECT_EQ(f.host.messages, QStringList{QStringLiteral("お知らせ: 印刷する式がありません。")});
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
    EXPECT_EQ(f.b().ScrollOffset, 0);
}

TEST_F(Printing, TheCommandOnAnEmptyBoardOpensNoPrinterDialog) {
    bool dialogShown = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&dialogShown] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    guard.start(20);
    EXPECT_FALSE(ChoosePrinterAndPrint(f.board, f.host));
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(f.host.messages.size(), 1);
}

TEST_F(Printing, PrintsOnePageInDarkInkAtThePrintersResolution) {
    f.Type(QStringLiteral("123*45="));
    ASSERT_EQ(f.b().AnswerShown, "5535");
    ASSERT_TRUE(PrintBoard(f.board, printer, f.host));

    const QByteArray pdf = Pdf();
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?!s))"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(page), 1);

    QByteArray content;
    for (const QByteArray& stream : PdfStreams(pdf)) {
        if (stream.contains(" Tf")) content = stream;
    }
    ASSERT_FALSE(content.isEmpty());
    // The board font at its point size in printer pixels.
    const int pixels = f.b().Metrics.DigitSize * printer.resolution() / 72;
    EXPECT_TRUE(content.contains(QByteArray::number(pixels) + " Tf")) << pixels;
    const QList<QColor> inks = TextColors(content);
    // 123, *, 45, =, the partial products, the answer: many texts, all dark.
    EXPECT_GE(inks.size(), 15);
    for (const QColor& ink : inks)
        EXPECT_TRUE(IsDark(ink)) << ink.name().toStdString();
}

TEST_F(Printing, TheScreenKeepsItsColoursMetricsAndDrawing) {
    f.s.DSP_CL_TYPE = 0;
    f.board.ApplyPalette();
    f.Type(QStringLiteral("123*45="));
    f.board.FormPaint();
    const std::vector<CanvasOp> screenDrawing = f.board.Screen().Ops();
    f.b().ScrollOffset = 12;
    const BoardState before = f.b();
    const DrawPen penBefore = f.board.Pen();
    const size_t screenOps = f.board.Screen().Ops().size();
    const int generation = f.board.Screen().Generation();

    ASSERT_TRUE(PrintBoard(f.board, printer, f.host, mute));

    const BoardState& after = f.b();
    EXPECT_EQ(after.Colors.BoardColor, kBlackboard.BoardColor);
    EXPECT_EQ(after.Colors.DigitColor, kBlackboard.DigitColor);
    EXPECT_EQ(after.Metrics.DigitWidth, before.Metrics.DigitWidth);
    EXPECT_EQ(after.Metrics.CellWidth, before.Metrics.CellWidth);
    EXPECT_EQ(after.Metrics.CellHeight, before.Metrics.CellHeight);
    EXPECT_EQ(after.Metrics.LineHeight, before.Metrics.LineHeight);
    EXPECT_EQ(after.BoardLeft, before.BoardLeft);
    EXPECT_EQ(after.BoardTop, before.BoardTop);
    EXPECT_EQ(f.board.Pen().PenX, penBefore.PenX);
    EXPECT_EQ(after.CursorX, before.CursorX);
    EXPECT_EQ(after.KotaeText, before.KotaeText);
    EXPECT_EQ(after.SikiText, before.SikiText);
    EXPECT_EQ(after.NyuryokuChu, before.NyuryokuChu);
    EXPECT_EQ(f.board.Pen().ByougaChu, 0);
    EXPECT_EQ(f.board.Screen().Ops().size(), screenOps);
    EXPECT_EQ(f.board.Screen().Generation(), generation);
    // What the command does change: the scroll offset, and the expression a restore brings
    // back.
    EXPECT_EQ(after.ScrollOffset, 0);
    EXPECT_EQ(after.MaeSiki, after.SikiText);
    EXPECT_EQ(muted, (QList<bool>{true, false}));
    EXPECT_TRUE(f.host.messages.isEmpty());
    // Nothing the page's drawing left behind reaches the screen: drawn again at the scroll
    // offset it was drawn at, it is the same drawing.
    f.board.FormPaint();
    EXPECT_TRUE(SameDrawing(f.board.Screen().Ops(), screenDrawing));
}

// On paper the cell grid comes from the printer's own measurements: twice the resolution,
// twice the drawing, and always white paper with dark ink.
TEST_F(Printing, TheDrawingGrowsWithTheResolution) {
    f.s.DSP_CL_TYPE = 0;
    f.board.ApplyPalette();
    f.Type(QStringLiteral("123*45="));
    QImage low;
    QImage high;
    const QRect lowInk = PaintOnImage(150, low);
    const QRect highInk = PaintOnImage(300, high);
    ASSERT_TRUE(lowInk.isValid());
    ASSERT_TRUE(highInk.isValid());
    EXPECT_NEAR(double(highInk.width()) / lowInk.width(), 2.0, 0.15);
    EXPECT_NEAR(double(highInk.height()) / lowInk.height(), 2.0, 0.15);
    EXPECT_NEAR(double(highInk.left()) / lowInk.left(), 2.0, 0.15);

    int white = 0;
    for (int y = 0; y < high.height(); y += 7) {
        for (int x = 0; x < high.width(); x += 7) {
            const QColor c = high.pixelColor(x, y);
            if (c == Qt::white) ++white;
            // Neither the blackboard's green nor its yellow chalk, nor unpainted paper.
            EXPECT_FALSE(c.green() > c.red() + 40 || (c.red() > 200 && c.blue() < 100) ||
                         c == Qt::magenta)
                << x << "," << y << " " << c.name().toStdString();
        }
    }
    EXPECT_GT(white, high.width() * high.height() / 49 * 9 / 10);
}

TEST_F(Printing, AnExpressionWithoutEqualsPrintsItsLineOnly) {
    f.Type(QStringLiteral("123*45"));
    Canvas page(f.measurer, f.s.FONTNAME);
    RecordPrintedPage(f.board, page, QRect(0, 0, 600, 800), mute);
    const std::vector<CanvasOp>& ops = page.Ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, CanvasOp::Fill);
    EXPECT_EQ(ops[0].rect, QRect(0, 0, 600, 800));
    EXPECT_EQ(ops[0].color, kWhiteboard.BoardColor);

    QString texts;
    QPoint first(-1, -1);
    for (const CanvasOp& op : ops) {
        EXPECT_NE(op.kind, CanvasOp::Line);
        if (op.kind != CanvasOp::Text) continue;
        if (texts.isEmpty()) first = op.from;
        texts += op.text;
    }
    EXPECT_EQ(texts, QStringLiteral("１２３×４５"));
    // The fixed measurer's cell is as high as the point size: the line stands two cells in
    // and one and a half down, without the prompt the screen shows.
    const int size = f.b().Metrics.DigitSize;
    EXPECT_EQ(first, QPoint(2 * size, 3 * size / 2));
}

} // namespace
