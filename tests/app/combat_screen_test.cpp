/*
 * Fights a real battle on the Smolensk scenario and reads the combat screen, first while the
 * battle runs and then in a later review. The base fixture puts the game into its move phase and
 * finds a stack with a neighbour to attack; the derived one fights that battle, reopens it from
 * the record and shows its details. The tests then switch tabs and options and compare the panel's
 * texts with the stored battle statistics. Much of the state involved is global, so preferences
 * and options are changed under a ScopedValue that restores them.
 */
#include <gmock/gmock.h>

#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/log/combat_message.h"
#include "game/orders/stack_orders.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/preferences.h"
#include "game/text/names.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/input/battle_hover.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/state/combat_view.h"

namespace qv {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

class CombatScreen : public testing::Test {
 protected:
  // The air phase is marked as done rather than played, which leaves the game in the move mode
  // that the attacks start from.
  CombatScreen() {
    app.StartScenario(kSmolenskScenario);
    gGame.mapMode = MapMode::Move;
    gGame.airPhaseDone = true;
  }

  // Selects the first stack that can attack a neighbour, and answers that neighbour's hex.
  static Hex SelectAttackers() {
    gGame.attackKind = AttackKind::Deliberate;
    for (const UnitId id : CountedUnitIds()) {
      if (gUnits[id].player != gGame.side || gUnits[id].x < 1) continue;
      // The selection is overwritten for each candidate before CanOrderAttack is asked, as that
      // call is given only the target hex. On success the attackers therefore stay selected for
      // OrderAttack; the returned hex alone is not enough.
      ListCombatUnitsInHex(gUnits[id].hex(), SideFilter::All, &gGame.selectedStack);
      for (const Hexside& edge : Hexsides(gUnits[id].hex())) {
        if (CanOrderAttack(edge.to) && HexHasSideCombatUnit(edge.to, kSideSoviet)) return edge.to;
      }
    }
    // No attack was found: callers check x for a value above 0 before they use the hex.
    return {};
  }

  HeadlessApp app;
};

TEST_F(CombatScreen, AnAttackShowsBothSidesUnitsUnderTheirCommanders) {
  const ScopedValue preferences(gPreferences);
  gPreferences.combatMessageLevel = 1;
  gPreferences.combatMessageDelay = gPreferences.messageDelay = 0;
  // The screen stays open for 9000 ms after the battle, so the look at 5000 ms below finds it
  // still there.
  gPreferences.combatCloseDelay = 9000;
  const Hex target = SelectAttackers();
  ASSERT_GT(target.x, 0);
  hexUnitList_s defenders;
  ListCombatUnitsInHex(target, SideFilter::All, &defenders);
  // Both names are taken before the attack, since the battle may change the stacks they are read
  // from.
  const std::u16string names[] = {FormatUnitName(gGame.selectedStack.ids[0]), FormatUnitName(defenders.ids[0])};

  gCombatMessageText = u"Left over from the last battle";
  std::vector<std::string> texts;
  platform::ScriptWait(5000);
  // The texts are copied while the screen is up; by the time OrderAttack returns the window has
  // closed and there is nothing left to read.
  platform::ScriptAction([&] { texts = PanelTexts(kWindowCombat); });
  OrderAttack(target, AttackKind::Deliberate);

  for (const std::u16string& name : names) EXPECT_THAT(texts, Contains(StartsWith(ToUtf8(name) + " (")));
  EXPECT_THAT(texts, Contains(EndsWith(" *")).Times(2));
  EXPECT_THAT(texts, Contains("Turn:1"));
  EXPECT_FALSE(IsWindowOpen(kWindowCombat));
}

// A battle fought on the first turn, reviewed with its details shown.
class BattleDetail : public CombatScreen {
 protected:
  // A constructor cannot use the ASSERT macros, which return from the function, so failures are
  // recorded with EXPECT and an empty battle list is left by hand. The preferences are restored
  // when the constructor ends.
  BattleDetail() {
    const ScopedValue preferences(gPreferences);
    gPreferences.combatMessageLevel = 0;
    const Hex target = SelectAttackers();
    EXPECT_GT(target.x, 0);
    OrderAttack(target, AttackKind::Deliberate);
    const std::vector<int> battles = ListHexBattles(target);
    EXPECT_FALSE(battles.empty());
    if (battles.empty()) return;
    battle = battles.front();
    ReviewBattle(battle);
    EXPECT_TRUE(ClickText(kWindowCombat, u"Show Details"));
  }
  ~BattleDetail() override { CloseCombatScreen(); }

