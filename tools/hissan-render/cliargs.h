#pragma once

#include "tools/hissan-render/overrides.h"
#include "tools/hissan-render/sheetargs.h"

#include <QString>
#include <QStringList>
#include <vector>

struct RenderOptions {
    std::vector<SettingOverride> overrides;
    QString iniPath; // empty: start from the defaults
    QString pngPath;
    QString svgPath;
    QString pdfPath;
    QString opsPath; // "-": standard output
    int width = 0;   // 0: fit the drawing
    int height = 0;
    bool answer = false;
    bool steps = false; // list the words of each manual step
    QString keys;       // the expression as board keys (see keys.h)
    SheetArgs sheet;    // a worksheet instead of one expression
};

struct CliParse {
    enum class Outcome { Run, Help, Version, UsageError };
    Outcome outcome = Outcome::Run;
    RenderOptions options;
    QString error;
};

// Reads the arguments after the program name. Options take their value as the next argument
// or after "="; "--" ends the options; every argument that is no option is part of the
// expression. A bad value is refused even beside --help.
CliParse ParseArgs(const QStringList& args);

QString UsageText();
