/*
 * Keeps a fort unit in a city of the side to move and fills it with a garrison that grows with the
 * caller's weight and the nearness of the enemy. Garrison units are carried: they leave the map,
 * attachedToFort names their fort, and they are set down near the city when let go. One organising
 * call finds or forms the fort, puts an HQ inside, trims and adds units, sorts support between
 * that HQ and the top command, then tops the garrison up. These steps write positions directly, so
 * the hex stacks must be rebuilt afterwards.
 */
#include "game/ai/operations/city_forts.h"

#include <algorithm>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/toe_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kNoGarrisonDistance = 20;
constexpr int kMostCarried = 10;
constexpr int kSizeSlack = 8;
constexpr int kFillEnemyRange = 6;
constexpr int kPickLeastSize = 9;
constexpr int kReinforceDistance = 20;
constexpr int kFirstFortSlot = 4'000;
constexpr int kLastFortSlot = 16'363;
constexpr int kNearestHqLimit = 99;
constexpr int kMostOnFortHex = 3;
constexpr NationId kAxisFortNation = 1;
constexpr NationId kSovietFortNation = 12;

// How many ready guns (artillery kinds) and engineers (construction kinds) the fort's HQ keeps.
struct SupportQuotas {
  int guns = 1;
  int engineers = 3;
};

SupportQuotas QuotasFor(Hex hex, Side side) {
  // An enemy beside the city raises both quotas to 9; otherwise the defaults of 1 gun unit and 3
  // engineer units hold.
  if (HasEnemyNeighbourHex(hex, side)) return {9, 9};
  return {};
}

UnitId TopCommandOf(Side side) {
  const UnitId top = FindUnitByName(side == kSideSoviet ? "STAVKA" : "OKH", false);
  // STAVKA is made its own HQ, so it hangs under no other command.
  if (side == kSideSoviet && top > 0) SetUnitHq(top, top);
  return top;
}

// Units that are not carried have 0 in attachedToFort, so without the test on the fort they would
// all match a fort of 0.
bool IsCarriedBy(UnitId id, UnitId fort) { return fort > 0 && gUnits[id].attachedToFort == fort; }

bool IsGunSupport(UnitId id) { return IsSupportUnit(id) && IsUnitObType7Or17Or18(id); }
bool IsEngineerSupport(UnitId id) { return IsSupportUnit(id) && IsUnitObType15Or16(id); }

void Carry(UnitId id, UnitId fort, UnitId hq) {
  unit_s& unit = gUnits[id];
  // Being carried means having the fort's id here and no place on the map. The two are changed
  // together, and the hex stacks are left for the caller to rebuild.
  unit.attachedToFort = fort;
  unit.x = unit.y = 0;
  unit.cur = 0;
  SetUnitHq(id, hq);
  SetAIUnitStatus(id, UnitStatus::AiTasked);
}

void Release(UnitId id, Hex place, UnitId top) {
  unit_s& unit = gUnits[id];
  unit.attachedToFort = 0;
  unit.x = place.x;
  unit.y = place.y;
  SetUnitHq(id, top);
  unit.cur = 1;
}

// A support unit on the city's hex goes off the map under the top command.
void SendSupportToTop(UnitId id, UnitId top) {
  unit_s& unit = gUnits[id];
  unit.x = unit.y = 0;
  unit.cur = 0;
  SetUnitHq(id, top);
}

// Passes the Soviet support of one kind to STAVKA until `quota` of those passed are ready.
template <typename Kind>
void PassSovietSupportToStavka(UnitId stavka, int quota, Kind isKind) {
  int ready = 0;
  for (const UnitId id : UnitIds()) {
    if (ready >= quota) return;
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || !isKind(id) || unit.hhq == stavka) continue;
    const int hq = unit.hhq;
    // Support that serves an HQ inside a fort is left there, so organising one city does not strip
    // the garrison of another.
    if (hq > 0 && hq < kUnitSlots && gUnits[hq].attachedToFort != 0) continue;
    SetUnitHq(id, stavka);
    // Units below full strength are passed on as well but do not count, so more units than the
    // quota may change hands.
    if (IsUnitAtFullStrength(id)) ++ready;
  }
}

