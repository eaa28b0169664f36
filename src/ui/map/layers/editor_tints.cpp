/*
 * Colours the map for the editor's tools, one hex per call. TintEditedProperty chooses by the
 * current mode among small functions that turn one property of a hex into a translucent colour, or
 * into kTransparent where there is nothing to show. TintOffMapSet marks the hexes of event tags,
 * and DrawCityNation writes labels that share a LabelStack so that they avoid each other. Nothing
 * is stored here; the choices come from gMapEdit and the map layer switches.
 */
#include "ui/map/layers/editor_tints.h"

#include <algorithm>
#include <string>

#include "engine/gfx/fonts.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/map_region.h"
#include "game/data/names.h"
#include "game/data/nation.h"
#include "game/data/object_code.h"
#include "game/events/tags.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/layers/label_stack.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

// A city with this nation counts as not assigned yet and has its label in red.
constexpr NationId kNationUnassigned = 39;

Color RoadShade(Hex hex) {
  // Red, yellow and green for road values 0, 1 and 2.
  constexpr Array<Color, 3> kOfQuality = {{0x66880000, 0x66888800, 0x66008800}};
  return HexIsWater(hex) ? kTransparent : kOfQuality.get(gHexes[hex].roadSystem);
}

Color ControlShade(Hex hex) {
  // Only hexes whose owner and controller agree are shaded, so disputed ones stand out by staying
  // bare.
  if (HexOwner(hex) != HexController(hex)) return kTransparent;
  switch (HexOwner(hex)) {
    case kSideAxis: return 0x66234BE0;
    case kSideSoviet: return 0x66880000;
    case kSideNeutral: return HexIsWater(hex) ? kTransparent : 0x66000000;
    case kSideAlliedControl: return 0x66004400;
    default: return kTransparent;
  }
}

Color RegionShade(Hex hex) {
  const RegionId region = gHexes[hex].region;
  const Color color = gMapRegions.get(region).color;
  // A colour of 0 means that none is set. Without the test, adding the alpha would turn it into a
  // black shade.
  return region > 0 && color != 0 ? SetColourAlpha(color, 0x66) : kTransparent;
}

Color NationShade(Hex hex) {
  // The nation tool can paint regions instead, and then shows them only if one is chosen or the
  // region layer is on. Unlike nations, regions are shaded on water too.
  if (gMapEdit.paintsRegions) return gMapEdit.region > 0 || gShowMapRegions ? RegionShade(hex) : kTransparent;
  return HexIsWater(hex) ? kTransparent : SetColourAlpha(gNations.get(gHexes[hex].nation).color, 0x88);
}

Color SeaZoneShade(Hex hex) {
  const int zone = gHexes[hex].seaZone;
  if (zone < 1) return kTransparent;
  // With no zone chosen all are green. Once one is chosen it alone stays green and the rest turn
  // yellow.
  return gMapEdit.seaZone < 1 || zone == gMapEdit.seaZone ? 0x55008800 : 0x55888800;
}

}  // namespace

bool TintOffMapSet(const MapPainter& map, Hex hex) {
  for (const eventTag_s& tag : gEventTags) {
    // Members are stored as one number, x * 1000 + y, so hex (12, 34) is 12034. This stays unique
    // as long as y is below 1000.
    if (tag.kind != kObjectHex || !tag.members.contains(hex.x * 1000 + hex.y)) continue;
    if (gHexes[hex].unusable) map.Tint(hex, 0x44FF0000);
    // The first matching tag decides the colour. An unusable hex has a red tint beneath it.
    map.Tint(hex, SetColourAlpha(tag.colour, 0x88), /*full=*/true);
    return true;
  }
  return false;
}

Rect CityNationBox(Point at, std::u16string_view name, std::u16string_view nation) {
  const int font = SelectFont(FONT_HEADER, /*makeCurrent=*/false);
  const int height = TextHeight(font);
  const int width = std::max(TextWidth(name, font), TextWidth(nation, font));
  return {at.x - width / 2 - 1, at.y - height / 2, at.x + width / 2 + 1, at.y + kCityNationLine - height / 2 + height};
}

void DrawCityNation(const MapPainter& map, Hex hex, LabelStack& labels) {
  const CityId id = HexCityId(hex);
  if (id < 1) return;
  const city_s& city = gCities[id];
  // The nation chosen in the editor is tested first, so its cities are green even if it is the
  // unassigned one.
  const Color color = city.nat == gMapEdit.cityNation ? 0xFF44AA44
                      : city.nat == kNationUnassigned ? 0xFFAA4444
                                                      : kBlack;
  const std::u16string name = ToWide(city.name);
  const std::u16string nation = Format(u"%s (%d)", gNationNames[city.nat], city.nat);
  // Place returns how far to move the label vertically. Both lines use the shifted point, so they
  // stay together.
  const Point at = Shifted(map.Marker(hex), 0, labels.Place(CityNationBox(map.Marker(hex), name, nation)));
  map.CentredText(FONT_HEADER, color, at, name);
  map.CentredText(FONT_HEADER, color, Shifted(at, 0, kCityNationLine), nation);
}

void TintEditedProperty(const MapPainter& map, Hex hex) {
  const MapEditMode mode = gMapEdit.mode;
  if (mode == MapEditMode::Road) return map.Tint(hex, RoadShade(hex));
  if (mode == MapEditMode::Control) return map.Tint(hex, ControlShade(hex));
  if (mode == MapEditMode::Nation) return map.Tint(hex, NationShade(hex));
  // The first three tools have returned by now. For the others the regions go on first, with the
  // sea or weather zones over them.
  if (gShowMapRegions) map.Tint(hex, RegionShade(hex));
  if (mode == MapEditMode::SeaZone) map.Tint(hex, SeaZoneShade(hex));
  if (mode == MapEditMode::WeatherZone) map.Tint(hex, WeatherZoneShade(hex));
}

Color WeatherZoneShade(Hex hex) {
  // The array starts at kClimatePolar, so the climate value is the index as it stands.
  constexpr Array<Color, 8, kClimatePolar> kOfClimate = {
      {0x8864FFFF, 0x88D02DD3, 0x88670567, 0x88350335, 0x88005000, 0x8807FB07, 0x88CEAE5A, 0x88FED118}};
  return kOfClimate.get(gHexes[hex].climate);
}

}  // namespace qv
