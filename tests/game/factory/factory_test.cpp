/*
 * Checks how city factories are held in gFactories and in the slots of their cities, and how
 * planned changes alter both. The fixture puts one works into Kharkov as record 0, so the tests
 * address it by index. A typical test queues a change on a record, sets the date, the side or the
 * owner of a hex, and calls ApplyFactoryChange. It then compares the city slots, the log and what
 * FindFactory returns. Other tests cover output, the saved form and the question put to the
 * player.
 */
#include "game/factory/factory.h"

#include <gmock/gmock.h>

#include "engine/scoped_value.h"
#include "game/factory/factory_changes.h"
#include "game/rules/date_steps.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/supply/supply_trace.h"
#include "game/save/byte_stream.h"
#include "game/save/save_progress.h"
#include "support/theater_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A tank works of size 10 in Kharkov, and a railway from there to Tagil.
class Factories : public TheaterTest {
 protected:
  // The ids used here come from the members below, which are initialised before this body runs.
  // The slot has to be in the city before RebuildCityFactories, which turns it into gFactories[0].
  Factories() {
    gGame.side = kSideSoviet;
    AddLand({10, 10}, {30, 12}, kSideSoviet);
    AddRail({10, 11}, {30, 11}, kSideSoviet);
    gSupplyTrace.fill(1);
    AddFactorySlot(kharkov, tank, 10);
    RebuildCityFactories(kharkov);
  }

  // Writes to record 0 whatever the test is about. Kind and date are overwritten, so callers fill
  // in only the other fields. An empty date counts as due at once.
  static void Plan(FactoryChangeKind kind, Date date, factoryChange_s change) {
    change.kind = kind;
    change.year = date.year;
    change.month = date.month;
    change.day = date.day;
    gFactories[0].changes.push_back(change);
  }

  void PlanMove(Date date) const {
    Plan(FactoryChangeKind::Move, date,
         {.text = {}, .newSize = 8, .addDamage = 30, .newDelay = 2, .targetCity = tagil});
  }

  // Tests run at phase 100, where a move to a lost city is refused. One test lowers it to 20, and
  // there such a move goes through.
  const ScopedValue<int> progress{gSaveProgress.phase, 100};
  const ElementId tank = AddElement("T-34", kMediumTankClass, kNationSovietUnion);
  const CityId kharkov = AddCity("Kharkov", {10, 11}, kSideSoviet);
  const CityId tagil = AddDepot("Tagil", {30, 11}, kSideSoviet);
};

// Products are signed: a positive number is a ground element, a negative one an aircraft, hence
// -airframe. Rebuilding twice must replace the records of the city, so two slots still give two
// records.
TEST_F(Factories, RecordsFollowTheirSlots) {
  const AircraftId airframe = AddAircraft("Yak airframe", kAircraftAirframe, kNationNone);
  const AircraftId yak = AddAircraft("Yak-1");
  gAircraft[yak].importFrom = airframe;
  const int slot = AddFactorySlot(kharkov, -airframe, 3);
  gCities[kharkov].damage[0] = 40;
  RebuildCityFactories(kharkov);
  RebuildCityFactories(kharkov);

  ASSERT_EQ(gFactories.size(), 2);
  EXPECT_EQ(gFactories[0].damage, 40);
  EXPECT_EQ(gFactories[1].kind, kFactoryAirframe);
  EXPECT_EQ(gFactories[1].nation, kNationSovietUnion);
  EXPECT_THAT(gFactories[1].imports, ElementsAre(yak));

  // Writing back also clears slots that no longer have a record: slot 0 becomes empty, while the
  // airframe slot keeps its size of 3.
  EraseFactoryEntry(0);
  WriteFactoriesToCities();
  EXPECT_EQ(gCities[kharkov].factory[0], 0);
  EXPECT_EQ(gCities[kharkov].fNum[slot], 3);
}

// FindFactory must answer correctly after records are added, erased, edited in place or swapped. A
// swap leaves the size of the list unchanged, so the size alone cannot tell whether the order is
// still the same.
TEST_F(Factories, LookUpSeesEveryWayOfChangingTheList) {
  SetFactoryProduct(tagil, 4, tank);
  // The second call adds another record for the same slot, which is why gFactories[1] still exists
  // after the erase below. With two records for one slot, the lower index is returned.
  SetFactoryProduct(tagil, 4, tank);
  EXPECT_EQ(FindFactory(tagil, 4), 1);
  EXPECT_EQ(FindFactory(tagil, 5), -1);
  // A city number past the last slot gives -1, just like a slot without a factory.
  EXPECT_EQ(FindFactory(kCitySlots, 0), -1);

  gFactories.erase(gFactories.begin());
  EXPECT_EQ(FindFactory(kharkov, 0), -1);
  EXPECT_EQ(FindFactory(tagil, 4), 0);

  gFactories[1].slot = 5;
  gFactories[1].RefreshProduct();
  EXPECT_EQ(FindFactory(tagil, 5), 1);
  std::swap(gFactories[0], gFactories[1]);
  EXPECT_EQ(FindFactory(tagil, 5), 0);
}

