// The settings file against what a disk and other people's files do: a full file system, a
// read-only one, permissions, and things standing at its path that are not a settings file.
// Root meets the full and read-only cases on a tmpfs of the test's own, and the permission
// cases as the user nobody, so that CI, which runs as root, checks them too.

#include "app/settingsfile.h"
#include "model/settings.h"
#include "tests/test_settings_util.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>

namespace {

const QString kNoSpace = QStringLiteral("ディスクの空き容量が足りません。");
const QString kReadOnly = QStringLiteral("読み取り専用の場所なので書き込めません。");
const QString kNoPermission =
    QStringLiteral("このファイルまたはフォルダーを使う権限がありません。");
const QString kSymlink =
    QStringLiteral("シンボリックリンクです。リンク先のファイルは読み書きしません。");
const QString kNotRegular =
    QStringLiteral("ふつうのファイルではありません（名前付きパイプ、デバイス、フォルダーなど）。");
const QString kTooLarge =
    QStringLiteral("設定ファイルとしては大きすぎます（1 MB を超えています）。");

Settings Changed() {
    Settings s;
    s.LEFT = 321;
    s.FONTNAME = QStringLiteral("IPAゴシック");
    s.CUR_SEC = 900;
    return s;
}

// A settings file of about `size` bytes: the 27 keys and someone else's section.
QByteArray SettingsBytes(const QString& scratch, int size) {
    const QString path = scratch + QStringLiteral("/model.ini");
    SaveSettings(Settings{}, path);
    QByteArray bytes = ReadBytes(path);
    QFile::remove(path);
    bytes += "[MINE]\r\n";
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "NOTE" + QByteArray::number(i) + "=" + QByteArray(60, 'n') + "\r\n";
    return bytes;
}

struct FullDiskCase {
    const char* name;
    int size;
};

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

// Nothing of the new content may replace the old file unless all of it reached the disk.
TEST_P(FullDisk, KeepsTheOldFileByteForByteAndSaysWhy) {
    QTemporaryDir dir;
    ScratchMount disk(dir.path());
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString path = SettingsFilePath(dir.path());
    const QByteArray before = SettingsBytes(dir.path(), GetParam().size);
    WriteBytes(path, before);
    ASSERT_EQ(ReadBytes(path), before);
    ASSERT_TRUE(disk.Fill(QStringLiteral("filler")));

    const SaveResult saved = SaveSettings(Changed(), path);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.reason, kNoSpace);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FilesIn(dir.path()), (QStringList{"filler", "pim_m30.ini"}));

    // With room again the same save goes through.
    QFile::remove(dir.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(SaveSettings(Changed(), path).ok);
    EXPECT_EQ(LoadSettings(path).LEFT, 321);
    EXPECT_TRUE(ReadBytes(path).contains("[MINE]\r\nNOTE0="));
}

INSTANTIATE_TEST_SUITE_P(SettingsOnDisk, FullDisk,
                         ::testing::Values(FullDiskCase{"small", 600},
                                           FullDiskCase{"ten_kilobytes", 10 * 1024},
                                           FullDiskCase{"past_the_write_buffer", 20 * 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsOnDisk, ReadOnlyMountKeepsTheOldFile) {
    QTemporaryDir dir;
    ScratchMount disk(dir.path());
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString path = SettingsFilePath(dir.path());
    ASSERT_TRUE(SaveSettings(Settings{}, path).ok);
    const QByteArray before = ReadBytes(path);
    ASSERT_TRUE(disk.RemountReadOnly());

    const SaveResult saved = SaveSettings(Changed(), path);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.reason, kReadOnly);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(LoadSettings(path).LEFT, 200);
}

// Gives the folder and what is in it to nobody, who the child of a root test becomes.
void HandToNobody(const QString& folder) {
    if (::geteuid() != 0) return;
    const QStringList names = FilesIn(folder) << QString(); // the folder itself last
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        ASSERT_EQ(::chown(path.constData(), kNobody, kNobody), 0) << path.constData();
    }
}

