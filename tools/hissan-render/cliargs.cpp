/*
 * Turns the command-line arguments into RenderOptions or a refusal, and builds the usage text.
 * ParseArgs declares every option on a QCommandLineParser and then checks values in a fixed order:
 * the --set overrides, the --ini file, then --width and --height. Only after that does it look at
 * --help and --version, then the sheet options, and last the expression. Every failure goes
 * through Refuse, and Complaint rewords the parser's own failures. UsageText joins the fixed help,
 * the --set keys wrapped to 80 columns by Wrapped, and the sheet options' text.
 */
#include "tools/hissan-render/cliargs.h"

#include "app/inifile.h"
#include "tools/hissan-render/exporters.h"
#include "tools/hissan-render/keys.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// A size in screen pixels; returns 0 after setting error.
int ParseSide(const QString& name, const QString& value, QString& error) {
    bool ok = false;
    const int side = value.toInt(&ok);
    // Accepts 1 to kMaxOutputSide (16384). "0", "-5" and "20000" are refused, and "12px" is
    // refused too, since toInt then leaves ok false.
    if (!ok || side < 1 || side > kMaxOutputSide) {
        error = QStringLiteral("%1 needs a number of pixels from 1 to %2, not \"%3\"")
                    .arg(name)
                    .arg(kMaxOutputSide)
                    .arg(value);
        // ParseArgs tests error, not this 0, to tell a refusal.
        return 0;
    }
    return side;
}

// The file is read here already, so that a FIFO, a device or a huge file is refused before
// anything is drawn (it is never opened unless it is a regular file of settings size).
QString CheckIni(const QString& path) {
    // The checks go from a missing file, to a system error whose reason follows "cannot be read:",
    // to any other refusal, whose reason is appended as it stands.
    const IniLoadResult loaded = IniFile::Load(path, Links::Follow);
    if (!loaded.exists) return QStringLiteral("settings file \"%1\" does not exist").arg(path);
    if (loaded.fault == FileFault::System) {
        return QStringLiteral("settings file \"%1\" cannot be read: %2").arg(path, loaded.reason);
    }
    if (!loaded.ok) return QStringLiteral("settings file \"%1\" %2").arg(path, loaded.reason);
    return {};
}

QString CheckSet(const QString& value, std::vector<SettingOverride>& overrides) {
    const qsizetype equal = value.indexOf(u'=');
    // indexOf gives -1 without '=' and 0 for "=5", and both are refused. "A =b=c" splits at the
    // first '=' into the trimmed key "A" and the untouched value "b=c".
    if (equal <= 0) return QStringLiteral("--set needs KEY=VALUE, not \"%1\"").arg(value);
    const SettingOverride override{value.left(equal).trimmed(), value.mid(equal + 1)};
    // The override is kept only when CheckOverride returns no error, so the overrides keep the
    // order of the --set options.
    QString error = CheckOverride(override);
    if (error.isEmpty()) overrides.push_back(override);
    return error;
}

// One-letter names get a single dash: "h" gives "-h", and "frob" gives "--frob".
QString Dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The parser's own complaints are worded for people who know its internals; these say which
// option and what it lacks. Only the arguments before "--" can be options.
QString Complaint(const QCommandLineParser& parser, const QStringList& args,
                  const QStringList& valueOptions) {
    // Unknown options are reported first, and only the first of them is named.
    if (!parser.unknownOptionNames().isEmpty()) {
        return QStringLiteral("unknown option \"%1\"").arg(Dashed(parser.unknownOptionNames()[0]));
    }
    // The scan stops at the first "--", since everything after it is positional even when it looks
    // like an option.
    for (qsizetype i = 0; i < args.size() && args.at(i) != QStringLiteral("--"); ++i) {
        const QString& arg = args.at(i);
        if (!arg.startsWith(QStringLiteral("--"))) continue;
        const qsizetype equal = arg.indexOf(u'=');
        // mid(2, -1) takes the rest, so "--png" gives "png". In "--answer=1" the '=' is at 8,
        // which gives mid(2, 6), "answer".
        const QString name = arg.mid(2, equal > 0 ? equal - 2 : -1);
        const bool takesValue = valueOptions.contains(name);
        // A value option lacks its value only as the last argument; anywhere else the next
        // argument is there to be its value.
        if (takesValue && equal < 0 && i + 1 == args.size()) {
            return QStringLiteral("--%1 needs a value").arg(name);
        }
        if (!takesValue && equal > 0) return QStringLiteral("--%1 takes no value").arg(name);
    }
    // Any other failure keeps the parser's own wording.
    return parser.errorText();
}

