/*
 * Writes chosen tables to data files in a temporary game folder, changes the live state, loads the
 * files again and checks which values came from disk and which stayed. The tests share the global
 * table gDataFiles, whose entries carry the modified and signed flags and the load status. Flags
 * set on an entry steer the save and the modified mask, and its status afterwards tells how that
 * file fared.
 */
#include "game/save/data_file_store.h"

#include "engine/scoped_value.h"
#include "game/data/weather.h"
#include "game/save/container.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class DataFileStore : public GameTest {
 protected:
  TempGameFolder folder;
  // Keeps a copy of the entry table, so that flags and statuses changed by one test don't reach
  // the next.
  ScopedValue<decltype(gDataFiles)> entries{gDataFiles};
};

TEST_F(DataFileStore, MapFilesAreLaidOverTheScenario) {
  AddLand({10, 10}, {12, 12}, kSideSoviet, kTerrainSwamp);
  gHexes(10, 10).rail = {1, 0, 4};
  const CityId town = AddCity("Pinsk", {11, 11}, kSideSoviet);
  gCities[town].nat = 0;
  gWeather.climateWeather[kClimatePolar][0] = kWeatherBlizzard;
  // SaveFlaggedDataFiles goes by this flag, so the other tables get no file here.
  for (const int flag : {kDataHexes, kDataCities, kDataWeather}) FindDataFileEntry(flag)->modified = true;
  SaveFlaggedDataFiles();

  AddLand({10, 10}, {12, 12}, kSideSoviet);
  gHexes(10, 10).railDamage = 60;
  gCities[town].name = "Other";
  gCities[town].freight = 500;
  // Added after the save, so the city file has no record of it; the load has to leave the city and
  // its hex link alone.
  const CityId field = AddCity("Airfield", {12, 12}, kSideSoviet);
  gCities[field].pop = -1;
  AddAirBase(field);
  gWeather.climateWeather.clear();
  gWeather.lastWeather(399, 399) = kWeatherRain;
  LoadDataFiles(true);

  EXPECT_EQ(gHexes(10, 10).terrain, kTerrainSwamp);
  // The saved counts are pooled into one entry on loading: 1 + 0 + 4 = 5.
  EXPECT_EQ(gHexes(10, 10).rail, (Array<std::uint8_t, 3, 1>{0, 5, 0}));
  EXPECT_EQ(gHexes(10, 10).railDamage, 60);
  EXPECT_EQ(gCities[town].name, "Pinsk");
  EXPECT_EQ(gCities[town].freight, 500);
  // The nation was saved as 0, so the load itself must fill it in for a Soviet town.
  EXPECT_EQ(gCities[town].nat, kNationSovietUnion);
  EXPECT_EQ(gCities[field].name, "Airfield");
  EXPECT_EQ(gHexes(12, 12).city, field);
  EXPECT_EQ(gWeather.climateWeather[kClimatePolar][0], kWeatherBlizzard);
  EXPECT_EQ(gWeather.lastWeather(399, 399), kWeatherRain);

  EXPECT_EQ(FindDataFileEntry(kDataHexes)->status, DataFileStatus::Ok);
  EXPECT_EQ(FindDataFileEntry(kDataUnits)->status, DataFileStatus::Skipped);
  EXPECT_EQ(FindDataFileEntry(kDataToe)->status, DataFileStatus::LoadFailed);
  EXPECT_TRUE(frontend.Saw(u"q_ob.dat ###"));
}

TEST_F(DataFileStore, UnsignedFilesCountAsModified) {
  // A scenario that an earlier test started has left its files signed.
  for (DataFileEntry_c& entry : gDataFiles) entry.isSigned = false;
  DataFileEntry_c& nations = *FindDataFileEntry(kDataNations);
  EXPECT_EQ(DescribeDataFileDate(nations), u"");
  EXPECT_EQ(nations.status, DataFileStatus::Missing);
  {
    const ScopedValue editor(gEditorActive, true);
    const ScopedValue signing(gSignDataFiles, true);
    nations.Save();
  }
  // Cleared so that only the signature read back from the file can mark the entry as signed.
  nations.isSigned = false;
  nations.Load(true);
  EXPECT_EQ(DescribeDataFileDate(nations).size(), std::size("Jun 22 1941   03:15") - 1);

  gGame.ModifiedDataMask() = kDataScenario | kDataNations | kDataUnits;
  ComputeModifiedDataMask(gGame);
  // Bits 0 to 16 are set except 0x80: nations is the one signed entry, so its bit is dropped
  // although the old mask had it.
  EXPECT_EQ(gGame.ModifiedDataMask(), 0x1FF7F);
  EXPECT_EQ(DescribeModifiedDataFlags(0x4001), u"Modified data : ~ Scenario~ Hexes~");
  EXPECT_EQ(DescribeModifiedDataFlags(0), u"");
}

}  // namespace
}  // namespace qv
