/*
 * Checks that the plane and pilot tables agree with each air group's counts while groups are
 * rebuilt, cleared, compacted, returned to the pool and worn by flight. The fixture supplies one
 * Axis airfield and one aircraft model; a test sets up groups, calls the roster functions and
 * reads the global tables back through PlanesOf and PilotsOf. Counts and records are separate
 * state, so a group from AddCountedGroup has no records to examine until it is rebuilt or
 * initialized.
 */
#include "game/air/air_group.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/stat_counters.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AirRosterTest : public GameTest {
 protected:
  AirRosterTest() {
    AddLand({10, 10}, {20, 20}, kSideAxis);
    base = AddAirBase(AddCity("Field", {12, 12}, kSideAxis));
  }

  // Adds the group with no planes and then writes the counts directly, so the counts promise
  // aircraft that the plane table does not yet hold.
  AirGroupId AddCountedGroup(int ready, int reserve, int damaged, int experience = 63) {
    const AirGroupId id = AddAirGroup("JG", model, base, 0);
    gAirGroups[id].ready = ready;
    gAirGroups[id].reserve = reserve;
    gAirGroups[id].damaged = damaged;
    gAirGroups[id].exp = experience;
    return id;
  }

  static std::vector<PlaneId> PlanesOf(AirGroupId group, int state) {
    std::vector<PlaneId> planes;
    for (PlaneId id : CountedPlaneIds()) {
      if (gPlanes[id].group == group && gPlanes[id].state == state) planes.push_back(id);
    }
    return planes;
  }

  static std::vector<PilotId> PilotsOf(AirGroupId group) {
    std::vector<PilotId> pilots;
    for (PilotId id : CountedPilotIds()) {
      // A pilot who still names the group but is not ready, such as a dead one, is left out.
      if (gPilots[id].group == group && gPilots[id].status == kPilotReady) pilots.push_back(id);
    }
    return pilots;
  }

  static int ExperienceOf(AirGroupId group) {
    int sum = 0;
    for (PilotId id : PilotsOf(group)) sum += gPilots[id].exp;
    return sum;
  }

  AircraftId model = AddAircraft("Bf 109");
  UnitId base = 0;
};

TEST_F(AirRosterTest, RebuildingGivesRecordsThatMatchTheCounts) {
  gPilotNames[1].name = "Meier";
  gPilotNames[1].nat = kNationGermany;
  const AirGroupId id = AddCountedGroup(20, 4, 7);
  RebuildAirGroupPlanes(id, false);
  // The second rebuild has to replace the first one's records; if it added to them, 40 ready
  // planes would be found instead of 20.
  RebuildAirGroupPlanes(id, false);

  EXPECT_EQ(PlanesOf(id, kPlaneReady).size(), 20u);
  EXPECT_EQ(PlanesOf(id, kPlaneReserve).size(), 4u);
  EXPECT_EQ(PlanesOf(id, kPlaneDamaged).size(), 7u);
  for (PlaneId plane : PlanesOf(id, kPlaneDamaged)) EXPECT_GT(gPlanes[plane].damage, 0);
  // 20 + 4 + 7: reserve and damaged planes count towards the total, and each has its own pilot.
  EXPECT_EQ(gAirGroups[id].total, 31);
  EXPECT_EQ(gAirGroups[id].pilotNum, 31);
  ASSERT_EQ(PilotsOf(id).size(), 31u);
  EXPECT_EQ(ExperienceOf(id), 31 * 63);
  for (PilotId pilot : PilotsOf(id)) {
    // The link must hold both ways: the plane that a pilot names has to name him back.
    EXPECT_EQ(gPlanes[gPilots[pilot].plane].pilot, pilot);
    EXPECT_EQ(gPilots[pilot].name, "Meier");
    EXPECT_EQ(gPilots[pilot].pltType, kPilotTypeFighter);
  }
}

TEST_F(AirRosterTest, AnAceOutlivesHisGroupsStayInABox) {
  const AirGroupId id = AddCountedGroup(10, 0, 0, 60);
  RebuildAirGroupPlanes(id, false);
  const PilotId ace = PilotsOf(id)[3];
  gPilots[ace].historical = 1;
  gPilots[ace].exp = 96;

  gAirGroups[id].theaterBox = kBoxAxisReserve;
  ClearAirGroupPlanes(id);
  // The group is off the map and has no plane records, yet the recount must leave its 10 ready
  // planes alone rather than set them to zero.
  RecountAllAirGroupPlanes();
  EXPECT_EQ(gAirGroups[id].ready, 10);
  EXPECT_EQ(gPilots[ace].group, 0);
  EXPECT_TRUE(PlanesOf(id, kPlaneReady).empty());

  gAirGroups[id].theaterBox = kBoxMap;
  RebuildAirGroupPlanes(id, true);
  EXPECT_EQ(gPilots[ace].group, id);
  EXPECT_EQ(PilotsOf(id).size(), 10u);
  // The sum stays 10 x 60 with the ace's 96 included, so the other nine pilots share 504, or 56 on
  // average.
  EXPECT_EQ(ExperienceOf(id), 600);
}

