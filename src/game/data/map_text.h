#pragma once

#include <cstdint>
#include <string>

#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kMapTextProfileSlots = 128;
constexpr int kMapTextZoomLevels = 8;

// A label on the map.
struct mapText_s {
  std::u16string mtText;
  int32_t mtProfile = 0;  // its style in gMapTextProfiles
  int32_t mtHX = 0;
  int32_t mtHY = 0;
  Array<int32_t, kMapTextZoomLevels> mtOffsetX{};
  Array<int32_t, kMapTextZoomLevels> mtOffsetY{};
  Array<int32_t, kMapTextZoomLevels> mtAngle{};
  int32_t mtCity = 0;
};

// A label style.
struct mapTextProfile_s {
  int32_t id;  // its own index; 0 or less a free slot
  FixedText<40> name;
  Array<int32_t, kMapTextZoomLevels> font;
  Array<uint32_t, kMapTextZoomLevels> color;  // ARGB
  uint32_t outlineColor;
  uint8_t reserved112[128];
};
static_assert(sizeof(mapTextProfile_s) == 240);

// Entry 0 is a placeholder.
extern Vector<mapText_s> gMapTexts;
extern Table<mapTextProfile_s, kMapTextProfileSlots> gMapTextProfiles;

}  // namespace qv
