/*
 * Builds the table of the four operators, finds an entry by its typed key and picks the renderer
 * for an expression. OperationFor scans the fixed four-entry table in order. RendererFor prefers
 * the decimal renderer whenever either term has a point, then the alternative renderer when its
 * settings flag is 1, then the integer one. Only subtraction and division carry an "=" check.
 * Division's check also runs DivisionCalc, so it has to run before a division renderer draws from
 * the record.
 */
#include "render/operations.h"

#include "arith/decimalcompare.h"
#include "render/renderers.h"

#include <array>

namespace {

constexpr QStringView kTitleWarning = u"警告！";
constexpr QStringView kTitleNotice = u"注意!";

// Each term may have 18 digits and the two together 29. A key that breaks several limits is
// reported with the last one listed.
constexpr DigitLimit kMultiplicationLimits[] = {
    {DigitLimit::Term::First, 18, u"前項のケタ オーバー"},
    {DigitLimit::Term::Second, 18, u"後項のケタ オーバー"},
    {DigitLimit::Term::Both, 29, u"Keta Over!!"},
};
constexpr DigitLimit kDivisionLimits[] = {
    {DigitLimit::Term::Either, 17, u"割る数、割られる数は１７桁以下までです。残念！"},
};

bool SubtrahendNotLarger(const Expression& t, Settings&, WarizanKiroku&, Notifier& ui) {
    // Equal terms pass and draw a difference of zero. Only a subtrahend strictly larger than the
    // minuend is refused.
    if (DecimalCompare(t.ZenkouSei, t.KoukouSei, t.ZenkouShou, t.KoukouShou) >= 0) return true;
    ui.Message(QStringLiteral("引く数の方が大きい．"), kTitleNotice.toString(),
               Notifier::Icon::Exclamation);
    return false;
}

// The division record is made once, at "="; the renderers draw from it.
bool DivisorNotZero(const Expression& t, Settings& s, WarizanKiroku& w, Notifier& ui) {
    DivisionCalc(w, t.ZenkouSei, t.ZenkouShou, t.KoukouSei, t.KoukouShou, s.POINTMAX, s.SHOU_ITI,
                 t.ZenkouShouKeta, t.KoukouShouKeta);
    // DivisionCalc has already run with the POINTMAX the settings held. The "until exact"
    // condition then sets it to 10 in the settings themselves for the renderers that follow.
    if (s.SHOU_ITI == kShouUntilExact) s.POINTMAX = 10;
    if (w.WarizanKekka != kWarizanZeroDivisor) return true;
    ui.Message(QStringLiteral("０で割ることはできません。"), kTitleWarning.toString(),
               Notifier::Icon::None);
    return false;
}

const std::array<Operation, 4> kOperations{{
    {u'+', u"＋", DrawIntegerAddition, DrawDecimalAddition, &Settings::PartialSumAdd,
     DrawPartialSumAddition, nullptr, 0, nullptr},
    {u'-', u"－", DrawIntegerSubtraction, DrawDecimalSubtraction, nullptr, nullptr, nullptr, 0,
     SubtrahendNotLarger},
    {u'*', u"×", DrawIntegerMultiplication, DrawDecimalMultiplication, nullptr, nullptr,
     kMultiplicationLimits, int(std::size(kMultiplicationLimits)), nullptr},
    {u'/', u"÷", DrawIntegerDivision, DrawDecimalDivision, nullptr, nullptr, kDivisionLimits,
     int(std::size(kDivisionLimits)), DivisorNotZero},
}};

} // namespace

const Operation* OperationFor(QChar key) {
    for (const Operation& op : kOperations) {
        if (op.key == key) return &op;
    }
    return nullptr;
}

Renderer RendererFor(const Operation& op, const Settings& s, bool decimals) {
    if (decimals) return op.decimal;
    // Only the addition entry has a flag, so only integer addition can switch renderers. With
    // decimals, "+" draws DrawDecimalAddition even when PartialSumAdd is 1.
    if (op.alternativeFlag && s.*op.alternativeFlag == 1) return op.alternative;
    return op.integer;
}
