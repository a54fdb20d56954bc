/*
 * Maps an expression's characters to board keys one by one. White space is skipped, full-width
 * digits shift to ASCII and each alias is applied, and the first character that is still no key
 * stops the list with an error.
 */
#include "app/expressionkeys.h"

namespace {

struct Alias {
    char16_t typed;
    char16_t key;
};

constexpr Alias kAliases[] = {
    {u'×', u'*'},
    {u'＊', u'*'},
    {u'÷', u'/'},
    {u'／', u'/'},
    {u'＋', u'+'},
    {u'－', u'-'},
    {u'−', u'-'},
    {u'．', u'.'},
    {u'＝', u'='},
    {u'P', kPiKey.unicode()},
    {u'π', kPiKey.unicode()},
};

bool IsBoardKey(QChar ch) {
    return (ch >= u'0' && ch <= u'9') || QStringView(u".+-*/=").contains(ch) || ch == kPiKey;
}

} // namespace

KeyList KeysFromExpression(const QString& expression) {
    KeyList out;
    for (QChar ch : expression) {
        if (ch.isSpace()) continue;
        if (ch >= u'０' && ch <= u'９') ch = QChar(u'0' + (ch.unicode() - u'０'));
        for (const Alias& alias : kAliases) {
            if (ch == alias.typed) ch = alias.key;
        }
        if (!IsBoardKey(ch)) {
            out.error = QStringLiteral("\"%1\" is not a key of the board").arg(ch);
            return out;
        }
        out.keys += ch;
    }
    return out;
}

QString ExpectedBoardText(const QString& keys, const QString& piText) {
    QString text = keys;
    // Each π key becomes the whole piText: "2*p" with "3.14" gives "2*3.14".
    return text.replace(kPiKey, piText);
}
