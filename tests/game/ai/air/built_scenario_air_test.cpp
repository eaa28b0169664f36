// The computer's reading of the air commands of the real scenarios: their openings.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/unicode.h"
#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_command_organisation.h"
#include "game/ai/assists/air_assist.h"
#include "game/ai/computer_turn.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

TEST(AIAirBuiltScenario, SmolenskHasATopAirCommandAndAnAirHqForEachSide) {
  const StartedScenario game(kSmolenskScenario);
  for (Side side : {kSideAxis, kSideSoviet}) {
    gGame.side = side;
    const UnitId hq = NearestAirHQOfSide({200, 100});
    ASSERT_GT(hq, 0) << side;
    EXPECT_TRUE(IsUnitOnMap(hq));
    EXPECT_TRUE(side == kSideAxis ? UnitNameContains(hq, "Luftflotte")
                                  : UnitNameContainsAny(hq, {"Air Army", "Air Command"}));
  }
  gGame.side = kSideAxis;
  const AirDivId fleet = LeastLoadedTopAirCommand(kSideAxis, kNationNone);
  ASSERT_GT(fleet, 0);
  EXPECT_EQ(gAirDivs.divs[fleet].LevelRank(), 2);
  EXPECT_NE(gAirDivs.divs[fleet].name.find(u"Luftflotte"), std::u16string::npos);
}

// The player's air assist, in the second week of the scenario: an air corps that follows an army gives it ground
// support, with the groups of its command.
TEST(AIAirBuiltScenario, TheAssistSupportsTheArmyThatAnAirCorpsFollows) {
  const StartedScenario game(kSmolenskScenario);
  gGame.side = kSideAxis;
  const UnitId army = FindUnitByName("9th Army", false);
  ASSERT_GT(army, 0);
  const AirDivId fleet = LeastLoadedTopAirCommand(kSideAxis, kNationNone);
  ASSERT_GT(fleet, 0);
  ASSERT_FALSE(gAirDivs.divs[fleet].children.empty());
  const AirDivId corps = gAirDivs.divs[fleet].children.front();
  gAirDivs.divs[fleet].SetAssetPriority(2);
  gAirDivs.divs[corps].SetFollowHq(army);

  gGame.turn = 1;
  RunAirAIAssist(kSideAxis);
  EXPECT_EQ(gAirTask.size(), 1u) << "no directives in the first week";

  gGame.turn = 2;
  RunAirAIAssist(kSideAxis);
  DirectiveId support = 0;
  for (DirectiveId id = 1; id < static_cast<int>(gAirTask.size()); ++id) {
    if (gAirTask[id].SupportedHq() == army) support = id;
  }
  ASSERT_GT(support, 0);
  EXPECT_GT(gAirTask[support].CountGroups(), 0);
  EXPECT_EQ(gAirTask[support].target, GetUnitHex(army));
  EXPECT_FALSE(gAirAIBusy);
}

// The computer's air organisation at the end of its turn leaves each division its own groups.
TEST(AIAirBuiltScenario, TheOrganisationOfAComputerRunSidesAirKeepsTheDivisionsGroups) {
  const StartedScenario game(kSmolenskScenario);
  for (Side side : {kSideAxis, kSideSoviet}) {
    gGame.side = side;
    gGame.options[side].computerRun = 1;
    int lowLevelGroups = 0;
    for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
      if (gAirDivs.divs[id].player == side && gAirDivs.divs[id].IsLowLevel()) {
        lowLevelGroups += gAirDivs.divs[id].CountAirGroups(false);
      }
    }
    ASSERT_GT(lowLevelGroups, 0);
    OrganizeAIAirCommands(side);
    int kept = 0;
    for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
      if (gAirDivs.divs[id].player == side && gAirDivs.divs[id].IsLowLevel()) {
        kept += gAirDivs.divs[id].CountAirGroups(false);
      }
    }
    EXPECT_GT(kept, lowLevelGroups / 2) << side;
  }
}

