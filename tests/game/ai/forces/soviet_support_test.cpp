/*
 * Checks how Soviet divisions and corps draw support units from higher headquarters and when they
 * give them back, together with the fort and suffix lookups. The fixture puts an army under STAVKA
 * on traced ground; tests add formations under the army and spare units under STAVKA. A transfer
 * shows in a unit's hhq field, which holds the id of its headquarters, so most checks compare that
 * field after one or more passes. Transfers last, so later calls in a test start from what earlier
 * ones assigned.
 */
#include "game/ai/forces/soviet_support.h"

#include <tuple>

#include "game/ai/forces/hq_support.h"
#include "game/ai/front/front_records.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// A Soviet army on the network facing German ground, with STAVKA's spare support units off the map.
class SovietSupportTest : public GameTest {
 protected:
  SovietSupportTest() {
    AddLand({100, 100}, {129, 130}, kSideAxis);
    AddLand({130, 100}, {160, 130}, kSideSoviet);
    TraceNetwork({100, 100}, {160, 130}, 2000);
    rifle_ = AddElement("Rifle Squad", kRifleSquadClass, kNationSovietUnion);
    tank_ = AddElement("T-34", kMediumTankClass, kNationSovietUnion);
    gGroundPools[kNationSovietUnion][tank_] = 5000;
    stavka_ = AddHq("STAVKA", kSideSoviet, {159, 129}, kHqHighCommand);
    army_ = AddHq("5th Army", kSideSoviet, {140, 115}, kHqArmy, stavka_);
    gGame.side = kSideSoviet;
  }

  // Reuses a template that already has this suffix, so units of one name share it. In that case
  // the type and class passed in are ignored.
  ToeId Toe(std::string_view suffix, int type, int obClass) {
    const ToeId found = FindToeByNameForTest(suffix);
    return found > 0 ? found : AddToe(suffix, kNationSovietUnion, {{rifle_, 10}}, type, obClass);
  }
  static ToeId FindToeByNameForTest(std::string_view suffix) {
    // Ids are searched from 1, which leaves 0 free to mean that nothing was found. The whole
    // suffix must match.
    for (ToeId id = 1; id < gObList.size(); ++id) {
      if (gObList[id].type > 0 && gObList[id].suffix.view() == suffix) return id;
    }
    return 0;
  }
  UnitId Formation(std::string_view suffix, Hex hex = {130, 115}, UnitId hq = 0) {
    // Zero stands for the army because a default argument cannot name a non-static member.
    return AddUnit("1st", Toe(suffix, kToeTypeInfantry, kToeClassCombat), hex, hq > 0 ? hq : army_);
  }
  UnitId Spare(std::string_view suffix, UnitId hq = 0) {
    // Hex {0, 0} keeps the spare unit off the map, under STAVKA unless another headquarters is
    // given.
    return AddUnit("2nd", Toe(suffix, kToeTypeArmor, kToeClassSupport), {0, 0}, hq > 0 ? hq : stavka_);
  }

  ElementId rifle_ = 0;
  ElementId tank_ = 0;
  UnitId stavka_ = 0;
  UnitId army_ = 0;
};

TEST_F(SovietSupportTest, ARifleDivisionTakesOneSupportUnitAndOnlyOnTheSovietTurn) {
  const UnitId division = Formation("Rifle Division", {145, 115});
  const UnitId tanks = Spare("Separate Tank Regiment");
  const UnitId more = Spare("Separate Tank Battalion");
  gGame.side = kSideAxis;
  AssignSovietSupportToUnit(division);
  EXPECT_EQ(gUnits[tanks].hhq, stavka_);

  gGame.side = kSideSoviet;
  AssignSovietSupportToUnit(division);
  // The second call shows that the limit of one counts units taken earlier: the battalion must
  // stay with STAVKA.
  AssignSovietSupportToUnit(division);
  EXPECT_EQ(std::tuple(int{gUnits[tanks].hhq}, int{gUnits[more].hhq}), std::tuple(division, stavka_));
}

TEST_F(SovietSupportTest, ACorpsTakesUpToThree) {
  const UnitId corps = Formation("Rifle Corps", {145, 115});
  // A fourth candidate for three places. The date is in December, when ski troops may be assigned,
  // so it is the limit and not the season that leaves it behind.
  const UnitId skis = Spare("Ski Battalion");
  const UnitId spares[] = {Spare("Tank Brigade"), Spare("Separate Tank Regiment"), Spare("Separate Tank Battalion")};
  SetDate(1942, 12, 1);
  AssignSovietSupportToUnit(corps);
  for (const UnitId spare : spares) EXPECT_EQ(gUnits[spare].hhq, corps);
  EXPECT_EQ(gUnits[skis].hhq, stavka_);
}

