/*
 * Checks and applies command-line overrides of settings. Each integer key is one row of a table
 * that pairs the key with a pointer to its Settings field, an allowed range and an effect.
 * CheckOverride looks a key up and tests its trimmed value against that range. ApplyOverrides then
 * walks the already checked list in order, storing each value or acting on it as its effect says.
 * The font is measured once after the loop, and the quotient condition is set only after every
 * other key. OverrideKeyList builds the usage text from the same table.
 */
#include "app/settingoverrides.h"

#include "render/primitives.h"

#include <algorithm>
#include <limits>

namespace {

// How a control that sets the key acts besides storing the value.
enum class Effect {
    Store,
    Panel,      // the settings panel pushes the board down
    FontSize,   // measured again once all overrides are in
    Palette,    // the board takes the scheme at once
    PointMax,   // both up-down controls: POINTMAX and PNTDSPFLAG00 together
    Quotient,   // the three condition boxes, chosen last
    AutoStep,   // "自動"
    ManualStep, // "手動"
    StepSpeed,  // the step-time up-down
    PiDigits,   // the π up-down cuts PaiText
};

// Marks an unbounded side: a rule whose min is -kAny accepts any int, and RangeText and
// OverrideKeyList test min alone to decide whether to print a range.
constexpr int kAny = std::numeric_limits<int>::max();

// Because field is a pointer to member, one line of ApplyOverrides can write any integer setting
// through s.*rule->field.
struct OverrideRule {
    const char* key;
    int Settings::*field;
    int min;
    int max;
    Effect effect;
};

// Lookup is a linear, case-sensitive scan that returns the first matching row, so a key listed
// twice would only ever reach its first row. The row order is also the order of the usage text.
const OverrideRule kOverrides[] = {
    {"LEFT", &Settings::LEFT, -kAny, kAny, Effect::Store},
    {"TOP", &Settings::TOP, -kAny, kAny, Effect::Store},
    {"HEIGHT", &Settings::HEIGHT, 1, 20000, Effect::Store},
    {"WIDTH", &Settings::WIDTH, 1, 20000, Effect::Store},
    {"PANELFLAG", &Settings::PANELFLAG, 0, 1, Effect::Panel},
    {"HARUFA", &Settings::HARUFA, -kAny, kAny, Effect::Store},
    {"FONTSIZE", &Settings::FONTSIZE, 5, 200, Effect::FontSize},
    {"KURIAGARI", &Settings::KURIAGARI, 0, 1, Effect::Store},
    {"KURISAGARI", &Settings::KURISAGARI, 0, 1, Effect::Store},
    {"ENZANSPEED", &Settings::ENZANSPEED, 0, 99, Effect::StepSpeed},
    {"PIMIMAGE", &Settings::PIMIMAGE, 0, 1, Effect::Store},
    {"RENDOFLAG", &Settings::RENDOFLAG, 0, 1, Effect::Store},
    {"KAIGYO_FLAG", &Settings::KAIGYO_FLAG, 0, 1, Effect::Store},
    {"EXPLAIN_FLAG", &Settings::EXPLAIN_FLAG, -kAny, kAny, Effect::Store},
    {"DSP_CL_TYPE", &Settings::DSP_CL_TYPE, 0, 1, Effect::Palette},
    {"POINTMAX", &Settings::POINTMAX, 0, kMaxQuotientPlaces, Effect::PointMax},
    {"PNTDSPFLAG00", &Settings::PNTDSPFLAG00, 0, kMaxQuotientPlaces, Effect::Store},
    {"AUTOSTEP", &Settings::AUTOSTEP, 0, 1, Effect::AutoStep},
    {"STEPFLAG", &Settings::STEPFLAG, 0, 1, Effect::ManualStep},
    {"STEPBEEP", &Settings::STEPBEEP, 0, 1, Effect::Store},
    {"SHOU_ITI", &Settings::SHOU_ITI, 0, 2, Effect::Quotient},
    {"SHOU0_DSP", &Settings::SHOU0_DSP, 0, 1, Effect::Store},
    {"SYOUPTLNDSP", &Settings::SYOUPTLNDSP, 0, 1, Effect::Store},
    {"QQ_FLAG", &Settings::QQ_FLAG, 0, 1, Effect::Store},
    {"JK1ST_FLAG", &Settings::JK1ST_FLAG, 0, 1, Effect::Store},
    {"CUR_SEC", &Settings::CUR_SEC, 200, 1000, Effect::Store},
    {"PartialSumAdd", &Settings::PartialSumAdd, 0, 1, Effect::Store},
    {"MulSplitZeros", &Settings::MulSplitZeros, 0, 1, Effect::Store},
    {"DivCancelZeros", &Settings::DivCancelZeros, 0, 1, Effect::Store},
    {"PaiKeta", &Settings::PaiKeta, 1, 15, Effect::PiDigits},
};

// FONTNAME is the one text setting, so it stays outside the integer table and both CheckOverride
// and ApplyOverrides test for it before the table lookup.
const QString kFontNameKey = QStringLiteral("FONTNAME");

const OverrideRule* FindRule(const QString& key) {
    for (const OverrideRule& rule : kOverrides) {
        if (key == QLatin1String(rule.key)) return &rule;
    }
    return nullptr;
}

// An unbounded rule such as LEFT reads "a whole number"; a bounded one reads like "5..200" for
// FONTSIZE.
QString RangeText(const OverrideRule& rule) {
    if (rule.min == -kAny) return QStringLiteral("a whole number");
    return QStringLiteral("%1..%2").arg(rule.min).arg(rule.max);
}

} // namespace

