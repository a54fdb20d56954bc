#pragma once

// A small INI document with the semantics of the classic profile functions, kept in memory so
// that a whole set of reads or writes touches the file once.
//
// - Section and key names compare case-insensitively.
// - A missing key, or an integer that is not a 32-bit signed decimal number, reads as the default;
//   a key that is present with an empty value reads as an empty text.
// - Duplicate keys: the first one wins, and it is the one a write replaces.
// - A write replaces only its own line, appends a missing key at the end of its section and a
//   missing section at the end of the file. Every other byte (comments, unknown sections,
//   malformed lines, the BOM and the line endings) is kept as it was.
// - Text values are stored in CP932, or in UTF-8 where CP932 cannot hold them or would be
//   misread as UTF-8; a file that starts with a UTF-8 BOM gets UTF-8 throughout.

#include "app/safefile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Outcome of writing a file. When `ok` is false, `fault` and `error` say why and `reason` is
// the system's explanation.
struct SaveResult {
    bool ok = false;
    QString reason;
    FileFault fault = FileFault::None;
    int error = 0; // errno, for FileFault::System
};

struct IniLoadResult;

class IniFile {
public:
    IniFile() = default; // an empty document; it will be written with CRLF line endings

    static IniFile FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;

    // A missing file is not an error: it gives an empty document with `exists` false. Only a
    // regular file of settings size is read; anything else is a failure with its reason.
    static IniLoadResult Load(const QString& path, Links links = Links::Refuse);
    // Replaces the file atomically: either the old or the new content survives any crash, a
    // full disk or a failed sync. A symlink or a file that is not regular is not written.
    SaveResult Save(const QString& path) const;

    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteString(const QString& section, const QString& key, const QString& value);

private:
    enum class Kind : quint8 { Other, Section, BadSection, Key };
    struct Line {
        QByteArray text; // without its line ending
        QByteArray eol;  // "\r\n", "\n", or empty for an unterminated last line
        Kind kind = Kind::Other;
        QString name;             // case-folded section or key name
        qsizetype valueStart = 0; // Key: offset of the value after '=' and its blanks
    };

    static Line ParseLine(QByteArray text, QByteArray eol);
    qsizetype FindKey(const QString& foldedSection, const QString& foldedKey) const;
    qsizetype FindSection(const QString& foldedSection) const;
    qsizetype SectionEnd(qsizetype header) const;
    void InsertLine(qsizetype at, const QByteArray& text);
    QByteArray EncodeValue(const QString& value) const;
    void WriteRaw(const QString& section, const QString& key, const QByteArray& value);

    QByteArray bom_;
    QList<Line> lines_;
    QByteArray newEol_ = "\r\n";
    bool utf8Text_ = false;
};

struct IniLoadResult {
    IniFile file;
    bool exists = false; // the file was there
    bool ok = true;      // false: it exists but could not be read; `reason` says why
    QString reason;
    FileFault fault = FileFault::None;
    int error = 0; // errno, for FileFault::System
};

// Text codec of values: valid UTF-8 containing non-ASCII bytes is UTF-8, anything else CP932
// (undecodable bytes become U+FFFD).
QString DecodeIniText(const QByteArray& bytes);
// CP932 bytes, or false when some character has no CP932 form.
bool EncodeCp932(const QString& text, QByteArray* out);
