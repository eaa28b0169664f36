/*
 * Checks the theatre boxes: who belongs to them, how they are saved and read, and how the forces
 * inside add up to their defence. Values are held in hundredths, so a total divided by the
 * requirement is a percentage. The tests place units and air groups through the fixture and then
 * question the global box records. A change to membership, caps or modifiers has to reach the
 * box's defence items before its sums are read.
 */
#include <gmock/gmock.h>

#include "game/air/air_group.h"
#include "game/rules/supply/supply_trace.h"
#include "game/save/byte_stream.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/city_owners.h"
#include "support/theater_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BoxRecords = TheaterTest;

// Copies the bytes out, because the writer that holds them ends with this function.
std::vector<std::uint8_t> BytesOf(const thBox_s& box) {
  ByteWriter out;
  box.WriteSaveRecord(out);
  return {out.Bytes().begin(), out.Bytes().end()};
}

// Reports failure through the reader's state, so a short or invalid record shows as false.
bool ReadInto(thBox_s& box, std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  box.ReadSaveRecord(in);
  return in.Ok();
}

int IntAt(std::span<const std::uint8_t> bytes, int offset) { return ByteReader(bytes.subspan(offset)).Read<int>(); }

TEST_F(BoxRecords, MembershipDependsOnArrivalSideAndActivity) {
  const UnitId id = AddDivisionToBox(kBoxBalkans);
  unit_s& unit = gUnits[id];
  // A unit still under way does not count as a member unless the second argument asks for arrivals
  // too. The check for an active box ignores the delay.
  unit.delay = 2;
  unit.transferToBox = kBoxBalkans + 1;
  EXPECT_FALSE(IsUnitInTheaterBox(id));
  EXPECT_TRUE(IsUnitInTheaterBox(id, true));
  EXPECT_TRUE(IsUnitInActiveBox(id));

  unit.delay = 0;
  // A reserve box counts only for its own side, so this division is refused in the Soviet one and
  // accepted in the Axis one.
  EXPECT_FALSE(IsUnitInReserveBox(PutInBox(id, kBoxSovietReserve)));
  EXPECT_TRUE(IsUnitInReserveBox(PutInBox(id, kBoxAxisReserve)));
  EXPECT_FALSE(IsUnitInActiveBox(id));
  gTheaterBoxes[kBoxAxisReserve].active = false;
  EXPECT_FALSE(IsUnitInTheaterBox(id));
  // kBoxSlots is one past the last slot and must be refused, not looked up.
  EXPECT_FALSE(IsUnitInTheaterBox(PutInBox(id, kBoxSlots)));
}

TEST_F(BoxRecords, AlliesServeOnlyInTheirOwnTheatres) {
  const auto boxesOf = [](NationId nation) {
    std::vector<BoxId> boxes;
    for (BoxId box = 0; box <= kBoxGarrison; ++box) {
      if (IsNationAllowedInBox(box, nation)) boxes.push_back(box);
    }
    return boxes;
  };
  EXPECT_THAT(boxesOf(kNationHungary), ElementsAre(0, 7, 8));
  EXPECT_THAT(boxesOf(kNationFinland), ElementsAre(0, 6, 7));
  EXPECT_THAT(boxesOf(kNationItaly), ElementsAre(0, 1, 2, 3, 5, 7, 8));
  EXPECT_EQ(boxesOf(kNationGermany).size(), 9u);
}

TEST_F(BoxRecords, TheEditorGivesANewRegionToTheBoxsSide) {
  AddLand({10, 10}, {11, 10}, kSideSoviet);
  AddRail({10, 10}, {11, 10}, kSideSoviet);
  const CityId city = AddCity("Narvik", {10, 10}, kSideSoviet);
  gHexes(10, 10).region = 3;
  thBox_s& box = gTheaterBoxes[kBoxNorway];
  // Outside the editor the city keeps its Soviet owner when its region joins the box.
  box.AddMember(3);
  EXPECT_EQ(gCities[city].player, kSideSoviet);

  gEditorActive = true;
  // In the editor the same call hands over the region's city, hex and rail. Region 3 is listed
  // once despite two calls, and hex (11, 10), which is not in the region, stays Soviet.
  box.AddMember(3);
  EXPECT_THAT(box.regions, ElementsAre(3));
  EXPECT_EQ(gCities[city].player, kSideAxis);
  EXPECT_EQ(gHexControl(10, 10).controller, kSideAxis);
  EXPECT_EQ(gHexControl(11, 10).controller, kSideSoviet);
  EXPECT_NE(gHexes(10, 10).rail[kSideAxis], 0);
  EXPECT_EQ(gHexes(10, 10).rail[kSideSoviet], 0);
}

