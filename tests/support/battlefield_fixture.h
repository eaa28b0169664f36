#pragma once

#include <initializer_list>
#include <vector>

#include "game/combat/record/battle_record.h"
#include "support/forces_fixture.h"

namespace qv {

// A small stretch of front in clear country, the Axis to the west and to move. Each side has a corps under an army,
// led by average leaders, and is supplied from its rear.
class BattlefieldTest : public ForcesTest {
 public:
  static constexpr Hex kTarget{110, 200};  // the first Soviet hex of its row
  static constexpr Hex kStart{109, 200};

  BattlefieldTest();

  // Infantry divisions of the side's corps.
  std::vector<UnitId> AddDivisions(Side side, Hex hex, int count) const;
  // Leaves the unit that percentage of its elements.
  static void Weaken(UnitId unit, int percent);
  // Hands the hexes around one to the Axis.
  static void Surround(Hex hex);
  // Traces supply and brings the units' supply states up to date.
  static void TraceSupply();

  // Orders the attack on kTarget and answers a copy of its record; a blank one when no battle was fought.
  static battleRecord_s Attack(const std::vector<UnitId>& attackers, AttackKind kind);
  // Sets up what the rules inside a battle on kTarget expect to find, without fighting it.
  static void BeginBattle(const std::vector<UnitId>& attackers, const std::vector<UnitId>& defenders,
                          AttackKind kind = AttackKind::Deliberate);

  // The unit's ready and damaged elements.
  static int ElementsOf(UnitId unit);
  // The side's elements in the loss table of the last action, trucks aside.
  static int ElementsBookedAsLost(Side side);

  SidePair<UnitId> army{};
  SidePair<UnitId> corps{};
};

}  // namespace qv
