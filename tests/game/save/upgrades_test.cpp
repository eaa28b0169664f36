/*
 * Builds saves in older layouts in memory, passes them through the upgrades and checks where each
 * value lands in the game's global tables. Convert hands a single record to the upgrade that
 * FindUpgrade picks for a block and version. Read sends a complete container through
 * ReadGameContainer, for cases that depend on the whole block, the read mode or the fix-ups tied
 * to a version. Results stay in shared globals, so some tests empty or preset a table first, and
 * the order of reads matters where one read changes what the next starts from.
 */
#include "game/save/upgrade/upgrades.h"

#include <gmock/gmock.h>

#include "game/air/doctrine.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/destroyed_units.h"
#include "game/data/device.h"
#include "game/data/hex_art.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/pilot.h"
#include "game/data/save_version.h"
#include "game/data/supply_records.h"
#include "game/data/weather.h"
#include "game/log/game_log.h"
#include "game/metrics/metrics.h"
#include "game/save/container.h"
#include "support/game_fixture.h"
#include "support/save_containers.h"

namespace qv {
namespace {

using std::int16_t;
using std::uint8_t;
using testing::ElementsAre;

class OldSaves : public GameTest {
 protected:
  // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, so the
  // calling test still runs on to its own expectations.
  static void Read(int version, const TestBlock& block, ReadMode mode = ReadMode::Replace) {
    ASSERT_TRUE(ReadGameContainer(MakeContainer(version, {block}), kFullSaveBlocks, mode)) << block.number;
  }

