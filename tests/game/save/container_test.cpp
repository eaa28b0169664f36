/*
 * Writes game state to save containers and files, reads it back and compares it block by block.
 * The SaveContainer fixture supplies a temporary game folder, a filled game and a short list of
 * blocks. Round trips take a snapshot, clear the game, read and compare, while the damage tests
 * cut or alter the bytes and expect a refusal or harmless data. The repair tests put bad values
 * next to good ones: a read must replace the first and keep the second. The rest covers the file
 * layout, the cipher, a failed write, the preview and the progress bar.
 */
#include "game/save/container.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <random>

#include "engine/scoped_value.h"
#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/data/clear.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/pilot.h"
#include "game/data/scripts.h"
#include "game/data/server_message.h"
#include "game/data/weather.h"
#include "game/log/game_log.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/blocks/block_table.h"
#include "game/save/cipher.h"
#include "game/save/data_file_store.h"
#include "game/save/gzip.h"
#include "game/save/save_progress.h"
#include "game/state/run_flags.h"
#include "platform/crypto.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/save_containers.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using platform::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;

// The offset must lie within the bytes, since subspan does not check it; at the very end the
// reader gives 0.
int IntAt(const Bytes& bytes, std::size_t offset) { return ByteReader(std::span(bytes).subspan(offset)).Read<int>(); }

// Takes the bytes by value and returns the changed copy, so one sound container serves many cases.
// The four bytes from the offset must exist, as memcpy checks nothing.
Bytes WithInt(Bytes bytes, std::size_t offset, int value) {
  std::memcpy(&bytes[offset], &value, sizeof value);
  return bytes;
}

// Also what ClearGameData leaves standing.
void WipeBlocks(SaveBlockList blocks) {
  ClearGameData();
  for (const int block : blocks) {
    // A block without a raw form gets only the clear above.
    if (const auto raw = SaveBlockForm(block).raw) std::memset(raw().data(), 0, raw().size());
  }
}

class SaveContainer : public GameTest {
 protected:
  // A block of 4 bytes, one of 30,520 and one whose size follows its contents, so both kinds of
  // block are covered in a short file.
  static constexpr int kSmallBlocks[] = {kBlockSaveVersion, kBlockNations, kBlockLog};

  // Builds a small linked game: the division reports to the headquarters, and the air group has an
  // aircraft type and a base in a city. The two unit ids are kept for later checks.
  void FillGame() {
    AddNations();
    AddLand({20, 20}, {40, 45}, kSideAxis);
    hq = AddHq("6th Army", kSideAxis, {30, 40});
    division = AddDivision(kSideAxis, {31, 40}, hq);
    AddAirGroup("JG 52", AddAircraft("Fighter"), AddAirBase(AddCity("Rostov", {32, 40}, kSideAxis)));
    FillEveryBlock();
    // Comes last, so that the stacks take in the units placed above.
    RebuildHexStacks();
  }

  // Must stay declared before path, which is initialized from it.
  TempGameFolder folder;
  const std::string path = folder.path() + "/dat/save/test.sav";
  UnitId hq = 0;
  UnitId division = 0;
};

TEST_F(SaveContainer, WholeGameComesBackBlockForBlock) {
  FillGame();
  ASSERT_TRUE(SaveGameFile(path));
  // Blocks fill only the first half of the bar, so a finished save stands at 50.
  EXPECT_EQ(SaveProgressPercent(), 50);
  const auto saved = SnapshotBlocks();
  const auto messages = gServerMessages;
  // Without this, a block that the read skipped would pass on its old contents.
  WipeBlocks(kFullSaveBlocks);

  const auto info = ReadGameFileSections(path);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->version, 1134);
  EXPECT_EQ(info->productMarker, 12);
  EXPECT_THAT(ChangedBlocks(saved), IsEmpty());
  EXPECT_EQ(gServerMessages, messages);
  EXPECT_EQ(gMapTexts[1].mtText, u"Волга");
  EXPECT_EQ(gObList.size(), 4096);
  EXPECT_EQ(gAirTask.size(), 2);
  EXPECT_EQ(gAirDocs.size(), 2);
  EXPECT_EQ(gMapRegions.size(), 2);
  // Checks that the link between the units can be followed after the read, not only that the bytes
  // match.
  EXPECT_EQ(*UnitsUnder(hq).begin(), division);
  EXPECT_EQ(DescribeSaveProgress().left, u"initializing ....");
}

