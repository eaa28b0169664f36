/*
 * Lays runs of tinted source pixels over destination pixels, four at a time and then singly for
 * the remainder. Two public functions choose a variant of BlendRun at compile time: one takes the
 * destination as opaque, the other tests it and falls back to slower arithmetic for translucent
 * pixels. Colours are stored unmultiplied by their alpha.
 */
#include "platform/blend.h"

#include <bit>
#include <cstring>

namespace qv::platform {
namespace {

// Four pixels at a time, in the compiler's portable vector types.
using Quad = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));

constexpr int kQuadSize = 4;
constexpr uint64_t kAlphaOfTwoPixels = 0xFF000000FF000000;

// Four pixels with each channel in 16 bits, which leaves room for a product.
struct Channels {
  Lanes redBlue;
  Lanes alphaGreen;
};

// The pixel 0x80402010 has the lanes 0x8040 and 0x2010; the mask yields red 0x40 and blue 0x10,
// the shift alpha 0x80 and green 0x20.
inline Channels Split(Quad pixels) {
  const auto lanes = std::bit_cast<Lanes>(pixels);
  return {lanes & 0xFF, lanes >> 8};
}

// Divides with rounding and without a division. For 128 * 255 = 32640 it adds 128 to get 32768,
// then 32768 + 128 = 32896, and the shift gives 128. The largest product, 65025, still fits 16
// bits throughout.
inline Lanes DivideBy255(Lanes value) {
  value += 128;
  return (value + (value >> 8)) >> 8;
}

// The copy lets pixels start at an address that is not a multiple of 16.
inline Quad Load(const Color* pixels) {
  Quad quad;
  std::memcpy(&quad, pixels, sizeof quad);
  return quad;
}

inline bool AllTransparent(Quad pixels) {
  const auto halves = std::bit_cast<Halves>(pixels);
  return ((halves[0] | halves[1]) & kAlphaOfTwoPixels) == 0;
}

inline bool AllOpaque(Quad pixels) {
  const auto halves = std::bit_cast<Halves>(pixels);
  return (halves[0] & halves[1] & kAlphaOfTwoPixels) == kAlphaOfTwoPixels;
}

// Alpha is multiplied as well, so a translucent tint fades the pixels.
inline Quad Tinted(Quad pixels, Color tint) {
  if (tint == kWhite) return pixels;
  const Channels color = Split(pixels);
  const Channels factor = Split(Quad{} + tint);
  return std::bit_cast<Quad>(DivideBy255(color.redBlue * factor.redBlue) |
                             DivideBy255(color.alphaGreen * factor.alphaGreen) << 8);
}

inline Quad OverOpaque(Quad below, Quad above) {
  const Quad alphas = above >> 24;
  // Repeats the alpha in both 16-bit lanes of its pixel, so one multiplication weighs two
  // channels.
  const auto cover = std::bit_cast<Lanes>(alphas | alphas << 16);
  const Lanes rest = 255 - cover;
  // With the source's alpha forced to 255, an opaque pixel below stays opaque: 255 * cover + 255 *
  // rest is 255 * 255.
  const Channels top = Split(above | kBlack);
  const Channels bottom = Split(below);
  return std::bit_cast<Quad>(DivideBy255(top.redBlue * cover + bottom.redBlue * rest) |
                             DivideBy255(top.alphaGreen * cover + bottom.alphaGreen * rest) << 8);
}

// Weighs each colour by the share of its pixel in the result. Alpha 128 over alpha 128 gives 32640
// + 16256 = 48896, hence alpha 192, with about two thirds of the colour from above. The early
// returns keep the total above zero.
inline Color OverTranslucent(Color below, Color above) {
  if (AlphaOf(above) == 0) return below;
  if (AlphaOf(above) == 255 || AlphaOf(below) == 0) return above;
  const int top = AlphaOf(above) * 255;
  const int bottom = AlphaOf(below) * (255 - AlphaOf(above));
  const int total = top + bottom;
  const auto mix = [&](int (*channel)(Color)) {
    return (channel(above) * top + channel(below) * bottom + total / 2) / total;
  };
  return Argb((total + 127) / 255, mix(RedOf), mix(GreenOf), mix(BlueOf));
}

template <bool kOpaqueBelow>
void BlendRun(Color* destination, const Color* source, int count, Color tint) {
  // A run of 10 takes two rounds here and leaves two pixels to the loop below.
  for (; count >= kQuadSize; count -= kQuadSize, destination += kQuadSize, source += kQuadSize) {
    Quad pixels = Load(source);
    if (AllTransparent(pixels)) continue;
    pixels = Tinted(pixels, tint);
    if (!AllOpaque(pixels)) {
      const Quad below = Load(destination);
      if (kOpaqueBelow || AllOpaque(below)) {
        pixels = OverOpaque(below, pixels);
      } else {
        for (int i = 0; i < kQuadSize; ++i) pixels[i] = OverTranslucent(below[i], pixels[i]);
      }
    }
    std::memcpy(destination, &pixels, sizeof pixels);
  }
  for (; count > 0; --count, ++destination, ++source) {
    if (AlphaOf(*source) == 0) continue;
    // The lone pixel sits in element 0 of a vector that is otherwise zero, and just that element
    // is read back.
    const Quad pixel = Tinted(Quad{*source}, tint);
    *destination = kOpaqueBelow ? OverOpaque(Quad{*destination}, pixel)[0] : OverTranslucent(*destination, pixel[0]);
  }
}

}  // namespace

void BlendOverOpaque(Color* destination, const Color* source, int count, Color tint) {
  BlendRun<true>(destination, source, count, tint);
}

void BlendOverTranslucent(Color* destination, const Color* source, int count, Color tint) {
  BlendRun<false>(destination, source, count, tint);
}

}  // namespace qv::platform
