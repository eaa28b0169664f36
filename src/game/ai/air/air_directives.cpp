/*
 * Builds the computer's air directives and picks the cities that strategic ones go for.
 * BuildAIAirDirective drives it all: it settles the AOG and its HQ, opens a fresh directive, picks
 * a target if the caller has none, chooses a staging base, then lays presets, doctrine and air
 * groups over it in that order. The city pickers share one scheme: each city gets a score from its
 * factories, mostly cut by distance from the air force's origin and rolled at random, and BestCity
 * keeps the highest. The work is done in place on the global directive table, and the new
 * directive also becomes the selected one.
 */
#include "game/ai/air/air_directives.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "engine/random.h"
#include "game/ai/air/directive_groups.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/doctrine.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/turn/units/city_queries.h"

namespace qv {
namespace {

// Factory classes that the strategic pickers look for.
constexpr int kManpower = 101;
constexpr int kOil = 103;
constexpr int kFuel = 104;
constexpr int kSyntheticFuel = 105;
constexpr int kRailYard = 109;
constexpr int kVWeapon = 111;
constexpr int kVWeaponLaunch = 112;
constexpr int kUBoat = 113;
constexpr CityId kPloesti = 764;  // without it the Axis fuel counts for half

// The Western Allied air force that an HQ belongs to, by its name.
enum class AirForce { Other, Eighth, Ninth, Fifteenth };

// Decided purely by parts of the unit's name, the first match winning. With ninthIsEighth the
// Ninth shares the Eighth's origin and target nations, which the oil and recon pickers ask for;
// the manpower and V-weapon pickers keep it apart.
AirForce AirForceOf(UnitId hq, bool ninthIsEighth) {
  if (hq <= 0) return AirForce::Other;
  if (UnitNameContainsAny(hq, {"8th US Air Force", "Bomber Command"})) return AirForce::Eighth;
  if (UnitNameContains(hq, "9th US Air Force")) return ninthIsEighth ? AirForce::Eighth : AirForce::Ninth;
  if (UnitNameContains(hq, "15th US Air Force")) return AirForce::Fifteenth;
  return AirForce::Other;
}

// The hex that distances are measured from. It is fixed for each air force, so moving the HQ does
// not change which cities count as near; the Ninth and unrecognised HQs share the default.
Hex OriginOf(AirForce force) {
  switch (force) {
    case AirForce::Eighth: return {89, 172};
    case AirForce::Fifteenth: return {152, 256};
    default: return {93, 181};
  }
}

// The nations whose cities an air force goes for; the first is its main target.
std::initializer_list<NationId> TargetNationsOf(AirForce force, bool recon) {
  // These lists must stay static: returning an initializer_list copies no elements, so a local
  // list would leave the caller reading a dead array.
  static constexpr std::initializer_list<NationId> kGermany = {1};
  static constexpr std::initializer_list<NationId> kGermanyAndNeighbours = {1, 10, 9, 27};
  static constexpr std::initializer_list<NationId> kSouth = {1, 4, 11, 5};
  static constexpr std::initializer_list<NationId> kOther = {15};
  switch (force) {
    case AirForce::Eighth: return recon ? kGermanyAndNeighbours : kGermany;
    case AirForce::Fifteenth: return kSouth;
    default: return kOther;
  }
}

bool IsOneOf(NationId nation, std::initializer_list<NationId> nations) {
  return std::ranges::find(nations, nation) != nations.end();
}

// Scores are computed in 64 bits while RandomBelow takes an int, so the bound is clamped first; a
// negative bound counts as 0.
int Random(long long below) { return RandomBelow(static_cast<int>(std::clamp<long long>(below, 0, INT_MAX))); }

bool From1944() { return !DateIsBefore(1944, 1, 1); }

// The city-target category of a factory slot's product.
int CityTargetCategory(int productClass) {
  switch (productClass) {
    case 101: return 5;
    case 102: return 9;
    case 103: return 7;
    case 104:
    case 105: return 8;
    case 106: return 6;
    case 107: return 11;
    case 108: return 10;
    case 109: return 4;
    case 110: return 3;
    case 111: return 12;
    case 112: return 13;
    case 113: return 14;
    case 114: return 15;
    default: return 1;
  }
}

// The first factory slot holding one of the classes; -1 when none does.
int SlotOfClass(CityId city, std::initializer_list<int> productClasses) {
  // Slot order decides, not the order of the classes passed in.
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (std::ranges::find(productClasses, FactorySlotClass(gCities[city], slot)) != productClasses.end()) return slot;
  }
  return -1;
}

// The first location with the highest positive score; 0 when none scores.
template <class Score>
CityId BestCity(Score score) {
  // Calls the score exactly once per city, which matters because the scores roll random numbers.
  // Only a strictly higher score replaces the best, so the earlier city keeps a tie.
  CityId best = 0;
  long long bestScore = 0;
  for (CityId id : CityIds()) {
    if (const long long value = score(id); value > bestScore) {
      best = id;
      bestScore = value;
    }
  }
  return best;
}

// The manpower of the air force's target nation, nearer cities first.
CityId PickManpowerTarget(UnitId forceHq) {
  const AirForce force = AirForceOf(forceHq, false);
  const Hex origin = OriginOf(force);
  const NationId nation = force == AirForce::Eighth || force == AirForce::Fifteenth ? 1 : 15;
  return BestCity([&](CityId id) -> long long {
    const city_s& city = gCities[id];
    if (city.player == gGame.side || city.nat != nation) return 0;
    const int slot = FirstManpowerSlot(id);
    const int value = slot < 0 ? 0 : (100 - city.damage[slot]) * city.fNum[slot] / 100;
    // Half of s is certain and the rest is rolled, so a near city is favoured but not sure to win.
    // An undamaged slot of size 80 at 30 steps gives s = 80 * 40 / 40 = 80 and a score from 40 to
    // 119.
    const int s = value * 40 / (MapHexSteps(origin, city.hex()) + 10);
    return Random(s) + s / 2;
  });
}

// Sums the oil slots damaged below 75, with crude and synthetic fuel counting three times as much
// as class 104. A kOil slot of size 10 at 20 damage gives 80 * 30 / 100 = 24; a kFuel slot like it
// gives 8, or 4 once Ploesti is out of Axis hands.
long long OilValue(const city_s& city) {
  long long value = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int productClass = FactorySlotClass(city, slot);
    if (city.damage[slot] >= 75 || (productClass != kOil && productClass != kFuel && productClass != kSyntheticFuel)) {
      continue;
    }
    int size = productClass == kFuel ? city.fNum[slot] : 3 * city.fNum[slot];
    if (productClass == kFuel && gCities[kPloesti].player != kSideAxis) size /= 2;
    value += (100 - city.damage[slot]) * size / 100;
  }
  return value;
}

