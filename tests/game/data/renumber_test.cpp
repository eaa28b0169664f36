/*
 * Checks that opening or closing a slot in one of the game's tables shifts the records behind it
 * and rewrites the ids that other records hold to them. The fixture links a few records to one
 * another. An insertion at 1 turns id n into n + 1, a deletion below n turns it into n - 1, so
 * expectations are written relative to the ids the fixture handed out. Where nothing may change,
 * the raw bytes of the tables are compared instead.
 */
#include "game/data/renumber.h"

#include <string>

#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/data/pilot.h"
#include "game/data/ship_class.h"
#include "game/data/supply_records.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Appends the object bytes of each argument in order, so two results are equal when the tables
// match byte for byte, padding included.
template <class... Records>
std::string BytesOf(const Records&... records) {
  std::string bytes;
  (bytes.append(reinterpret_cast<const char*>(&records), sizeof records), ...);
  return bytes;
}

// A small game in which every kind of record refers to, and is referred to by, some other.
class RenumberTest : public GameTest {
 protected:
  RenumberTest() {
    AddLand({5, 5}, {15, 15}, kSideAxis);
    army = AddHq("1st Army", kSideAxis, {10, 10}, kHqArmy);
    corps = AddHq("1st Corps", kSideAxis, {10, 10}, kHqCorps, army);
    division = AddDivision(kSideAxis, {11, 10}, corps);
    city = AddCity("Riga", {12, 10}, kSideAxis);
    base = AddAirBase(city, LocationOfCity(city));
    leader = AddLeader("Meier", kNationGermany, corps);
    model = AddAircraft("Fighter");
    group = AddAirGroup("I./JG 1", model, base, 2);
    squad = gUnits[division].sqd[0].u;
    rifle = gGroundElements[squad].wpn[0];

    gAircraft[model].photo = gAircraft[model].sym = 9;
    gAircraft[model].ws[3].wpn[1] = gCities[city].radarDev = gDevices[rifle].counterDev = rifle;
    gShipClasses[1].upgrade = 1;
    gAirGroups[group].leader = gPilots[1].leader = leader;
    gObList[1].upgrade = gObList[1].chainId = gUnits[division].type;
    // These two tables are indexed by equipment id, so a renumbering has to move the counts
    // themselves, not an id stored in a record.
    gGroundPools[kNationGermany][squad] = gAircraftBuilt[kNationGermany][model] = 77;
    gUnitSupply[division].adminPenalty = 3;
    gGame.unitStatus[division] = UnitStatus::Refit;
    gGame.assaultHqs[0].axis = corps;
    AddFactorySlot(city, squad, 1);
    // A negative factory entry names an aircraft, a positive one a ground element. Renumbering
    // must keep the sign: -model becomes -(model + 1).
    AddFactorySlot(city, -model, 1);
    RebuildHexStacks();
  }

  static std::string Snapshot() {
    std::string bytes = BytesOf(gDevices, gAircraft, gGroundElements, gUnits, gUnitSupply, gAirGroups, gLeaders,
                                gShipClasses, gCities, gPlanes, gPilots, gGroundPools, gAircraftBuilt, gGame);
    // gObList can be resized, so its templates are added one by one; a list that grew also makes
    // the snapshot longer.
    for (const oblist_s& toe : gObList) bytes += BytesOf(toe);
    return bytes;
  }

  int army, corps, division, city, base, leader, model, group, squad, rifle;
};

TEST_F(RenumberTest, InsertingThenDeletingRestoresEverything) {
  using enum RecordKind;
  const std::string before = Snapshot();
  for (RecordKind kind : {Device, Aircraft, GroundElement, Unit, ObList, AirGroup, Leader, ShipClass}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The deletion takes out the slot just opened, so each kind leaves the tables as it found them
    // and the next can be held against the same snapshot. ASSERT stops at the first failure for
    // that reason.
    ASSERT_TRUE(InsertRecordRenumber(kind, 1));
    ASSERT_TRUE(DeleteRecordRenumber(kind, 1));
    ASSERT_TRUE(Snapshot() == before);
  }
}

TEST_F(RenumberTest, ReferencesFollowTheirEquipment) {
  using enum RecordKind;
  for (RecordKind kind : {Device, Aircraft, GroundElement, ObList, Leader, AirGroup}) {
    // Units, cities and pilots get no new slot, so division, corps, city and pilot 1 still name
    // the same records below, while the ids stored in them go up by one.
    InsertRecordRenumber(kind, 1);
  }
  EXPECT_EQ(ToeOf(division).suffix, "Infantry Division");
  EXPECT_EQ(gObList[2].chainId, gUnits[division].type);
  EXPECT_EQ(gUnits[division].sqd[0].u, squad + 1);
  EXPECT_EQ(ToeOf(division).sqd[0], squad + 1);
  EXPECT_EQ(gDevices[gGroundElements[squad + 1].wpn[0]].name, "Rifle");
  EXPECT_EQ(gAircraft[model + 1].ws[3].wpn[1], rifle + 1);
  EXPECT_EQ(gCities[city].radarDev, rifle + 1);
  EXPECT_EQ(gCities[city].factory[0], squad + 1);
  EXPECT_EQ(gCities[city].factory[1], -(model + 1));
  EXPECT_EQ(gGroundPools[kNationGermany][squad + 1], 77);
  EXPECT_EQ(gAircraftBuilt[kNationGermany][model + 1], 77);
  EXPECT_EQ(gLeaders[gUnits[corps].leader].name, "Meier");
  EXPECT_EQ(gPilots[1].leader, leader + 1);
  EXPECT_EQ(gAirGroups[gPilots[1].group].airType, model + 1);
  EXPECT_EQ(gPlanes[1].group, group + 1);
  EXPECT_EQ(gPlanes[1].aircraft, model + 1);
}

