/*
 * Gives the save blocks recognisable contents, packs blocks into the bytes of a save container and
 * tells which blocks differ from an earlier snapshot. A test fills the tables, takes a snapshot,
 * does its work and then asks for the changes; both ends turn the live tables into bytes through
 * TestBlock.
 */
#include "support/save_containers.h"

#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/save_version.h"
#include "game/data/server_message.h"
#include "game/data/toe.h"
#include "game/data/weather.h"
#include "game/events/game_event.h"
#include "game/events/tags.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/save/blocks/block_table.h"
#include "game/theatre/city_owners.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

// Every table starts with a record that no rule uses.
void MarkRawTables() {
  for (const int block : kFullSaveBlocks) {
    // The + 1 gives block 0 a mark other than zero too. Blocks without a raw form are skipped.
    if (const auto raw = SaveBlockForm(block).raw) raw().front() = static_cast<std::uint8_t>(block + 1);
  }
  gSaveVersion = kSaveVersion;
  gWeather.terrainCost[kTerrainNone][kRoadPoor][kMoveClassMotorized] = 1;
  gWeather.riverCost[0][kMoveClassFoot][kCrossingMinorRiver] = {1, 2, 3, 4, 5};
}

// Except for the template, which is appended, the data goes in entry 1 and entry 0 stays blank.
void FillFixedSlots() {
  gObList.emplace_back().name = "Last template";
  gMapRegions.resize(2);
  gMapRegions[1].id = 1;
  gAirTask.resize(2);
  gAirTask[1].altitude = 9000;
  gAirTask[1].index = 1;
  gAirDocs.resize(2);
  gAirDocs[1].owner = 1;
}

void FillCountedLists() {
  gLog = {{LogCategory::Supply, kLogHeldBack, u"Trucks arrive"}, {}};
  gMapTexts = {{}, {.mtText = u"Волга", .mtProfile = 2, .mtHX = 30, .mtHY = 40, .mtAngle = {{0, 15}}, .mtCity = 1}};
  // The time is above 4,294,967,295, so it would not survive being cut to 32 bits.
  gServerMessages = {{.time = 5'000'000'000, .author = u"Anna", .text = u"Your move", .turn = 3, .flag = 1}};
  gTheaterBoxes.resize(2);
  gTheaterBoxes[1].name = u"Western Europe";
  gTheaterBoxes[1].history.resize(1);
  gFactories.resize(1);
  gFactories[0].name = u"Tractor works";
  gFactories[0].changes.resize(1);
  gFactories[0].RefreshProduct();
  gGameEvents.resize(1);
  gGameEvents[0].title = u"Thaw";
  gGameEvents[0].conditions.resize(1);
  gCityOwners = {{1, {{1942, 7, 24, 1}}}};
  gAirDivs.divs.resize(2);
  gAirDivs.divs[1].name = u"1st Air Army";
  for (airDiv_c& div : gAirDivs.divs) div.flagImage = 0;
  FindAdAssignment(1).mileage = {{1, 300}};
  gEventTags = {{}, {u"Bridges", 12, 0xFF00FF00, {30'040, 31'040}}};
  gBattles.resize(2);
  gBattles[1].x = 30;
  gBattleStats.resize(2);
  gBattleStats[1].groundStats.soviet.resize(1);
  // Kept apart from the list, so it must agree with the size of gBattles.
  gBattleCount = 2;
}

}  // namespace

// The bytes are copied, so later changes to the game do not reach the block.
TestBlock::TestBlock(int block) : number(block) {
  const SaveBlockData stored(block);
  data.assign(stored.Bytes().begin(), stored.Bytes().end());
}

// Lays out a header of 1032 bytes, then a 20-byte frame and the data for each block. One block of
// 100 bytes makes 1032 + 20 + 100 = 1152.
std::vector<std::uint8_t> MakeContainer(int version, const std::vector<TestBlock>& blocks) {
  TestBlock header(0, 1032);
  header.Put(0, "_Kelq QRVN2_").Put(20, 12'000'000 + version).Put(24, static_cast<int>(blocks.size()));
  // Sizes start at offset 228, 4 bytes apart, and include the frame: 100 bytes of data are listed
  // as 120. The frame itself gives 100. The header has room for (1032 - 228) / 4 = 201 blocks.
  for (std::size_t i = 0; i < blocks.size(); ++i) header.Put(228 + 4 * i, static_cast<int>(blocks[i].data.size() + 20));

  std::vector<std::uint8_t> container = header.data;
  for (const TestBlock& block : blocks) {
    const auto frame = TestBlock(0, 20).Put(4, block.number).Put(8, static_cast<int>(block.data.size())).data;
    container.insert(container.end(), frame.begin(), frame.end());
    container.insert(container.end(), block.data.begin(), block.data.end());
  }
  return container;
}

std::vector<TestBlock> SnapshotBlocks(SaveBlockList blocks) {
  std::vector<TestBlock> snapshot;
  for (const int block : blocks) snapshot.emplace_back(block);
  return snapshot;
}

// Stores each block again from the live tables and compares the bytes. Only blocks in the snapshot
// are checked, and they are reported in its order.
std::vector<int> ChangedBlocks(const std::vector<TestBlock>& snapshot) {
  std::vector<int> changed;
  for (const TestBlock& block : snapshot) {
    if (TestBlock(block.number).data != block.data) changed.push_back(block.number);
  }
  return changed;
}

void FillEveryBlock() {
  MarkRawTables();
  FillFixedSlots();
  FillCountedLists();
}

}  // namespace qv
