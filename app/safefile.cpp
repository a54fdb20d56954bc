#include "app/safefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and tells whether the close itself succeeded (some file systems report a
    // failed write only here).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

FileFault Classify(const struct stat& st, qint64 maxSize) {
    if (S_ISLNK(st.st_mode)) return FileFault::Symlink;
    if (!S_ISREG(st.st_mode)) return FileFault::NotRegular;
    if (st.st_size > maxSize) return FileFault::TooLarge;
    return FileFault::None;
}

FileRead Failed(FileRead read, FileFault fault, int error = 0) {
    read.fault = fault;
    read.error = error;
    read.bytes.clear();
    return read;
}

bool WriteAll(int fd, const QByteArray& bytes, int* error) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *error = n < 0 ? errno : EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// A new file beside `target`, created exclusively so that nothing else's file is opened.
int CreateTemporary(const QByteArray& target, mode_t mode, QByteArray* name, int* error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target + '.' +
                QByteArray::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 16) + ".tmp";
        const int fd =
            ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) {
            *error = errno;
            return fd;
        }
    }
    *error = EEXIST;
    return -1;
}

// A save killed outright leaves its temporary file behind. One that has not changed for a
// minute belongs to no save in progress (a save takes milliseconds), so it is cleared away.
void RemoveLeftovers(const QString& path) {
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList({target.fileName() + QStringLiteral(".*.tmp")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    static const QRegularExpression ours(QStringLiteral("^\\.[0-9a-f]{1,6}\\.tmp$"));
    const QDateTime minuteAgo = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QString& name : names) {
        const QFileInfo leftover(folder.filePath(name));
        if (!ours.match(name.mid(target.fileName().size())).hasMatch()) continue;
        if (leftover.isSymLink() || !leftover.isFile()) continue;
        if (leftover.lastModified().toUTC() < minuteAgo) QFile::remove(leftover.filePath());
    }
}

// Makes the rename itself durable; a folder that cannot be synced still holds either file.
void SyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileRead ReadRegularFile(const QString& path, qint64 maxSize, Links links) {
    FileRead read;
    const QByteArray native = QFile::encodeName(path);
    struct stat before {};
    const int rc = links == Links::Follow ? ::stat(native.constData(), &before)
                                          : ::lstat(native.constData(), &before);
    if (rc != 0) {
        if (errno == ENOENT) return read;
        read.exists = true;
        return Failed(read, FileFault::System, errno);
    }
    read.exists = true;
    if (const FileFault fault = Classify(before, maxSize); fault != FileFault::None) {
        return Failed(read, fault);
    }
    // O_NONBLOCK: should a FIFO have been put in its place since, opening it must not wait.
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    Descriptor fd(::open(native.constData(), flags));
    if (!fd.valid()) {
        if (errno == ELOOP && links == Links::Refuse) return Failed(read, FileFault::Symlink);
        return Failed(read, FileFault::System, errno);
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) return Failed(read, FileFault::System, errno);
    if (const FileFault fault = Classify(opened, maxSize); fault != FileFault::None) {
        return Failed(read, fault);
    }
    // The size may change while it is read; never take in more than maxSize.
    read.bytes.resize(maxSize + 1);
    qsizetype got = 0;
    while (got < read.bytes.size()) {
        const ssize_t n =
            ::read(fd.get(), read.bytes.data() + got, static_cast<size_t>(read.bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(read, FileFault::System, errno);
        if (n == 0) break;
        got += n;
    }
    if (got > maxSize) return Failed(read, FileFault::TooLarge);
    read.bytes.truncate(got);
    return read;
}

FileWrite ReplaceFile(const QString& path, const QByteArray& bytes) {
    FileWrite result;
    auto fail = [&result](FileFault fault, int error = 0) {
        result.fault = fault;
        result.error = error;
        return result;
    };
    const QByteArray native = QFile::encodeName(path);
    // A missing file is created as any new file is; an existing one keeps its permissions.
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return fail(FileFault::Symlink);
        if (!S_ISREG(st.st_mode)) return fail(FileFault::NotRegular);
        mode = st.st_mode & 07777;
        keepMode = true;
    } else if (errno != ENOENT) {
        return fail(FileFault::System, errno);
    }

    QByteArray temporary;
    int error = 0;
    Descriptor fd(CreateTemporary(native, mode, &temporary, &error));
    if (!fd.valid()) return fail(FileFault::System, error);
    bool written = WriteAll(fd.get(), bytes, &error);
    if (keepMode) {
        // The umask trimmed the mode at creation. Failing to restore it is no reason to keep
        // the old settings.
        [[maybe_unused]] const int chmodded = ::fchmod(fd.get(), mode);
    }
    if (written && ::fsync(fd.get()) != 0 && errno != EINVAL) {
        written = false;
        error = errno;
    }
    if (!fd.Close() && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.constData(), native.constData()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.constData());
        return fail(FileFault::System, error);
    }
    SyncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
    RemoveLeftovers(path);
    return result;
}

QString FileFaultText(FileFault fault, int error) {
    switch (fault) {
    case FileFault::None:
        return {};
    case FileFault::System:
        return qt_error_string(error);
    case FileFault::Symlink:
        return QStringLiteral("is a symbolic link");
    case FileFault::NotRegular:
        return QStringLiteral("is not a regular file (a FIFO, a device or a folder)");
    case FileFault::TooLarge:
        return QStringLiteral("is larger than %1 bytes, too large for a settings file")
            .arg(kMaxSettingsFileSize);
    }
    return {};
}
