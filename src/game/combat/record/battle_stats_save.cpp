// The saved form of the battle statistics.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_save.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "game/save/byte_stream.h"

namespace qv {
namespace {

using std::int32_t;

// Written at the head of each record. A record that begins with a negative number is read no
// further and keeps its default values.
constexpr int kMarker = 0;
constexpr int kListsPerGroup = 2;
// Written as zeros after the totals and not read back; the length in front of the record carries
// the reader past them.
constexpr int kUnusedTailBytes = 6;
constexpr int kSpareBytes = 4;
constexpr int kMaxRowCount = 2 * kGroundElementSlots;

// A row is stored as it lies in memory, without the padding after its last field.
template <class Row>
constexpr std::size_t kStoredSize = sizeof(Row);
// `side` is the last field, so its offset plus 1 leaves out the padding. A field added after it
// would not be saved.
template <>
constexpr std::size_t kStoredSize<battleGroundStat_s> = offsetof(battleGroundStat_s, side) + 1;
template <>
constexpr std::size_t kStoredSize<battleWeaponStat_s> = offsetof(battleWeaponStat_s, side) + 1;
template <>
constexpr std::size_t kStoredSize<battleAirSortie_s> = offsetof(battleAirSortie_s, loadout) + 1;
// Three 4-byte numbers, 4 x 7 two-byte counters and the side make 12 + 56 + 1 = 69. A changed size
// stops the build here instead of silently changing the saved form.
static_assert(kStoredSize<battleGroundStat_s> == 69 && kStoredSize<battleWeaponStat_s> == 121);
static_assert(kStoredSize<battleAirLoss_s> == 20 && kStoredSize<battleAirSortie_s> == 47);

template <class Row>
bool AreIdsInRange(const Row& row) {
  return gGroundElements.contains(row.elementType) && row.side < kSideSlots;
}
// Tests the upper end alone, because an id below 1 is a valid end mark of the list.
bool AreIdsInRange(const battleAirLoss_s& row) { return row.aircraftId < kAircraftSlots; }
bool AreIdsInRange(const battleAirSortie_s& row) {
  return row.airGroup < kAirGroupSlots && row.aircraftId < kAircraftSlots;
}

// In the stored order.
template <class Stats, class Visit>
void ForEachGroup(Stats& stats, Visit visit) {
  // The writer and the reader both take their order from here, so moving a line changes the saved
  // form.
  visit(stats.groundStats);
  visit(stats.weaponStats);
  visit(stats.airLosses);
  visit(stats.airSorties);
}

// In the stored order.
template <class Stats, class Visit>
void ForEachTotal(Stats& stats, Visit visit) {
  // Interleaves the sides field by field: axis ready, soviet ready, axis damaged and so on. The
  // nine fields take 20 bytes a side, 40 in all.
  const auto bothSides = [&](auto... fields) {
    ((visit(stats.totals.axis.*fields), visit(stats.totals.soviet.*fields)), ...);
  };
  using T = BattleSideTotals;
  bothSides(&T::readyElements, &T::damagedElements, &T::disruptedElements, &T::unitsInBattle, &T::onMapUnits,
            &T::groundHqs, &T::averageMorale, &T::averageExperience, &T::averageFatigue);
}

template <class Row>
void WriteGroup(ByteWriter& out, const BothSides<std::vector<Row>>& group) {
  out.Write<int32_t>(kListsPerGroup);
  for (Side side : kPlayingSides) {
    out.Write<int32_t>(static_cast<int32_t>(group[side].size()));
    for (const Row& row : group[side]) out.WriteBytes(&row, kStoredSize<Row>);
  }
}

void WriteStats(ByteWriter& out, const battleStats_s& stats) {
  out.Write<int32_t>(kMarker);
  out.Write<int32_t>(stats.groundEntryCount);
  out.Write<int32_t>(stats.airSortieCount);
  ForEachGroup(stats, [&](const auto& group) { WriteGroup(out, group); });
  ForEachTotal(stats, [&](const auto& total) { out.WriteBytes(&total, sizeof total); });
  out.WriteZeros(kUnusedTailBytes + kSpareBytes);
}

template <class Row>
std::vector<Row> ReadList(ByteReader& in) {
  const int count = in.Read<int32_t>();
  std::vector<Row> rows;
  // Rows are added one by one while the reader is still good, so a wild count reserves no memory
  // in advance. A negative count gives an empty list.
  for (int i = 0; i < count && in.Ok(); ++i) {
    in.ReadBytes(&rows.emplace_back(), kStoredSize<Row>);
    if (!AreIdsInRange(rows.back())) in.Fail();
  }
  return rows;
}

template <class Row>
void ReadGroup(ByteReader& in, BothSides<std::vector<Row>>& group) {
  const int lists = in.ReadCount(sizeof(int32_t));
  // Lists beyond the two playing sides are still read, to bring the reader to the next group, and
  // then dropped.
  for (Side side = kSideAxis; side <= lists; ++side) {
    std::vector<Row> rows = ReadList<Row>(in);
    if (IsPlayingSide(side)) group[side] = std::move(rows);
  }
}

int ReadRowCount(ByteReader& in) {
  const int count = in.Read<int32_t>();
  if (count < 0 || count > kMaxRowCount) in.Fail();
  return count;
}

bool ReadStats(ByteReader in, battleStats_s& stats) {
  if (in.Read<int32_t>() < kMarker) return true;
  stats.groundEntryCount = ReadRowCount(in);
  stats.airSortieCount = ReadRowCount(in);
  ForEachGroup(stats, [&](auto& group) { ReadGroup(in, group); });
  ForEachTotal(stats, [&](auto& total) { in.ReadBytes(&total, sizeof total); });
  return in.Ok();
}

}  // namespace

int BattleStatsListSize() {
  // Measures by writing everything to a scratch buffer, so the size cannot drift from what
  // WriteAllBattleStats puts out.
  ByteWriter out;
  WriteAllBattleStats(out);
  return static_cast<int>(out.Size());
}

void WriteAllBattleStats(ByteWriter& out) {
  out.Write<int32_t>(static_cast<int32_t>(gBattleStats.size()));
  for (const battleStats_s& stats : gBattleStats) {
    ByteWriter form;
    WriteStats(form, stats);
    out.Write<int32_t>(static_cast<int32_t>(form.Size()));
    out.WriteBytes(form.Bytes().data(), form.Size());
  }
}

bool ReadAllBattleStats(ByteReader& in) {
  const int count = in.ReadCount(sizeof(int32_t));
  if (count > kMaxBattles) in.Fail();
  std::vector<battleStats_s> list(in.Ok() ? count : 0);
  for (battleStats_s& stats : list) {
    const int length = in.ReadCount(1);
    // ReadStats works on a reader of its own for this record, so its failure has to be passed on
    // to the outer one.
    if (!ReadStats(ByteReader(in.Take(length)), stats)) in.Fail();
  }
  if (!in.Ok()) return false;
  // Replaced only once everything has been read, so a failed load leaves the old statistics in
  // place.
  gBattleStats = std::move(list);
  return true;
}

}  // namespace qv
