#pragma once

#include <string_view>

#include "game/data/table.h"

namespace qv {

// Two letters for each of the first nations, as the reports and the folders of the symbols have them.
inline constexpr Array<std::u16string_view, 38, 1> kNationCodes = {
    u"GE", u"FI", u"IT", u"RU", u"HU", u"SL", u"BG", u"CZ", u"BE", u"NL", u"PO", u"SU", u"US",
    u"UM", u"BR", u"GR", u"NW", u"YU", u"CA", u"IN", u"AS", u"FF", u"SA", u"IT", u"BZ", u"CW",
    u"FR", u"NZ", u"MO", u"PO", u"SW", u"DE", u"TU", u"SZ", u"SP", u"IQ", u"VC", u"AM"};

}  // namespace qv
