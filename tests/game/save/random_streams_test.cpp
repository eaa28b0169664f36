/*
 * Checks the random streams, where a stream is picked by an entity index and keeps its own place
 * in its sequence. Each test seeds, takes a run of draws and compares it with another run, so the
 * order of seeding and drawing decides the outcome. The last two tests cover the global settings
 * that override normal seeding: a fixed seed and the switch to the general generator.
 */
#include "game/save/random_streams.h"

#include <vector>

#include "engine/random.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using RandomStreamsTest = GameTest;

// Takes the stream as a plain function pointer, so the three streams and a lambda without captures
// can be compared alike.
std::vector<int> Draws(int (*stream)(int, int), int index, int count = 32) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(stream(index, 1000));
  return draws;
}

TEST_F(RandomStreamsTest, OneEntitysDrawsDoNotShiftWithAnothers) {
  SeedRandomStreams(6);
  const std::vector<int> alone = Draws(StreamRandom1, 10);

  SeedRandomStreams(6);
  Draws(StreamRandom1, 11, 100);
  Draws(StreamRandom1, 20'000);
  EXPECT_EQ(StreamRandom1(10, 0), 0);  // and uses nothing up
  EXPECT_EQ(Draws(StreamRandom1, 10), alone);
  // The same index has moved on by 32 draws, so the next run differs from the first.
  EXPECT_NE(Draws(StreamRandom1, 10), alone);
  EXPECT_NE(Draws(StreamRandom2, 10), Draws(StreamRandom3, 10));

  SeedRandomStreams(7);
  EXPECT_NE(Draws(StreamRandom1, 10), alone);
}

TEST_F(RandomStreamsTest, DrawsCoverTheRangeEvenly) {
  Array<int, 4> counts{};
  // Index 49'999 is the last that has a stream. With 4000 draws over 4 values, 1000 each are
  // expected, and the tolerance of 120 is over four standard deviations (about 27).
  for (int i = 0; i < 4000; ++i) ++counts[StreamRandom2(49'999, 4)];
  for (int count : counts) EXPECT_NEAR(count, 1000, 120);
  // Indices outside the range yield zeros rather than reading past the table.
  EXPECT_EQ(Draws(StreamRandom2, 50'000), std::vector<int>(32, 0));
  EXPECT_EQ(Draws(StreamRandom2, -1), std::vector<int>(32, 0));
}

TEST_F(RandomStreamsTest, FixedSeedOutlastsTheReseedingOfALoad) {
  FixRandomSeed(99);
  const std::vector<int> first = Draws(StreamRandom3, 1);
  ReseedRandomStreams();
  EXPECT_EQ(Draws(StreamRandom3, 1), first);
}

TEST_F(RandomStreamsTest, SwitchSendsEveryDrawToTheGeneralGenerator) {
  SeedRandom(5);
  // The index is ignored here, which gives the plain sequence for seed 5 to compare with.
  const std::vector<int> general = Draws([](int, int n) { return RandomBelow(n); }, 0);
  gNoRandomLoad = true;
  SeedRandom(5);
  // Index 60'000 would give zeros from a stream of its own; with the switch on, the index no
  // longer matters.
  EXPECT_EQ(Draws(StreamRandom1, 60'000), general);
}

}  // namespace
}  // namespace qv
