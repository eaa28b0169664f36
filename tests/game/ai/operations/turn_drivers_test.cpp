// The computer's whole turn on the built scenarios, for each side.
#include <gtest/gtest.h>

#include <chrono>

#include "game/ai/computer_turn.h"
#include "game/ai/core/turn_state.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

// One run of the driver: which scenario, which side, and the phase texts expected first and last.
// The views point at string literals, which outlive the test cases.
struct DriverCase {
  std::string_view scenario;
  Side side;
  std::u16string_view first;
  std::u16string_view last;
};

class AITurnDriverTest : public testing::TestWithParam<DriverCase> {};

TEST_P(AITurnDriverTest, PlaysTheWholeTurnPhaseByPhaseAndHandsItBack) {
  const DriverCase& c = GetParam();
  // Must stay alive for the whole test, because the phase texts checked below are collected in its
  // frontend.
  const StartedScenario game(c.scenario);
  gGame.side = static_cast<std::int16_t>(c.side);
  gGame.options[c.side].computerRun = 1;
  gGame.computerTurnActive = true;
  const auto start = std::chrono::steady_clock::now();
  if (c.side == kSideAxis) {
    RunAxisAI();
  } else {
    RunSovietAI();
  }
  const auto took = std::chrono::steady_clock::now() - start;
  const std::vector<std::u16string>& steps = game.frontend.phaseSteps;
  // An assertion that ends the test, since front and back of an empty list would be undefined.
  ASSERT_GE(steps.size(), 6u);
  EXPECT_EQ(steps.front(), c.first);
  EXPECT_EQ(steps.back(), c.last);
  // The phases may change the attack context as they go; by the end of the turn it must stand at
  // Phases.
  EXPECT_EQ(gAIAttackContext, AIAttackContext::Phases);
  // It must stay quick on the largest map, even in the checked build.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(took).count(), 60);
}

// Two scenarios for two sides give four runs, and both drivers are tried on each map.
INSTANTIATE_TEST_SUITE_P(
    BuiltScenarios, AITurnDriverTest,
    testing::Values(DriverCase{kSmolenskScenario, kSideAxis, u"Starting Axis AI", u"End of Axis AI Turn"},
                    DriverCase{kSmolenskScenario, kSideSoviet, u"Starting Soviet AI", u"End of Soviet AI Turn"},
                    DriverCase{kCampaignScenario, kSideAxis, u"Starting Axis AI", u"End of Axis AI Turn"},
                    DriverCase{kCampaignScenario, kSideSoviet, u"Starting Soviet AI", u"End of Soviet AI Turn"}));

}  // namespace
}  // namespace qv
