// A real scenario's container with bytes changed inside its blocks, then the set-up that makes a game of it. The
// tables of units, hexes and cities are too large for the fuzzer to build, so this is how hostile records reach
// them. The scenario is QUORVANE_FUZZ_SCENARIO, by default "Drive on Smolensk" of build/dev/game.
//
// The first byte picks the set-up as in the save target. Then each edit is a block position (one byte, modulo the
// blocks), an offset (three bytes, modulo the block's size), a length (one byte) and that many bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/files/game_folder.h"
#include "fuzz/fuzz_folder.h"
#include "game/data/clear.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/save/cipher.h"
#include "game/save/container.h"
#include "game/save/container_format.h"
#include "game/save/gzip.h"
#include "game/save/random_streams.h"
#include "game/save/setup/setup_after_load.h"

namespace qv::fuzz {
namespace {

struct Baseline {
  std::vector<std::uint8_t> container;
  std::vector<std::span<std::uint8_t>> blocks;  // the data of each, inside `container`
};

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  std::exit(EXIT_FAILURE);
}

Baseline Inflate(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> compressed = DecryptGameFile(path);
  if (!compressed) Fail("Can't decipher " + path);
  GzipSource source(*compressed);
  SaveFileHeader header;
  if (!source.Read(BytesOf(header))) Fail("Can't inflate " + path);
  Baseline baseline;
  const auto append = [&](std::size_t size) {
    baseline.container.resize(baseline.container.size() + size);
    if (!source.Read(std::span(baseline.container).last(size))) Fail("Can't inflate " + path);
  };
  const std::span<const std::uint8_t> headerBytes = BytesOf(header);
  baseline.container.assign(headerBytes.begin(), headerBytes.end());
  std::vector<std::pair<std::size_t, std::size_t>> places;
  for (int position = 0; position < header.blockCount; ++position) {
    if (header.absent[position] != 0) continue;
    append(header.sizes[position]);
    const std::size_t dataSize = header.sizes[position] - sizeof(SaveBlockHeader);
    if (dataSize > 0) places.emplace_back(baseline.container.size() - dataSize, dataSize);
  }
  for (const auto& [offset, size] : places)
    baseline.blocks.push_back(std::span(baseline.container).subspan(offset, size));
  return baseline;
}

Baseline& LoadBaseline() {
  static Baseline baseline = [] {
    const char* named = std::getenv("QUORVANE_FUZZ_SCENARIO");
    const std::string path = named != nullptr ? named : "build/dev/game/dat/scen/Drive on Smolensk.scn";
    // The pass phrase is that of the scenario's game folder.
    SetGameFolder(path.substr(0, path.rfind("/dat/")));
    Baseline inflated = Inflate(path);
    UseFuzzGameFolder();
    RegisterUnitAbbreviations();
    CreateRandomStreams();
    return inflated;
  }();
  return baseline;
}

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  fuzz::Baseline& baseline = fuzz::LoadBaseline();
  if (size < 1) return 0;
  const bool startsScenario = (data[0] & 1) != 0;
  // What the edits overwrite, to put back afterwards.
  std::vector<std::pair<std::span<std::uint8_t>, std::vector<std::uint8_t>>> overwritten;
  for (std::size_t next = 1; next + 5 <= size;) {
    std::span<std::uint8_t> block = baseline.blocks[data[next] % baseline.blocks.size()];
    const std::size_t offset = (data[next + 1] | data[next + 2] << 8 | data[next + 3] << 16) % block.size();
    const std::size_t length = std::min({std::size_t{data[next + 4]}, block.size() - offset, size - next - 5});
    next += 5;
    const std::span<std::uint8_t> at = block.subspan(offset, length);
    overwritten.emplace_back(at, std::vector<std::uint8_t>(at.begin(), at.end()));
    std::memcpy(at.data(), data + next, length);
    next += length;
  }

  FixRandomSeed(1);
  ClearGameData();
  const std::optional<SaveFileInfo> info = ReadGameContainer(baseline.container);
  if (info) {
    SetupAfterLoad({.startsScenario = startsScenario,
                    .name = u"fuzz.sav",
                    .productMarker = info->productMarker,
                    .version = info->version});
  }
  for (auto edit = overwritten.rbegin(); edit != overwritten.rend(); ++edit) {
    std::ranges::copy(edit->second, edit->first.begin());
  }
  return 0;
}