// The same by the scenario's strategic bombing priorities.
long long PriorityValue(const city_s& city) {
  long long value = 0;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (city.fNum[slot] == 0 || city.damage[slot] >= 75) continue;
    const int priority = gGame.bombingCategoryWeights[CityTargetCategory(FactorySlotClass(city, slot))];
    // Works left to right in whole numbers, so a priority times size below 100 counts for nothing.
    // Priority 50, size 30 and damage 20 give 1500 / 100 = 15, then 15 * 80 / 100 = 12.
    value += priority * city.fNum[slot] / 100 * (100 - city.damage[slot]) / 100;
  }
  return value;
}

bool IsAirBattleScenario() { return gGame.victoryConditionType == VictoryConditionType::AirBattle; }

// The nation whose soil the HQ's strikes must set out from; 0 for any.
NationId StagingRegionOf(UnitId airHq, Hex target) {
  // The name decides first, whatever the target; the Soviet case is the only one that depends on
  // the target hex.
  if (UnitNameContainsAny(airHq, {"8th US Air Force", "Bomber Command", "Fighter Command", "Coastal Command"})) {
    return 15;
  }
  if (UnitNameContainsAny(airHq, {"9th US Air Force", "2nd RAF Tactical Air Force"})) return 27;
  if (gUnits[airHq].player == kSideSoviet && IsHexNation27Outside117to122x247to259(target) && AxisClearedFromBoxA()) {
    return 27;
  }
  return 0;
}

