#pragma once

#include <cmath>

#include "engine/gfx/geometry.h"

// How well a text stands out from what lies behind it, as the Web Content Accessibility Guidelines measure it.
namespace qv {

inline double RelativeLuminance(Color color) {
  const auto linear = [color](int shift) { return std::pow(((color >> shift & 255) / 255.0 + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// Of an opaque text; 4.5 is enough for small text.
inline double ContrastRatio(Color text, Color ground) {
  return (RelativeLuminance(text) + 0.05) / (RelativeLuminance(ground) + 0.05);
}

// The panels of the default art, Axis and Soviet, behind the editor's screens.
inline constexpr Color kDarkPanels[] = {0xFF1C242D, 0xFF261F1E};

}  // namespace qv
