// A save file loaded as the player loads one, up to the turn machine's first step (see load_from_screen.h). The first
// byte says how: its lowest bit is set for a scenario's start and clear for a saved game going on; its next bit is set
// when the rest is the whole file as it is after deciphering, and clear when it is the container of blocks after
// inflating.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/load_from_screen.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/save/random_streams.h"

namespace qv::fuzz {
namespace {

bool Prepare() {
  RegisterUnitAbbreviations();
  CreateRandomStreams();
  return true;
}

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  [[maybe_unused]] static const bool prepared = fuzz::Prepare();
  if (size < 1) return 0;
  const bool startsScenario = (data[0] & 1) != 0;
  const fuzz::FileForm form = (data[0] & 2) != 0 ? fuzz::FileForm::Deciphered : fuzz::FileForm::Container;
  FixRandomSeed(1);
  fuzz::LoadFromScreen(std::span(data + 1, size - 1), form, startsScenario);
  return 0;
}