// The strict test wants a base in a city that belongs to airHq, though with a region set a base of
// another HQ will do. anyHq drops both the city and the HQ condition, but the side, a place on the
// map and the region still hold.
bool IsStagingCandidate(UnitId id, UnitId airHq, NationId region, bool anyHq) {
  const unit_s& unit = gUnits[id];
  if (unit.hq != kHqAirBase || unit.player != gGame.side) return false;
  const Hex hex = GetUnitHex(id);
  if (hex.x <= 0 || (region > 0 && gHexes[hex].nation != region)) return false;
  if (anyHq) return true;
  return (unit.hhq == airHq || region > 0) && (unit.atCity > 0 || HexCityId(hex) > 0);
}

// --- The preset sizes of each type and target kind ---

struct Sizes {
  int strike = -1;  // -1 leaves the field alone
  int minimum = -1;
  int escorts = -1;
  int minimumEscorts = -1;
};

// Writes only the fields that are 0 or more. A preset of 0 therefore really sets none, as with
// escorts in {200, -1, 0, 0}, while -1 keeps what the directive already has.
void SetSizes(airTask_s& directive, Sizes sizes) {
  if (sizes.strike >= 0) directive.requestedStrike = static_cast<std::int16_t>(sizes.strike);
  if (sizes.minimum >= 0) directive.minimumStrike = static_cast<std::int16_t>(sizes.minimum);
  if (sizes.escorts >= 0) directive.requestedEscorts = static_cast<std::int16_t>(sizes.escorts);
  if (sizes.minimumEscorts >= 0) directive.minimumEscorts = static_cast<std::int16_t>(sizes.minimumEscorts);
}

// The directive counts slots from 1, so slot 2 is stored as 3 and the -1 of a search that found
// nothing becomes 0.
void SetSlot(airTask_s& directive, int slot) { directive.targetSlot = static_cast<std::int16_t>(slot + 1); }

// City targets are stored as kNoDirectiveTarget plus the city's id. This undoes the offset and
// gives 0 when no city is set.
CityId TargetCity(const airTask_s& directive) {
  return directive.targetId > kNoDirectiveTarget ? directive.targetId - kNoDirectiveTarget : 0;
}

// Oil far in the south and east lies beyond the reach of the enemy's fighters.
bool IsBeyondFighterReach(Hex hex) {
  // Three zones: x over 110 where y is over 225, x over 140 where y is 190 to 225, and x over 154
  // further up. So {150, 190} is beyond reach and {150, 189} is not.
  return (hex.y > 225 && hex.x > 110) || (hex.y <= 225 && hex.x > 140 && hex.y > 189) || (hex.y <= 225 && hex.x > 154);
}

struct Preset {
  int mode = 0;         // how the groups are assigned
  int wantBombers = 0;  // as the caller asked, unless the preset says otherwise
};

// Needs the target city and hex already set, as the slot is looked up in that city. The weights
// are indexed by the categories of CityTargetCategory, for instance 8 for fuel, 12 for V-weapons
// and 14 for U-boats.
void ApplyCityBombingPresets(airTask_s& directive, int kind, Preset& preset) {
  const CityId city = TargetCity(directive);
  auto& weights = directive.cityTargetWeights;
  switch (kind) {
    case 11:
    case 12:
      SetSizes(directive, kind == 11 ? Sizes{400, 200, 0, 0} : Sizes{500, 250, 0, 0});
      SetSlot(directive, FirstManpowerSlot(city));
      (From1944() ? weights[12] : weights[14]) = 1;
      break;
    case 13:
      SetSizes(directive, {80, 40, 0, 0});
      SetSlot(directive, BestRailYardSlot(city));
      break;
    case 14:
    case 15:
      SetSizes(directive, {200, 150, 150, 60});
      directive.strikeOrder = 0;
      SetSlot(directive, BestOilSlot(city));
      // The minimum of 60 escorts is waived here, since the strike could otherwise be held to a
      // number that cannot go along; the 150 requested escorts stay.
      if (IsBeyondFighterReach(directive.target)) directive.minimumEscorts = 0;
      if (IsAirBattleScenario()) {
        // Clears the whole weight table before filling it, so no weight set earlier survives, and
        // finds the directive through its index field.
        SetTopCityTargetCategories(directive.index);
      } else {
        weights[8] = 3;
        weights[9] = 1;
      }
      break;
    case 16:
      SetSizes(directive, {90, 40, 90, 40});
      SetSlot(directive, BestRailYardSlot(city));
      break;
    case 17:
      SetSizes(directive, {200, 100, -1, -1});
      SetSlot(directive, BestRailYardSlot(city));
      // The only city preset that overrides the caller's number of bombers and the way groups are
      // assigned.
      preset.mode = 3;
      preset.wantBombers = 200;
      break;
    case 18:
      SetSizes(directive, {200, 100, 120, 60});
      SetSlot(directive, BestRailYardSlot(city));
      weights[8] = 2;
      weights[10] = 3;
      break;
    case 20: {
      SetSizes(directive, {180, 120, 150, 100});
      SetSlot(directive, From1944() ? SlotOfClass(city, {kVWeapon, kVWeaponLaunch}) : SlotOfClass(city, {kUBoat}));
      if (From1944()) {
        weights[13] = 1;
        weights[12] = 3;
      } else {
        weights[14] = 3;
      }
      break;
    }
    case 21:
      SetSizes(directive, {90, 60, 60, 40});
      SetSlot(directive, BestRailYardSlot(city));
      (From1944() ? weights[13] : weights[15]) = 3;
      break;
    default: break;
  }
}

