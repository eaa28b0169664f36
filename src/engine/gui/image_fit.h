#pragma once

#include <algorithm>
#include <optional>

#include "engine/gfx/geometry.h"

namespace qv {

// The zoom at which an image, keeping its shape, just fits the room; a direction without a limit is free.
inline int FitZoom(Size image, std::optional<int> roomWidth, std::optional<int> roomHeight) {
  const auto zoom = [](int room, int length) { return room * kNaturalZoom / std::max(1, length); };
  if (roomWidth && roomHeight) return std::min(zoom(*roomWidth, image.width), zoom(*roomHeight, image.height));
  if (roomWidth) return zoom(*roomWidth, image.width);
  return roomHeight ? zoom(*roomHeight, image.height) : kNaturalZoom;
}

}  // namespace qv
