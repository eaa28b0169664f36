// Battles fought on the Smolensk scenario's own map and forces, from the attack order.

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_sections.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/orders/stack_orders.h"
#include "game/orders/unit_status.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "game/turn/turn_machine.h"
#include "game/turn/units/unit_queries.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

using testing::HasSubstr;

struct Front {
  Hex from;
  Hex target;
};

// The contacts of the side to move: each stack of its combat units with a neighbouring enemy stack, by unit id.
std::vector<Front> FindContacts() {
  std::vector<Front> contacts;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != gGame.side || !IsUnitOnMap(id) || unit.x < 1) continue;
    if (ListCombatUnitsInHex(unit.hex(), SideFilter::Current, &gGame.selectedStack) == 0) continue;
    for (const Hexside& edge : Hexsides(unit.hex())) {
      const bool seen = std::ranges::any_of(contacts, [&](const Front& f) { return f.target == edge.to; });
      if (!seen && CanOrderAttack(edge.to) && ListCombatUnitsInHex(edge.to, SideFilter::Other) > 0) {
        contacts.push_back({unit.hex(), edge.to});
      }
    }
  }
  gGame.selectedStack.Clear();
  return contacts;
}

int SelectAttackers(Hex from) {
  gGame.selectedStack.Clear();
  ListCombatUnitsInHex(from, SideFilter::Current, &gGame.selectedStack);
  int engineers = 0;
  for (UnitId id : gGame.selectedStack.Ids()) engineers += UnitEngineerValue(id);
  return engineers;
}

int AmmoOf(const hexUnitList_s& units) {
  int ammo = 0;
  for (UnitId id : units.Ids()) ammo += gUnits[id].ammo;
  return ammo;
}

// Notes what the attackers hold as the guns open up, and as the first round of fire opens.
class RoundWatcher : public ScriptedFrontend {
 public:
  void PlaySoundCue(int group, int subGroup, int variant) override {
    ScriptedFrontend::PlaySoundCue(group, subGroup, variant);
    if (!atFirstRound) beforeFire = AmmoOf(gGame.battleAttackers);
  }

  void InvalidateWindow(WindowKey key, bool rebuild) override {
    ScriptedFrontend::InvalidateWindow(key, rebuild);
    if (key == kWindowCombat && !atFirstRound && CurrentBattle().fireRange > 0) {
      atFirstRound = AmmoOf(gGame.battleAttackers);
    }
  }

  std::optional<int> beforeFire;
  std::optional<int> atFirstRound;
};

class SmolenskBattles : public testing::Test {
 protected:
  SmolenskBattles() {
    gGame.mapMode = MapMode::Move;
    gGame.airPhaseDone = true;
    gPreferences.combatMessageLevel = 1;
    gPreferences.soundEffectsVolume = 100;  // the guns are heard as they open up
  }

  // The attack from the selection; answers how much ammunition its attackers spent before the first round, if it
  // came to one.
  std::optional<int> Attack(Hex target, AttackKind kind) {
    RoundWatcher watcher;
    OrderAttack(target, kind);
    messages.insert(messages.end(), watcher.combatMessages.begin(), watcher.combatMessages.end());
    timed.insert(timed.end(), watcher.messages.begin(), watcher.messages.end());
    if (!watcher.beforeFire || !watcher.atFirstRound) return std::nullopt;
    return *watcher.beforeFire - *watcher.atFirstRound;
  }

  bool Saw(const std::vector<std::u16string>& lines, std::u16string_view part) const {
    return std::ranges::any_of(lines, [part](const std::u16string& line) { return line.find(part) != line.npos; });
  }

  StartedScenario game{kSmolenskScenario};
  const ScopedValue<Preferences> preferences{gPreferences};
  const ScopedValue<bool> shown{gCombatScreenShown, true};
  std::vector<std::u16string> messages;  // of the combat screen
  std::vector<std::u16string> timed;
};

// The engineers of a deliberate attack on the fortified hexes of the line break down their works.
TEST_F(SmolenskBattles, ADeliberateAttackShellsTheHexFirstAndItsEngineersReduceTheFort) {
  int fought = 0;
  for (const Front& front : FindContacts()) {
    if (Saw(messages, u"Defender fort level reduced to ")) break;
    if (gHexControl[front.target].fortPoints == 0 || SelectAttackers(front.from) == 0) continue;
    const std::optional<int> spent = Attack(front.target, AttackKind::Deliberate);
    ++fought;
    ASSERT_TRUE(spent);
    EXPECT_GT(*spent, 0) << "the barrage is paid for";
  }
  EXPECT_TRUE(Saw(messages, u"Defender fort level reduced to 1")) << fought << " attacks";
}

TEST_F(SmolenskBattles, AHastyAttackFiresNoBarrage) {
  const std::vector<Front> contacts = FindContacts();
  ASSERT_FALSE(contacts.empty());
  SelectAttackers(contacts.front().from);
  EXPECT_EQ(Attack(contacts.front().target, AttackKind::Hasty), 0);
}

// Whether the record lists a unit of the side as a committed reserve, and which.
UnitId ReserveRow(const battleRecord_s& battle, Side side) {
  const auto search = [](const auto& self, const std::vector<BattleItem>& rows) -> UnitId {
    for (const BattleItem& row : rows) {
      const auto* unit = std::get_if<BattleItemGroundUnit>(&row.detail);
      if (unit && unit->inReserve) return row.GetId();
      if (const UnitId found = self(self, row.children)) return found;
    }
    return 0;
  };
  for (const BattleSection& section : battle.sections) {
    if (section.side != side) continue;
    if (const UnitId found = search(search, section.items)) return found;
  }
  return 0;
}

// The Soviet player puts his second line in reserve, and the Axis attacks the first.
TEST_F(SmolenskBattles, AReserveBehindTheLineSometimesJoinsTheDefenceAndIsMarkedInTheRecord) {
  do {
    EndTurnAtOnce();
  } while (gGame.side != kSideSoviet);
  const std::vector<Front> front = FindContacts();
  int reserves = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || !IsUnitOnMap(id) || !IsCombatUnit(id) || HexInEnemyZoc(unit.hex(), kSideSoviet))
      continue;
    const auto near = [id](const Front& contact) { return DistanceUnitToHex(id, contact.from) <= 3; };
    if (!std::ranges::any_of(front, near) || !CanSetUnitReserve(id)) continue;
    CycleUnitStatus(id);
    CycleUnitStatus(id);
    reserves += gGame.unitStatus[id] == UnitStatus::Reserve;
  }
  ASSERT_GT(reserves, 0);
  EndTurnAtOnce();
  ASSERT_EQ(gGame.side, kSideAxis);

  UnitId committed = 0;
  int battle = 0;
  for (const Front& contact : FindContacts()) {
    SelectAttackers(contact.from);
    battle = AllocateBattleRecord();  // the first free record, which the attack then takes
    Attack(contact.target, AttackKind::Deliberate);
    committed = ReserveRow(gBattles[battle], kSideSoviet);
    if (committed > 0) break;
  }
  ASSERT_GT(committed, 0) << reserves << " units in reserve";
  EXPECT_TRUE(Saw(timed, FromUtf8("RESERVE " + UnitFullName(committed) + " is committed to the defense (")));
}

}  // namespace
}  // namespace qv