// Kind numbers are shared with city bombing but mean other sizes here: kind 13 asks for 40 with a
// minimum of 20, against 80 and 40 there.
void ApplyGroundAttackPresets(airTask_s& directive, int kind, Preset& preset) {
  switch (kind) {
    case 2:
    case 3: SetSizes(directive, {72, -1, 60, -1}); break;
    case 8: SetSizes(directive, {75, -1, 50, -1}); break;
    case 4: SetSizes(directive, {72, -1, 54, 36}); break;
    case 5:
    case 6:
    case 7: SetSizes(directive, {200, -1, 0, 0}); break;
    case 9:
    case 10:
      SetSizes(directive, {72, -1, 60, 0});
      directive.strikeOrder = 4;
      break;
    case 13: SetSizes(directive, {40, 20, 0, 0}); break;
    case 16:
    case 17: SetSizes(directive, {100, 75, 50, 25}); break;
    case 23:
      SetSizes(directive, {90, -1, 60, 0});
      directive.strikeOrder = 0;
      break;
    case 24: SetSizes(directive, {100, -1, 50, -1}); break;
    case 25:
      SetSizes(directive, {120, -1, -1, -1});
      directive.strikeOrder = 0;
      preset.mode = 2;
      break;
    case 26: SetSizes(directive, {75, -1, 50, -1}); break;
    default: break;
  }
}

// Kind 1, support of an HQ, is settled before the type is looked at and returns early, so it gets
// the same sizes for any type. Its radius replaces the one set by BuildAIAirDirective, which
// therefore has to come first.
void ApplyPresets(airTask_s& directive, int kind, int planIndex, Preset& preset) {
  const bool soviet = gGame.side == kSideSoviet;
  if (kind == 1) {
    SetSizes(directive, {soviet ? 108 : 72, -1, 48, 10});
    directive.radius = soviet ? 15 : 20;
    return;
  }
  switch (directive.type) {
    case kDirectiveBombCity: ApplyCityBombingPresets(directive, kind, preset); break;
    case kDirectiveGroundAttack: ApplyGroundAttackPresets(directive, kind, preset); break;
    case kDirectiveRecon:
      // Plan 0 still gets the small strategic recon here, although BuildAIAirDirective picks its
      // own target only for a negative plan. Later plans get the larger recon and assignment mode
      // 4.
      if (directive.strategicRecon != 0 && planIndex < 1) {
        SetSizes(directive, {4, 2, 4, -1});
        directive.cityTargetWeights[8] = 3;
        directive.cityTargetWeights[9] = 1;
        directive.cityTargetWeights[10] = 3;
      } else {
        SetSizes(directive, {12, 2, 4, -1});
        preset.mode = 4;
      }
      break;
    case kDirectiveSuperiority:
      if (kind == 10) {
        SetSizes(directive, {-1, -1, 30, -1});
        directive.radius = 6;
      }
      break;
    case kDirectiveNavalPatrol:
      if (kind == 19) {
        SetSizes(directive, {90, -1, 45, -1});
        preset.mode = 8;
      }
      break;
    default: break;
  }
}

// --- The target of a strategic directive ---