// The scenario gives its air commands a share of the assets, so the air assist, on by default, does not send a human
// player's whole air force to the reserve at the first air phase.
TEST(AIAirBuiltScenario, TheAssistKeepsAHumanPlayersServiceableGroupsOnTheMap) {
  const StartedScenario game(kSmolenskScenario);
  for (Side side : {kSideAxis, kSideSoviet}) {
    gGame.side = side;
    std::vector<AirGroupId> serviceable;
    for (AirGroupId id = 1; id < kAirGroupSlots; ++id) {
      const airGroup_s& group = gAirGroups[id];
      const bool obsolete =
          AircraftNameContains(group.airType, "U-2 Rcn") || AircraftNameContains(group.airType, "R-Z");
      if (group.player == side && group.theaterBox == kBoxMap && group.delay < 1 && !obsolete)
        serviceable.push_back(id);
    }
    ASSERT_GT(serviceable.size(), 10u) << side;

    RunAirAIAssist(side);
    for (AirGroupId id : serviceable) EXPECT_EQ(gAirGroups[id].theaterBox, kBoxMap) << "group " << id;
  }
}

// The campaign's air commands follow the army group or front beside them, so that the air assist, on by default in a
// game of two players, plans each side's air week from the second week on.
TEST(AIAirBuiltScenario, TheCampaignsAirCommandsFollowTheirFrontsAndTheAssistPlansForThem) {
  const StartedScenario game(kCampaignScenario);
  const auto followed = [](std::u16string_view command) -> std::u16string {
    const AirDivId id = gAirDivs.FindByName(command);
    if (id < 1) return u"no such command";
    const UnitId hq = gAirDivs.divs[id].followHq;
    return hq > 0 ? FormatUnitName(hq) : u"none";
  };
  EXPECT_EQ(followed(u"Luftflotte 2"), u"Army Group Center");
  EXPECT_EQ(followed(u"Western Air Command"), u"Western Front");
  EXPECT_EQ(followed(u"Luftflotte 4"), u"Army Group South") << "its HQ's army, though its bases lie nearer another";
  EXPECT_EQ(followed(u"Luftflotte Reich"), u"none") << "the Reich's air defence stays home";
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    if (div.followHq <= 0) continue;
    const unit_s& hq = gUnits[div.followHq];
    EXPECT_EQ(hq.player, div.player) << ToUtf8(div.name);
    EXPECT_FALSE(UnitIsAirHq(div.followHq)) << ToUtf8(div.name);
    const AirDivId top = div.TopAncestor();
    ASSERT_GT(top, 0) << ToUtf8(div.name);
    EXPECT_EQ(div.followHq, gAirDivs.divs[top].followHq) << ToUtf8(div.name) << " follows its command";
  }

  gGame.turn = 2;
  for (Side side : {kSideAxis, kSideSoviet}) {
    gGame.side = side;
    const std::size_t before = gAirTask.size();
    RunAirAIAssist(side);
    int planned = 0;
    int withGroups = 0;
    for (DirectiveId id = 1; id < static_cast<int>(gAirTask.size()); ++id) {
      if (gUnits[gAirTask[id].airHq].player != side) continue;
      ++planned;
      if (gAirTask[id].CountGroups() > 0) ++withGroups;
    }
    EXPECT_GE(planned, 5) << side << " had " << before - 1 << " directives before";
    EXPECT_EQ(withGroups, planned) << side;
  }
}

// Every group that a scenario places in an air command suits it, so the computer's upkeep of the command tree, which
// moves out the groups that do not, leaves the opening's commands as they stand.
TEST(AIAirBuiltScenario, EveryGroupOfTheOpeningSuitsItsAirCommand) {
  for (std::string_view scenario : {kSmolenskScenario, kCampaignScenario}) {
    const StartedScenario game(scenario);
    int placed = 0;
    for (AirGroupId id = 1; id < kAirGroupSlots; ++id) {
      const airGroup_s& group = gAirGroups[id];
      if (group.airDivIndex < 1 || group.player < 1) continue;
      ++placed;
      EXPECT_TRUE(AirGroupFitsAirCommand(id, group.airDivIndex))
          << scenario << ": " << group.name.view() << " in " << ToUtf8(gAirDivs.divs[group.airDivIndex].name);
    }
    EXPECT_GT(placed, 50) << scenario;
  }
}

}  // namespace
}  // namespace qv
