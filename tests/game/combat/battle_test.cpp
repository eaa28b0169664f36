// Whole battles, from the order to the record.

#include "game/combat/battle.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>
#include <variant>

#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/combat/battle_context.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_save.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/scripts.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/undo.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/byte_stream.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "game/turn/turn_machine.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Gives the tests a defender and a way to read the combat messages. The inherited Attack runs a
// whole battle and hands back its record, and the tests then compare that record with the units,
// leaders and hexes in the global tables.
class Battle : public BattlefieldTest {
 protected:
  // Known well enough that no hasty attack on it is called off.
  UnitId AddDefender(int strengthPercent = 100) const {
    const UnitId id = AddDivisions(kSideSoviet, kTarget, 1).front();
    Weaken(id, strengthPercent);
    gUnits[id].detect = 9;
    return id;
  }

  // The lines that a player at that message level reads during the attack.
  std::vector<std::string> Watch(int level, const std::vector<UnitId>& attackers, AttackKind kind) {
    // The screen counts as shown until this method returns, when the old value comes back. The
    // message level is not put back, so it stays in force for later attacks in the same test.
    const ScopedValue shown(gCombatScreenShown, true);
    gPreferences.combatMessageLevel = level;
    frontend.combatMessages.clear();
    Attack(attackers, kind);
    std::vector<std::string> lines;
    for (const std::u16string& line : frontend.combatMessages) lines.push_back(ToNarrow(line));
    return lines;
  }

  static const std::vector<BattleItem>& HqRows(const battleRecord_s& battle, Side side) {
    // The side must have a section in the record, as the search result is used at once. The
    // reference points into the record, which must outlive it.
    return std::ranges::find(battle.sections, side, &BattleSection::side)->items;
  }
};

TEST_F(Battle, AttackCostsMovePointsByKindAndMotorization) {
  struct Case {
    AttackKind kind;
    int onFoot, motorized;
  };
  // Three divisions behind strong forts are meant to hold, because the second attack needs a hex
  // that is still defended.
  for (int i = 0; i < 3; ++i) AddDefender();
  gHexControl[kTarget].fortPoints = 250;
  // Fresh attackers are added for each kind, so the points are counted from full: 16 on foot and
  // 50 motorized. A deliberate attack leaves them 10 and 34.
  for (const Case& attack : {Case{AttackKind::Hasty, 2, 3}, Case{AttackKind::Deliberate, 6, 16}}) {
    const UnitId foot = AddDivisions(kSideAxis, kStart, 1).front();
    const UnitId tanks = AddTankDivision(kSideAxis, kStart, corps[kSideAxis]);
    Attack({foot, tanks}, attack.kind);
    EXPECT_EQ(gUnits[foot].cur, 16 - attack.onFoot);
    EXPECT_EQ(gUnits[tanks].cur, 50 - attack.motorized);
  }
  // An attack that was called off is priced like a deliberate one here, 16 points for motorized
  // units on a front of several turns.
  EXPECT_EQ(AttackMoveCost(AttackKind::CalledOff, kMotorizedMultiTurn), 16);
}

TEST_F(Battle, OnlyFitUnitsWithThePointsMayAttack) {
  const UnitId id = AddDivisions(kSideAxis, kStart, 1).front();
  gGame.attackKind = AttackKind::Deliberate;
  // The lambda keeps its own copy of the fit unit and puts it back before each change, so the
  // conditions are tested one at a time and their order doesn't matter.
  const auto mayAttackAfter = [id, fit = unit_s(gUnits[id])](auto change) {
    CopyUnit(id, fit);
    change(gUnits[id]);
    return CanUnitJoinAttack(id, kTarget);
  };
  EXPECT_TRUE(mayAttackAfter([](unit_s& unit) { unit.cur = 6; }));
  EXPECT_FALSE(mayAttackAfter([](unit_s& unit) { unit.cur = 5; }));
  EXPECT_FALSE(mayAttackAfter([](unit_s& unit) { unit.routed = 1; }));
  EXPECT_FALSE(mayAttackAfter([](unit_s& unit) { unit.frozen = 1; }));
  EXPECT_FALSE(mayAttackAfter([](unit_s& unit) { unit.wasStatic = 1; }));
  EXPECT_FALSE(mayAttackAfter([](unit_s& unit) { unit.loaded = kLoadedRail; }));
  EXPECT_TRUE(mayAttackAfter([id](unit_s&) { Weaken(id, 15); })) << "unready, but it has not moved";
  // The comma runs both steps: the unit is weakened and then loses one point. An unready unit may
  // attack from where it began its turn, but not after it has moved.
  EXPECT_FALSE(mayAttackAfter([id](unit_s& unit) { Weaken(id, 15), --unit.cur; }));

  // Two thirds of the 4 points that a major river costs under fire.
  AddRiver(kStart, kDirectionEast, /*major=*/true);
  // Two thirds of 4 is 2.67, cut to 2. With the 6 of a deliberate attack on foot that makes 8, so
  // 7 is one point short.
  EXPECT_TRUE(mayAttackAfter([](unit_s& unit) { unit.cur = 8; }));
  EXPECT_FALSE(mayAttackAfter([](unit_s& unit) { unit.cur = 7; }));
}

