#pragma once

#include "game/data/ground_element.h"

// The elements and weapons that the fire rules single out.

namespace qv {

inline constexpr int kClassAntiTankGun = 6;
inline constexpr int kClassHeavyFlak = 8;
inline constexpr int kClassFieldArtillery = 9;
inline constexpr int kClassHeavyArtillery = 21;
inline constexpr int kClassRocketLauncher = 31;  // fires in the barrage only

inline bool IsArmoured(const ground_s& element) { return element.armor != 0; }
inline bool IsOpenTopped(const ground_s& element) { return IsArmoured(element) && element.topArmor == 0; }
inline bool IsSupportSquad(const ground_s& element) { return element.type == kClassSupportSquad; }

// Squads that ride in armour but fight on foot.
inline bool IsMechanizedSquad(const ground_s& element) { return element.type == 7 || element.type == 19; }
// Armoured cars and the like, which scout ahead and keep out of a set-piece attack.
inline bool IsScout(const ground_s& element) { return element.type == 11 || element.type == 70; }
// Field and heavy artillery, which stands well behind the line.
inline bool IsLongRangeArtillery(const ground_s& element) {
  return element.type == kClassFieldArtillery || element.type == kClassHeavyArtillery;
}
// Guns too cumbersome to lay on a tank.
inline bool IsSlowToAim(const ground_s& element) { return element.type == kClassHeavyArtillery || element.type == 90; }

// A weapon with nothing to fire but shaped charges.
inline bool IsHeatOnly(const device_s& weapon) {
  return weapon.heat > 0 && weapon.hvap < 1 && weapon.pen < 1 && weapon.antiArmor < 1;
}

}  // namespace qv
