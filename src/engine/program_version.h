/*
 * Holds the program's version as a compile-time UTF-16 constant.
 */
#pragma once

#include <string_view>

namespace qv {

inline constexpr std::u16string_view kProgramVersion = u"2.0.0";

}  // namespace qv