TEST(SettingsOnDisk, ReadOnlyFolderFailsWithReasonAndKeepsOldFile) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    ASSERT_TRUE(SaveSettings(Settings{}, path).ok);
    const QByteArray before = ReadBytes(path);
    HandToNobody(dir.path());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    const Observed seen = ObserveInChild(
        [&path] {
            const SaveResult saved = SaveSettings(Changed(), path);
            return QByteArray::number(saved.ok) + ' ' + saved.reason.toUtf8();
        },
        30, true);
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(seen.finished);
    EXPECT_EQ(QString::fromUtf8(seen.text), QStringLiteral("0 ") + kNoPermission);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"pim_m30.ini"});
}

TEST(SettingsOnDisk, UnreadableFileIsRefusedAndNotOverwritten) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    const QByteArray before = "[FORMPOS]\nLEFT=1\n[MINE]\nkeep=me\n";
    WriteBytes(path, before);
    HandToNobody(dir.path());
    QFile::setPermissions(path, QFileDevice::WriteOwner);

    const Observed seen = ObserveInChild(
        [&path] {
            const LoadedSettings loaded = ReadSettingsFile(path);
            const SaveResult saved = SaveSettings(Settings{}, path);
            return QByteArray::number(loaded.refused) + ' ' +
                   QByteArray::number(loaded.settings.LEFT) + ' ' + loaded.reason.toUtf8() + ' ' +
                   QByteArray::number(saved.ok) + ' ' + saved.reason.toUtf8();
        },
        30, true);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(seen.finished);
    EXPECT_EQ(QString::fromUtf8(seen.text), QStringLiteral("1 200 %1 0 %1").arg(kNoPermission));
    EXPECT_EQ(ReadBytes(path), before);
}

// ------------------------------------------------------------ what stands at the path

enum class Kind { Fifo, Device, Oversized, LinkToFile, LinkToDevice, DanglingLink, Folder };

struct HostileCase {
    const char* name;
    Kind kind;
    const QString* reason;
};

class HostileFile : public ::testing::TestWithParam<HostileCase> {
protected:
    // Puts the thing at the settings path; returns false when this user cannot make it.
    bool Make(Kind kind) {
        const QByteArray at = QFile::encodeName(Path());
        switch (kind) {
        case Kind::Fifo:
            return ::mkfifo(at.constData(), 0644) == 0;
        case Kind::Device: // /dev/zero
            return ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
        case Kind::Oversized: {
            QByteArray big = "[FORMPOS]\r\nLEFT=5\r\n[PADDING]\r\n";
            while (big.size() < 2 * 1024 * 1024)
                big += "P=" + QByteArray(100, 'p') + "\r\n";
            WriteBytes(Path(), big);
            return true;
        }
        case Kind::LinkToFile:
            WriteBytes(Elsewhere(), "[FORMPOS]\r\nLEFT=5\r\n");
            return QFile::link(Elsewhere(), Path());
        case Kind::LinkToDevice:
            return QFile::link(QStringLiteral("/dev/zero"), Path());
        case Kind::DanglingLink:
            return QFile::link(Elsewhere(), Path());
        case Kind::Folder:
            return QDir().mkdir(Path());
        }
        return false;
    }
    QString Path() const { return SettingsFilePath(dir.path()); }
    QString Elsewhere() const { return dir.filePath(QStringLiteral("elsewhere.ini")); }

    // What stands at the path and beyond it, to compare before and after.
    QByteArray State() const {
        struct stat st {};
        QByteArray state;
        if (::lstat(QFile::encodeName(Path()).constData(), &st) == 0) {
            state += QByteArray::number(st.st_mode, 8) + ' ' + QByteArray::number(st.st_size);
        }
        if (S_ISREG(st.st_mode)) state += ' ' + ReadBytes(Path());
        if (S_ISLNK(st.st_mode)) state += ' ' + QFile::encodeName(QFile::symLinkTarget(Path()));
        if (QFile::exists(Elsewhere())) state += ' ' + ReadBytes(Elsewhere());
        return state;
    }

    QTemporaryDir dir;
};

