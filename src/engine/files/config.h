#pragma once

#include <string>
#include <string_view>

// The settings of an installation: the JSON object in "dat/config.json".

namespace qv {

// A setting's text in UTF-8; empty when the file is missing or malformed, or has no such text.
std::string ReadConfigText(std::string_view key);

}  // namespace qv
