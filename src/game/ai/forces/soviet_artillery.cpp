#include "game/ai/forces/soviet_artillery.h"

#include <string_view>

#include "engine/random.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/forces/unit_refit.h"
#include "game/ai/placement.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/lifecycle/support_units.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_names.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

// The staging city of new artillery divisions.
constexpr CityId kArtilleryStagingCity = 1484;
constexpr int kFullRefit = 100;
constexpr int kAntiAirRequests = 3;
constexpr int kSkiBattalionRequests = 20;
constexpr int kSkiPoolFloor = 1000;

// The Soviet pools of the fixed element kinds that the requests are weighed against.
enum class PoolKind : int {
  MountainMortar = 729,
  Mortar = 789,
  HeavyHowitzer = 808,
  ArmyCannon = 809,
  LightRocket = 810,
  HeavyRocket = 816,
  HeavyMortar = 819,
  CorpsGun = 824,
};

int Pool(PoolKind kind) { return gGroundPools[kNationSovietUnion][static_cast<int>(kind)]; }
bool From(int year, int month, int day) { return !DateIsBefore(year, month, day); }
int OnMap(std::string_view name) { return CountOnMapUnitsWithSuffix(kNationSovietUnion, name); }
UnitId Stavka() { return FindUnitByName("STAVKA", true); }

// Asks STAVKA for a unit of the template and fills it.
void Request(UnitId stavka, std::string_view name) {
  if (const UnitId unit = ProvideSovietSupportUnit(stavka, name, 0, true); unit > 0) AIRefitUnit(unit, kFullRefit);
}

void RequestIf(bool wanted, UnitId stavka, std::string_view name) {
  if (wanted) Request(stavka, name);
}

// A worn small unit goes back to STAVKA to be filled up.
void ReturnWornToStavka(UnitId id, UnitId stavka, std::string_view name) {
  if (UnitNameContains(id, name) && !IsUnitAtFullStrength(id)) AITryAttachUnitToHq(id, stavka);
}

// The units of a kind: those named with the text, less those named with `except` (when given).
struct UnitKind {
  std::string_view name;
  std::string_view except;
  bool Matches(UnitId id) const {
    return UnitNameContains(id, name) && (except.empty() || !UnitNameContains(id, except));
  }
};

// The units attached to the HQ that are of the kind.
int CountUnitsOfHqWithName(int hq, const UnitKind& kind) {
  if (hq <= 0) return 0;
  int count = 0;
  for (const UnitId id : UnitsUnder(hq)) count += kind.Matches(id) ? 1 : 0;
  return count;
}

// Merges into the unit the last other unit of its HQ of the kind, unless that one is frozen or an HQ.
void AbsorbSiblingUnitByName(UnitId unit, const UnitKind& kind) {
  UnitId last = 0;
  for (const UnitId id : UnitsUnder(gUnits[unit].hhq)) {
    if (id != unit && kind.Matches(id)) last = id;
  }
  if (last <= 0 || gUnits[last].frozen != 0 || gUnits[last].hq > kHqNone) return;
  MergeUnits(unit, last);
}

// A unit in supply and in contact with its command, from 1942, that shares its HQ with another of its kind.
bool CanPairUp(UnitId id, const UnitKind& kind) {
  const unit_s& unit = gUnits[id];
  return unit.player == kSideSoviet && unit.type > 0 && unit.inSupply != 0 && From(1942, 1, 1) &&
         IsUnitNotEncircled(id) && kind.Matches(id) && CountUnitsOfHqWithName(unit.hhq, kind) > 1;
}

// Two units of a kind under one HQ become one of the next size up. True when the pair was merged.
bool PairUp(UnitId id, const UnitKind& kind, std::string_view into) {
  if (!CanPairUp(id, kind) || !ConvertUnitToToeByName(id, into, false)) return false;
  AbsorbSiblingUnitByName(id, kind);
  AssignNextUnitNumber(id);
  return true;
}

// Moves the guns of the week toward the staging city and, early in a month from October 1942, raises a division.
void StageArtilleryDivision() {
  const city_s& city = gCities[kArtilleryStagingCity];
  const Hex staging{city.x + RandomFromOne(4), city.y};
  AIPullUnitsOutOfHex(staging, kSideSoviet, 0);
  AIThinStackInHex(staging, kSideSoviet, 0);
  if (!From(1942, 10, 1) || gGame.day < 1 || gGame.day > 10) return;
  if (const Hex placed = FindPlacementHexNear(staging, kSideSoviet, 1, 1, 0); placed.x > 0) {
    CreateSovietArtilleryFormation(placed);
  }
}

void RequestRockets(UnitId stavka) {
  RequestIf(OnMap("Light Rocket Regiment") < 100 && Pool(PoolKind::LightRocket) > 360, stavka, "Light Rocket Regiment");
  RequestIf(OnMap("Light Rocket Battalion") < 50 && YearMonthNotPassed(3, 1943) && Pool(PoolKind::LightRocket) > 120,
            stavka, "Light Rocket Battalion");
  RequestIf(OnMap("Heavy Rocket Battalion") < 50 && From(1942, 6, 1) && Pool(PoolKind::HeavyRocket) > 180, stavka,
            "Heavy Rocket Battalion");
}

void MergeRockets(UnitId stavka) {
  int light = OnMap("Light Rocket Battalion");
  int heavy = OnMap("Heavy Rocket Battalion");
  for (const UnitId id : UnitIds()) {
    ReturnWornToStavka(id, stavka, "Rocket Battalion");
    if (light > 2 && PairUp(id, {"Light Rocket Battalion"}, "Light Rocket Regiment")) light -= 2;
    if (heavy > 2 && PairUp(id, {"Heavy Rocket Battalion"}, "Heavy Rocket Brigade")) heavy -= 2;
  }
}

