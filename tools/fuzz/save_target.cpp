// The save container as it is after deciphering and inflating, then the set-up that makes a game of it. The first
// byte says which set-up: odd for a scenario's start, even for a saved game going on. The rest is the container.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_folder.h"
#include "game/data/clear.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/save/container.h"
#include "game/save/random_streams.h"
#include "game/save/setup/setup_after_load.h"

namespace qv::fuzz {
namespace {

bool Prepare() {
  UseFuzzGameFolder();
  RegisterUnitAbbreviations();
  CreateRandomStreams();
  FixRandomSeed(1);
  return true;
}

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  [[maybe_unused]] static const bool prepared = fuzz::Prepare();
  if (size < 1) return 0;
  const bool startsScenario = (data[0] & 1) != 0;
  ClearGameData();
  const std::optional<SaveFileInfo> info = ReadGameContainer(std::span(data + 1, size - 1));
  if (info) {
    SetupAfterLoad({.startsScenario = startsScenario,
                    .name = u"fuzz.sav",
                    .productMarker = info->productMarker,
                    .version = info->version});
  }
  return 0;
}
