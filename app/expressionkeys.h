#pragma once

#include <QString>

// The π key: typed by Board::PaiKey, which enters PaiText digit by digit.
inline constexpr QChar kPiKey = u'p';

struct KeyList {
    QString keys;  // board keys: 0-9 . + - * / = and kPiKey
    QString error; // set when the expression holds a character that is no key
};

// Turns an expression as a teacher writes it into the board's keys. The signs and digits of
// a Japanese keyboard (× ÷ ＋ － ０..９ ． ＝) are the same keys; white space is skipped.
KeyList KeysFromExpression(const QString& expression);

// The text the board holds once it has taken every key: the π key becomes piText.
QString ExpectedBoardText(const QString& keys, const QString& piText);
