#pragma once

#include <string_view>

namespace qv {

// Takes the window down, shows the text in an error box and ends the program with exit code 1.
[[noreturn]] void FatalError(std::u16string_view text, void (*cleanUp)() = nullptr);

}  // namespace qv
