// The support units with which the computer equips Soviet HQs.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/support_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/toe_counts.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/replacements.h"

namespace qv {
namespace {

constexpr UnitId kFirstSupportUnitSlot = 3000;
constexpr int kFirstSupportUnitNumber = 101;
constexpr int kFirstYearOfRequests = 1943;
constexpr int kMostArmourPasses = 11;
constexpr int kLeastStrengthToReassign = 51;
constexpr int kComfortableStock = 1000;
// A template with no more vehicles than this of a kind is built whatever the pool holds.
constexpr int kTokenVehicles = 5;
constexpr int kUnusedElementBonus = 200;
constexpr int kScorePerSlotInUse = 10;

// Element classes of armour.
constexpr int kClassLightTank = 12;
constexpr int kClassMediumTank = 13;
constexpr int kClassHeavyTank = 14;
constexpr int kClassFlameTank = 17;
constexpr int kClassAssaultGun = 18;
constexpr int kClassTankDestroyer = 60;
constexpr int kClassHeavyAssaultGun = 66;
constexpr int kClassLightAssaultGun = 67;

// The lists of artillery that an HQ can be given.
constexpr int kLightArtilleryList = 15;
constexpr int kHeavyArtilleryList = 16;
constexpr int kSiegeArtilleryList = 17;

// As a threshold it is tested for equality, not compared: a score of 0 refuses the request, while
// a negative one lets it through.
constexpr int kAnyButZero = -1;

struct ArmourRequest {
  std::string_view toeName;
  int elementClass;
  int scoreAbove;
};

// Each pass tries these from top to bottom. A name listed again with a threshold of 1000 is asked
// for a second time in the same pass, but only while the score is that high.
constexpr ArmourRequest kArmourRequests[] = {
    {"Tank Brigade", kClassMediumTank, 200},
    {"Separate Tank Battalion", kClassMediumTank, 200},
    {"Separate Tank Regiment", kClassMediumTank, 100},
    {"Heavy Tank Regiment", kClassHeavyTank, 200},
    {"Flame Tank Battalion", kClassFlameTank, 100},
    {"Flame Tank Regiment", kClassFlameTank, 100},
    {"Light SU Brigade", kClassLightAssaultGun, 200},
    {"Light SU Regiment", kClassLightAssaultGun, 200},
    {"Light SU Brigade", kClassLightAssaultGun, 1000},
    {"Light SU Regiment", kClassLightAssaultGun, 1000},
    {"Medium SU Brigade", kClassTankDestroyer, kAnyButZero},
    {"Medium SU Regiment", kClassAssaultGun, 100},
    {"Heavy SU Brigade", kClassHeavyAssaultGun, 200},
    {"Heavy SU Regiment", kClassHeavyAssaultGun, 100},
    {"Tank Brigade", kClassMediumTank, 1000},
};

// By element, the slots that hold it among the units of the side to move.
Vector<int> CountSlotsInUse() {
  Vector<int> slots(kGroundElementSlots);
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // A unit off the map counts only while its HQ is on it. Units still to arrive do not count.
    if (unit.player != gGame.side || unit.delay > 0 || (unit.x < 1 && gUnits.get(unit.hhq).x < 1)) continue;
    for (const elementSlot_s& slot : unit.sqd) {
      if (slot.u > 0) ++slots[slot.u];
    }
  }
  return slots;
}

// The slots that hold the element, out of the counts of all elements made by CountSlotsInUse.
int CountSideSlotsOfElementType(ElementId element, const Vector<int>& slotsInUse) { return slotsInUse.get(element); }

std::vector<ElementId> ElementsOfClass(int elementClass, NationId nation) {
  std::vector<ElementId> elements;
  for (ElementId id : ElementIds()) {
    if (gGroundElements[id].type == elementClass && gGroundElements[id].nat == nation) elements.push_back(id);
  }
  return elements;
}

bool IsTank(const ground_s& element) { return element.type >= kClassLightTank && element.type <= kClassHeavyTank; }

bool IsSpare(const unit_s& unit, UnitId stavka) {
  // Only a unit off the map that has already arrived can be spare. It must also be under the home
  // HQ, in the reserve box, or attached to some HQ with its move not yet set to -1 by
  // ProvideSovietSupportUnit.
  if (unit.x > 0 || unit.delay > 0) return false;
  return (stavka > 0 && unit.hhq == stavka) || unit.theaterBox == kBoxSovietReserve ||
         (unit.move >= 0 && gUnits.get(unit.hhq).hq > kHqNone);
}

UnitId FindStrongestSpare(ToeId toe) {
  const UnitId stavka = FindHomeHq(kSideSoviet);
  UnitId strongest = 0;
  // Starting at 50 with a strict comparison lets 51 percent through as the least, and keeps the
  // first unit found among equals.
  int strength = kLeastStrengthToReassign - 1;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].type != toe || !IsSpare(gUnits[id], stavka)) continue;
    if (const int percent = UnitToePercent(id); percent > strength) {
      strongest = id;
      strength = percent;
    }
  }
  return strongest;
}

