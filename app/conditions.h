#pragma once

// The conditions the conditions window gathers, as pure rules on the settings: the step-mode
// pair, the quotient place and the digits of pi. The window and the command-line renderer
// both go through these, so that a start of either leaves the same settings.

#include "model/boardstate.h"
#include "model/settings.h"

#include <QString>

inline constexpr int kMinPaiKeta = 1;
inline constexpr int kMaxPaiKeta = 15;
inline constexpr int kStandardPaiKeta = 3;

// A flag switched by a command: only 1 counts as on, as most readers test it, so that a stray
// value from the file becomes a plain 0 or 1 at the first switch.
constexpr int Toggled(int flag) {
    return flag == 1 ? 0 : 1;
}

// The pair of step boxes "自動" and "手動": at most one is ticked, automatic winning when both
// are asked for. The pause follows the mode: the configured speed while stepping, none
// otherwise.
void SetStepMode(Settings& s, BoardState& b, int autoStep, int manualStep);

// What filling the conditions window does to the settings at start-up. "自動" is ticked in the
// window's design and filled first; unticking it runs its action while "手動" is still
// unticked, which is why a file with manual stepping alone starts without stepping. The
// quotient place comes from the up-down position PNTDSPFLAG00 (at least 1 under rounding,
// where the up-down stops at 1), or is 10 when dividing until exact.
void ApplyStartupConditions(Settings& s, BoardState& b);

// The lowest place the decimal-place up-downs offer: rounding needs a decimal place.
int QuotientPlaceMinimum(int shouIti);

// Pi cut to paiKeta significant digits (clamped to 1..15): 1 gives "3", 3 gives "3.14".
QString PaiTextFor(int paiKeta);
// The hint that shows the current pi: "円周率=3.14(3けた)".
QString PaiHint(int paiKeta);
// PaiKeta and PaiText together.
void SetPaiKeta(Settings& s, int paiKeta);
