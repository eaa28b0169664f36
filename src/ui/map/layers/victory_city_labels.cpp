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
#include "ui/map/layers/map_layers.h"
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

struct Label {
  std::vector<LabelPart> parts;
  Rect plate;  // the text's own box; its shade reaches a little wider
};

constexpr int kPlateMargin = 3;

Rect ShadeOf(const Rect& plate) { return plate.Grown(kPlateMargin, 0); }

// The label sits on a dark plate just above the counters of its hex, in the band that the counters of the row above
// leave free, so that it hides neither the town's name below nor the units.
Label LabelOf(const victoryCity_s& entry) {
  Label label{LabelParts(entry), {}};
  int width = -kGap;
  int height = 0;
  for (const LabelPart& part : label.parts) {
    width += part.size.width + kGap;
    height = std::max(height, part.size.height);
  }
  const Hex hex = gCities[entry.city].hex();
  const Point origin = MapOrigin();
  const int bottom = origin.y + HexCounterPos(hex).y;
  label.plate = Rect::FromSize(origin.x + HexCentre(hex).x - width / 2, bottom - height, width, height);
  return label;
}

// A label that would lie on a map text, a region label or a label placed before it rises above them, as far as the
// top of the map; where it cannot, it stays on its hex.
Rect PlateClearOf(const Rect& plate, const std::vector<Rect>& taken, int top) {
  Rect placed = plate;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Rect& other : taken) {
      if (other.Intersection(ShadeOf(placed)).IsEmpty()) continue;
      placed = placed.Moved(0, other.top - placed.bottom);
      if (placed.top < top) return plate;
      moved = true;
    }
  }
  return placed;
}

void DrawLabel(const Label& label, const Rect& clip) {
  ShadeRect(ShadeOf(label.plate), kPlateColor, &clip);
  int left = label.plate.left;
  for (const LabelPart& part : label.parts) {
    SelectFont(part.font);
    DrawGuiText(left, label.plate.bottom - part.size.height, part.text, &clip, part.color);
    left += part.size.width + kGap;
  }
}

std::vector<Label> PlacedLabels(const Rect& clip) {
  const HexRect visible = GetVisibleHexRect();
  std::vector<Rect> taken = MapTextBoxes(visible.Grown(kMapTextReach));
  std::vector<Label> labels;
  for (const victoryCity_s& entry : gVictoryConditions.victoryCities) {
    if (!visible.Contains(gCities[entry.city].hex())) continue;
    Label label = LabelOf(entry);
    label.plate = PlateClearOf(label.plate, taken, clip.top);
    taken.push_back(ShadeOf(label.plate));
    labels.push_back(std::move(label));
  }
  return labels;
}

}  // namespace

void DrawVictoryCityLabels() {
  const ScopedFont font;
  const Rect clip = GetWindowClipRect(FindWindowIndex(kWindowMap));
  for (const Label& label : PlacedLabels(clip)) DrawLabel(label, clip);
}

std::vector<Rect> VictoryCityLabelBoxes() {
  const ScopedFont font;
  std::vector<Rect> boxes;
  for (const Label& label : PlacedLabels(GetWindowClipRect(FindWindowIndex(kWindowMap)))) {
    boxes.push_back(ShadeOf(label.plate));
  }
  return boxes;
}

}  // namespace qv