// One time in six a unit is built in spite of a shortage.
bool HeedsShortage() { return RandomFromOne(6) > 1; }

bool IsHeldBackByLackOf(int resourceClass) {
  // With 250 in stock the draw from 0 to 999 exceeds it about three times in four, and five in six
  // of those shortages are heeded, so roughly 62 percent of requests are held back. A stock of 999
  // or more never holds one back.
  const int stock = gGroundPools[kNationSovietUnion][FindGroundElementKindOfType(resourceClass)];
  return stock < RandomBelow(kComfortableStock) && HeedsShortage();
}

std::int64_t VehiclesAvailable(ElementId id, NationId nation) {
  const ground_s& element = gGroundElements[id];
  // Tanks are counted over all models of the class, because ChooseModel may put another model in
  // the slot. Other vehicles count by their own pool alone.
  if (!IsTank(element)) return gGroundPools[nation][id];
  std::int64_t tanks = 0;
  for (ElementId model : ElementsOfClass(element.type, nation)) tanks += gGroundPools[nation][model];
  return tanks;
}

bool IsShortOfVehicles(const oblist_s& toe) {
  const Vector<int> slotsInUse = CountSlotsInUse();
  for (int line = 0; line < kElementSlots; ++line) {
    const ElementId element = toe.sqd[line];
    if (element < 1 || gGroundElements[element].armor == 0 || toe.sqdNum[line] <= kTokenVehicles) continue;
    // The pool must cover one template's worth for each slot in use: 12 slots at 21 vehicles need
    // 252, and exactly 252 is enough. The product is taken in 64 bits.
    if (VehiclesAvailable(element, toe.nat) <
        std::int64_t{CountSideSlotsOfElementType(element, slotsInUse)} * toe.sqdNum[line])
      return true;
  }
  return false;
}

// Tanks and heavy assault guns give way to the model of their class with the most to spare; 0 when none has any.
ElementId ChooseModel(ElementId id) {
  const ground_s& element = gGroundElements.get(id);
  // Elements without armour, and armour of the remaining classes, keep the template's model even
  // when its pool is empty.
  if (element.armor == 0 || (!IsTank(element) && element.type != kClassHeavyAssaultGun)) return id;
  const Vector<int> slotsInUse = CountSlotsInUse();
  // Each model's stock for each slot that would share it, as a fraction; the first of equals wins.
  struct Share {
    std::int64_t stock;
    std::int64_t slots;
    // Cross-multiplying compares the fractions without rounding: 90 for 3 slots against 50 for 1
    // is 90 * 1 against 50 * 3, so the second wins. It holds only while both slot counts are
    // positive, which the 1 added below ensures.
    bool operator>(const Share& other) const { return stock * other.slots > other.stock * slots; }
  };
  ElementId best = 0;
  // Starting from a share of 0 means that a model with nothing in its pool is never chosen.
  Share most{0, 1};
  for (ElementId model : ElementsOfClass(element.type, element.nat)) {
    if (const Share share{gGroundPools[element.nat][model], CountSideSlotsOfElementType(model, slotsInUse) + 1};
        share > most) {
      best = model;
      most = share;
    }
  }
  return best;
}

void NumberSupportUnit(UnitId id) {
  // The step grows with the number. After 101 it is 1 to 10, after 200 it is 1 to 20. There is no
  // upper limit; the loop ends only at a free number.
  for (int number = kFirstSupportUnitNumber;; number += 1 + RandomBelow((number + 1) / 10)) {
    // The name is set before the test, since the test compares the unit's full name.
    SetUnitNumberName(id, number);
    if (SupportUnitNumberTaken(id, UnitFullName(id)) == 0) return;
  }
}

UnitId BuildSupportUnit(UnitId hq, ToeId toe) {
  const UnitId id = FindReusableUnitSlot(kFirstSupportUnitSlot);
  if (id == 0) return 0;
  unit_s& unit = StartUnitRecord(id, kSideSoviet, gUnits.get(hq).nat, toe);
  SetUnitHq(id, hq);
  unit.maxTOE = 100;
  // Morale must stand before the lines are filled, because their experience is drawn from half of
  // it.
  unit.morale = DrawRecruitMorale(unit.nat, kSideSoviet) + SkiMoraleBonus(id);
  for (int line = 0; line < kElementSlots; ++line) {
    // The line gets its model but no elements; this function leaves the unit empty. For armour,
    // ProvideArmour sends replacements afterwards.
    unit.sqd[line].u = ChooseModel(gObList[toe].sqd[line]);
    unit.sqd[line].exp = 16 + StreamRandom1(id, unit.morale / 2);
  }
  NumberSupportUnit(id);
  // Applies when the unit is attached directly to a unit that is not an HQ.
  if (gUnits.get(hq).hq <= kHqNone) gGame.unitStatus[id] = UnitStatus::Refit;
  unit.theaterBox = kBoxSovietReserve;
  // Keeps the count above the highest id in use: a unit in slot 3050 needs at least 3051.
  gUnitCount = std::max(gUnitCount, id + 1);
  return id;
}

