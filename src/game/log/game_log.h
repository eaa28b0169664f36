// The log of events from which the reports of each phase are made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/format.h"
#include "game/data/log_category.h"
#include "game/data/table.h"

namespace qv {

// Keeps an entry out of the current report and saves it for the next.
inline constexpr std::uint8_t kLogHeldBack = 1;
inline constexpr int kMaxLogEntries = 8191;

struct log_s {
  LogCategory category{};  // 0 marks a free entry, which the next line reuses.
  std::uint8_t flags = 0;
  std::u16string text;
};

extern Vector<log_s> gLog;

// The name under which the reports list a category.
std::u16string_view LogCategoryName(LogCategory category);
// The index of the entry to write next, added if need be; -1 when the log is full.
int FindFreeLogEntry();

// Appends a line, which is lost when the log is full.
void AddGameEvent(LogCategory category, std::u16string_view text);
// The same, setting the entry's flags.
void AddGameEventForSide(LogCategory category, std::uint8_t flags, std::u16string_view text);

template <typename First, typename... Rest>
void AddGameEvent(LogCategory category, std::u16string_view format, const First& first, const Rest&... rest) {
  AddGameEvent(category, Format(format, first, rest...));
}

template <typename First, typename... Rest>
void AddGameEventForSide(LogCategory category, std::uint8_t flags, std::u16string_view format, const First& first,
                         const Rest&... rest) {
  AddGameEventForSide(category, flags, Format(format, first, rest...));
}

}  // namespace qv