TEST_F(Battle, FarStrongerAttackTakesTheHex) {
  const std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 3);
  const UnitId defender = AddDefender();
  // Supply is traced after the units are placed, since the outcome for a beaten defender depends
  // on whether it is supplied.
  TraceSupply();
  // Switched on by hand, so that the last check can show that a battle takes the right to undo
  // away.
  gUndoAllowed = true;
  // Counted before the attack, because the record keeps the strength at the start of the battle
  // and the unit itself loses men in it.
  const int men = CountUnitMen(defender, false, true);

  const battleRecord_s battle = Attack(attackers, AttackKind::Deliberate);

  EXPECT_EQ(BattleResultName(battle.result), u"Retreated ");
  EXPECT_EQ(battle.men[kSideSoviet], men);
  EXPECT_EQ(battle.namedDefenders[0].id, defender);
  EXPECT_EQ(battle.namedDefenders[0].result, kBattleRetreated);
  // The attack comes from the west, so the beaten division must end up farther east.
  EXPECT_GT(gUnits[defender].x, kTarget.x);
  EXPECT_EQ(HexController(kTarget), kSideAxis);
  EXPECT_EQ(gUnits[defender].lost, 1);
  EXPECT_EQ(gUnits[attackers[2]].won, 1);
  EXPECT_EQ(gUnits[army[kSideAxis]].won, 1) << "once, however many of its units fought";
  EXPECT_EQ(gLeaders[gUnits[corps[kSideAxis]].leader].won, 1);
  // Credit and blame go up the chain: the leader of the corps wins, and the leader of the army
  // above the beaten division loses.
  EXPECT_EQ(gLeaders[gUnits[army[kSideSoviet]].leader].lost, 1);

  // When the battle is over nothing of it may stay behind for the next one: no marked fighters,
  // stage, defending side or working record. `battle` is a copy and still holds its figures.
  EXPECT_TRUE(FightingUnits().empty());
  EXPECT_EQ(gBattleStage, kStageNoBattle);
  EXPECT_EQ(gGame.defendSide, kSideNone);
  EXPECT_TRUE(CurrentBattle().IsFree());
  EXPECT_FALSE(gUndoAllowed);
}

TEST_F(Battle, FarWeakerAttackIsHalted) {
  const UnitId attacker = AddDivisions(kSideAxis, kStart, 1).front();
  const std::vector<UnitId> defenders = AddDivisions(kSideSoviet, kTarget, 3);
  gHexControl[kTarget].fortPoints = 150;

  EXPECT_THAT(Watch(1, {attacker}, AttackKind::Deliberate), Contains(StartsWith("Attack halted at range ")));
  // The first battle of a test is filed at index 1. Watch returns just the messages, so the record
  // is read from the list.
  EXPECT_EQ(BattleResultName(gBattles[1].result), u"Held ");
  EXPECT_EQ(HexController(kTarget), kSideSoviet);
  EXPECT_EQ(gUnits[attacker].lost, 1);
  EXPECT_EQ(gUnits[defenders[0]].won, 1);
}

