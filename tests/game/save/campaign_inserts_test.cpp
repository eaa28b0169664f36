// Opening many slots at once against opening them one by one, on the whole campaign with each table filled up to
// three slots from its end and references to its last ids, so that the inserts run out of room.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/destroyed_units.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/renumber.h"
#include "game/data/ship_class.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/editor/unit_records.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/byte_source.h"
#include "game/save/container.h"
#include "support/built_scenarios.h"
#include "support/save_containers.h"

namespace qv {
namespace {

using testing::IsEmpty;

// The last three ids of a table of `slots`: the first holds a record, the other two are free.
struct Tail {
  int used, free, last;
  explicit Tail(int slots) : used(slots - 3), free(slots - 2), last(slots - 1) {}
};

template <class Record>
void Blank(Record& record) {
  std::ranges::fill(BytesOf(record), 0);
}

template <class Records>
void FillTail(Records& records, const Tail& tail) {
  records[tail.used] = records[1];
  Blank(records[tail.free]);
  Blank(records[tail.last]);
}

void PrepareDevices() {
  const Tail tail(kDeviceSlots);
  FillTail(gDevices, tail);
  gGroundElements[1].wpn[kWeaponSlots - 1] = static_cast<int16_t>(tail.used);
  gAircraft[1].ws[0].wpn[kWeaponSlots - 1] = static_cast<int16_t>(tail.free);
  gShipClasses[1].wpn[0] = static_cast<int16_t>(tail.last);
  gDevices[2].counterDev = static_cast<int16_t>(tail.used);
  gCities[1].radarDev = static_cast<int16_t>(tail.free);
}

void PrepareAircraft() {
  const Tail tail(kAircraftSlots);
  FillTail(gAircraft, tail);
  gAircraft[tail.used].photo = 0;  // found by its own id until the insert pins it
  gAirGroups[1].airType = static_cast<int16_t>(tail.used);
  gPlanes[1].aircraft = static_cast<int16_t>(tail.free);
  gAircraft[2].upgrade = static_cast<int16_t>(tail.used);
  gAircraft[3].importFrom = static_cast<int16_t>(tail.last);
  gCities[1].factory[kFactorySlots - 1] = static_cast<int16_t>(-tail.free);
  gAircraftPools[gAircraft[1].nat][tail.used] = 7;
}

void PrepareGroundElements() {
  const Tail tail(kGroundElementSlots);
  FillTail(gGroundElements, tail);
  gUnits[1].sqd[kElementSlots - 1].u = static_cast<int16_t>(tail.used);
  gObList[1].sqd[kElementSlots - 1] = static_cast<int16_t>(tail.free);
  gGroundElements[2].upgrade = static_cast<int16_t>(tail.used);
  gCities[1].factory[kFactorySlots - 2] = static_cast<int16_t>(tail.last);
  gGroundPools[gGroundElements[1].nat][tail.used] = 9;
}

void PrepareUnits() {
  const Tail tail(kUnitSlots);
  UnitId onMap = 1;
  while (gUnits[onMap].type <= 0 || gUnits[onMap].x <= 0) ++onMap;
  Blank(gUnits[tail.free]);
  Blank(gUnits[tail.last]);
  CopyUnit(tail.used, onMap);
  gGame.unitStatus[tail.used] = UnitStatus::Refit;
  gUnitSupply[tail.used].adminPenalty = 2;
  SetUnitHq(2, tail.used);
  gUnits[3].subTo = static_cast<int16_t>(tail.used);
  gUnits[4].renameUnit = static_cast<int16_t>(tail.free);
  gLeaders[1].unit = static_cast<int16_t>(tail.used);
  gCities[1].abUnit = static_cast<int16_t>(tail.last);
  gGame.assaultHqs[1].axis = static_cast<int16_t>(tail.used);
  gAirGroups[1].base = static_cast<int16_t>(tail.used);
  gAirGroups[2].prim = static_cast<int16_t>(tail.free);
  if (gAirTask.size() > 1) gAirTask[1].airHq = tail.free;
  if (gAirDocs.size() > 1) gAirDocs[1].owner = tail.used;
  for (airDiv_c& div : gAirDivs.divs) {
    if (div.hq > 0) {
      div.hq = tail.used;
      break;
    }
  }
}

void PrepareTemplates() {
  // A file holds 4,096 templates, and the last one in use is 4,093; the list grows with each insert.
  constexpr int kStored = 4096;
  gObList.resize(kStored);
  const Tail tail(kStored);
  gObList[tail.used] = gObList[1];
  Blank(gObList[tail.free]);
  Blank(gObList[tail.last]);
  gUnits[1].type = static_cast<int16_t>(tail.used);
  gDunits[1].type = static_cast<int16_t>(tail.used);
  gObList[2].upgrade = static_cast<int16_t>(tail.used);
  gObList[3].chainLink = static_cast<int16_t>(tail.free);
  gObList[4].buildFrom[0] = static_cast<int16_t>(tail.last);
}

// References just past the list's end, which a file does not keep but the editor can make: the first insert that
// reaches them forgets them.
void PointPastTemplates() {
  gObList[5].upgrade = static_cast<int16_t>(gObList.size());
  gObList[6].chainId = static_cast<int16_t>(gObList.size() + 1);
}

void PrepareAirGroups() {
  const Tail tail(kAirGroupSlots);
  FillTail(gAirGroups, tail);
  gAirGroups[2].subTo = static_cast<int16_t>(tail.used);
  gAirGroups[3].renameGroup = static_cast<int16_t>(tail.free);
  gPlanes[1].group = static_cast<int16_t>(tail.used);
  gPilots[1].group = static_cast<int16_t>(tail.free);
  if (gAirTask.size() > 1) {
    gAirTask[1].groups[0] = tail.used;
    gAirTask[1].CountGroups();
  }
}

// An operational group's list of air groups, which a read builds afresh, lists the last ids too.
void ListTailGroups() {
  const Tail tail(kAirGroupSlots);
  for (airDiv_c& div : gAirDivs.divs) {
    if (div.groups.empty()) continue;
    for (const int group : {tail.used, tail.free, tail.last}) div.groups.push_back(group);
    break;
  }
}

void PrepareLeaders() {
  const Tail tail(kLeaderSlots);
  FillTail(gLeaders, tail);
  gUnits[2].leader = static_cast<int16_t>(tail.used);
  gAirGroups[1].leader = static_cast<int16_t>(tail.free);
  gPilots[1].leader = static_cast<int16_t>(tail.last);
}

void PrepareShipClasses() {
  const Tail tail(kShipClassSlots);
  FillTail(gShipClasses, tail);
  gShipClasses[tail.used].name = "Tail";  // the campaign's first class may be unnamed
  gShipClasses[2].upgrade = static_cast<int16_t>(tail.used);
  gShipClasses[3].upgrade = static_cast<int16_t>(tail.free);
}

struct TableCase {
  RecordKind kind;
  int slots;  // for templates, those that a file holds
  void (*prepare)();
  void (*afterRead)() = nullptr;
};

const TableCase kTables[] = {
    {RecordKind::Device, kDeviceSlots, PrepareDevices},
    {RecordKind::Aircraft, kAircraftSlots, PrepareAircraft},
    {RecordKind::GroundElement, kGroundElementSlots, PrepareGroundElements},
    {RecordKind::Unit, kUnitSlots, PrepareUnits},
    {RecordKind::ObList, 4096, PrepareTemplates, PointPastTemplates},
    {RecordKind::AirGroup, kAirGroupSlots, PrepareAirGroups, ListTailGroups},
    {RecordKind::Leader, kLeaderSlots, PrepareLeaders},
    {RecordKind::ShipClass, kShipClassSlots, PrepareShipClasses},
};

// Where, and how many: before the records, so that two fit; just at the room left; among the free slots, where the
// inserts only move blanks; and past the end.
struct InsertCase {
  int fromEnd;  // the id, counted back from the end of the ids that an insert takes; or kAtFirstId
  int count;
};
constexpr int kAtFirstId = -1;
const InsertCase kInserts[] = {{kAtFirstId, 1}, {kAtFirstId, 5}, {3, 2}, {3, 3}, {2, 5}, {1, 3}, {0, 1}};

class CampaignInserts : public testing::TestWithParam<TableCase> {
 protected:
  CampaignInserts() {
    RemoveFreeBattleRecords();
    GetParam().prepare();
    RebuildHexStacks();
    gAirDivs.Refresh();
    prepared = WriteGameContainer();
    shipClasses = gShipClasses;
  }

