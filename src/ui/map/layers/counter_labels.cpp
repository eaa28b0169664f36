// The name or the figures written on the top counter of each stack.
#include "engine/gfx/images.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/orders/stack_values.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/preferences.h"
#include "game/text/names.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/layers/map_counters.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

constexpr int kDetectionForName = 5;
// Pixels by which each further counter of a stack is shifted; LabelCentre needs it to find the top
// one.
constexpr int kStackStep = 4;
constexpr int kBelowSymbol = 14;

// Keeps a figure to two characters: 99 is written out, 100 becomes X.
std::u16string Figure(int value) { return value >= 100 ? u"X" : Format(u"%d", value); }

// Applies to combat units only. Their strength counts as unknown when no unit on the hex is
// visible, or when the attack value is 0 although the side has a combat unit there.
bool IsStrengthUnknown(UnitId top, int attack) {
  const unit_s& unit = gUnits[top];
  if (!IsCombatUnit(top)) return false;
  return ListVisibleUnitsInHex(unit.hex(), SideFilter::All) == 0 ||
         (attack == 0 && HexHasSideCombatUnit(unit.hex(), unit.player));
}

// An enemy unit that is poorly detected gets an empty label. The final cut holds the width of 5 or
// 6 characters even where abbreviating did not shorten the name enough.
std::u16string NameLabel(UnitId top) {
  const unit_s& unit = gUnits[top];
  if (unit.player != gGame.side && IsPoorlyDetected(top, kDetectionForName)) return {};
  const int width = MapZoom() == kZoomNearest ? 6 : 5;
  return StripOrdinalSuffixes(ExpandUnitAbbreviations(width, {unit.name, " ", ToeOf(unit).suffix})).substr(0, width);
}

// Follows the top counter: a stack of three is shifted by 4 * 2 = 8 pixels. For a counter 40
// pixels high the label then lies 20 right and 34 below that corner, or 22 and 31 at the near
// zoom.
Point LabelCentre(const MapPainter& map, const DrawnStack& stack) {
  const int half = ImageHeight(GetCounterBaseTexture(stack.top, map.size)) / 2;
  const Point corner = Shifted(map.Counter(gUnits[stack.top].hex()), kStackStep * (stack.counters - 1));
  // The smaller counters of the nearer of the two zooms have their label a little right and up.
  const bool near = MapZoom() == kZoomNear;
  return Shifted(corner, half + (near ? 2 : 0), half + kBelowSymbol - (near ? 3 : 0));
}

void DrawFigures(const MapPainter& map, const DrawnStack& stack) {
  const FiguresLabel label = StackFiguresLabel(stack.top);
  // Wider labels are moved further left: a width of 8 gives 1 pixel, a width of 12 gives 2.
  map.CentredText(MapZoom() == kZoomNear ? FONT_UNIT_SMALL : FONT_UNIT, GetUnitCounterTextColour(stack.top),
                  Shifted(LabelCentre(map, stack), -label.width / 6, 0), label.text);
}

}  // namespace

// An estimate from the digits, in which a 1 counts as narrower. 12 and 5 give 10, 7 and 24 give 8
// + 2 = 10, 1 and 11 give 7. The tests for 11 and 111 have to catch those values before the
// general case of their length does.
int CounterValueTextWidth(int first, int second) {
  const int firstWidth = first == 11 ? 8 : first >= 10 ? 10 : first == 1 ? 7 : 8;
  if (second >= 100) return firstWidth + (second == 111 ? 1 : 4);
  if (second >= 10) return firstWidth + (second == 11 ? 0 : 2);
  return firstWidth - (second == 1 ? 1 : 0);
}

FiguresLabel StackFiguresLabel(UnitId top) {
  const unit_s& unit = gUnits[top];
  const bool own = unit.player == gGame.side;
  const int attack = HexStackCombatValue(unit.hex(), unit.player, /*defending=*/false);
  // Own stacks can show attack and move points instead, as in 12-8. This comes before the fog
  // test, which concerns the other figures.
  if (own && gPreferences.unitCounterInfo == kCounterInfoMoves) {
    const int moves = HexStackMovePoints(unit.hex());
    return {Format(u"%s-%d", Figure(attack), moves), CounterValueTextWidth(attack, moves)};
  }
  // The empty label gives nothing away about a hidden unit, not even a question mark.
  if (unit.hidden && FogOfWarHides(top)) return {};
  const int defence = HexStackCombatValue(unit.hex(), unit.player, /*defending=*/true);
  const int width = CounterValueTextWidth(attack, defence);
  if (IsStrengthUnknown(top, attack)) return {u"?", width};
  // The separator tells how far to trust the figures: 12=9 is certain, 12?9 means that an enemy
  // hex also holds a hidden unit of low detection. Own figures always have the equals sign.
  const bool certain = own || !HexHasHiddenLowDetectionUnit(unit.hex());
  return {Figure(attack) + (certain ? u'=' : u'?') + Figure(defence), width};
}

void DrawCounterLabels() {
  // This changes the stored preference itself, and does so before the zoom test, so merely drawing
  // the map at any zoom replaces the raw value setting.
  if (gPreferences.unitCounterInfo == kCounterInfoRawValue) gPreferences.unitCounterInfo = kCounterInfoValue;
  if (MapZoom() < kZoomNear) return;
  const MapPainter map;
  for (const DrawnStack& stack : DrawnStacks()) {
    // Any other setting of unitValuesDisplay leaves the counters without a label.
    if (gPreferences.unitValuesDisplay == kCounterShowsFigures) {
      DrawFigures(map, stack);
    } else if (gPreferences.unitValuesDisplay == kCounterShowsName) {
      map.CentredText(FONT_UNIT_SMALL, GetUnitCounterTextColour(stack.top), LabelCentre(map, stack),
                      NameLabel(stack.top));
    }
  }
}

}  // namespace qv