UnitId Request(UnitId hq, std::string_view toeName) {
  return ProvideSovietSupportUnit(hq, toeName, 0, /*allowBuild=*/true);
}

bool ProvideArmour(UnitId hq, const ArmourRequest& request) {
  const int score = ElementAvailabilityScore(request.elementClass, kNationSovietUnion);
  // The threshold itself is not enough: a score of 200 fails a request that wants more than 200.
  if (request.scoreAbove == kAnyButZero ? score == 0 : score <= request.scoreAbove) return false;
  const UnitId unit = Request(hq, request.toeName);
  if (unit > 0) SendReplacementsToUnit(unit, 100);
  return unit > 0;
}

std::vector<std::string_view> ArtilleryRequests(int kind) {
  const bool light = kind == kLightArtilleryList;
  const bool heavy = kind == kHeavyArtilleryList;
  std::vector<std::string_view> names = {"Gun Regiment", "Howitzer Regiment"};
  const auto add = [&](std::initializer_list<std::string_view> more) { names.insert(names.end(), more); };
  if (heavy || kind == kSiegeArtilleryList) add({"BM Howitzer Regiment"});
  add({light || DateIsBefore(1943, 2, 1) ? "Light Howitzer Brigade" : "Heavy Howitzer Brigade"});
  // Outside the heavy list this names the Gun Regiment a second time, so two of them are asked
  // for.
  add({heavy ? "42 Gun Brigade" : "Gun Regiment", heavy ? "Light Gun Brigade" : "Light Gun Regiment"});
  add({heavy && !DateIsBefore(1944, 6, 1) ? "Gun Artillery Brigade" : "Heavy Gun Regiment"});
  if (light) {
    add({"Tank Destroyer Brigade"});
  } else {
    add({"Heavy AT Regiment", "TD Artillery Battalion"});
  }
  add({"AT-Rifle Battalion", "Pioneer Battalion", "Construction Battalion"});
  if (!light) add({"Motorcycle Regiment"});
  add({"Ski Battalion"});
  return names;
}

}  // namespace

int ElementAvailabilityScore(int elementClass, NationId nation) {
  const Vector<int> slotsInUse = CountSlotsInUse();
  int score = 0;
  for (ElementId id : ElementsOfClass(elementClass, nation)) {
    const int slots = CountSideSlotsOfElementType(id, slotsInUse);
    // A model with 300 in the pool and 5 slots in use adds 300 - 50 = 250; an unused one with 30
    // adds 230. The sum over the class can fall below 0.
    score += gGroundPools[nation][id] + (slots == 0 ? kUnusedElementBonus : -kScorePerSlotInUse * slots);
  }
  return score;
}

UnitId ProvideSovietSupportUnit(UnitId hq, std::string_view toeName, ToeId toe, bool allowBuild) {
  // A template given by the caller wins over the name, which is looked up only when `toe` is below
  // 1.
  if (toe < 1) toe = FindNewestToeBySuffix(kNationSovietUnion, toeName);
  if (!ToeIds().contains(toe)) return 0;
  // A spare is looked for before any limit is checked, so reassignment works even when building is
  // forbidden or the pools are short.
  if (const UnitId spare = FindStrongestSpare(toe); spare > 0) {
    gUnits[spare].move = -1;  // spoken for: no other HQ takes it from this one
    SetUnitHq(spare, hq);
    return spare;
  }
  if (!allowBuild || ObUpgradeLimitReached(toe)) return 0;
  if (IsHeldBackByLackOf(kClassManpower) || IsHeldBackByLackOf(kClassArmaments)) return 0;
  // The shortage is heeded five times in six; otherwise the unit is built regardless.
  if (IsShortOfVehicles(gObList[toe]) && HeedsShortage()) return 0;
  return BuildSupportUnit(hq, toe);
}

void ProvideSovietTankSupport(UnitId hq) {
  if (gGame.year < kFirstYearOfRequests) return;
  bool provided = true;
  for (int pass = 0; provided && pass < kMostArmourPasses; ++pass) {
    provided = false;
    // The |= does not short-circuit, so every request is tried in each pass. Passes go on until
    // one provides nothing, at most 11 of them, which caps an HQ at 11 * 15 = 165 units per call.
    for (const ArmourRequest& request : kArmourRequests) provided |= ProvideArmour(hq, request);
  }
}

UnitId ProvideSovietArtillerySupport(UnitId hq, int kind) {
  if (gGame.year < kFirstYearOfRequests) return 0;
  gUnits[hq].combatSupport = 1;
  UnitId last = 0;
  // Only the answer to the last name, the Ski Battalion, is kept. A result of 0 therefore does not
  // mean that the HQ received nothing.
  for (std::string_view toeName : ArtilleryRequests(kind)) last = Request(hq, toeName);
  return last;
}

}  // namespace qv
