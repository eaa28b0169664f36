/*
 * Checks how Soviet HQs come by support units, through ProvideSovietSupportUnit for a single
 * request and MoveSupportUnits for the exchange among HQs. The fixture sets up a short chain,
 * stavka above front, and four types of support unit to attach to it. The exchange is tested once
 * on a small army with counts worked out by hand, and once on random armies against
 * PlainDistribution, a slow model that keeps its own map of attachments and leaves gUnits alone.
 * The model must be built before MoveSupportUnits runs, because its constructor reads the
 * attachments as they then stand.
 */
#include <algorithm>
#include <map>

#include "engine/random.h"
#include "game/combat/record/combat_predicates.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/support_units.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class SupportUnitsTest : public GameTest {
 protected:
  SupportUnitsTest() {
    AddNations();
    AddResourceElements();
    AddLand({1, 0}, {30, 30}, kSideSoviet);
    gGame.side = kSideSoviet;
    stavka = AddHq("STAVKA", kSideSoviet, {1, 1}, kHqHighCommand);
    front = AddHq("Front", kSideSoviet, {2, 2}, kHqArmyGroup, stavka);
  }

  ToeId SupportToe(std::string_view suffix, int type) const {
    return AddToe(suffix, kNationSovietUnion, {{gun, 100}}, type, kToeClassSupport);
  }

  static void Attach(ToeId toe, UnitId hq, int count) {
    for (int i = 0; i < count; ++i) AddUnit("1st", toe, {}, hq);
  }

  static int Held(UnitId hq, ToeId toe) {
    return std::ranges::count_if(gUnits, [=](const unit_s& unit) { return unit.hhq == hq && unit.type == toe; });
  }

  // Initialisers run in order of declaration and before the constructor's body, so gun has to stay
  // above the types that SupportToe builds from it.
  ElementId gun = AddElement("Gun", kFieldGunClass, kNationSovietUnion);
  ToeId artillery = SupportToe("Gun Regiment", kToeTypeArtillery);
  ToeId construction = SupportToe("Construction Battalion", kToeTypeConstruction);
  ToeId engineers = SupportToe("Pioneer Battalion", kToeTypeEngineer);
  ToeId flak = SupportToe("AA Regiment", kToeTypeAntiAircraft);
  UnitId stavka;
  UnitId front;
};

TEST_F(SupportUnitsTest, SpareAboveHalfStrengthIsReassignedBeforeOneIsBuilt) {
  for (int resource : {kClassManpower, kClassArmaments})
    gGroundPools[kNationSovietUnion][ResourceElement(resource)] = 1000;
  // The type asks for 100 guns, so 50 is exactly half and 60 is above it. With the last argument
  // false nothing is built, and a result of 0 shows that the spare was not taken either.
  const UnitId spare = AddUnit("101st", artillery, {}, stavka);
  gUnits[spare].sqd[0].num = 50;
  EXPECT_EQ(ProvideSovietSupportUnit(front, "", artillery, false), 0);
  gUnits[spare].sqd[0].num = 60;
  EXPECT_EQ(ProvideSovietSupportUnit(front, "", artillery, true), spare);
  EXPECT_EQ(gUnits[spare].hhq, front);

  // The spare now belongs to front, so the same request has to build a unit, which takes slot 3000
  // and a number above 101.
  ASSERT_EQ(ProvideSovietSupportUnit(front, "", artillery, true), 3000);
  EXPECT_EQ(gUnits[3000].theaterBox, kBoxSovietReserve);
  EXPECT_GT(UnitNumberFromName(3000), 101);
}

TEST_F(SupportUnitsTest, NewArmourUsesTheModelWithMostToSpare) {
  for (int resource : {kClassManpower, kClassArmaments})
    gGroundPools[kNationSovietUnion][ResourceElement(resource)] = 1000;
  const ElementId common = AddElement("T-34", kMediumTankClass, kNationSovietUnion);
  const ElementId unused = AddElement("Sherman", kMediumTankClass, kNationSovietUnion);
  const ToeId toe = AddToe("Tank Regiment", kNationSovietUnion, {{common, 30}}, kToeTypeArmor, kToeClassSupport);
  for (int x : {5, 6}) AddUnit("1st", toe, {x, 5});
  gGroundPools[kNationSovietUnion][common] = 90;
  gGroundPools[kNationSovietUnion][unused] = 40;

  EXPECT_EQ(ElementAvailabilityScore(kMediumTankClass, kNationSovietUnion), 90 - 20 + 40 + 200);
  // The smaller pool wins: two regiments on the map already use the T-34, while no unit uses the
  // Sherman. The new regiment gets a model other than the one its type names.
  EXPECT_EQ(gUnits[ProvideSovietSupportUnit(front, "", toe, true)].sqd[0].u, unused);
}

