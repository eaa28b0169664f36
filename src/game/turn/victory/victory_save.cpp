/*
 * Writes and reads gVictoryConditions as a versioned run of bytes. The Fields and List templates
 * serve both directions, with FieldWriter or FieldReader as the form, so the order of their
 * arguments is the saved layout. Reading works on a copy that replaces the live conditions only
 * when the whole form proves good.
 */
#include "game/turn/victory/victory_save.h"

#include "game/data/city.h"
#include "game/save/byte_stream.h"
#include "game/turn/victory/victory_conditions.h"

namespace qv {
namespace {

// A form of version 0 holds just the switch percentage and its two dates.
constexpr int kFirstVersionWithCities = 1;
constexpr int kFirstVersionWithSuddenLosses = 2;
constexpr int kWrittenVersion = 2;
constexpr int kReservedBytes = 4;
// Handed to ReadCount as the least an entry can take; a smaller kind of entry would need a lower
// value.
constexpr int kSmallestListEntry = sizeof(sideVp_s);

static_assert(sizeof(VictoryDate) == 6 && sizeof(sideVp_s) == 6, "both are stored as they lie in memory");

void Fields(auto form, sideVp_s& totals) { form(totals); }
void Fields(auto form, suddenVictoryLevel_s& level) { form(level.player, level.vp, level.date); }
void Fields(auto form, axisSuddenLoss_s& level) { form(level.highWaterMark, level.date); }

void Fields(auto form, victoryCity_s& entry) {
  form(entry.city, entry.vp, entry.axisTargetTurn, entry.sovietTargetTurn, entry.reserved, entry.axisCaptureTurn,
       entry.sovietCaptureTurn, entry.otherCaptureTurn);
}

void Count(FieldWriter form, auto& list) { form(static_cast<std::int32_t>(list.size())); }
// Resizing here gives List the entries that its loop then fills in place.
void Count(FieldReader form, auto& list) { list.resize(form.in.ReadCount(kSmallestListEntry)); }

void List(auto form, auto& list) {
  Count(form, list);
  for (auto& entry : list) Fields(form, entry);
}

void Fields(auto form, victoryConditions_c& conditions, int version) {
  // New fields need a version of their own and a test like this, or older forms would be read out
  // of step.
  if (version >= kFirstVersionWithCities) {
    form(conditions.initiativePlayer, conditions.axisHighWaterMark);
    List(form, conditions.sideTotals);
    List(form, conditions.suddenVictoryLevels);
    List(form, conditions.victoryCities);
  }
  form(conditions.initiativeSwitchPct, conditions.initiativeSwitchStart, conditions.initiativeSwitchEnd);
  if (version >= kFirstVersionWithSuddenLosses) List(form, conditions.axisSuddenLosses);
}

}  // namespace

int VictoryConditionsSize() {
  ByteWriter form;
  // A trial run of the real writer, so the size cannot drift from the layout.
  WriteVictoryConditions(form);
  return static_cast<int>(form.Size());
}

void WriteVictoryConditions(ByteWriter& out) {
  out.Write<std::int32_t>(kWrittenVersion);
  Fields(FieldWriter{out}, gVictoryConditions, kWrittenVersion);
  out.WriteZeros(kReservedBytes);
}

bool ReadVictoryConditions(ByteReader& in) {
  // What an older form lacks keeps its value, but for the sudden losses.
  victoryConditions_c conditions = gVictoryConditions;
  // Without this, an older form would leave the present game's checks in the loaded one.
  conditions.axisSuddenLosses.clear();
  Fields(FieldReader{in}, conditions, in.Read<std::int32_t>());
  for (const victoryCity_s& entry : conditions.victoryCities) {
    // These ids index gCities when the margin is reckoned, so one out of range condemns the form.
    if (!CityIds().contains(entry.city)) in.Fail();
  }
  if (in.Ok()) gVictoryConditions = std::move(conditions);
  return in.Ok();
}

}  // namespace qv
