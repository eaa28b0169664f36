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

// Draws a line on a dark plate, centred under the point, and moves the point below it.
void DrawPlate(Point& top, int font, Color color, std::u16string_view text, const Rect& clip) {
  SelectFont(font);
  const Size size = TextExtent(text);
  const Rect box = Rect::FromSize(top.x - size.width / 2, top.y, size.width, size.height);
  ShadeRect(box.Grown(3, 0), kPlateColor, &clip);
  DrawGuiText(box.left, box.top, text, &clip, color);
  top.y = box.bottom;
}

void DrawLabel(const victoryCity_s& entry, const Rect& clip) {
  const city_s& city = gCities[entry.city];
  Point top{MapOrigin().x + HexCentre(city.hex()).x, MapOrigin().y + HexCorner(city.hex()).y};
  DrawPlate(top, FONT_HEADER, kWhite, ToWide(city.name), clip);
  DrawPlate(top, entry.vp > kMostPointsOfMinorCity ? FONT_MEDIUM : FONT_HEADER, GuiSideColor(kLegendYellowColor),
            Format(u"%d", entry.vp), clip);
  if (const int bonus = VictoryCityCaptureBonus(entry, gGame.side); bonus > 0) {
    DrawPlate(top, FONT_HEADER, GuiSideColor(kLegendGreenColor), Format(u"+%d", bonus), clip);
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