void ShuffleSovietSupport(const SupportQuotas& quotas) {
  const UnitId stavka = FindUnitByName("STAVKA", false);
  // The posture decides how much is moved: at 2 or more nothing, at 0 or 1 the guns, and below 0
  // the engineers too, except those under a construction HQ.
  if (gAIPosture < 2) PassSovietSupportToStavka(stavka, quotas.guns, IsGunSupport);
  if (gAIPosture < 0) {
    PassSovietSupportToStavka(stavka, quotas.engineers, [](UnitId id) {
      const int hq = gUnits[id].hhq;
      return IsEngineerSupport(id) && !(hq > 0 && hq < kUnitSlots && gUnits[hq].hq == kHqConstruction);
    });
  }
}

struct Garrison {
  CityId city = 0;
  Hex hex{};
  Side side = 0;
  UnitId fort = 0;
  UnitId hq = 0;      // the HQ inside the fort
  UnitId caller = 0;  // the HQ the caller puts the fort under
  UnitId top = 0;     // OKH or STAVKA
  int wanted = 0;     // the size the garrison should reach
  int carried = 0;    // units carried
  int size = 0;       // their size, HQs left out
  SupportQuotas quotas;

  Hex PlaceNearCity() const { return FindPlacementHexNear(hex, side, 3, 1, 0); }
  void ReleaseUnit(UnitId id) { Release(id, PlaceNearCity(), top); }
};

void ReleaseAll(Garrison& garrison) {
  for (const UnitId id : UnitIds()) {
    if (IsCarriedBy(id, garrison.fort)) garrison.ReleaseUnit(id);
  }
  // The releases write the coordinates directly, so the stacks are put right once after the loop.
  RebuildHexStacks();
}

// The ordinary placement refuses to move a city fort, so the fort is lifted off the map here.
void TakeFortOffMap(UnitId fort) {
  gUnits[fort].x = gUnits[fort].y = 0;
  gUnits[fort].atCity = 0;
  RebuildHexStacks();
}

// Counts the carried units, lets go of those beyond the wanted size, and carries the fit units standing on the city.
void SizeGarrison(Garrison& g) {
  for (const UnitId id : UnitIds()) {
    if (id == g.fort) continue;
    unit_s& unit = gUnits[id];
    if (IsCarriedBy(id, g.fort)) {
      if (g.wanted <= 0) {
        g.ReleaseUnit(id);
        continue;
      }
      ++g.carried;
      // A carried HQ takes one of the ten places but adds nothing to the size.
      if (unit.hq >= 1) continue;
      const int size = UnitSizeValue(id);
      g.size += size;
      // The unit is added first and taken out again if it does not fit. With 20 wanted the limit
      // is 28: three units of size 9 make 27 and stay, while a fourth would make 36 and is
      // released. A unit below full strength goes whatever the size.
      if (g.size > g.wanted + kSizeSlack || !IsUnitAtFullStrength(id)) {
        g.size -= size;
        --g.carried;
        g.ReleaseUnit(id);
      }
      continue;
    }
    if (unit.player != g.side || unit.hex() != g.hex) continue;
    if (g.wanted <= 0) {
      if (IsSupportUnit(id)) SendSupportToTop(id, g.top);
    } else if (unit.motorized < 1 && g.carried <= kMostCarried - 1 && g.size < g.wanted && unit.hq != kHqHighCommand &&
               !IsSupportUnit(id) && UnitObType(id) != kToeTypeFort) {
      Carry(id, g.fort, g.hq);
      ++g.carried;
      if (unit.hq < 1) g.size += UnitSizeValue(id);
    } else if (IsSupportUnit(id)) {
      SendSupportToTop(id, g.top);
    }
  }
}

