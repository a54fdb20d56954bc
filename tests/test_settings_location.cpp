// Where pim_m30.ini is read and written: beside the program when that can be kept up to date,
// otherwise in the user's configuration folder, which a first save creates.

#include "app/settingsfile.h"
#include "tests/test_settings_util.h"

#include <QDir>
#include <QFileDevice>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Owner-only permission sets: kAll restores a folder fully, and kReadOnlyFolder leaves it listable
// and enterable but not writable.
constexpr auto kAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

// Root writes through missing write permissions; those rows cannot show anything then.
bool PermissionsBind(const QString& folder) {
    QFile::setPermissions(folder, kReadOnlyFolder);
    QFile probe(folder + QStringLiteral("/probe"));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created) probe.remove();
    QFile::setPermissions(folder, kAll);
    return !created;
}

// Beside is the state of the settings file in the program folder, and Where names the folder a
// path must point into.
enum class Beside { Missing, Present, ReadOnlyFile };
enum class Where { Beside, Config };

// The setup of one row, followed by the folder the chosen read path and write path must each lie
// in.
struct LocationCase {
    const char* name;
    Beside beside;
    bool folderWritable;
    bool configFilePresent;
    Where read;
    Where write;
};

class Location : public ::testing::TestWithParam<LocationCase> {};

TEST_P(Location, FollowsWhatCanBeWritten) {
    const LocationCase& c = GetParam();
    QTemporaryDir root;
    const QString app = root.filePath(QStringLiteral("bin"));
    const QString config = root.filePath(QStringLiteral("config/hissan"));
    QDir().mkpath(app);
    // Rows that rely on a refused write are skipped when the probe shows permissions are not
    // enforced.
    if (!c.folderWritable || c.beside == Beside::ReadOnlyFile) {
        if (!PermissionsBind(root.path())) GTEST_SKIP() << "permissions are not enforced";
    }
    // The file beside the program is written before its folder may be made read-only, since
    // afterwards it could not be created.
    if (c.beside != Beside::Missing) WriteBytes(SettingsFilePath(app), "[FORMPOS]\nLEFT=1\n");
    if (c.beside == Beside::ReadOnlyFile) {
        QFile::setPermissions(SettingsFilePath(app), QFileDevice::ReadOwner);
    }
    if (c.configFilePresent) {
        QDir().mkpath(config);
        WriteBytes(SettingsFilePath(config), "[FORMPOS]\nLEFT=2\n");
    }
    // Permissions are restored right after the choice, so the temporary tree can be removed at the
    // end and a failed expectation leaves nothing locked.
    if (!c.folderWritable) QFile::setPermissions(app, kReadOnlyFolder);

    const SettingsLocation where = ChooseSettingsLocation(app, config);
    QFile::setPermissions(app, kAll);

    // Maps a Where value to the settings file path in the program folder or in the configuration
    // folder.
    const auto path = [&](Where w) { return SettingsFilePath(w == Where::Beside ? app : config); };
    EXPECT_EQ(where.readPath, path(c.read));
    EXPECT_EQ(where.writePath, path(c.write));
}

// A file beside the program that cannot be replaced gives the first run's values, and the
// user's own file takes over once it exists.
INSTANTIATE_TEST_SUITE_P(SettingsFile, Location,
                         ::testing::Values(LocationCase{"portable_new", Beside::Missing, true,
                                                        false, Where::Beside, Where::Beside},
                                           LocationCase{"portable_kept", Beside::Present, true,
                                                        true, Where::Beside, Where::Beside},
                                           LocationCase{"installed_first_run", Beside::Missing,
                                                        false, false, Where::Config, Where::Config},
                                           LocationCase{"installed_later_run", Beside::Missing,
                                                        false, true, Where::Config, Where::Config},
                                           LocationCase{"file_in_read_only_folder", Beside::Present,
                                                        false, false, Where::Beside, Where::Config},
                                           LocationCase{"read_only_file", Beside::ReadOnlyFile,
                                                        true, false, Where::Beside, Where::Config},
                                           LocationCase{"read_only_file_then_own",
                                                        Beside::ReadOnlyFile, true, true,
                                                        Where::Config, Where::Config}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program folder that does not exist sends both reading and writing to the configuration folder.
TEST(SettingsFile, MissingProgramFolderMeansTheConfigurationFolder) {
    QTemporaryDir root;
    const QString config = root.filePath(QStringLiteral("config/hissan"));
    const SettingsLocation where =
        ChooseSettingsLocation(root.filePath(QStringLiteral("gone")), config);
    EXPECT_EQ(where.readPath, SettingsFilePath(config));
    EXPECT_EQ(where.writePath, SettingsFilePath(config));
}

// Two missing parent levels ("a/b") must be created by the save, and the stored LEFT must be what
// LoadSettings reads back.
TEST(SettingsFile, FirstSaveMakesTheConfigurationFolder) {
    QTemporaryDir root;
    const QString path = SettingsFilePath(root.filePath(QStringLiteral("a/b/hissan")));
    Settings s;
    s.LEFT = 321;
    ASSERT_TRUE(SaveSettingsMakingFolder(s, path).ok);
    EXPECT_EQ(LoadSettings(path).LEFT, 321);
}

// A plain file named "file" stands where a parent folder would have to be made. The save must
// fail, and its reason must name the folder path.
TEST(SettingsFile, FolderThatCannotBeMadeIsReported) {
    QTemporaryDir root;
    WriteBytes(root.filePath(QStringLiteral("file")), "x");
    const SaveResult saved = SaveSettingsMakingFolder(
        Settings{}, SettingsFilePath(root.filePath(QStringLiteral("file/hissan"))));
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.reason.contains(QStringLiteral("file/hissan"))) << saved.reason.toStdString();
}

} // namespace

namespace {

// A link, a FIFO or a folder where the settings belong is refused when read and left alone
// at close; the settings do not quietly move to the configuration folder instead.
TEST(Location, WhatIsNoPlainFileBesideTheProgramStaysTheLocation) {
    // The configuration folder already holds a settings file, so these cases show that the entry
    // beside the program still takes precedence over it.
    QTemporaryDir root;
    const QString app = root.filePath(QStringLiteral("bin"));
    const QString config = root.filePath(QStringLiteral("config/hissan"));
    QDir().mkpath(app);
    QDir().mkpath(config);
    WriteBytes(SettingsFilePath(config), "[FORMPOS]\nLEFT=2\n");
    const QString beside = SettingsFilePath(app);
    // A FIFO, a folder, a symbolic link to the configuration file, and a link that points nowhere.
    const std::function<bool()> makers[] = {
        [&] { return ::mkfifo(QFile::encodeName(beside).constData(), 0644) == 0; },
        [&] { return QDir().mkdir(beside); },
        [&] { return QFile::link(SettingsFilePath(config), beside); },
        [&] { return QFile::link(root.filePath(QStringLiteral("nowhere")), beside); },
    };
    for (const auto& make : makers) {
        // Clears whatever the previous maker left: remove takes the FIFO and the links, and rmdir
        // takes the folder.
        QFile::remove(beside);
        QDir().rmdir(beside);
        ASSERT_TRUE(make());
        const SettingsLocation where = ChooseSettingsLocation(app, config);
        EXPECT_EQ(where.readPath, beside);
        EXPECT_EQ(where.writePath, beside);
    }
}

} // namespace
