/*
 * Converts blocks of older save files into the live tables or, in merge mode, lays map data over
 * them. Two tables pair a block and the last version of a layout with a stored size, a record
 * count and a converter; `FindUpgrade` returns the first entry that fits. A converter gets one
 * stored record with its index and works through lists of byte moves or reads the fields in turn.
 * Converters that append come with a function that empties their list first, as old records would
 * otherwise stay in front.
 */
#include "game/save/upgrade/upgrades.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/text/unicode.h"
#include "game/air/doctrine.h"
#include "game/combat/record/battle_record.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/destroyed_units.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/weather.h"
#include "game/log/game_log.h"
#include "game/metrics/metrics.h"
#include "game/save/blocks/counted_blocks.h"
#include "game/save/byte_source.h"
#include "game/save/upgrade/old_layouts.h"

namespace qv {
namespace {

using ByteMoves = std::span<const ByteMove>;

template <class T>
T ValueAt(StoredRecord old, int offset) {
  return ByteReader(old.subspan(offset)).Read<T>();
}

// A move names the destination offset, the source offset and the size, and both ranges must lie
// inside their records. Bytes that no move names keep what the record held.
template <class Record>
void MoveBytes(StoredRecord old, ByteMoves moves, Record& record) {
  for (const auto& [to, from, size] : moves) {
    std::memcpy(BytesOf(record).subspan(to, size).data(), old.subspan(from, size).data(), size);
  }
}

// Narrows 32-bit numbers to 16 bits. `size` counts the bytes written: a move of size 4 takes old
// bytes 0 and 1, then 4 and 5, counted from its source offset. A number that needs more than 16
// bits loses its upper half.
template <class Record>
void MoveLowHalves(StoredRecord old, ByteMoves moves, Record& record) {
  for (const auto& [to, from, size] : moves) {
    for (int i = 0; i < size; i += 2) MoveBytes(old, {{{to + i, from + 2 * i, 2}}}, record);
  }
}

// A record of a fixed table.
template <auto& table, auto& moves>
void Overlay(int index, StoredRecord old) {
  MoveBytes(old, moves, table.data()[index]);
}

// The old name fills the first 40 bytes and is assigned as text; the moves bring the rest.
template <auto& table, auto& moves>
void OverlayWithName(int index, StoredRecord old) {
  table[index].name = ValueAt<FixedText<40>>(old, 0).view();
  Overlay<table, moves>(index, old);
}

// Drops no record, so places in a list that starts empty match the indexes in the file.
template <auto& records, auto& moves>
void Append(int /*index*/, StoredRecord old) {
  MoveBytes(old, moves, records.emplace_back());
}

template <auto& records>
void Release() {
  records.release();
}

void ConvertUnit(int index, StoredRecord old) {
  Overlay<gUnits, kUnit1122>(index, old);
  // Done after the moves, so that the zeros stand whatever was copied.
  std::fill_n(gUnits[index].reserved737, 4, 0);
}

// What the moves leave out keeps its live value, so the same code serves upgrades and merges.
template <auto& moves>
void ConvertWeather(int /*index*/, StoredRecord old) {
  MoveBytes(old, moves, gWeather);
}

// The indexes were single bytes, with a gap of two behind those of the hexsides.
void ConvertHexArt(int index, StoredRecord old) {
  constexpr int kHexsideIndexes = 24;
  std::uint16_t widened[sizeof(hexArt_s) / 2];
  // Entry 23 comes from byte 23, but entry 24 from byte 26.
  for (int i = 0; i < std::ssize(widened); ++i) widened[i] = old[i < kHexsideIndexes ? i : i + 2];
  std::memcpy(&gHexArt.data()[index], widened, sizeof widened);
}

void ConvertLogEntry(int /*index*/, StoredRecord old) {
  struct log_1122_s {
    LogCategory category;
    char16_t text[1536];
    std::uint8_t flags;
  };
  // The struct is read straight from the stored bytes, so its padding must match: the text starts
  // at 2 and its 1536 characters of 2 bytes end at 3074.
  static_assert(offsetof(log_1122_s, text) == 2 && offsetof(log_1122_s, flags) == 3074);
  const auto entry = ValueAt<log_1122_s>(old, 0);
  // Free entries are dropped, so later ones move up in the list.
  if (entry.category == LogCategory::Free) return;
  gLog.push_back({entry.category, entry.flags, std::u16string(FieldText(entry.text))});
}

// The reader advances with each read, so the 256 bytes of text must be taken before the placement.
void ConvertLabel(int /*index*/, StoredRecord old) {
  ByteReader in(old);
  mapText_s label;
  label.mtText = ToWide(in.Read<FixedText<256>>().view());
  ReadLabelPlacement(label, in);
  if (label.mtHX > 0) gMapTexts.push_back(std::move(label));
}

void ConvertDoctrine(int index, StoredRecord old) {
  airDoc_s doctrine;
  MoveBytes(old, kAirDoc1122, doctrine);
  // The first record is kept even without an owner and so holds place 0.
  if (index == 0 || doctrine.owner > 0) gAirDocs.push_back(doctrine);
}

// `kHexXOffset` is where the layout stores the number that tells a used record: at 0 or less the
// record is dropped, except the first. The record is cleared before the moves, as clearing it
// later would wipe them.
template <auto& moves, auto& narrowedMoves, int kHexXOffset>
void ConvertBattle(int index, StoredRecord old) {
  if (index > 0 && ValueAt<std::int32_t>(old, kHexXOffset) <= 0) return;
  battleRecord_s& battle = gBattles.emplace_back();
  ClearBattleRecord(battle);
  MoveBytes<BattleFigures>(old, moves, battle);
  MoveLowHalves<BattleFigures>(old, narrowedMoves, battle);
}

// Assigning a new vector also gives up the memory, which `clear()` would keep.
void ReleaseBattles() { gBattles = std::vector<battleRecord_s>(); }

// A record for each turn, with four values for each line.
void ConvertTurnStatistics(int turn, StoredRecord old) {
  constexpr int kLastLine = 316;
  // `gGame` must already hold the game's turn, since records of later turns are skipped.
  if (turn < 1 || turn > gGame.turn) return;
  for (int line = 1; line <= kLastLine; ++line) {
    for (const int recorder : {0, 1}) {
      for (const int subject : {0, 1}) {
        const auto value = ValueAt<std::int32_t>(old, 16 * line + 8 * recorder + 4 * subject);
        SetMetricValueInAllSets(line, turn, value, {recorder, subject});
      }
    }
  }
}

void MergeCities(int /*index*/, StoredRecord stored) {
  ByteReader in(stored.subspan(offsetof(locAll_s, cities)));
  for (city_s& city : gCities.cities) {
    // Read before the test, so that a nameless city is stepped over and the next one still meets
    // its own slot. Fields not copied below keep their live values.
    const auto mapped = in.Read<city_s>();
    if (mapped.name.empty()) continue;
    city.name = mapped.name.view();
    city.x = mapped.x;
    city.y = mapped.y;
    city.pop = mapped.pop;
    city.nat = mapped.nat;
  }
}

struct Upgrade {
  int lastVersion;
  SaveBlock block;
  RecordStream records;  // their stored size and number
};

// No version is above it, so the entry fits files of every version.
constexpr int kEveryVersion = INT_MAX;
constexpr int kGridHexes = kHexGridSize * kHexGridSize;
constexpr int kOldWeatherSize = 4'164'616;

// By rising version, so that a file is served by the oldest layout that is not older than itself.
constexpr Upgrade kUpgrades[] = {
    {1122, kBlockHexes, {88, kGridHexes, Overlay<gHexes, kHexData1122>}},
    {1122, kBlockDevices, {280, kDeviceSlots, Overlay<gDevices, kDevice1122>}},
    {1122, kBlockAircraft, {920, kAircraftSlots, Overlay<gAircraft, kAircraft1122>}},
    {1122, kBlockGroundElements, {312, kGroundElementSlots, Overlay<gGroundElements, kGround1122>}},
    {1122, kBlockToe, {324, 4096, Append<gObList, kToe1122>, Release<gObList>}},
    {1122, kBlockLeaders, {180, kLeaderSlots, Overlay<gLeaders, kLeader1122>}},
    {1122, kBlockNations, {1168, kNationSlots, Overlay<gNations, kNation1122>}},
    {1122, kBlockUnits, {932, kUnitSlots, ConvertUnit}},
    {1122, kBlockPlanes, {296, kPlaneSlots, Overlay<gPlanes, kPlane1122>}},
    {1122, kBlockPilots, {172, kPilotSlots, OverlayWithName<gPilots, kPilot1122>}},
    {1122, kBlockBattles, {33'576, kMaxBattles, ConvertBattle<kBattle1122, kBattleNarrowed1122, 0>, ReleaseBattles}},
    {1122, kBlockLog, {3076, 4096, ConvertLogEntry, Release<gLog>}},
    {1122, kBlockDestroyedUnits, {168, kDestroyedUnitSlots, OverlayWithName<gDunits, kDestroyedUnit1122>}},
    {1122, kBlockUnitSupply, {764, kUnitSlots, Overlay<gUnitSupply, kSupply1122>}},
    {1122, kBlockAirProfiles, {656, kAirProfileSlots, Overlay<gAirTypes, kAirType1122>}},
    {1122, kBlockWeather, {kOldWeatherSize, 1, ConvertWeather<kWeather1122>}},
    {1122, kBlockAirDoctrines, {3152, kMaxAirDoctrines, ConvertDoctrine, Release<gAirDocs>}},
    {1122, kBlockHexArt, {157, kGridHexes, ConvertHexArt}},
    {1122, kBlockMetrics, {9224, 512, ConvertTurnStatistics}},
    {1122, kBlockMapTexts, {496, 16'384, ConvertLabel, Release<gMapTexts>}},
    {1122, kBlockCitySupply, {148, kCitySlots, Overlay<gCitySupply, kSupplyCity1122>}},
    {1122, kBlockMapRegions, {320, kMapRegionSlots, Append<gMapRegions, kMapRegion1122>, Release<gMapRegions>}},
    {1123, kBlockGroundTypes, {160, kGroundTypeSlots, Overlay<gGroundTypes, kGroundType1123>}},
    {1130, kBlockMetrics, {8200, 512, ConvertTurnStatistics}},
    {1132,
     kBlockBattles,
     {30'684, kMaxBattles, ConvertBattle<kBattle1132, kBattleNarrowed1132, 20'656>, ReleaseBattles}},
};

// For one block, the 1122 entry must stand before the one for every version, or it would never be
// reached.
constexpr Upgrade kMerges[] = {
    {1122, kBlockHexes, {88, kGridHexes, Overlay<gHexes, kMergedHex1122>}},
    {1122, kBlockWeather, {kOldWeatherSize, 1, ConvertWeather<kMergedWeather1122>}},
    {kEveryVersion, kBlockWeather, {sizeof(weather_s), 1, ConvertWeather<kMergedWeather>}},
    {kEveryVersion, kBlockCities, {sizeof(locAll_s), 1, MergeCities}},
    {kEveryVersion, kBlockHexes, {sizeof(hexData_s), kGridHexes, Overlay<gHexes, kMergedHex>}},
};

}  // namespace

// A battle block of version 1122 gets the first layout, one of 1125 gets that of 1132, and one of
// 1133 gets null. The pointer leads into a constant table and stays valid.
const RecordStream* FindUpgrade(int block, int version, ReadMode mode) {
  using Upgrades = std::span<const Upgrade>;
  for (const Upgrade& upgrade : mode == ReadMode::MergeMap ? Upgrades(kMerges) : Upgrades(kUpgrades)) {
    if (upgrade.block == block && version <= upgrade.lastVersion) return &upgrade.records;
  }
  return nullptr;
}

bool IsObsoleteBlock(int block, int version) { return block == kBlockBattleStats && version <= 1122; }

}  // namespace qv
