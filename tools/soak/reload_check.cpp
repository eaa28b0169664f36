#include "soak/reload_check.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/text/unicode.h"
#include "game/save/block_list.h"
#include "game/save/blocks/block_table.h"
#include "game/save/container.h"
#include "game/save/save_commands.h"

namespace qv::soak {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> BlockBytes() {
  std::vector<Bytes> blocks;
  for (int block : kFullSaveBlocks) {
    const SaveBlockData data(block);
    blocks.emplace_back(data.Bytes().begin(), data.Bytes().end());
  }
  return blocks;
}

std::string BlockName(int block) { return std::to_string(block) + " (" + ToUtf8(SaveBlockName(block)) + ")"; }

// The runs of differing bytes, as "from-to" offsets.
std::string DifferingRuns(const Bytes& before, const Bytes& after) {
  std::string runs;
  int shown = 0;
  const std::size_t common = std::min(before.size(), after.size());
  for (std::size_t at = 0; at < common && shown < 8; ++at) {
    if (before[at] == after[at]) continue;
    std::size_t end = at;
    while (end + 1 < common && before[end + 1] != after[end + 1]) ++end;
    runs += (runs.empty() ? "" : ", ") + std::to_string(at) + "-" + std::to_string(end);
    at = end;
    ++shown;
  }
  return runs;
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
    std::string line = "block " + BlockName(block) + " differs after loading";
    if (before[i].size() != after[i].size()) {
      line += ": " + std::to_string(before[i].size()) + " bytes became " + std::to_string(after[i].size());
    } else {
      line += " at bytes " + DifferingRuns(before[i], after[i]);
    }
    differences.push_back(std::move(line));
  }
  return differences;
}

}  // namespace qv::soak
