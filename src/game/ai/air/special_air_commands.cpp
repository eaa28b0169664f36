/*
 * Finds the Soviet special air commands by words in their names, links them to fixed front
 * records, moves their HQs and fills them with sub-commands and air groups.
 * SetupSovietSpecialAirCommands runs the whole sequence: superiors first, then filling and
 * placing, then sorting low-level AOGs under the commands, and last the district commands. Filling
 * takes groups out of other AOGs and raises their `traveled` count, so a group is taken once until
 * that count is reset. The PVO corps and the commands named for a front have entry points of their
 * own. Nearly every step asks AirDivStanceAllowsAI before it moves groups.
 */
#include "game/ai/air/special_air_commands.h"

#include <array>
#include <string_view>

#include "game/ai/air/air_basing.h"
#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_group_moves.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_records.h"
#include "game/ai/operations/hq_lookup.h"
#include "game/air/air_base.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/transfers.h"
#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"

namespace qv {
namespace {

// Indexes into gFrontRecords for LinkFrontRecord. The one for Moscow also selects a branch in
// PlaceDistrictCommand.
constexpr int kFrontBlackSeaFleet = 24;
constexpr int kFrontBalticFleet = 25;
constexpr int kFrontLongRange = 26;
constexpr int kFrontMoscow = 27;
constexpr int kFrontArkhangelsk = 28;
constexpr int kFrontVolgaAndCaucasus = 29;
// The activity of the special commands' front records.
constexpr int kSpecialFrontActivity = 99;
// A base more loaded than this is left for the next free one.
constexpr int kBaseLoadPercent = 50;

// In order of preference: PlaceLongRangeCommand stops at the first one still held.
constexpr std::array<CityId, 8> kLongRangeCities = {1326, 1493, 1488, 1489, 1509, 1508, 1504, 1507};

// A corps and its possible homes, tried from left to right by PlacePVOAirCorps.
struct PvoCorps {
  std::u16string_view name;
  std::array<CityId, 4> cities;
};
constexpr std::array<PvoCorps, 4> kPvoCorps = {{
    {u"6 IAK PVO Air Corps", {1492, 1506, 1484, 1663}},
    {u"7 IAK PVO Air Corps", {1511, 1470, 1616, 1742}},
    {u"9 IAK PVO Air Corps", {1516, 1514, 1517, 1520}},
    {u"10 IAK PVO Air Corps", {1538, 1532, 1530, 1533}},
}};

// An air command of a military district: the words of its AOG's name, its place and the district's HQ.
struct DistrictCommand {
  // Either part found in an AOG's name is enough for a match.
  std::array<std::u16string_view, 2> names;
  Hex hex;
  std::string_view district;
  int priority;
  int frontRecord;
};
constexpr std::array<DistrictCommand, 4> kDistrictCommands = {{
    {{u"Moscow Air", u"PVO Air"}, {230, 122}, "Moscow Military District", 2, kFrontMoscow},
    {{u"Arkhangelsk Air", {}}, {212, 55}, "Arkhangelsk Military District", 1, kFrontArkhangelsk},
    {{u"Volga Air", {}}, {271, 137}, "Volga Military District", 1, kFrontVolgaAndCaucasus},
    {{u"North Caucasus Air", {}}, {262, 198}, "North Caucasus Military District", 1, kFrontVolgaAndCaucasus},
}};

// The id indexes the table unchecked, so callers test it for validity or for being above 0 first.
airDiv_c& Div(AirDivId id) { return gAirDivs.divs[id]; }

// Empty text must match nothing: a plain find reports it at position 0 of every name, and an
// unused name slot would then claim every AOG.
bool NameHas(const airDiv_c& div, std::u16string_view text) {
  return !text.empty() && div.name.find(text) != div.name.npos;
}

AirDivId FindEither(std::u16string_view first, std::u16string_view second) {
  const AirDivId found = FindAirDivByNamePart(first);
  return found > 0 ? found : FindAirDivByNamePart(second);
}

// Owning the city is not enough, its hex must be under Soviet control too. An id outside the city
// table counts as not held.
bool IsHeldBySoviets(CityId id) {
  return gCities.contains(id) && gCities[id].player == kSideSoviet && HexController(CityHex(id)) == kSideSoviet;
}

void LinkFrontRecord(int record, UnitId hq, UnitId airHq, AirDivId aog) {
  FrontRecord& front = gFrontRecords[record];
  front.hq = hq;
  front.airHq = airHq;
  front.airGroupIndex = aog;
  front.active = kSpecialFrontActivity;
}

// Moves the command's HQ to the hex, and the command with it.
void MoveCommandTo(AirDivId aog, Hex hex) {
  const UnitId hq = Div(aog).hq;
  if (hq <= 0) return;
  // The command ends up following its own HQ. MoveAirCommands in the air assist passes over a
  // command whose follow HQ is 0 or off the hexes, so this link is what lets it come along later.
  AIRelocateUnit(hq, hex, /*adjacent=*/false);
  Div(aog).SetFollowHq(hq);
}

// With none of the cities held, the command stays where it is.
void PlaceLongRangeCommand(AirDivId command) {
  for (CityId city : kLongRangeCities) {
    if (!IsHeldBySoviets(city)) continue;
    // This unit is looked up by name and moved by itself; MoveCommandTo then moves the HQ that the
    // AOG records.
    if (const UnitId unit = FindUnitByName("Long Range Air Command", /*exact=*/true)) {
      AIRelocateUnit(unit, CityHex(city), /*adjacent=*/false);
    }
    MoveCommandTo(command, CityHex(city));
    return;
  }
}

// The Soviet port of the sea zones that is safe but nearest the enemy: on the network, with no enemy next to it
// and the nearest enemy more than `safeDistance` hexes away.
CityId FleetPort(int firstZone, int lastZone, int safeDistance) {
  CityId best = 0;
  int bestDistance = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.portValue <= 0 || city.player != kSideSoviet) continue;
    const Hex hex = CityHex(id);
    const int zone = GetHexSeaZone(hex);
    const int trace = gSupplyTrace[hex];
    if (zone < firstZone || zone > lastZone || trace < 1 || trace > 498) continue;
    if (HasEnemyNeighbourHex(hex, kSideSoviet)) continue;
    // The search radius reaches 100 hexes past the safe distance, so that ports well behind the
    // front can still be compared by distance.
    const int distance = DistanceToNearestEnemy(hex, kSideSoviet, safeDistance + 100);
    if (distance <= safeDistance) continue;
    // The smallest distance above the limit wins and a tie keeps the earlier city. With a limit of
    // 5 and ports at 4, 8 and 12 hexes, the first is refused and the one at 8 is chosen.
    if (best == 0 || distance < bestDistance) {
      best = id;
      bestDistance = distance;
    }
  }
  return best;
}

