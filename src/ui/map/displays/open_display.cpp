#include "ui/map/displays/open_display.h"

#include "engine/input_pump.h"
#include "game/air/aog/reserve_transfer.h"
#include "game/air/aog/selection.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "ui/air/air_panels.h"
#include "ui/map/input/selection.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_window.h"
#include "ui/screens/navigation.h"
#include "ui/shell/app_state.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

void CloseRecordDisplays() { gCityDetailMode = gGroundElementDetailMode = gAirUnitDetailMode = false; }

void ShowDisplay() {
  // Input made for the display that goes is not meant for the one that comes, nor is the tooltip of the button that
  // opened it.
  PumpMessages();
  gTooltipDue = false;
  RefreshMap();
  // The display puts the top bar out of use and leaves it on view as last painted, tooltip and all: painted once
  // more, without it.
  RebuildTopBar(false);
}

}  // namespace

void ShowStackUnitDetail(UnitId unit) {
  ClearDetailModes();
  gSelectedUnit = unit;
  ShowDisplay();
}

void ViewUnitDetail(UnitId unit) {
  gDetailFromUnit = true;
  CloseRecordDisplays();
  gSelectedUnit = unit;
  ShowDisplay();
}

void ShowCityDetail(CityId city) {
  CloseRecordDisplays();
  gSelectedCity = city;
  gSelectedHex = gCities[city].hex();
  gCityDetailMode = true;
  ShowDisplay();
}

void ShowAirGroupDetail(AirGroupId group) {
  CloseRecordDisplays();
  gAirUnitDetailMode = true;
  gDetailFromUnit = false;
  gSelectedAirGroup = group;
  if (CurrentAirDiv() != 0) {
    FocusAirDiv(0);
  } else if (gSelectedUnit < 1) {
    gSelectedUnit = gAirGroups[group].base;
  }
  ShowDisplay();
}

void ShowGroundElementDetail(ElementId element) {
  CloseRecordDisplays();
  gSelectedGroundElement = element;
  gGroundElementDetailMode = true;
  ShowDisplay();
}

void ShowLeaderDetail(UnitId hq) {
  CloseRecordDisplays();
  gSelectedLeader = gUnits[hq].leader;
  if (gSelectedLeader > 0) {
    gLeaderDetailMode = true;
  } else {
    gSelectedUnit = hq;
    gPickLeaderMode = true;
  }
  ShowDisplay();
}

void ShowUnitToe() {
  gUnitToeDisplayMode = true;
  gToeDisplayOb = gUnits.get(gSelectedUnit).type;
  gToeUpgradeView = 0;
  ShowDisplay();
}

void OpenSupportUnitPicker() {
  CloseRecordDisplays();
  gPickSupportUnitMode = true;
  ShowDisplay();
}

void BringAirGroupsFromReserve(UnitId base, AirDivId div) {
  // The list is read afresh, however the panel was left last time.
  gReserveTransfer.Reset();
  gSelectedUnit = base;
  gReserveTransferAog = div;
  gReserveAirTransferMode = true;
  RefreshMap();
}

void SelectUnitFromList(UnitId unit) {
  gSelectedUnit = 0;
  const Hex hex = GetUnitHex(unit);
  if (hex.x > 0) {
    hexUnitList_s& stack = gGame.selectedStack;
    gSelectedHex = hex;
    ListUnitsInHex(hex, SideFilter::All, &stack);
    if (const int place = stack.IndexOf(unit); place >= 0) stack.flags[place] = 1;
    EnsureHexVisible(hex);
  }
  RefreshMapAndBar();
}

void SelectPreviousScheduledUnit() {
  const int firstId = gSelectedUnit < kUnitSlots ? 0 : kUnitSlots;
  const auto isScheduled = [firstId](int id) {
    return (firstId == 0 ? gUnits.get(id).delay : gAirGroups.get(id - firstId).delay) >= kDelayEastFront;
  };
  if (isScheduled(gSelectedUnit)) return;
  for (int id = gSelectedUnit - 1; id > firstId; --id) {
    if (!isScheduled(id)) continue;
    gSelectedUnit = id;
    return;
  }
}

}  // namespace qv
