#include <gmock/gmock.h>

#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/combat/record/battle_record.h"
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

namespace qv {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

class CombatScreen : public testing::Test {
 protected:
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
      ListCombatUnitsInHex(gUnits[id].hex(), SideFilter::All, &gGame.selectedStack);
      for (const Hexside& edge : Hexsides(gUnits[id].hex())) {
        if (CanOrderAttack(edge.to) && HexHasSideCombatUnit(edge.to, kSideSoviet)) return edge.to;
      }
    }
    return {};
  }

  HeadlessApp app;
};

TEST_F(CombatScreen, AnAttackShowsBothSidesUnitsUnderTheirCommanders) {
  const ScopedValue preferences(gPreferences);
  gPreferences.combatMessageLevel = 1;
  gPreferences.combatMessageDelay = gPreferences.messageDelay = 0;
  gPreferences.combatCloseDelay = 9000;
  const Hex target = SelectAttackers();
  ASSERT_GT(target.x, 0);
  hexUnitList_s defenders;
  ListCombatUnitsInHex(target, SideFilter::All, &defenders);
  const std::u16string names[] = {FormatUnitName(gGame.selectedStack.ids[0]), FormatUnitName(defenders.ids[0])};

  gCombatMessageText = u"Left over from the last battle";
  std::vector<std::string> texts;
  platform::ScriptWait(5000);
  platform::ScriptAction([&] { texts = PanelTexts(kWindowCombat); });
  OrderAttack(target, AttackKind::Deliberate);

  for (const std::u16string& name : names) EXPECT_THAT(texts, Contains(StartsWith(ToUtf8(name) + " (")));
  EXPECT_THAT(texts, Contains(EndsWith(" *")).Times(2));
  EXPECT_THAT(texts, Contains("Turn:1"));
  EXPECT_FALSE(IsWindowOpen(kWindowCombat));
}

}  // namespace
}  // namespace qv