TEST_F(Battle, MessageLevelsShowKillsAndThenSingleShots) {
  const auto tankBattle = [this](int level) {
    // An earlier battle may have taken the hex, so it is made Soviet land again before new tanks
    // are put there.
    AddLand(kTarget, kTarget, kSideSoviet);
    AddTankDivision(kSideSoviet, kTarget, corps[kSideSoviet]);
    // The Axis division is created while the arguments are evaluated, thus before Watch clears the
    // messages and attacks.
    return Watch(level, {AddTankDivision(kSideAxis, kStart, corps[kSideAxis])}, AttackKind::Deliberate);
  };
  const auto kill = Contains(ContainsRegex(" destroyed by .* - range [0-9]+,pen [0-9]+, arm [0-9]+"));
  const auto shot = Contains(ContainsRegex(" firing at .*\\(AP\\)"));
  // Level 4 reports what was destroyed but no single shots; level 6 adds the shots themselves,
  // such as those marked AP.
  EXPECT_THAT(tankBattle(4), testing::AllOf(kill, Not(shot)));
  EXPECT_THAT(tankBattle(6), shot);
}

TEST_F(Battle, EngineersOfADeliberateAttackReduceTheFort) {
  constexpr int kEngineerClass = 19;
  const std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 3);
  // The class is changed on the element that the battalions are built from, so it holds for each
  // of the three battalions that are added next.
  gGroundElements[ElementOf(kSideAxis, Arm::EngineerSquad)].type = kEngineerClass;
  for (UnitId id : attackers) AddEngineerBattalion(kSideAxis, id);
  AddDefender();
  gHexControl[kTarget].fortPoints = 100;
  // The units were attached after they were created, so the stacks are built anew before the
  // battle looks up who stands in the hex.
  RebuildHexStacks();

  // The 100 points are two levels of 50, so losing one leaves level 1.
  EXPECT_THAT(Watch(1, attackers, AttackKind::Deliberate), Contains(HasSubstr("Defender fort level reduced to 1")));
  EXPECT_GT(gBattles[1].engineerFigure, 0);
}

TEST_F(Battle, RecordListsEachSidesUnitsUnderTheirHqsAndMarksTheCommander) {
  std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 2);
  // A second corps under the same army makes the record show two Axis HQs, one of which commands.
  // The third division belongs to it.
  const UnitId otherCorps = AddHq("Other Corps", kSideAxis, {105, 198}, kHqCorps, army[kSideAxis]);
  attackers.push_back(AddInfantryDivision(kSideAxis, kStart, otherCorps));
  AddEngineerBattalion(kSideAxis, attackers[0]);
  AddDefender();
  RebuildHexStacks();

  const battleRecord_s battle = Attack(attackers, AttackKind::Deliberate);

  ASSERT_EQ(HqRows(battle, kSideAxis).size(), 2);
  for (const BattleItem& row : HqRows(battle, kSideAxis)) {
    const auto& hq = std::get<BattleItemGroundHQ>(row.detail);
    const bool commands = hq.hq == corps[kSideAxis];
    EXPECT_EQ(hq.designated, commands);
    // The commander's corps leads its units at full value; a corps that merely shares its army
    // comes to 94.
    EXPECT_EQ(hq.commandPercent, commands ? 100 : 94);
    // The commanding corps has two divisions and an attached battalion, yet two child rows, so the
    // battalion gets no row of its own beside the divisions.
    EXPECT_EQ(row.children.size(), commands ? 2 : 1);
  }
  EXPECT_EQ(HqRows(battle, kSideSoviet).size(), 1);
  const BattleSideTotals& totals = gBattleStats[1].totals[kSideAxis];
  // Three divisions and one battalion fought, but the battalion is attached and doesn't count as a
  // unit on the map.
  EXPECT_EQ(totals.unitsInBattle, 4);
  EXPECT_EQ(totals.onMapUnits, 3);
  EXPECT_EQ(totals.averageMorale, 70);
}

