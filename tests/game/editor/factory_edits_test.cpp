/*
 * Checks moving a factory between cities and choosing a factory's product. A move goes in two
 * steps: the draft in gGame.factoryMove names the source city, slot, product and count, then
 * MoveDraftedFactories applies it to a target and empties the draft, or refuses and leaves both
 * alone.
 */
#include "game/editor/factory_edits.h"

#include <gtest/gtest.h>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/factory/factory.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr int kProduct = 120;

class FactoryEdits : public GameTest {
 protected:
  FactoryEdits() {
    AddNations();
    source = AddCity("Kharkov", {40, 40}, kSideSoviet);
    target = AddCity("Chelyabinsk", {60, 60}, kSideSoviet);
    gCities[source].factory[3] = kProduct;
    gCities[source].fNum[3] = 10;
    gCities[source].damage[3] = 20;
  }

  void DraftMove() {
    gGame.factoryMove = {};
    gGame.factoryMove.source = source;
    gGame.factoryMove.slots[3] = kProduct;
    gGame.factoryMove.count = 10;
  }

  CityId source = 0;
  CityId target = 0;
};

TEST_F(FactoryEdits, AMoveJoinsTheSameProductUnlessTheSumWouldReach255) {
  struct Case {
    int existing;
    int wantSlot, wantCount;
  };
  // 100 + 10 = 110 joins slot 0. 245 + 10 would be 255, so the 10 go into the free slot 1.
  for (const Case c : {Case{100, 0, 110}, Case{245, 1, 10}}) {
    city_s& to = gCities[target];
    // Empties the city's factories between the cases while keeping its name, place and nation.
    to = city_s{.name = to.name, .x = to.x, .y = to.y, .nat = to.nat};
    to.factory[0] = kProduct;
    to.fNum[0] = static_cast<uint8_t>(c.existing);
    DraftMove();
    ASSERT_TRUE(MoveDraftedFactories(target));
    EXPECT_EQ(to.factory[c.wantSlot], kProduct) << c.existing;
    EXPECT_EQ(to.fNum[c.wantSlot], c.wantCount) << c.existing;
    EXPECT_EQ(gCities[source].factory[3], 0);
    EXPECT_EQ(gGame.factoryMove.count, 0);
    // The move emptied the source slot, so the next case needs it restored.
    gCities[source].factory[3] = kProduct;
    gCities[source].fNum[3] = 10;
    gCities[source].damage[3] = 20;
  }
  // A new slot takes the source's damage too.
  EXPECT_EQ(gCities[target].damage[1], 20);
}

TEST_F(FactoryEdits, AFullTargetRefusesTheMoveAndChangesNothing) {
  // Products from 200 up fill the slots, so there is neither a free one nor one with product 120
  // to join.
  for (int slot = 0; slot < kFactorySlots; ++slot) gCities[target].factory[slot] = static_cast<int16_t>(200 + slot);
  DraftMove();
  EXPECT_FALSE(MoveDraftedFactories(target));
  EXPECT_EQ(gCities[source].fNum[3], 10);
  EXPECT_EQ(gGame.factoryMove.count, 10);
}

TEST_F(FactoryEdits, TheEmptyProductRemovesTheFactoryAndClearsTheLocationsProducts) {
  gCities[source].factory[5] = kProduct + 1;
  // The slots were written by hand, so the factories are rebuilt from them before FindFactory is
  // asked.
  RebuildCityFactories(source);
  ASSERT_GE(FindFactory(source, 3), 0);
  PickFactoryProduct(source, 3, 0);
  EXPECT_EQ(FindFactory(source, 3), -1);
  EXPECT_EQ(gCities[source].factory[5], 0);
  EXPECT_EQ(gCities[source].damage[3], 0);
  EXPECT_EQ(gCities[source].fNum[3], 10);  // the sizes stay
}

}  // namespace
}  // namespace qv
