#include "tools/hissan-render/renderjob.h"

#include "app/board.h"
#include "app/settingsfile.h"
#include "app/window/qtmeasurer.h"
#include "app/window/sheetpainter.h"
#include "model/settings.h"
#include "render/primitives.h"
#include "tools/hissan-render/consolehost.h"
#include "tools/hissan-render/exporters.h"
#include "tools/hissan-render/keys.h"
#include "tools/hissan-render/opstext.h"
#include "tools/hissan-render/overrides.h"
#include "tools/hissan-render/pdfexport.h"
#include "tools/hissan-render/recording.h"
#include "tools/hissan-render/sheetjob.h"

namespace {

// The start of the main window: settings corrected, font measured, the conditions window's
// start-up, then the overrides as if set with the controls, and an empty board.
QString StartBoard(Board& board, ConsoleHost& host, const RenderOptions& options) {
    Settings& s = board.Config();
    BoardState& b = board.State();
    b.PanelOffset = s.PANELFLAG == 1 ? kPanelHeight : 0;
    board.NyuryokuClear();
    b.KotaeZumi = 0;
    b.EnzanshiAri = 0;
    board.ApplyPalette();
    board.ApplyFont(s.FONTSIZE, Trunc(s.FONTSIZE * 0.4));
    ApplyStartupConditions(s, b);
    const QString refusal = ApplyOverrides(board, host, options.overrides);
    board.SetWindowSize(s.WIDTH, s.HEIGHT);
    board.ClearBoard();
    return refusal;
}

void TypeKeys(Board& board, const QString& keys) {
    for (QChar key : keys) {
        if (key == kPiKey) {
            board.PaiKey();
        } else {
            board.InputChar(key);
        }
    }
}

QString AnswerLine(const BoardState& b) {
    QString line = b.AnswerShown;
    if (b.RemainderShown != QStringLiteral("0")) {
        line += QStringLiteral(" あまり ") + b.RemainderShown;
    }
    return line;
}

// "k/N<TAB>words", one line per gate of the drawing.
QString StepLines(const std::vector<CanvasOp>& ops) {
    QStringList words;
    for (const CanvasOp& op : ops) {
        if (op.kind == CanvasOp::Gate) words << op.text;
    }
    QString out;
    for (qsizetype k = 0; k < words.size(); ++k) {
        out += QStringLiteral("%1/%2\t%3\n").arg(k + 1).arg(words.size()).arg(words[k]);
    }
    return out;
}

// An output that could not be written is reported and remembered.
void Report(const QString& path, const QString& failure, bool& failed) {
    if (failure.isEmpty()) return;
    PrintErr(QStringLiteral("hissan-render: cannot write \"%1\": %2\n").arg(path, failure));
    failed = true;
}

} // namespace

int RunRender(const RenderOptions& options) {
    if (options.sheet.Wanted()) return RunSheet(options);
    Settings settings;
    if (!options.iniPath.isEmpty()) {
        // Only read: a link to a settings file is fine here. Drawing with the defaults instead
        // of a file that could not be used would give another picture than the one asked for.
        const IniLoadResult loaded = IniFile::Load(options.iniPath, Links::Follow);
        if (!loaded.ok) {
            PrintErr(QStringLiteral("hissan-render: settings file \"%1\" cannot be used: %2\n")
                         .arg(options.iniPath, loaded.reason));
            return kExitUsage;
        }
        settings = SettingsFromIni(loaded.file);
    }
    ApplyStartupCorrections(settings);
    const QImage screen = ScreenDevice();
    const QtMeasurer measurer(&screen);
    WarizanKiroku division;
    ConsoleHost host;
    Board board(settings, division, host, measurer);

    RenderOptions run = options;
    // The steps are the gates of a manual drawing.
    if (options.steps) run.overrides.push_back({QStringLiteral("STEPFLAG"), QStringLiteral("1")});
    if (const QString refusal = StartBoard(board, host, run); !refusal.isEmpty()) {
        PrintErr(QStringLiteral("hissan-render: ") + refusal + u'\n');
        return kExitUsage;
    }
    TypeKeys(board, options.keys);

    const BoardState& b = board.State();
    // The answer line records what it showed; a refused "=" or a missing one leaves it empty.
    const bool drawn = b.KotaeZumi == 1 && !b.RemainderShown.isEmpty();
    // A key the board refused (too many digits, a second point) would draw another
    // calculation than the one asked for.
    const bool everyKeyTaken = b.SikiText == ExpectedBoardText(options.keys, settings.PaiText);
    // Only the calculation that was asked for has an answer worth printing.
    const bool answered = drawn && everyKeyTaken;
    if (!drawn && host.MessageCount() == 0) {
        PrintErr(QStringLiteral("hissan-render: no calculation was drawn: the expression does "
                                "not end with an accepted \"=\"\n"));
    } else if (drawn && !everyKeyTaken) {
        PrintErr(QStringLiteral("hissan-render: the board did not take every key; it drew "
                                "\"%1\"\n")
                     .arg(b.SikiText));
    }

    bool failed = false;
    // A picture is of a calculation: without an accepted "=" there is none to write.
    if (drawn && (!options.pngPath.isEmpty() || !options.svgPath.isEmpty())) {
        Canvas recorded(measurer, settings.FONTNAME);
        RecordFinished(board, host, recorded);
        // Paper shows no prompt; the first operation, the board's fill, stays in front.
        const std::vector<CanvasOp> ops =
            options.sheet.keepPrompt ? recorded.Ops() : WithoutPrompt(recorded.Ops());
        const QRect area =
            OutputArea(DrawingBounds(ops, measurer), kOutputMargin, options.width, options.height);
        const Rgb background = b.Colors.BoardColor;
        if (!options.pngPath.isEmpty()) {
            Report(options.pngPath, SavePng(options.pngPath, ops, area, background), failed);
        }
        if (!options.svgPath.isEmpty()) {
            Report(options.svgPath, SaveSvg(options.svgPath, ops, area, background, b.SikiText),
                   failed);
        }
    }
    if (drawn && !options.pdfPath.isEmpty()) {
        Report(options.pdfPath,
               SavePdf(board, host, options.pdfPath, options.width, options.height), failed);
    }
    if (!options.opsPath.isEmpty()) {
        const QString text = OpsText(board.Screen().Ops());
        if (options.opsPath == QStringLiteral("-")) {
            PrintOut(text);
        } else {
            Report(options.opsPath, WriteWholeFile(options.opsPath, text.toUtf8()), failed);
        }
    }
    if (options.answer && answered) PrintOut(AnswerLine(b) + u'\n');
    if (options.steps && answered) PrintOut(StepLines(board.Screen().Ops()));

    if (failed) return kExitUsage;
    return answered ? kExitDrawn : kExitRefused;
}