TEST_F(Battle, SurroundedDefenderWithoutSupplySurrenders) {
  const std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 3);
  const UnitId defender = AddDefender();
  const UnitId guns = AddArtilleryRegiment(kSideSoviet, defender);
  // The ring has to be closed before supply is traced, or the defender would still be found
  // supplied.
  Surround(kTarget);
  TraceSupply();
  // The test rests on this, so it stops here if the pocket is still supplied; a retreat would then
  // be no fault of the battle.
  ASSERT_EQ(gUnits[defender].inSupply, 0);
  // The attached guns surrender with their division, so their men belong to the expected loss too.
  const int men = CountUnitMen(defender, false, true) + CountUnitMen(guns, false, true);

  const battleRecord_s battle = Attack(attackers, AttackKind::Deliberate);

  EXPECT_EQ(battle.result, kBattleSurrendered);
  EXPECT_EQ(battle.namedDefenders[0].result, kBattleSurrendered);
  // An x of 0 means that the unit is off the map.
  EXPECT_EQ(gUnits[defender].x, 0);
  EXPECT_EQ(battle.menLost[kSideSoviet], men);
  // Some men fall in the fight before the surrender, so the prisoners are more than half of the
  // total and not the whole of it.
  EXPECT_GT(gGame.menLosses[kSideSoviet].captured, men / 2);
  EXPECT_EQ(HexController(kTarget), kSideAxis);
}

TEST_F(Battle, EveryElementThatAUnitLosesIsInTheLossTables) {
  const std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 3);
  const UnitId defender = AddDefender();
  gUnits[defender].morale = 45;
  TraceSupply();
  // A lambda, so that the same three divisions can be counted before and after the battle.
  const auto elements = [&] { return ElementsOf(attackers[0]) + ElementsOf(attackers[1]) + ElementsOf(attackers[2]); };
  // This pair has no slot for a neutral side: the Axis comes first and the Soviets second.
  const SidePair<int> before{{elements(), ElementsOf(defender)}};

  Attack(attackers, AttackKind::Deliberate);

  // What is gone from the units must equal what was booked, on both sides. A loss booked twice or
  // left out makes the two differ.
  EXPECT_EQ(before[kSideAxis] - elements(), ElementsBookedAsLost(kSideAxis));
  EXPECT_EQ(before[kSideSoviet] - ElementsOf(defender), ElementsBookedAsLost(kSideSoviet));
}

TEST_F(Battle, AlertLeadersCallOffAHastyAttackOnAnUnknownEnemy) {
  const UnitId attacker = AddDivisions(kSideAxis, kStart, 1).front();
  // Made without AddDefender, which would raise its detection to 9 and so keep the attack from
  // being called off.
  const UnitId defender = AddDivisions(kSideSoviet, kTarget, 1).front();
  // Both the corps and the army leader get a high initiative, so that the attack is very likely to
  // be stopped.
  for (UnitId hq : {corps[kSideAxis], army[kSideAxis]}) gLeaders[gUnits[hq].leader].initiative = 9;

  const battleRecord_s battle = Attack({attacker}, AttackKind::Hasty);

  EXPECT_EQ(battle.result, kBattleScouted);
  // A scouted hex is no battle won or lost: no unit's record, morale or hex delay changes.
  EXPECT_EQ(gUnits[attacker].lost + gUnits[defender].won, 0);
  EXPECT_EQ(gUnits[attacker].morale, 70);
  EXPECT_EQ(gHexes[kTarget].battleDelay, 0);
}

TEST_F(Battle, GunsTwoHexesAwayBombardButDecideNothing) {
  // One hex farther back than the usual start, which puts it two hexes from the target.
  const UnitId guns = AddDivisions(kSideAxis, {kStart.x - 1, kStart.y}, 1).front();
  const UnitId defender = AddDefender(20);
  EXPECT_TRUE(Attack({guns}, AttackKind::Deliberate).IsFree()) << "infantry cannot reach";

  // The type belongs to the table of organization and not to the unit, so the same division can
  // now fire from two hexes away. The attack above left no battle, so it can be ordered again.
  gObList[gUnits[guns].type].type = kToeTypeArtillery;
  const battleRecord_s battle = Attack({guns}, AttackKind::Deliberate);
  EXPECT_FALSE(battle.IsFree());
  EXPECT_EQ(battle.result, kBattleHeld);
  // Even a defender at a fifth of its strength stays in place, and neither a win nor a loss is
  // noted for it.
  EXPECT_EQ(gUnits[defender].hex(), kTarget);
  EXPECT_EQ(gUnits[defender].won + gUnits[defender].lost, 0);
}

