#pragma once

#include <string_view>

namespace qv::art {

// Files that one function makes. Families run side by side, so they share nothing that changes.
struct Family {
  std::string_view name;
  void (*make)();
};

// The interface.
void MakeSounds();

// The map and what stands on it.
void DrawHexGrid();

inline constexpr Family kFamilies[] = {
    // The interface.
    {"sounds", MakeSounds},

    // The map and what stands on it.
    {"grid", DrawHexGrid},
};

}  // namespace qv::art
