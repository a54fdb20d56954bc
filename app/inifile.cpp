/*
 * Keeps an INI file as a list of lines, each holding its exact bytes and line ending, so that
 * ToBytes rebuilds the file unchanged. FromBytes splits the bytes and ParseLine tags each line as
 * a section header, a key or something else. Reads and writes find a key by scanning the lines in
 * order and tracking the current section. A write edits one line's bytes in place or inserts new
 * lines. Values are decoded by trying ASCII, then UTF-8, then CP932. Load and Save wrap the
 * checked file reading and replacing.
 */
#include "app/inifile.h"

#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>
#include <limits>

namespace {

// FromBytes strips it into bom_ and ToBytes writes it back in front.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// An empty array counts as ASCII.
bool IsAscii(const QByteArray& bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Decodes the whole array only to learn whether any sequence was invalid; the decoded text is not
// used.
bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// Converts with iconv; `substitute` replaces each byte that cannot be converted (and an
// incomplete sequence at the end). Without a substitute such a byte fails the conversion.
bool Iconv(const char* to, const char* from, const QByteArray& in, QByteArray* out,
           const QByteArray* substitute) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out->clear();
    char* inPtr = const_cast<char*>(in.constData());
    size_t inLeft = static_cast<size_t>(in.size());
    // Four times the input plus 16 bytes; when a chunk still does not fit, iconv reports E2BIG,
    // the converted part is appended and the loop goes on with the same buffer.
    QByteArray buffer(in.size() * 4 + 16, '\0');
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = static_cast<size_t>(buffer.size());
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out->append(buffer.constData(), buffer.size() - static_cast<qsizetype>(outLeft));
        if (rc != static_cast<size_t>(-1)) break;
        if (error == E2BIG) continue;
        if (!substitute) {
            ok = false;
            break;
        }
        out->append(*substitute);
        // Only the one offending byte is skipped; the bytes after it are converted afresh.
        ++inPtr;
        --inLeft;
    }
    iconv_close(cd);
    return ok;
}

QString DecodeCp932(const QByteArray& bytes) {
    static const QByteArray replacement("\xEF\xBF\xBD"); // U+FFFD in UTF-8
    QByteArray utf8;
    // With a substitute the conversion itself never fails, so the Latin-1 fallback is taken only
    // when iconv cannot be opened.
    if (!Iconv("UTF-8", "CP932", bytes, &utf8, &replacement)) return QString::fromLatin1(bytes);
    return QString::fromUtf8(utf8);
}

bool IsBlank(const QByteArray& text) {
    return text.trimmed().isEmpty();
}

// Strictly a 32-bit decimal integer with an optional sign; blanks around it are allowed.
bool ParseInt32(const QByteArray& raw, int* value) {
    // Worked cases: "-2147483648" passes because the magnitude may reach max+1, "2147483648" is
    // then refused by the final check, "+" or an empty text fails, and "1 2" fails at the blank.
    // On failure `value` is left untouched.
    const QByteArray text = raw.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // Checked at each digit, so an arbitrarily long run of digits cannot overflow the 64-bit
        // sum.
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1) return false;
    }
    const qint64 result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max()) return false;
    *value = static_cast<int>(result);
    return true;
}

// A value must stay on its own line, whatever the caller hands in.
QString SingleLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar(0)) c = u' ';
    }
    return text;
}

// " Window " and "WINDOW" fold to the same name, which is how all section and key lookups compare.
QString Fold(const QString& name) {
    return name.trimmed().toCaseFolded();
}

} // namespace

// A non-ASCII array that is valid UTF-8 is read as UTF-8; anything else is read as CP932.
QString DecodeIniText(const QByteArray& bytes) {
    if (IsAscii(bytes)) return QString::fromLatin1(bytes);
    if (IsValidUtf8(bytes)) return QString::fromUtf8(bytes);
    return DecodeCp932(bytes);
}

bool EncodeCp932(const QString& text, QByteArray* out) {
    // No substitute is passed, so a single character with no CP932 form fails the whole
    // conversion.
    return Iconv("CP932", "UTF-8", text.toUtf8(), out, nullptr);
}