TEST_F(Battle, GarrisonFightsInPlaceOfItsFortAndAnEmptyFortFallsForFree) {
  const ToeId fortToe = AddToe("City Fort", kNationSovietUnion, {}, kToeTypeFort, kToeClassCityFort);
  const std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 3);
  const UnitId fort = AddUnit("Kremlin", fortToe, kTarget);
  // The garrison has no hex of its own, as the attachment to the fort puts it in the battle. The
  // stacks and then supply are worked out once that link is set.
  const UnitId garrison = AddDivisions(kSideSoviet, {}, 1).front();
  gUnits[garrison].attachedToFort = fort;
  RebuildHexStacks();
  TraceSupply();

  EXPECT_EQ(Attack(attackers, AttackKind::Deliberate).result, kBattleRetreated);
  // The retreat gives the garrison a hex again and cuts its link to the fort, which is removed
  // from the map.
  EXPECT_GT(gUnits[garrison].x, kTarget.x);
  EXPECT_EQ(gUnits[garrison].attachedToFort, 0);
  EXPECT_EQ(gUnits[fort].x, 0);

  // The hex was just taken, so it is given back to the Soviets before a fort without a garrison is
  // put there.
  AddLand(kTarget, kTarget, kSideSoviet);
  AddUnit("Empty", fortToe, kTarget);
  const int points = gUnits[attackers[0]].cur;
  Attack(attackers, AttackKind::Deliberate);
  // No fight takes place for an empty fort, so the attackers keep their move points although the
  // hex changes hands.
  EXPECT_EQ(gUnits[attackers[0]].cur, points);
  EXPECT_EQ(HexController(kTarget), kSideAxis);
}

TEST_F(Battle, NothingIsFoughtOnceTheScenarioIsOver) {
  AddDefender();
  // The last turn itself already counts as over. The order leaves no record and no attackers
  // waiting in the list.
  gGame.turn = gGame.lastTurn;
  EXPECT_TRUE(Attack(AddDivisions(kSideAxis, kStart, 1), AttackKind::Hasty).IsFree());
  EXPECT_EQ(gGame.battleAttackers.count, 0);
}

TEST_F(Battle, FirstTurnAttackOfAHumanIsRecordedForTheComputer) {
  const std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 2);
  AddDefender();
  gGame.turn = 1;
  Attack(attackers, AttackKind::Deliberate);
  // Asserted, because the next line reads the first entry.
  ASSERT_EQ(gRecordedScriptCount, 1);
  const recordedOrder_s& order = gRecordedScript[0];
  // The order keeps the target hex and the attackers in the order in which they were given; a 0
  // follows the last unit.
  EXPECT_THAT((std::vector<int>{order.kind, order.x, order.y, order.units[0], order.units[1], order.units[2]}),
              ElementsAre(52, kTarget.x, kTarget.y, attackers[0], attackers[1], 0));
}

TEST_F(Battle, LandingThatWinsComesAshoreAndOneThatLosesStaysAtSea) {
  AddSea(kStart, kStart);
  const UnitId defender = AddDefender();
  // Each call lands a new division that is loaded at sea, with its strength as the one difference,
  // and returns its id so that the tests can see where it ended up.
  const auto land = [&](int strengthPercent) {
    const UnitId marines = AddDivisions(kSideAxis, kStart, 1).front();
    Weaken(marines, strengthPercent);
    gUnits[marines].loaded = kLoadedSea;
    gGame.mapMode = MapMode::Amphibious;
    Attack({marines}, AttackKind::Deliberate);
    return marines;
  };
  TraceSupply();

  // At 12 percent the marines lose and stay loaded in their sea hex, so they are still there when
  // the second landing starts.
  const UnitId thrownBack = land(12);
  EXPECT_EQ(gUnits[thrownBack].hex(), kStart);
  EXPECT_EQ(gUnits[thrownBack].loaded, kLoadedSea);

  Weaken(defender, 50);
  const UnitId ashore = land(100);
  EXPECT_EQ(gUnits[ashore].hex(), kTarget);
  EXPECT_EQ(gUnits[ashore].loaded, kLoadedNone);
  // Coming ashore uses up the rest of the move.
  EXPECT_EQ(gUnits[ashore].cur, 0);
  EXPECT_EQ(HexController(kTarget), kSideAxis);
}

