#pragma once

#include <string_view>

namespace qv {

// The name of a template type (kToeType...); "none" for an unknown one.
std::string_view ToeTypeName(int type);

}  // namespace qv