void SetTargetCity(airTask_s& directive, CityId city, Hex& hex) {
  directive.targetId = kNoDirectiveTarget + city;
  hex = CityHex(city);
}

// False when the directive cannot have the target that its kind asks for.
bool PickStrategicTarget(airTask_s& directive, int kind, UnitId airHq, UnitId forceHq, Hex& hex) {
  // Kinds not listed keep the hex passed in and get no target city.
  switch (kind) {
    case 11:
    case 12: SetTargetCity(directive, PickManpowerTarget(forceHq), hex); break;
    case 13:
    case 16:
    case 17: {
      const CityId city = PickRailYardTarget(forceHq);
      hex = CityHex(city);
      // Other directive types take only the hex of the rail yard city, not the city itself as a
      // target.
      if (directive.type == kDirectiveBombCity) directive.targetId = kNoDirectiveTarget + city;
      break;
    }
    case 14:
    case 15: SetTargetCity(directive, PickOilTarget(forceHq), hex); break;
    case 20:
    case 21: {
      const CityId city = PickVWeaponOrUBoatTarget(forceHq, kind);
      // The caller deletes the directive on false, so a kind 20 or 21 directive never stays
      // without a city.
      if (city == 0) return false;
      SetTargetCity(directive, city, hex);
      break;
    }
    case 22:
      if (directive.type == kDirectiveRecon) {
        SetTargetCity(directive, PickReconTarget(airHq), hex);
        directive.strategicRecon = 1;
        break;
      }
      [[fallthrough]];
    default: directive.targetId = kNoDirectiveTarget; break;
  }
  return true;
}

}  // namespace

// Climbs at most two levels and takes the HQ of the highest AOG found there: grandparent, else
// parent, else the AOG itself. An unknown AOG gives 0.
UnitId AirDivCommandHq(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return 0;
  const airDiv_c* parent = gAirDivs.Find(div->parent);
  const airDiv_c* grandparent = parent ? gAirDivs.Find(parent->parent) : nullptr;
  return grandparent ? grandparent->hq : parent ? parent->hq : div->hq;
}

int FirstManpowerSlot(CityId city) { return SlotOfClass(city, {kManpower}); }

// Ranks by undamaged size, with synthetic fuel doubled: size 10 at 50 damage gives 50 * 20 = 1000
// and beats a kOil slot of size 10 at 20 damage with 800. Unlike OilValue it has no damage limit,
// so a slot damaged 75 or more can still be returned.
int BestOilSlot(CityId city) {
  const city_s& record = gCities[city];
  int best = -1;
  int bestValue = -1;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    const int productClass = FactorySlotClass(record, slot);
    if (productClass != kOil && productClass != kFuel && productClass != kSyntheticFuel) continue;
    const int size = productClass == kSyntheticFuel ? 2 * record.fNum[slot] : record.fNum[slot];
    if (const int value = (100 - record.damage[slot]) * size; value > bestValue) {
      best = slot;
      bestValue = value;
    }
  }
  return best;
}

// Goes by size alone and ignores damage; of equally large yards the last one wins.
int BestRailYardSlot(CityId city) {
  const city_s& record = gCities[city];
  int best = -1;
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (FactorySlotClass(record, slot) != kRailYard) continue;
    if (best < 0 || record.fNum[slot] >= record.fNum[best]) best = slot;
  }
  return best;
}

// Scores by the scenario's priorities in an air battle and by oil otherwise. A reach of 75 admits
// cities up to 73 steps away, since d + 1 must stay below it; before 1944 an air battle cuts this
// to 58 steps.
CityId PickOilTarget(UnitId forceHq) {
  const AirForce force = AirForceOf(forceHq, true);
  const Hex origin = OriginOf(force);
  const auto nations = TargetNationsOf(force, false);
  const bool byPriority = IsAirBattleScenario();
  const int reach = byPriority && DateIsBefore(1944, 1, 1) ? 60 : 75;
  return BestCity([&](CityId id) -> long long {
    const city_s& city = gCities[id];
    if (city.player != kSideAxis || !IsOneOf(city.nat, nations)) return 0;
    const int d = MapHexSteps(origin, city.hex());
    const long long score = Random((byPriority ? PriorityValue(city) : OilValue(city)) * 50 / (d + 1));
    return d + 1 < reach ? score : 0;
  });
}

