#pragma once

#include "support/game_fixture.h"

namespace qv {

// A game with the equipment of 1942, for tests that need formations which can really fight and be supplied. The
// first builder to be called enters both sides' weapons, elements and templates, and the resource elements.
//
// Every unit is at full strength, with morale and experience 70, its needs computed and its stocks and trucks full.
class ForcesTest : public GameTest {
 public:
  // German: about 15,000 men and 150 guns. Soviet: about 10,000 men and 100 guns. 16 move points.
  static UnitId AddInfantryDivision(Side side, Hex hex, UnitId hq = 0);
  // German: about 13,000 men and 150 tanks. Soviet: about 8,000 men and 170 tanks. Motorised, 50 move points.
  static UnitId AddTankDivision(Side side, Hex hex, UnitId hq = 0);
  // Support units, attached to an HQ or a division: 36 howitzers, and 27 engineer squads.
  static UnitId AddArtilleryRegiment(Side side, UnitId hq);
  static UnitId AddEngineerBattalion(Side side, UnitId hq);

  enum class Arm {
    RifleSquad,
    MotorizedSquad,
    EngineerSquad,
    MachineGun,
    Mortar,
    AntiTankGun,
    Howitzer,
    ArmoredCar,
    LightTank,
    MediumTank,
    SupportSquad,
  };
  // The side's element of that kind.
  static ElementId ElementOf(Side side, Arm arm);

 private:
  struct Formation;
  static void AddEquipment();
  static UnitId AddFormation(const Formation& formation, Side side, Hex hex, UnitId hq);
};

}  // namespace qv
