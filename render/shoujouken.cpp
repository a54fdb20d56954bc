/*
 * Applies the chosen quotient condition to one division drawing and draws the rounding marks and
 * the answer that end it. RefreshShouJouken copies the ticked boxes into SHOU_ITI.
 * AdjustShouJouken derives a per-drawing hold from the settings and the division record without
 * changing either. DrawRoundingMarks takes the quotient text as the division produced it, rounds
 * it up, rounds it down or leaves it, and pairs each mark with step words through StepGate. It
 * ends by writing the normalised answer after the "=" of the expression line.
 */
#include "render/shoujouken.h"

#include "arith/numtext.h"
#include "render/answerline.h"
#include "render/primitives.h"
#include "render/quotient.h"
#include "render/stepwords.h"

#include <algorithm>

namespace {

// A quotient below 1 has its ones digit and the zeros before its first significant digit
// drawn in the aid colour; a struck digit keeps the colour it was drawn in.
Rgb QuotientDigitColor(const DrawContext& d, const QString& shou, int place) {
    // The digit at place k takes the aid colour only while places 1..k are all '0'. For "0.05",
    // place 0 (the loop is empty) and place 1 take the aid colour and the 5 at place 2 does not.
    if (!IsBelowOne(shou)) return d.pal().DigitColor;
    const qsizetype dot = shou.indexOf(u'.');
    for (int k = 1; k <= place; ++k) {
        if (dot + k >= shou.size() || shou[dot + k] != u'0') return d.pal().DigitColor;
    }
    return d.pal().AidColor;
}

int TrailingFractionZeros(const QString& shou) {
    int zeros = 0;
    // Counts zeros from the end of the whole text. The cap at the decimal count keeps a pointless
    // quotient such as "100" at 0.
    for (qsizetype i = shou.size() - 1; i >= 0 && shou[i] == u'0'; --i)
        ++zeros;
    return std::min(zeros, FractionLength(shou));
}

} // namespace

int RefreshShouJouken(Settings& s, const ShouJoukenBoxes& boxes) {
    // The assignments run in this order, so a later ticked box overwrites an earlier one.
    if (boxes.ToPlace) s.SHOU_ITI = kShouToPlace;
    if (boxes.Rounding) s.SHOU_ITI = kShouRounding;
    if (boxes.UntilExact) s.SHOU_ITI = kShouUntilExact;
    return -1;
}

ShouJoukenHold AdjustShouJouken(const Settings& s, const WarizanKiroku& w) {
    ShouJoukenHold hold{s.SHOU_ITI, s.POINTMAX, false};
    // A rounding place past the end of the exact quotient is pulled back to where it ends, never
    // below 0: with POINTMAX 3 and ExactKeta 1, pointMax becomes 1.
    if (hold.shouIti == kShouRounding && w.ExactKeta < hold.pointMax) {
        hold.pointMax = std::max(w.ExactKeta, 0);
        hold.adjusted = true;
    }
    // A whole quotient under rounding is drawn as "to the place", since there is no decimal to
    // round.
    if (hold.shouIti == kShouRounding && w.ShouSeisuFlag == 1) {
        hold.shouIti = kShouToPlace;
        hold.adjusted = true;
    }
    return hold;
}

int AnswerLineX(const DrawContext& d) {
    return Trunc(d.b.EqualX + 1.2 * d.m().CellWidth);
}

