/*
 * Two fixed colour tables, one per board style, written in 0x00BBGGRR and converted by
 * FromColorref at compile time; PaletteFor returns the whiteboard only for 1.
 */
#include "model/palette.h"

namespace {

constexpr Rgb kGreen = FromColorref(0x008000);
constexpr Rgb kWhite = FromColorref(0xFFFFFF);
constexpr Rgb kBlack = FromColorref(0x000000);
constexpr Rgb kYellow = FromColorref(0x00FFFF);
constexpr Rgb kRed = FromColorref(0x0000FF);
constexpr Rgb kGray = FromColorref(0x808080);
constexpr Rgb kAqua = FromColorref(0xFFFF00);

// Entries follow Palette's field order, board colour first and prompt colour last.
constexpr Palette kBlackboard{
    kGreen,  kWhite, kYellow, kYellow, kYellow, kRed,    kYellow, kYellow,
    kYellow, kAqua,  kRed,    kRed,    kRed,    kYellow, kRed,
};

constexpr Palette kWhiteboard{
    kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kGray, kGray,
    kGray,  kGray,  kGray,  kGray,  kBlack, kGreen, kRed,
};

} // namespace

Palette PaletteFor(int dspClType) {
    return dspClType == 1 ? kWhiteboard : kBlackboard;
}
