/*
 * Stores a texture's pixels and makes scaled, optionally mirrored copies of parts of it. Scaled
 * looks among the copies it has kept and otherwise calls Resample. That takes from TapsFor the
 * source pixels and weights for each scaled row and column, blends source rows into one line, then
 * blends along that line.
 */
#include "platform/texture.h"

#include <algorithm>
#include <cmath>

namespace qv::platform {
namespace {

// What one texture may keep in scaled copies before they are all dropped.
constexpr size_t kScaledPixelBudget = 4'000'000;

// Blue, green and red, each times alpha, then alpha: so that transparent pixels lend no colour to their neighbours.
using Weighted = float __attribute__((vector_size(16)));

Weighted Weigh(Color color) {
  return Weighted{float(BlueOf(color)), float(GreenOf(color)), float(RedOf(color)), 1} * float(AlphaOf(color));
}

Color Unweigh(Weighted sum) {
  const float alpha = sum[3];
  // Such an alpha would round to 0, and leaving here also avoids a division by zero. The halves
  // added below round to nearest, since the conversion to int cuts off.
  if (alpha < 0.5F) return kTransparent;
  const Weighted color = sum / alpha + 0.5F;
  return Argb(int(alpha + 0.5F), int(color[2]), int(color[1]), int(color[0]));
}

// The source pixels that make up one scaled pixel along one axis.
struct Taps {
  int first;
  std::vector<float> weights;
};

// Linear interpolation when enlarging, the mean of the covered pixels when shrinking.
std::vector<Taps> TapsFor(int sourceLength, int scaledLength) {
  const double step = double(sourceLength) / scaledLength;
  const double reach = std::max(step, 1.0) / 2;
  std::vector<Taps> result;
  result.reserve(scaledLength);
  for (int i = 0; i < scaledLength; ++i) {
    const double centre = (i + 0.5) * step;
    const double from = std::max(centre - reach, 0.0);
    const double to = std::min(centre + reach, double(sourceLength));
    Taps& taps = result.emplace_back(Taps{int(from), {}});
    for (int pixel = taps.first; pixel < to; ++pixel) {
      taps.weights.push_back(float((std::min(to, pixel + 1.0) - std::max(from, double(pixel))) / (to - from)));
    }
  }
  return result;
}

std::unique_ptr<Texture> Resample(const Texture& texture, const Rect& source, Size size, bool mirrored) {
  auto scaled = std::make_unique<Texture>(size.width, size.height);
  const std::vector<Taps> rows = TapsFor(source.Height(), size.height);
  std::vector<Taps> columns = TapsFor(source.Width(), size.width);
  // With the order of the taps reversed, the leftmost scaled pixel reads the right end of the
  // source.
  if (mirrored) std::reverse(columns.begin(), columns.end());

  std::vector<Weighted> line(source.Width());
  for (int y = 0; y < size.height; ++y) {
    std::fill(line.begin(), line.end(), Weighted{});
    int sourceY = source.top + rows[y].first;
    for (const float weight : rows[y].weights) {
      const Color* pixel = texture.Row(sourceY++) + source.left;
      for (Weighted& sum : line) sum += Weigh(*pixel++) * weight;
    }
    Color* out = scaled->MutableRow(y);
    for (const Taps& column : columns) {
      Weighted sum{};
      const Weighted* pixel = line.data() + column.first;
      for (const float weight : column.weights) sum += *pixel++ * weight;
      *out++ = Unweigh(sum);
    }
  }
  return scaled;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, kTransparent) {}

const Texture& Texture::Scaled(const Rect& source, Size size, bool mirrored) const {
  const ScaleKey key{source.left, source.top, source.right, source.bottom, size.width, size.height, int(mirrored)};
  if (const auto found = scaledCopies_.find(key); found != scaledCopies_.end()) return *found->second;

  size_t kept = 0;
  for (const auto& [unused, copy] : scaledCopies_) kept += copy->pixels_.size();
  // Clearing destroys the copies handed out earlier, so a returned reference must not be kept
  // across another call that may scale. The new copy is added after this check and can take the
  // total past the budget.
  if (kept > kScaledPixelBudget) scaledCopies_.clear();
  return *scaledCopies_.emplace(key, Resample(*this, source, size, mirrored)).first->second;
}

}  // namespace qv::platform