void StaffCarriedHqs(Garrison& g, int hqCount) {
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsCarriedBy(id, g.fort) || unit.hq < 1 || id == g.hq || id == g.caller) continue;
    // Each high command or air HQ that stays uses up one of hqCount until 1 is left, after which
    // further HQs are released. With a count of 3, two such HQs stay and a third goes. Other HQs
    // are left alone while the count is above 1.
    if ((unit.hq == kHqHighCommand || UnitIsAirHq(id)) && hqCount > 1) {
      SetUnitHq(id, g.caller >= 1 ? g.caller : g.top);
      --hqCount;
    } else if (hqCount <= 1) {
      g.ReleaseUnit(id);
      --g.carried;
    }
  }
}

// The HQ keeps up to its quota of ready support of each kind; the rest, and its other units outside the fort, go
// to the top command, which then tops the HQ up.
void StaffSupport(Garrison& g) {
  int guns = 0;
  int engineers = 0;
  for (const UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (g.hq <= 0 || unit.hhq != g.hq) continue;
    const bool engineer = IsEngineerSupport(id);
    const bool gun = IsGunSupport(id);
    if (engineer || gun) {
      // The reference picks the counter for the unit's kind, so one piece of code keeps both
      // quotas.
      int& kept = engineer ? engineers : guns;
      const int quota = engineer ? g.quotas.engineers : g.quotas.guns;
      if (IsUnitAtFullStrength(id) && kept < quota) {
        ++kept;
        // Support belongs to the HQ and not to the fort, so a kept unit loses its fort mark and
        // takes none of the carried places.
        unit.attachedToFort = 0;
      } else {
        SetUnitHq(id, g.top);
      }
    } else if (!IsSupportUnit(id) && !IsCarriedBy(id, g.fort)) {
      SetUnitHq(id, g.top);
    }
  }
  // The second pass draws on the top command's ready units, including those sent there by other
  // steps, and stops as soon as both quotas are met.
  for (const UnitId id : UnitIds()) {
    if (guns >= g.quotas.guns && engineers >= g.quotas.engineers) return;
    if (g.top <= 0 || gUnits[id].hhq != g.top || !IsUnitAtFullStrength(id)) continue;
    if (IsGunSupport(id) && guns < g.quotas.guns) {
      SetUnitHq(id, g.hq);
      ++guns;
    } else if (IsEngineerSupport(id) && engineers < g.quotas.engineers) {
      SetUnitHq(id, g.hq);
      ++engineers;
    }
  }
}

void FillGarrison(Garrison& g) {
  while (g.carried < kMostCarried && g.size <= g.wanted) {
    // An enemy closer than 6 hexes means that an existing unit is picked; otherwise a new division
    // is created.
    const bool enemyNear = DistanceToNearestEnemy(g.hex, gUnits[g.fort].player, kFillEnemyRange) < kFillEnemyRange;
    const UnitId next =
        enemyNear ? PickUnitForHexByStrength(g.hex, 0, kPickLeastSize) : CreateSovietRifleDivision(g.fort);
    // A result that cannot be carried ends the filling instead of being skipped, because asking
    // again could bring the same unit and the loop would not end.
    if (next <= 0 || next == g.fort || IsCarriedBy(next, g.fort) || gUnits[next].theaterBox >= 1) return;
    Carry(next, g.fort, g.hq);
    ++g.carried;
    g.size += UnitSizeValue(next);
  }
}

UnitId FindFreeFortSlot() {
  for (UnitId id = kFirstFortSlot; id <= kLastFortSlot; ++id) {
    const unit_s& unit = gUnits[id];
    // A slot is free if it has no type or if its delay lies between 1001 and 1298. In the second
    // case it may still hold old unit data, which FormFort clears.
    if (unit.type < 1 || (unit.delay >= 1'001 && unit.delay <= 1'298)) return id;
  }
  return 0;
}