TEST_F(BoxRecords, AnArrivalHexMustBeSafeHomeRail) {
  AddLand({10, 10}, {40, 12}, kSideAxis);
  AddLand({41, 10}, {41, 12}, kSideSoviet);
  // This enemy sets the distance limit: x 31 is exactly 10 hexes away and passes, x 32 is 9 away
  // and fails.
  AddDivision(kSideSoviet, {41, 11});
  // Every hex starts supplied and on the rail, and then each of x 11, 12 and 13 gets one fault, so
  // each refusal has a single cause.
  gSupplyTrace.fill(1);
  gSupplyTrace(11, 11) = 0;
  gHexes(12, 11).nation = kNationPoland;
  gSupplyTrace(13, 11) = 1000;

  EXPECT_TRUE(CheckArrivalHex({31, 11}, true));
  // With false the check refuses without a message, which is why hex 11 appears only once in the
  // list below.
  EXPECT_FALSE(CheckArrivalHex({11, 11}, false));
  for (const int x : {0, 11, 41, 12, 13, 32}) EXPECT_FALSE(CheckArrivalHex({x, 11}, true));
  EXPECT_THAT(
      frontend.messages,
      ElementsAre(u"Hex 0, 11 is not on map hex", u"Hex 11, 11 is isolated", u"Hex 41, 11 is not friendly controlled",
                  u"Hex 12, 11 is not of German nationality", u"Hex 13, 11 is not on the rail.",
                  u"Hex 32, 11 is too close to supplied enemy unit (less than 10 hex)"));
}