// The front record is linked even when the stance keeps the computer from filling or moving the
// fleet, with the one HQ as both ground and air HQ.
void SetUpFleetCommand(AirDivId fleet, int record, int firstZone, int lastZone, int safeDistance) {
  if (fleet <= 0) return;
  const UnitId hq = Div(fleet).hq;
  LinkFrontRecord(record, hq, hq, fleet);
  if (!AirDivStanceAllowsAI(fleet)) return;
  // Each kind may bring one reserve group of its class. The pass over fitting groups does not look
  // at the kind, and groups moved by an earlier call are skipped through their `traveled` count.
  for (int kind : {1, 2, 3, 4, 6}) FillSovietSpecialCommand(fleet, hq, kind);
  if (const CityId port = FleetPort(firstZone, lastZone, safeDistance)) MoveCommandTo(fleet, CityHex(port));
}

// Puts the special commands' kinds under them: long-range, air defence and the two fleets' designations.
void GatherSpecialSubCommands(AirDivId longRange, AirDivId moscow, AirDivId baltic, AirDivId blackSea) {
  for (AirDivId id = gAirDivs.Count() - 1; id >= 1; --id) {
    const airDiv_c& div = Div(id);
    // Commands above rank 1 are never put under another here, nor are those that have yet to
    // arrive.
    if (div.LevelRank() > 1 || div.delay > 0) continue;
    const int kind = ClassifyAirCommand(id);
    const int row = AirCommandDesignationKind(id);
    // The four tests do not exclude each other. An AOG that meets a kind and a fleet designation
    // is offered to the fleet last, so the fleet's claim comes out on top.
    if (kind == kAirCommandLongRange && longRange > 0) TryReparentAirDiv(longRange, id);
    if (kind == kAirCommandAirDefence && moscow > 0) TryReparentAirDiv(moscow, id);
    if (row == kDesignationBalticFleet && baltic > 0) TryReparentAirDiv(baltic, id);
    if (row == kDesignationBlackSeaFleet && blackSea > 0) TryReparentAirDiv(blackSea, id);
  }
}

