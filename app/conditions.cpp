/*
 * Turns the choices in the conditions window into settings: the step mode and its pause, the
 * quotient places at start-up, and the pi text for a digit count.
 */
#include "app/conditions.h"

#include "render/shoujouken.h"

#include <algorithm>

void SetStepMode(Settings& s, BoardState& b, int autoStep, int manualStep) {
    s.AUTOSTEP = autoStep == 1 ? 1 : 0;
    // Automatic wins when both are asked for: (1, 1) gives AUTOSTEP 1 and STEPFLAG 0.
    s.STEPFLAG = s.AUTOSTEP == 1 ? 0 : (manualStep == 1 ? 1 : 0);
    b.StepDelay = s.AUTOSTEP == 1 || s.STEPFLAG == 1 ? s.ENZANSPEED : 0;
}

void ApplyStartupConditions(Settings& s, BoardState& b) {
    if (s.AUTOSTEP == 1) {
        // A file with both flags on starts in manual stepping; one without AUTOSTEP starts without
        // stepping, whatever STEPFLAG holds.
        SetStepMode(s, b, s.STEPFLAG == 1 ? 0 : 1, s.STEPFLAG);
    } else {
        SetStepMode(s, b, 0, 0);
    }

    if (s.SHOU_ITI == kShouToPlace || s.SHOU_ITI == kShouRounding) {
        s.PNTDSPFLAG00 =
            std::clamp(s.PNTDSPFLAG00, QuotientPlaceMinimum(s.SHOU_ITI), kMaxQuotientPlaces);
        s.POINTMAX = s.PNTDSPFLAG00;
    } else if (s.SHOU_ITI == kShouUntilExact) {
        s.POINTMAX = kMaxQuotientPlaces;
    }
}

int QuotientPlaceMinimum(int shouIti) {
    return shouIti == kShouRounding ? 1 : 0;
}

QString PaiTextFor(int paiKeta) {
    const int digits = std::clamp(paiKeta, kMinPaiKeta, kMaxPaiKeta);
    if (digits == 1) return QStringLiteral("3");
    // Takes one more character than digits, for the point: 3 digits take 4 characters.
    return QString::fromLatin1(kPaiFullText).left(digits + 1);
}

QString PaiHint(int paiKeta) {
    const int digits = std::clamp(paiKeta, kMinPaiKeta, kMaxPaiKeta);
    return QStringLiteral("円周率=%1(%2けた)").arg(PaiTextFor(digits)).arg(digits);
}

void SetPaiKeta(Settings& s, int paiKeta) {
    s.PaiKeta = std::clamp(paiKeta, kMinPaiKeta, kMaxPaiKeta);
    s.PaiText = PaiTextFor(s.PaiKeta);
}