// The options of a refusal are left at their defaults.
CliParse Refuse(const QString& error) {
    CliParse out;
    out.outcome = CliParse::Outcome::UsageError;
    out.error = error;
    return out;
}

} // namespace

CliParse ParseArgs(const QStringList& args) {
    // These names take a value. The same list tells Complaint which options need one, and it is
    // handed to AddSheetOptions before parsing.
    QStringList valueOptions{QStringLiteral("set"),   QStringLiteral("ini"),
                             QStringLiteral("png"),   QStringLiteral("svg"),
                             QStringLiteral("pdf"),   QStringLiteral("ops"),
                             QStringLiteral("width"), QStringLiteral("height")};
    QCommandLineParser parser;
    for (const QString& name : valueOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    const QCommandLineOption answer(QStringLiteral("answer"));
    const QCommandLineOption steps(QStringLiteral("steps"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({answer, steps, help, version});
    AddSheetOptions(parser, valueOptions);
    // The parser expects the program's name in front.
    const QStringList withProgram = QStringList{QStringLiteral("hissan-render")} + args;
    // Complaint gets args, not withProgram, so that its indexes match the user's arguments.
    if (!parser.parse(withProgram)) return Refuse(Complaint(parser, args, valueOptions));

    CliParse out;
    RenderOptions& o = out.options;
    QString error;
    // Each --set is checked in order, and the first bad one refuses the whole run.
    for (const QString& value : parser.values(QStringLiteral("set"))) {
        error = CheckSet(value, o.overrides);
        if (!error.isEmpty()) return Refuse(error);
    }
    o.iniPath = parser.value(QStringLiteral("ini"));
    // isSet decides, not an empty path, so an explicit --ini with an empty value is still handed
    // to CheckIni.
    if (parser.isSet(QStringLiteral("ini"))) {
        if (error = CheckIni(o.iniPath); !error.isEmpty()) return Refuse(error);
    }
    // Each entry holds a reference to the field it fills, so ParseSide's result lands straight in
    // o.width or o.height. An unset side stays 0.
    const struct {
        const char* name;
        int& side;
    } sides[] = {{"width", o.width}, {"height", o.height}};
    for (const auto& s : sides) {
        const QString name = QLatin1String(s.name);
        if (!parser.isSet(name)) continue;
        // error is empty here because every earlier failure returned, so a non-empty error can
        // only come from this ParseSide.
        s.side = ParseSide(QStringLiteral("--") + name, parser.value(name), error);
        if (!error.isEmpty()) return Refuse(error);
    }
    o.pngPath = parser.value(QStringLiteral("png"));
    o.svgPath = parser.value(QStringLiteral("svg"));
    o.pdfPath = parser.value(QStringLiteral("pdf"));
    o.opsPath = parser.value(QStringLiteral("ops"));
    o.answer = parser.isSet(answer);
    o.steps = parser.isSet(steps);
    // Help and version are answered only after the values above have passed, so "--help --width 0"
    // is still a usage error. When both are given, help wins.
    if (parser.isSet(help)) {
        out.outcome = CliParse::Outcome::Help;
        return out;
    }
    if (parser.isSet(version)) {
        out.outcome = CliParse::Outcome::Version;
        return out;
    }

    // Sheet options are read only on the way to a run, so help and version return before them.
    if (error = ReadSheetArgs(parser, o.sheet); !error.isEmpty()) return Refuse(error);
    const QStringList expressionArgs = parser.positionalArguments();
    // A sheet run carries no keys. It needs one of --pdf, --png, --svg or --answer; --ops or
    // --steps alone do not count.
    if (o.sheet.Wanted()) {
        if (!expressionArgs.isEmpty()) {
            return Refuse(QStringLiteral("an expression goes in the --sheet file, not beside it"));
        }
        if (o.pngPath.isEmpty() && o.svgPath.isEmpty() && o.pdfPath.isEmpty() && !o.answer) {
            return Refuse(QStringLiteral("a sheet needs --pdf, --png, --svg or --answer"));
        }
        return out;
    }
    if (expressionArgs.isEmpty()) return Refuse(QStringLiteral("no expression given"));
    // Positional arguments are joined with nothing between them, so "1" "+" "2" gives "1+2". An
    // expression that starts with "-" must follow "--", or the parser reads it as an option.
    const KeyList keys = KeysFromExpression(expressionArgs.join(QString()));
    if (!keys.error.isEmpty()) return Refuse(keys.error);
    o.keys = keys.keys;
    return out;
}

namespace {

// Breaks a comma-separated list into lines no wider than width, each indented.
QString Wrapped(const QString& list, int width, const QString& indent) {
    QString out;
    QString line = indent;
    for (const QString& item : list.split(QStringLiteral(", "))) {
        const QString piece = line == indent ? item : QStringLiteral(", ") + item;
        // The +1 keeps room for the comma that ends a broken line. The line != indent test puts an
        // item longer than width on a line of its own rather than leaving a line with only the
        // indent. With width 10 and a two-space indent, "abc, def, ghi" becomes "  abc,\n  def,\n
        // ghi\n", because 5 + 5 + 1 is more than 10.
        if (line.size() + piece.size() + 1 > width && line != indent) {
            out += line + QStringLiteral(",\n");
            line = indent + item;
        } else {
            line += piece;
        }
    }
    return out + line + u'\n';
}

} // namespace

// The --set keys come from OverrideKeyList and the sheet part from SheetUsageText, so the help
// follows those lists.
QString UsageText() {
    return QStringLiteral(
               "Usage: hissan-render [options] EXPRESSION\n"
               "\n"
               "Types EXPRESSION on the hissan board, draws the written calculation as the board "
               "does,\nand writes it out.\n"
               "\n"
               "EXPRESSION is the keys as typed: digits . + - * / = (also × ÷ ＋ － ０-９ ． ＝);\n"
               "p, P or π types π as the P key does. Spaces are skipped; an expression that "
               "starts\nwith \"-\" follows \"--\".\n"
               "\n"
               "Options:\n"
               "  --set KEY=VALUE  set a setting or run-time option as the program's controls "
               "do\n"
               "                   (repeatable; SHOU_ITI is applied after the others)\n"
               "  --ini FILE       start from this settings file (only read) instead of the "
               "defaults\n"
               "  --png FILE       write the finished board as PNG (\"-\": standard output)\n"
               "  --svg FILE       write the finished board as SVG (\"-\": standard output)\n"
               "  --pdf FILE       print the finished board to a one-page PDF (whiteboard "
               "colours)\n"
               "  --width N        picture width in pixels at 96 dpi (default: the drawing and a\n"
               "                   margin; the PDF page is as large on paper)\n"
               "  --height N       picture height, likewise\n"
               "  --answer         print the answer line on standard output\n"
               "  --steps          draw in manual step mode and print one line per step:\n"
               "                   k/N, a tab and the words of the step\n"
               "  --ops FILE       write the recorded drawing operations as text (\"-\": "
               "standard output)\n"
               "  -h, --help       show this text\n"
               "  --version        show the version\n"
               "\n"
               "Keys for --set (with the values they take):\n") +
           Wrapped(OverrideKeyList(), 80, QStringLiteral("  ")) + QStringLiteral("\n") +
           SheetUsageText() +
           QStringLiteral(
               "\n"
               "Messages the board would show in a box are written to standard error as "
               "\"title: text\".\n"
               "\n"
               "Exit status: 0 a calculation was drawn from every key; 1 usage error or a "
               "file that\ncould not be written; 2 the expression was refused, or did not "
               "end with an accepted \"=\".\n");
}