TEST_F(SovietSupportTest, AnIneligibleCorpsHandsItsUnitsOnTheMapToItsHq) {
  const UnitId corps = Formation("Tank Corps", {145, 115});
  const UnitId first = Formation("Tank Brigade", {146, 115}, corps);
  const UnitId second = Formation("Tank Brigade", {146, 116}, corps);
  // Only the corps' own hex loses its trace. The brigades stand on traced hexes, yet they still
  // pass to the army above the corps.
  gSupplyTrace(145, 115) = 0;
  AssignSovietSupportToUnit(corps);
  EXPECT_EQ(std::tuple(int{gUnits[first].hhq}, int{gUnits[second].hhq}), std::tuple(army_, army_));
}

TEST_F(SovietSupportTest, SkiTroopsGoHomeInSummerAndAreAskedForOnlyInWinter) {
  const UnitId division = Formation("Rifle Division", {145, 115});
  const UnitId skis = Spare("Ski Battalion", division);
  const UnitId spare = Spare("Ski Battalion");
  gGroundPools[kNationSovietUnion][tank_] = 0;
  SetDate(1942, 6, 1);
  AssignSovietSupportToUnit(division);
  EXPECT_EQ(std::tuple(int{gUnits[skis].hhq}, int{gUnits[spare].hhq}), std::tuple(stavka_, stavka_));

  SetDate(1942, 12, 1);
  AssignSovietSupportToUnit(division);
  // Exactly one of the two battalions should move to the division. Comparing the sum accepts
  // either one, so the test does not depend on which is picked.
  EXPECT_EQ(gUnits[skis].hhq + gUnits[spare].hhq, stavka_ + division);
}

TEST_F(SovietSupportTest, TheFrontPassWaitsForContactAnActiveFrontAndTheAutumnOf1941) {
  const UnitId corps = Formation("Rifle Corps");  // next to the German line
  AddDivision(kSideAxis, {129, 115});
  const UnitId brigade = Spare("Tank Brigade");
  const UnitId tanks = Spare("Separate Tank Regiment");
  const UnitId guns = Spare("Light SU Regiment");
  // Puts the corps on front 1, the same front whose record is switched to attack further down.
  gUnits[corps].front = 1;
  BuildHqSupportTally();

  // Each step changes one condition and keeps the earlier transfers. The corps gets the guns on a
  // quiet front, the tank regiment once the front attacks and the brigade when September comes,
  // which makes three units in all.
  SetDate(1941, 8, 1);
  AssignSovietSupportToFrontUnits();
  // The front is quiet: only the request that needs no active front is made.
  EXPECT_EQ(std::tuple(int{gUnits[brigade].hhq}, int{gUnits[tanks].hhq}, int{gUnits[guns].hhq}),
            std::tuple(stavka_, stavka_, corps));

  gFrontRecords[1].mode = FrontMode::Attack;
  AssignSovietSupportToFrontUnits();
  EXPECT_EQ(std::tuple(int{gUnits[brigade].hhq}, int{gUnits[tanks].hhq}), std::tuple(stavka_, corps));

  SetDate(1941, 9, 1);
  AssignSovietSupportToFrontUnits();
  EXPECT_EQ(gUnits[brigade].hhq, corps);
}

TEST_F(SovietSupportTest, FortsAcrossTheLineCountOnlyWhereTheyCanBeAttacked) {
  gHexControl[Hex{129, 115}].fortPoints = 120;
  gHexControl[Hex{129, 116}].fortPoints = 40;
  EXPECT_TRUE(HasEnemyFortifiedNeighbour({130, 115}, kSideSoviet));
  // The answer is the largest single value, 120, and not the 160 of both hexes together.
  EXPECT_EQ(MaxEnemyFortValueAcrossHexsides({130, 115}, kSideSoviet), 120);
  EXPECT_FALSE(HasEnemyFortifiedNeighbour({140, 115}, kSideSoviet));
  // Asked for the Axis side, the same forts are its own and count for nothing.
  EXPECT_EQ(MaxEnemyFortValueAcrossHexsides({130, 115}, kSideAxis), 0);
}

TEST_F(SovietSupportTest, SappersAreTakenFromTheHighestHqFirstWhenTheyAreNotSpent) {
  const UnitId division = Formation("Rifle Division", {145, 115});
  const UnitId underArmy = Spare("Sapper Regiment", army_);
  const UnitId underStavka = Spare("Sapper Regiment");
  // One of ten squads is left. STAVKA's regiment would come first by rank, so being spent is what
  // passes the choice on to the army's regiment.
  gUnits[underStavka].sqd[0].num = 1;  // spent
  EXPECT_EQ(TakeUnitFromOtherHq(division, "Sapper Regiment"), underArmy);
  EXPECT_EQ(gUnits[underArmy].hhq, division);
  // "Rifle" finds the "Rifle Division", so part of the suffix is enough for this count.
  EXPECT_EQ(CountOnMapUnitsWithSuffix(kNationSovietUnion, "Rifle"), 1);
}

}  // namespace
}  // namespace qv
