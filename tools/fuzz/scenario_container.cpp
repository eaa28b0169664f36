/*
 * Inflates one scenario into memory and keeps it for the whole run as a flat run of bytes, with a
 * span over the data of each block that has any. The caller gets a reference to that single copy,
 * so whoever edits bytes through the spans has to put them back before the next use.
 */
#include "fuzz/scenario_container.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/files/game_folder.h"
#include "fuzz/fuzz_folder.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/save/cipher.h"
#include "game/save/container_format.h"
#include "game/save/gzip.h"
#include "game/save/random_streams.h"

namespace qv::fuzz {
namespace {

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  std::exit(EXIT_FAILURE);
}

ScenarioContainer Inflate(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> compressed = DecryptGameFile(path);
  if (!compressed) Fail("Can't decipher " + path);
  GzipSource source(*compressed);
  SaveFileHeader header;
  if (!source.Read(BytesOf(header))) Fail("Can't inflate " + path);
  ScenarioContainer container;
  const auto append = [&](std::size_t size) {
    container.bytes.resize(container.bytes.size() + size);
    if (!source.Read(std::span(container.bytes).last(size))) Fail("Can't inflate " + path);
  };
  const std::span<const std::uint8_t> headerBytes = BytesOf(header);
  container.bytes.assign(headerBytes.begin(), headerBytes.end());
  struct Place {
    int number;
    std::size_t offset;
    std::size_t size;
  };
  // The bytes grow with each block and may move, which would leave earlier spans dangling. Offsets
  // are kept here, and the spans are made once the size is final.
  std::vector<Place> places;
  for (int position = 0; position < header.blockCount; ++position) {
    if (header.absent[position] != 0) continue;
    const std::size_t start = container.bytes.size();
    append(header.sizes[position]);
    SaveBlockHeader block;
    std::memcpy(&block, container.bytes.data() + start, sizeof block);
    const std::size_t dataSize = header.sizes[position] - sizeof(SaveBlockHeader);
    // Blocks without data are left out, so a caller can take a remainder by a block's size.
    if (dataSize > 0) places.push_back({block.number, start + sizeof block, dataSize});
  }
  for (const Place& place : places) {
    container.blocks.push_back({place.number, std::span(container.bytes).subspan(place.offset, place.size)});
  }
  return container;
}

std::string ScenarioPath() {
  const char* named = std::getenv("QUORVANE_FUZZ_SCENARIO");
  return named != nullptr ? named : "build/dev/game/dat/scen/Drive on Smolensk.scn";
}

}  // namespace

std::string ScenarioGameFolder() {
  const std::string path = ScenarioPath();
  // The default path gives "build/dev/game". A path without "/dat/" comes back whole.
  return path.substr(0, path.rfind("/dat/"));
}

ScenarioContainer& LoadScenarioContainer() {
  static ScenarioContainer container = [] {
    const std::string path = ScenarioPath();
    // The pass phrase is that of the scenario's game folder.
    SetGameFolder(ScenarioGameFolder());
    ScenarioContainer inflated = Inflate(path);
    // Comes after Inflate, which needs the scenario's own folder to decipher the file.
    UseFuzzGameFolder();
    RegisterUnitAbbreviations();
    CreateRandomStreams();
    return inflated;
  }();
  return container;
}

}  // namespace qv::fuzz
