/*
 * Registers the worksheet command-line options on a parser and reads them back into a SheetArgs
 * after parsing. Each value is checked as it is read, and the first complaint is returned; an
 * empty text means every value was accepted. AddSheetOptions must run before parsing and
 * ReadSheetArgs after it. The names of value-taking options are handed back so the caller can tell
 * them from flags. SheetUsageText builds the help for the same options, with the random-problem
 * grammar indented beneath it.
 */
#include "tools/hissan-render/sheetargs.h"

#include "sheet/randomproblems.h"
#include "sheet/sheetlayout.h"

#include <QCommandLineParser>

namespace {

// Both lists feed AddSheetOptions, and ReadSheetArgs reads each option back by the same name, so
// renaming one means changing both places.
const char* const kValueOptions[] = {"sheet", "random", "seed", "title", "paper", "columns"};
const char* const kFlags[] = {"questions-only", "answers-only", "prompt"};

} // namespace

void AddSheetOptions(QCommandLineParser& parser, QStringList& valueOptions) {
    for (const char* name : kValueOptions) {
        valueOptions << QLatin1String(name);
        parser.addOption(
            QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : kFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));
}

QString ReadSheetArgs(const QCommandLineParser& parser, SheetArgs& sheet) {
    sheet.listPath = parser.value(QStringLiteral("sheet"));
    // values() keeps every --random that was given, in order, so the option can be repeated.
    sheet.randomKinds = parser.values(QStringLiteral("random"));
    // Each kind is parsed here only to check it, and the first bad one stops reading. The kinds
    // stay as text and are parsed again when the problems are generated.
    for (const QString& kind : sheet.randomKinds) {
        const RandomKindParse parsed = ParseRandomKind(kind);
        if (!parsed.error.isEmpty()) return QStringLiteral("--random: ") + parsed.error;
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        // toUInt fails, leaving ok false, for anything that is not a number within quint32's
        // range, such as 4294967296.
        const quint32 seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok) {
            return QStringLiteral("--seed needs a whole number from 0 to 4294967295, not \"%1\"")
                .arg(parser.value(QStringLiteral("seed")));
        }
        sheet.seed = seed;
    }
    sheet.title = parser.value(QStringLiteral("title"));
    // The name replaces the A4 default only when it is given. It is checked by converting it into
    // a throwaway Paper.
    if (parser.isSet(QStringLiteral("paper"))) {
        sheet.paper = parser.value(QStringLiteral("paper"));
        Paper paper;
        if (!PaperFromName(sheet.paper, paper)) {
            return QStringLiteral("--paper is A4, B5 or Letter, not \"%1\"").arg(sheet.paper);
        }
    }
    if (parser.isSet(QStringLiteral("columns"))) {
        bool ok = false;
        sheet.columns = parser.value(QStringLiteral("columns")).toInt(&ok);
        // A non-number fails on ok before the range test. 0 is refused as well, because columns of
        // 0 means the count is chosen from the widest problem.
        if (!ok || sheet.columns < 1 || sheet.columns > kMaxSheetColumns) {
            return QStringLiteral("--columns needs a number from 1 to %1, not \"%2\"")
                .arg(kMaxSheetColumns)
                .arg(parser.value(QStringLiteral("columns")));
        }
    }
    sheet.questionsOnly = parser.isSet(QStringLiteral("questions-only"));
    sheet.answersOnly = parser.isSet(QStringLiteral("answers-only"));
    sheet.keepPrompt = parser.isSet(QStringLiteral("prompt"));
    // Each flag removes one half of the sheet, so both together would remove everything.
    if (sheet.questionsOnly && sheet.answersOnly) {
        return QStringLiteral("--questions-only and --answers-only leave nothing to write");
    }
    // True when any option that only shapes a worksheet was given. columns > 0 stands for
    // --columns having been set, since any accepted value is at least 1 by now. --prompt is left
    // out because it applies to single pictures.
    const bool sheetOnly = !sheet.title.isEmpty() || parser.isSet(QStringLiteral("paper")) ||
                           sheet.columns > 0 || sheet.questionsOnly || sheet.answersOnly ||
                           sheet.seed.has_value();
    // Without --sheet or --random, these options would be silently ignored, so they are refused
    // instead.
    if (sheetOnly && !sheet.Wanted()) {
        return QStringLiteral("--seed, --title, --paper, --columns, --questions-only and "
                              "--answers-only go with --sheet or --random");
    }
    return {};
}

QString SheetUsageText() {
    // Four spaces after each line break indent every grammar line under the "A random KIND:"
    // heading; trimmed() then drops any indent left after a trailing newline.
    QString grammar = RandomGrammarText();
    grammar.replace(u'\n', QStringLiteral("\n    "));
    return QStringLiteral(
               "Worksheets: hissan-render [options] --sheet FILE | --random KIND ...\n"
               "  --sheet FILE     problems, one a line as typed (\"=\" optional), each may be\n"
               "                   followed by settings for it alone (SHOU_ITI=1 POINTMAX=2);\n"
               "                   lines starting with # are comments; \"-\": standard input\n"
               "  --random KIND    random problems of a kind (repeatable, after the list)\n"
               "  --seed N         the same seed gives the same problems (default: the clock,\n"
               "                   said on standard error)\n"
               "  --title TEXT     the title line of every page\n"
               "  --paper NAME     A4 (default), B5 or Letter, portrait\n"
               "  --columns N      problems across the page (default: from the widest one)\n"
               "  --pdf FILE       every page in one PDF: the questions, then the answers\n"
               "  --png FILE       one picture a page: FILE-1.png, FILE-2.png, ...\n"
               "  --svg FILE       likewise as SVG\n"
               "  --questions-only, --answers-only   leave out the other half\n"
               "  --answer         print \"N<TAB>EXPRESSION<TAB>ANSWER\" for each problem\n"
               "  --prompt         (single pictures) keep the board's \"◆\" prompt\n"
               "\n"
               "  A random KIND:\n    ") +
           grammar.trimmed() +
           QStringLiteral("\n  Example: --random \"add 3 3 carry x6\" --random \"div 4 1 remainder "
                          "x6\" --seed 7\n"
                          "  A problem the board refuses is named with its line and the board's "
                          "message;\n  nothing is written then, and the exit status is 2.\n");
}