  static int IdOf(const InsertCase& insert) {
    if (insert.fromEnd == kAtFirstId) return 1;
    const int end = GetParam().kind == RecordKind::ObList ? gObList.size() + 1 : GetParam().slots;
    return end - insert.fromEnd;
  }

  void Restore() const {
    ASSERT_TRUE(ReadGameContainer(prepared));
    gShipClasses = shipClasses;  // which a game file does not hold
    if (GetParam().afterRead != nullptr) GetParam().afterRead();
  }

  static std::vector<std::vector<AirGroupId>> ListedAirGroups() {
    std::vector<std::vector<AirGroupId>> lists;
    for (const airDiv_c& div : gAirDivs.divs) lists.push_back(div.groups);
    return lists;
  }

  static bool SameShipClasses(const Table<shipClass_s, kShipClassSlots>& other) {
    return std::memcmp(static_cast<const void*>(&gShipClasses), &other, sizeof other) == 0;
  }

  const StartedScenario game{kCampaignScenario};
  std::vector<std::uint8_t> prepared;
  Table<shipClass_s, kShipClassSlots> shipClasses;
};

TEST_P(CampaignInserts, ManyAtOnceLeaveTheGameAsManySingleInserts) {
  const RecordKind kind = GetParam().kind;
  for (const InsertCase& insert : kInserts) {
    Restore();
    const int id = IdOf(insert);
    SCOPED_TRACE(testing::Message() << "id " << id << ", count " << insert.count);
    int singles = 0;
    for (int k = 0; k < insert.count; ++k) singles += InsertRecordRenumber(kind, id) ? 1 : 0;
    const int templates = gObList.size();
    const auto oneByOne = SnapshotBlocks();
    const Table<shipClass_s, kShipClassSlots> oneByOneClasses = gShipClasses;
    const auto oneByOneLists = ListedAirGroups();

    Restore();
    EXPECT_EQ(InsertRecordsRenumber(kind, id, insert.count), singles);
    EXPECT_EQ(gObList.size(), templates);
    EXPECT_THAT(ChangedBlocks(oneByOne), IsEmpty());
    EXPECT_TRUE(SameShipClasses(oneByOneClasses));
    EXPECT_EQ(ListedAirGroups(), oneByOneLists);
  }
}

TEST_P(CampaignInserts, StopWhereTheTableFills) {
  Restore();
  // Two free slots at the end take two inserts; the record before them then fills the last slot.
  EXPECT_EQ(InsertRecordsRenumber(GetParam().kind, 1, 5), 2);
  EXPECT_FALSE(InsertRecordRenumber(GetParam().kind, 1));
  // Ids beyond the table take none.
  EXPECT_EQ(InsertRecordsRenumber(GetParam().kind, IdOf({0, 3}), 3), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryEditedTable, CampaignInserts, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.kind)); });

// The editor clears each unit slot that it opens, and its status with it.
TEST(CampaignUnitInserts, OpenedSlotsAreClearedAsOneByOne) {
  const StartedScenario game(kCampaignScenario);
  RemoveFreeBattleRecords();
  PrepareUnits();
  RebuildHexStacks();
  gAirDivs.Refresh();
  const std::vector<std::uint8_t> prepared = WriteGameContainer();
  const UnitId at = 2;  // a unit under the one near the end
  for (const int count : {1, 2, 3}) {
    SCOPED_TRACE(count);
    ASSERT_TRUE(ReadGameContainer(prepared));
    int singles = 0;
    for (int k = 0; k < count; ++k) singles += InsertUnitSlot(at) ? 1 : 0;
    const auto oneByOne = SnapshotBlocks();

    ASSERT_TRUE(ReadGameContainer(prepared));
    EXPECT_EQ(InsertUnitSlots(at, count), singles);
    EXPECT_THAT(ChangedBlocks(oneByOne), IsEmpty());
    for (UnitId id : IdRange(at, at + singles)) EXPECT_EQ(gGame.unitStatus[id], UnitStatus::None);
  }
}

}  // namespace
}  // namespace qv