IniFile::Line IniFile::ParseLine(QByteArray text, QByteArray eol) {
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    const QByteArray trimmed = line.text.trimmed();
    // The name lies between '[' and the first ']'; whatever follows ']' is ignored, so "[Main] ;
    // x" names section "main".
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        if (close < 0) {
            // Still starts a section, so that the keys below do not leak into the previous one.
            line.kind = Kind::BadSection;
        } else {
            line.kind = Kind::Section;
            line.name = Fold(DecodeIniText(trimmed.mid(1, close - 1)));
        }
        return line;
    }
    if (trimmed.startsWith(';') || trimmed.startsWith('#')) return line;
    // The name is everything before the first '=' in the untrimmed text, so "a=b=c" is key "a"
    // with value "b=c". A line without '=' or with a blank name stays Other and can never be
    // found.
    const qsizetype eq = line.text.indexOf('=');
    if (eq < 0) return line;
    const QString key = Fold(DecodeIniText(line.text.left(eq)));
    if (key.isEmpty()) return line;
    line.kind = Kind::Key;
    line.name = key;
    // Only the blanks after '=' are skipped; trailing blanks stay in the text, and the reads trim
    // them.
    qsizetype start = eq + 1;
    while (start < line.text.size() && (line.text[start] == ' ' || line.text[start] == '\t')) {
        ++start;
    }
    line.valueStart = start;
    return line;
}

// Splits at each '\n', with a '\r' just before it counted as part of the ending. "a\r\nb" gives
// two lines, ending "\r\n" and "". A final '\n' produces no empty line after it.
IniFile IniFile::FromBytes(const QByteArray& bytes) {
    IniFile file;
    QByteArray body = bytes;
    if (body.startsWith(kUtf8Bom)) {
        file.bom_ = kUtf8Bom;
        file.utf8Text_ = true;
        body.remove(0, kUtf8Bom.size());
    }
    bool eolChosen = false;
    qsizetype pos = 0;
    while (pos < body.size()) {
        const qsizetype nl = body.indexOf('\n', pos);
        const qsizetype end = nl < 0 ? body.size() : nl;
        qsizetype textEnd = end;
        QByteArray eol;
        if (nl >= 0) {
            eol = "\n";
            if (textEnd > pos && body[textEnd - 1] == '\r') {
                --textEnd;
                eol = "\r\n";
            }
            // The first ending in the file sets the one used for inserted lines; a file with no
            // ending keeps the CRLF default.
            if (!eolChosen) {
                file.newEol_ = eol;
                eolChosen = true;
            }
        }
        file.lines_.append(ParseLine(body.mid(pos, textEnd - pos), eol));
        pos = nl < 0 ? body.size() : nl + 1;
    }
    return file;
}

QByteArray IniFile::ToBytes() const {
    QByteArray out = bom_;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.eol;
    }
    return out;
}

// A malformed header clears inSection, so keys under it belong to no section, and keys above every
// header never match. The first match returns, but every header with the folded name is searched,
// so a key under a repeated "[A]" is found too.
qsizetype IniFile::FindKey(const QString& foldedSection, const QString& foldedKey) const {
    bool inSection = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Section || line.kind == Kind::BadSection) {
            inSection = line.kind == Kind::Section && line.name == foldedSection;
        } else if (inSection && line.kind == Kind::Key && line.name == foldedKey) {
            return i;
        }
    }
    return -1;
}

// Only the first header with this name is returned, which is where a new key is inserted.
qsizetype IniFile::FindSection(const QString& foldedSection) const {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && lines_[i].name == foldedSection) return i;
    }
    return -1;
}

// Index just after the last non-blank line of the section that starts at `header`, so that a
// blank line separating it from the next section stays in place.
qsizetype IniFile::SectionEnd(qsizetype header) const {
    qsizetype end = header + 1;
    for (qsizetype i = header + 1; i < lines_.size(); ++i) {
        const Kind kind = lines_[i].kind;
        if (kind == Kind::Section || kind == Kind::BadSection) break;
        if (!IsBlank(lines_[i].text)) end = i + 1;
    }
    return end;
}

