// hissan-render: the board without a window, for worksheets and end-to-end tests.

#include "hissan_appinfo.h"
#include "tools/hissan-render/cliargs.h"
#include "tools/hissan-render/consolehost.h"
#include "tools/hissan-render/renderjob.h"

#include <QGuiApplication>

namespace {

// The platform's start-up chatter (a missing runtime folder and the like) is no business of
// someone who asked for a picture; later warnings go through as usual.
void Quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) PrintErr(text + u'\n');
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but there is nothing to show: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    const QtMessageHandler previous = qInstallMessageHandler(Quiet);
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QGuiApplication::setApplicationName(QStringLiteral("hissan-render"));

    const CliParse parsed = ParseArgs(QGuiApplication::arguments().mid(1));
    switch (parsed.outcome) {
    case CliParse::Outcome::Help:
        PrintOut(UsageText());
        return kExitDrawn;
    case CliParse::Outcome::Version:
        PrintOut(QStringLiteral("hissan-render %1\n").arg(QLatin1String(kAppVersion)));
        return kExitDrawn;
    case CliParse::Outcome::UsageError:
        PrintErr(QStringLiteral("hissan-render: ") + parsed.error + QStringLiteral("\n\n") +
                 UsageText());
        return kExitUsage;
    case CliParse::Outcome::Run:
        break;
    }
    return RunRender(parsed.options);
}