TEST_F(Battle, DropOnAWeakDefenderTakesTheHex) {
  const UnitId defender = AddDefender();
  Weaken(defender, 20);
  // The dropped division already stands in the target hex, beside its enemy, instead of in a
  // neighbouring one.
  gAirborneBattleUnit = AddDivisions(kSideAxis, kTarget, 1)[0];
  // ResolveBattle is called directly here, so the list of defenders, the map mode and the kind of
  // attack are set by hand first.
  gGame.battleDefenders.Clear();
  gGame.battleDefenders.Add(defender, true);
  gGame.mapMode = MapMode::AirTransport;
  gGame.attackKind = AttackKind::Deliberate;

  ResolveBattle(kSideAxis, kSideSoviet, kTarget);

  EXPECT_EQ(HexController(kTarget), kSideAxis);
  EXPECT_EQ(gUnits[gAirborneBattleUnit].hex(), kTarget);
  EXPECT_NE(gUnits[defender].hex(), kTarget);
}

// The Axis corps has its bombers fly into the attack, and the division's eight guns fire at them: the record lists
// the bombers under the air HQ that serves the corps, and the guns on the Soviet side.
TEST_F(Battle, AirSupportListsItsBombersUnderTheirAirHqAndTheFlakThatMetThem) {
  const UnitId defender = AddDefender();
  const ElementId flak = AddElement("37mm Flak", kFieldGunClass, kNationSovietUnion, AddDevice("37mm AA", kDeviceFlak));
  // The guns go into the second slot, so the infantry in the first stays as it was.
  gUnits[defender].sqd[1] = {.u = static_cast<std::int16_t>(flak), .num = 8};
  const UnitId airHq = AddHq("Luftflotte 2", kSideAxis, {104, 200}, kHqArmy);
  gUnits[airHq].airHq = 1;
  AddLeader("Kesselring", kNationGermany, airHq, /*rating=*/99);  // who commits his bombers for certain
  const AircraftId heinkel = AddAircraft("He 111", kAircraftLevelBomber);
  // The base answers to the air HQ, and the group is stationed at that base. This chain is what
  // lets the record list the bombers under that HQ.
  const UnitId field = AddAirBase(AddCity("Field", {106, 200}, kSideAxis), airHq);
  const AirGroupId group = AddAirGroup("KG 53", heinkel, field, 12);
  const DirectiveId support = AddAirDirective();
  gAirTask[support].airHq = airHq;
  gAirTask[support].type = kDirectiveGroundSupport;
  gAirTask[support].altitude = 9000;
  // The directive gets its target, the hex of the corps, before the group is assigned to it.
  ChangeGroundSupportDirective(support, GetUnitHex(corps[kSideAxis]));
  AssignGroupToAirDirective(support, group, /*refresh=*/false);
  // Ground support is switched on for the side as a whole; the directive alone is set up per air
  // HQ.
  gGame.groundSupport[kSideAxis] = true;

  const battleRecord_s fought = Attack(AddDivisions(kSideAxis, kStart, 3), AttackKind::Deliberate);

  UnitId listedAirHq = 0;
  std::map<AircraftId, int> aircraft;
  std::map<ElementId, int> guns;
  for (const BattleSection& section : fought.sections) {
    for (const BattleItem& row : section.items) {
      // Bombers are found one level down, as children of the air HQ's row, while flak guns have
      // rows of their own in a section. Counts are summed by type, so several rows of one type are
      // added together.
      if (std::holds_alternative<BattleItemAirHQ>(row.detail) && section.side == kSideAxis) {
        listedAirHq = row.GetId();
        for (const BattleItem& child : row.children) {
          if (const auto* air = std::get_if<BattleItemAirUnit>(&child.detail)) aircraft[air->model] += air->count;
        }
      } else if (const auto* gun = std::get_if<BattleItemFlak>(&row.detail); gun && section.side == kSideSoviet) {
        guns[gun->element] += gun->count;
      }
    }
  }
  ASSERT_GT(fought.bombers[kSideAxis], 0) << "the bombers flew";
  EXPECT_EQ(listedAirHq, airHq);
  // Comparing whole maps shows two things at once: the count matches the bombers that flew, and no
  // other type is listed.
  EXPECT_EQ(aircraft, (std::map<AircraftId, int>{{heinkel, fought.bombers[kSideAxis]}}));
  EXPECT_EQ(guns, (std::map<ElementId, int>{{flak, 8}}));
  EXPECT_EQ(fought.bombMissions[kSideAxis], 1) << "the battle's details count the group's bombing mission";
  EXPECT_EQ(fought.escortMissions[kSideAxis], 0);
}

