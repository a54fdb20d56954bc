#pragma once

// File helpers shared by the settings tests.

#include <QByteArray>
#include <QFile>
#include <QString>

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
