/*
 * Tests the list of battle records: how records are allocated, dropped and renumbered, how a
 * record's sections are built and merged, and how the list and its statistics are stored as bytes
 * and read back. Battles start at record 1, so gBattleCount is one more than the last index in
 * use. Statistics lie in gBattleStats under the same index and must move with their record. The
 * readers must refuse damaged bytes, and the Read helper passes only when no byte is left over.
 */
#include "game/combat/record/battle_record.h"

#include "game/combat/battle_context.h"
#include "game/combat/record/battle_save.h"
#include "game/combat/record/battle_stats.h"
#include "game/save/byte_stream.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using Bytes = std::vector<std::uint8_t>;

class BattleRecordTest : public GameTest {
 protected:
  // Its row number tells it from the others.
  static battleRecord_s& AddBattle(int attacker, int result, int group = 0) {
    gCurrentBattle = AllocateBattleRecord();
    battleRecord_s& battle = CurrentBattle();
    // An x other than 0 keeps the record in use; a record whose x is 0 counts as free.
    battle.x = 10;
    battle.y = gCurrentBattle % kMapRows;
    battle.attackerSide = attacker;
    battle.result = result;
    battle.group = group;
    battle.turn = gGame.turn;
    return battle;
  }

  static std::vector<int> Survivors() {
    std::vector<int> rows;
    for (int index = 1; index < gBattleCount; ++index) rows.push_back(gBattles[index].y);
    return rows;
  }

  static std::vector<int> IdsOf(const std::vector<BattleItem>& rows) {
    std::vector<int> ids;
    for (const BattleItem& row : rows) ids.push_back(row.GetId());
    return ids;
  }

  static void AddBattleWithEveryKindOfRow() {
    battleRecord_s& battle = AddBattle(kSideAxis, kBattleRouted, 1);
    battle.attackerValue = 1234;
    battle.namedDefenders[2] = {7, kBattleRouted};
    battle.concealed = 1;
    CreateBattleSection(battle, GroundUnitSection{}, kSideAxis).items = {
        {BattleItemGroundHQ{{3, u"VII", 4, kNationItaly}, 90, true},
         {{BattleItemGroundUnit{7, u"1st", 55, true, true}, {}}}}};
    CreateBattleSection(battle, AirUnitSection{}, kSideAxis).items = {
        {BattleItemAirHQ{{5, u"", 0, 1}}, {{BattleItemAirUnit{2, 30}, {}}}}};
    CreateBattleSection(battle, FlakSection{}, kSideSoviet).items = {{BattleItemFlak{9, 12}, {}}};
    CreateBattleSection(battle, AircraftOnGroundSection{}, kSideSoviet).items = {
        {BattleItemAircraftOnGround{2, 9, 1}, {}}};
    CreateBattleSection(battle, CityBombSection{44}, kSideSoviet).items = {{BattleItemFactory{3, -2, 10, 5, 20}, {}}};
    CreateBattleSection(battle, SurrenderedUnitSection{u"8th", kNationPoland}, kSideSoviet);
  }

  static Bytes Written(void (*write)(ByteWriter&)) {
    ByteWriter out;
    write(out);
    return {out.Bytes().begin(), out.Bytes().end()};
  }

  static bool Read(bool (*read)(ByteReader&), std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    return read(in) && in.Remaining() == 0;
  }
};

TEST_F(BattleRecordTest, FreeRecordIsReusedAndAFullListGivesUpItsFirst) {
  EXPECT_EQ(AllocateBattleRecord(), 1);
  EXPECT_EQ(gBattleCount, 2);
  for (int i = 1; i < kMaxBattles; ++i) AddBattle(kSideAxis, kBattleHeld);
  // Freed by its x alone, record 7 is taken before the list gives up any. With none free, record 1
  // is cleared and handed out again, and the count stays at its limit.
  gBattles[7].x = 0;
  AddBattle(kSideAxis, kBattleHeld);
  EXPECT_EQ(gCurrentBattle, 7);
  EXPECT_EQ(AllocateBattleRecord(), 1);
  EXPECT_TRUE(gBattles[1].IsFree());
  EXPECT_EQ(gBattleCount, kMaxBattles);
}

