/*
 * Runs the worksheet mode. It gathers problems from a list (a file or standard input) and from
 * random kinds, and puts the --set overrides at the front of each problem's settings. It then
 * builds the PDF and the per-page images in memory. Files are written only after every output has
 * been made, so any refusal returns before anything reaches disk. When no output is asked for, the
 * problems are still checked so the answer key can be printed. The exit status is kExitRefused for
 * a refused problem, kExitUsage for bad input or a failed write, and kExitDrawn otherwise.
 */
#include "tools/hissan-render/sheetjob.h"

#include "app/settingsfile.h"
#include "app/window/sheetpainter.h"
#include "sheet/problemlist.h"
#include "sheet/randomproblems.h"
#include "tools/hissan-render/consolehost.h"
#include "tools/hissan-render/exporters.h"
#include "tools/hissan-render/renderjob.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace {

// "sheet.png" and "sheet" both give sheet-1.png, sheet-2.png, ...
QString PagePath(const QString& path, const QString& suffix, int page) {
    // The suffix is removed without regard to case, so "Sheet.PNG" becomes "Sheet-1.png". Any
    // other ending stays: "out.jpg" becomes "out.jpg-1.png".
    QString stem = path;
    if (stem.endsWith(u'.' + suffix, Qt::CaseInsensitive)) stem.chop(suffix.size() + 1);
    return QStringLiteral("%1-%2.%3").arg(stem).arg(page).arg(suffix);
}

// The list as text; a failure sets error.
QString ReadList(const QString& path, QString& error) {
    QFile file;
    bool opened = false;
    // "-" reads standard input, which gets no file check.
    if (path == QStringLiteral("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(path);
        const QFileInfo info(path);
        // A directory or a missing path is refused before any attempt to open it.
        if (!info.isFile()) {
            error = QStringLiteral("problem list \"%1\" is not a readable file").arg(path);
            return {};
        }
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        error =
            QStringLiteral("cannot read the problem list \"%1\": %2").arg(path, file.errorString());
        return {};
    }
    // A list is a few lines a problem; anything much bigger is no problem list.
    constexpr qint64 kMaxListBytes = 1 << 20;
    // Asking for one byte past the limit tells a list of exactly 1048576 bytes, which is accepted,
    // from a larger one, without reading all of a large input.
    const QByteArray bytes = file.read(kMaxListBytes + 1);
    if (bytes.size() > kMaxListBytes) {
        error = QStringLiteral("problem list \"%1\" is larger than 1 MiB").arg(path);
        return {};
    }
    return QString::fromUtf8(bytes);
}

// A finished output, held in memory until every output has been made.
struct PendingFile {
    QString path;
    QByteArray bytes;
};

int Refused(const SheetError& error) {
    PrintErr(QStringLiteral("hissan-render: ") + error.Text() + u'\n');
    return kExitRefused;
}

} // namespace

