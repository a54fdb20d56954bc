#include "model/settings.h"

#include <algorithm>

namespace {

struct Bounds {
    int Settings::*field;
    int low;
    int high;
};

// Every number the file can hand in is brought into a range that the drawing, the timers and
// the window can compute with without overflow. The font size goes no further than the font
// chooser offers; the window stays a size that can be painted.
constexpr Bounds kBounds[] = {
    {&Settings::LEFT, -kMaxWindowSide, kMaxWindowSide},
    {&Settings::TOP, -kMaxWindowSide, kMaxWindowSide},
    {&Settings::WIDTH, kMinWindowSide, kMaxWindowSide},
    {&Settings::HEIGHT, kMinWindowSide, kMaxWindowSide},
    {&Settings::FONTSIZE, 10, kMaxFontSize},
    {&Settings::CUR_SEC, 200, 1000},
    {&Settings::ENZANSPEED, 0, kMaxStepSpeed},
    {&Settings::POINTMAX, 0, kMaxQuotientPlaces},
    {&Settings::PNTDSPFLAG00, 0, kMaxQuotientPlaces},
};

} // namespace

void ApplyStartupCorrections(Settings& settings) {
    for (const Bounds& b : kBounds) {
        settings.*b.field = std::clamp(settings.*b.field, b.low, b.high);
    }
    settings.HARUFA = settings.PANELFLAG == 1 ? kPanelHeight : 0;
}
