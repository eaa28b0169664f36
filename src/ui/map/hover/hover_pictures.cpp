/*
 * Counts the equipment in a hex, or in the theatre box row under the mouse, into gHoverPictures,
 * which is indexed by picture number. CountHexPictures and CountBoxRowPictures empty the counts
 * before refilling them. Units go through CountElements, with their attached units where
 * CountWithAttached allows it, and air groups are added directly; both ways end in Tally.
 */
#include "ui/map/hover/hover_pictures.h"

#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/object_code.h"
#include "game/data/unit.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "ui/info/theater_box_overlay.h"
#include "ui/map/art/record_art.h"
#include "ui/map/hover/hex_sections.h"
#include "ui/state/hover.h"

namespace qv {
namespace {

// Stands in for equipment that has no picture of its own.
constexpr int kGenericEquipmentPicture = 1999;

// The count of different pictures rises only when an entry leaves zero: 3 of picture 12 and then 5
// more give one picture with 8. A picture below 1 or outside the table, or an amount below 1,
// changes nothing.
template <class Counts>
void Tally(Counts& counts, int picture, int amount) {
  if (picture < 1 || !counts.contains(picture) || amount < 1) return;
  if (counts[picture] == 0) ++gHoverPictures.count;
  counts[picture] += amount;
}

void CountElements(UnitId unit) {
  for (const elementSlot_s& slot : gUnits.get(unit).sqd) {
    if (slot.u < 1 || slot.num + slot.dam < 1) continue;
    int picture = LoadGroundElementArt(slot.u);
    // Only types below kClassDamagedTruck fall back to the generic picture; for the others the
    // picture stays 0 and Tally drops it.
    if (picture == 0 && gGroundElements.get(slot.u).type < kClassDamagedTruck) picture = kGenericEquipmentPicture;
    Tally(gHoverPictures.ground, picture, slot.num + slot.dam);
  }
}

// The unit and, if it is of a kind that can hold any, the attached units that pass the test.
void CountWithAttached(UnitId id, bool (*travelsWithIt)(UnitId)) {
  constexpr int kLargestWithoutAttached = 7;
  CountElements(id);
  const unit_s& unit = gUnits.get(id);
  const bool isHq = unit.hq != kHqNone && unit.hq != kHqAirBase;
  // Goes on to the attached units for an HQ other than an air base, for a unit with subTo of 1 or
  // more, and for a size value of 8 or more.
  if (!isHq && unit.subTo < 1 && UnitSizeValue(id) <= kLargestWithoutAttached) return;
  for (UnitId other : UnitsUnder(id)) {
    const unit_s& attached = gUnits[other];
    if (attached.type > 0 && attached.delay < 1 && attached.player == unit.player && travelsWithIt(other)) {
      CountElements(other);
    }
  }
}

void CountCity(CityId city) {
  const UnitId base = gCities.get(city).abUnit;
  if (base > 0 && gUnits.contains(base) && !FogOfWarHides(base) && IsUnitOnMap(base)) {
    for (const airGroup_s& group : gAirGroups) {
      if (group.base != base || group.airType < 1) continue;
      // Ready, reserve and damaged aircraft are added together here, while the theatre box row
      // counts the ready ones only.
      Tally(gHoverPictures.aircraft, LoadAircraftArt(group.airType), group.ready + group.reserve + group.damaged);
    }
  }
  for (UnitId unit : UnitsAttachedToCity(city)) CountElements(unit);
}

}  // namespace

void CountHexPictures(const hexUnitList_s& units, Hex hex) {
  const hexControl_s& control = gHexControl.get(hex);
  // A locked strip returns before the reset, so it keeps the pictures of its own hex while the
  // mouse moves on.
  if (gHoverPictureLock || !IsHexOnMap(hex) || control.owner > kSideSoviet || control.controller > kSideSoviet) return;
  gHoverPictures = {};
  const bool fog = gGame.HasFogOfWar(gGame.side);
  if ((fog && control.controller == OtherSide(gGame.side)) || gEditedAirDirectiveType > 0) return;
  // One unit of another side empties the whole strip under fog, and a hidden one does so without
  // fog. All units are checked before the first is counted, so no partial count is left behind.
  for (UnitId id : units.Ids()) {
    if (gUnits.get(id).player != gGame.side && (fog || gUnits.get(id).hidden != 0)) return;
  }

  gHoverPictures.side = control.controller;
  for (UnitId id : units.Ids()) CountWithAttached(id, [](UnitId attached) { return gUnits[attached].x < 1; });
  if (const CityId city = HexCityId(hex); city > 0) CountCity(city);
  // Set last, so a return after the reset leaves the former hex here together with a count of 0.
  gHoverPictureHex = hex;
}

void CountBoxRowPictures(BoxId box) {
  gHoverPictures = {};
  const thBox_s* record = FindTheaterBox(box);
  if (record == nullptr) return;
  gHoverPictures.side = record->player;
  const TheaterBoxItem* item = TheaterBoxItemUnderMouse(box);
  if (item == nullptr) return;
  const int id = HexCodeLow(item->objectCode);
  if (HexCodeHigh(item->objectCode) == kObjectUnit) {
    CountWithAttached(id, IsSupportUnit);
  } else if (HexCodeHigh(item->objectCode) == kObjectAirGroup) {
    const airGroup_s& group = gAirGroups.get(id);
    Tally(gHoverPictures.aircraft, LoadAircraftArt(group.airType), group.ready);
  }
}

void ClearHoverPictures() {
  gHoverPictures = {};
  gHoverPictureHex = {};
}

}  // namespace qv