void PlaceDistrictCommand(AirDivId id, const DistrictCommand& command) {
  airDiv_c& div = Div(id);
  const UnitId hq = div.hq;
  // The HQ and the priority are set whatever the stance; only the transfer of the AOG depends on
  // it.
  if (hq > 0) AIRelocateUnit(hq, command.hex, /*adjacent=*/false);
  div.SetAssetPriority(command.priority);
  if (AirDivStanceAllowsAI(id)) AiTransferAirDiv(id, command.hex, 90, false);
  const UnitId district = FindUnitByName(command.district, /*exact=*/true);
  if (command.frontRecord != kFrontMoscow && district > 0 && hq > 0) {
    // The command serves its district: the district's HQ stands with it and the command follows that.
    SetUnitHq(hq, district);
    AIRelocateUnit(district, command.hex, /*adjacent=*/false);
    Div(id).SetFollowHq(district);
  } else {
    // Without a follow HQ the air assist will not move the command away from the place given here.
    Div(id).SetFollowHq(0);
  }
  LinkFrontRecord(command.frontRecord, district, hq, id);
}

void PlaceDistrictCommands() {
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    if (Div(id).player != kSideSoviet) continue;
    // The first matching entry settles the AOG, so it is placed at most once a run.
    for (const DistrictCommand& command : kDistrictCommands) {
      if (NameHas(Div(id), command.names[0]) || NameHas(Div(id), command.names[1])) {
        PlaceDistrictCommand(id, command);
        break;
      }
    }
  }
}

// Gives a long-range or air-defence top command a small corps of its kind, filled with sub-commands.
void GrowSpecialTopCommand(AirDivId aog) {
  // Only rank 2 commands of these two kinds grow; for the fleets and others the call does nothing.
  const int kind = ClassifyAirCommand(aog);
  if (Div(aog).LevelRank() != 2 || (kind != kAirCommandLongRange && kind != kAirCommandAirDefence)) return;
  const AirDivId corps = FindSmallSecondLevelCommandOfKind(aog, kind);
  if (corps <= 0) return;
  TryReparentAirDiv(aog, corps);
  // At most three moves, ending once the corps has three direct children or the top command is
  // down to one. A corps that starts with one child takes two and stops.
  for (int i = 0; i < 3; ++i) {
    if (Div(corps).CountChildren(/*subtree=*/false) > 2 || Div(aog).CountChildren(/*subtree=*/false) < 2) break;
    // A negative type asks for a command kind instead of a designation. The 999 is a ceiling on
    // aircraft, which the Soviet variant of the move does not use.
    MoveSubCommandToAirDiv(aog, corps, -kind, false, false, 999);
  }
}

// The group must stand on the map, not have travelled, and belong to an AOG whose stance lets the
// computer take from it. A group whose AOG cannot be found is refused.
bool MayJoinSpecialCommand(AirGroupId id, AirDivId aog) {
  const airGroup_s& group = gAirGroups[id];
  if (group.player != gGame.side || group.theaterBox != kBoxMap || group.traveled != 0 || group.delay > 0) return false;
  const airDiv_c* div = gAirDivs.Find(group.airDivIndex);
  if (!div || !AirDivStanceAllowsAI(group.airDivIndex) || div->CountAirGroups(/*subtree=*/true) == 0) return false;
  return AirGroupFitsAirCommand(id, aog);
}

}  // namespace

void SetupSovietSpecialAirCommands() {
  if (gGame.side != kSideSoviet) return;
  const AirDivId longRange = FindEither(u"Long Range Air Command", u"18th Air Army");
  const AirDivId baltic = FindAirDivByNamePart(u"Baltic Fleet Air Command");
  const AirDivId blackSea = FindAirDivByNamePart(u"Black Sea Fleet Air Command");
  const AirDivId moscow = FindEither(u"Moscow Air Command", u"PVO Air Command");
  // The special commands' HQs are put directly under STAVKA; if it is not found they keep their
  // superiors.
  if (const UnitId stavka = FindHqByExactName("STAVKA", kHqHighCommand)) {
    for (AirDivId id : {longRange, baltic, blackSea, moscow}) {
      if (id > 0 && Div(id).hq > 0) SetUnitHq(Div(id).hq, stavka);
    }
  }
  // Moscow gets no front record here; PlaceDistrictCommand links it when its name matches.
  if (moscow > 0 && AirDivStanceAllowsAI(moscow)) FillSovietSpecialCommand(moscow, Div(moscow).hq, 1);
  if (longRange > 0) {
    const UnitId hq = Div(longRange).hq;
    LinkFrontRecord(kFrontLongRange, hq, hq, longRange);
    if (AirDivStanceAllowsAI(longRange)) {
      FillSovietSpecialCommand(longRange, hq, 3);
      PlaceLongRangeCommand(longRange);
    }
  }
  // The last argument is a strict limit: a Baltic port qualifies from 6 hexes off the nearest
  // enemy, a Black Sea port from 10.
  SetUpFleetCommand(baltic, kFrontBalticFleet, 1, 2, 5);
  SetUpFleetCommand(blackSea, kFrontBlackSeaFleet, 3, 5, 9);
  GatherSpecialSubCommands(longRange, moscow, baltic, blackSea);
  // District HQs are moved only when the computer runs the Soviets, so a player's own stay where
  // they are.
  if (gGame.IsComputerRun(kSideSoviet)) PlaceDistrictCommands();
}

