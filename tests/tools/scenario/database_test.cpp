/*
 * Loads the content under QUORVANE_CONTENT into global tables and checks the resulting unit
 * templates, ground elements, aircraft and terrain costs. Names become ids through the lookups in
 * Content, and those ids index gObList, gGroundElements and gAircraft. The tables outlive a single
 * test, so the fixture clears them both before loading and afterwards. The last test loads an
 * altered copy to check the error text.
 */
#include "scenario/database/database.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "game/data/aircraft.h"
#include "game/data/clear.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/weather.h"

namespace qv {
namespace {

class DatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    ClearGameData();
    LoadDatabase(content);
  }
  void TearDown() override { ClearGameData(); }

  // The title picks the starting template and ToeOnDate the one in force on the date, so the
  // result may bear another title.
  const oblist_s& Toe(NationId nation, std::string_view title, Date date) const {
    return gObList[ToeOnDate(content.templates.IdOf(nation, title, {}), date)];
  }
  int Count(const oblist_s& toe, std::string_view name) const {
    // The lookup uses the template's own nation, because the same element name can have a
    // different id under another nation.
    const int element = content.elements.IdOf(toe.nat, name, {});
    int count = 0;
    // Sums over the slots, so an element listed in two of them is counted in full.
    for (int slot = 0; slot < kElementSlots; ++slot) count += toe.sqd[slot] == element ? toe.sqdNum[slot] : 0;
    return count;
  }

  Content content{QUORVANE_CONTENT};
};

TEST_F(DatabaseTest, SupportSquadsBringADivisionToItsStrength) {
  const oblist_s& division = Toe(kNationGermany, "Infantry Division", {1941, 6, 22});
  int men = 0;
  for (int slot = 0; slot < kElementSlots; ++slot)
    men += division.sqdNum[slot] * gGroundElements[division.sqd[slot]].men;
  // The tolerance lets totals from 16,380 to 16,420 pass.
  EXPECT_NEAR(men, 16'400, 20);
}

TEST_F(DatabaseTest, LaterTemplatesKeepChangeAndModerniseTheirLines) {
  const oblist_s& corps = Toe(kNationSovietUnion, "Guards Tank Corps", {1944, 9, 1});
  EXPECT_EQ(Count(corps, "T-34/85"), 208);
  EXPECT_EQ(Count(corps, "T-70"), 0);
  EXPECT_EQ(Count(corps, "Motorized Squad"), 135);
  // The successor is reached by id: the chainLink of the entry that chainId names must lead back
  // to the Tank Corps template.
  EXPECT_EQ(gObList[corps.chainId].chainLink, content.templates.IdOf(kNationSovietUnion, "Tank Corps", {}));
}

TEST_F(DatabaseTest, OneChainLeadsIntoAnother) {
  // The two dates are neighbouring days, which pins the change of title to 1 June 1943.
  EXPECT_EQ(Toe(kNationGermany, "Motorized Division", {1943, 5, 31}).suffix.view(), "Motorized Division");
  EXPECT_EQ(Toe(kNationGermany, "Motorized Division", {1943, 6, 1}).suffix.view(), "Panzergrenadier Division");
  // Comparing addresses demands the very same record, not merely one with equal contents.
  EXPECT_EQ(&Toe(kNationGermany, "Panzer Division (Czech tanks)", {1942, 5, 1}),
            &Toe(kNationGermany, "Panzer Division", {1942, 5, 1}));
}

TEST_F(DatabaseTest, NoTemplateAsksForWhatIsNotYetMade) {
  for (const oblist_s& toe : gObList) {
    for (int id : toe.sqd) {
      const ground_s& element = gGroundElements[id];
      // Counting in months orders dates across a year's end: December 1942 gives 23316 and January
      // 1943 gives 23317.
      EXPECT_LE(element.year * 12 + element.month, toe.firstYear * 12 + toe.firstMonth)
          << element.name.view() << " in " << toe.name.view() << " " << toe.suffix.view();
    }
  }
}

TEST_F(DatabaseTest, ElementsLieWhereTheRulesLook) {
  EXPECT_EQ(gGroundElements[kElementPort].type, kClassPort);
  EXPECT_EQ(gGroundElements[kElementRailyard].type, kClassRailyard);
  EXPECT_EQ(gGroundElements[kElementManpower].type, kClassManpower);
  for (int type = kClassTransportShip; type <= kClassUBoatPen; ++type) {
    // Both ends of the range are included, and one element of each type is enough.
    EXPECT_THAT(gGroundElements.items, testing::Contains(testing::Field(&ground_s::type, type))) << type;
  }
}

TEST_F(DatabaseTest, AlliesImportWhatGermanyExports) {
  const int german = content.aircraft.IdOf(kNationGermany, "Bf 109G-2", {});
  const aircraft_s& finnish = gAircraft[content.aircraft.IdOf(kNationFinland, "Bf 109G-2", {})];
  EXPECT_EQ(gAircraft[german].importFrom, 0);
  EXPECT_EQ(finnish.importFrom, german);
  EXPECT_EQ(finnish.maxImport, 50);
  EXPECT_EQ(finnish.upgrade, content.aircraft.IdOf(kNationFinland, "Bf 109G-6", {}));
  EXPECT_EQ(finnish.lastYear * 100 + finnish.lastMonth, 194302);
}

TEST_F(DatabaseTest, LoadOutsChangeAnAircraftsFigures) {
  // 440 miles at 270 mph are 97 minutes. A 480 lb tank on 640 lb adds 72, and so heavy a load leaves 76 percent.
  const aircraft_s& fighter = gAircraft[content.aircraft.IdOf(kNationGermany, "Bf 109F", {})];
  EXPECT_EQ(fighter.ws[0].sortieFuelMod, 480);
  // The net change in minutes: 97 + 72 is 169, 76 percent of that is 128, and 128 less the
  // original 97 leaves 31.
  EXPECT_EQ(fighter.ws[0].endMod, 31);
  EXPECT_EQ(fighter.ws[1].sortieAmmoMod, 550);
  EXPECT_EQ(fighter.sortieAmmo, 30 + 2 * 20);
}

TEST_F(DatabaseTest, EveryTerrainHasACost) {
  for (int terrain = kTerrainClear; terrain < kTerrainCount; ++terrain) {
    EXPECT_GT(gWeather.terrainCost[terrain][kRoadGood][kMoveClassFoot], 0) << terrain;
  }
}

TEST_F(DatabaseTest, AMistakeNamesItsFileAndLine) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folders.
  const fs::path folder = fs::path(testing::TempDir()) / ("database-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::copy(content.Path("database"), folder / "database", fs::copy_options::recursive);
  std::ofstream(folder / "database/templates_allies.txt")
      << "title|nations|kind|from|men|elements|symbol|until|becomes\n"
      << "Division|Fin|Armor, Combat, division, all|||9 x Tiger I\n";

  // SetUp has already filled the tables, so they are emptied before the second load.
  ClearGameData();
  Content faulty{folder.string()};
  EXPECT_THAT([&] { LoadDatabase(faulty); }, testing::ThrowsMessage<ContentError>(testing::EndsWith(
                                                 "templates_allies.txt:2: there is no element 'Tiger I (Finland)'")));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace qv
