/*
 * Runs the scenario checker on small scenarios with a planted fault and reads what it leaves in
 * gLog and in the report file. Several tests run the check twice, with and without the fault, to
 * show that the message depends on it. This works because a run does not keep the log lines of the
 * run before. The argument of RunScenarioCheck says whether units that arrive too late to play are
 * left out.
 */
#include "game/editor/scenario_check.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/text/unicode.h"
#include "game/log/game_log.h"
#include "game/save/save_folders.h"
#include "platform/files/files.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::Not;

class ScenarioCheck : public GameTest {
 protected:
  ScenarioCheck() {
    AddNations();
    AddLand({40, 40}, {60, 60}, kSideAxis);
    AddLand({61, 40}, {80, 60}, kSideSoviet);
    // Delays are measured against this turn, so the late unit further down depends on the 20.
    gGame.lastTurn = 20;
  }

  // The lines of the log, one after another.
  static std::string LogText() {
    // Each entry ends in a line break, so a search cannot match across two entries run together.
    std::string text;
    for (const log_s& entry : gLog) text += ToUtf8(entry.text) + "\n";
    return text;
  }

  // The check writes a report to disk. As a member, the folder lasts as long as the test that
  // reads it.
  TempGameFolder folder;
};

TEST_F(ScenarioCheck, GuardsMustBeNamedSo) {
  const ToeId toe = AddToe("Rifle Division", kNationSovietUnion);
  const UnitId named = AddUnit("1st Guards", toe, {70, 50});
  const UnitId plain = AddUnit("2nd", toe, {71, 50});
  // Name and flag must agree both ways: "1st Guards" without the flag and "2nd" with it are both
  // reported. The message shows the unit's name followed by that of its TOE.
  gUnits[named].guards = 0;
  gUnits[plain].guards = 1;
  RunScenarioCheck(false);
  EXPECT_THAT(LogText(),
              HasSubstr(ToUtf8(Format(u"Unit ID %d: 1st Guards Rifle Division guards status mismatch", named))));
  EXPECT_THAT(LogText(), HasSubstr(ToUtf8(Format(u"Unit ID %d: 2nd Rifle Division guards status mismatch", plain))));

  gUnits[named].guards = 1;
  gUnits[plain].guards = 0;
  RunScenarioCheck(false);
  EXPECT_THAT(LogText(), Not(HasSubstr("guards status mismatch")));
}

TEST_F(ScenarioCheck, AFourthArrivalInOneHexOnOneTurnIsReportedOnce) {
  const ToeId toe = AddToe("Infantry Division", kNationGermany);
  std::vector<UnitId> units;
  for (int i = 0; i < 4; ++i) {
    const UnitId unit = AddUnit(ToNarrow(Format(u"%dth", i + 1)), toe, {0, 0});
    gUnits[unit].delay = 3;
    gUnits[unit].ax = 50;
    gUnits[unit].ay = 50;
    units.push_back(unit);
  }
  // With one unit sent to (50,51), three are left for (50,50), which is still allowed. Sending it
  // back makes four and brings the message.
  gUnits[units[3]].ay = 51;
  RunScenarioCheck(false);
  EXPECT_THAT(LogText(), Not(HasSubstr("More than 3 units")));

  gUnits[units[3]].ay = 50;
  RunScenarioCheck(false);
  const std::string expected =
      ToUtf8(Format(u"More than 3 units (IDs %d,%d,%d,%d ...) set to arrive into single hex (50,50) at the same turn 3",
                    units[0], units[1], units[2], units[3]));
  const std::string log = LogText();
  EXPECT_THAT(log, HasSubstr(expected));
  // Both searches give the same position only if the text occurs once, so the group gets one
  // report and not one for each unit.
  EXPECT_EQ(log.find(expected), log.rfind(expected));
}

TEST_F(ScenarioCheck, ALeaderIsReportedOnlyWhenHeCommandsSeveralUnits) {
  const UnitId hq = AddHq("XX Corps", kSideAxis, {50, 50});
  const UnitId other = AddHq("XXI Corps", kSideAxis, {51, 50});
  const LeaderId leader = AddLeader("Busch", kNationGermany, hq);
  RunScenarioCheck(false);
  EXPECT_THAT(LogText(), Not(HasSubstr("assigned to multiple")));
  // An HQ template has no suffix, so the full name ends in a blank.
  EXPECT_THAT(LogText(), HasSubstr(ToUtf8(Format(u"Unit ID %d: XXI Corps  has no valid leader assigned", other))));

  // Now two units name the leader while his own record still names the first. That gives two
  // findings: he is counted twice, with 0 printed for the unused third id, and the second unit has
  // a mismatch.
  gUnits[other].leader = static_cast<std::int16_t>(leader);
  RunScenarioCheck(false);
  EXPECT_THAT(
      LogText(),
      HasSubstr(ToUtf8(Format(u"Leader ID %d: Busch assigned to multiple (2) units(%d,%d,0)", leader, hq, other))));
  EXPECT_THAT(LogText(), HasSubstr(ToUtf8(Format(u"Unit ID %d: XXI Corps  has leader mismatch", other))));
}

TEST_F(ScenarioCheck, IgnoringDelayedUnitsLeavesOutThoseArrivingAfterTheEnd) {
  const ToeId toe = AddToe("Rifle Division", kNationSovietUnion);
  const UnitId late = AddUnit("3rd", toe, {0, 0});
  // A delay equal to lastTurn already counts as arriving after the end. The wrong player gives the
  // unit a fault that shows only while the unit is examined.
  gUnits[late].delay = 20;
  gUnits[late].player = kSideAxis;
  RunScenarioCheck(false);
  EXPECT_THAT(LogText(), HasSubstr("player/nationality mismatch"));
  RunScenarioCheck(true);
  EXPECT_THAT(LogText(), Not(HasSubstr("player/nationality mismatch")));
}

TEST_F(ScenarioCheck, TheReportHoldsABlockForEachCategory) {
  std::strcpy(gGame.scenarioName, "Test");
  gGame.nationSurrendered[kNationFinland] = true;
  RunScenarioCheck(true);
  const std::optional<std::string> report = platform::ReadTextFile(ScenarioFilePath(u"ScenarioCheck", u".txt"));
  ASSERT_TRUE(report);
  const std::string head = "Scenario: 'Test'\r\n                      Scenario Check\r\n" + std::string(69, '_') +
                           "\r\n\r\nDelayed units are ignored\r\n\r\n";
  EXPECT_EQ(report->substr(0, head.size()), head);
  EXPECT_THAT(*report, HasSubstr("***** Scenario Check *****\r\nNation Finland set as 'surrendered'\r\n\r\n"));
  // Twenty blocks, each closed by an empty line; categories without lines leave only that.
  int emptyLines = 0;
  // The scan starts at the last line break of the head, so a first block without lines would be
  // counted too. It moves on by 2 and not 4 because neighbouring matches share a line break: three
  // breaks in a row are two empty lines.
  for (std::size_t at = report->find("\r\n\r\n", head.size() - 2); at != std::string::npos;
       at = report->find("\r\n\r\n", at + 2)) {
    ++emptyLines;
  }
  EXPECT_EQ(emptyLines, 20 + 1);  // and the one inside the pools block
}

}  // namespace
}  // namespace qv
