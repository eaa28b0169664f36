// Prints what the end-to-end test wants to know of a saved game, a "name value" pair a line.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/files/game_folder.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/save/container.h"

namespace qv {
namespace {

constexpr int kBlocks[] = {kBlockSaveVersion, kBlockUnits, kBlockGameRecord, kBlockBattles};

bool IsGroundBattle(const battleRecord_s& battle) { return !battle.IsFree() && battle.result <= kBattleScouted; }

// Changes whenever a unit changes its hex.
std::uint32_t PositionsDigest() {
  constexpr std::uint32_t kFactor = 1009;
  std::uint32_t digest = 0;
  for (const unit_s& unit : gUnits) {
    if (unit.type > 0) digest = (digest * kFactor + unit.hex().x) * kFactor + unit.hex().y;
  }
  return digest;
}

bool PrintFacts(const char* path) {
  if (!FindGameFolder() || !ReadGameFileSections(path, kBlocks)) return false;
  std::printf("turn %d\nside %d\n", gGame.turn, gGame.side);
  std::printf("air_phase_done %d\n", gGame.airPhaseDone ? 1 : 0);
  std::printf("battles %td\n", std::ranges::count_if(gBattles, IsGroundBattle));
  std::printf("positions %u\n", PositionsDigest());
  return true;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return argc == 2 && qv::PrintFacts(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE; }
