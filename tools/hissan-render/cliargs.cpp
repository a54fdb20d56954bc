#include "tools/hissan-render/cliargs.h"

#include "app/inifile.h"
#include "tools/hissan-render/exporters.h"
#include "tools/hissan-render/keys.h"

namespace {

enum class Opt { Set, Ini, Png, Svg, Pdf, Ops, Width, Height, Answer, Help };

struct OptionRule {
    const char* name;
    Opt opt;
    bool takesValue;
};

constexpr OptionRule kOptions[] = {
    {"--set", Opt::Set, true},        {"--ini", Opt::Ini, true},
    {"--png", Opt::Png, true},        {"--svg", Opt::Svg, true},
    {"--pdf", Opt::Pdf, true},        {"--ops", Opt::Ops, true},
    {"--width", Opt::Width, true},    {"--height", Opt::Height, true},
    {"--answer", Opt::Answer, false}, {"--help", Opt::Help, false},
    {"-h", Opt::Help, false},
};

const OptionRule* FindOption(const QString& name) {
    for (const OptionRule& rule : kOptions) {
        if (name == QLatin1String(rule.name)) return &rule;
    }
    return nullptr;
}

// A size in screen pixels; returns 0 after setting error.
int ParseSide(const QString& name, const QString& value, QString& error) {
    bool ok = false;
    const int side = value.toInt(&ok);
    if (!ok || side < 1 || side > kMaxOutputSide) {
        error = QStringLiteral("%1 needs a number of pixels from 1 to %2, not \"%3\"")
                    .arg(name)
                    .arg(kMaxOutputSide)
                    .arg(value);
        return 0;
    }
    return side;
}

// The file is read here already, so that a FIFO, a device or a huge file is refused before
// anything is drawn (it is never opened unless it is a regular file of settings size).
QString CheckIni(const QString& path) {
    const IniLoadResult loaded = IniFile::Load(path, Links::Follow);
    if (!loaded.exists) return QStringLiteral("settings file \"%1\" does not exist").arg(path);
    if (loaded.fault == FileFault::System) {
        return QStringLiteral("settings file \"%1\" cannot be read: %2").arg(path, loaded.reason);
    }
    if (!loaded.ok) return QStringLiteral("settings file \"%1\" %2").arg(path, loaded.reason);
    return {};
}

// Stores one option; returns the complaint, if any.
QString Take(const OptionRule& rule, const QString& value, CliParse& out) {
    RenderOptions& o = out.options;
    QString error;
    switch (rule.opt) {
    case Opt::Set: {
        const qsizetype equal = value.indexOf(u'=');
        if (equal <= 0) return QStringLiteral("--set needs KEY=VALUE, not \"%1\"").arg(value);
        const SettingOverride override{value.left(equal).trimmed(), value.mid(equal + 1)};
        error = CheckOverride(override);
        if (error.isEmpty()) o.overrides.push_back(override);
        break;
    }
    case Opt::Ini:
        error = CheckIni(value);
        o.iniPath = value;
        break;
    case Opt::Png:
        o.pngPath = value;
        break;
    case Opt::Svg:
        o.svgPath = value;
        break;
    case Opt::Pdf:
        o.pdfPath = value;
        break;
    case Opt::Ops:
        o.opsPath = value;
        break;
    case Opt::Width:
        o.width = ParseSide(QLatin1String(rule.name), value, error);
        break;
    case Opt::Height:
        o.height = ParseSide(QLatin1String(rule.name), value, error);
        break;
    case Opt::Answer:
        o.answer = true;
        break;
    case Opt::Help:
        out.outcome = CliParse::Outcome::Help;
        break;
    }
    return error;
}

CliParse Refuse(const QString& error) {
    CliParse out;
    out.outcome = CliParse::Outcome::UsageError;
    out.error = error;
    return out;
}

} // namespace

CliParse ParseArgs(const QStringList& args) {
    CliParse out;
    QString expression;
    bool haveExpression = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (optionsEnded || !arg.startsWith(u'-') || arg == QStringLiteral("-")) {
            expression += arg;
            haveExpression = true;
            continue;
        }
        if (arg == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        const qsizetype equal = arg.indexOf(u'=');
        const QString name = equal > 0 ? arg.left(equal) : arg;
        const OptionRule* rule = FindOption(name);
        if (!rule) return Refuse(QStringLiteral("unknown option \"%1\"").arg(name));
        QString value;
        if (rule->takesValue) {
            if (equal > 0) {
                value = arg.mid(equal + 1);
            } else if (i + 1 < args.size()) {
                value = args.at(++i);
            } else {
                return Refuse(QStringLiteral("%1 needs a value").arg(name));
            }
        } else if (equal > 0) {
            return Refuse(QStringLiteral("%1 takes no value").arg(name));
        }
        if (QString error = Take(*rule, value, out); !error.isEmpty()) return Refuse(error);
    }
    if (out.outcome == CliParse::Outcome::Help) return out;
    if (!haveExpression) return Refuse(QStringLiteral("no expression given"));

    const KeyList keys = KeysFromExpression(expression);
    if (!keys.error.isEmpty()) return Refuse(keys.error);
    out.options.keys = keys.keys;
    return out;
}

namespace {

// Breaks a comma-separated list into lines no wider than width, each indented.
QString Wrapped(const QString& list, int width, const QString& indent) {
    QString out;
    QString line = indent;
    for (const QString& item : list.split(QStringLiteral(", "))) {
        const QString piece = line == indent ? item : QStringLiteral(", ") + item;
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
               "  --png FILE       write the finished board as PNG\n"
               "  --svg FILE       write the finished board as SVG\n"
               "  --pdf FILE       print the finished board to a one-page PDF (whiteboard "
               "colours)\n"
               "  --width N        picture width in pixels at 96 dpi (default: the drawing and a\n"
               "                   margin; the PDF page is as large on paper)\n"
               "  --height N       picture height, likewise\n"
               "  --answer         print the answer line on standard output\n"
               "  --ops FILE       write the recorded drawing operations as text (\"-\": "
               "standard output)\n"
               "  -h, --help       show this text\n"
               "\n"
               "Keys for --set (with the values they take):\n") +
           Wrapped(OverrideKeyList(), 80, QStringLiteral("  ")) +
           QStringLiteral(
               "\n"
               "Messages the board would show in a box are written to standard error as "
               "\"title: text\".\n"
               "\n"
               "Exit status: 0 a calculation was drawn from every key; 1 usage error or a "
               "file that\ncould not be written; 2 the expression was refused, or did not "
               "end with an accepted \"=\".\n");
}