TEST_F(SaveContainer, EveryDataFileComesBackBlockForBlock) {
  const ScopedValue entries(gDataFiles);
  FillGame();
  std::vector<std::vector<TestBlock>> saved;
  for (DataFileEntry_c& entry : gDataFiles) {
    entry.Save();
    // Taken per file, so that each load is compared with the blocks of that file alone.
    saved.push_back(SnapshotBlocks(entry.blocks));
  }
  WipeBlocks(kFullSaveBlocks);

  for (int file = 0; file < kDataFileCount; ++file) {
    gDataFiles[file].Load(false);
    EXPECT_THAT(ChangedBlocks(saved[file]), IsEmpty());
  }
  // A missing data file is reported through the front end, so silence means that they were found.
  EXPECT_THAT(frontend.messages, IsEmpty());
}

// A change to a record's layout that alters the size of its block shows up here.
TEST_F(SaveContainer, BlocksHaveTheirStoredSizes) {
  // By block number; 0 where the size follows the contents.
  constexpr std::size_t kSizes[] = {4,       10240000, 196608,  720896,  933888,   1187840, 491520, 11040,    30520,
                                    3145732, 12189696, 1261568, 2359296, 4980736,  260000,  655360, 163840,   655360,
                                    163840,  655360,   163840,  417172,  3840000,  0,       0,      212992,   212992,
                                    1048576, 3604480,  655360,  163840,  0,        4096,    269090, 33382400, 204800,
                                    131072,  32768,    4010596, 138240,  11200000, 424,     0,      30720,    0,
                                    786432,  332,      0,       655360,  0,        81920,   0,      0,        0,
                                    0,       0,        32,      0,       0,        0,       145392, 0};
  for (int block = 0; block < std::ssize(kSizes); ++block) {
    EXPECT_EQ(SaveBlockForm(block).FixedSize(), kSizes[block]) << block;
  }

  gLog = {{LogCategory::Supply, 0, u"abc"}};
  gMapTexts = {{}};
  gServerMessages = {{.author = u"ab", .text = u"c"}};
  // The int at 0 is the element count, so the one at 4 is the length of the first element: 20 for
  // a log entry of three characters.
  EXPECT_EQ(IntAt(TestBlock(kBlockLog).data, 4), 20);
  EXPECT_EQ(IntAt(TestBlock(kBlockMapTexts).data, 4), 120);
  EXPECT_EQ(IntAt(TestBlock(kBlockServerMessages).data, 4), 43);
}

// The header is written before the blocks, from the sizes that they announce: each must be what it then writes.
TEST_F(SaveContainer, EveryBlockAnnouncesTheSizeThatItWrites) {
  FillGame();
  for (const int block : kFullSaveBlocks) {
    // Both sides include the 20-byte block header: the nations give 30,520 + 20 = 30,540.
    EXPECT_EQ(GetSaveBlockSize(block), SaveBlockData(block).Bytes().size()) << block;
  }
  EXPECT_EQ(GetSaveBlockSize(kBlockShips), 0u);
  EXPECT_EQ(GetSaveBlockSize(199), 0u);
  // The button states take 104 bytes in the game and none in the editor, so the announced size and
  // the written data must follow the same flag.
  EXPECT_EQ(GetSaveBlockSize(kBlockButtonStates), 104u);
  const ScopedValue editor(gEditorActive, true);
  EXPECT_EQ(GetSaveBlockSize(kBlockButtonStates), 0u);
  EXPECT_TRUE(SaveBlockData(kBlockButtonStates).Bytes().empty());
}

