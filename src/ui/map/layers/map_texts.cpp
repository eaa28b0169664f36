// The names of cities, seas, rivers and regions.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/text/draw_text.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/rules/hex/hex_queries.h"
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

// The dot grows slowly with the zoom: a radius of 2 at level 2 and of 3 at level 5.
void DrawAnchor(const MapPainter& map, Point anchor) { map.Dot(anchor, map.level / 2 + 1, kAnchorColor); }

// A profile hides its texts at one zoom level by a colour of 0 or a font below 1 there. Drawing
// and measuring both ask this, so that a hidden text takes up no box.
bool IsMapTextDrawn(const MapPainter& map, const mapText_s& text) {
  const mapTextProfile_s& profile = gMapTextProfiles.get(text.mtProfile);
  return profile.color[map.level] != 0 && profile.font[map.level] >= 1;
}

std::optional<float> AngleOf(const MapPainter& map, const mapText_s& text) {
  // An angle of 0 gives no value at all, so a level text is drawn and measured without any
  // turning; 90 degrees becomes about 1.571 radians.
  if (const int degrees = text.mtAngle[map.level]) return static_cast<float>(degrees * std::numbers::pi / 180);
  return std::nullopt;
}

// While the editor shows each location's name and nation at its hex, a location's own name at that hex would lie
// under them, and says no more.
bool GivesWayToCityLabel(const mapText_s& text) {
  const Hex hex{text.mtHX, text.mtHY};
  // The test for a positive id comes first, so that a text without a city does not match a hex
  // without one.
  return text.mtCity > 0 && HexCityId(hex) == text.mtCity && ShowsCityNation(hex);
}

// The box of the text and its outline. A turned text turns about the middle of its line's left end; its box holds
// all of it.
Rect BoxOf(const MapPainter& map, const mapText_s& text) {
  const mapTextProfile_s& profile = gMapTextProfiles.get(text.mtProfile);
  // The font is only looked up for measuring. Since it is not made current, a caller that is in
  // the middle of drawing keeps its own.
  const int font = SelectFont(profile.font[map.level], /*makeCurrent=*/false);
  const Size size = TextExtent(text.mtText, font);
  const Point at = StartOf(map, text);
  Rect box = Rect::FromSize(at.x, at.y, size.width, size.height);
  if (const std::optional<float> angle = AngleOf(map, text)) {
    const Point pivot{at.x, at.y + TextHeight(font) / 2};
    const double cos = std::cos(*angle);
    const double sin = std::sin(*angle);
    // The bounds start as a single point at the pivot and widen to take in each of the four turned
    // corners.
    double left = pivot.x, top = pivot.y, right = pivot.x, bottom = pivot.y;
    for (const int x : {box.left, box.right}) {
      for (const int y : {box.top, box.bottom}) {
        // Screen y grows downwards, so a positive angle turns clockwise: at 90 degrees a corner
        // 100 pixels right of the pivot lands 100 pixels below it.
        const double turnedX = pivot.x + (x - pivot.x) * cos - (y - pivot.y) * sin;
        const double turnedY = pivot.y + (x - pivot.x) * sin + (y - pivot.y) * cos;
        left = std::min(left, turnedX);
        right = std::max(right, turnedX);
        top = std::min(top, turnedY);
        bottom = std::max(bottom, turnedY);
      }
    }
    // Rounding goes outwards on every side, so that no part of the turned text is cut off: a left
    // edge of -3.2 becomes -4 and a right edge of 7.1 becomes 8.
    box = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(right)),
           static_cast<int>(std::ceil(bottom))};
  }
  // The outline lies a pixel to the right and up.
  return profile.outlineColor != 0 ? Rect{box.left, box.top - 1, box.right + 1, box.bottom} : box;
}

void DrawMapText(const MapPainter& map, const mapText_s& text) {
  if (!IsMapTextDrawn(map, text) || GivesWayToCityLabel(text)) return;
  const mapTextProfile_s& profile = gMapTextProfiles.get(text.mtProfile);
  SelectFont(profile.font[map.level]);
  const std::optional<float> angle = AngleOf(map, text);
  const Point at = StartOf(map, text);
  // The outline is the same text in another colour, drawn first so that the text proper covers all
  // but its edge. BoxOf allows for this shift, and the two must change together.
  if (profile.outlineColor != 0) DrawGuiText(at.x + 1, at.y - 1, text.mtText, &map.clip, profile.outlineColor, angle);
  DrawGuiText(at.x, at.y, text.mtText, &map.clip, profile.color[map.level], angle);
}

