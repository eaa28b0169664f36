/*
 * Checks what ReturnSlotElementsToPool does with a slot, the pools and the loss counts when some
 * of the elements are damaged. One Rumanian unit with German squads shows which nation gets what.
 */
#include "game/rules/lifecycle/surplus_elements.h"

#include <gtest/gtest.h>

#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/stat_counters.h"
#include "game/data/unit.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

class SurplusElementsTest : public testing::Test {
 protected:
  void SetUp() override { ClearGameData(); }
  void TearDown() override { ClearGameData(); }
};

TEST_F(SurplusElementsTest, DamagedElementsGoFirstAndLeaveSomeMenDisabled) {
  constexpr ElementId kSquad = 3;
  gGroundElements[kElementManpower].type = kClassManpower;
  gGroundElements[kSquad].nat = kNationGermany;
  gGroundElements[kSquad].men = 10;
  unit_s& unit = gUnits[1];
  unit.player = kSideAxis;
  unit.nat = kNationRumania;
  elementSlot_s& slot = unit.sqd[0];
  slot.u = kSquad;
  slot.num = 10;
  slot.dam = 3;

  ReturnSlotElementsToPool(1, 0, 5);

  // Of the 5 squads returned, 3 are the damaged ones and 2 come from num, 10 - 2 = 8.
  EXPECT_EQ(slot.dam, 0);
  EXPECT_EQ(slot.num, 8);
  EXPECT_EQ(gGroundPools[kNationGermany][kSquad], 5);
  EXPECT_EQ(gGame.menLosses[kSideAxis].disabled, 12);
  EXPECT_EQ(GetStatCounter(StatKind::MenDisabled, kSideAxis), 12);
  // The 5 squads hold 50 men; 12 are disabled and 38 return. Men go to the unit's nation, squads
  // to their own.
  EXPECT_EQ(gGroundPools[kNationRumania][FindGroundElementKindOfType(kClassManpower)], 38);
}

}  // namespace
}  // namespace qv
