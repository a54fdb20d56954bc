#pragma once

#include "model/settings.h"
#include "sheet/sheetproblem.h"

#include <QString>
#include <vector>

// A problem list as a teacher writes it: one problem a line, as typed ("123*45",
// "7.5/2.5=", with or without "="), optionally followed by settings for that problem only
// ("SHOU_ITI=1 POINTMAX=2"); blank lines and lines starting with # are skipped.
struct ProblemListParse {
    std::vector<SheetProblem> problems;
    SheetError error; // the first refused line; no problems then
};

ProblemListParse ParseProblemList(const QString& text);

// Every problem typed on a board as the entry takes it (nothing stays drawn): the first one
// it refuses is returned with its line (or its number on the sheet, for a random problem)
// and the entry's own message. answers receives each problem's answer line.
SheetError CheckProblems(const Settings& base, const std::vector<SheetProblem>& problems,
                         QStringList* answers = nullptr);