// Looks for U-boat yards before 1944, for V-weapon factories from then on, and for launch sites
// too from June 1944. It can return 0 even when such a city exists, because the rolls may all come
// out as 0.
CityId PickVWeaponOrUBoatTarget(UnitId forceHq, int targetKind) {
  const Hex origin = OriginOf(AirForceOf(forceHq, false));
  const bool from1944 = From1944();
  const bool launchSites = !DateIsBefore(1944, 6, 1);
  return BestCity([&](CityId id) -> long long {
    const city_s& city = gCities[id];
    if (city.player != kSideAxis) return 0;
    int size = 0;
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      const int productClass = FactorySlotClass(city, slot);
      const bool wanted = from1944 ? productClass == kVWeapon || (launchSites && productClass == kVWeaponLaunch)
                                   : productClass == kUBoat;
      // Only the first wanted slot with damage below 5 counts, scaled in tenths: size 20 at damage
      // 3 gives 7 * 20 / 10 = 14.
      if (wanted && city.damage[slot] < 5) {
        size = (10 - city.damage[slot]) * city.fNum[slot] / 10;
        break;
      }
    }
    const int d = MapHexSteps(origin, city.hex());
    int m = RandomBelow(size);
    // The second roll brings in distance: 10 at 19 steps becomes a roll below 10 * 40 / 20 = 20.
    // For kind 21 a city 30 or more steps away skips it and keeps its first roll.
    if (m > 0 && (targetKind == 20 || d < 30)) m = Random(static_cast<long long>(m) * 40 / (d + 1));
    return m;
  });
}

// Unlike the oil, V-weapon and recon pickers, which look only at Axis cities, this one serves
// either side and searches the cities of the opponent of the side to move.
CityId PickRailYardTarget(UnitId forceHq) {
  Hex origin{93, 181};
  int limit = 50;
  // An HQ of nation 12 searches around its own position; the others use fixed origins chosen by
  // name. The order of the name tests matters: "2nd RAF Tactical Air Force" also contains
  // "Tactical Air Force" and must be caught before the general test.
  if (forceHq > 0 && gUnits[forceHq].nat == 12) {
    origin = {gUnits[forceHq].x, gUnits[forceHq].y};
    limit = 60;
  } else if (forceHq > 0) {
    if (UnitNameContainsAny(forceHq, {"8th US Air Force", "Bomber Command"})) {
      origin = {121, 181};
    } else if ((UnitNameContains(forceHq, "9th US Air Force") && !DateIsBefore(1943, 10, 1)) ||
               UnitNameContains(forceHq, "2nd RAF Tactical Air Force")) {
      origin = {87, 180};
      limit = 25;
    } else if (UnitNameContains(forceHq, "15th US Air Force")) {
      origin = {152, 256};
    } else if (UnitNameContainsAny(forceHq, {"Tactical Air Force", "Strategic Air Force"})) {
      origin = AxisClearedFromBoxC() ? Hex{152, 256} : Hex{146, 293};
      limit = 25;
    }
  }
  const Side enemy = OtherSide(gGame.side);
  return BestCity([&](CityId id) -> long long {
    const city_s& city = gCities[id];
    if (city.player != enemy) return 0;
    long long value = 0;
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (FactorySlotClass(city, slot) == kRailYard) value += (100 - city.damage[slot]) * city.fNum[slot] / 100;
    }
    // Puts yards on the same scale as depots: a yard of size 10 at 20 damage adds 8000 and a depot
    // of 2 adds 2000. Rail points and freight are small change beside these and count only where
    // there is a depot.
    value *= 1000;
    if (city.depot != 0) value += city.depot * 1000LL + city.railPoints + city.freight;
    const int d = MapHexSteps(origin, city.hex());
    const long long score = Random(value * 40 / (d + 1));
    return d + 1 < limit ? score : 0;
  });
}