QString CheckOverride(const SettingOverride& override) {
    if (override.key == kFontNameKey) {
        // Only an all-blank face name is refused; any other text is accepted as it stands.
        if (override.value.trimmed().isEmpty()) return QStringLiteral("FONTNAME needs a face name");
        return {};
    }
    const OverrideRule* rule = FindRule(override.key);
    if (!rule) return QStringLiteral("unknown settings key \"%1\"").arg(override.key);
    bool ok = false;
    // Surrounding spaces are dropped before parsing, so " 12 " passes, while "1.5" or a number
    // beyond int range leaves ok false.
    const int value = override.value.trimmed().toInt(&ok);
    if (!ok) {
        return QStringLiteral("%1 needs a whole number, not \"%2\"")
            .arg(override.key, override.value);
    }
    // Example: FONTSIZE=3 fails here with "FONTSIZE must be 5..200, not 3".
    if (value < rule->min || value > rule->max) {
        return QStringLiteral("%1 must be %2, not %3")
            .arg(override.key, RangeText(*rule))
            .arg(value);
    }
    return {};
}

QString OverrideKeyList() {
    // FONTNAME comes first with its own note, and unbounded keys appear bare, so the list begins
    // "FONTNAME (a face name), LEFT, TOP, HEIGHT (1..20000), ...".
    QString list = kFontNameKey + QStringLiteral(" (a face name)");
    for (const OverrideRule& rule : kOverrides) {
        list += QStringLiteral(", ") + QLatin1String(rule.key);
        if (rule.min != -kAny) list += QStringLiteral(" (%1)").arg(RangeText(rule));
    }
    return list;
}

QString ApplyOverrides(Board& board, Notifier& ui, const std::vector<SettingOverride>& overrides) {
    Settings& s = board.Config();
    BoardState& b = board.State();
    bool fontChanged = false;
    // quotient keeps the last SHOU_ITI given, with -1 meaning none. All other keys take effect in
    // command-line order, so a later value of the same key replaces an earlier one.
    int quotient = -1;

    for (const SettingOverride& override : overrides) {
        if (override.key == kFontNameKey) {
            s.FONTNAME = override.value.trimmed();
            fontChanged = true;
            continue;
        }
        const OverrideRule* rule = FindRule(override.key);
        if (!rule) continue; // refused by CheckOverride before
        // Parsed without the ok flag, relying on CheckOverride having accepted this text before.
        const int value = override.value.trimmed().toInt();
        switch (rule->effect) {
        case Effect::Store:
            s.*rule->field = value;
            break;
        case Effect::Panel:
            s.PANELFLAG = value;
            // Showing the panel sets HARUFA to kPanelHeight and hiding it sets 0. A HARUFA given
            // before PANELFLAG is therefore overwritten, while one given after it stands.
            s.HARUFA = value == 1 ? kPanelHeight : 0;
            break;
        case Effect::FontSize:
            s.FONTSIZE = value;
            fontChanged = true;
            break;
        case Effect::Palette:
            s.DSP_CL_TYPE = value;
            board.ApplyPalette();
            break;
        case Effect::PointMax:
            s.POINTMAX = value;
            // Both fields take the value. A PNTDSPFLAG00 given later changes only the up-down
            // value, which the quotient step below may copy back into POINTMAX.
            s.PNTDSPFLAG00 = value;
            break;
        case Effect::Quotient:
            quotient = value;
            break;
        case Effect::AutoStep:
            // Only a real change goes through SetStepMode, which receives both flags; repeating
            // the current value does nothing.
            if (value != s.AUTOSTEP) SetStepMode(s, b, value, s.STEPFLAG);
            break;
        case Effect::ManualStep:
            // Turning manual stepping on passes 0 for the automatic flag, while turning it off
            // keeps AUTOSTEP as it is.
            if (value != s.STEPFLAG) SetStepMode(s, b, value == 1 ? 0 : s.AUTOSTEP, value);
            break;
        case Effect::StepSpeed:
            s.ENZANSPEED = value;
            // The live step delay follows the new speed only while automatic stepping is already
            // on; otherwise only the setting is stored.
            if (s.AUTOSTEP == 1) b.StepDelay = value;
            break;
        case Effect::PiDigits:
            SetPaiKeta(s, value);
            break;
        }
    }

    // Runs once even when both FONTNAME and FONTSIZE were given. The second argument is half the
    // size by integer division: FONTSIZE=25 passes 25 and 12.
    if (fontChanged) board.ApplyFont(s.FONTSIZE, s.FONTSIZE / 2);

    if (quotient >= 0) s.SHOU_ITI = quotient;
    // Also checked when no SHOU_ITI was given, since a stored rounding condition meets POINTMAX=0
    // the same way. The complaint returns before the POINTMAX adjustments below.
    if (s.SHOU_ITI == kShouRounding && s.POINTMAX == 0) {
        // The rounding box cannot be ticked at the ones place, and its up-down stops at 1.
        ui.Message(QStringLiteral("整数の位では四捨五入できません。\n設定を変えて下さい。"),
                   QStringLiteral("Debug"), Notifier::Icon::None);
        return QStringLiteral("SHOU_ITI=1 rounds at a decimal place: set POINTMAX to 1..10");
    }
    // Choosing a condition lays the group out again, which reads the place back from the
    // up-down; dividing until exact disables the up-down and asks for 10 places.
    if (quotient == 0 || quotient == 1) s.POINTMAX = s.PNTDSPFLAG00;
    // This overrides any POINTMAX given, whether on the command line or already stored.
    if (s.SHOU_ITI == kShouUntilExact) s.POINTMAX = kMaxQuotientPlaces;
    return {};
}
