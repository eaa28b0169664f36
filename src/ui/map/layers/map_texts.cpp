// The names of cities, seas, rivers and regions.
#include <numbers>

#include "engine/gfx/draw.h"
#include "engine/text/draw_text.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/theatre/theater_box.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

constexpr Color kAnchorColor = 0x88FF0000;

Point AnchorOf(const MapPainter& map, const mapText_s& text) { return map.Centre({text.mtHX, text.mtHY}); }

Point StartOf(const MapPainter& map, const mapText_s& text) {
  return Shifted(AnchorOf(map, text), text.mtOffsetX[map.level], text.mtOffsetY[map.level]);
}

void DrawAnchor(const MapPainter& map, Point anchor) { map.Dot(anchor, map.level / 2 + 1, kAnchorColor); }

void DrawMapText(const MapPainter& map, const mapText_s& text) {
  const mapTextProfile_s& profile = gMapTextProfiles.get(text.mtProfile);
  if (profile.color[map.level] == 0 || profile.font[map.level] < 1) return;
  SelectFont(profile.font[map.level]);
  std::optional<float> angle;
  if (const int degrees = text.mtAngle[map.level]) angle = static_cast<float>(degrees * std::numbers::pi / 180);
  const Point at = StartOf(map, text);
  if (profile.outlineColor != 0) DrawGuiText(at.x + 1, at.y - 1, text.mtText, &map.clip, profile.outlineColor, angle);
  DrawGuiText(at.x, at.y, text.mtText, &map.clip, profile.color[map.level], angle);
}

std::u16string RegionLabel(RegionId id) {
  const mapRegion_s& region = gMapRegions[id];
  std::u16string label = gEditorActive ? Format(u"%s (%d)", region.name, id) : ToWide(region.name);
  if (region.theaterBox > 0 && gTheaterBoxes.contains(region.theaterBox)) {
    label += Format(u" - %s", gTheaterBoxes[region.theaterBox].name);
  }
  return label;
}

void DrawRegionLabel(const MapPainter& map, RegionId id) {
  const mapRegion_s& region = gMapRegions[id];
  const Point anchor = map.Centre({region.centerX, region.centerY});
  const int font = MapZoom() <= kZoomFar ? FONT_HEADER : FONT_MEDIUM;
  const std::u16string label = RegionLabel(id);
  const Size size = TextExtent(label, SelectFont(font));
  DrawAnchor(map, anchor);
  ShadeRect(Rect::FromSize(anchor.x, anchor.y, size.width, size.height).Grown(2, 1),
            region.water == 1 ? 0xAA0000AA : 0xAA000000, &map.clip);
  map.Text(font, 0xCCFFFFFF, anchor, label);
}

}  // namespace

void DrawMapTexts(const HexRect& hexes) {
  const MapPainter map;
  for (int index = 0; index < gMapTexts.size(); ++index) {
    const mapText_s& text = gMapTexts[index];
    if (text.mtHX < 1 || !hexes.Contains({text.mtHX, text.mtHY})) continue;
    DrawMapText(map, text);
    if (!IsMapEditing(MapEditMode::Text)) continue;
    DrawAnchor(map, AnchorOf(map, text));
    if (index == gMapEdit.label - 1) map.Line(AnchorOf(map, text), StartOf(map, text), kAnchorColor, 1);
  }
  if (!gShowMapRegions && !(IsMapEditing(MapEditMode::Nation) && gMapEdit.paintsRegions)) return;
  for (RegionId id = 1; id < gMapRegions.size(); ++id) {
    if (gMapRegions[id].centerX > 0 && hexes.Contains({gMapRegions[id].centerX, gMapRegions[id].centerY}))
      DrawRegionLabel(map, id);
  }
}

}  // namespace qv
