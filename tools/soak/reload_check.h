#pragma once

// Saving a game and loading it again must give back the same records, but for what loading sets afresh.

#include <string>
#include <vector>

namespace qv::soak {

// Saves the running game to `path`, replaces it by the game loaded from there and answers a line for each difference
// in the records that loading is not meant to make.
std::vector<std::string> SaveAndReload(const std::string& path);

}  // namespace qv::soak
