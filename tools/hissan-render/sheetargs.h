#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

// The worksheet options: a problem list and / or random kinds laid out on pages.
struct SheetArgs {
    QString listPath; // "-": standard input
    QStringList randomKinds;
    std::optional<quint32> seed;
    QString title;
    QString paper = QStringLiteral("A4");
    int columns = 0;
    bool questionsOnly = false;
    bool answersOnly = false;
    // A single picture keeps the board's "◆" prompt.
    bool keepPrompt = false;

    bool Wanted() const { return !listPath.isEmpty() || !randomKinds.isEmpty(); }
};

// Adds the options to parser; the names of those that take a value are added to
// valueOptions.
void AddSheetOptions(QCommandLineParser& parser, QStringList& valueOptions);

// Reads them back after parsing; returns the complaint about a bad value, else empty.
QString ReadSheetArgs(const QCommandLineParser& parser, SheetArgs& sheet);

// The options and the random grammar, for the usage text.
QString SheetUsageText();
