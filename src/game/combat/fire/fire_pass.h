#pragma once

#include <cstdint>

#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/dice.h"
#include "game/combat/fire/fire_counts.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"

// What the anti-armour pass and the general pass share. Each goes through the enemy's weapons and the units that carry
// them, works out a fire value for each, and spends it in shots at the target's slots.

namespace qv {

// One weapon slot of a kind of element.
struct Armament {
  ElementId elementId;
  const ground_s& element;
  int category;
  int weaponSlot;
  DeviceId device;
  const device_s& weapon;
};

// The elements of one unit that carry it.
struct Battery : Armament {
  UnitId unitId;
  unit_s& unit;
  int count;      // in gBattleFireCounts
  int slot = -1;  // known once FindSlot has succeeded

  // Looks for the elements' slot. False when there is none.
  bool FindSlot();
  // The same, but false too when none of them is ready.
  bool FindCrew();
  elementSlot_s& Crew() const { return unit.sqd[slot]; }

  // The fire that is left when a disrupted element loses `percentLost` of its own.
  std::int64_t LessDisrupted(std::int64_t fire, int percentLost) const;
  // Whether `rounds` rounds are more than the hundredth of its ammunition that the unit spends on one target.
  bool IsTooCostly(std::int64_t rounds) const { return rounds * element.supplyUse > unit.ammo / 100; }
  void SpendAmmo(std::int64_t rounds) const { unit.ammo = Saturate<int>(unit.ammo - rounds * element.supplyUse); }
  // Makes it the firer of the hits that follow.
  void TakeAim() const;
  // Firing gives its position away.
  void CountFired(int shots) const { Crew().fired = Saturate<std::uint8_t>(Crew().fired + shots); }
  void GainExperience(int points) const { Crew().expAccum = Saturate<std::uint8_t>(Crew().expAccum + points); }
};

// The longest range at which anything can be seen in the battle hex.
int TerrainMaxFireRange();
// Whether the range is short enough for thin or open armour to keep out of the fight.
inline bool RollTooCloseForLightArmour(int range) { return range < RandomBelow(300) + 300; }

class FirePass {
 protected:
  // CountUnitMen or CountUnitAfv.
  using StrengthCount = int (*)(UnitId unit, bool withAttached, bool withDamaged);

  FirePass(UnitId target, int range, StrengthCount countStrength);

  // Calls `fire` for each enemy unit with each weapon that `engages`, by rising element id. Does nothing when the
  // target has no strength of the kind counted.
  template <class Engages, class Fire>
  void ForEachBattery(Engages engages, Fire fire) const;

  // Whether the weapon takes part at this range at all; it reaches at least `leastReach`.
  bool RollBears(const Armament& arms, int leastReach) const;
  // The battery's fire value before any modifier: its numbers, its preparation, the target's share and the range.
  std::int64_t BaseFire(const Battery& battery) const;
  // Whether the enemy has come so near that he meets the defence from its cover.
  bool RollAmbush() const { return range_ < RandomBelow(200) + 100 && !firerAttacks_; }
  static std::int64_t AfterScouting(std::int64_t fire, const ground_s& element, int deliberateDivisor);
  // An attacker fires less on the move, and little in a hasty attack.
  std::int64_t AfterAdvancing(std::int64_t fire, const ground_s& element) const;
  std::int64_t AfterDetection(std::int64_t fire) const;
  // A crowded attack gives the defender more to shoot at.
  std::int64_t AfterCrowding(std::int64_t fire) const;
  // Whether a shot is really fired, which beyond `sureRange` it may not be. The firer may break down instead.
  bool RollShotFired(const Battery& battery, const elementSlot_s& targetSlot, int shotRange, int sureRange) const;

  const UnitId targetId_;
  unit_s& target_;
  const int range_;
  const Side firingSide_;
  const bool firerAttacks_;
  const int cover_;
  int targetStrength_ = 0;  // 0 too when its side lists none

 private:
  static bool IsFirer(const FireCounts::Row& row);
  static Armament ArmamentOf(ElementId element, int weaponSlot);

  const int frontage_;
  int share_ = 0;  // the target's percentage of its side's strength
};

template <class Engages, class Fire>
void FirePass::ForEachBattery(Engages engages, Fire fire) const {
  if (targetStrength_ < 1) return;
  const hexUnitList_s& firers = BattleListOf(firingSide_);
  // Return fire lowers these counts on the way, but only in rows that are there.
  for (const FireCounts::Row& row : gBattleFireCounts.RowsOf(firingSide_)) {
    if (!IsFirer(row)) continue;
    for (int weaponSlot : IdRange(0, kWeaponSlots)) {
      if (gGroundElements[row.element].wpn[weaponSlot] <= 0) continue;
      const Armament arms = ArmamentOf(row.element, weaponSlot);
      if (!engages(arms)) continue;
      for (int position : IdRange(0, firers.Size())) {
        const UnitId id = firers.ids[position];
        if (!UnitIds().contains(id)) continue;
        Battery battery{arms, id, gUnits[id], row.byPosition[position]};
        fire(battery);
      }
    }
  }
}

}  // namespace qv
