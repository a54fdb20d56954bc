/*
 * Turns board messages into "title: text" lines on standard error and writes UTF-8 text to either
 * stream, flushing after each write.
 */
#include "tools/hissan-render/consolehost.h"

#include <cstdio>

namespace {

void Write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void ConsoleHost::Message(const QString& text, const QString& title, Icon) {
    // Muted messages are neither printed nor counted.
    if (muted_) return;
    ++messages_;
    PrintErr(title + QStringLiteral(": ") + text + u'\n');
}

void PrintErr(const QString& text) {
    Write(stderr, text);
}
void PrintOut(const QString& text) {
    Write(stdout, text);
}
