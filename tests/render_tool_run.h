#pragma once

// Runs the built hissan-render as a process, the way a teacher's script would, and keeps what
// it said. The test's main() stores the tool's path in g_tool.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

inline QString g_tool;

struct ToolRun {
    int status = -1;
    QString out;
    QByteArray outBytes;
    QString err;
};

inline ToolRun RunProgram(const QString& program, const QStringList& args,
                          const QByteArray& input = {}) {
    QProcess process;
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        run.err = QStringLiteral("did not finish normally");
        return run;
    }
    run.status = process.exitCode();
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline ToolRun RenderTool(const QStringList& args, const QByteArray& input = {}) {
    return RunProgram(g_tool, args, input);
}

// A table's arguments as the tool gets them.
inline QStringList Args(const std::vector<const char*>& args) {
    QStringList out;
    for (const char* arg : args)
        out << QString::fromUtf8(arg);
    return out;
}

inline std::string Describe(const ToolRun& run) {
    return ("status " + QString::number(run.status) + "\nstdout: " + run.out.left(2000) +
            "\nstderr: " + run.err)
        .toStdString();
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