void RequestMortars(UnitId stavka) {
  const int mortars = Pool(PoolKind::Mortar);
  RequestIf(OnMap("Mortar Brigade") < 100 && From(1943, 4, 1) && mortars > 999, stavka, "Mortar Brigade");
  if (OnMap("Mortar Regiment") < 100 && From(1942, 5, 1) && mortars > 180) {
    Request(stavka, "Mortar Regiment");
  } else {
    RequestIf(OnMap("Mortar Battalion") < 50 && mortars > 180, stavka, "Mortar Battalion");
  }
  RequestIf(From(1944, 9, 1) && Pool(PoolKind::HeavyMortar) > 199, stavka, "Heavy Mortar Brigade");
  RequestIf(From(1942, 11, 1) && Pool(PoolKind::MountainMortar) > 100, stavka, "Mountain Mortar Regiment");
}

void MergeMortars(UnitId stavka) {
  int battalions = OnMap("Mortar Battalion");
  int regiments = OnMap("Mortar Regiment");
  for (const UnitId id : UnitIds()) {
    ReturnWornToStavka(id, stavka, "Mortar Battalion");
    ReturnWornToStavka(id, stavka, "Mortar Regiment");
    // The heavy battalions are kept as they are, and are no partners for the others either.
    if (battalions > 2 && PairUp(id, {"Mortar Battalion", "Heavy Mortar Battalion"}, "Mortar Regiment")) {
      battalions -= 2;
      ++regiments;
    }
    if (regiments > 2 && PairUp(id, {"Mortar Regiment"}, "Mortar Brigade")) regiments -= 2;
  }
}

void RequestGuns(UnitId stavka) {
  RequestIf(From(1943, 4, 1) && Pool(PoolKind::ArmyCannon) > 199, stavka, "44 Army Cannon Brigade");
  RequestIf(From(1944, 6, 1) && Pool(PoolKind::HeavyHowitzer) > 199, stavka, "43 Heavy Howitzer Brigade");
  RequestIf(From(1943, 5, 1) && Pool(PoolKind::CorpsGun) > 99, stavka, "43 Corps Artillery Regiment");
  RequestIf(From(1943, 5, 1) && Pool(PoolKind::HeavyHowitzer) > 99, stavka, "43a Army Gun Artillery Regiment");
  RequestIf(From(1943, 4, 1) && Pool(PoolKind::CorpsGun) > 99, stavka, "43b Army Gun Artillery Regiment");
}

struct ArtilleryFormation {
  int rollBelow;  // 100: always
  Date from;
  std::string_view name;
};

constexpr ArtilleryFormation kArtilleryFormations[] = {
    {10, {1943, 6, 1}, "Heavy Gun Artillery Division"},    {10, {1943, 9, 1}, "Gun Artillery Division"},
    {10, {1942, 12, 1}, "Rocket Launcher Division"},       {25, {1942, 11, 1}, "Heavy Rocket Brigade"},
    {75, {1943, 3, 1}, "Breakthrough Artillery Division"}, {100, {1942, 10, 1}, "Artillery Division"},
};

// Each kind of formation has its own roll; the plain artillery division needs none.
std::string_view PickArtilleryFormation() {
  for (const ArtilleryFormation& formation : kArtilleryFormations) {
    const bool rolled = formation.rollBelow >= 100 || RandomBelow(100) < formation.rollBelow;
    if (rolled && !DateIsBefore(formation.from)) return formation.name;
  }
  return {};
}

void TopUpPoolForSkiTroops(int typeCode) {
  const ElementId kind = FindGroundElementKindOfType(typeCode);
  if (kind <= 0) return;
  std::int32_t& pool = gGroundPools[kNationSovietUnion][kind];
  if (pool < RandomBelow(1000)) pool = kSkiPoolFloor;
}

}  // namespace

void BuildSovietSupportArtillery() {
  StageArtilleryDivision();
  const UnitId stavka = Stavka();
  RequestRockets(stavka);
  MergeRockets(stavka);
  RequestMortars(stavka);
  MergeMortars(stavka);
  RequestGuns(stavka);
  for (int i = 0; i < kAntiAirRequests; ++i) Request(stavka, "AA Regiment");
}

void CreateSovietArtilleryFormation(Hex hex) {
  const std::string_view name = PickArtilleryFormation();
  if (name.empty()) return;
  const UnitId unit = CreateUnitFromToeName(hex, kSideSoviet, name);
  if (unit <= 0) return;
  AITryAttachUnitToHq(unit, Stavka());
  if (AIUnitStatus(unit) != UnitStatus::Static) SetAIUnitStatus(unit, UnitStatus::Refit);
  unit_s& record = gUnits[unit];
  record.loaded = 0;
  record.frozen = 1;
  AIRefitUnit(unit, kFullRefit);
}

void BuildSovietSkiBattalions() {
  if (gGame.month < 11 && gGame.year > 1941) return;
  TopUpPoolForSkiTroops(kClassManpower);
  TopUpPoolForSkiTroops(kClassArmaments);
  const UnitId stavka = Stavka();
  for (int i = 0; i < kSkiBattalionRequests; ++i) {
    const UnitId unit = ProvideSovietSupportUnit(stavka, "Ski Battalion", 0, true);
    if (unit <= 0 || gUnits[unit].player != kSideSoviet) continue;
    gFillSettings.strength = 50 + RandomFromOne(40);
    gFillSettings.experience = 40 + RandomFromOne(20);
    gUnits[unit].morale = static_cast<int16_t>(gFillSettings.experience);
    FillUnitFromToe(unit, false);
  }
}

}  // namespace qv
