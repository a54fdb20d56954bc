// Board benchmarks: recording the largest addition, replaying a full board, and a key
// press to its glyph on screen.

#include "app/window/boardwidget.h"
#include "app/window/boardwindow.h"
#include "app/window/canvaspainter.h"
#include "app/window/qtmeasurer.h"
#include "tests/board_fixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

// The first term may have 18 digits in all, the second 18 on each side of its point.
const QString kLargestAddition =
    QStringLiteral("123456789012345678+987654321098765432.987654321098765432=");
const QString kLargestMultiplication = QStringLiteral("987654321987654321*98765432109=");

// Recording a whole board: the fill, the prompt, the expression line and the calculation.
void BM_RecordLargestAddition(benchmark::State& state) {
    BoardFixture f;
    f.s.QQ_FLAG = 1;
    f.Type(kLargestAddition);
    for (auto _ : state) {
        f.board.FormPaint();
        benchmark::DoNotOptimize(f.board.Screen().Ops().data());
    }
    state.counters["ops"] = static_cast<double>(f.board.Screen().Ops().size());
}
BENCHMARK(BM_RecordLargestAddition)->Unit(benchmark::kMicrosecond);

// A 1600 x 1200 board measured with the real board font, holding the largest
// multiplication with its labels.
struct ScreenBoard {
    QImage image{1600, 1200, QImage::Format_RGB32};
    QtMeasurer measurer{&image};
    Settings s;
    WarizanKiroku w;
    FakeHost host;
    Board board{s, w, host, measurer};

    ScreenBoard() {
        s.QQ_FLAG = 1;
        board.ApplyFont(s.FONTSIZE, s.FONTSIZE * 4 / 10);
        board.SetWindowSize(image.width(), image.height());
        board.ClearBoard();
        board.TypeText(kLargestMultiplication);
    }
};

// Replaying a recorded list onto the image with the board font.
void BM_ReplayFullBoard(benchmark::State& state) {
    ScreenBoard screen;
    QImage& image = screen.image;
    const auto& ops = screen.board.Screen().Ops();
    for (auto _ : state) {
        QPainter painter(&image);
        PaintOps(painter, ops, static_cast<int>(ops.size()), &image);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["ops"] = static_cast<double>(ops.size());
}
BENCHMARK(BM_ReplayFullBoard)->Unit(benchmark::kMillisecond);

// Recording the largest multiplication measured with the real board font, as a repaint of
// the window does.
void BM_RecordWithScreenFont(benchmark::State& state) {
    ScreenBoard screen;
    Board& board = screen.board;
    for (auto _ : state) {
        board.FormPaint();
        benchmark::DoNotOptimize(board.Screen().Ops().data());
    }
}
BENCHMARK(BM_RecordWithScreenFont)->Unit(benchmark::kMicrosecond);

// A digit key through the key table and the board, then the board rendered with its glyph.
void BM_KeyToGlyph(benchmark::State& state) {
    BoardWindow window;
    window.resize(1600, 1200);
    window.show();
    auto* boardWidget = window.findChild<BoardWidget*>();
    for (auto _ : state) {
        window.FormKeyDown(Qt::Key_7, Qt::NoModifier);
        // Rendering the whole widget is an upper bound of the repaint the key causes.
        benchmark::DoNotOptimize(boardWidget->grab().cacheKey());
        state.PauseTiming();
        window.FormKeyDown(Qt::Key_Delete, Qt::NoModifier);
        state.ResumeTiming();
    }
    window.hide();
}
BENCHMARK(BM_KeyToGlyph)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