std::u16string RegionLabel(RegionId id) {
  const mapRegion_s& region = gMapRegions[id];
  // The editor adds the id, as in "Name (12)"; the theatre box follows after a dash, but only if
  // its id is positive and known.
  std::u16string label = gEditorActive ? Format(u"%s (%d)", region.name, id) : ToWide(region.name);
  if (region.theaterBox > 0 && gTheaterBoxes.contains(region.theaterBox)) {
    label += Format(u" - %s", gTheaterBoxes[region.theaterBox].name);
  }
  return label;
}

// The label's bar is measured and its text drawn with this one choice, so that the bar fits the
// text at every zoom.
int RegionLabelFont() { return MapZoom() <= kZoomFar ? FONT_HEADER : FONT_MEDIUM; }

// Its bar, which the text lies on.
Rect RegionLabelBox(Point anchor, std::u16string_view label) {
  const Size size = TextExtent(label, SelectFont(RegionLabelFont(), /*makeCurrent=*/false));
  return Rect::FromSize(anchor.x, anchor.y, size.width, size.height).Grown(2, 1);
}

void DrawRegionLabel(const MapPainter& map, RegionId id) {
  const mapRegion_s& region = gMapRegions[id];
  const Point anchor = map.Centre({region.centerX, region.centerY});
  const int font = RegionLabelFont();
  const std::u16string label = RegionLabel(id);
  DrawAnchor(map, anchor);
  // The shade goes down before the text, which it would otherwise darken. Water regions get a blue
  // bar and others a black one, both half transparent.
  ShadeRect(RegionLabelBox(anchor, label), region.water == 1 ? 0xAA0000AA : 0xAA000000, &map.clip);
  map.Text(font, 0xCCFFFFFF, anchor, label);
}

bool ShowsRegionLabels() { return gShowMapRegions || (IsMapEditing(MapEditMode::Nation) && gMapEdit.paintsRegions); }

bool ShowsRegionLabel(const HexRect& hexes, RegionId id) {
  // A region whose centre column is not positive has no place for a label and is passed over.
  return gMapRegions[id].centerX > 0 && hexes.Contains({gMapRegions[id].centerX, gMapRegions[id].centerY});
}

}  // namespace

// The boxes follow the same tests as DrawMapTexts, so that labels placed around them avoid just
// what is drawn. A new condition in one belongs in the other too. The editor's anchor dots and
// lines are not counted.
std::vector<Rect> MapTextBoxes(const HexRect& hexes) {
  const MapPainter map;
  std::vector<Rect> boxes;
  for (int index = 0; index < gMapTexts.size(); ++index) {
    const mapText_s& text = gMapTexts[index];
    if (text.mtHX < 1 || !hexes.Contains({text.mtHX, text.mtHY})) continue;
    if (IsMapTextDrawn(map, text) && !GivesWayToCityLabel(text)) boxes.push_back(BoxOf(map, text));
  }
  if (!ShowsRegionLabels()) return boxes;
  for (RegionId id = 1; id < gMapRegions.size(); ++id) {
    const mapRegion_s& region = gMapRegions[id];
    if (ShowsRegionLabel(hexes, id))
      boxes.push_back(RegionLabelBox(map.Centre({region.centerX, region.centerY}), RegionLabel(id)));
  }
  return boxes;
}

void DrawMapTexts(const HexRect& hexes) {
  const MapPainter map;
  for (int index = 0; index < gMapTexts.size(); ++index) {
    const mapText_s& text = gMapTexts[index];
    if (text.mtHX < 1 || !hexes.Contains({text.mtHX, text.mtHY})) continue;
    DrawMapText(map, text);
    // From here on only the editor's marks follow. They are drawn even for a text that DrawMapText
    // left out at this zoom, so it can still be found.
    if (!IsMapEditing(MapEditMode::Text)) continue;
    DrawAnchor(map, AnchorOf(map, text));
    // The chosen label is counted from 1, so 1 means index 0, and 0 matches no text. The line
    // shows how far the text is offset from its anchor at this zoom level.
    if (index == gMapEdit.label - 1) map.Line(AnchorOf(map, text), StartOf(map, text), kAnchorColor, 1);
  }
  if (!ShowsRegionLabels()) return;
  // Ids start at 1, so entry 0 never gets a label. Coming after the texts, region labels lie over
  // them.
  for (RegionId id = 1; id < gMapRegions.size(); ++id) {
    if (ShowsRegionLabel(hexes, id)) DrawRegionLabel(map, id);
  }
}

}  // namespace qv
