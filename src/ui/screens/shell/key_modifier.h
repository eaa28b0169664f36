#pragma once

namespace qv {

enum class KeyModifier { None, Shift, Ctrl };

}  // namespace qv