// The share of each model is the true quotient of its pool by the slots that would use it, not a truncated one.
TEST_F(SupportUnitsTest, NewArmourWeighsModelsByTheirExactShare) {
  for (int resource : {kClassManpower, kClassArmaments})
    gGroundPools[kNationSovietUnion][ResourceElement(resource)] = 1000;
  const ElementId first = AddElement("T-34", kMediumTankClass, kNationSovietUnion);
  const ElementId second = AddElement("KV-1", kMediumTankClass, kNationSovietUnion);
  const ToeId toe = AddToe("Tank Regiment", kNationSovietUnion, {{first, 5}}, kToeTypeArmor, kToeClassSupport);
  // This brigade already uses the second model, which is why that pool is shared by 2 slots below
  // and the first model's by 1.
  AddUnit("1st", AddToe("Tank Brigade", kNationSovietUnion, {{second, 5}}, kToeTypeArmor), {5, 5});

  struct Case {
    int firstPool;
    int secondPool;
    ElementId chosen;
  };
  // 5 for each slot against 5.5; no stock of the first and half a tank for each slot of the second.
  for (const Case& c : {Case{5, 11, second}, Case{0, 1, second}}) {
    // With truncated quotients both cases would be ties, 5 against 11 / 2 = 5 and 0 against 1 / 2
    // = 0.
    gGroundPools[kNationSovietUnion][first] = c.firstPool;
    gGroundPools[kNationSovietUnion][second] = c.secondPool;
    const UnitId unit = ProvideSovietSupportUnit(front, "", toe, true);
    ASSERT_GT(unit, 0);
    EXPECT_EQ(gUnits[unit].sqd[0].u, c.chosen) << c.firstPool << " and " << c.secondPool;
    // Left in place, this regiment would be one more user of its model in the next case.
    ClearUnit(unit);
  }
}

TEST_F(SupportUnitsTest, HqsEndUpWithTheirShares) {
  const UnitId corps = AddHq("Corps", kSideSoviet, {3, 3}, kHqCorps, front);
  const UnitId airArmy = AddHq("Air", kSideSoviet, {4, 4}, kHqArmy, stavka);
  gUnits[airArmy].airHq = 1;
  gUnits[corps].combatSupport = gUnits[airArmy].combatSupport = 1;
  Attach(construction, front, 17);
  // The corps may keep 1 of these 3. The other two go to front, which was given no combatSupport,
  // and so on to stavka.
  Attach(artillery, corps, 3);
  Attach(flak, stavka, 3);
  const UnitId stray = AddUnit("2nd", engineers, {}, AddHq("OKH", kSideAxis, {9, 9}, kHqHighCommand));

  // Nothing is exchanged on turn 1, so the same army can serve for the real run on turn 2.
  gGame.turn = 1;
  MoveSupportUnits(kSideSoviet);
  EXPECT_EQ(Held(front, construction), 17);
  gGame.turn = 2;
  MoveSupportUnits(kSideSoviet);

  // The front passes one up, and gives its corps one more before it is below its own limit.
  EXPECT_EQ(Held(stavka, construction), 1);
  EXPECT_EQ(Held(corps, construction), 1);
  EXPECT_EQ(Held(corps, artillery), 1);
  EXPECT_EQ(Held(stavka, artillery), 2);
  EXPECT_EQ(Held(airArmy, flak), 2);
  // The unit's type is Soviet but its HQ was an Axis one, so it ends up with the Soviet high
  // command.
  EXPECT_EQ(gUnits[stray].hhq, stavka);
}

// The two exchanges as plain scans over all units, for supplied Soviet HQs of one nation.
class PlainDistribution {
 public:
  PlainDistribution() {
    for (UnitId id : CountedUnitIds()) hqOf[id] = gUnits[id].hhq;
    Repeat(5, false);
    Repeat(28, true);
  }

  // HQs are in here too, so hqOf[hq] is the parent. A move is written at once and changes the
  // counts for the rest of the pass, which makes the order of the scans matter.
  std::map<UnitId, UnitId> hqOf;

 private:
  int Count(UnitId hq, int type) const {
    return std::ranges::count_if(hqOf, [=](auto link) { return link.second == hq && UnitObType(link.first) == type; });
  }

