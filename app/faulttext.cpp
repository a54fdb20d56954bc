/*
 * Turns a file fault and its errno into a sentence in Japanese for the user. The program's own
 * refusals get fixed sentences. A System fault is looked up by its errno in a small table, and an
 * errno the table lacks falls back to FileFaultText's English system text.
 */
#include "app/faulttext.h"

#include <cerrno>

namespace {

struct ErrorSentence {
    int error;
    const char16_t* text;
};

// Searched front to back and the first match is taken; several errno values share one sentence.
constexpr ErrorSentence kSentences[] = {
    {ENOSPC, u"ディスクの空き容量が足りません。"},
    {EDQUOT, u"ディスクの使用量の上限（クォータ）を超えています。"},
    {EACCES, u"このファイルまたはフォルダーを使う権限がありません。"},
    {EPERM, u"この操作は許可されていません。"},
    {EROFS, u"読み取り専用の場所なので書き込めません。"},
    {EIO, u"ディスクの読み書き中にエラーが起きました。"},
    {ENOENT, u"ファイルまたはフォルダーが見つかりません。"},
    {ENOTDIR, u"途中にフォルダーではないものがあります。"},
    {EISDIR, u"同じ名前のフォルダーがあります。"},
    {ELOOP, u"シンボリックリンクが多すぎてたどれません。"},
    {EFBIG, u"ファイルが大きすぎます（ファイルの大きさの上限を超えています）。"},
    {ENAMETOOLONG, u"ファイルの名前が長すぎます。"},
    {EBUSY, u"ファイルが使用中です。"},
    {ETXTBSY, u"ファイルが使用中です。"},
    {EMFILE, u"開いているファイルが多すぎます。"},
    {ENFILE, u"開いているファイルが多すぎます。"},
    {ENOMEM, u"メモリーが足りません。"},
};

} // namespace

QString JapaneseFaultText(FileFault fault, int error) {
    switch (fault) {
    case FileFault::None:
        return {};
    case FileFault::Symlink:
        return QStringLiteral("シンボリックリンクです。リンク先のファイルは読み書きしません。");
    case FileFault::NotRegular:
        return QStringLiteral(
            "ふつうのファイルではありません（名前付きパイプ、デバイス、フォルダーなど）。");
    case FileFault::TooLarge:
        return QStringLiteral("設定ファイルとしては大きすぎます（1 MB を超えています）。");
    case FileFault::System:
        break;
    }
    for (const ErrorSentence& s : kSentences) {
        if (s.error == error) return QString::fromUtf16(s.text);
    }
    // Reached for an errno the table does not hold, and gives the system's English text.
    return FileFaultText(fault, error);
}