int RunSheet(const RenderOptions& options) {
    const SheetArgs& args = options.sheet;
    // A sheet's pages go to numbered files, so there is no single stream that "-" could stand for.
    if (options.pngPath == QStringLiteral("-") || options.svgPath == QStringLiteral("-")) {
        PrintErr(QStringLiteral("hissan-render: a sheet's pages are files: give --png or --svg "
                                "a file name, not \"-\"\n"));
        return kExitUsage;
    }
    SheetSpec spec;
    Settings settings = options.iniPath.isEmpty() ? Settings{} : LoadSettings(options.iniPath);
    ApplyStartupCorrections(settings);
    spec.settings = settings;
    spec.title = args.title;
    // The paper name was already checked when the arguments were read, so the result is not tested
    // here.
    PaperFromName(args.paper, spec.paper);
    spec.columns = args.columns;
    spec.questions = !args.answersOnly;
    spec.answers = !args.questionsOnly;

    if (!args.listPath.isEmpty()) {
        QString error;
        const QString text = ReadList(args.listPath, error);
        if (!error.isEmpty()) {
            PrintErr(QStringLiteral("hissan-render: ") + error + u'\n');
            return kExitUsage;
        }
        ProblemListParse list = ParseProblemList(text);
        if (!list.error.IsEmpty()) return Refused(list.error);
        spec.problems = std::move(list.problems);
    }
    if (!args.randomKinds.isEmpty()) {
        quint32 seed = 0;
        if (args.seed) {
            seed = *args.seed;
        } else {
            // Without --seed, the clock's milliseconds modulo 1000000 give a seed from 0 to
            // 999999. The seed is printed so the same sheet can be made again with --seed.
            seed = quint32(QDateTime::currentMSecsSinceEpoch() % 1000000);
            PrintErr(QStringLiteral("hissan-render: --seed %1\n").arg(seed));
        }
        RandomBatch batch = GenerateFromDescriptions(args.randomKinds, seed);
        if (!batch.error.isEmpty()) return Refused({0, batch.error});
        for (SheetProblem& p : batch.problems)
            spec.problems.push_back(std::move(p));
    }
    // Having no problems at all is refused like a bad problem, with exit 2.
    if (spec.problems.empty()) return Refused({0, QStringLiteral("問題がありません")});
    // --set applies to every problem, before the problem's own settings.
    for (SheetProblem& p : spec.problems)
        p.settings.insert(p.settings.begin(), options.overrides.begin(), options.overrides.end());

    // Everything is made before anything is written: a refused problem leaves no file.
    std::vector<PendingFile> files;
    QStringList answers;
    bool laidOut = false;
    // The PDF is laid out separately from the images. When both are asked for, the answers from
    // the later image layout replace those from the PDF.
    if (!options.pdfPath.isEmpty()) {
        QByteArray pdf;
        QString failure;
        const SheetResult result = SheetPdf(spec, pdf, &failure);
        if (!result.error.IsEmpty()) return Refused(result.error);
        // The layout succeeded but the PDF bytes could not be made; this is treated as a write
        // failure (exit 1), not a refusal.
        if (!failure.isEmpty()) {
            PrintErr(QStringLiteral("hissan-render: cannot write \"%1\": %2\n")
                         .arg(options.pdfPath, failure));
            return kExitUsage;
        }
        files.push_back({options.pdfPath, pdf});
        answers = result.answers;
        laidOut = true;
    }
    if (!options.pngPath.isEmpty() || !options.svgPath.isEmpty()) {
        const SheetResult result = LayOutSheetForImages(spec);
        if (!result.error.IsEmpty()) return Refused(result.error);
        for (size_t i = 0; i < result.pages.size(); ++i) {
            // Page numbers in the file names start at 1.
            const int page = int(i) + 1;
            if (!options.pngPath.isEmpty()) {
                files.push_back({PagePath(options.pngPath, QStringLiteral("png"), page),
                                 PngBytes(SheetPageImage(result.pages[i]))});
            }
            if (!options.svgPath.isEmpty()) {
                files.push_back({PagePath(options.svgPath, QStringLiteral("svg"), page),
                                 SheetPageSvg(result.pages[i], spec.title)});
            }
        }
        answers = result.answers;
        laidOut = true;
    }
    // No layout ran, so the problems are checked here; this refuses bad ones and fills the answer
    // key.
    if (!laidOut) {
        const SheetError error = CheckProblems(spec.settings, spec.problems, &answers);
        if (!error.IsEmpty()) return Refused(error);
    }

    bool failed = false;
    // Every file is attempted even after one fails, and each failure is reported.
    for (const PendingFile& file : files) {
        if (const QString why = WriteWholeFile(file.path, file.bytes); !why.isEmpty()) {
            PrintErr(
                QStringLiteral("hissan-render: cannot write \"%1\": %2\n").arg(file.path, why));
            failed = true;
        }
    }
    if (options.answer) {
        QString key;
        for (size_t i = 0; i < spec.problems.size(); ++i) {
            key += QStringLiteral("%1\t%2\t%3\n")
                       .arg(i + 1)
                       .arg(spec.problems[i].expression, answers.value(qsizetype(i)));
        }
        PrintOut(key);
    }
    return failed ? kExitUsage : kExitDrawn;
}
