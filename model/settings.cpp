#include "model/settings.h"

#include <algorithm>

namespace {

constexpr int kMinFontSize = 10;
constexpr int kMinCursorPeriod = 200;
constexpr int kMaxCursorPeriod = 1000;

} // namespace

void ApplyStartupCorrections(Settings& settings) {
    settings.FONTSIZE = std::max(settings.FONTSIZE, kMinFontSize);
    settings.CUR_SEC = std::clamp(settings.CUR_SEC, kMinCursorPeriod, kMaxCursorPeriod);
    settings.HARUFA = settings.PANELFLAG == 1 ? kPanelHeight : 0;
}
