#pragma once

// The division record: the quotient, remainder and the figures the long division renderers
// need, filled by DivisionCalc when "=" is accepted.

#include <QString>

// Values of WarizanKiroku::WarizanKekka.
inline constexpr int kWarizanOk = 1;
inline constexpr int kWarizanZeroDivisor = 0;
inline constexpr int kWarizanBadDividend = -1;
inline constexpr int kWarizanBadDivisor = -2;
inline constexpr int kWarizanFractionTooLong = -7;

// Operands with more fraction digits than this are refused (status -7).
inline constexpr int kDivisionMaxFractionDigits = 17;

struct WarizanKiroku {
    QString Hijosu;       // dividend as typed, "12.5" or "12" (no trailing point)
    QString Josu;         // divisor, same form
    int MotomeruKeta = 0; // quotient places asked for
    QString ShouText;     // quotient
    QString AmariText;    // remainder
    int ShouKeta = 0;     // digits after the point of ShouText
    int AmariKeta = 0;    // digits after the point of AmariText
    QString KasouHijosu;  // dividend digits without the point
    QString KasouJosu;    // divisor digits without the point
    int HijosuSeiKeta = 0;
    int HijosuShouKeta = 0;
    int JosuSeiKeta = 0;
    int JosuShouKeta = 0;
    int CommonZeros = 0;   // trailing zeros both integer parts may cancel
    int WarizanKekka = 0;  // status of the last DivisionCalc
    int ExactKeta = 0;     // fraction digits of the exact quotient, see kExactKetaHorizon
    QString SetsumeiText;  // normalised quotient (also the renderers' note text)
    int ShouSeisuFlag = 0; // 1: the quotient is whole and the remainder is 0
};

// Divides aInt.aFrac by bInt.bFrac exactly. The quotient is truncated to
// `places` decimal places: with shouIti 1 it keeps exactly `places` digits
// after the point (the renderer rounds), otherwise trailing zeros and the point
// are trimmed. AmariText = dividend - divisor * ShouText exactly. The fraction
// counts of the expression record take part in the fraction-length check.
// On a status other than 1 the fields after the operand figures keep their
// previous values; a zero divisor leaves ShouText and AmariText untouched.
void DivisionCalc(WarizanKiroku& w, const QString& aInt, const QString& aFrac, const QString& bInt,
                  const QString& bFrac, int places, int shouIti, int zenkouShouKeta,
                  int koukouShouKeta);