// Size 5 at damage 50 leaves 2.5, which counts as 3. The second factor, 0.255, counts as 25, and 3
// x 25 x 1.5 = 112.5 is cut to 112. A second factor of zero still gives 3, so it counts as at
// least 1.
TEST_F(Factories, OutputNeedsAnActiveFactoryAndShrinksWithDamage) {
  const AircraftId model = AddAircraft("Il-2", kAircraftTacticalBomber, kNationSovietUnion);
  AddFactorySlot(tagil, -model, 5);
  gCities[tagil].damage[0] = 50;
  RebuildCityFactories(tagil);
  factory_s& works = gFactories[1];
  EXPECT_EQ(works.ComputeOutput(1.5, 0.255), 112);  // 3 x 25 x 1.5
  EXPECT_EQ(works.ComputeOutput(1.0, 0.0), 3);

  EXPECT_TRUE(works.CanProduce());
  // The fixture's date lies before June 1942, so a model of 1943 is not available yet and the
  // factory stops.
  gAircraft[model].year = 1943;
  EXPECT_FALSE(works.CanProduce());
}

TEST_F(Factories, SavedFormComesBackEqualAndBadIdsTouchNothing) {
  const auto bytesOf = [](const factory_s& factory) {
    ByteWriter out;
    factory.WriteSaveBytes(out);
    return std::vector(out.Bytes().begin(), out.Bytes().end());
  };
  // RefreshProduct runs before the comparison, because the whole record is compared, including
  // what follows from the product.
  const auto reread = [](std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    factory_s factory;
    factory.ReadSaveBytes(in);
    EXPECT_TRUE(in.Ok());
    factory.RefreshProduct();
    return factory;
  };
  factory_s& works = gFactories[0];
  EXPECT_EQ(bytesOf(works).size(), 80u);
  works.name = u"No. 183";
  works.used = 12;
  PlanMove({1942, 7, 1});
  auto bytes = bytesOf(works);
  // The bare record takes 80 bytes. The name adds 14, two for each of its 7 characters, and the
  // one planned change adds 58.
  EXPECT_EQ(bytes.size(), 80u + 14 + 58);
  EXPECT_EQ(reread(bytes), works);

  // With 1 as its first byte the record is read as a form 20 bytes shorter. The reader must not
  // run past the end, and used stays 0 although 12 was written.
  bytes[0] = 1;
  bytes.resize(bytes.size() - 20);
  EXPECT_EQ(reread(bytes).used, 0);

  // Neither number may be used as an index. INT_MIN is also the one negative product whose sign
  // cannot be turned around in an int, so its range has to be checked before it is negated.
  works.city = -7;
  works.product = INT_MIN;
  works.LoadFromCity();
  WriteFactoriesToCities();
  ApplyFactoryChange(0, 0, true);
  EXPECT_EQ(works.ownerSide, kSideNone);
}

