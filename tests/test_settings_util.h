#pragma once

// File helpers shared by the settings tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <chrono>
#include <functional>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// "ＭＳゴシック" in CP932.
inline const QByteArray kGothicCp932("\x82\x6C\x82\x72\x83\x53\x83\x56\x83\x62\x83\x4E");

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// The files in a folder, hidden ones included: a save must leave no temporary file behind.
inline QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// What a child process saw, or that it did not finish in time.
struct Observed {
    bool finished = false;
    QByteArray text;
};

// The user a root test becomes to meet file permissions as everybody else does.
inline constexpr uid_t kNobody = 65534;

// Runs `observe` in a child process and returns the text it gives back, so that a call that
// blocks for ever or eats all memory fails the test instead of hanging it. With `unprivileged`
// a child of root first becomes the user nobody, for whom permissions hold.
inline Observed ObserveInChild(const std::function<QByteArray()>& observe, int seconds,
                               bool unprivileged = false) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (unprivileged && ::geteuid() == 0 &&
            (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            _exit(2);
        }
        const QByteArray text = observe();
        const char* data = text.constData();
        qsizetype left = text.size();
        while (left > 0) {
            const ssize_t n = ::write(pipeFds[1], data, static_cast<size_t>(left));
            if (n <= 0) _exit(3);
            data += n;
            left -= n;
        }
        _exit(0);
    }
    ::close(pipeFds[1]);
    Observed seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            seen.finished = true;
            break;
        }
        seen.text.append(buffer, n);
    }
    ::close(pipeFds[0]);
    if (!seen.finished) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    seen.finished = seen.finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return seen;
}

// A tiny tmpfs of the test's own, for what only a real file system shows: a full disk, a
// read-only mount. Mounting needs root (CI runs as root); elsewhere Mounted() is false and the
// test skips.
class ScratchMount {
public:
    explicit ScratchMount(const QString& folder, const char* options = "size=64k,mode=0755")
        : folder_(QFile::encodeName(folder)) {
        mounted_ =
            ::geteuid() == 0 && ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options) == 0;
    }
    ~ScratchMount() {
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool Mounted() const { return mounted_; }
    bool RemountReadOnly() {
        return ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Takes every free byte with a file named `name`; true once a write met ENOSPC.
    bool Fill(const QString& name) {
        QFile filler(QString::fromLocal8Bit(folder_) + u'/' + name);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(512, 'F');
        for (int i = 0; i < 1 << 16; ++i) {
            if (filler.write(block) != block.size()) break;
        }
        // The last partial page may still take a few bytes.
        while (filler.write("F", 1) == 1) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};
