/*
 * Compares the random generators with known sequences and checks the bounds of the values derived
 * from them.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

TEST(RandomTest, GeneralGeneratorIsTheStandardTwisterAndTrivialRangesMakeNoDraw) {
  SeedRandom(1941);
  std::mt19937 reference(1941);
  // Made before the comparison on purpose: a draw by any of these calls would shift the sequence
  // checked below.
  EXPECT_EQ(RandomBelow(-3) + RandomBelow(0) + RandomBelow(1) + RandomFromOne(0), 0);
  EXPECT_EQ(RandomFromOne(1) + RandomFromOne(-2), 2);
  // Scaling 32 bits to a range of 2^30 keeps the top 30, hence the shift by 2. The 1500 draws go
  // through the 624-word state more than twice.
  for (int i = 0; i < 1500; ++i) ASSERT_EQ(RandomBelow(1 << 30), static_cast<int>(reference() >> 2));
}

TEST(RandomTest, StreamsIgnoreTheLowSeedBitAndSeedThemselves) {
  mtState_s unseeded;
  mtState_s seeded;
  MtSeed(seeded, 4356);
  EXPECT_EQ(MtNext(unseeded), 3510405877u);  // The published first value of this seeding with 4357.
  // Skips the value that the other stream has already given, so both are level again.
  MtNext(seeded);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(MtScaled(seeded, 6), static_cast<int>(MtNext(unseeded) * 6ull >> 32));
}

TEST(RandomTest, VariationMovesAValueByUpToItsPercentEitherWay) {
  SeedRandom(1942);
  for (int i = 0; i < 50; ++i) {
    const int value = VaryByPercent(100, 10);
    // The full 10 percent is never reached: the change stays within 9 either way.
    EXPECT_GE(value, 91);
    EXPECT_LE(value, 109);
  }
  EXPECT_EQ(VaryByPercent(40, 0), 40);
}

}  // namespace
}  // namespace qv
