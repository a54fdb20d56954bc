#pragma once

// Reading and replacing a small file of our own without trusting what stands at its path: a
// FIFO, a device, a huge file or a symlink to someone else's file is refused before it is
// opened for reading or replaced, and every write, the sync and the rename are checked.

#include <QByteArray>
#include <QString>

// Why a file was not read or not written. `System` carries the errno value beside it.
enum class FileFault : quint8 { None, System, Symlink, NotRegular, TooLarge };

// Whether a symlink at the path is read through or refused.
enum class Links : quint8 { Refuse, Follow };

struct FileRead {
    QByteArray bytes;
    bool exists = false; // something stands at the path (a dangling symlink counts)
    FileFault fault = FileFault::None;
    int error = 0; // errno, for FileFault::System
};

struct FileWrite {
    FileFault fault = FileFault::None;
    int error = 0;
    bool ok() const { return fault == FileFault::None; }
};

// A settings file is a few hundred bytes; this is far more than any of ours can grow to.
inline constexpr qint64 kMaxSettingsFileSize = 1024 * 1024;

// Reads the whole file. It is never opened unless it is a regular file of at most maxSize
// bytes, so neither a FIFO nor a device can block or flood the caller.
FileRead ReadRegularFile(const QString& path, qint64 maxSize, Links links);

// Replaces the file with `bytes`: a temporary file beside it is written, synced and renamed
// over it, so the old content stays byte for byte unless the new one is completely on disk.
// A symlink or anything but a regular file at the path is refused and left alone; a missing
// file is created (with the permissions a new file gets), an existing one keeps its mode.
// Temporary files that an earlier save, killed outright, left beside it are removed.
FileWrite ReplaceFile(const QString& path, const QByteArray& bytes);

// The system's own (English) text for a fault.
QString FileFaultText(FileFault fault, int error);