TEST_F(AirRosterTest, CompactingKeepsEveryLink) {
  const AirGroupId first = AddCountedGroup(5, 0, 0);
  const AirGroupId second = AddCountedGroup(6, 1, 2);
  const AirGroupId distant = AddCountedGroup(9, 0, 0);
  // A delayed group gets no records from the initialization but keeps its count of 9.
  gAirGroups[distant].delay = 20;
  InitializeAllAirGroups();
  ClearAirGroupPlanes(first);
  WriteOffPlane(PlanesOf(second, kPlaneReady)[2]);
  // Marks that tell who sat where.
  for (PilotId pilot : PilotsOf(second)) {
    // Pilot and plane both get the pilot's old id. Compacting may renumber the records, but the
    // two marks must still match across the link.
    gPilots[pilot].missions = pilot;
    if (gPilots[pilot].plane > 0) gPlanes[gPilots[pilot].plane].flightTime = pilot;
  }

  CompactPlaneRecords();
  CompactPilotRecords();

  // Slot 0 plus eight planes: the second group's 6 + 1 + 2, less the one written off. Its pilot
  // survives, hence nine pilots below.
  EXPECT_EQ(gPlaneCount, 1 + 8);
  EXPECT_EQ(gPilotCount, 1 + 9);
  for (PlaneId id : CountedPlaneIds()) {
    const pilot_s& pilot = gPilots[gPlanes[id].pilot];
    EXPECT_EQ(gPlanes[id].group, second);
    EXPECT_EQ(pilot.plane, id);
    EXPECT_EQ(pilot.missions, gPlanes[id].flightTime);
  }
  EXPECT_EQ(gAirGroups[second].ready, 5);
  EXPECT_EQ(gAirGroups[distant].ready, 9);
  EXPECT_EQ(gAirGroups[second].mission, kAirMissionFighter);
}

TEST_F(AirRosterTest, AFullPlaneTableCutsTheGroupShort) {
  const AirGroupId other = AddCountedGroup(0, 0, 0);
  // Leaves only slots 1 to 3 free, so a group that asks for ten planes gets three and its ready
  // count is cut to match.
  for (PlaneId id : IdRange(4, kPlaneSlots)) gPlanes[id] = {.group = std::int16_t(other), .state = kPlaneReady};
  UpdatePlaneCount();
  const AirGroupId id = AddCountedGroup(10, 0, 0);
  RebuildAirGroupPlanes(id, false);
  EXPECT_EQ(gAirGroups[id].ready, 3);
  EXPECT_EQ(FindPlaneSlot(model), -1);
}

TEST_F(AirRosterTest, ThePlaneTableDropsStraysAndFollowsAChangeOfModel) {
  const AirGroupId id = AddAirGroup("JG", model, base, 3);
  gAirGroups[id].airType = AddAircraft("Fw 190");
  gPlanes[3].group = 9000;
  RebuildPlaneTable();
  // Slot 0 plus the two planes left once the one with the unknown group is dropped.
  EXPECT_EQ(gPlaneCount, 3);
  EXPECT_EQ(gPlanes[1].aircraft, gAirGroups[id].airType);
}

TEST_F(AirRosterTest, ReturnedPlanesGoToThePoolUnlessBadlyDamaged) {
  const AirGroupId id = AddCountedGroup(5, 2, 2);
  RebuildAirGroupPlanes(id, false);
  gPlanes[PlanesOf(id, kPlaneDamaged)[0]].damage = 20;
  ReturnAirGroupPlanes(id);

  // Of the nine planes, the one with damage 20 is written off as an operational loss; the other
  // damaged one goes to the pool with the sound ones.
  EXPECT_EQ(gAircraftPools[kNationGermany][model], 8);
  EXPECT_EQ(gGame.aircraftLosses.total[kSideAxis][model], 1);
  EXPECT_EQ(GetStatCounter(StatKind::AircraftLostOperationally, kSideAxis), 1);
  EXPECT_EQ(gAirGroups[id].total, 0);
  for (PilotId pilot : PilotsOf(id)) EXPECT_EQ(gPilots[pilot].plane, -1);
}

TEST_F(AirRosterTest, ALongFlightWearsPlanesAndKeepsTheCountsTrue) {
  gAircraft[model].relib = 50;
  const AirGroupId id = AddAirGroup("JG", model, base, 100);
  ApplyPlaneFlightWear(id, 100);

  const airGroup_s& group = gAirGroups[id];
  const int lost = gGame.planesWrittenOff[kSideAxis];
  // Wear is a matter of chance, so the split is checked by range, while the sum below must account
  // for exactly 100 planes.
  EXPECT_NEAR(group.ready, 50, 20);
  EXPECT_GT(group.damaged, lost);
  EXPECT_GT(lost, 0);
  EXPECT_EQ(group.ready + group.damaged + lost, 100);
  EXPECT_EQ(PlanesOf(id, kPlaneDamaged).size(), group.damaged);
}

}  // namespace
}  // namespace qv
