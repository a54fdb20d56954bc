/*
 * Turns a teacher's problem list into SheetProblems and checks them against the entry.
 * ParseProblemList reads each line's words. It joins the expression words, collects the KEY=VALUE
 * overrides that follow, ensures a trailing equals sign and converts the expression to keys. The
 * first bad line ends parsing and keeps no problems. CheckProblems runs each problem through
 * CheckProblem with the base settings and stops at the first refusal.
 */
#include "sheet/problemlist.h"

#include "app/expressionkeys.h"
#include "sheet/sheetboard.h"

#include <QRegularExpression>

namespace {

// A word of settings: KEY=VALUE, the key a name as the settings file writes it.
bool IsSettingWord(const QString& word) {
    // The key must begin with a letter and the value must not be empty. "7.5/2.5=" starts with a
    // digit, so it stays part of the expression.
    static const QRegularExpression setting(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*=.+$"));
    return setting.match(word).hasMatch();
}

bool EndsWithEqual(const QString& expression) {
    return expression.endsWith(u'=') || expression.endsWith(u'＝');
}

} // namespace

ProblemListParse ParseProblemList(const QString& text) {
    ProblemListParse out;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Numbering counts every line from 1, skipped ones included, so an error names the line as
        // it stands in the text.
        const int lineNumber = int(i) + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        SheetProblem p;
        p.line = lineNumber;
        QString expression;
        // Words are split on runs of whitespace and joined without spaces, so "12 + 3" becomes
        // "12+3".
        for (const QString& word : line.split(QRegularExpression(QStringLiteral("\\s+")))) {
            if (IsSettingWord(word)) {
                const qsizetype equal = word.indexOf(u'=');
                const SettingOverride setting{word.left(equal), word.mid(equal + 1)};
                if (const QString why = CheckOverride(setting); !why.isEmpty()) {
                    out.error = {lineNumber, QStringLiteral("設定「%1」: %2").arg(word, why)};
                    out.problems.clear();
                    return out;
                }
                p.settings.push_back(setting);
            } else if (!p.settings.empty()) {
                out.error = {lineNumber,
                             QStringLiteral("設定は式のあとに書きます: 「%1」").arg(word)};
                out.problems.clear();
                return out;
            } else {
                expression += word;
            }
        }
        // Both the ASCII and the full-width equals sign are accepted. Otherwise one is added, so
        // "123*45" becomes "123*45=".
        if (!EndsWithEqual(expression)) expression += u'=';
        const KeyList keys = KeysFromExpression(expression);
        if (!keys.error.isEmpty()) {
            out.error = {lineNumber, QStringLiteral("「%1」は式に使えない文字です")
                                         .arg(expression.at(keys.keys.size()))};
            out.problems.clear();
            return out;
        }
        p.expression = expression;
        p.keys = keys.keys;
        out.problems.push_back(std::move(p));
    }
    return out;
}

SheetError CheckProblems(const Settings& base, const std::vector<SheetProblem>& problems,
                         QStringList* answers) {
    for (size_t i = 0; i < problems.size(); ++i) {
        const SheetProblem& p = problems[i];
        const ProblemOutcome outcome = CheckProblem(base, p);
        if (!outcome.accepted) {
            // A problem with no positive line number gets its 1-based position on the sheet
            // instead, so the third problem shows as "(3) ".
            const QString where = p.line > 0 ? QString() : QStringLiteral("(%1) ").arg(i + 1);
            return {p.line, where + p.expression + QStringLiteral(": ") + outcome.refusal};
        }
        // On a refusal, answers keeps only the answers of the problems before it.
        if (answers) answers->append(outcome.answer);
    }
    return {};
}
