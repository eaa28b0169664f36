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
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_rules.h"
#include "game/window_keys.h"
#include "ui/map/hex_screen_position.h"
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

// The name, the points and any capture bonus, on one line.
std::vector<LabelPart> LabelParts(const victoryCity_s& entry) {
  std::vector<LabelPart> parts{{FONT_HEADER, kWhite, ToWide(gCities[entry.city].name)},
                               {entry.vp > kMostPointsOfMinorCity ? FONT_MEDIUM : FONT_HEADER,
                                GuiSideColor(kLegendYellowColor), Format(u"%d", entry.vp)}};
  if (const int bonus = VictoryCityCaptureBonus(entry, gGame.side); bonus > 0) {
    parts.push_back({FONT_HEADER, GuiSideColor(kLegendGreenColor), Format(u"+%d", bonus)});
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