TEST_F(SaveContainer, FileIsTheHeaderAndBlocksInGzipUnderRc4) {
  const ScopedValue editor(gEditorActive, true);
  const ScopedValue signing(gSignDataFiles, true);
  // An empty log leaves only its 4-byte count, which makes the block 20 + 4 = 24 bytes long.
  gLog.clear();
  ASSERT_TRUE(SaveGameFile(path, kSmallBlocks));

  Bytes file = *platform::ReadFile(path);
  const std::string phrase = "fifteen letters";
  // The key is the MD5 digest of the pass phrase. RC4 is symmetric, so applying it again undoes
  // the encryption and leaves the gzip stream.
  platform::Rc4(platform::Md5(Bytes(phrase.begin(), phrase.end()))).Apply(file);
  // The file header of 1,032 bytes, then the version, nations and log blocks with their own
  // headers.
  Bytes plain(1032 + 24 + 30540 + 24);
  GzipSource gzip(file);
  ASSERT_TRUE(gzip.Read(plain) && gzip.Finish());

  EXPECT_STREQ(reinterpret_cast<const char*>(plain.data()), "_Kelq QRVN2_SF");
  const auto at = [&](std::size_t offset) { return IntAt(plain, offset); };
  // 12,001,134 is 12 × 1,000,000 + 1134: product marker and version in one number. The block count
  // of 3 follows.
  EXPECT_THAT((std::array{at(20), at(24), at(28)}), ElementsAre(12'001'134, 3, 0));
  // The block sizes start at 228, four bytes each, with room for 200 up to 1,028; an unused place
  // holds 0. The int at 1,028 is the sum of the sizes, 30,588, plus 4.
  EXPECT_THAT((std::array{at(228), at(232), at(236), at(240), at(1028)}), ElementsAre(24, 30540, 24, 0, 30592));
  // The first block starts at 1,032, so its data, the version, is at 1,052. The second starts at
  // 1,056, with its number at +4 and its data size, without the header, at +8.
  EXPECT_THAT((std::array{at(1052), at(1060), at(1064), at(1068)}), ElementsAre(1134, 8, 30520, 436));
  EXPECT_TRUE(ReadGameFileSections(path, kSmallBlocks)->isSigned);
}

TEST_F(SaveContainer, ReadsOnlyListedBlocksAndStopsAfterTheLast) {
  gRecordedScript[1].kind = 7;
  Bytes container = MakeContainer(1134, {TestBlock(kBlockNations, 30520).Put(0, "Other"), TestBlock(199, 9),
                                         TestBlock(kBlockRecordedScript), TestBlock(kBlockLog, 100)});
  // Must come after MakeContainer, because the TestBlock above takes its bytes from the live
  // script.
  gRecordedScript.clear();

  EXPECT_TRUE(ReadGameContainer(container, {{kBlockDevices}})) << "a block that the file lacks";
  // The log block takes 20 + 100 = 120 bytes, so cutting 110 leaves half of its header. The read
  // still succeeds, as it stops after the recorded script, the last block asked for.
  container.resize(container.size() - 110);
  EXPECT_TRUE(ReadGameContainer(container, {{kBlockRecordedScript}}));
  EXPECT_EQ(gRecordedScript[1].kind, 7);
  // The nations block stands first in the container but was not asked for, so its name must not
  // reach the game.
  EXPECT_TRUE(gNations[0].name.empty());
}

