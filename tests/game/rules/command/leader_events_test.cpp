/*
 * Drives the leader rules against one Soviet army HQ and its commander: titles, choice of a
 * successor, promotion, ratings, purge and death in an overrun. Tests set a leader's fields
 * directly, run a rule and then read the leader, the HQ, the log or what the frontend saw. Several
 * rules meet in the handover of the HQ, which needs a leader who is free to take it.
 */
#include "game/rules/command/leader_events.h"

#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/command/leader_selection.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class LeaderEventsTest : public GameTest {
 protected:
  LeaderEventsTest() { gLeaders[commander].fname = "Ivan"; }

  static bool Logged(std::u16string_view text) {
    for (const log_s& entry : gLog) {
      if (entry.text.find(text) != std::u16string::npos) return true;
    }
    return false;
  }

  // Declared before commander because members are initialised in this order and AddLeader needs
  // the finished army id.
  UnitId army = AddHq("5th Army", kSideSoviet, {100, 100}, kHqArmy);
  LeaderId commander = AddLeader("Orlov", kNationSovietUnion, army);
};

TEST_F(LeaderEventsTest, TitlesFollowNationAndService) {
  const struct {
    NationId nation;
    int service;
    int rank;
    int row;
    std::string_view title;
  } kCases[] = {{kNationGermany, kServiceSs, 1, 16, "Brigadefuhrer"},
                {kNationSovietUnion, kServiceAir, 4, 89, "Marshal Aviatsii"},
                {kNationItaly, kServiceNavy, 5, 35, "Grand Admiral"},
                {kNationCanada, kServiceAirAndGround, 1, 51, "Air Commodore"},
                {kNationRumania, kServiceAir, 1, 106, "Comandor"},
                {kNationSlovakia, kServiceGround, 30, 130, "General I. Triedy"},
                {kNationBulgaria, kServiceGround, 2, 2, "**"}};
  for (const auto& [nation, service, rank, row, title] : kCases) {
    gLeaders[commander].nat = nation;
    gLeaders[commander].special = service;
    gLeaders[commander].rank = rank;
    EXPECT_EQ(LeaderRankNameIndex(commander), row);
    EXPECT_EQ(RankTitle(row), title);
  }
}

TEST_F(LeaderEventsTest, OnlyAFreeEligibleLeaderIsChosenAndHeGetsTheRank) {
  // As an army group HQ it rules out both men at first: Orlov has the capacity but is already in
  // command, and Petrov is free but limited to an army.
  gUnits[army].hq = kHqArmyGroup;
  const LeaderId candidate = AddLeader("Petrov", kNationSovietUnion);
  gLeaders[commander].maxCmd = kMaxCommandArmyGroup;
  gLeaders[candidate].maxCmd = kMaxCommandArmy;
  EXPECT_EQ(ChooseLeaderForHq(army), 0);
  EXPECT_EQ(LeaderSuitabilityScore(candidate, army), 0);

  gLeaders[candidate].maxCmd = kMaxCommandArmyGroup;
  EXPECT_EQ(LeaderSuitabilityScore(candidate, army), 25 - 5);
  EXPECT_EQ(ChooseLeaderForHq(army), candidate);
  // Choosing is more than a query: it also writes the rank to the chosen leader.
  EXPECT_EQ(gLeaders[candidate].rank, 3);
}

TEST_F(LeaderEventsTest, AVictorIsPromotedAsFarAsHisHqAllows) {
  gLeaders[commander].aWon = 1000;
  LeaderPromotionCheck(kSideSoviet);
  EXPECT_EQ(gLeaders[commander].rank, 3);
  EXPECT_EQ(gLeaders[commander].aWon, 0);
  EXPECT_TRUE(Logged(u"Ivan Orlov ~ is promoted to General-Polkovnik (from ** to ***)!!!"));

  // The same wins bring nothing now, since *** is as high as an army HQ lets him go.
  gLeaders[commander].aWon = 1000;
  LeaderPromotionCheck(kSideSoviet);
  EXPECT_EQ(gLeaders[commander].rank, 3);
}

TEST_F(LeaderEventsTest, RatingsStayBetweenTheirLimits) {
  leader_s& leader = gLeaders[commander];
  leader.aWon = 1'000'000;
  // Zero is no starting point for growth: this rating is still 0 after the twenty rounds that
  // bring the others to their caps.
  leader.initiative = 0;
  for (int turn = 0; turn < 20; ++turn) LeaderRatingImprovements(kSideSoviet);
  EXPECT_EQ(leader.admin, 6);
  EXPECT_EQ(leader.morale, 8);
  EXPECT_EQ(leader.air, 5);
  EXPECT_EQ(leader.initiative, 0);
  EXPECT_TRUE(Logged(u"GENL Ivan Orlov mech rating improves to 6"));

  for (int turn = 0; turn < 400; ++turn) LeaderRatingReductions(commander);
  EXPECT_EQ(leader.morale, 2);
  EXPECT_EQ(leader.naval, 5);
}

TEST_F(LeaderEventsTest, AFailureIsDismissedOrShotOnceThereIsASuccessor) {
  gLeaders[commander].aLost = 100;
  LeaderPurgeCheck(kSideSoviet);
  EXPECT_EQ(gUnits[army].leader, commander);

  // Until now the HQ had nobody to pass to, so losses alone did not cost Orlov his post.
  const LeaderId successor = AddLeader("Petrov", kNationSovietUnion);
  LeaderPurgeCheck(kSideSoviet);
  EXPECT_EQ(LeaderCommand(successor), army);
  EXPECT_EQ(gLeaders[commander].pol, 4);
  EXPECT_TRUE(frontend.Saw(u"Ivan Orlov ~ is dismissed !!!"));

  gLeaders[successor].aLost = 100;
  // With pol at 0 the failure ends in execution, and the dismissed Orlov is free to take the HQ
  // back.
  gLeaders[successor].pol = 0;
  LeaderPurgeCheck(kSideSoviet);
  EXPECT_EQ(gUnits[army].leader, commander);
  EXPECT_EQ(gLeaders[successor].delay, kLeaderExecuted);
  EXPECT_EQ(gLeaders[successor].pol, 0);
}

TEST_F(LeaderEventsTest, AKilledLeaderNeverReturns) {
  const LeaderId successor = AddLeader("Petrov", kNationSovietUnion);
  // Calls that come after Orlov's death hit Petrov, who still holds the HQ at the end; a return of
  // the dead man would show here.
  for (int overrun = 0; overrun < 200; ++overrun) LeaderKilledCheck(army);
  EXPECT_EQ(LeaderCommand(successor), army);
  EXPECT_EQ(gLeaders[commander].delay, kLeaderKilled);
  EXPECT_TRUE(frontend.Saw(u"General-Leytenant Ivan Orlov has been KILLED !!! "));
}

}  // namespace
}  // namespace qv
