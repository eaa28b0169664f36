// The container and the renumbering on the whole campaign, whose records refer to each other as no fixture's do.

#include <gmock/gmock.h>

#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/combat/record/battle_record.h"
#include "game/data/clear.h"
#include "game/data/renumber.h"
#include "game/data/unit.h"
#include "game/save/byte_source.h"
#include "game/save/container.h"
#include "support/built_scenarios.h"
#include "support/save_containers.h"

namespace qv {
namespace {

using testing::IsEmpty;

TEST(CampaignFiles, ComeBackBlockForBlock) {
  const StartedScenario game(kCampaignScenario);
  RemoveFreeBattleRecords();  // as every read does
  const std::vector<std::uint8_t> container = WriteGameContainer();
  const auto saved = SnapshotBlocks();
  ClearGameData();

  ASSERT_TRUE(ReadGameContainer(container));
  EXPECT_THAT(ChangedBlocks(saved), IsEmpty());
}

TEST(CampaignFiles, InsertingThenDeletingRestoresEveryBlock) {
  using enum RecordKind;
  const StartedScenario game(kCampaignScenario);
  gAirDivs.Refresh();  // renumbering units does so too, which detaches the empty commands
  std::ranges::fill(BytesOf(gUnits[kUnitSlots - 1]), 0);  // the free slot that an insert pushes out
  const auto before = SnapshotBlocks();

  for (const RecordKind kind : {Device, Aircraft, GroundElement, Unit, ObList, AirGroup, Leader, ShipClass}) {
    ASSERT_TRUE(InsertRecordRenumber(kind, 2));
    ASSERT_TRUE(DeleteRecordRenumber(kind, 2));
  }
  EXPECT_THAT(ChangedBlocks(before), IsEmpty());
}

}  // namespace
}  // namespace qv
