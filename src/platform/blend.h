#pragma once

#include "platform/geometry.h"

// The inner loops of drawing: a run of source pixels, multiplied by a tint, is laid over a run of others.
namespace qv::platform {

// Takes the destination as opaque, whatever its alpha.
void BlendOverOpaque(Color* destination, const Color* source, int count, Color tint);
void BlendOverTranslucent(Color* destination, const Color* source, int count, Color tint);

}  // namespace qv::platform