TEST_F(Battle, RecordSurvivesASaveAndGoesInTheAttackersNextLogisticsPhase) {
  const UnitId defender = AddDefender();
  const battleRecord_s fought = Attack(AddDivisions(kSideAxis, kStart, 3), AttackKind::Deliberate);

  ByteWriter out;
  WriteAllBattles(out);
  EXPECT_EQ(out.Size(), BattleListSize());
  // The list is emptied between writing and reading, so what is found afterwards must come from
  // the bytes.
  ResetBattleList();
  ByteReader in(out.Bytes());
  ASSERT_TRUE(ReadAllBattles(in));
  EXPECT_EQ(gBattles[1].result, fought.result);
  EXPECT_EQ(FindNameInBattle(gBattles[1], defender), u"1st Rifle Division");

  // True while at least one slot of the list holds a battle.
  const auto isListed = [] { return !std::ranges::all_of(gBattles, &battleRecord_s::IsFree); };
  // The first call passes the turn to the defender, the second back to the attacker, whose
  // logistics phase clears the battle.
  EndTurnAtOnce();
  EXPECT_TRUE(isListed()) << "the defender may still look at it";
  EndTurnAtOnce();
  EXPECT_FALSE(isListed());
}

// A battle keeps a list of the units that it marks, and a checked build compares every answer from it with a scan of
// all units. Reserves, attachments and units elsewhere put that list to the test in battles of every kind.
TEST_F(Battle, FightersFoundFromTheBattlesOwnListAreThoseThatAScanFinds) {
  // The fixed seed makes each run draw the same layout and battles, so a failure can be repeated.
  std::mt19937 layout(17);
  const auto below = [&layout](int n) { return static_cast<int>(layout() % static_cast<unsigned>(n)); };
  for (int side : {kSideAxis, kSideSoviet}) {
    for (int i = 0; i < 3; ++i) AddArtilleryRegiment(side, corps[side]);
  }
  for (int i = 0; i < 40; ++i) {
    const Side side = i % 2 == 0 ? kSideAxis : kSideSoviet;
    // The draws inside the braces are made from left to right, so x comes before y. Axis tanks
    // stand up to 5 hexes west of the start, Soviet ones 1 to 6 east of the target, and both
    // within 4 rows of it.
    const Hex hex{(side == kSideAxis ? kStart.x - below(6) : kTarget.x + 1 + below(6)), kTarget.y - 4 + below(9)};
    const UnitId id = AddTankDivision(side, hex, corps[side]);
    if (below(2) == 0) gGame.unitStatus[id] = UnitStatus::Reserve;
  }
  const std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 3);
  const UnitId defender = AddDefender();
  std::vector<unit_s> fresh;
  // Saved once the last unit has been added. The copies are put back by counting from id 1, so
  // they must be stored in id order without gaps.
  for (UnitId id : CountedUnitIds()) fresh.push_back(gUnits[id]);

  for (int battle = 0; battle < 12; ++battle) {
    // Each battle starts from the same units. The hex is made Soviet again, the defender is
    // weakened to between 40 and 100 percent, and the stacks and supply are worked out last,
    // because they depend on what was restored.
    for (UnitId id = 1; const unit_s& unit : fresh) CopyUnit(id++, unit);
    AddLand(kTarget, kTarget, kSideSoviet);
    Weaken(defender, 40 + below(61));
    RebuildHexStacks();
    TraceSupply();
    // Takes the first one, two or three divisions, so attacks of different sizes are tried.
    const std::vector<UnitId> ordered(attackers.begin(), attackers.begin() + 1 + below(3));
    // Battles 0, 3, 6 and 9 are hasty, the other eight deliberate.
    const battleRecord_s fought = Attack(ordered, battle % 3 == 0 ? AttackKind::Hasty : AttackKind::Deliberate);
    EXPECT_FALSE(fought.IsFree());
    // Marks left from one battle would put the wrong units into the next one's list.
    EXPECT_TRUE(FightingUnits().empty());
  }
}

}  // namespace
}  // namespace qv
