#pragma once

#include "app/board.h"
#include "app/conditions.h"
#include "model/settings.h"

#include <QString>
#include <vector>

// One --set KEY=VALUE.
struct SettingOverride {
    QString key;
    QString value;
};

// Checks a --set before anything runs: the key must be a settings key or run-time option and
// the value a whole number within what the program's controls offer. Returns the complaint,
// or an empty text when the override is fine.
QString CheckOverride(const SettingOverride& override);

// The keys --set takes, for the usage text.
QString OverrideKeyList();

// Applies checked overrides the way the program's own controls set them, in the order given,
// except SHOU_ITI: the quotient condition is chosen last, so that it does not depend on where
// POINTMAX stands on the command line. A font key measures the font again. Returns the
// complaint when the combination is refused (rounding at the ones place), which is also shown
// through ui as the program shows it.
QString ApplyOverrides(Board& board, Notifier& ui, const std::vector<SettingOverride>& overrides);
