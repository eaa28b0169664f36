/*
 * Keeps the game's event log, one global list that grows up to a fixed limit and fills its freed
 * entries again before it grows. Both public calls go through AppendLine, which takes a place from
 * FindFreeLogEntry, fills it and tells the front end that the log has changed.
 */
#include "game/log/game_log.h"

#include <optional>

#include "game/frontend.h"

namespace qv {

Vector<log_s> gLog;

std::u16string_view LogCategoryName(LogCategory category) {
  static constexpr Array<std::u16string_view, kLogCategoryCount, 1> kNames = {{
      u"Factory Damage", u"Freight",    u"Theater Box", u"Air Execution", u"Partisan", u"Population", u"Replacement",
      u"Ammo",           u"Rename",     u"Surrender",   u"Arrival",       u"Leader",   u"Upgrade",    u"Supply",
      u"Withdraw",       u"Production", u"Training",    u"Loss by Phase", u"Version",  u"Debug",
  }};
  return kNames.get(static_cast<int>(category));
}

// Takes the lowest free index, so lines need not lie in the order they were written. A new entry
// counts as free until its category is set: a second call before that returns the same index.
int FindFreeLogEntry() {
  int index = 0;
  for (const log_s& entry : gLog) {
    if (entry.category == LogCategory::Free) return index;
    ++index;
  }
  if (index >= kMaxLogEntries) return -1;
  gLog.emplace_back();
  return index;
}

namespace {

void AppendLine(LogCategory category, std::optional<std::uint8_t> flags, std::u16string_view text) {
  const int index = FindFreeLogEntry();
  if (index < 0) return;
  log_s& entry = gLog[index];
  entry.category = category;
  if (flags) entry.flags = *flags;
  entry.text = text.substr(0, kFormatLimit - 1);
  gFrontend->GameLogChanged();
}

}  // namespace

void AddGameEvent(LogCategory category, std::u16string_view text) { AppendLine(category, std::nullopt, text); }

void AddGameEventForSide(LogCategory category, std::uint8_t flags, std::u16string_view text) {
  AppendLine(category, flags, text);
}

}  // namespace qv