  // Converts one record, which spares a test the tens of megabytes of its block.
  static void Convert(int version, int index, const TestBlock& record) {
    const RecordStream* upgrade = FindUpgrade(record.number, version, ReadMode::Replace);
    // The size is compared before take runs, so a wrong record length is reported with its block
    // number instead of showing up as values at shifted offsets.
    ASSERT_TRUE(upgrade && upgrade->recordSize == std::ssize(record.data)) << record.number;
    upgrade->take(index, record.data);
  }
};

TEST_F(OldSaves, EachVersionConvertsItsOwnBlocks) {
  // Lists the blocks that have an upgrade at a version, in the order of kFullSaveBlocks, which
  // ElementsAre below relies on.
  const auto converted = [](int version) {
    std::vector<int> blocks;
    for (const int block : kFullSaveBlocks) {
      if (FindUpgrade(block, version, ReadMode::Replace)) blocks.push_back(block);
    }
    return blocks;
  };
  // The list shrinks as versions rise: 23 blocks at 1122, three at 1123, none at 1133. Version 900
  // gives the same blocks as 1122.
  EXPECT_EQ(converted(1122).size(), 23u);
  EXPECT_EQ(converted(900), converted(1122));
  EXPECT_THAT(converted(1123), ElementsAre(7, 23, 42));
  EXPECT_THAT(converted(1130), ElementsAre(23, 42));
  EXPECT_THAT(converted(1132), ElementsAre(23));
  EXPECT_THAT(converted(1133), ElementsAre());
}

TEST_F(OldSaves, DatabaseRecordsFindTheirFields) {
  // The two-byte type at offset 86 matters: the field ends where the int at 88 begins, and a
  // four-byte write would wipe the 5000 put there just before.
  Convert(1122, 1, TestBlock(kBlockDevices, 280).Put(0, "Rifle").Put(88, 5000).Put<int16_t>(86, 9));
  EXPECT_EQ(gDevices[1].name, "Rifle");
  EXPECT_EQ(gDevices[1].effCeiling, 5000);
  EXPECT_EQ(gDevices[1].counterTVal, 9);

  Convert(1122, 1, TestBlock(kBlockAircraft, 920).Put(40, 32'000).Put<int16_t>(660, 77).Put<uint8_t>(821, 2));
  EXPECT_EQ(gAircraft[1].maxAlt, 32'000);
  EXPECT_EQ(gAircraft[1].ws[4].wpn[0], 77);
  EXPECT_EQ(gAircraft[1].engineNum, 2);

  Convert(1122, 1, TestBlock(kBlockGroundElements, 312).Put(216, 40).Put<uint8_t>(192, 6));
  EXPECT_EQ(gGroundElements[1].buildLimit, 40);
  EXPECT_EQ(gGroundElements[1].month, 6);

  Convert(1122, 1, TestBlock(kBlockLeaders, 180).Put(0, "Orlov").Put<uint8_t>(48, 7).Put<int16_t>(84, 1943));
  EXPECT_EQ(gLeaders[1].name, "Orlov");
  EXPECT_EQ(gLeaders[1].pol, 7);
  EXPECT_EQ(gLeaders[1].promo[1].year, 1943);

  // Ground types are converted from 1123 here, a version at which only three blocks still have an
  // upgrade.
  Convert(1123, 1, TestBlock(kBlockGroundTypes, 160).Put(0, "Squad").Put(44, kCategoryAfv));
  EXPECT_EQ(gGroundTypes[1].name, "Squad");
  EXPECT_EQ(gGroundTypes[1].classGroup, kCategoryAfv);

  Convert(1122, 1, TestBlock(kBlockNations, 1168).Put(4, "Germany").Put<uint8_t>(48, 75));
  EXPECT_EQ(gNations[1].name, "Germany");
  // The morale table is indexed by the calendar year itself, so the byte at offset 48 is found
  // under 1939 and not under 0.
  EXPECT_EQ(gNations[1].groundMorale[1939][0], 75);

  Convert(1122, 1, TestBlock(kBlockAirProfiles, 656).Put(80, "Group"));
  EXPECT_EQ(gAirTypes[1].groupNames[1], "Group");
}

TEST_F(OldSaves, ForcesFindTheirFields) {
  Convert(1122, 1, TestBlock(kBlockUnits, 932).Put(432, "6th").Put(392, 120).Put<int16_t>(2, 300).Put<uint8_t>(772, 1));
  EXPECT_EQ(gUnits[1].name, "6th");
  EXPECT_EQ(gUnits[1].x, 120);
  EXPECT_EQ(gUnits[1].sqd[0].num, 300);
  EXPECT_EQ(gUnits[1].noUnitRebuild, 1);

  Convert(1122, 1, TestBlock(kBlockPlanes, 296).Put(4, 33).Put<uint8_t>(180, kPlaneReady));
  EXPECT_EQ(gPlanes[1].pilot, 33);
  EXPECT_EQ(gPlanes[1].state, kPlaneReady);

  Convert(1122, 1, TestBlock(kBlockPilots, 172).Put(0, "Popov").Put<uint8_t>(68, 12));
  EXPECT_EQ(gPilots[1].name, "Popov");
  EXPECT_EQ(gPilots[1].nat, 12);

  Convert(1122, 1, TestBlock(kBlockDestroyedUnits, 168).Put(0, "3rd").Put(60, 44));
  EXPECT_EQ(gDunits[1].name, "3rd");
  EXPECT_EQ(gDunits[1].unit, 44);

  Convert(1122, 1, TestBlock(kBlockUnitSupply, 764).Put(180, 800).Put(264, 5));
  EXPECT_EQ(gUnitSupply[1].turnConsumption, 800);
  EXPECT_EQ(gUnitSupply[1].depotCity[0], 5);

  Convert(1122, 1, TestBlock(kBlockCitySupply, 148).Put(84, 3));
  EXPECT_EQ(gCitySupply[1].network, 3);
}

TEST_F(OldSaves, MapFindsItsFields) {
  // The record index of a hex is x * 400 + y, so 803 must arrive at x 2, y 3. Swapped coordinates
  // would put it at (3, 2).
  Convert(1122, 2 * 400 + 3,
          TestBlock(kBlockHexes, 88).Put(0, kTerrainSwamp).Put<int16_t>(72, 12).Put<uint8_t>(62, 50));
  EXPECT_EQ(gHexes(2, 3).terrain, kTerrainSwamp);
  EXPECT_EQ(gHexes(2, 3).nation, 12);
  EXPECT_EQ(gHexes(2, 3).railDamage, 50);

  // Record 1 belongs to hex (0, 1), again with y running fastest. The value 200 also shows that
  // the art index is not read as a signed byte, which would make it negative.
  Convert(1122, 1, TestBlock(kBlockHexArt, 157).Put<uint8_t>(23, 200).Put<uint8_t>(26, 4).Put<uint8_t>(36, 9));
  EXPECT_EQ(gHexArt(0, 1).riverArtIdx[5], 200);
  EXPECT_EQ(gHexArt(0, 1).townArtIdx, 4);
  EXPECT_EQ(gHexArt(0, 1).roadArtIdx, 9);

  // The weather is one large record, so it goes through Read as a whole block. The first stored
  // climate byte lands under climate index 1, not 0.
  Read(
      1122,
      TestBlock(kBlockWeather, 4'164'616).Put<uint8_t>(0, kWeatherCold).Put<uint8_t>(1152, 3).Put<uint8_t>(163'455, 5));
  EXPECT_EQ(gWeather.climateWeather[1][0], kWeatherCold);
  EXPECT_EQ(gWeather.fronts[0].airMass, 3);
  EXPECT_EQ(gWeather.lastWeather(0, 0), 5);
}

TEST_F(OldSaves, ListsKeepOnlyWhatIsInUse) {
  // Offset 324 + 178 is the suffix inside record 1. All 4096 records are kept here, although only
  // one of them was filled.
  Read(1122, TestBlock(kBlockToe, 324 * 4096).Put(324 + 178, "Rifle Corps"));
  EXPECT_EQ(gObList.size(), 4096);
  EXPECT_EQ(gObList[1].suffix, "Rifle Corps");

  // Offset 640 is the start of record 2 (2 * 320). The list is cut after this last filled record,
  // and the blank ones before it stay, so a region keeps its index.
  Read(1122, TestBlock(kBlockMapRegions, 320 * 1024).Put(640, 2).Put(644, "Crimea"));
  ASSERT_EQ(gMapRegions.size(), 3);
  EXPECT_EQ(gMapRegions[2].name, "Crimea");

  // Doctrines are packed instead: the filled record 100 of 128 moves down to index 1, so its old
  // index is not kept.
  Read(1122, TestBlock(kBlockAirDoctrines, 3152 * 128).Put(3152 * 100 + 40, 17).Put(3152 * 100 + 44, 9000));
  ASSERT_EQ(gAirDocs.size(), 2);
  EXPECT_EQ(gAirDocs[1].owner, 17);
  EXPECT_EQ(gAirDocs[1].altitude[0], 9000);

  // Record 0 has text but nothing in its first byte and is left out. Record 1 has 14 there and
  // becomes entry 0 of the log.
  Convert(1122, 0, TestBlock(kBlockLog, 3076).Put(2, u"Free"));
  Convert(1122, 1, TestBlock(kBlockLog, 3076).Put<uint8_t>(0, 14).Put(2, u"Low fuel").Put<uint8_t>(3074, 1));
  ASSERT_EQ(gLog.size(), 1);
  EXPECT_EQ(gLog[0].text, u"Low fuel");
  EXPECT_EQ(gLog[0].flags, 1);

  // Converted texts are appended to the list, so it must be empty for the size check and for index
  // 0 to mean the first text taken.
  gMapTexts.clear();
  Convert(1122, 0, TestBlock(kBlockMapTexts, 496).Put(0, "Nowhere"));
  Convert(1122, 1, TestBlock(kBlockMapTexts, 496).Put(0, "Don").Put(260, 200).Put(364, 8));
  ASSERT_EQ(gMapTexts.size(), 1);
  EXPECT_EQ(gMapTexts[0].mtText, u"Don");
  EXPECT_EQ(gMapTexts[0].mtCity, 8);
}

TEST_F(OldSaves, BattlesAreNarrowedAndGetBlankStatistics) {
  // Battles are appended too, so entries from before would spoil the count and the indexes checked
  // below.
  gBattles.clear();
  Convert(1132, 0, TestBlock(kBlockBattles, 30'684));
  Convert(1132, 1, TestBlock(kBlockBattles, 30'684));
  // Three records leave two battles, and this one lands at index 1. Guns keep their low 16 bits:
  // 0x10020 becomes 0x20, while 9000 men fit unchanged.
  Convert(1132, 2, TestBlock(kBlockBattles, 30'684).Put(20'656, 80).Put(20'668, 9000).Put(20'688, 0x10020));
  ASSERT_EQ(gBattles.size(), 2u);
  EXPECT_EQ(gBattles[1].x, 80);
  EXPECT_EQ(gBattles[1].men[kSideAxis], 9000);
  EXPECT_EQ(gBattles[1].guns[kSideSoviet], 0x20);

  // At 1122 a battle takes 33,576 bytes instead of 30,684 and has its fields elsewhere. Record 9
  // is the filled one and ends up as battle 1 of two.
  const TestBlock battles = TestBlock(kBlockBattles, 33'576 * 2048).Put(33'576 * 9, 90).Put(33'576 * 9 + 96, 55);
  // Both blocks travel in one container, because the statistics must end with one entry for each
  // battle read.
  ASSERT_TRUE(ReadGameContainer(MakeContainer(1122, {battles, TestBlock(kBlockBattleStats, 8).Put(0, -1)})));
  ASSERT_EQ(gBattleCount, 2);
  EXPECT_EQ(gBattles[1].x, 90);
  EXPECT_EQ(gBattles[1].afv[kSideAxis], 55);
  ASSERT_EQ(gBattleStats.size(), 2u);
  EXPECT_EQ(gBattleStats[1].airSorties.soviet.size(), 1u);
}

TEST_F(OldSaves, StatisticsAreTakenUpToTheCurrentTurn) {
  gGame.turn = 2;
  // The record size doubles as the stored value, so the second pass cannot succeed on a number
  // left behind by the first.
  for (const auto& [version, size] : {std::pair(1122, 9224), std::pair(1130, 8200)}) {
    // With the current turn at 2, the record for turn 2 is taken and the one for turn 3 is
    // ignored, so its metric still reads 0.
    for (const int turn : {2, 3})
      Convert(version, turn, TestBlock(kBlockMetrics, size).Put(16 * kMetricSorties + 8, size));
    EXPECT_EQ(GetMetricValue(kMetricsAirExecution, kMetricSorties, 2, {1, 0}), size);
    EXPECT_EQ(GetMetricValue(kMetricsAirExecution, kMetricSorties, 3, {1, 0}), 0);
  }
}

TEST_F(OldSaves, FixUpsDependOnTheVersion) {
  // Six different costs make it visible which entries a fix-up changes and which it leaves.
  gWeather.riverCost[1][kMoveClassFoot][kCrossingMajorRiver] = {1, 2, 3, 4, 5, 6};
  gGame.lossVpDivisor[kSideAxis] = {7, 0, 0, 0};
  const TestBlock weather(kBlockWeather);
  const TestBlock game(kBlockGameRecord);
  // A reference, so the checks after each read see the current costs and not a copy from before.
  const auto& riverCosts = gWeather.riverCost[1][kMoveClassFoot][kCrossingMajorRiver].items;

  // The newer version comes first, since the read at 1133 overwrites these costs and would hide
  // whether 1134 had left them alone. The weather block brings no costs of its own: the preset
  // ones survive this read.
  Read(1134, weather);
  EXPECT_THAT(std::vector(riverCosts, riverCosts + 6), ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(gWeather.terrainCost[kTerrainMountain][kRoadAverage][kMoveClassFoot], 6);
  Read(1133, weather);
  EXPECT_THAT(std::vector(riverCosts, riverCosts + 6), ElementsAre(1, 1, 1, 3, 3, 6));

  Read(1128, game);
  EXPECT_THAT(gGame.lossVpDivisor[kSideAxis].items, ElementsAre(7, 0, 0, 0));
  // Version 1127 fills the last three divisors with 100, 10 and 5 but leaves the preset 7, which
  // 1128 did not touch either.
  Read(1127, game);
  EXPECT_THAT(gGame.lossVpDivisor[kSideAxis].items, ElementsAre(7, 100, 10, 5));

  Read(1127, TestBlock(kBlockUnits));
  EXPECT_EQ(gSaveVersion, 1127);

  gAirGroups[1].type = kAirSizeFlight;
  gAirGroups[2].type = 4;
  // This clean-up does not wait for an older save: even at 1134 type 4 becomes 0, while a flight
  // keeps its type.
  Read(1134, TestBlock(kBlockAirGroups));
  EXPECT_EQ(gAirGroups[1].type, kAirSizeFlight);
  EXPECT_EQ(gAirGroups[2].type, 0);
}

TEST_F(OldSaves, OldMapFilesAreMergedToo) {
  gHexes(0, 1).railDamage = 30;
  // Merging takes the map's own data and leaves the state of the running game: the minor river at
  // byte 59 of record 1 arrives, but the rail damage at byte 62 does not replace 30.
  Read(1122, TestBlock(kBlockHexes, 88 * 160'000).Put<uint8_t>(88 + 59, 4).Put<uint8_t>(88 + 62, 99),
       ReadMode::MergeMap);
  EXPECT_EQ(gHexes(0, 1).minorRiver, 4);
  EXPECT_EQ(gHexes(0, 1).railDamage, 30);

  // The same split applies to weather. The winter type for 1942 is taken, while the last weather
  // at offset 163,455, which a replacing read does load, stays 0.
  Read(1122, TestBlock(kBlockWeather, 4'164'616).Put<uint8_t>(4'164'490, kWinterHarsh).Put<uint8_t>(163'455, 5),
       ReadMode::MergeMap);
  EXPECT_EQ(gWeather.winterType[1942], kWinterHarsh);
  EXPECT_EQ(gWeather.lastWeather(0, 0), 0);
}

}  // namespace
}  // namespace qv
