#include "game/save/random_streams.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "engine/random.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kMaxEntities = 50'000;
constexpr int kValuesPerEntity = 32;

// The next values of one entity, each in [0, 1).
struct ValueRing {
  std::array<float, kValuesPerEntity> values{};
  std::uint8_t position = 0;
  bool filled = false;
};

// One stream: a ring of values drawn ahead for every entity, and the generator that replaces those used.
class QelUnitRandoms_c {
 public:
  // Starts afresh, with values drawn ahead for the first `entities`.
  void Seed(std::uint32_t seed, int entities) {
    MtSeed(generator_, seed);
    rings_.clear();
    entitiesToPrepare_ = entities;
  }

  int StreamRandomBelow(int index, int n) {
    if (n == 0 || index < 0 || index >= kMaxEntities) return 0;
    if (entitiesToPrepare_ > 0) Prepare();
    if (index >= std::ssize(rings_)) rings_.resize(index + 1);
    return static_cast<int>(static_cast<double>(NextStreamFloat(rings_[index])) * n);
  }

 private:
  // Takes a few milliseconds, so it waits for the first draw.
  void Prepare() {
    rings_.resize(entitiesToPrepare_);
    entitiesToPrepare_ = 0;
    NextStreamFloat(rings_.back());
    for (ValueRing& ring : rings_) {
      if (!ring.filled) RefillRandomStream(ring);
    }
  }

  float FreshValue() {
    constexpr float kLargestBelowOne = 0x1.fffffep-1F;
    // Scaling by all 32 bits gives the drawn word less one (0 for 0).
    const auto word = static_cast<std::uint32_t>(MtScaled(generator_, -1));
    return std::min(static_cast<float>(word) * 0x1p-32F, kLargestBelowOne);
  }

  void RefillRandomStream(ValueRing& ring) {
    for (float& value : ring.values) value = FreshValue();
    ring.position = 0;
    ring.filled = true;
  }

  float NextStreamFloat(ValueRing& ring) {
    if (!ring.filled) RefillRandomStream(ring);
    const float value = ring.values[ring.position];
    ring.values[ring.position] = FreshValue();
    ring.position = (ring.position + 1) % kValuesPerEntity;
    return value;
  }

  mtState_s generator_;
  std::vector<ValueRing> rings_;
  int entitiesToPrepare_ = 0;
};

constexpr int kStreamCount = 3;
constexpr std::array<int, kStreamCount> kPreparedEntities = {8192, 4096, 4096};

// Empty until the streams are created.
constinit std::vector<QelUnitRandoms_c> gStreams;
constinit std::optional<std::uint32_t> gFixedSeed;

int Draw(int stream, int index, int n) {
  if (gNoRandomLoad) return RandomBelow(n);
  return gStreams.empty() ? 0 : gStreams[stream].StreamRandomBelow(index, n);
}

std::uint32_t MillisecondClock() {
  return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
}

}  // namespace

int StreamRandom1(int index, int n) { return Draw(0, index, n); }
int StreamRandom2(int index, int n) { return Draw(1, index, n); }
int StreamRandom3(int index, int n) { return Draw(2, index, n); }

void CreateRandomStreams() {
  if (!gNoRandomLoad) gStreams.resize(kStreamCount);
}

void ReseedRandomStreams() { SeedRandomStreams(gFixedSeed ? *gFixedSeed : MillisecondClock()); }

void SeedRandomStreams(std::uint32_t seed) {
  // With one seed, two streams would give an entity the same numbers.
  constexpr std::uint32_t kSeedSpacing = 0x9E3779BA;
  CreateRandomStreams();
  // The generator ignores the lowest bit of its seed.
  std::uint32_t streamSeed = seed << 1;
  for (int stream = 0; stream < std::ssize(gStreams); ++stream, streamSeed += kSeedSpacing) {
    gStreams[stream].Seed(streamSeed, kPreparedEntities[stream]);
  }
}

void FixRandomSeed(std::optional<std::uint32_t> seed) {
  gFixedSeed = seed;
  if (!seed) return;
  SeedRandom(*seed);
  SeedRandomStreams(*seed);
}

void FreeRandomStreams() { gStreams.clear(); }

}  // namespace qv