// Needs an HQ, since its hex is the centre of the search for bases. Groups are taken in id order
// until none fits or no free base is left.
void FillSovietSpecialCommand(AirDivId aog, UnitId hq, int kind) {
  if (!gAirDivs.IsValid(aog) || hq <= 0 || !AirDivStanceAllowsAI(aog)) return;
  const Hex around = GetUnitHex(hq);
  UnitId base = FindFreeAirBaseNear(around, gGame.side);
  GrowSpecialTopCommand(aog);
  if (kind > 0) ReleaseReserveAirGroup(base, kind, hq);
  int moved = 0;
  for (AirGroupId id : AirGroupIds()) {
    if (base <= 0) return;
    if (!MayJoinSpecialCommand(id, aog)) continue;
    MoveAirGroupToBase(id, base, aog, hq);
    // Marks the group as used, so that later calls, such as those for a fleet's other kinds, leave
    // it in place.
    ++gAirGroups[id].traveled;
    // Checked after each arrival: at 50 percent the base takes another group, at 51 the search
    // moves on.
    if (AirBaseUsagePercent(base) > kBaseLoadPercent) base = FindFreeAirBaseNear(around, gGame.side);
    // After the 4th, 8th, 12th group and so on, the command gets another chance to grow a corps
    // for what it has gained.
    if (++moved % 4 == 0) GrowSpecialTopCommand(aog);
  }
}

void PlacePVOAirCorps() {
  for (const PvoCorps& corps : kPvoCorps) {
    const AirDivId id = gAirDivs.FindByName(corps.name);
    if (!gAirDivs.IsValid(id) || Div(id).delay > 0 || !AirDivStanceAllowsAI(id)) continue;
    for (CityId city : corps.cities) {
      if (!gCities.contains(city) || gCities[city].player != kSideSoviet) continue;
      // The search ends at 6 hexes, just enough to tell an enemy within 5 from one farther off.
      if (DistanceToNearestEnemy(CityHex(city), kSideSoviet, 6) <= 5) continue;
      const UnitId base = FindFreeAirBaseNear(CityHex(city), kSideSoviet);
      if (base <= 0) continue;
      AiTransferAirDiv(id, GetUnitHex(base), 80, true);
      // Cleared so that the corps stays to guard its city and is not drawn after an HQ by the air
      // assist.
      Div(id).SetFollowHq(0);
      break;
    }
  }
}

void LinkSovietAirCommandsToArmies() {
  if (!gGame.IsComputerRun(kSideSoviet)) return;
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    airDiv_c& div = Div(id);
    if (div.player != kSideSoviet || div.LevelRank() != 2 || !div.IsUsable()) continue;
    // Both tests are needed: the kind leaves out specialised commands, the name those not called
    // an "Air Command".
    if (ClassifyAirCommand(id) != kAirCommandHeadquarters || !NameHas(div, u"Air Command")) continue;
    UnitId served = 0;
    for (UnitId unit : CountedUnitIds()) {
      const unit_s& hq = gUnits[unit];
      if (hq.player != kSideSoviet || hq.hq != kHqArmyGroup || UnitIsAirHq(unit)) continue;
      const std::u16string name = FormatUnitName(unit);
      // Either name may contain the other: an HQ formatted as "Western Front" serves an AOG called
      // "Western Front Air Command".
      if (div.name.find(name) != div.name.npos || name.find(div.name) != name.npos) served = unit;
    }
    // Without a match the present follow HQ is kept.
    if (served > 0) div.SetFollowHq(served);
  }
}

}  // namespace qv
