#include "app/faulttext.h"
#include "app/window/boardwindow.h"
#include "app/window/translations.h"
#include "hissan_appinfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// A logout or kill asks the window to close as its Exit command does, so the settings are
// saved. The handler only writes to a pipe; the window is closed from the event loop.
void RouteTerminationSignals(QWidget* window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        window->close();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

QString LockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/PIMOLIN_M3.lock");
}

enum class LockOutcome { Taken, HeldByAnother, Unusable };

// Why no lock can be made at all, in the user's words; empty when a lock could be made.
QString LockProblem(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) return JapaneseFaultText(FileFault::System, EISDIR);
        return JapaneseFaultText(FileFault::NotRegular, 0);
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0) {
        return JapaneseFaultText(FileFault::System, errno);
    }
    return {};
}

// A run killed while it was writing its lock leaves a file without an owner to check;
// once it is a moment old it cannot belong to a starting copy and is taken over.
LockOutcome TakeLock(QLockFile& lock, QString* problem) {
    if (lock.tryLock(0)) return LockOutcome::Taken;
    const QString path = LockPath();
    // Something that is no lock file, or a folder we cannot write, is not another copy.
    *problem = LockProblem(path);
    if (!problem->isEmpty() || lock.error() == QLockFile::PermissionError) {
        if (problem->isEmpty()) *problem = JapaneseFaultText(FileFault::System, EACCES);
        return LockOutcome::Unusable;
    }
    qint64 pid = 0;
    QString host;
    QString app;
    const bool unreadable = !lock.getLockInfo(&pid, &host, &app);
    const qint64 ageMs = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    if (lock.error() == QLockFile::LockFailedError && unreadable && ageMs > 2000) {
        lock.removeStaleLockFile();
        if (lock.tryLock(0)) return LockOutcome::Taken;
    }
    return LockOutcome::HeldByAnother;
}

// --help and --version are answered before anything else: no display is needed, no window
// opens and the single-instance lock stays free, so they work beside a running copy. Every
// other argument is left to Qt (-platform, -style and the like).
std::optional<int> AnswerInformationOptions(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Qt's single-dash words stay whole: "-reverse" is not "-r -e -v ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});
    parser.parse(args);
    QString text;
    if (parser.isSet(help)) {
        text = QStringLiteral(
            "Usage: hissan [options]\n"
            "\n"
            "筆算計算器: type an expression such as 123*45 and Enter, and the board draws the\n"
            "written column calculation. F1 opens the manual.\n"
            "\n"
            "Options:\n"
            "  -h, --help     show this text and exit\n"
            "  -v, --version  show the version and exit\n"
            "\n"
            "Qt's own options, such as -platform or -style, are passed on to Qt.\n");
    } else if (parser.isSet(version)) {
        text = QStringLiteral("hissan %1\n").arg(QLatin1String(kAppVersion));
    } else {
        return std::nullopt;
    }
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = AnswerInformationOptions(argc, argv)) return *answered;
    QApplication app(argc, argv);

    // One copy at a time. A lock left by a crashed run names a dead process and is taken
    // over; a live one makes this start leave quietly.
    QLockFile lock(LockPath());
    lock.setStaleLockTime(0);
    QString lockProblem;
    switch (TakeLock(lock, &lockProblem)) {
    case LockOutcome::Taken:
        break;
    case LockOutcome::HeldByAnother:
        return 1;
    case LockOutcome::Unusable:
        // Not "already running": say what stops the start.
        QMessageBox::warning(
            nullptr, QStringLiteral("筆算計算器"),
            QStringLiteral("二重起動を防ぐロックファイルを作れないため、起動できません。"
                           "\n%1\n%2")
                .arg(LockPath(), lockProblem));
        return 1;
    }

    QApplication::setApplicationName(QStringLiteral("hissan"));
    InstallJapaneseQtTranslations(app);
    BoardWindow window;
    RouteTerminationSignals(&window);
    window.show();
    const int result = app.exec();
    return result == 0 ? 0 : result;
}
