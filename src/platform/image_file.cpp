/*
 * Decodes an image file into a texture with SDL_image; a failed load or conversion gives an empty
 * result.
 */
#include <SDL_image.h>

#include <cstring>

#include "platform/sdl.h"
#include "platform/texture.h"

namespace qv::platform {

DecodedImage DecodeImageFile(const std::string& path) {
  const SurfacePtr decoded(IMG_Load(path.c_str()));
  if (!decoded) return {};
  const SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return {};

  auto texture = std::make_unique<Texture>(argb->w, argb->h);
  const auto* row = static_cast<const uint8_t*>(argb->pixels);
  for (int y = 0; y < argb->h; ++y, row += argb->pitch) {
    std::memcpy(texture->MutableRow(y), row, argb->w * sizeof(Color));
  }
  // The converted surface has an alpha mask in any case, so only the decoded one can tell.
  return {std::move(texture), decoded->format->Amask != 0};
}

}  // namespace qv::platform
