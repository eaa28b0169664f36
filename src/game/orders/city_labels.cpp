// The name of a location on the map.
#include <algorithm>
#include <span>

#include "engine/gfx/fonts.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/map_text.h"
#include "game/frontend.h"
#include "game/orders/construction.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

// Slots of gMapTextProfiles.
enum LabelStyle : int { kMetropolisStyle = 1, kLargeCityStyle, kCityStyle, kTownStyle, kInstallationStyle };

// Level 3 is absent, so the offsets that a label has for it are left untouched.
constexpr int kLabelledZoomLevels[] = {1, 2, 4, 5, 6};
constexpr int kRisePerZoomLevel = 4;
constexpr int kLongestOverhang = 35;

// The city's own, else a free one, else a new one.
mapText_s& LabelFor(CityId city) {
  // Slot 0 is only a filler: the search starts at slot 1, and the first real label must not land
  // in slot 0.
  if (gMapTexts.empty()) gMapTexts.emplace_back();
  const std::span labels = std::span(gMapTexts).subspan(1);
  auto found = std::ranges::find(labels, city, &mapText_s::mtCity);
  if (found == labels.end())
    found = std::ranges::find_if(labels, [](const mapText_s& label) { return label.mtHX < 1; });
  // Adding a label may move the others in memory, so the reference holds only until the next one
  // is added.
  return found != labels.end() ? *found : gMapTexts.emplace_back();
}

LabelStyle StyleOf(const city_s& city) {
  // A negative population marks an installation and outweighs the terrain.
  if (city.pop < 0) return kInstallationStyle;
  switch (HexTerrain(city.hex())) {
    case kTerrainHeavyUrban: return kMetropolisStyle;
    case kTerrainUrban: return kLargeCityStyle;
    case kTerrainCity: return kCityStyle;
    default: return kTownStyle;
  }
}

// Labels in even columns stand a line higher, so that neighbours do not overlap.
void PlaceAboveHex(mapText_s& label, int zoomLevel) {
  const int font = gMapTextProfiles.get(label.mtProfile).font[zoomLevel];
  if (font < 1) return;
  // With a font size of 12 at zoom level 4, a label in an odd column gets -16 and one in an even
  // column -28.
  label.mtOffsetY[zoomLevel] = -kRisePerZoomLevel * zoomLevel - (label.mtHX % 2 == 0 ? FontEntrySize(font) : 0);
  const int width = TextWidth(label.mtText, SelectFont(font, /*makeCurrent=*/false));
  // Half the width centres the label, up to 35: a width of 50 gives -25, a width of 100 gives -35.
  label.mtOffsetX[zoomLevel] = -std::min(width / 2, kLongestOverhang);
}

}  // namespace

void UpdateCityMapLabel(CityId id) {
  const city_s& city = gCities[id];
  mapText_s& label = LabelFor(id);
  label.mtText = ToWide(city.name);
  label.mtCity = id;
  label.mtHX = city.x;
  label.mtHY = city.y;
  // In the editor a style already chosen is kept; otherwise it follows the city's population and
  // terrain each time.
  if (label.mtProfile < 1 || !gEditorActive) label.mtProfile = StyleOf(city);
  // The placing reads the text, the column and the style, so all three must be set by now.
  for (int zoomLevel : kLabelledZoomLevels) PlaceAboveHex(label, zoomLevel);
  if (gEditorActive) gFrontend->InvalidateWindow(kWindowEditorLocations);
}

}  // namespace qv
