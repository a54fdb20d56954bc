/*
 * Maps a place index to its Japanese column name through a fixed table of eighteen names.
 */
#include "render/kurainame.h"

#include <array>
#include <string_view>

namespace {

// Up to the highest column of an 18-digit term.
constexpr std::array<std::u16string_view, 18> kKuraiNames{
    u"一",   u"十",   u"百",   u"千",   u"一万", u"十万", u"百万", u"千万", u"一億",
    u"十億", u"百億", u"千億", u"一兆", u"十兆", u"百兆", u"千兆", u"一京", u"十京",
};

} // namespace

QString KuraiName(int place) {
    if (place < 0 || place >= static_cast<int>(kKuraiNames.size())) return {};
    const std::u16string_view name = kKuraiNames[static_cast<std::size_t>(place)];
    // The view carries no terminator, so its length is passed explicitly.
    return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}
