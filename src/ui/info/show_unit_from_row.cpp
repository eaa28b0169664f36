/*
 * Leads from a unit's row on a list screen to the unit's place on the map. The old selection is
 * cleared first, then the place is looked up, the windows are closed, and last the map is moved
 * and the unit's detail opened. The lookup also writes the new selection into the shared globals,
 * so it has to come after the clearing. A unit that nothing places ends with no selection and the
 * map is not moved.
 */
#include <optional>

#include "engine/gui/panels.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/window_keys.h"
#include "ui/editor/editor_screens.h"
#include "ui/info/info_screens.h"
#include "ui/info/theater_box_overlay.h"
#include "ui/info/theater_box_pages.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/input/selection.h"
#include "ui/map/map_focus.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

struct UnitPlace {
  Hex hex;
  bool isCity = false;  // a city is shown only when it lies on the map
};

// Lists the units of the hex as the selection, with `marked` chosen.
void ListStackWith(Hex hex, UnitId marked) {
  ListUnitsInHex(hex, SideFilter::Current, &gGame.selectedStack);
  // Looked up after the list is refilled, as the places are new; a unit not in the list comes back
  // below 0 and marks nothing.
  const int place = gGame.selectedStack.IndexOf(marked);
  if (place >= 0) gGame.selectedStack.flags[place] = 1;
}

// Selects what stands for the unit on the map; none when nothing places it there.
std::optional<UnitPlace> PlaceOnMap(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  const int carrier = unit.hhq;
  // A carrier number above the base stands for a city: base + 12 means city 12. A city set
  // directly comes first.
  const CityId city = unit.atCity > 0               ? CityId(unit.atCity)
                      : carrier > kCityLocationBase ? carrier - kCityLocationBase
                                                    : 0;
  if (city > 0) {
    gSelectedCity = city;
    return UnitPlace{gCities.get(city).hex(), true};
  }
  if (IsUnitInTheaterBox(id)) {
    gSelectedUnit = id;
    gTheaterBoxView = true;
    SelectTheaterBoxTab(unit.theaterBox, BoxTab::Ground);
    return UnitPlace{gTheaterBoxes.get(unit.theaterBox).mapRect.Centre()};
  }
  if (unit.x > 0) {
    gSelectedUnit = id;
    ListStackWith(unit.hex(), id);
    return UnitPlace{unit.hex()};
  }
  // The unit has no hex of its own, so its carrier's is used: the carrier is marked in the stack,
  // while the unit stays the one selected.
  if (carrier > 0 && carrier < kUnitSlots && gUnits.get(carrier).x > 0) {
    gSelectedUnit = id;
    const Hex hex = gUnits.get(carrier).hex();
    ListStackWith(hex, carrier);
    return UnitPlace{hex};
  }
  return std::nullopt;
}

}  // namespace

void ShowUnitFromRow(UnitId unit) {
  ClearDetailModes();
  gSelectedUnit = 0;
  gSelectedCity = 0;
  if (unit > 0 && !IsUnitOnMap(unit) && gEditorActive) return OpenUnitEditorRecord(unit);

  const std::optional<UnitPlace> place = unit > 0 ? PlaceOnMap(unit) : std::nullopt;
  // Picked before the windows close, while gCurrentScreen still names the screen of the click.
  const WindowKey list = gCurrentScreen == kWindowArrivals || gCurrentScreen == kWindowArrivalsDetail ||
                                 gCurrentScreen == kWindowProduction || gCurrentScreen == kWindowOrderOfBattle
                             ? gCurrentScreen
                             : kWindowCommandersReport;
  CloseGameWindows();
  ReturnToMap(list);
  if (place) {
    gSelectedHex = place->hex;
    ShowHexOnMap(place->hex, !place->isCity);
  }
  // Still 0 when a city was selected, so no unit detail opens for it.
  if (gSelectedUnit > 0) ShowStackUnitDetail(gSelectedUnit);
}

}  // namespace qv
