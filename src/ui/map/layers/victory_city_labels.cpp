#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/scoped_font.h"
#include "engine/gui/windows.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/map_text.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_rules.h"
#include "game/window_keys.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/zoom.h"
#include "ui/screens/game/campaign_victory.h"

namespace qv {
namespace {

constexpr int kMostPointsOfMinorCity = 10;
constexpr Color kPlateColor = 0xb0000000;
constexpr int kGap = 4;  // pixels between the parts of a label

struct LabelPart {
  int font;
  Color color;
  std::u16string text;
  Size size{};
};

// Whether the map prints the town's own name at the zoom of this level.
bool MapNamesTown(CityId city, int level) {
  for (int index = 0; index < gMapTexts.size(); ++index) {
    const mapText_s& text = gMapTexts[index];
    if (text.mtCity != city) continue;
    const mapTextProfile_s& profile = gMapTextProfiles.get(text.mtProfile);
    if (profile.font[level] > 0 && profile.color[level] != 0) return true;
  }
  return false;
}

// The name, the points and any capture bonus, on one line. At the two far zooms, where a row of hexes is hardly
// taller than a line of text, the label is drawn smaller and leaves out a name that the map prints beside it.
std::vector<LabelPart> LabelParts(const victoryCity_s& entry) {
  const bool far = MapZoom() <= kZoomFar;
  const int wordFont = far ? FONT_HEADER_SMALL : FONT_HEADER;
  const int pointsFont = far || entry.vp <= kMostPointsOfMinorCity ? FONT_HEADER : FONT_MEDIUM;
  std::vector<LabelPart> parts;
  if (!far || !MapNamesTown(entry.city, ZoomLevel())) {
    parts.push_back({wordFont, kWhite, ToWide(gCities[entry.city].name)});
  }
  parts.push_back({pointsFont, GuiSideColor(kLegendYellowColor), Format(u"%d", entry.vp)});
  if (const int bonus = VictoryCityCaptureBonus(entry, gGame.side); bonus > 0) {
    parts.push_back({wordFont, GuiSideColor(kLegendGreenColor), Format(u"+%d", bonus)});
  }
  for (LabelPart& part : parts) part.size = TextExtent(part.text, SelectFont(part.font));
  return parts;
}

// The label sits on a dark plate just above the counters of its hex, in the band that the counters of the row above
// leave free, so that it hides neither the town's name below nor the units.
void DrawLabel(const victoryCity_s& entry, const Rect& clip) {
  const std::vector<LabelPart> parts = LabelParts(entry);
  int width = -kGap;
  int height = 0;
  for (const LabelPart& part : parts) {
    width += part.size.width + kGap;
    height = std::max(height, part.size.height);
  }
  const Hex hex = gCities[entry.city].hex();
  const Point origin = MapOrigin();
  const int bottom = origin.y + HexCounterPos(hex).y;
  const Rect plate = Rect::FromSize(origin.x + HexCentre(hex).x - width / 2, bottom - height, width, height);
  ShadeRect(plate.Grown(3, 0), kPlateColor, &clip);
  int left = plate.left;
  for (const LabelPart& part : parts) {
    SelectFont(part.font);
    DrawGuiText(left, bottom - part.size.height, part.text, &clip, part.color);
    left += part.size.width + kGap;
  }
}

}  // namespace

void DrawVictoryCityLabels() {
  const ScopedFont font;
  const HexRect visible = GetVisibleHexRect();
  const Rect clip = GetWindowClipRect(FindWindowIndex(kWindowMap));
  for (const victoryCity_s& entry : gVictoryConditions.victoryCities) {
    if (visible.Contains(gCities[entry.city].hex())) DrawLabel(entry, clip);
  }
}

}  // namespace qv
