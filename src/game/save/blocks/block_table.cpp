/*
 * Describes how each numbered save block is turned into bytes and back. A constexpr table maps the
 * block number to a name and a BlockForm, built by one of four helpers: Raw and RawPart expose
 * memory directly, Custom calls writer and reader functions, and FixedSlots stores a vector as a
 * set number of records. The functions at the end look a form up, tell its size, or write the
 * block aside for saving. Raw blocks follow the memory layout of their types, so changing such a
 * type changes the file format.
 */
#include "game/save/blocks/block_table.h"

#include <algorithm>
#include <cstring>

#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/air/flight.h"
#include "game/combat/record/battle_save.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/amphibious_orders.h"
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
#include "game/data/pools.h"
#include "game/data/save_version.h"
#include "game/data/scripts.h"
#include "game/data/ship_class.h"
#include "game/data/stat_counters.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/weather.h"
#include "game/metrics/metrics.h"
#include "game/save/blocks/counted_blocks.h"
#include "game/save/byte_source.h"
#include "game/save/setup/side_ui_states.h"
#include "game/turn/victory/victory_save.h"

namespace qv {
namespace {

// Part of the file format: the template block takes this many records however many are loaded, and
// templates past the last slot are not written.
constexpr int kStoredToeSlots = 4096;
// The length in front of a block that holds a single element.
constexpr int kLengthBytes = sizeof(std::int32_t);

template <auto& table>
constexpr BlockForm Raw() {
  // A single object counts as one record of its full size; a table with data() is measured by its
  // element type instead.
  int recordSize = sizeof table;
  if constexpr (requires { table.data(); }) recordSize = sizeof *table.data();
  return {.recordSize = recordSize, .raw = [] { return BytesOf(table); }};
}

// For a block that covers only a part of an object. The record size is passed in because a span of
// bytes no longer tells it.
constexpr BlockForm RawPart(std::span<std::uint8_t> (*bytes)(), int recordSize) {
  return {.recordSize = recordSize, .raw = bytes};
}

// A block without a size of its own is measured by writing it aside.
template <void (*write)(ByteWriter&)>
std::size_t MeasuredSize() {
  // Runs the complete writer only to count its bytes, so a writer measured this way must change no
  // state and must produce the same length when it runs again for the real output.
  ByteWriter out;
  write(out);
  return out.Size();
}

template <auto write, auto read, auto size = MeasuredSize<write>>
constexpr BlockForm Custom() {
  // Without a third argument the size comes from MeasuredSize, which costs one extra write; blocks
  // whose owner can tell its size pass SizeOf instead.
  return {.write = write, .size = size, .read = read};
}

// A block whose owner tells its size, with `extra` bytes that the block puts in front.
template <int (*size)(), int extra = 0>
std::size_t SizeOf() {
  // The extra must match what the writer puts in front: the victory block passes kLengthBytes, so
  // conditions of 300 bytes make a block of 304.
  return static_cast<std::size_t>(size() + extra);
}

// Adapts readers that return false on bad data to the form's read function, which reports failure
// through the ByteReader.
template <bool (*read)(ByteReader&)>
void FailUnless(ByteReader& in) {
  if (!read(in)) in.Fail();
}

// A vector stored as exactly `kSlots` records, blank ones filling it up. Reading keeps record 0 and those in use.
template <auto& records, int kSlots, auto isInUse>
constexpr BlockForm FixedSlots() {
  using Record = typename std::remove_reference_t<decltype(records)>::value_type;
  const auto write = [](ByteWriter& out) {
    // Limits the copy to the slots of the file. With 10 records and 4096 slots, 10 are copied and
    // 4086 are filled with zeros, so the block length stays the same.
    const int used = std::min(records.size(), kSlots);
    out.WriteBytes(records.data(), used * sizeof(Record));
    out.WriteZeros((kSlots - used) * sizeof(Record));
  };
  const auto take = [](int index, StoredRecord stored) {
    // Copied by bytes, as the stored record is raw data that need not be aligned for the type.
    Record record;
    std::memcpy(&record, stored.data(), sizeof record);
    // Records are appended, so dropping an unused one moves the later ones down: if slot 1 is
    // unused, slot 2 becomes record 1. Record 0 stays even when unused, which keeps the first used
    // record from taking index 0. As this only appends, the vector has to be cleared before the
    // first slot arrives.
    if (index == 0 || isInUse(record)) records.push_back(record);
  };
  return {
      .recordSize = sizeof(Record), .write = write, .slots = {sizeof(Record), kSlots, take, [] { records.clear(); }}};
}

// Keeps every stored slot, blank ones included, so each record returns to the index it was saved
// under.
constexpr auto kAlways = [](const auto&) { return true; };
// Decides which directives survive a read: one with an altitude of 0, as in the zero-filled slots,
// is dropped.
bool HasAltitude(const airTask_s& directive) { return directive.altitude > 0; }
// Does the same for doctrines, by their owner.
bool HasOwner(const airDoc_s& doctrine) { return doctrine.owner > 0; }

// The number repeats the entry's position so that the compiler can check the order; lookups go by
// position alone.
struct BlockEntry {
  SaveBlock number;
  std::u16string_view name;
  BlockForm form;
};

// Entries must follow the block numbers without a gap, because EntryOf uses the number as index.
// The ships entry has an empty form but must stay, or each later block would be found one place
// too early. A new block needs its number in SaveBlock and its entry at the same position here.
constexpr BlockEntry kSaveBlockTable[] = {
    {kBlockSaveVersion, u"save version", Raw<gSaveVersion>()},
    {kBlockHexes, u"map hex data", Raw<gHexes>()},
    {kBlockDevices, u"sevices", Raw<gDevices>()},
    {kBlockAircraft, u"aircraft", Raw<gAircraft>()},
    {kBlockGroundElements, u"ground elements", Raw<gGroundElements>()},
    {kBlockToe, u"toe(ob)", FixedSlots<gObList, kStoredToeSlots, kAlways>()},
    {kBlockLeaders, u"leaders", Raw<gLeaders>()},
    {kBlockGroundTypes, u"ground types", Raw<gGroundTypes>()},
    {kBlockNations, u"nations", Raw<gNations>()},
    {kBlockCities, u"locations", Raw<gCities>()},
    {kBlockUnits, u"units", Raw<gUnits>()},
    {kBlockAirGroups, u"air groups", Raw<gAirGroups>()},
    {kBlockPlanes, u"planes", Raw<gPlanes>()},
    {kBlockPilots, u"pilots", Raw<gPilots>()},
    {kBlockFlights, u"flights", Raw<gAirMissionFlights>()},
    {kBlockGroundPools, u"pools (ground)", Raw<gGroundPools>()},
    {kBlockAircraftPools, u"pools (air)", Raw<gAircraftPools>()},
    {kBlockGroundBuilt, u"built data (ground)", Raw<gGroundBuilt>()},
    {kBlockAircraftBuilt, u"built data (air)", Raw<gAircraftBuilt>()},
    {kBlockGroundBuiltTurn, u"built data turn (ground)", Raw<gGroundBuiltTurn>()},
    {kBlockAircraftBuiltTurn, u"built data turn (air)", Raw<gAircraftBuiltTurn>()},
    {kBlockGameRecord, u"scenario data", Raw<gGame>()},
    {kBlockHexControl, u"hex control", Raw<gHexControl>()},
    {kBlockBattles, u"battles data", Custom<WriteAllBattles, FailUnless<ReadAllBattles>, SizeOf<BattleListSize>>()},
    {kBlockLog, u"logistics events", Custom<WriteLogBlock, ReadLogBlock>()},
    {kBlockAiScripts, u"ai scripts", Raw<gAiScripts>()},
    {kBlockRecordedScript, u"ai script r", Raw<gRecordedScript>()},
    {kBlockDestroyedUnits, u"destroyed units", Raw<gDunits>()},
    {kBlockUnitSupply, u"supply data", Raw<gUnitSupply>()},
    {kBlockElementReturns, u"transit pools (ground)", Raw<gElementReturns>()},
    {kBlockAircraftReturns, u"transit pools (air)", Raw<gAircraftReturns>()},
    {kBlockBattleStats, u"battles statistics",
     Custom<WriteAllBattleStats, FailUnless<ReadAllBattleStats>, SizeOf<BattleStatsListSize>>()},
    {kBlockAmphibiousOrders, u"amphib data", Raw<gAmphibTargets>()},
    {kBlockRailUsage, u"rail usage", Raw<gRailUsage>()},
    {kBlockAirDirectives, u"air directives", FixedSlots<gAirTask, kMaxAirDirectives, HasAltitude>()},
    {kBlockAirProfiles, u"aircraft profiles", Raw<gAirTypes>()},
    {kBlockGroundReplacements, u"replacements (ground)",
     RawPart([] { return BytesOf(gReplacementCounts.ground); }, sizeof(std::int32_t))},
    {kBlockAirReplacements, u"replacements (air)",
     RawPart([] { return BytesOf(gReplacementCounts.air); }, sizeof(std::int32_t))},
    {kBlockWeather, u"weather", Raw<gWeather>()},
    {kBlockAirDoctrines, u"air doctrines", FixedSlots<gAirDocs, kMaxAirDoctrines, HasOwner>()},
    {kBlockHexArt, u"hex art", Raw<gHexArt>()},
    {kBlockAirOrders, u"air orders", Raw<gAirOrders>()},
    {kBlockMetrics, u"game statistical data", Custom<WriteMetricBlock, ReadMetricBlock>()},
    {kBlockMapTextProfiles, u"map text profiles", Raw<gMapTextProfiles>()},
    {kBlockMapTexts, u"map text", Custom<WriteMapTextBlock, ReadMapTextBlock>()},
    {kBlockCitySupply, u"supply (city)", Raw<gCitySupply>()},
    {kBlockShipClasses, u"ship classes", RawPart([] { return BytesOf(gShipClasses[0]); }, sizeof(shipClass_s))},
    {kBlockShips, u"ships", {}},
    {kBlockPilotNames, u"pilot names", Raw<gPilotNames>()},
    {kBlockServerMessages, u"server messages", Custom<WriteServerMessageBlock, ReadServerMessageBlock>()},
    {kBlockMapRegions, u"map regions", FixedSlots<gMapRegions, kMapRegionSlots, kAlways>()},
    {kBlockTheaterBoxes, u"theater boxes", Custom<WriteTheaterBoxBlock, ReadTheaterBoxBlock>()},
    {kBlockFactories, u"factory data", Custom<WriteFactoryBlock, ReadFactoryBlock>()},
    {kBlockGameEvents, u"game events", Custom<WriteGameEventBlock, ReadGameEventBlock, SizeOf<GameEventBlockSize>>()},
    {kBlockCityOwners, u"city owner change", Custom<WriteCityOwnerBlock, ReadCityOwnerBlock>()},
    {kBlockAirDivs, u"air op groups", Custom<WriteAirDivBlock, ReadAirDivBlock>()},
    {kBlockTileAlpha, u"map tile aplha", Raw<gTileLayerAlpha>()},
    {kBlockTags, u"object tags", Custom<WriteTagBlock, ReadTagBlock>()},
    {kBlockVictory, u"game victory",
     Custom<WriteVictoryBlock, ReadVictoryBlock, SizeOf<VictoryConditionsSize, kLengthBytes>>()},
    {kBlockAirAssignments, u"air ops", Custom<WriteAdAssignments, ReadAdAssignments>()},
    {kBlockStatCounters, u"losses by phase", Raw<gStatCounters>()},
    {kBlockButtonStates, u"button states",
     Custom<WriteSideUiStatesBlock, ReadSideUiStatesBlock, SizeOf<SideUiStatesBlockSize>>()},
};

constexpr bool IsIndexedByNumber() {
  int expected = 0;
  // The counter rises with each entry visited, so a swapped, missing or doubled entry makes the
  // comparison false and stops the build at the assertion below.
  return std::ranges::all_of(kSaveBlockTable, [&](const BlockEntry& entry) { return entry.number == expected++; });
}
static_assert(IsIndexedByNumber());

// Any int may be passed: a negative number, or 62 and above, gives the shared blank entry with an
// empty name and form. Both results have static storage, so references and pointers to them stay
// valid.
const BlockEntry& EntryOf(int block) {
  static constexpr BlockEntry kNoBlock{};
  return block >= 0 && block < std::ssize(kSaveBlockTable) ? kSaveBlockTable[block] : kNoBlock;
}

}  // namespace

const BlockForm& SaveBlockForm(int block) { return EntryOf(block).form; }

std::size_t GetSaveBlockSize(int block) {
  const BlockForm& form = SaveBlockForm(block);
  // Forms made by Custom carry a size function; Raw, RawPart, FixedSlots and the empty form leave
  // it unset and come here.
  return form.size ? form.size() : form.FixedSize();
}

std::u16string_view SaveBlockName(int block) { return EntryOf(block).name; }

// A block with a writer is written out during construction, so later changes to the game do not
// reach these bytes. For a raw block written_ is left untouched and only the form is kept.
SaveBlockData::SaveBlockData(int block) : form_(&SaveBlockForm(block)) {
  if (form_->write) form_->write(written_);
}

}  // namespace qv