// Favours cities with much industry that have gone long without a photo and whose damage differs
// from what is on record.
CityId PickReconTarget(UnitId airHq) {
  const AirForce force = AirForceOf(airHq, true);
  const Hex origin = OriginOf(force);
  const auto nations = TargetNationsOf(force, true);
  return BestCity([&](CityId id) -> long long {
    const city_s& city = gCities[id];
    if (city.player != kSideAxis || !IsOneOf(city.nat, nations)) return 0;
    // A time of 0 or less counts as 10, as otherwise the product below would rule the city out.
    const long long sincePhoto = city.timeAfterPhoto > 0 ? city.timeAfterPhoto : 10;
    long long value = 0;
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (city.factory[slot] <= 0) continue;
      value += city.fNum[slot];
      // The gap between the real and the recorded damage is the percent chance that the slot
      // counts twice: damage 60 against 20 recorded gives 40 percent.
      if (RandomBelow(100) < std::abs(city.damage[slot] - city.facDamageVis[slot])) value += city.fNum[slot];
    }
    if (city.nat == *nations.begin()) value *= 10;
    if (city.y < 164) value /= 10;
    const int d = MapHexSteps(origin, city.hex());
    // The added 51 makes distance weigh gently: the factor falls only from 100 / 51 at the origin
    // to 100 / 100 at 49 steps.
    const long long score = Random(sincePhoto * value * 100 / (d + 51));
    return d + 1 < 75 ? score : 0;
  });
}

// Takes the nearest base that passes the strict test and tries the loose one only when there is
// none, so a distant base of the HQ's own goes before a nearer one in the open.
UnitId PickStagingAirBase(Hex hex, UnitId airHq) {
  const NationId region = StagingRegionOf(airHq, hex);
  auto nearest = [&](bool anyHq) {
    UnitId best = 0;
    int bestSteps = INT_MAX;
    for (UnitId id : UnitIds()) {
      if (!IsStagingCandidate(id, airHq, region, anyHq)) continue;
      if (const int steps = MapHexSteps(hex, GetUnitHex(id)); steps < bestSteps) {
        best = id;
        bestSteps = steps;
      }
    }
    return best;
  };
  UnitId base = nearest(false);
  if (base == 0) base = nearest(true);
  // More than a lookup: the chosen base is moved under airHq, so calling this changes the chain of
  // command.
  if (base > 0 && airHq > 0) SetUnitHq(base, airHq);
  return base;
}

// Needs type and airHq set, as they choose the column and the doctrine. Without a valid doctrine
// only strikesPerDay is reset and the rest stays as it was.
void ApplyDoctrineToAirDirective(DirectiveId id) {
  airTask_s& directive = gAirTask[id];
  directive.strikesPerDay = 0;
  const int doctrineId = GetAirDocIndex(directive.airHq);
  if (doctrineId <= 0 || doctrineId >= static_cast<int>(gAirDocs.size())) return;
  const airDoc_s& doctrine = gAirDocs[doctrineId];
  const int column = directive.type;
  if (doctrine.altitude[column] > 0) directive.altitude = doctrine.altitude[column];
  directive.schedule = doctrine.schedule[column];
  // Missions flown by daylight ignore the doctrine's day or night setting.
  directive.night = IsDaylightMission(directive.type) ? 0 : doctrine.dayNight[column];
  directive.flyWeather = doctrine.minWeather[column];
  directive.partialEscorts = doctrine.partialEscorts[column];
  directive.followPath = doctrine.followPath[column];
  directive.spare = doctrine.spareFlag[column];
  // Only rows 1 to 7 are overwritten, so the preset city weights, which sit in rows 8 and up,
  // survive a later call.
  for (int row = 1; row <= 7; ++row) {
    directive.groundTargetWeights[row] = doctrine.priorityB[column][row];
    directive.cityTargetWeights[row] = doctrine.priorityA[column][row];
  }
}

// Gives weights 3, 2 and 1 to the three highest priorities and 0 to the rest. Category 5,
// manpower, is never chosen. With priorities of 90 for category 8 and 70 for both 9 and 10, they
// get 3, 2 and 1, the lower number winning the tie.
void SetTopCityTargetCategories(DirectiveId id) {
  airTask_s& directive = gAirTask[id];
  directive.cityTargetWeights.fill(0);
  auto priorityOf = [](int category) { return category == 5 ? 0 : gGame.bombingCategoryWeights[category]; };
  bool taken[32] = {};
  for (int weight = 3; weight >= 1; --weight) {
    int best = 0;
    for (int category = 1; category < 32; ++category) {
      // While best is 0 the bar is 0, so a category without a positive priority is never taken and
      // fewer than three may get a weight.
      if (!taken[category] && priorityOf(category) > (best ? priorityOf(best) : 0)) best = category;
    }
    if (best == 0) return;
    taken[best] = true;
    directive.cityTargetWeights[best] = static_cast<std::uint8_t>(weight);
  }
}