void IniFile::InsertLine(qsizetype at, const QByteArray& text) {
    // The line before may be the file's unterminated last line.
    if (at > 0 && lines_[at - 1].eol.isEmpty()) lines_[at - 1].eol = newEol_;
    // Parsed like a read line, so later lookups in the same document find it.
    lines_.insert(at, ParseLine(text, newEol_));
}

QByteArray IniFile::EncodeValue(const QString& value) const {
    if (utf8Text_) return value.toUtf8();
    QByteArray cp932;
    // CP932 bytes that happen to form valid UTF-8 would be read back as UTF-8, so such a value
    // (and one CP932 cannot express at all) is stored as UTF-8, which reads back unchanged.
    if (EncodeCp932(value, &cp932) && (IsAscii(cp932) || !IsValidUtf8(cp932))) return cp932;
    return value.toUtf8();
}

void IniFile::WriteRaw(const QString& section, const QString& key, const QByteArray& value) {
    const QString foldedSection = Fold(section);
    const qsizetype found = FindKey(foldedSection, Fold(key));
    if (found >= 0) {
        Line& line = lines_[found];
        // Compared with the old value trimmed; when they are equal the line, trailing blanks
        // included, is left byte for byte.
        if (line.text.mid(line.valueStart).trimmed() == value) return;
        // Everything up to valueStart (the key, '=' and its blanks) is kept as written, and
        // everything after it is replaced.
        line.text = line.text.left(line.valueStart) + value;
        return;
    }
    // The key is spelled as the caller gave it, trimmed, not as other lines spell it.
    const QByteArray keyLine = EncodeValue(key.trimmed()) + '=' + value;
    const qsizetype header = FindSection(foldedSection);
    if (header >= 0) {
        InsertLine(SectionEnd(header), keyLine);
        return;
    }
    // The new header and key go at the very end, with no blank line before them; InsertLine ends
    // an unterminated last line first.
    InsertLine(lines_.size(), '[' + EncodeValue(section.trimmed()) + ']');
    InsertLine(lines_.size(), keyLine);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const qsizetype i = FindKey(Fold(section), Fold(key));
    int value = 0;
    // A missing key and a value that is not a strict 32-bit number both give the default; blanks
    // around the number are accepted.
    if (i < 0 || !ParseInt32(lines_[i].text.mid(lines_[i].valueStart), &value)) {
        return defaultValue;
    }
    return value;
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const qsizetype i = FindKey(Fold(section), Fold(key));
    if (i < 0) return defaultValue;
    // A present key with an empty value gives an empty string, not the default.
    return DecodeIniText(lines_[i].text.mid(lines_[i].valueStart).trimmed());
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    // A value that already reads as this number keeps its spelling (" 7", "007").
    const qsizetype i = FindKey(Fold(section), Fold(key));
    int current = 0;
    if (i >= 0 && ParseInt32(lines_[i].text.mid(lines_[i].valueStart), &current) &&
        current == value) {
        return;
    }
    WriteRaw(section, key, QByteArray::number(value));
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // Line breaks and NUL become spaces and the result is trimmed, so what ReadString returns
    // matches what was written.
    WriteRaw(section, key, EncodeValue(SingleLine(value).trimmed()));
}

IniLoadResult IniFile::Load(const QString& path, Links links) {
    IniLoadResult result;
    const FileRead read = ReadRegularFile(path, kMaxSettingsFileSize, links);
    result.exists = read.exists;
    // On a fault the document stays empty. A missing file is no fault, so the result has ok true
    // and exists false.
    if (read.fault != FileFault::None) {
        result.ok = false;
        result.fault = read.fault;
        result.error = read.error;
        // The reason is the English system text; JapaneseFaultText gives the user's wording from
        // fault and error.
        result.reason = FileFaultText(read.fault, read.error);
        return result;
    }
    result.file = FromBytes(read.bytes);
    return result;
}

SaveResult IniFile::Save(const QString& path) const {
    // Even when Load followed a symlink, ReplaceFile refuses to write through one.
    const FileWrite written = ReplaceFile(path, ToBytes());
    SaveResult result;
    result.ok = written.ok();
    result.fault = written.fault;
    result.error = written.error;
    result.reason = FileFaultText(written.fault, written.error);
    return result;
}