TEST_F(BoxRecords, SavedFormHasItsFieldsWhereFilesExpectThem) {
  thBox_s& box = gTheaterBoxes[kBoxItaly];
  box.regions = {4, 9};
  box.transferDelay = 3;
  box.trucksUsed = 77;
  // The guns value has two different bytes, so the check below can tell the low byte from the
  // whole number.
  box.history.push_back(
      {.turn = 5, .airIntensity = 4, .men = 1000, .guns = 0x1234, .defenseRequirement = {0, 0, 0, 8}});
  box.menDamaged = 55;
  box.arrival = {149, 213};
  const auto bytes = BytesOf(box);

  constexpr int kStart = 12 + 2 * 5 + 4 * 2;  // after a name of five letters and two regions
  constexpr int kHistory = kStart + 20'624;
  // The length is a fixed part plus two bytes per letter, four per region and 146 per history
  // entry.
  ASSERT_EQ(bytes.size(), 78'212u + 2 * 5 + 4 * 2 + 146);
  EXPECT_EQ(IntAt(bytes, kStart + 86 + 8), 3);
  EXPECT_EQ(IntAt(bytes, kStart + 86 + 44), 77);
  EXPECT_EQ(bytes[kHistory + 56], 4);
  EXPECT_EQ(IntAt(bytes, kHistory + 57), 1000);
  // The guns are stored twice, first as a single low byte 0x34 and then in full as 0x1234. Read
  // together from offset 61, the bytes 34 34 12 00 give 0x123434.
  EXPECT_EQ(IntAt(bytes, kHistory + 61), 0x123434);
  EXPECT_EQ(IntAt(bytes, kHistory + 142), 8);
  // Counted from the end, so the position does not depend on the length of the name, the regions
  // or the history.
  EXPECT_EQ(IntAt(bytes, static_cast<int>(bytes.size()) - 4 - 208 - 12), 55);

  thBox_s& copy = gTheaterBoxes[0];
  ASSERT_TRUE(ReadInto(copy, bytes));
  EXPECT_EQ(copy.history, box.history);
  // Writing the copy again compares the whole saved form, including fields that are not checked
  // one by one.
  EXPECT_EQ(BytesOf(copy), bytes);

  EXPECT_FALSE(ReadInto(copy, std::span(bytes).first(bytes.size() - 5)));
  // A category equal to the number of categories is one too high, and the reader has to reject it
  // instead of using it as an index.
  box.defenseKinds[kDefenseNaval].baseCategory = kDefenseCategories;
  EXPECT_FALSE(ReadInto(copy, BytesOf(box)));
}

TEST_F(BoxRecords, AnOldBoxGetsDefaultsThatItsForcesJustMeet) {
  for (int i = 0; i < 2; ++i) AddDivisionToBox(kBoxNorway);
  thBox_s& box = gTheaterBoxes[kBoxNorway];
  box.freight = 500;
  auto bytes = BytesOf(box);
  // The changed first byte and the cut make this an older, shorter record. It ends four bytes
  // before the place where history entries would begin, so arrival and defence settings must come
  // from defaults.
  bytes[0] = 4;
  bytes.resize(12 + 2 * 5 + 20'620);

  ASSERT_TRUE(ReadInto(box, bytes));
  EXPECT_EQ(box.freight, 500);
  EXPECT_EQ(box.arrival, (Hex{133, 159}));
  // Two divisions make 440, and the requirement is rounded down to 4, so the defence comes to 440
  // / 4 = 110 percent.
  EXPECT_EQ(box.defenseKinds[kDefenseGround].requirement, 4);  // two divisions of 2.20
  EXPECT_EQ(box.SumDefense(kDefenseGround), 110);
  EXPECT_EQ(box.defenseKinds[kDefenseAirNight].baseCategory, kBoxValueNone);
  EXPECT_EQ(box.defenseKinds[kDefenseNaval].cap[kBoxValueBomber], 40);
}

TEST_F(BoxRecords, CityOwnerRecordsComeAndGoWithTheirEntries) {
  // City 0 stands for no city, so this entry creates no record.
  AddCityOwnerEntry(0, 1941, 7, 1, kSideAxis);
  AddCityOwnerEntry(5, 1941, 7, 1, kSideAxis);
  AddCityOwnerEntry(9, 1941, 9, 19, kSideAxis);
  AddCityOwnerEntry(9, 1943, 11, 6, kSideSoviet);
  // Index 1 does not exist for city 5, so nothing is removed. Removing index 0 takes its last
  // entry, and the record goes with it.
  EXPECT_EQ(RemoveCityOwnerEntry(5, 1), -1);
  EXPECT_EQ(RemoveCityOwnerEntry(5, 0), 0);
  ASSERT_EQ(gCityOwners.size(), 1);

  ByteWriter out;
  FindCityOwners(9)->WriteSaveBytes(out);
  EXPECT_EQ(out.Size(), 28u);

  // These 22 bytes are the form without the markers that bring the written one to 28. Both must
  // give the same record.
  const std::uint8_t withoutMarkers[] = {1, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0, 0x95, 7, 9, 19, 1, 0x97, 7, 11, 6, 2};
  ByteReader in(withoutMarkers);
  cityOwner_s old;
  old.ReadSaveBytes(in);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(old, gCityOwners[0]);
}

// A division is 300 squads of value 3, at 70 percent twice over and halved: 2.20.
class BoxDefense : public TheaterTest {
 protected:
  BoxDefense() { ground.baseCategory = kBoxValueGround; }

  static UnitId AddSpecialist(int toeType, int elementClass, int count) {
    const ElementId element = AddElement("Specialist", elementClass, kNationGermany, AddDevice("Weapon"));
    return PutInBox(AddUnit("1st", AddToe("Battalion", kNationGermany, {{element, count}}, toeType), {}), kBoxItaly);
  }

  // The box must be declared before ground, because members are initialised in order and ground
  // refers into it.
  thBox_s& box = gTheaterBoxes[kBoxItaly];
  thBoxDefenseKind_s& ground = box.defenseKinds[kDefenseGround];
};

TEST_F(BoxDefense, UnitsAreValuedByTheirTrade) {
  const UnitId division = AddDivisionToBox(kBoxItaly);
  EXPECT_EQ(UnitCombatValue(division), 220);
  gUnits[division].sqd[0].fat = 100;
  // Full fatigue leaves two thirds of the value: 220.5 * 2 / 3 = 147.
  EXPECT_EQ(UnitCombatValue(division), 147);

  const UnitId security = AddSpecialist(kToeTypeSecurity, kRifleSquadClass, 300);
  EXPECT_EQ(UnitCombatValue(security), 220);
  // In the garrison box a security unit is not halved: 300 * 3 * 0.7 * 0.7 = 441.
  EXPECT_EQ(UnitCombatValue(PutInBox(security, kBoxGarrison)), 441);

  EXPECT_EQ(UnitCategoryValue(AddSpecialist(kToeTypeArtillery, kFieldGunClass, 20), kBoxValueArtillery), 98);
  EXPECT_EQ(UnitCategoryValue(division, kBoxValueArtillery), 0);

  const UnitId builders = AddSpecialist(kToeTypeConstruction, 19, 100);
  EXPECT_EQ(UnitCategoryValue(builders, kBoxValueConstruction), 693);  // 700 at 99 percent supply
  gUnits[builders].sup = 0;
  // Without supply a fifth of the value remains: 700 * 20 percent = 140.
  EXPECT_EQ(UnitCategoryValue(builders, kBoxValueConstruction), 140);

  AddSpecialist(kToeTypeAntiAircraft, kRifleSquadClass, 10);
  // The sums read the box's item list, so it is rebuilt after the unit is added. One anti-aircraft
  // unit counts for both low and high flak.
  box.RebuildDefenseItems();
  EXPECT_EQ(box.SumItemRawValue(kBoxValueLowFlak), 1);
  EXPECT_EQ(box.SumItemRawValue(kBoxValueHighFlak), 1);
}

TEST_F(BoxDefense, AFighterBomberCountsByItsMission) {
  const AirGroupId id = AddAirGroupToBox(kBoxItaly, AddAircraft("Fw 190F", kAircraftFighterBomber));
  EXPECT_GT(AirGroupCategoryValue(id, kBoxValueFighter), 0);
  EXPECT_EQ(AirGroupCategoryValue(id, kBoxValueBomber), 0);
  // The same group moves from one category to the other with its mission, and never counts in
  // both.
  gAirGroups[id].mission = kAirMissionBomber;
  EXPECT_EQ(AirGroupCategoryValue(id, kBoxValueFighter), 0);
  EXPECT_GT(AirGroupCategoryValue(id, kBoxValueBomber), 0);
}

TEST_F(BoxDefense, OtherCategoriesAreModifiedTwiceAndCapped) {
  AddDivisionToBox(kBoxItaly);
  AddAirGroupToBox(kBoxItaly, AddAircraft("Ju 52", kAircraftTransport), 40);
  const auto totalWith = [&](int cap, int modifier) {
    ground.cap[kBoxValueTransport] = cap;
    ground.modifier[kBoxValueTransport] = modifier;
    box.RebuildDefenseItems();
    return box.DefenseTotal(kDefenseGround);
  };
  ground.cap[kBoxValueGround] = 101;
  // A cap of 0 shuts the category out, while a modifier of 0 leaves the 40 transports at their
  // plain value.
  EXPECT_EQ(totalWith(0, 0), 220);
  EXPECT_EQ(totalWith(50, 0), 220 + 40);
  // The cap is a percentage of the base category. At 200 percent applied twice, 40 becomes 160,
  // but 50 percent of 220 allows only 110. With a cap of 100 the full 160 counts.
  EXPECT_EQ(totalWith(50, 200), 220 + 110);
  EXPECT_EQ(totalWith(100, 200), 220 + 160);

  // Without a requirement the result is 0, which avoids a division by zero. With 5 it is 380 / 5 =
  // 76.
  EXPECT_EQ(box.SumDefense(kDefenseGround), 0);
  ground.requirement = 5;
  EXPECT_EQ(box.SumDefense(kDefenseGround), 76);
}

TEST_F(BoxDefense, TheLastUnitsThatABoxNeedsAreHeldBack) {
  const UnitId first = AddDivisionToBox(kBoxItaly);
  const UnitId second = AddDivisionToBox(kBoxItaly);
  const AirGroupId group = AddAirGroupToBox(kBoxItaly, AddAircraft("Bf 109"));
  ground.requirement = 2;
  gGame.SharedOptions().enhancedTheaterBoxControl = 1;
  // The other division alone gives 220 against a requirement of 2, or 110 percent, so the first is
  // free to leave.
  EXPECT_THAT(box.FindUnitDefense(first), IsEmpty());

  PutInBox(second, kBoxAxisReserve);
  box.ResetSettings();
  EXPECT_THAT(box.FindUnitDefense(first), ElementsAre(kDefenseGround));
  // Unit and air group share the same number here, so an empty answer for the group shows that the
  // two kinds of id are not mixed up.
  ASSERT_EQ(group, first);
  EXPECT_THAT(box.FindGroupDefense(group), IsEmpty());

  // Nothing is held back while this option is off, even the last division.
  gGame.SharedOptions().enhancedTheaterBoxControl = 0;
  EXPECT_THAT(box.FindUnitDefense(first), IsEmpty());
}

}  // namespace
}  // namespace qv
