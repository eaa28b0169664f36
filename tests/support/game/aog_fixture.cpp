/*
 * Builds air bases, air divisions, groups and directives on a map split between Axis land in the
 * west and Soviet land in the east. Air divisions hang from an air army, which is tied to an HQ
 * unit, and directives take their HQ from the division that owns them.
 */
#include "support/aog_fixture.h"

#include "engine/text/unicode.h"
#include "game/log/game_log.h"

namespace qv {

AogTest::AogTest() {
  AddLand({10, 10}, {60, 40}, kSideAxis);
  AddLand({61, 10}, {90, 40}, kSideSoviet);
}

UnitId AogTest::AddAirfield(std::string_view name, Hex hex, Side side) { return AddAirBase(AddCity(name, hex, side)); }

AirDivId AogTest::AddAirDiv(std::u16string_view name, int level, AirDivId parent, Side side) {
  const AirDivId id = gAirDivs.Append();
  airDiv_c& div = Div(id);
  div.SetName(name);
  div.level = level;
  // A parent decides the side, and the side argument counts only without one.
  div.player = parent > 0 ? Div(parent).player : side;
  div.nat = MainNationOf(div.player);
  div.SetParent(parent);
  return id;
}

AirDivId AogTest::AddAirArmy(std::string_view name, Hex hex, Side side) {
  const UnitId hq = AddHq(name, side, hex, kHqArmy);
  gUnits[hq].airHq = 1;
  const AirDivId id = AddAirDiv(ToWide(name), kAirDivArmyLevel, 0, side);
  Div(id).SetHq(hq);
  // The link goes both ways: the division knows its HQ, and the HQ holds the division's index.
  gUnits[hq].airDivIndex = id;
  return id;
}

AirGroupId AogTest::AddGroupTo(AirDivId div, std::string_view name, AircraftId model, UnitId base) {
  const AirGroupId group = AddAirGroup(name, model, base, 4);
  // The group is created first and then moved to the division.
  gAirDivs.AssignAirGroup(group, div, /*dropEmptied=*/false);
  return group;
}

DirectiveId AogTest::AddDirective(AirDivId owner, AirDirectiveType type) {
  const DirectiveId id = AddAirDirective();
  gAirTask[id].airHq = Div(owner).hq;
  gAirTask[id].type = type;
  gAirTask[id].altitude = 9000;
  return id;
}

std::vector<std::u16string> AogTest::TakeLog(LogCategory category) {
  std::vector<std::u16string> lines;
  for (log_s& entry : gLog) {
    if (entry.category == category) lines.push_back(entry.text);
  }
  // The lines taken are removed, so a second call returns only what was logged since. Other
  // categories stay.
  std::erase_if(gLog, [=](const log_s& entry) { return entry.category == category; });
  return lines;
}

}  // namespace qv