TEST_F(BattleRecordTest, LogisticsPhaseDropsTheSidesRecordsAndRenumbersTheRest) {
  AddBattle(kSideAxis, kBattleHeld);
  AddBattle(kSideSoviet, kBattleAirCombat, 1);
  AddBattle(kSideAxis + kSurrenderSideOffset, kBattleSurrendered);
  AddBattle(kSideSoviet, kBattleCityBombed, 1);
  AddBattle(kSideAxis, kBattleAirCombat, 4);
  AddBattle(kSideAxis, kBattleNavalAttack);
  AddBattle(kSideSoviet, kBattleAirCombat, 6);
  gBattleStats[5].totals.axis.readyElements = 55;

  ++gGame.turn;
  ClearPlayerBattles(kSideAxis);
  // Records 1 to 3 go, and 4 to 7 become 1 to 4. Group numbers follow: group 4 is now 1 and 6 is
  // now 3, while record 4 loses its group because record 1 is gone. The statistics of 5 move to 2
  // in the same way.
  EXPECT_EQ(Survivors(), (std::vector{4, 5, 6, 7}));
  EXPECT_EQ(gBattles[1].group, 0);
  EXPECT_EQ(gBattles[2].group, 1);
  EXPECT_EQ(gBattles[4].group, 3);
  EXPECT_EQ(gBattleStats[2].totals.axis.readyElements, 55);
  ++gGame.turn;
  ClearPlayerBattles(kSideAxis);
  // A turn later the naval attack goes too, and with it record 7, which was grouped under it.
  EXPECT_EQ(Survivors(), (std::vector{4, 5}));
}

TEST_F(BattleRecordTest, SurrenderLeavesARecordWithTheUnitsNameAndMen) {
  AddLand({5, 5}, {20, 20}, kSideAxis, kTerrainSwamp);
  const UnitId unit = AddDivision(kSideSoviet, {10, 11});
  EXPECT_EQ(AddSurrenderSection(unit), 2);
  const battleRecord_s& battle = gBattles[1];
  EXPECT_EQ(battle.attackerSide, 12);
  EXPECT_EQ(BattleResultName(battle.result), u"Surrender ");
  EXPECT_EQ(battle.menLost[kSideSoviet], 3000);
  EXPECT_EQ(battle.terrain, kTerrainSwamp);
  EXPECT_EQ(battle.year, 1942);
  EXPECT_EQ(FindNameInBattle(battle, unit), u"104th Rifle Division");
}

TEST_F(BattleRecordTest, SectionsListFightingUnitsUnderTheirHqsCommanderFirst) {
  AddLand({5, 5}, {20, 20}, kSideAxis);
  const UnitId helping = AddHq("V Corps", kSideAxis, {8, 8});
  const UnitId commanding = gBattleCommander[kSideAxis] = AddHq("VII Corps", kSideAxis, {8, 9});
  gUnits[commanding].nat = kNationRumania;
  const UnitId first = AddDivision(kSideAxis, {10, 10}, helping);
  const UnitId second = AddDivision(kSideAxis, {10, 10}, commanding);
  // Not marked as fighting, so it must not appear under its HQ.
  AddDivision(kSideAxis, {10, 10}, commanding);
  gUnits[first].fighting = gUnits[second].fighting = 1;
  gBattleFlakCounts[kSideSoviet][3] = 5;
  gBattleFlakCounts[kSideSoviet][8] = 9;

  const battleRecord_s& battle = AddBattle(kSideAxis, kBattleInProgress);
  // Built twice, since a second build must replace the sections and not add to them.
  for (int rebuild = 0; rebuild < 2; ++rebuild) BuildBattleSections();
  ASSERT_EQ(battle.sections.size(), 6u);
  // The commander's HQ leads although it was added second. Flak is ordered by count, so 8 with its
  // count of 9 stands before 3 with 5.
  EXPECT_EQ(IdsOf(battle.sections[0].items), (std::vector{commanding, helping}));
  EXPECT_EQ(IdsOf(battle.sections[0].items[0].children), std::vector{second});
  EXPECT_EQ(IdsOf(battle.sections[5].items), (std::vector{8, 3}));
  EXPECT_EQ(GetSideNation(battle, kSideAxis), kNationRumania);
  EXPECT_EQ(FindNameInBattle(battle, first), u"104th Infantry Division");
  EXPECT_EQ(FindNameInBattle(battle, helping), u"");
}

