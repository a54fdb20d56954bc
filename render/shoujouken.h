#pragma once

// The quotient condition of a division: which of the three conditions is chosen, the
// adjustments one drawing makes for quotients that end early, and the rounding marks drawn
// over the quotient.

#include "model/divisionrecord.h"
#include "model/settings.h"
#include "render/drawcontext.h"

#include <QString>

// The three condition boxes of the conditions window, as ticked.
struct ShouJoukenBoxes {
    bool ToPlace = false;    // "次に指定した位まで（整数位は０）"
    bool Rounding = false;   // "次に指定した小数の位で四捨五入"
    bool UntilExact = false; // "割り切れる(max小数第10位）まで"
};

// Sets SHOU_ITI from the boxes: to the place, then rounding, then until exact, a later ticked
// box winning; with none ticked SHOU_ITI keeps its value. Returns -1.
int RefreshShouJouken(Settings& s, const ShouJoukenBoxes& boxes);

// The condition as one drawing uses it. A rounding whose exact quotient ends before the
// rounding place is drawn to that end, and one whose quotient is whole is drawn as a plain
// division; both last until the quotient's digits and point are drawn. The settings keep the
// condition as chosen, which the rounding marks and the condition note go by.
struct ShouJoukenHold {
    int shouIti = 0;
    int pointMax = 0;
    bool adjusted = false;
};

ShouJoukenHold AdjustShouJouken(const Settings& s, const WarizanKiroku& w);

// Where the quotient row stands: x of its ones digit and its y.
struct QuotientRow {
    int onesX = 0;
    int y = 0;
};

// x of the answer written after the "=" of the expression line.
int AnswerLineX(const DrawContext& d);

// The rounding marks over the quotient `shou`, which has the rounding place as its last
// place: a rounding down strikes that digit (or its trailing zeros), a rounding up strikes it
// and writes the changed digits small above the old ones. Returns the rounded answer,
// normalised.
QString DrawRoundingMarks(DrawContext& d, const QString& shou, const QuotientRow& row);