  static bool Shows(std::u16string_view text) { return PanelShows(kWindowCombat, text); }

  int battle = 0;
};

TEST_F(BattleDetail, GeneralInfoCountsTheUnitsOfBothSides) {
  ASSERT_TRUE(Shows(u"Units in Battle"));
  const BattleSideTotals& axis = gBattleStats.at(battle).totals.axis;
  EXPECT_GT(axis.unitsInBattle, 0);
  // The number is looked for as a whole text of its own, so 12 does not match a cell that reads
  // 112.
  EXPECT_THAT(PanelTexts(kWindowCombat), Contains(std::to_string(axis.readyElements)));
  EXPECT_TRUE(Shows(u"GROUND ELEMENTS"));
  EXPECT_TRUE(Shows(u"DESTROYED 'DAMAGED'"));
}

// A player who plays with fog of war keeps his averages to himself.
TEST_F(BattleDetail, TheAveragesOfASideWithFogOfWarShowOnlyToThatSide) {
  // Counts how many sides show their averages. The window is invalidated first so that the count
  // reflects options changed since the last drawing.
  const auto averageColumns = [] {
    InvalidateWindow(kWindowCombat);
    return std::ranges::count(PanelTexts(kWindowCombat), "Average Morale");
  };
  EXPECT_EQ(averageColumns(), 2);
  const ScopedValue options(gGame.options);
  gGame.options[kSideAxis].fogOfWar = 1;
  EXPECT_EQ(averageColumns(), 2);  // the Axis is in play
  const ScopedValue side(gGame.side);
  // Fog of war is still set for the Axis alone. With the Soviet side in play its averages
  // disappear, and one column remains.
  gGame.side = kSideSoviet;
  EXPECT_EQ(averageColumns(), 1);
}

TEST_F(BattleDetail, EachTabShowsItsOwnTable) {
  ASSERT_TRUE(ClickText(kWindowCombat, u"Ground Losses"));
  EXPECT_TRUE(Shows(u"AXIS LOSSES"));
  // The table of the tab left behind must be gone, not merely covered by the new one.
  EXPECT_FALSE(Shows(u"Units in Battle"));
  ASSERT_TRUE(ClickText(kWindowCombat, u"Ground Combat"));
  EXPECT_TRUE(Shows(u"HE HITS"));
  EXPECT_TRUE(Shows(u"WEAPON STATS"));
  ASSERT_TRUE(ClickText(kWindowCombat, u"Air Losses"));
  EXPECT_TRUE(Shows(u"FLAK"));
  ASSERT_TRUE(ClickText(kWindowCombat, u"Air Combat"));
  EXPECT_TRUE(Shows(u"SHOW LOADOUTS"));
  EXPECT_TRUE(Shows(u"SOVIET"));
}

// Closing forgets the tab and the hidden categories, and keeps the check boxes.
TEST_F(BattleDetail, ClosingTheCombatScreenResetsTheTabAndTheFilters) {
  // The check box outlasts the closing of the screen, so the settings are put back here for the
  // tests that follow.
  const ScopedValue options(gBattleDetail);
  ASSERT_TRUE(ClickText(kWindowCombat, u"Ground Losses"));
  ASSERT_TRUE(ClickId(kWindowCombat, 20002));
  ASSERT_TRUE(ClickId(kWindowCombat, 200005));
  // Both flags are confirmed as set before closing; otherwise the checks afterwards could not tell
  // a reset from a click that had no effect.
  EXPECT_TRUE(gBattleDetail.hiddenGroups[static_cast<int>(CategoryGroup::Armour)]);
  EXPECT_TRUE(gBattleDetail.showAllRows);

  ASSERT_TRUE(ClickTooltip(kWindowCombat, u"Exit Combat Screen."));
  EXPECT_FALSE(IsWindowOpen(kWindowCombat));
  EXPECT_EQ(gCombatDetailsTab, 0);
  EXPECT_FALSE(gBattleDetail.hiddenGroups[static_cast<int>(CategoryGroup::Armour)]);
  EXPECT_TRUE(gBattleDetail.showAllRows);
}

}  // namespace
}  // namespace qv
