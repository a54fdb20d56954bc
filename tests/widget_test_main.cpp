// Widgets need an application object before the first test makes a window.

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot raise windows and says so at every activation.
void Quiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("does not support raise()"))) return;
    defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    defaultHandler = qInstallMessageHandler(Quiet);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