TEST_F(BattleRecordTest, MergingAddsAircraftUnderOneAirHq) {
  battleRecord_s raid;
  battleRecord_s wave;
  CreateBattleSection(raid, AirUnitSection{}, kSideAxis).items = {
      {BattleItemAirHQ{{5, u"", 0, 1}}, {{BattleItemAirUnit{2, 30}, {}}}}};
  CreateBattleSection(wave, AirUnitSection{}, kSideAxis).items = {
      {BattleItemAirHQ{{6, u"", 0, 1}}, {{BattleItemAirUnit{2, 5}, {}}, {BattleItemAirUnit{3, 40}, {}}}}};
  CreateBattleSection(wave, FlakSection{}, kSideSoviet);
  raid.bombersLost[kSideAxis].total = wave.bombersLost[kSideAxis].total = 2;

  // The wave's HQ 6 gives way to the raid's HQ 5. Aircraft 2 add up to 30 + 5 = 35 and so fall in
  // behind aircraft 3 with 40. The flak section has no rows and is not carried over.
  MergeBattleInto(raid, wave);
  ASSERT_EQ(raid.sections.size(), 1u);
  ASSERT_EQ(IdsOf(raid.sections[0].items), std::vector{5});
  const std::vector<BattleItem>& aircraft = raid.sections[0].items[0].children;
  ASSERT_EQ(IdsOf(aircraft), (std::vector{3, 2}));
  EXPECT_EQ(std::get<BattleItemAirUnit>(aircraft[1].detail).count, 35);
  EXPECT_EQ(raid.bombersLost[kSideAxis].total, 4);
}

TEST_F(BattleRecordTest, ListHasItsStoredLayoutAndComesBackEqual) {
  AddBattleWithEveryKindOfRow();
  const Bytes bytes = Written(WriteAllBattles);
  // One term for each section: a head of 6 bytes, then its rows. The bombed city adds 4 bytes to
  // the head for its number, and the surrendered unit has no rows, just 18 bytes that include its
  // name and nation.
  const int sections = (6 + 25 + 25) + (6 + 17 + 13) + (6 + 13) + (6 + 17) + (10 + 16) + 18;
  ASSERT_EQ(BattleListSize(), 8 + 2 * 411 + sections);
  // A record's 411 fixed bytes are split around its sections, 20 before and 391 after.
  // attackerValue opens the second part, so counting from the end finds it whatever the size of
  // the sections.
  EXPECT_EQ(ByteReader(std::span(bytes).last(391)).Read<int32_t>(), 1234);
  EXPECT_EQ(ByteReader(std::span(bytes).last(15 + 8)).Read<int32_t>(), 7);
  EXPECT_EQ(ByteReader(std::span(bytes).last(15 + 24 + 42 + 4)).Read<int32_t>(), 1);

  ResetBattleList();
  ASSERT_TRUE(Read(ReadAllBattles, bytes));
  EXPECT_EQ(Written(WriteAllBattles), bytes);
  // 250 is held to 100, the most a factory can be damaged.
  SetFactoryDamageInBattle(gBattles[1], 3, 250);
  EXPECT_EQ(FactoryDamageOfItem(gBattles[1], 3), 100);
  EXPECT_EQ(GetBombedCity(gBattles[1]), 44);
}

