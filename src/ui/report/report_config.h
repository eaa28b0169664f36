#pragma once

#include <string>

// Which columns the player has hidden, kept between runs in one 4,096-byte file per report screen in "dat\save":
// the version, the number of tabs, and for each tab its number of tables, then for each table its id, its number of
// columns and a byte per column (1 hidden). A file written for another layout is ignored from the first table that
// does not match.

namespace qv {

struct CrScreen;

inline constexpr int kCrConfigSize = 4096;

// Applies the flags that the file holds; silent when it is missing or does not match.
void LoadCrConfig(CrScreen& screen, const std::u16string& fileName);
// Writes the flags of the current screen to its file.
void SaveCrConfig();

}  // namespace qv