// Whether the build limit of the fort template's chain is already reached.
bool IsFortLimitReached(ToeId toe) {
  const ToeId governing = GetObUpgradeTarget(toe);
  // A chain without a valid governing template, or one whose dated value is below 1, counts as
  // unlimited.
  if (!ToeIds().contains(governing) || OBDatedValue(governing) < 1) return false;
  const int existing =
      CountUnitsOfOB(governing, ToeCountMode::InTheaterBoxes) + CountUnitsOfOB(governing, ToeCountMode::OnMap);
  const int limit = CurrentToeUpgrade(governing);
  // Units on the map and in theater boxes count together: with a limit of 3, two on the map and
  // one in a box reach it. A limit below 1 means none.
  return limit >= 1 && limit <= existing;
}

int NewFortMorale(NationId nation, Side side) {
  int morale = UnitNationalMorale(nation, 0, true);
  const int level = SideLevelPercent(side);
  // A national morale of 40 at a side level of 90 percent gives 36, while 60 at 120 percent gives
  // 72 and is cut to 50.
  if (level != 100) morale = morale * level / 100;
  return std::clamp(morale, 20, 50);
}

void FormFort(UnitId id, ToeId toe, Hex hex, NationId nation, Side side) {
  // The slot may have been used before, so the unit and its supply record are emptied before any
  // field is set.
  ClearUnit(id);
  gUnitSupply[id] = {};
  unit_s& unit = gUnits[id];
  unit.player = static_cast<std::int16_t>(side);
  unit.nat = static_cast<std::int16_t>(nation);
  unit.type = static_cast<std::int16_t>(toe);
  unit.maxTOE = 100;
  unit.hidden = 1;
  SetAIUnitStatus(id, UnitStatus::Refit);
  const int morale = NewFortMorale(nation, side);
  unit.morale = static_cast<std::int16_t>(morale);
  unit.x = hex.x;
  unit.y = hex.y;
  unit.inSupply = static_cast<std::uint8_t>(gSupplyTrace.get(hex) + 1);
  SetUnitHq(id, FindUnitByName(side == kSideAxis ? "OKH" : "STAVKA", false));
  const oblist_s& record = gObList.get(toe);
  for (int line = 0; line < kElementSlots; ++line) {
    // The fort starts with a single element in its first line. The other lines get their element
    // kind from the template but a count of 0.
    unit.sqd[line] = {.u = record.sqd[line], .num = static_cast<std::int16_t>(line == 0 ? 1 : 0)};
    unit.sqd[line].exp = static_cast<std::uint8_t>(morale / 2 + 5);
  }
  if (const CityId city = HexCityId(hex); city > 0) unit.name = gCities[city].name.view();
  // Loops that run up to gUnitCount would miss the fort if its slot lay beyond the old count.
  gUnitCount = std::max(gUnitCount, id + 1);
}

}  // namespace

UnitId AIOrganizeCityHQ(CityId city, int weight, int hqCount, UnitId hq) {
  Garrison g;
  g.city = city;
  g.side = gGame.side;
  g.hex = CityHex(city);
  g.caller = hq;
  // A city that is not the side's own, is off the map or is not traced is left as it stands,
  // including any fort already there.
  if (gCities[city].player != g.side || !IsCityOnMap(city) || !IsHexTraced(g.hex)) return 0;
  g.quotas = QuotasFor(g.hex, g.side);
  if (g.side == kSideSoviet && weight > 0) ShuffleSovietSupport(g.quotas);
  g.fort = AIGetCityFortUnit(g.hex, g.side == kSideAxis ? kAxisFortNation : kSovietFortNation);
  if (g.fort <= 0) return 0;
  g.top = TopCommandOf(g.side);
  const int enemy = DistanceToNearestEnemy(g.hex, g.side, kNoGarrisonDistance);
  if (enemy >= kNoGarrisonDistance || weight <= 0) {
    // The garrison is released while the fort is still in place, and only then does the fort
    // itself leave the map.
    ReleaseAll(g);
    TakeFortOffMap(g.fort);
    return 0;
  }
  // The distance is at most 19 here. At 3 hexes a weight of 20 asks for a size of 20; at 19 hexes
  // a weight of 4 gives 16 / 20, which rounds down to 0 and ends in the release below.
  g.wanted = (23 - enemy) * weight / 20;
  // The HQ must be inside before the garrison is sized, because units taken in are put under it at
  // once.
  if (g.wanted > 0) g.hq = AttachNearestHQToFortUnit(g.fort, hq);
  SetUnitHq(g.fort, hq >= 1 ? hq : g.top);
  SizeGarrison(g);
  if (g.wanted <= 0) {
    TakeFortOffMap(g.fort);
    AIReinforceHex(g.hex, 0, kReinforceDistance);
    return 0;
  }
  if (g.hq > 0) {
    StaffCarriedHqs(g, hqCount);
    StaffSupport(g);
  }
  FillGarrison(g);
  RebuildHexStacks();
  return g.fort;
}

