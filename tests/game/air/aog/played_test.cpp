// The air commands of a built scenario, through whole turns and saves.

#include <gmock/gmock.h>

#include <algorithm>

#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/save/save_commands.h"
#include "game/turn/turn_machine.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

using testing::Contains;
using testing::Field;
using testing::Not;

// Starts a full scenario for each test and plays or reloads it through the same commands the game
// uses, so IDs, links and schedules have to survive real saves and turn ends. The helpers take
// snapshots by value, which can be compared after a load has replaced the game's data.
class PlayedAogs : public testing::Test {
 protected:
  // The Axis AOGs below corps level that have groups.
  static std::vector<AirDivId> Wings() {
    std::vector<AirDivId> wings;
    for (const airDiv_c& div : gAirDivs.divs) {
      if (div.player == kSideAxis && div.IsLowLevel() && !div.groups.empty()) wings.push_back(div.Id());
    }
    return wings;
  }

  // By name, which outlasts a renumbering.
  static std::vector<std::u16string> AogOfEveryGroup() {
    // One name for each air group in the order of the IDs, empty for a group without an AOG. On
    // the way it also checks that the AOG a group points to lists that group exactly once.
    std::vector<std::u16string> names;
    for (const AirGroupId id : AirGroupIds()) {
      const airDiv_c* div = gAirDivs.Find(gAirGroups[id].airDivIndex);
      names.push_back(div ? div->name : u"");
      EXPECT_TRUE(!div || std::ranges::count(div->groups, id) == 1) << id;
    }
    return names;
  }

  static auto Outline() {
    // Children are compared as a set, since their order may change, while groups and bases must
    // come back in the same order.
    const auto of = [](const airDiv_c& div) {
      return std::tuple(div.name, div.parent, div.hq, div.groups, div.bases, div.stance, div.assetPriority,
                        div.followHq, std::set(div.children.begin(), div.children.end()));
    };
    std::vector<decltype(of({}))> outline;
    for (const airDiv_c& div : gAirDivs.divs) outline.push_back(of(div));
    return outline;
  }

  static auto HasLine(const std::u16string& text) { return Contains(Field(&log_s::text, text)); }
  static std::vector<log_s> Log() { return {gLog.begin(), gLog.end()}; }

  static void PlayTurn() {
    // A turn is two phases, one for each side, so it takes two calls to come round to the same
    // side again.
    EndTurnAtOnce();
    EndTurnAtOnce();
  }

  void SaveAndReload() const {
    const std::string path = game.folder.path() + "/dat/save/aogs.sav";
    ASSERT_TRUE(SaveGameCommand(/*quick=*/false, path));
    ASSERT_TRUE(DispatchLoadGame(path, /*openMap=*/false));
  }

  const StartedScenario game{kSmolenskScenario};
};

TEST_F(PlayedAogs, ASaveKeepsTreeSettingsAndSharesAndADeletionMovesNoOtherGroup) {
  const std::vector<AirDivId> wings = Wings();
  ASSERT_GE(wings.size(), 2u);
  // The settings go on the top ancestor and the share on the wing, so both levels of the tree are
  // checked by the reload.
  airDiv_c& fleet = gAirDivs.divs[gAirDivs.divs[wings.back()].TopAncestor()];
  fleet.SetStance(kStanceAdvance);
  fleet.SetAssetPriority(3);
  fleet.SetFollowHq(fleet.FollowHqCandidates(/*sorted=*/true).at(0).hq);
  const DirectiveId directive = AddAirDirective();
  gAirTask[directive].airHq = fleet.hq;
  gAirTask[directive].type = kDirectiveSuperiority;
  gAirTask[directive].altitude = 10'000;
  AssignAirDivToDirective(directive, wings.back());
  SetAirDivParticipation(directive, wings.back(), 40);
  // Both snapshots are taken after the last change and before the save, so they hold what the file
  // must bring back.
  const auto outline = Outline();
  std::vector<std::u16string> membership = AogOfEveryGroup();

  SaveAndReload();
  EXPECT_EQ(Outline(), outline);
  EXPECT_EQ(AogOfEveryGroup(), membership);
  EXPECT_EQ(AirDivParticipation(directive, wings.back()).stated, 40);

  // Deleting an AOG leaves its groups without one, unlike the disbanding in the next test, which
  // hands them to the parent. The expected list is changed to match before the deletion, while the
  // name can still be looked up.
  std::ranges::replace(membership, gAirDivs.divs[wings.front()].name, u"");
  gAirDivs.Delete(wings.front());
  EXPECT_EQ(AogOfEveryGroup(), membership);
  // The deleted wing came earlier in the list, so the last wing's ID drops by one and its
  // assignment has to follow.
  EXPECT_EQ(AirDivParticipation(directive, wings.back() - 1).stated, 40);
}

TEST_F(PlayedAogs, SavedSchedulesAndTransfersAreCarriedOutAsTurnsEnd) {
  const std::vector<AirDivId> wings = Wings();
  ASSERT_GE(wings.size(), 2u);
  const AirDivId coming = gAirDivs.Append();
  gAirDivs.divs[coming].name = u"KG 99";
  gAirDivs.divs[coming].player = kSideAxis;
  // The delay is 2, so the arrival must not be logged after the first turn played, but after the
  // second.
  gAirDivs.divs[coming].delay = 2;

  airDiv_c& leaving = gAirDivs.divs[wings.front()];
  leaving.name = u"ZG 98";
  // The rename is set for turn 2 and the disbanding for turn 3, so the log must name the AOG by
  // its new name when it goes.
  leaving.renames = {{u"JG 98", 2}};
  leaving.withTurn = {3};
  leaving.withDest = {kDestinationDisband};
  const AirGroupId orphan = leaving.groups.front();
  // Copied now, together with the orphan's ID, because the load below replaces the data that the
  // reference points into.
  const AirDivId heir = leaving.parent;

  const AirGroupId moving = gAirDivs.divs[wings.back()].groups.front();
  const std::vector<UnitId> bases = gAirDivs.divs[leaving.TopAncestor()].ListBaseUnits();
  // The transfer needs a base other than the one the group is already at, or its arrival could not
  // be told from standing still.
  const auto destination = std::ranges::find_if(bases, [&](UnitId base) { return base != gAirGroups[moving].base; });
  ASSERT_NE(destination, bases.end());
  gAirGroups[moving].transferTo = static_cast<std::int16_t>(*destination);
  // Saving before any turn is played means that the rename, disbanding, arrival and transfer are
  // all carried out from loaded data.
  SaveAndReload();

  const auto arrival = HasLine(u"Air Operational Group KG 99 ARRIVED");
  PlayTurn();
  EXPECT_THAT(Log(), HasLine(u"Air Operation Group 'ZG 98' RENAMED TO 'JG 98'"));
  EXPECT_THAT(Log(), Not(arrival));
  // The transfer is done by the end of the first turn; the base's transfer delay is printed on
  // failure, as it may explain a group that stayed behind.
  EXPECT_EQ(gAirGroups[moving].base, *destination) << int{gUnits[*destination].airTransferDelay};
  EXPECT_EQ(gAirGroups[orphan].airDivIndex, wings.front());

  PlayTurn();
  EXPECT_THAT(Log(), arrival);
  EXPECT_THAT(Log(), HasLine(u"JG 98 air operational group DISBANDED"));
  // Disbanding passes the group up to the parent of its old AOG.
  EXPECT_EQ(gAirGroups[orphan].airDivIndex, heir);
}

}  // namespace
}  // namespace qv
