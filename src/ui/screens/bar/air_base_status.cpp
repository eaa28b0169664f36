/*
 * Turns the condition of a city's air base into a symbol, and lays out an air list's row around
 * it. One of three tests picks the state code: stocks for the supply view, use for the side's own
 * base, and sighting for another side's. That code then serves as the look when the airfield
 * symbol is fetched. Calls that start from a base unit first find its city through the unit's hex.
 * The list row shows the stock state, with use and support as coloured figures beside it.
 */
#include "ui/screens/bar/air_base_status.h"

#include <algorithm>
#include <cstdint>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_base.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/turn/economy/air_base_support.h"
#include "ui/editor/editor_screens.h"
#include "ui/image_ids.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/displays/open_display.h"

namespace qv {
namespace {

// The symbols' colours mean one thing in the supply view and another in the ordinary one.
enum StatusSymbol : int { kEmpty, kGreen, kRed, kYellow, kOrange, kStale, kNoBaseUnit };

// For use above 100 percent, and for support squads that are fewer than the load.
constexpr Color kStrainedColor = 0xAAFFFFAA;
// For use above 150 percent, and for squads below two thirds of the load.
constexpr Color kOverstrainedColor = 0xAAFFAAAA;

StatusSymbol StockStatus(const city_s& city) {
  const bool foreign = !gEditorActive && city.player != gGame.side;
  if (foreign || city.abSize < 1 || IsAirBaseEmpty(city.abUnit, false)) return kEmpty;
  if (city.abUnit < 1) return kNoBaseUnit;
  const unit_s& base = gUnits.get(city.abUnit);
  if (base.fNeed <= 0 && base.aNeed == 0) return kRed;
  const auto percent = [](std::int64_t held, std::int64_t need) {
    // One is added to the need so that a need of zero does not divide by zero. Holding 71 against
    // a need of 99 gives 7100 / 100 = 71.
    return held * 100 / std::max<std::int64_t>(need + 1, 1);
  };
  // The scarcer stock decides: ammo at 90 and fuel at 50 give kOrange. The limits are exclusive,
  // so exactly 70 is already kYellow.
  const std::int64_t stocks = std::min(percent(base.ammo, base.aNeed), percent(base.fuel, base.fNeed));
  return stocks > 70 ? kGreen : stocks > 55 ? kYellow : stocks > 40 ? kOrange : kRed;
}

StatusSymbol EnemyStatus(const city_s& city) {
  if (city.abUnit < 1) return kNoBaseUnit;
  if (city.abSize < 1) return kOrange;
  // Here airBaseStatus is read as a turn number. Below 1 the base stays kYellow even if it is
  // empty; otherwise only the current turn gives kGreen, and an earlier one kStale.
  const int sightingTurn = gUnits.get(city.abUnit).airBaseStatus;
  if (sightingTurn < 1) return kYellow;
  if (IsAirBaseEmpty(city.abUnit, false)) return kEmpty;
  return sightingTurn == gGame.turn ? kGreen : kStale;
}

StatusSymbol OwnStatus(const city_s& city) {
  const UnitId base = city.abUnit;
  if (city.abSize < 1) return kOrange;
  if (base < 1) return kNoBaseUnit;
  if (IsAirBaseEmpty(base, false)) return IsAirBaseEmpty(base, true) ? kEmpty : kYellow;
  // The halving rounds down: with a load of 7 the limit is 3, so 3 squads are still enough. Use
  // counts as strained from 150 percent.
  const bool strained =
      AirBaseUsagePercent(base) > 149 || CountUnitAircraftElements(base, true, false) < AirBaseSupportLoad(base) / 2;
  return strained ? kRed : kGreen;
}

CityId CityOfBase(UnitId base) { return HexCityId(gUnits.get(base).hex()); }

void SelectAirBaseFromList(UnitId base) {
  if (gCurrentScreen == kWindowEditorAirGroups) return OpenUnitEditorRecord(base);
  ShowStackUnitDetail(base);
}

// Adds the parts of a row, placed from its corner.
struct BaseRow {
  Point corner;
  int placement;

  ElementRef Text(int x, std::u16string text) const {
    return PlaceTextElement(placement, corner.x + x, corner.y, std::move(text));
  }
  void IconRatio(int x, int upperImage, int lowerImage) const {
    AddIconRatio(corner.x + x, corner.y, upperImage, lowerImage, placement);
  }
};

void AddPlacedImage(int slot, const Rect& box, int placement) {
  AddImage(slot, box.left, box.top, box.right, box.bottom).Placement(placement);
}

}  // namespace

void AddAirBaseStatusSymbol(UnitId base, int x, int y, int placement) {
  const Rect box{x - 4, y - 2, x + 16, y + 18};
  AddPlacedImage(AirBaseStatusImage(base, kCounter28, true), box, placement);
  if (AirBaseUsagePercent(base) > 100) {
    AddPlacedImage(AirBaseSymbol(CityOfBase(base), kCounter28, kAirBaseOverloadedLook), box, placement);
  }
}

void AddIconRatio(int x, int y, int upperImage, int lowerImage, int placement) {
  AddPlacedImage(ImageSlotById(upperImage), {x, y, x + 18, y + 14}, placement);
  PlaceTextElement(placement, x + 19, y, u"/");
  AddPlacedImage(ImageSlotById(lowerImage), {x + 23, y, x + 40, y + 14}, placement);
}

int AirBaseSymbol(CityId city, CounterSize size, int look) {
  const auto& sizes = gHexSymbols.airfields.get(size);
  return sizes[std::clamp<int>(gCities.get(city).abSize, 1, sizes.size())].get(look);
}

int AirBaseStatusCode(CityId id, bool supplyView) {
  const city_s& city = gCities.get(id);
  if (supplyView) return StockStatus(city);
  return city.player == gGame.side ? OwnStatus(city) : EnemyStatus(city);
}

int AirBaseStatusImage(UnitId base, CounterSize size, bool supplyView) {
  const CityId city = CityOfBase(base);
  return AirBaseSymbol(city, size, AirBaseStatusCode(city, supplyView));
}

void DrawAirBaseStatus(UnitId base, int x, int y, bool scrolled) {
  const BaseRow row{{x, y}, scrolled ? kPlaceScrolled : kPlaceFixed};
  const int usage = AirBaseUsagePercent(base);
  AddAirBaseStatusSymbol(base, x, y, row.placement);

  // The font is chosen before the name is cut, since the cut depends on text width. The name
  // starts at 25 and gets 88 pixels, so it ends at 113, just short of the icons at 115.
  SelectFont(FONT_HEADER_SMALL);
  row.Text(25, TruncateToWidthMarked(GuiText(gUnits[base].name), 88)).OnClick(kAutoId, [base] {
    SelectAirBaseFromList(base);
  });
  row.IconRatio(115, kAircraftImage, kAirBasesImage);
  row.Text(155, Format(u"  %d%%", usage))
      .Color(usage > 150   ? kOverstrainedColor
             : usage > 100 ? kStrainedColor
                           : kWhite);

  const int squads = CountUnitAircraftElements(base, true, false);
  const int load = AirBaseSupportLoad(base);
  row.IconRatio(225, kSupportImage, kAircraftImage);
  // Multiplied out to stay in integers. With a load of 30, 19 squads get kOverstrainedColor, 20 to
  // 29 kStrainedColor, and 30 or more kWhite.
  row.Text(265, Format(u" %d : %d", squads, load))
      .Color(squads * 15 < load * 10 ? kOverstrainedColor
             : squads < load         ? kStrainedColor
                                     : kWhite);
  SelectFont(FONT_SMALL);
}

}  // namespace qv
