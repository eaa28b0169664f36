/*
 * Describes a colour and derives others from it, all usable at compile time. Lighter and Darker go
 * through Mix towards white or black of the same alpha, so they leave the opacity alone.
 */
#pragma once

#include <cstdint>

namespace qv::art {

// Channels from 0 to 1, not premultiplied.
struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
};

constexpr Colour Rgb(uint32_t rgb) {
  // Rgb(0xFF8000) gives 1, about 0.502 and 0, with alpha at its default of 1.
  return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
}

inline constexpr Colour kBlack = Rgb(0x000000);
inline constexpr Colour kWhite = Rgb(0xFFFFFF);

constexpr Colour Mix(Colour from, Colour to, double share) {
  // A share of 0 gives `from` and 1 gives `to`; values outside that range are not clamped.
  const auto mix = [share](double a, double b) { return a + (b - a) * share; };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), mix(from.alpha, to.alpha)};
}
constexpr Colour Lighter(Colour colour, double share) { return Mix(colour, {1, 1, 1, colour.alpha}, share); }
constexpr Colour Darker(Colour colour, double share) { return Mix(colour, {0, 0, 0, colour.alpha}, share); }
// The colour with its opacity multiplied by `opacity`.
constexpr Colour Faded(Colour colour, double opacity) {
  return {colour.red, colour.green, colour.blue, colour.alpha * opacity};
}

}  // namespace qv::art
