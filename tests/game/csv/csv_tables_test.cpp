/*
 * Fills the game's global tables with known or scrambled values, sends them through the CSV
 * writers and readers, and checks the bytes, the file text, the return values and the error
 * messages. Files go to the CSV folder of a temporary game folder, which the fixture creates
 * before a test body runs. The round trip test scrambles the tables, takes a snapshot of their
 * bytes, writes and reads each file, and compares a second snapshot with the first. Other tests
 * write file text by hand to feed the readers short, overlong or misplaced lines.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <span>
#include <string>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/csv/csv_file.h"
#include "game/csv/csv_run.h"
#include "game/csv/csv_tables.h"
#include "game/data/device.h"
#include "game/data/hex_art.h"
#include "game/data/leader.h"
#include "game/data/map_text.h"
#include "game/data/pilot.h"
#include "game/theatre/city_owners.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CsvTables : public GameTest {
 protected:
  CsvTables() { platform::MakeFolders(MakePath(Folder::Data, u"CSV")); }

  // An unreadable file comes back as an empty text, for which Lines gives no lines at all, so a
  // test asserts the write before it indexes into them.
  std::string FileText(std::string_view name) const {
    return platform::ReadTextFile(MakePath(Folder::Data, u"CSV/" + ToWide(name))).value_or("");
  }
  void WriteFileText(std::string_view name, std::string_view text) const {
    folder.Write("dat/CSV/" + std::string(name), text);
  }
  // Splits at each CRLF and drops it, so "a\r\nb\r\n" gives "a" and "b" with no empty entry at the
  // end. The text has to end in CRLF, because the next start is counted from the match.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  // As a member it is built before the constructor body runs, so the CSV folder is made inside it.
  TempGameFolder folder;
};

// Overwrites the records as raw bytes, each with the low eight bits of the next random number.
// Indexes and texts that rely on valid contents have to be put right afterwards.
template <class Record, int N>
void Scramble(Array<Record, N>& table, std::mt19937& random) {
  auto* bytes = reinterpret_cast<unsigned char*>(table.items);
  for (std::size_t i = 0; i < sizeof table.items; ++i) bytes[i] = static_cast<unsigned char>(random());
}

// Every field of every record holds some value, texts included, so that a column read back into the wrong field,
// or at the wrong width, changes a record.
void ScrambleAllTables() {
  // The fixed seed gives the same bytes on each run, so a failing offset can be reproduced.
  std::mt19937 random(7);
  Scramble(gUnits, random);
  Scramble(gLeaders, random);
  Scramble(gDevices, random);
  Scramble(gCities.cities, random);
  Scramble(gAirGroups, random);
  Scramble(gAircraft, random);
  Scramble(gGroundElements, random);
  Scramble(gPilots, random);
  Scramble(gPilotNames, random);
  // The raw bytes changed the units' HQ links without SetUnitHq, so the index is rebuilt before
  // the loop below starts to move units about in it.
  RebuildHqIndex();
  for (int i = 0; i < kUnitSlots; ++i) {
    gUnits.items[i].name = "Unit " + std::to_string(i);
    // Unit 301 goes under HQ 1, while units 300 and 600 get HQ 0, so files carry both set and
    // unset links.
    if (i > 0) SetUnitHq(i, i % 300);
  }
  // Random bytes in a text could contain a comma or a line end and break up the line, so from here
  // on the texts get plain values.
  for (int i = 0; i < kLeaderSlots; ++i) gLeaders.items[i].name = "Leader", gLeaders.items[i].fname = "Ivan";
  // One character short of the 39 that a device name keeps when it is read.
  for (int i = 0; i < kDeviceSlots; ++i) gDevices.items[i].name = std::string(38, 'd');
  for (int i = 0; i < kCitySlots; ++i) gCities.cities.items[i].name = "City";
  for (int i = 0; i < kAirGroupSlots; ++i) {
    gAirGroups.items[i].name = "Group";
    gAirGroups.items[i].airHQ = 0;  // what an air group outside any AOG is written with
    gAirGroups.items[i].airDivIndex = 0;
  }
  for (int i = 0; i < kAircraftSlots; ++i) gAircraft.items[i].name = "Plane";
  for (int i = 0; i < kGroundElementSlots; ++i) gGroundElements.items[i].name = "";
  for (int i = 0; i < kPilotSlots; ++i) gPilots.items[i].name = "Pilot";
  for (int i = 0; i < kPilotNameSlots; ++i) gPilotNames.items[i].name = "Surname";
  gObList.resize(300);
  for (oblist_s& ob : gObList) {
    // memset uses only the low byte of the number, so one record is filled with a single repeated
    // byte that varies from record to record.
    std::memset(&ob, static_cast<int>(random()), sizeof ob);
    ob.name = "Rifle Division", ob.suffix = std::string(38, 's');
  }
  gMapTexts.resize(40);
  for (mapText_s& text : gMapTexts) {
    text.mtText = u"Dnepr";
    text.mtProfile = static_cast<int>(random());
    for (int& offset : text.mtOffsetX) offset = static_cast<int>(random());
    text.mtCity = -3;
  }
  for (hexArt_s& art : gHexArt) std::memset(&art, static_cast<int>(random()), sizeof art);
  // Listed by rising city number, the order in which the file is written and the list rebuilt. Any
  // other order would come back changed and fail the comparison.
  gCityOwners = {{12, {{1941, 6, 22, 1, 0}, {1943, 11, 6, 2, 1}}}, {40, {{1944, 8, 1, 3, 0}}}};
}

// Copies the object's own storage, padding included. It suits tables that hold their records
// inline; for a vector it would catch only the handle and not the elements.
template <class T>
std::vector<unsigned char> BytesOf(const T& records) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&records);
  return {bytes, bytes + sizeof records};
}

// The bytes of each table, by name, and where the first difference lies.
std::map<std::string, std::vector<unsigned char>> SnapshotOfTables() {
  std::map<std::string, std::vector<unsigned char>> all{{"units", BytesOf(gUnits)},
                                                        {"leaders", BytesOf(gLeaders)},
                                                        {"devices", BytesOf(gDevices)},
                                                        {"cities", BytesOf(gCities)},
                                                        {"air groups", BytesOf(gAirGroups)},
                                                        {"aircraft", BytesOf(gAircraft)},
                                                        {"elements", BytesOf(gGroundElements)},
                                                        {"pilots", BytesOf(gPilots)},
                                                        {"pilot names", BytesOf(gPilotNames)},
                                                        {"hex art", BytesOf(gHexArt)}};
  // The templates live in a resizable list, so their bytes are appended record by record under one
  // name.
  for (const oblist_s& ob : gObList) {
    const auto bytes = BytesOf(ob);
    all["templates"].insert(all["templates"].end(), bytes.begin(), bytes.end());
  }
  return all;
}

// Gives the offset of the first differing byte, or the size of a when there is none: {1, 2, 3}
// against {1, 9, 3} gives 1. b must be at least as long as a, since only a's end is checked.
std::ptrdiff_t FirstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  return std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
}

// Each file is read into the very records it was written from. A field that the file does not
// carry therefore keeps its value and passes; what shows up is a value that returns to another
// field or with another width or sign.
TEST_F(CsvTables, EveryTableReadBackFromItsOwnFileIsUnchanged) {
  ScrambleAllTables();
  const auto before = SnapshotOfTables();
  const auto texts = gMapTexts;
  const auto owners = gCityOwners;
  for (const CsvTable& table : kCsvTables) {
    const std::string name = "t" + std::string(table.suffix);
    ASSERT_TRUE(table.write(name)) << name;
    ASSERT_TRUE(table.read(name)) << name;
  }
  for (const auto& [table, bytes] : SnapshotOfTables()) {
    // Equal tables give their full size. On a failure the printed number is the byte offset, which
    // leads to the record and field.
    EXPECT_EQ(FirstDifference(bytes, before.at(table)), std::ssize(bytes)) << table;
  }
  // Map texts and city owners are not in the byte snapshot, so they are compared by value.
  EXPECT_EQ(gMapTexts.size(), texts.size());
  for (int i = 0; i < texts.size(); ++i) EXPECT_EQ(gMapTexts[i].mtOffsetX, texts[i].mtOffsetX);
  EXPECT_EQ(gMapTexts[39].mtText, u"Dnepr");
  EXPECT_EQ(gCityOwners, owners);
  EXPECT_TRUE(frontend.messages.empty());
}

// A file has one header line and one line per record, so three templates make 4 lines and an empty
// list of map texts makes 1.
TEST_F(CsvTables, HeadersAndLineCountsFollowTheColumnTables) {
  gObList.resize(3);
  struct Case {
    bool (*write)(std::string_view);
    int lines;
    int columns;
    std::vector<std::pair<int, std::string>> names;  // column number from 1, name
  };
  // The named columns mostly sit where an array begins or ends, where a wrong element count would
  // shift them. For aircraft, ws0 starts at column 68 and ws1 at 119, so a set takes 51 columns
  // and five sets end at 67 + 5 * 51 = 322.
  const Case cases[] = {
      {WriteUnitCsv, 16385, 380, {{115, "withTurn 0"}, {116, "withDest 0"}, {125, "sqd.u0"}, {380, "sqd.expAccum31"}}},
      {WriteObCsv, 4, 79, {{16, "sqd 0"}, {48, "sqdNum 0"}}},
      {WriteCityCsv, 8193, 193, {{74, "factory 0"}, {193, "facDamageVis 19"}}},
      {WriteLeaderCsv, 4097, 42, {{24, "promo1 year"}, {39, "promo4 rank"}, {42, "aLost"}}},
      {WriteAirGroupCsv, 4097, 87, {{65, "airHQ"}, {78, "withTurn 0"}, {87, "withDest 4"}}},
      {WriteAircraftCsv,
       1025,
       322,
       {{67, "wpnFace 9"},
        {68, "ws0.wpn 0"},
        {107, "ws0.wpnAcc 9"},
        {108, "ws0.year"},
        {119, "ws1.wpn 0"},
        {322, "ws4.spdMod"}}},
      {WriteGroundElementCsv, 4097, 92, {{1, "id"}, {3, "id"}, {92, "wpnFace 9"}}},
      {WriteDeviceCsv, 2049, 25, {{25, "effCeiling"}}},
      {WriteMapTextCsv, 1, 21, {{8, "mtAngle_Z1"}, {18, "mtOffsetX_Z6"}}},
      {WritePilotNameCsv, 8193, 4, {{4, "used"}}},
      {WritePilotCsv, 65537, 21, {{21, "aKills"}}},
      {WriteCityOwnerCsv, 8193, 34, {{3, "owner1"}, {34, "day8"}}},
      {WriteHexArtCsv, 134191, 38, {{3, "hexTerrain"}, {9, "riverArtIdx E"}, {38, "dblRailArtIdx NE"}}},
  };
  for (const Case& test : cases) {
    ASSERT_TRUE(test.write("t.csv"));
    const auto lines = Lines(FileText("t.csv"));
    EXPECT_EQ(std::ssize(lines), test.lines);
    std::vector<std::string> header;
    // The last name has no comma after it: find gives npos, substr takes the rest of the line, and
    // the loop ends after storing it.
    for (std::size_t start = 0;;) {
      const std::size_t comma = lines[0].find(',', start);
      header.push_back(lines[0].substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    EXPECT_EQ(std::ssize(header), test.columns) << lines[0].substr(0, 40);
    for (const auto& [column, name] : test.names) EXPECT_EQ(header[column - 1], name);
  }
  // The cases share one file name, so the file still holds the hex art written last. Its 378 * 355
  // hexes and the header make the 134191 lines.
  EXPECT_EQ(Lines(FileText("t.csv")).back().substr(0, 10), "378,354,NO");
  ASSERT_TRUE(WritePilotCsv("p.csv"));
  EXPECT_EQ(Lines(FileText("p.csv"))[0],
            "id,name,player,nat,group,pltType,historical,exp,fatigue,status,delay,wound,nightT,plane,expAccum,"
            "fatAccum,kills,missions,rank,leader,aKills");
}

TEST_F(CsvTables, NumbersAreWrittenWithTheirFieldsSignAndReadIntoItsLowBits) {
  gDevices[1].rg = 40000;
  gDevices[1].pen = -5;
  ASSERT_TRUE(WriteDeviceCsv("d.csv"));
  EXPECT_EQ(Lines(FileText("d.csv"))[2], "1,,0,0,0,0,0,-5,0,0,0,0,0,0,40000,0,0,0,0,0,0,0,0,0,0");

  std::string file = "header\r\n";
  // Five values and 37 commas make the 42 leader columns, and there is a line for each slot
  // because a shorter file would fail.
  for (int i = 0; i < kLeaderSlots; ++i) file += "0,Name,First,300,-1" + std::string(37, ',') + "\r\n";
  WriteFileText("l.csv", file);
  ASSERT_TRUE(ReadLeaderCsv("l.csv"));
  // 300 is 256 + 44, and the field keeps the low eight bits.
  EXPECT_EQ(gLeaders[5].nat, 44);
  EXPECT_EQ(gLeaders[5].unit, -1);
  EXPECT_EQ(gLeaders[5].fname, "First");
  // Leading blanks are skipped and reading stops at the first character that is no digit. Values
  // beyond 32 bits stop at the nearest limit, and a text without a number gives 0.
  EXPECT_EQ(CsvToInt("  -12x"), -12);
  EXPECT_EQ(CsvToInt("99999999999"), 2147483647);
  EXPECT_EQ(CsvToInt("-99999999999"), -2147483647 - 1);
  EXPECT_EQ(CsvToInt("abc"), 0);
}

TEST_F(CsvTables, LinesGoToRowsByPositionAndAShortFileFailsWhereItEnds) {
  gDevices[5].name = "Kept";
  // The id says 7, yet it is the first data line; texts longer than a field are cut, extra fields ignored.
  std::string file = "other,names\r\n7," + std::string(45, 'x') + ",3" + std::string(23, ',') + ",extra\r\n";
  // With the line above, five data lines fill rows 0 to 4. Reading fails at row 5, which keeps its
  // old name, while the rows already read stay changed.
  for (int i = 1; i < 5; ++i) file += std::to_string(i) + ",Gun" + std::string(23, ',') + "\r\n";
  WriteFileText("d.csv", file);
  EXPECT_FALSE(ReadDeviceCsv("d.csv"));
  EXPECT_EQ(gDevices[0].name, std::string(39, 'x'));
  EXPECT_EQ(gDevices[0].type, 3);
  EXPECT_EQ(gDevices[4].name, "Gun");
  EXPECT_EQ(gDevices[5].name, "Kept");
  EXPECT_THAT(frontend.messages, ElementsAre(u"ERROR unable to read from file .\\Dat\\CSV\\d.csv"));

  // The current size of the template list decides how many lines are read: with two rows the line
  // "9,C" is left alone and the list does not grow.
  gObList.resize(2);
  WriteFileText("o.csv", "h\r\n" + std::string(78, ',') + "\r\n1,B" + std::string(77, ',') + "\r\n9,C" +
                             std::string(77, ',') + "\r\n");
  EXPECT_TRUE(ReadObCsv("o.csv"));
  EXPECT_EQ(gObList[1].name, "B");
  EXPECT_EQ(gObList.size(), 2);
}

TEST_F(CsvTables, MissingFolderUnsafeNameAndUnfinishedLinesAreRefused) {
  frontend.messages.clear();
  EXPECT_FALSE(WriteDeviceCsv("../escape.csv"));
  EXPECT_FALSE(platform::FileExists(MakePath(Folder::Data, u"escape.csv")));
  WriteFileText("bad.csv", "id,name\r\n0,Gun,1\r\n1,Gun");  // too few fields, then no line end
  EXPECT_FALSE(ReadDeviceCsv("bad.csv"));
  // The writer does not create the folder again, so both writing and reading now fail on opening.
  // A file that opens but has bad lines gets the other message, "unable to read from".
  std::filesystem::remove_all(MakePath(Folder::Data, u"CSV"));
  EXPECT_FALSE(WritePilotNameCsv("n.csv"));
  EXPECT_FALSE(ReadPilotNameCsv("n.csv"));
  EXPECT_THAT(frontend.messages,
              ElementsAre(u"ERROR unable to open .\\Dat\\CSV\\../escape.csv",
                          u"ERROR unable to read from file .\\Dat\\CSV\\bad.csv",
                          u"ERROR unable to open .\\Dat\\CSV\\n.csv", u"ERROR unable to open .\\Dat\\CSV\\n.csv"));
}

TEST_F(CsvTables, CityOwnersAreRebuiltFromTheLinesInFileOrder) {
  // City 40 comes first on purpose; the file is written by city number and brings 12 to the front.
  gCityOwners = {{40, {{1944, 8, 1, 3, 0}}}, {12, {{1941, 6, 22, 1, 0}, {1943, 11, 6, 2, 1}}}};
  ASSERT_TRUE(WriteCityOwnerCsv("o.csv"));
  const auto lines = Lines(FileText("o.csv"));
  // City 12 follows the header and cities 0 to 11. An entry takes five fields with the owner ahead
  // of the date, so two entries fill ten and the other six leave 30 zeros.
  EXPECT_EQ(
      lines[13], "12,,1,1941,6,22,0,2,1943,11,6,1" + [] {
        std::string zeros;
        for (int i = 0; i < 30; ++i) zeros += ",0";
        return zeros;
      }());
  ASSERT_TRUE(ReadCityOwnerCsv("o.csv"));
  EXPECT_EQ(gCityOwners[0].city, 12);
  EXPECT_EQ(gCityOwners[1].city, 40);

  std::string file = "h\r\n";
  const std::string empty(40, ',');
  // The first entry has owner 0 and is dropped. In the second, 259 is stored as 3 and -1 as 255,
  // the low eight bits of each.
  file += "5,x,0,1942,1,1,0,259,1942,2,3,-1" + std::string(30, ',') + "\r\n";
  // A second line for city 5 becomes a list item of its own and is not merged with the first. The
  // lines for city 7 have no owner and add nothing.
  file += "5,x,1,1943,1,1,0" + std::string(35, ',') + "\r\n";
  for (int i = 2; i < kCitySlots; ++i) file += "7,x" + empty + "\r\n";
  WriteFileText("o.csv", file);
  ASSERT_TRUE(ReadCityOwnerCsv("o.csv"));
  ASSERT_EQ(gCityOwners.size(), 2);
  EXPECT_EQ(gCityOwners[0].entries, (std::vector<cityOwnerEntry_s>{{1942, 2, 3, 3, 255}}));
  EXPECT_EQ(gCityOwners[1].city, 5);
}

TEST_F(CsvTables, HexArtLinesGoToTheHexOfTheirPlaceAndLeaveTheTerrain) {
  gHexes(1, 1).terrain = kTerrainWoods;
  gHexArt(1, 1).townArtIdx = -1;
  ASSERT_TRUE(WriteHexArtCsv("h.csv"));
  std::string text = FileText("h.csv");
  EXPECT_THAT(text, HasSubstr("\r\n1,1,WOODS (6),-1,"));
  // The second hex's line names another hex and terrain, and carries a town of 9.
  const std::size_t line = text.find("\r\n1,1,");
  // Searching from line + 2 steps over the CRLF in front of the line and finds the one that ends
  // it. The new line has the full 38 fields.
  text.replace(line, text.find("\r\n", line + 2) - line, "\r\n200,3,CLEAR (1),9" + std::string(34, ','));
  WriteFileText("h.csv", text);
  ASSERT_TRUE(ReadHexArtCsv("h.csv"));
  EXPECT_EQ(gHexArt(1, 1).townArtIdx, 9);
  EXPECT_EQ(gHexArt(200, 3).townArtIdx, 0);
  EXPECT_EQ(gHexes(1, 1).terrain, kTerrainWoods);
}

TEST_F(CsvTables, ARunHandlesTheEnabledTablesWithNamesAndGoesOnAfterAFailure) {
  std::strcpy(gGame.scenarioName, "Smolensk");
  ClearCsvFileTable();
  // ClearCsvFileTable empties the names but leaves these switches as they are, so the test turns
  // them off itself.
  gCsvFileEnabled.fill(0);
  BuildDefaultCsvNames();
  EXPECT_EQ(CsvFileName(0), "Smolensk_unit.csv");
  EXPECT_EQ(CsvFileName(17), "Smolensk_hexArt.csv");
  EXPECT_EQ(CsvFileName(8), "");
  ExportCsvTables();
  for (const CsvTable& table : kCsvTables) EXPECT_EQ(gCsvFileResults[table.slot], CsvResult::Skipped);

  gCsvFileEnabled[3] = gCsvFileEnabled[7] = gCsvFileEnabled[14] = 1;
  // Slot 14 is switched on but has no name, which is enough for a run to skip it.
  std::strcpy(gCsvFileNames[14].data(), "");
  ASSERT_TRUE(WriteDeviceCsv("Smolensk_device.csv"));
  ImportCsvTables();  // there is no leader file, and the devices after it are still read
  EXPECT_EQ(gCsvFileResults[3], CsvResult::Failed);
  EXPECT_EQ(gCsvFileResults[7], CsvResult::Success);
  EXPECT_EQ(gCsvFileResults[14], CsvResult::Skipped);
  ExportCsvTables();
  // The export has now written the leader file whose absence made the import fail.
  EXPECT_EQ(gCsvFileResults[3], CsvResult::Success);
  EXPECT_EQ(gCsvFileResults[7], CsvResult::Success);
  EXPECT_EQ(gCsvFileResults[0], CsvResult::Skipped);
  EXPECT_TRUE(platform::FileExists(MakePath(Folder::Data, u"CSV/Smolensk_device.csv")));

  std::strcpy(gCsvFileNames[3].data(), "Mine.csv");
  // Fills in only empty names, so "Mine.csv" stays, and sets the results of the last run back to
  // None.
  BuildDefaultCsvNames();
  EXPECT_EQ(CsvFileName(3), "Mine.csv");
  EXPECT_EQ(gCsvFileResults[3], CsvResult::None);
  ClearCsvFileTable();
  EXPECT_EQ(CsvFileName(3), "");
  EXPECT_EQ(gCsvFileEnabled[3], 1);
}

}  // namespace
}  // namespace qv
