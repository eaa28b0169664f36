#include "soak/reload_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>

#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/pilot.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/save/block_list.h"
#include "game/save/blocks/block_table.h"
#include "game/save/container.h"
#include "game/save/save_commands.h"
#include "game/state/run_flags.h"

namespace qv::soak {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kFirstScratchUnit = 16'380;

bool IsAirBase(int unit) { return gUnits[unit].hq == kHqAirBase; }
bool HasNoToe(int unit) { return ToeOf(gUnits[unit]).type == kToeTypeNone; }
bool IsAirBaseOrHasNoToe(int unit) { return IsAirBase(unit) || HasNoToe(unit); }

// A field that the set-up after loading a saved game works out again, or sets, for the records that pass `applies`.
struct ResetField {
  int block;
  std::size_t offset;
  std::size_t size;
  bool (*applies)(int record) = nullptr;
};

#define FIELD(record, field) offsetof(record, field), sizeof(record::field)

constexpr ResetField kResetByLoading[] = {
    // The supply trace and the supply requirements of both sides run again.
    {kBlockUnits, FIELD(unit_s, sNeed)},
    {kBlockUnits, FIELD(unit_s, aNeed)},
    {kBlockUnits, FIELD(unit_s, vNeed)},
    {kBlockUnits, FIELD(unit_s, fNeed)},
    {kBlockUnits, FIELD(unit_s, sptNeed)},
    {kBlockUnits, FIELD(unit_s, inSupply)},
    {kBlockCities, FIELD(city_s, supplyReq)},
    {kBlockCities, FIELD(city_s, resourceReq)},
    {kBlockCities, FIELD(city_s, fuelReq)},
    {kBlockCities, FIELD(city_s, oilReq)},
    // A unit without a template has its stocks emptied with its needs; an air base not yet prepared is set up.
    {kBlockUnits, FIELD(unit_s, sup), IsAirBaseOrHasNoToe},
    {kBlockUnits, FIELD(unit_s, ammo), IsAirBaseOrHasNoToe},
    {kBlockUnits, FIELD(unit_s, fuel), IsAirBaseOrHasNoToe},
    {kBlockUnits, FIELD(unit_s, airBaseStatus), IsAirBase},
    {kBlockUnits, FIELD(unit_s, combatSupport), IsAirBase},  // the groups based there
    // The enemy's estimates of a unit's strength that lie too low are drawn again.
    {kBlockUnits, FIELD(unit_s, reconValue0)},
    {kBlockUnits, FIELD(unit_s, reconValue1)},
    // The plane table is rebuilt, pilots are counted again and the groups' averages refreshed.
    {kBlockPlanes, FIELD(plane_s, pilot)},
    {kBlockPilots, FIELD(pilot_s, plane)},
    {kBlockAirGroups, FIELD(airGroup_s, pilotNum)},
    {kBlockAirGroups, FIELD(airGroup_s, exp)},
    {kBlockAirGroups, FIELD(airGroup_s, nightFly)},  // set for groups serving in a theatre box
};

#undef FIELD

// The blocks that the list above reaches, with the size of their records.
constexpr std::pair<int, std::size_t> kRecordSizes[] = {
    {kBlockHexes, sizeof(hexData_s)},      {kBlockCities, sizeof(city_s)},  {kBlockUnits, sizeof(unit_s)},
    {kBlockAirGroups, sizeof(airGroup_s)}, {kBlockPlanes, sizeof(plane_s)}, {kBlockPilots, sizeof(pilot_s)},
};

std::size_t RecordSize(int block) {
  const auto* found = std::ranges::find(kRecordSizes, block, &std::pair<int, std::size_t>::first);
  return found == std::end(kRecordSizes) ? 0 : found->second;
}

std::vector<Bytes> BlockBytes() {
  std::vector<Bytes> blocks;
  for (int block : kFullSaveBlocks) {
    const SaveBlockData data(block);
    blocks.emplace_back(data.Bytes().begin(), data.Bytes().end());
  }
  return blocks;
}

bool IsResetByLoading(int block, std::size_t record, std::size_t offset) {
  if (block == kBlockUnits && (record == 0 || record >= kFirstScratchUnit)) return true;
  return std::ranges::any_of(kResetByLoading, [&](const ResetField& field) {
    return field.block == block && offset >= field.offset && offset < field.offset + field.size &&
           (field.applies == nullptr || field.applies(static_cast<int>(record)));
  });
}

// A hex's ground condition is kept until it is next asked for, and is 0 until then.
bool IsCacheFilledOrEmptied(int block, std::size_t offset, std::uint8_t before, std::uint8_t after) {
  return block == kBlockHexes && offset == offsetof(hexData_s, groundConditionCache) && (before == 0 || after == 0);
}

// Loading forgets the recorded opening moves once they are of no more use.
bool IsScriptCleared(int block) {
  return block == kBlockRecordedScript && !gDeveloperMode && (gGame.side != gGame.startingSide || gGame.turn > 1);
}

struct Place {
  int records = 0;
  std::size_t first = 0;
};

// Where the bytes differ that loading should have kept: by offset in a record, with how many records differ there.
std::string UnexpectedDifferences(int block, const Bytes& before, const Bytes& after) {
  if (before.size() != after.size()) {
    return std::to_string(before.size()) + " bytes became " + std::to_string(after.size());
  }
  if (IsScriptCleared(block)) return {};
  // A block without records of a known size counts as one record.
  const std::size_t recordSize = RecordSize(block) > 0 ? RecordSize(block) : before.size();
  std::map<std::size_t, Place> places;
  for (std::size_t at = 0; at < before.size(); ++at) {
    if (before[at] == after[at]) continue;
    const std::size_t record = at / recordSize;
    const std::size_t offset = at % recordSize;
    if (IsResetByLoading(block, record, offset) || IsCacheFilledOrEmptied(block, offset, before[at], after[at])) {
      continue;
    }
    Place& place = places.try_emplace(offset, Place{0, record}).first->second;
    ++place.records;
  }

  std::string text;
  int shown = 0;
  for (const auto& [offset, place] : places) {
    if (++shown > 12) break;
    text += (text.empty() ? "at " : ", ") + std::to_string(offset);
    if (recordSize < before.size())
      text += " in " + std::to_string(place.records) + " records from " + std::to_string(place.first);
  }
  return text;
}

}  // namespace

std::vector<std::string> SaveAndReload(const std::string& path) {
  const std::vector<Bytes> before = BlockBytes();
  if (!SaveGameFile(path)) return {"the game could not be saved"};
  if (!ResumeSavedGame(path)) return {"the saved game could not be loaded"};
  const std::vector<Bytes> after = BlockBytes();

  std::vector<std::string> differences;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    const int block = kFullSaveBlocks[i];
    const std::string where = UnexpectedDifferences(block, before[i], after[i]);
    if (where.empty()) continue;
    differences.push_back("block " + std::to_string(block) + " (" + ToUtf8(SaveBlockName(block)) + ") differs " +
                          where);
  }
  return differences;
}

}  // namespace qv::soak