QString DrawRoundingMarks(DrawContext& d, const QString& shou, const QuotientRow& row) {
    const CellMetrics& m = d.m();
    const Palette& pal = d.pal();
    const int places = FractionLength(shou);
    const int smallSize = Trunc(0.7 * m.DigitSize);
    // The small figures sit 0.55 of a cell above the row, at 0.7 of the digit size.
    const int smallY = Trunc(row.y - 0.55 * m.CellWidth);
    // Place 1 is one cell right of the ones digit. Negative places lie to its left.
    auto placeX = [&](int place) { return row.onesX + place * m.CellWidth; };
    auto strikeDigit = [&](int place, QChar digit) {
        CellDsp(d, placeX(place), row.y, QuotientDigitColor(d, shou, place), m.DigitSize,
                digit.unicode(), 1, 1);
    };

    QString answer;
    const QChar roundingDigit = shou.isEmpty() ? QChar() : shou.back();
    // The comparison is on characters, so '5' to '9' round up. A quotient with no places skips
    // both rounding branches.
    if (places > 0 && roundingDigit >= u'5') {
        StepGate(d, RoundingWords(places, DigitValue(roundingDigit)));
        strikeDigit(places, roundingDigit);
        for (const RoundingChange& change : RoundingUpChanges(shou)) {
            const QString place = PlaceName(-change.place) + u'：';
            // A place opened by the carry counts its old digit as 0, so its words read "0 ＋ 1 ＝
            // 1".
            const int before = change.oldDigit.isNull() ? 0 : DigitValue(change.oldDigit);
            const QString sum = QStringLiteral("%1 ＋ 1 ＝ %2").arg(before).arg(before + 1);
            if (change.struck) {
                StepGate(d, place + sum + QStringLiteral("、0 は答えの終わりの 0 なので消す"));
            } else if (change.oldDigit.isNull()) {
                StepGate(d, place + QStringLiteral("くり上がった 1 を書く"));
            } else {
                StepGate(d, place + QStringLiteral("%1 に 1 をたす").arg(change.oldDigit));
            }
            // Only digits already on the row are struck. A new place gets just its small figure.
            if (!change.oldDigit.isNull()) strikeDigit(change.place, change.oldDigit);
            const int smallX = placeX(change.place) + Trunc(0.1 * m.CellWidth);
            if (change.struck) {
                CellDsp(d, smallX, smallY, pal.DigitColor, smallSize, change.newDigit.unicode(), 1,
                        0);
            } else {
                // With an old digit and a new 0 the words tell of writing 0 and carrying. An old 4
                // becoming 5 reads "4 ＋ 1 ＝ 5" followed by writing 5. A new place only says to
                // write its digit.
                QString written = change.newDigit == u'0' && !change.oldDigit.isNull()
                                      ? sum + QStringLiteral("、0 を書いて 1 くり上げる")
                                      : QStringLiteral("%1 を書く").arg(change.newDigit);
                if (!change.oldDigit.isNull() && change.newDigit != u'0') {
                    written = sum + QStringLiteral("、%1 を書く").arg(change.newDigit);
                }
                StepGate(d, place + written);
                CellDsp(d, smallX, smallY, pal.DigitColor, smallSize, change.newDigit.unicode(), 0,
                        1);
            }
            if (change.movesPoint) {
                // The small figures get their own point after the changed ones digit; the
                // quotient's point already stands there on its row.
                StepGate(d, QStringLiteral("一の位がかわったので、上の小さい数字にも小数点をうつ"));
                StepSleep(d);
                // The small point goes at the first decimal column, nudged a tenth of a cell left.
                const int pointX = placeX(change.place + 1);
                CellDsp(d, pointX - Trunc(0.1 * m.CellWidth), smallY, pal.AidColor, smallSize, '.',
                        0, 0);
            }
        }
        answer = NumTextNormalize(RoundedUpText(shou));
    } else if (places > 0) {
        StepGate(d, RoundingWords(places, DigitValue(roundingDigit)));
        // A quotient ending in zeros has those zeros struck instead of its rounding digit. For
        // "1.200" places 2 and 3 are struck, and the answer comes from RoundedDownText("1.200"),
        // normalised.
        const int zeros = TrailingFractionZeros(shou);
        if (zeros == 0) strikeDigit(places, roundingDigit);
        for (int place = places - zeros + 1; place <= places && zeros > 0; ++place) {
            strikeDigit(place, u'0');
        }
        answer = NumTextNormalize(RoundedDownText(shou));
    } else {
        answer = NumTextNormalize(shou);
    }

    StepGate(d, AnswerWords(answer));
    d.out.CursorPhaseReset = true;
    DrawAnswerLine(d, AnswerLineX(d), 0, answer, QStringLiteral("0"));
    return answer;
}