TEST_F(RenumberTest, DeletedUnitIsForgottenAndLaterOnesMoveDown) {
  gAirTask.resize(2);
  gAirTask[1].type = kDirectiveGroundSupport;
  gAirTask[1].airHq = base;
  gAirTask[1].targetId = corps;
  gAirDocs.resize(2);
  gAirDocs[1].owner = base;
  gUnits[kUnitSlots - 1].name = "Last";

  ASSERT_TRUE(DeleteRecordRenumber(RecordKind::Unit, army));

  EXPECT_EQ(gUnits[corps - 1].hhq, 0);
  EXPECT_EQ(*UnitsUnder(corps - 1).begin(), division - 1);
  // hhq may hold a city's location instead of a unit id; such a value must not be lowered.
  EXPECT_EQ(gUnits[base - 1].hhq, LocationOfCity(city));
  EXPECT_EQ(gUnitSupply[division - 1].adminPenalty, 3);
  EXPECT_EQ(gGame.unitStatus[division - 1], UnitStatus::Refit);
  for (int id : {int{gLeaders[leader].unit}, int{gGame.assaultHqs[0].axis}, gAirTask[1].targetId}) {
    EXPECT_EQ(id, corps - 1);
  }
  for (int id : {int{gCities[city].abUnit}, int{gAirGroups[group].base}, gAirTask[1].airHq, gAirDocs[1].owner}) {
    EXPECT_EQ(id, base - 1);
  }
  EXPECT_TRUE(gUnits[kUnitSlots - 1].name.empty());
}

TEST_F(RenumberTest, InsertedUnitLeavesEveryUnitInItsHexStack) {
  ASSERT_TRUE(InsertRecordRenumber(RecordKind::Unit, 1));
  for (UnitId id : {army + 1, corps + 1, division + 1}) {
    SCOPED_TRACE(id);
    int link = gHexes[gUnits[id].hex()].firstUnit;
    // The walk ends on the unit, at the end of the chain, or after eight links, so a chain that
    // runs in a circle fails the check instead of hanging the test.
    for (int steps = 0; link != 0 && link != id && steps < 8; ++steps) link = gUnits[link].next;
    EXPECT_EQ(link, id);
  }
  EXPECT_EQ(*UnitsUnder(corps + 1).begin(), division + 1);
}

TEST_F(RenumberTest, AirGroupKeepsItsOperationalGroup) {
  // 3 lies above the insertion point, so it would become 4 if this field were taken for an air
  // group id.
  gAirGroups[group].airDivIndex = 3;
  InsertRecordRenumber(RecordKind::AirGroup, 1);
  EXPECT_EQ(gAirGroups[group + 1].airDivIndex, 3);
}

TEST_F(RenumberTest, RefusalsChangeNothing) {
  gLeaders[kLeaderSlots - 1].name = "Last";
  const std::string before = Snapshot();
  // An insertion would push the named leader out of the last slot. The others are refused for slot
  // 0, for an id one past the end of the list and for a kind that cannot be deleted this way.
  EXPECT_FALSE(InsertRecordRenumber(RecordKind::Leader, 1));
  EXPECT_FALSE(InsertRecordRenumber(RecordKind::Unit, 0));
  EXPECT_FALSE(DeleteRecordRenumber(RecordKind::ObList, gObList.size()));
  EXPECT_FALSE(DeleteRecordRenumber(RecordKind::Ship, 1));
  EXPECT_TRUE(Snapshot() == before);
}

// A template list that a file fills up to its last stored slot takes no more, wherever the slots would open, also
// past the stored ones, and however many are asked for.
TEST_F(RenumberTest, FullTemplateListRefusesEveryInsert) {
  constexpr int kStored = 4096;
  gObList.resize(kStored + 1);
  gObList[kStored - 1] = gObList[1];
  const std::string before = Snapshot();
  // The list has 4097 entries: 4095 is the filled last stored slot, 4096 the entry after it and
  // 4097 is one past the end.
  for (const int id : {1, kStored - 1, kStored, kStored + 1}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(InsertRecordRenumber(RecordKind::ObList, id));
    EXPECT_EQ(InsertRecordsRenumber(RecordKind::ObList, id, 3), 0);
  }
  EXPECT_EQ(gObList.size(), kStored + 1);
  EXPECT_TRUE(Snapshot() == before);
}

}  // namespace
}  // namespace qv