TEST_F(SaveContainer, DamagedFramingIsRefused) {
  gLog = {{LogCategory::Supply, 0, u"abc"}};
  const Bytes sound = WriteGameContainer(kSmallBlocks);
  // Where the log's data begins: past the file header, the two blocks before it and its own block
  // header.
  constexpr int kLog = 1032 + 24 + 30540 + 20;
  // Each case overwrites one int. Several lie just past a limit: 19 is below the 20-byte block
  // header, 30,539 is one short of the nations block, 201 is one more than the header has room
  // for, and 21 is one more than the log entry's length.
  const struct {
    const char* what;
    int offset;
    int value;
  } kCases[] = {
      {"tag", 1, 0},
      {"negative block count", 24, -1},
      {"too many blocks", 24, 201},
      {"size below a block header", 228, 19},
      {"raw block too short", 232, 30539},
      {"huge block", 236, 2'000'000'000},
      {"block longer than the file", 236, 100'000'000},
      {"block number", 1036, 200},
      {"negative block number", 1036, -1},
      {"negative size", 1040, -1},
      {"element count", kLog, 1'000'000'000},
      {"element length", kLog + 4, 21},
      {"text length", kLog + 14, 1'000'000'000},
  };
  // The unaltered container is read first, so that each refusal below comes from the one int that
  // was changed.
  ASSERT_TRUE(ReadGameContainer(sound));
  for (const auto& [what, offset, value] : kCases)
    EXPECT_FALSE(ReadGameContainer(WithInt(sound, offset, value))) << what;

  // 400,004 bytes are the count and four bytes for each of 100,000 boxes, so the count fits the
  // data at that size and is refused all the same.
  const TestBlock manyBoxes = TestBlock(kBlockTheaterBoxes, 400'004).Put(0, 100'000);
  EXPECT_FALSE(ReadGameContainer(MakeContainer(1134, {manyBoxes})));
}

TEST_F(SaveContainer, CutOrAlteredFileIsRefusedOrReadUnchanged) {
  FillGame();
  ASSERT_TRUE(SaveGameFile(path, kSmallBlocks));
  const auto saved = SnapshotBlocks(kSmallBlocks);
  const Bytes sound = *platform::ReadFile(path);
  const auto read = [&](const Bytes& file) {
    folder.Write("dat/save/test.sav", std::string(file.begin(), file.end()));
    return ReadGameFileSections(path, kSmallBlocks).has_value();
  };
  // Every seventh position serves twice: as the length of a cut file, which must be refused, and
  // as the byte to alter.
  for (std::size_t at = 0; at < sound.size(); at += 7) {
    EXPECT_FALSE(read(Bytes(sound.begin(), sound.begin() + at))) << at;
    Bytes altered = sound;
    // RC4 is a stream cipher, so this flips the same bit of the gzip stream. Some gzip header
    // bytes, such as the time stamp, do not affect the data, so a read may succeed; the blocks
    // must then be unchanged.
    altered[at] ^= 0x10;
    if (read(altered)) {
      EXPECT_THAT(ChangedBlocks(saved), IsEmpty()) << at;
    }
  }
}

TEST_F(SaveContainer, AlteredListsAreRefusedOrRead) {
  constexpr int kValues[] = {-1, 0, 1, 255, 70'000, INT_MAX, INT_MIN};
  FillGame();
  // The sizes of these blocks follow their contents, so the counts and lengths inside them steer
  // the reader.
  for (const TestBlock& sound : SnapshotBlocks({{23, 24, 31, 42, 44, 49, 51, 52, 53, 54, 55, 57, 58, 59, 61}})) {
    // Moves byte by byte, so a value also lands across two fields. The position picks the value:
    // 70,000 at 4, INT_MAX at 5.
    for (std::size_t at = 0; at + 4 <= std::min<std::size_t>(sound.data.size(), 600); ++at) {
      TestBlock altered = sound;
      ByteReader in(altered.Put(at, kValues[at % std::size(kValues)]).data);
      // The result is not checked: the reader may accept or refuse the data, but it must come
      // back.
      SaveBlockForm(sound.number).read(in);
    }
  }
}

// Tables are indexed by these fields: the set-up after such a file stopped a checked build.
TEST_F(SaveContainer, HexKindsCitiesAndElementsThatNoTableHoldsAreReadAsNone) {
  constexpr int kBlocks[] = {kBlockHexes, kBlockUnits};
  gHexes(25, 25).terrain = 0x7F7F7F7F;
  gHexes(26, 25).terrain = -2;
  // The slot count is one past the last valid index, the smallest value above the table.
  gHexes(25, 26).roadSystem = kRoadSlots;
  gHexes(26, 26).city = kCitySlots;
  // Ice that is too thick comes back as the highest level, not as none.
  gHexes(26, 26).ice[2] = 128;
  gHexes(30, 30).terrain = kTerrainClear;
  gUnits[5].sqd[0] = {.u = 10'752, .num = 4};
  gUnits[5].sqd[1] = {.u = -3, .num = 2};
  gUnits[5].sqd[2] = {.u = 7, .num = 9};
  const std::vector<std::uint8_t> container = WriteGameContainer(kBlocks);
  // Wipes the live values, so that those checked below can only come from the container.
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_EQ(gHexes(25, 25).terrain, kTerrainNone);
  EXPECT_EQ(gHexes(26, 25).terrain, kTerrainNone);
  EXPECT_EQ(gHexes(25, 26).roadSystem, 0);
  EXPECT_EQ(gHexes(26, 26).city, 0);
  EXPECT_EQ(gHexes(26, 26).ice[2], kMaxIceLevel);
  EXPECT_EQ(gHexes(30, 30).terrain, kTerrainClear);
  // The costs are not compared; the lookups only have to work with the values just read.
  for (const Hex hex : {Hex{25, 25}, Hex{26, 25}, Hex{25, 26}}) TerrainMoveCost(kSideAxis, kMoveClassFoot, hex);
  // A slot with a bad element id loses its count too: 4 and 2 become 0, while the valid element
  // keeps its 9.
  EXPECT_EQ(gUnits[5].sqd[0].num + gUnits[5].sqd[1].num, 0);
  EXPECT_EQ(gUnits[5].sqd[2].u, 7);
  EXPECT_EQ(gUnits[5].sqd[2].num, 9);
}

// The first turn after such values stopped a checked build; good values next to them stay as they are.
TEST_F(SaveContainer, IdsOfElementsDevicesTemplatesSidesAndRoadsThatNoTableHoldsAreReadAsNone) {
  constexpr int kBlocks[] = {kBlockGroundElements, kBlockToe, kBlockNations, kBlockCities, kBlockUnits};
  // Ids on both sides of the table are tried: -1 below it and 16,705 above it.
  gGroundElements[3].wpn[0] = -1;
  gGroundElements[3].wpn[1] = 16'705;
  gGroundElements[3].wpn[2] = 12;
  // Templates 1 and 2 are written below, so the list needs three places.
  gObList.resize(3);
  gObList[2].type = -1;
  gObList[2].sqd[0] = 16'705;
  gObList[2].sqd[1] = 7;
  gObList[1].type = kToeTypeInfantry;
  // 0x41 is 65. A bad road system falls back to 0, a bad side to kSideNone.
  gNations[4].roadSystem = 0x41;
  gNations[5].roadSystem = 1;
  gCities[6].player = 0x4141;
  gUnits[5].player = -1;
  gUnits[6].player = kSideSoviet;
  const std::vector<std::uint8_t> container = WriteGameContainer(kBlocks);
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_THAT(std::span(gGroundElements[3].wpn.items).first(3), ElementsAre(0, 0, 12));
  EXPECT_EQ(gObList[2].type, kToeTypeNone);
  EXPECT_THAT(std::span(gObList[2].sqd.items).first(2), ElementsAre(0, 7));
  EXPECT_EQ(gObList[1].type, kToeTypeInfantry);
  EXPECT_EQ(gNations[4].roadSystem, 0);
  EXPECT_EQ(gNations[5].roadSystem, 1);
  EXPECT_EQ(gCities[6].player, kSideNone);
  EXPECT_EQ(gUnits[5].player, kSideNone);
  EXPECT_EQ(gUnits[6].player, kSideSoviet);
}

// The air groups' screens and moves, air bases and load-outs look these up without asking first.
TEST_F(SaveContainer, LinksToAircraftWeaponsBasesGroupsAndCitiesThatNoTableHoldsAreReadAsNone) {
  constexpr int kBlocks[] = {kBlockAircraft, kBlockCities, kBlockUnits, kBlockAirGroups, kBlockPlanes, kBlockPilots};
  gAircraft[2].ws[4].wpn[0] = 0x4141;
  gAircraft[2].ws[4].wpn[1] = 9;
  gCities[3].abUnit = -2;
  gCities[4].abUnit = 17;
  gUnits[5].atCity = kCitySlots;
  gUnits[6].atCity = 4;
  gUnits[5].truck = 0x7F7F7F7F;
  gUnits[6].truck = 1'200;
  // -32,639 and, below, 32,639 both fit in 16 bits, so the fields hold them as written.
  gAirGroups[7].airType = -0x7F7F;
  gAirGroups[7].base = 0x7F7F;
  gAirGroups[8].airType = 2;
  gAirGroups[8].base = 17;
  // A bad group becomes -1 here, not 0 as for the other links, and a plane that already has -1
  // keeps it.
  gPlanes[9].group = kAirGroupSlots;
  gPlanes[10].group = -1;
  gPlanes[11].group = 8;
  gPilots[12].player = 0x7F;
  gPilots[13].player = kSideSoviet;
  const std::vector<std::uint8_t> container = WriteGameContainer(kBlocks);
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_THAT(std::span(gAircraft[2].ws[4].wpn.items).first(2), ElementsAre(0, 9));
  EXPECT_EQ(gCities[3].abUnit, 0);
  EXPECT_EQ(gCities[4].abUnit, 17);
  EXPECT_EQ(gUnits[5].atCity, 0);
  EXPECT_EQ(gUnits[6].atCity, 4);
  EXPECT_EQ(gUnits[5].truck, 0);
  EXPECT_EQ(gUnits[6].truck, 1'200);
  EXPECT_EQ(gAirGroups[7].airType, 0);
  EXPECT_EQ(gAirGroups[7].base, 0);
  EXPECT_EQ(gAirGroups[8].airType, 2);
  EXPECT_EQ(gAirGroups[8].base, 17);
  EXPECT_EQ(gPlanes[9].group, -1);
  EXPECT_EQ(gPlanes[10].group, -1);
  EXPECT_EQ(gPlanes[11].group, 8);
  EXPECT_EQ(gPilots[12].player, kSideNone);
  EXPECT_EQ(gPilots[13].player, kSideSoviet);
}

// The turn's rules draw once for each ship that comes home, so a count near the int32 limit would never end.
TEST_F(SaveContainer, ShipsAwayBeyondAnyPoolAreReadAsNone) {
  constexpr int kBlocks[] = {kBlockGameRecord};
  // 2,139,062,143, close to the largest int32.
  gGame.transportShipsAway[3] = 0x7F7F7F7F;
  gGame.transportShipsAway[4] = 12;
  gGame.cargoShipsAway[5] = 1'000'001;
  // Only the upper end is limited, so a negative count stays as it is.
  gGame.cargoShipsAway[6] = -2;
  const std::vector<std::uint8_t> container = WriteGameContainer(kBlocks);
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_EQ(gGame.transportShipsAway[3], 0);
  EXPECT_EQ(gGame.transportShipsAway[4], 12);
  EXPECT_EQ(gGame.cargoShipsAway[5], 0);
  EXPECT_EQ(gGame.cargoShipsAway[6], -2);
}

// The trucks that a depot had out are worn out one by one at the start of its side's logistics.
TEST_F(SaveContainer, DepotTrucksInUseBeyondAnyDepotAreReadAsNone) {
  constexpr int kBlocks[] = {kBlockCities};
  // 1,094,795,585 trucks, which must become 0; 2,500 and -2 are kept.
  gCities[3].trucksUsed = 0x41414141;
  gCities[4].trucksUsed = 2'500;
  gCities[5].trucksUsed = -2;
  gCities[6].trucks = 0x41414141;
  const std::vector<std::uint8_t> container = WriteGameContainer(kBlocks);
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_EQ(gCities[3].trucksUsed, 0);
  EXPECT_EQ(gCities[4].trucksUsed, 2'500);
  EXPECT_EQ(gCities[5].trucksUsed, -2);
  EXPECT_EQ(gCities[6].trucks, 0x41414141) << "only the trucks out on the roads are bounded";
}

// The trucks' routes add these up, and a cost below nothing stopped the first turn's freight.
TEST_F(SaveContainer, WeatherMoveCostsBelowNothingAreReadAsNone) {
  constexpr int kBlocks[] = {kBlockWeather};
  // References into the global weather record, which the read fills in place, so they still serve
  // for the checks afterwards.
  auto& motorized = gWeather.weatherMoveCost[kMoveClassMotorized];
  auto& foot = gWeather.weatherMoveCost[kMoveClassFoot];
  motorized[kGroundClear][kRoadPoor] = -32'640;
  motorized[kGroundHeavyMud][kRoadGood] = 4;
  foot[kGroundSnow][kRoadAverage] = -1;
  // 32,639 is high but not negative, so it must survive.
  foot[kGroundHeavySnow][kRoadAverage] = 0x7F7F;
  gWeather.riverCost[0][kMoveClassFoot][kCrossingImpassable][3] = -1;
  const std::vector<std::uint8_t> container = WriteGameContainer(kBlocks);
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_EQ(motorized[kGroundClear][kRoadPoor], 0);
  EXPECT_EQ(motorized[kGroundHeavyMud][kRoadGood], 4);
  EXPECT_EQ(foot[kGroundSnow][kRoadAverage], 0);
  EXPECT_EQ(foot[kGroundHeavySnow][kRoadAverage], 0x7F7F);
  EXPECT_EQ(gWeather.riverCost[0][kMoveClassFoot][kCrossingImpassable][3], -1) << "a closed crossing stays closed";
}

// The battle's cover is worked out from them: a hex of -2,139,062,144 points overflowed the first fire of the turn.
TEST_F(SaveContainer, FortPointsBeyondTheStrongestFortAreReadAsTheNearestFort) {
  constexpr int kBlocks[] = {kBlockHexControl};
  // Fort points are clamped to the range 0 to 255 instead of being reset: negative values give 0,
  // while 256 and 0x41414141 give 255.
  gHexControl(25, 25).fortPoints = static_cast<int>(0x80808080);
  gHexControl(26, 25).fortPoints = -1;
  gHexControl(25, 26).fortPoints = 0x41414141;
  gHexControl(26, 26).fortPoints = 256;
  gHexControl(27, 26).fortPoints = 255;
  gHexControl(27, 27).fortPoints = 120;
  const std::vector<std::uint8_t> container = WriteGameContainer(kBlocks);
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_EQ(gHexControl(25, 25).fortPoints, 0);
  EXPECT_EQ(gHexControl(26, 25).fortPoints, 0);
  EXPECT_EQ(gHexControl(25, 26).fortPoints, 255);
  EXPECT_EQ(gHexControl(26, 26).fortPoints, 255);
  EXPECT_EQ(gHexControl(27, 26).fortPoints, 255);
  EXPECT_EQ(gHexControl(27, 27).fortPoints, 120);
}

TEST_F(SaveContainer, TablesOfNoiseAreReadWithTheirNamesEnded) {
  // The fixed seed gives the same bytes on every run.
  std::mt19937 noise(1);
  Bytes pattern(100'003);
  // Setting this bit rules out the bytes 0 and 1, so no name in the noise has a terminator.
  for (std::uint8_t& byte : pattern) byte = static_cast<std::uint8_t>(noise() | 2);
  std::vector<TestBlock> blocks;
  for (const int block : {5, 6, 7, 8, 9, 10, 11, 21, 22, 38, 39, 50}) {
    Bytes& data = blocks.emplace_back(block, SaveBlockForm(block).FixedSize()).data;
    for (std::size_t at = 0; at < data.size(); at += pattern.size()) {
      std::memcpy(&data[at], pattern.data(), std::min(pattern.size(), data.size() - at));
    }
  }
  ASSERT_TRUE(ReadGameContainer(MakeContainer(1134, blocks)));
  // As the noise has no zero byte, these lengths show that the read itself ended the names.
  EXPECT_EQ(gUnits[9].name.length(), 39);
  EXPECT_EQ(gLeaders[9].fname.length(), 11);
  EXPECT_EQ(gObList[9].suffix.length(), 39);
  EXPECT_EQ(std::strlen(gGame.scenarioName), 39u);
  // The noise cannot contain a 1, so the read must have set this byte.
  EXPECT_EQ(BytesOf(gGame.pbemGame)[0], 1);
}

TEST_F(SaveContainer, FullDiskLeavesThePreviousSave) {
  ASSERT_TRUE(SaveGameFile(path, kSmallBlocks));
  const auto previous = platform::ReadFile(path);
  // Changes the game, so that a save which got through would differ from the previous file.
  AddNations();

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Keeps the hard limit, so that the soft one can be raised again below.
  const rlimit tiny{50, usual.rlim_max};
  // By default SIGXFSZ ends the process; when it is ignored, the write fails with an error
  // instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool saved = SaveGameFile(path, kSmallBlocks);
  // Lifted before the expectations, because the limit applies to every file that the process
  // writes.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(platform::ReadFile(path), previous);
  // Only the earlier save is there, so the failed attempt left no partial file beside it.
  EXPECT_EQ(platform::ListFolder(folder.path() + "/dat/save").size(), 1u);
}

TEST_F(SaveContainer, NeedsTheSamePassPhrase) {
  ASSERT_TRUE(SaveGameFile(path, kSmallBlocks));
  // A changed config file takes effect on the next read or save, without a restart.
  folder.Write("dat/config.json", R"({"passPhrase": "another fifteen"})");
  EXPECT_FALSE(ReadGameFileSections(path, kSmallBlocks));

  folder.Write("dat/config.json", "{ broken");
  // With no readable pass phrase, saving fails as well as reading.
  EXPECT_FALSE(SaveGameFile(path, kSmallBlocks));
  EXPECT_FALSE(ReadGameFileSections(path, kSmallBlocks));
  EXPECT_TRUE(frontend.Saw(u"Failed to decrypt"));
}

TEST_F(SaveContainer, CipherGivesAFileBack) {
  for (const std::size_t size : {0, 1000}) {
    const std::string file = folder.Write("dat/plain.dat", std::string(size, 'x'));
    ASSERT_TRUE(EncryptGameFile(file));
    // Encryption works in place. The file must differ from its plain bytes unless it is empty,
    // when there is nothing to change.
    EXPECT_EQ(platform::ReadFile(file) == Bytes(size, 'x'), size == 0);
    EXPECT_EQ(DecryptGameFile(file), Bytes(size, 'x'));
  }
  // This test has written no save, so path names a missing file.
  EXPECT_FALSE(EncryptGameFile(path));
  EXPECT_TRUE(frontend.Saw(u"Can't open a file. Error"));
}

TEST_F(SaveContainer, PreviewLeavesTheGameAloneAndSaysNothing) {
  EXPECT_FALSE(ReadSaveGameStateBlock(path));
  ASSERT_TRUE(SaveGameFile(path, kSmallBlocks));
  EXPECT_FALSE(ReadSaveGameStateBlock(path)) << "a file without a game record";

  gGame.turn = 17;
  ASSERT_TRUE(SaveGameFile(path, {{kBlockSaveVersion, kBlockNations, kBlockGameRecord, kBlockLog}}));
  // Moves the live game on, so that its turn and the saved one can be told apart.
  gGame.turn = 18;
  const auto preview = ReadSaveGameStateBlock(path);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->game->turn, 17);
  EXPECT_EQ(gGame.turn, 18);
  // Also covers the two failed previews above, which must stay silent.
  EXPECT_THAT(frontend.messages, IsEmpty());
}

TEST(SaveProgressBar, BlocksFillTheFirstHalfAndTheSetUpTheSecond) {
  // The progress is global, so it is put back when the test ends.
  const ScopedValue restore(gSaveProgress);
  ResetSaveProgress(kPhaseLoading);
  QueueSaveBlockProgress(0, {BlockStatus::ToRead, kBlockHexes, 30'000});
  QueueSaveBlockProgress(1, {BlockStatus::ToRead, kBlockUnits, 70'000});
  SetSaveBlockProgress(0, BlockStatus::Read);
  SetSaveBlockProgress(1, BlockStatus::Reading);
  // 30,000 of 100,000 bytes are read, and the block still being read counts for nothing; 30% of
  // the first half is 15.
  EXPECT_EQ(SaveProgressPercent(), 15);
  EXPECT_EQ(DescribeSaveProgress().left, u"loading ....");
  EXPECT_EQ(DescribeSaveProgress().right, u"units");

  SetSaveBlockProgress(1, BlockStatus::Read);
  gSaveProgress.phase = 60;
  // The finished blocks give 50, and a set-up at 60% adds 30.
  EXPECT_EQ(SaveProgressPercent(), 80);
}

}  // namespace
}  // namespace qv