bool IsLandHexInTargetBox(Hex hex) {
  return hex.x >= 72 && hex.x <= 81 && hex.y >= 189 && hex.y <= 200 && !HexIsWater(hex);
}

// A negative planIndex means a strategic directive that picks its own target; otherwise the caller
// supplies it. Either airHq or aog may be left out, and each is then found from the other.
void BuildAIAirDirective(UnitId airHq, int type, int areaRadius, Hex target, int wantBombers, int wantEscorts,
                         int targetKind, int groupFilter, int planIndex, AirDivId aog) {
  if (aog < 1) aog = gAirDivs.FindByName(FormatUnitName(airHq));
  const airDiv_c* div = gAirDivs.Find(aog);
  // An AOG without a parent or without groups gets no directive. This and the next check come
  // before the directive is added, so a refusal leaves nothing to undo.
  if (!div || div->parent == 0 || div->CountAirGroups(true) < 1) return;
  if (airHq < 1) airHq = AirDivCommandHq(aog);
  if (airHq < 1 || (planIndex >= 0 && target.x < 1)) return;
  const UnitId forceHq = div->followHq;

  gGame.mapMode = MapMode::AirPlanning;
  const DirectiveId id = AddAirDirective();
  gAirTask[id].Clear();
  // SetTopCityTargetCategories reaches the directive through this index, so it must be set before
  // the presets are applied.
  gAirTask[id].index = static_cast<std::int16_t>(id);
  UnlinkDirectiveGroups(id);
  gSelectedAirDirective = id;
  airTask_s& directive = gAirTask[id];
  directive.type = static_cast<AirDirectiveType>(type);

  if (planIndex < 0) {
    if (!PickStrategicTarget(directive, targetKind, airHq, forceHq, target)) {
      DeleteAirDirective(id);
      gSelectedAirDirective = -1;
      return;
    }
  } else if (targetKind == 22 && type == kDirectiveRecon) {
    directive.strategicRecon = 1;
  }

  directive.airHq = airHq;
  // A default that the presets below may replace with 0 or 4, so it has to be set before them.
  directive.strikeOrder = 2;
  directive.inactive = 0;
  directive.radius = static_cast<std::uint16_t>(areaRadius);
  // For kind 1 target.y is a unit id, not a coordinate, and must be turned into the unit's hex
  // before anything measures from target. An unknown unit leaves an empty hex.
  if (targetKind == 1) {
    // The supported HQ comes as the hex's row; the directive is centred on it.
    const UnitId supported = target.y;
    directive.targetId = supported;
    target = gUnits.contains(supported) ? GetUnitHex(supported) : Hex{};
  }
  directive.areaCentre = directive.target = target;
  // Ground support flies without a staging base and with a fixed radius in place of areaRadius;
  // only the kind 1 preset can still change that radius.
  if (type == kDirectiveGroundSupport) {
    directive.radius = 15;
    directive.stagingBase = 0;
    directive.stagingHex = {};
  } else {
    directive.stagingBase = PickStagingAirBase(target, airHq);
    if (directive.stagingBase > 0) directive.stagingHex = GetUnitHex(directive.stagingBase);
  }
  Preset preset{.wantBombers = wantBombers};
  // Comes after the target and its hex are stored, because the presets read both to choose the
  // factory slot and the escorts.
  ApplyPresets(directive, targetKind, planIndex, preset);

  ApplyDoctrineToAirDirective(id);
  // Takes the bomber count from the preset, which is the caller's own number unless the preset
  // replaced it.
  if (AssignGroupsToAirDirective(airHq, id, preset.wantBombers, wantEscorts, groupFilter, aog, preset.mode) <= 0) {
    gSelectedAirDirective = -1;
    return;
  }
  ApplyDoctrineToAirDirective(id);
  gAirTask[id].inactive = 0;
  if (gAirTask[id].targetId < 1) gAirTask[id].targetId = kNoDirectiveTarget;
  gAirTask[id].ComputePath();
}

}  // namespace qv
