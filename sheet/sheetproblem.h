#pragma once

#include "app/settingoverrides.h"

#include <QString>
#include <vector>

// One problem of a worksheet: the expression as the teacher wrote it (with its "="), the
// board keys it types, and the settings it is drawn with on top of the sheet's own.
struct SheetProblem {
    QString expression;
    QString keys;
    std::vector<SettingOverride> settings;
    int line = 0; // in the problem list; 0 for a random problem
};

// What went wrong with a problem list or a random description: where and why.
struct SheetError {
    int line = 0; // 0: not tied to a line
    QString message;

    bool IsEmpty() const { return message.isEmpty(); }
    QString Text() const;
};
