#pragma once

#include <SDL.h>

#include <memory>

#include "platform/free_with.h"
#include "platform/texture.h"

// Shared by the platform layer's own files; no other layer includes this.
namespace qv::platform {

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;

// The texture's own pixels, for SDL to read.
inline SurfacePtr ViewAsSurface(const Texture& texture, SDL_PixelFormatEnum format) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(texture.Row(0)), texture.Width(),
                                                       texture.Height(), 32, texture.Width() * int{sizeof(Color)},
                                                       format));
}

// Starts SDL's sound, on its silent driver when the machine has no device.
bool StartAudioDriver();

}  // namespace qv::platform