  // Indexed by HQ level. The 0 for a high command means that DrawDown finds it has enough to spare
  // whatever it holds.
  static int Limit(UnitId hq, int type) {
    return std::array{0, 0, type == kToeTypeConstruction ? 16 : 4, 3, 2}[gUnits[hq].hq];
  }

  static bool IsFixed(int type) { return type == kToeTypeConstruction || type == kToeTypeEngineer; }

  // Sends a unit one level up. A negative combatSupport locks an HQ's units in place, and 0 lets
  // all its general ones go. Special moves are made but not reported, so they alone do not cause
  // another pass.
  bool PassUp(UnitId hq, UnitId id) {
    const int type = UnitObType(id);
    if (hqOf[id] != hq || gUnits[hq].combatSupport < 0) return false;
    const bool special = (IsFixed(type) && Count(hq, type) > Limit(hq, type)) || !IsUnitAtFullStrength(id);
    const bool general = !special && !IsFixed(type) && Count(hq, type) > gUnits[hq].combatSupport;
    if (special || general) hqOf[id] = hqOf[hq];
    return general;
  }

  // Takes a unit from the direct parent only. A corps with no construction battalion takes one
  // from an army group that holds 16, as 0 < 2 and 16 >= 16, but the next try finds 15 there and
  // stops.
  bool DrawDown(UnitId hq, UnitId id) {
    const unit_s& unit = gUnits[hq];
    const int type = UnitObType(id);
    const int bonus = unit.hq == kHqCorps ? 0 : 1;
    if (hqOf[id] != hqOf[hq] || unit.combatSupport < 1 || !IsUnitAtFullStrength(id)) return false;
    if (IsFixed(type)) {
      const bool needed = Count(hq, type) < Limit(hq, type) + (type == kToeTypeConstruction ? bonus : 0);
      const bool spare = Count(hqOf[hq], type) >= Limit(hqOf[hq], type) || unit.hq == kHqArmyGroup;
      if (needed && spare && !unit.airHq) hqOf[id] = hq;
      return false;
    }
    if ((unit.airHq && type != kToeTypeAntiAircraft) || Count(hq, type) >= unit.combatSupport + bonus) return false;
    hqOf[id] = hq;
    return !unit.airHq;
  }

  void Repeat(int passes, bool down) {
    for (bool moved = true; moved && passes > 0; --passes) {
      moved = false;
      for (UnitId hq : CountedUnitIds()) {
        for (UnitId id : CountedUnitIds()) {
          if (gUnits[hq].hq > kHqHighCommand && IsSupportUnit(id)) moved |= down ? DrawDown(hq, id) : PassUp(hq, id);
        }
      }
    }
  }
};

TEST_F(SupportUnitsTest, DistributionMatchesThePlainScanOnRandomArmies) {
  std::vector<UnitId> hqs = {stavka, front};
  // Entry 1 is front and entries 2 to 5 are the armies, so a parent is front or an army made
  // earlier, never a corps.
  for (int i = 0; i < 10; ++i)
    hqs.push_back(
        AddHq("HQ", kSideSoviet, {10 + i, 5}, i < 4 ? kHqArmy : kHqCorps, hqs[1 + RandomBelow(std::min(i + 1, 5))]));
  // The HQs are all made by now, so the ids from here on belong to support units.
  const UnitId firstUnit = gUnitCount;
  for (ToeId toe : {artillery, construction, engineers, flak}) Attach(toe, stavka, 20);

  for (int round = 0; round < 5; ++round) {
    for (UnitId hq : hqs) {
      gUnits[hq].combatSupport = hq == stavka ? 0 : RandomBelow(5) - 1;
      gUnits[hq].airHq = RandomBelow(6) == 0;
    }
    for (UnitId id : IdRange(firstUnit, gUnitCount)) {
      SetUnitHq(id, hqs[RandomBelow(std::ssize(hqs))]);
      // About one unit in five is left with 15 of its 100 guns, to reach the branches that depend
      // on IsUnitAtFullStrength.
      gUnits[id].sqd[0].num = RandomBelow(5) == 0 ? 15 : 100;
    }
    RebuildHexStacks();
    const PlainDistribution plain;
    MoveSupportUnits(kSideSoviet);
    for (auto [id, hq] : plain.hqOf) ASSERT_EQ(gUnits[id].hhq, hq) << "unit " << id << " in round " << round;
  }
}

}  // namespace
}  // namespace qv
