/*
 * Adds a map label for each city entry with a negative population that has none yet. Existing
 * labels are collected first by city id, so a second run adds nothing.
 */
#include <algorithm>
#include <unordered_set>

#include "engine/gfx/fonts.h"
#include "engine/text/unicode.h"
#include "game/data/city.h"
#include "game/data/map_text.h"
#include "game/rules/hex/map_repairs.h"

namespace qv {
namespace {

// Airfields and depots have a negative population, and this style of label.
constexpr int kSiteLabelStyle = 5;
constexpr int kZoomLevels[] = {1, 2, 4, 5, 6};
constexpr int kFarthestLeft = 35;

// The name stands centred above the hex.
mapText_s SiteLabel(CityId id) {
  const city_s& city = gCities[id];
  mapText_s label{
      .mtText = ToWide(city.name), .mtProfile = kSiteLabelStyle, .mtHX = city.x, .mtHY = city.y, .mtCity = id};
  // A zoom level without a font keeps its default offsets.
  for (const int level : kZoomLevels) {
    const int fontId = gMapTextProfiles[kSiteLabelStyle].font[level];
    if (fontId <= 0) continue;
    const int font = SelectFont(fontId, /*makeCurrent=*/false);
    // At level 4 with text 12 high the label moves up by 28.
    label.mtOffsetY[level] = -4 * level - TextHeight(font);
    // Text 40 wide shifts left by 20, but text 100 wide by only 35.
    label.mtOffsetX[level] = -std::min(TextWidth(label.mtText, font) / 2, kFarthestLeft);
  }
  return label;
}

}  // namespace

void CreateMissingCityLabels() {
  std::unordered_set<CityId> labelled;
  for (const mapText_s& label : gMapTexts) {
    if (label.mtProfile == kSiteLabelStyle) labelled.insert(label.mtCity);
  }
  for (const CityId id : CityIds()) {
    if (gCities[id].pop < 0 && !labelled.contains(id)) gMapTexts.push_back(SiteLabel(id));
  }
}

}  // namespace qv
