// A process killed in the middle of saving the settings leaves the file either as it was before
// that save or as it is after it, never half written.

#include "app/settingsfile.h"
#include "model/settings.h"
#include "tests/test_settings_util.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether `pid` holds a file of `folder` open, i.e. is inside a save at this moment.
bool HasFileOpenIn(pid_t pid, const QString& folder) {
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
    const QStringList fds = QDir(fdDir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    for (const QString& fd : fds) {
        if (QFile::symLinkTarget(fdDir + '/' + fd).startsWith(folder + '/')) return true;
    }
    return false;
}

TEST(SettingsCrash, KilledSaveLeavesOldOrNewFile) {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    const QString path = SettingsFilePath(folder);

    // Someone else's large section makes each save long enough to be hit in the middle; it
    // stays below the size beyond which a file is not taken for a settings file.
    QByteArray bulk = "[BULK]\r\n";
    const QByteArray filler(500, 'x');
    for (int i = 0; i < 1900; ++i)
        bulk += "LINE" + QByteArray::number(i) + '=' + filler + "\r\n";
    WriteBytes(path, bulk);

    Settings a;
    a.LEFT = 111;
    Settings b;
    b.LEFT = 222;
    b.FONTNAME = QStringLiteral("IPAゴシック");
    b.CUR_SEC = 900;
    ASSERT_TRUE(SaveSettings(a, path).ok);
    const QByteArray bytesA = ReadBytes(path);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(SaveSettings(b, path).ok);
    const qint64 saveMicros = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    const QByteArray bytesB = ReadBytes(path);
    ASSERT_TRUE(SaveSettings(a, path).ok);
    ASSERT_EQ(ReadBytes(path), bytesA);
    ASSERT_NE(bytesA, bytesB);

    std::mt19937 rng(4242);
    std::uniform_int_distribution<qint64> delay(0, 4 * saveMicros);
    int killedInsideSave = 0;
    // At least 40 kills, and more (up to 400) until one has landed inside a save: on a busy
    // machine the process spends less of its time with the file open.
    int round = 0;
    for (; round < 400 && (round < 40 || killedInsideSave == 0); ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (;;) {
                if (!SaveSettings(b, path).ok || !SaveSettings(a, path).ok) _exit(3);
            }
        }
        usleep(static_cast<useconds_t>(delay(rng)));
        if (HasFileOpenIn(pid, folder)) ++killedInsideSave;
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving process ended by itself, status " << status;

        const QByteArray now = ReadBytes(path);
        ASSERT_TRUE(now == bytesA || now == bytesB)
            << "round " << round << ": damaged file of " << now.size() << " bytes";
        const int left = LoadSettings(path).LEFT;
        ASSERT_TRUE(left == 111 || left == 222) << left;
    }
    // Without kills inside a save the test would prove nothing.
    EXPECT_GT(killedInsideSave, 0);
    std::printf("%d of %d kills landed inside a save (%lld us per save)\n", killedInsideSave, round,
                static_cast<long long>(saveMicros));
}

} // namespace