// Read without blocking or flooding memory, refused with its reason, and left as it was.
TEST_P(HostileFile, IsRefusedQuicklyAndLeftAlone) {
    const HostileCase& c = GetParam();
    if (!Make(c.kind)) GTEST_SKIP() << "this user cannot make it (device nodes need root)";
    const QByteArray before = State();
    const QString path = Path();
    const Observed seen = ObserveInChild(
        [&path] {
            const LoadedSettings loaded = ReadSettingsFile(path);
            const SaveResult saved = SaveSettings(Changed(), path);
            return QByteArray::number(loaded.refused) + ' ' +
                   QByteArray::number(loaded.settings.LEFT) + ' ' + loaded.reason.toUtf8() + ' ' +
                   QByteArray::number(saved.ok) + ' ' + saved.reason.toUtf8();
        },
        10);
    ASSERT_TRUE(seen.finished) << "blocked, ran out of memory or crashed";
    EXPECT_EQ(QString::fromUtf8(seen.text), QStringLiteral("1 200 %1 0 %1").arg(*c.reason));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)
                  .size(),
              c.kind == Kind::LinkToFile ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsOnDisk, HostileFile,
    ::testing::Values(HostileCase{"fifo", Kind::Fifo, &kNotRegular},
                      HostileCase{"device", Kind::Device, &kNotRegular},
                      HostileCase{"two_megabytes", Kind::Oversized, &kTooLarge},
                      HostileCase{"link_to_a_file", Kind::LinkToFile, &kSymlink},
                      HostileCase{"link_to_a_device", Kind::LinkToDevice, &kSymlink},
                      HostileCase{"dangling_link", Kind::DanglingLink, &kSymlink},
                      HostileCase{"folder", Kind::Folder, &kNotRegular}),
    [](const auto& info) { return std::string(info.param.name); });

// A file just at the limit is still a settings file.
TEST(SettingsOnDisk, AMegabyteIsStillRead) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    QByteArray bytes = "[FORMPOS]\r\nLEFT=5\r\n[PADDING]\r\n";
    bytes += QByteArray(1024 * 1024 - bytes.size() - 2, 'p') + "\r\n";
    ASSERT_EQ(bytes.size(), 1024 * 1024);
    WriteBytes(path, bytes);
    const LoadedSettings loaded = ReadSettingsFile(path);
    EXPECT_FALSE(loaded.refused) << loaded.reason.toStdString();
    EXPECT_EQ(loaded.settings.LEFT, 5);
}

// A saved file keeps the permissions its owner gave it.
TEST(SettingsOnDisk, SaveKeepsTheFileMode) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    ASSERT_TRUE(SaveSettings(Settings{}, path).ok);
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    ASSERT_TRUE(SaveSettings(Changed(), path).ok);
    struct stat st {};
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(LoadSettings(path).LEFT, 321);
}

// A save killed outright leaves its temporary file; the next save clears away those that no
// save in progress can own, and nothing else.
TEST(SettingsOnDisk, LeftoversOfKilledSavesAreClearedAway) {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    const QStringList kept{"notes.txt", "pim_m30.ini", "pim_m30.ini.00beef.tmp", "pim_m30.ini.bak",
                           "pim_m30.ini.old.tmp"};
    for (const QString& name : kept + QStringList{"pim_m30.ini.1a2b3c.tmp"})
        WriteBytes(dir.filePath(name), "x");
    // Old enough to belong to no save in progress; the fresh one might.
    const QByteArray stale = QFile::encodeName(dir.filePath("pim_m30.ini.1a2b3c.tmp"));
    const timeval longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimes(stale.constData(), longAgo), 0);
    const QByteArray oldName = QFile::encodeName(dir.filePath("pim_m30.ini.old.tmp"));
    ASSERT_EQ(::utimes(oldName.constData(), longAgo), 0);
    WriteBytes(path, "[FORMPOS]\r\nLEFT=1\r\n");

    ASSERT_TRUE(SaveSettings(Settings{}, path).ok);
    EXPECT_EQ(FilesIn(dir.path()), kept);
}

} // namespace