UnitId AIGetCityFortUnit(Hex hex, NationId nation) {
  const Side side = gGame.side;
  hexUnitList_s units;
  ListSideUnitsInHex(hex, side, &units);
  for (const UnitId id : units.Ids()) {
    // A fort already on the hex is reused, so the limit and slot checks apply only when a new one
    // has to be formed.
    if (ToeOf(id).obClass == kToeClassCityFort) return id;
  }
  const ToeId toe = FindAvailableToeForSide(side);
  // Without a fort template there is nothing to build the unit from.
  if (toe < 1 || IsFortLimitReached(toe)) return 0;
  const UnitId id = FindFreeFortSlot();
  if (id == 0) return 0;
  FormFort(id, toe, hex, nation, side);
  gGame.selectedStack.Clear();
  RebuildHexStacks();
  return id;
}

UnitId AIBuildFortifiedUnit(Hex hex, Side side, NationId nation) {
  if (!IsHexOnMap(hex) || HexIsWater(hex) || HexController(hex) != side) return 0;
  // The stack must hold fewer than three units of any side, and the hex must lie outside enemy
  // zones of control.
  if (ListUnitsInHex(hex) >= kMostOnFortHex || HexInEnemyZoc(hex, side)) return 0;
  return BuildFortUnit(hex, side, nation);
}

UnitId AttachNearestHQToFortUnit(UnitId fort, UnitId hq) {
  const unit_s& holder = gUnits[fort];
  const int front = hq >= 1 ? gUnits[hq].front : 0;
  const int level = holder.player == kSideAxis ? kHqCorps : kHqArmy;
  UnitId nearest = 0;
  int best = kNearestHqLimit;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (id == fort || unit.hq != level || UnitIsAirHq(id) || unit.delay >= 1 || unit.theaterBox >= 1) continue;
    if (unit.player != holder.player || unit.renameUnit >= 1) continue;
    const bool carried = IsCarriedBy(id, fort);
    if (!carried && (unit.attachedToFort != 0 || !IsUnitOnMap(id))) continue;
    // When the caller's HQ has a front, an HQ of another front qualifies only if it answers
    // directly to the caller's HQ.
    if (front >= 1 && unit.front != front && unit.hhq != hq) continue;
    // An HQ already inside the fort counts as distance 0, so it wins over those on the map and
    // repeated calls do not swap it.
    const int distance = carried ? 0 : DistanceUnitToUnit(id, fort);
    if (distance < best) {
      best = distance;
      nearest = id;
    }
  }
  if (nearest == 0) return 0;
  if (hq >= 1) {
    SetUnitHq(nearest, hq);
    if (front >= 1 && front < kFrontSlots) {
      FrontRecord& record = gFrontRecords[front];
      // The chosen HQ is struck from the front's slots and the count lowered with it, so that the
      // front record no longer lists an HQ that now sits in a fort.
      for (UnitId& slot : record.hqSlots) {
        if (slot != nearest) continue;
        slot = 0;
        --record.hqSlotCount;
      }
    }
  }
  unit_s& chosen = gUnits[nearest];
  // This is noted before the coordinates are cleared. An HQ that was already carried stood in no
  // stack, so nothing needs rebuilding for it.
  const bool stoodOnMap = chosen.x > 0;
  chosen.attachedToFort = fort;
  chosen.x = chosen.y = 0;
  if (stoodOnMap) RebuildHexStacks();
  return nearest;
}

}  // namespace qv
