// F1 finds the manual beside the program (a build or an unpacked copy) or where an
// installation puts it, share/hissan/help under the prefix of the program's bin folder.

#include "app/window/help.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct HelpCase {
    const char* name;
    bool beside;
    bool installed;
    const char* found; // relative to the prefix
};

class HelpLocation : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpLocation, PrefersTheCopyBesideTheProgram) {
    const HelpCase& c = GetParam();
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    const auto place = [&](const QString& relative) {
        root.mkpath(QFileInfo(root.filePath(relative)).path());
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    root.mkpath(QStringLiteral("bin"));
    if (c.beside) place(QStringLiteral("bin/help/index.html"));
    if (c.installed) place(QStringLiteral("share/hissan/help/index.html"));
    EXPECT_EQ(QDir::cleanPath(HelpFilePath(root.filePath(QStringLiteral("bin")))),
              root.filePath(QString::fromLatin1(c.found)));
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpLocation,
    ::testing::Values(HelpCase{"build_tree", true, false, "bin/help/index.html"},
                      HelpCase{"installed", false, true, "share/hissan/help/index.html"},
                      HelpCase{"both", true, true, "bin/help/index.html"},
                      HelpCase{"missing", false, false, "bin/help/index.html"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