TEST_F(BattleRecordTest, DamagedListIsRefused) {
  using Damage = void (*)(battleRecord_s&);
  // Each of these breaks one rule that the reader keeps: the attacker's side, a section's side,
  // the range of an id, the depth of nested rows and the number of records. The writer stores them
  // as they are, so the refusal must come from the reader.
  const Damage damages[] = {
      [](battleRecord_s& battle) { battle.attackerSide = 7; },
      [](battleRecord_s& battle) { battle.sections[0].side = 9; },
      [](battleRecord_s& battle) {
        battle.sections[2].items[0].detail = BattleItemFlak{4096, 1};
      },
      [](battleRecord_s& battle) {
        BattleItem* row = &battle.sections[0].items[0];
        for (int depth = 0; depth < 20; ++depth) row = &row->children.emplace_back();
      },
      [](battleRecord_s&) { ResetBattleList(kMaxBattles + 1); },
  };
  for (Damage damage : damages) {
    ResetBattleList();
    AddBattleWithEveryKindOfRow();
    damage(gBattles[1]);
    EXPECT_FALSE(Read(ReadAllBattles, Written(WriteAllBattles)));
  }

  ResetBattleList();
  AddBattleWithEveryKindOfRow();
  Bytes bytes = Written(WriteAllBattles);
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(Read(ReadAllBattles, std::span(bytes).first(size)));
  // The offset passes the 8 bytes that open the list, the 411 of record 0, which has no sections,
  // and the first 20 of record 1.
  bytes[8 + 411 + 20] = 7;  // the kind of the first section
  EXPECT_FALSE(Read(ReadAllBattles, bytes));
}

TEST_F(BattleRecordTest, OldListLosesItsReportAndKeepsItsFigures) {
  ByteWriter out;
  out.Write<int32_t>(0);
  out.Write<int32_t>(1);
  out.WriteZeros(16);
  out.Write<int32_t>(1);
  // Fourteen lists, each a count and then its entries. One is empty; the others have three entries
  // of the given size, which the reader must step over exactly, or 750 would not land in fireRange
  // and bytes would be left over.
  for (int entrySize : {2, 0, 6, 6, 6, 6, 2, 2, 2, 1, 1, 1, 2, 2}) {
    out.Write<int32_t>(entrySize > 0 ? 3 : 0);
    out.WriteZeros(3 * entrySize);
  }
  out.WriteZeros(264 + 16);
  out.Write<int32_t>(750);
  out.WriteZeros(8 + 30 + 4 + 42 + 6);
  out.Write<uint8_t>(2);
  out.WriteZeros(14);

  ASSERT_TRUE(Read(ReadAllBattles, out.Bytes()));
  EXPECT_EQ(gBattles[0].fireRange, 750);
  EXPECT_EQ(gBattles[0].attackKind, 2);
}

TEST_F(BattleRecordTest, StatisticsComeBackEqualUnlessDamaged) {
  AddBattle(kSideAxis, kBattleHeld);
  CountBattleStartElements(kSideSoviet, 12, 30, 4);
  battleStats_s& stats = gBattleStats[1];
  stats.weaponStats.axis.clear();
  stats.airSorties.soviet[0].loadout = 3;
  stats.totals.soviet.averageFatigue = 17;
  const Bytes bytes = Written(WriteAllBattleStats);
  const int frame = 4 + 12 + 4 * 12 + 46 + 4;
  // Two entries, for record 0 and the battle, each with a frame of 114 bytes and 2 x 67 = 134
  // more; then 6 rows of 69 and 4 of 121. That makes 4 + 496 + 414 + 484 = 1398.
  EXPECT_EQ(BattleStatsListSize(), 4 + 2 * (frame + 2 * (20 + 47)) + 6 * 69 + 4 * 121);

  ResetBattleList();
  ASSERT_TRUE(Read(ReadAllBattleStats, bytes));
  EXPECT_EQ(Written(WriteAllBattleStats), bytes);
  EXPECT_EQ(gBattleStats[1].totals.soviet.averageFatigue, 17);
  EXPECT_FALSE(Read(ReadAllBattleStats, std::span(bytes).first(bytes.size() - 1)));
  // A count far beyond the bytes that follow must be refused and not acted on.
  gBattleStats[1].groundEntryCount = 2'000'000'000;
  EXPECT_FALSE(Read(ReadAllBattleStats, Written(WriteAllBattleStats)));
}

}  // namespace
}  // namespace qv