// Before its date the change does nothing. Once carried out it is spent, so the repeated call
// neither moves the factory again nor adds a second log line.
TEST_F(Factories, ADueMoveIsLoggedAndGoesByRail) {
  PlanMove({1942, 6, 2});
  ApplyFactoryChange(0, 0, false);
  EXPECT_EQ(gFactories[0].city, kharkov);

  SetDate(1942, 6, 2);
  ApplyFactoryChange(0, 0, false);
  ApplyFactoryChange(0, 0, false);
  EXPECT_THAT(Logged(LogCategory::Production),
              ElementsAre(u"Factory 10 x T-34 in Kharkov MOVED to Tagil [size 8 damage 30 delay 2]."));
  EXPECT_EQ(FindFactory(tagil, 0), 0);
  EXPECT_EQ(gCities[tagil].factory[0], tank);
  EXPECT_EQ(gCities[kharkov].factory[0], 0);
  // The 400 points are taken from the destination, not from Kharkov, and the same amount is booked
  // as usage on a hex along the line.
  EXPECT_EQ(gCities[tagil].railPoints, 100'000 - 400);
  EXPECT_EQ(gRailUsage(20, 11), 400);
}

// SetHexControl triggers the move by itself, without a call to ApplyFactoryChange and before the
// due date. Damage becomes 100 instead of the planned 30, and the weeks still missing are added to
// the planned delay of 2.
TEST_F(Factories, CapturingTheCityMovesItAtOnceAndWrecked) {
  const Date due{1942, 7, 13};
  PlanMove(due);
  gGame.side = kSideAxis;
  SetHexControl({10, 11}, kSideAxis);

  EXPECT_EQ(gFactories[0].city, tagil);
  EXPECT_EQ(gCities[tagil].damage[0], 100);
  EXPECT_EQ(gCities[tagil].delay[0], 2 + WeeksUntilDate(due));
  EXPECT_EQ(gCities[kharkov].factory[0], 0);
  const auto line = std::ranges::find(gLog, LogCategory::Production, &log_s::category);
  ASSERT_NE(line, gLog.end());
  EXPECT_EQ(line->flags, kLogHeldBack);
}

// A refused move is used up without a log line, but it keeps its place in the list. After two
// refusals, one for full slots and one for the lost city, the earliest open move is therefore
// number 2.
TEST_F(Factories, AMoveToAFullOrLostCityIsDroppedExceptDuringSetUp) {
  for (int i = 0; i < 3; ++i) PlanMove({1942, 1, 1});
  gCities[tagil].factory.fill(tank);
  ApplyFactoryChange(0, 0, false);
  gCities[tagil].factory.clear();
  gCities[tagil].player = kSideAxis;
  ApplyFactoryChange(0, 1, false);
  EXPECT_EQ(gFactories[0].FindEarliestChange(FactoryChangeKind::Move), 2);
  EXPECT_THAT(Logged(LogCategory::Production), IsEmpty());

  gSaveProgress.phase = 20;
  ApplyFactoryChange(0, 2, false);
  EXPECT_EQ(gFactories[0].city, tagil);
}

// The swap makes Tagil's own factory record 0, which Plan then closes by setting its size to 0.
// Its slot counts as free, so the arriving works takes slot 0. The closed record stays in the
// list, which is why the newcomer is still found at index 1.
TEST_F(Factories, ANewcomerTakesOverTheSlotOfAClosedFactory) {
  AddFactorySlot(tagil, tank, 1);
  RebuildCityFactories(tagil);
  std::swap(gFactories[0], gFactories[1]);
  Plan(FactoryChangeKind::Size, {}, {});
  // Added directly because Plan would write to record 0. The kind is left at its default, which
  // acts as a move.
  gFactories[1].changes.push_back({.text = {}, .newSize = 8, .targetCity = tagil});
  ApplyFactoryChange(0, 0, false);
  ApplyFactoryChange(1, 0, false);
  EXPECT_EQ(Logged(LogCategory::Production)[0], u"Factory  0 x T-34 in Tagil. RESIZING to 0 [damage 0 delay 0].");
  EXPECT_EQ(FindFactory(tagil, 0), 1);
}

// Damage is capped: 80 + 50 gives 100. The log line already shows the new size 6 in front, but
// still the old product.
TEST_F(Factories, AConversionNamesBothProducts) {
  gFactories[0].name = u"No. 183";
  gFactories[0].damage = 80;
  const ElementId successor = AddElement("T-34/85", kMediumTankClass, kNationSovietUnion);
  Plan(FactoryChangeKind::Type, {}, {.text = {}, .newSize = 6, .addDamage = 50, .newProduct = successor});
  ApplyFactoryChange(0, 0, false);
  EXPECT_EQ(gCities[kharkov].factory[0], successor);
  EXPECT_THAT(
      Logged(LogCategory::Production),
      ElementsAre(u"Factory 'No. 183' 6 x T-34 in Kharkov. CHANGING TYPE to T-34/85 [size 6 damage 100 delay 0]."));
}

// Without a planned move nothing is asked and the answer is false. After a yes the move is due at
// once, and each week gained costs one point of damage and one week of delay on top of the planned
// 30 and 2.
TEST_F(Factories, ThePlayerMayBringAMoveForwardAtAPrice) {
  EXPECT_FALSE(ConfirmFactoryReallocation(0));
  const Date due{1942, 7, 13};
  PlanMove(due);
  frontend.answers = {true};
  EXPECT_TRUE(ConfirmFactoryReallocation(0));
  EXPECT_THAT(frontend.questions, ElementsAre(u"Set to reallocate T-34~from Kharkov to Tagil ?"));

  ApplyFactoryChange(0, 0, false);
  EXPECT_EQ(gCities[tagil].damage[0], 30 + WeeksUntilDate(due));
  EXPECT_EQ(gCities[tagil].delay[0], 2 + WeeksUntilDate(due));
}

}  // namespace
}  // namespace qv
