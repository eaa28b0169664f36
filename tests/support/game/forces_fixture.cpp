/*
 * Holds a small set of equipment as constant tables and turns it into units that can fight.
 * AddFormation is the common path: it makes sure that the equipment is entered, finds or makes the
 * template for the side, adds a unit of it and fills its stocks. Tables refer to each other by
 * name or by the order of Arm, and the game's own tables are searched by name, so names and row
 * order must be kept in step.
 */
#include "support/forces_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_names.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {

// What a kind of unit consists of, for both sides at once. The side picks its name and its counts,
// and the arms are turned into that side's elements.
struct ForcesTest::Formation {
  struct Line {
    Arm arm;
    SidePair<int> count;
  };
  SidePair<std::string_view> suffix;
  int type;
  int formSize;
  bool motorized;
  // The support squads must be last, since AddFormation reads the unit's support from the last
  // line.
  std::vector<Line> lines;
};

namespace {

using Arm = ForcesTest::Arm;

// Ranges in yards, penetration and armour in millimetres. The figures follow content/database/devices.txt.
struct Weapon {
  // Elements refer to a weapon by this name, so the spelling must be the same in both tables.
  std::string_view name;
  int type, range, accuracy, rateOfFire, penetration, antiArmor, antiSoft, blast;
};

// clang-format off
constexpr Weapon kWeapons[] = {
    // name            type                     range   acc rof  pen  armor soft blast
    {"Rifle",          kDeviceManWeapon,          500,  200, 10,   7,   0,   1,   0},
    {"Light MG",       kDeviceSquadWeapon,        800,  300, 15,   7,   0,   2,   0},
    {"Heavy MG",       kDeviceHeavySquadWeapon,  1500,  500, 20,   7,   0,   4,   0},
    {"Satchel Charge", kDeviceSquadWeapon,         50,   20,  1,  70,   8,  12,   3},
    {"81mm Mortar",    kDeviceMediumGun,         2600,  150, 12,   0,   8,  18,   3},
    {"20mm Cannon",    kDeviceLightGun,          1000,  400, 18,  25,   2,   6,   1},
    {"45mm Gun",       kDeviceLightGun,          1500,  500, 12,  60,   4,  10,   1},
    {"50mm Gun",       kDeviceLightGun,          2000,  700, 12,  85,   5,  12,   2},
    {"76mm Gun",       kDeviceMediumGun,         2000,  550,  6,  85,  12,  25,   3},
    {"105mm Howitzer", kDeviceHeavyGun,         11700,  250,  5,   0,  22,  46,   5},
    {"122mm Howitzer", kDeviceHeavyGun,         12900,  220,  4,   0,  28,  56,   6},
};

// The code is the index in the game's table of ground types, and differs from the row's place
// here, which follows Arm.
struct ElementClass {
  std::string_view name;
  int code, category, combatValue, ammoType, targetType, supportNeed;
};

// By Arm.
constexpr ElementClass kClasses[] = {
    {"Rifle Squad",      1, kCategoryInfantry,       3, kAmmoHighExplosive, kTargetTypeInfantry,  5},
    {"Motorized Squad",  7, kCategoryMechInfantry,   3, kAmmoHighExplosive, kTargetTypeInfantry,  8},
    {"Engineer Squad",   3, kCategoryInfantry,       3, kAmmoHighExplosive, kTargetTypeInfantry,  5},
    {"Machine Gun",      4, kCategoryInfantryWeapon, 1, kAmmoHighExplosive, kTargetTypeInfantry,  2},
    {"Mortar",           5, kCategoryInfantryWeapon, 0, kAmmoHighExplosive, kTargetTypeArtillery, 3},
    {"Anti-Tank Gun",    8, kCategoryArtillery,      0, kAmmoArmorPiercing, kTargetTypeArtillery, 5},
    {"Artillery",        9, kCategoryArtillery,      0, kAmmoHighExplosive, kTargetTypeArtillery, 10},
    {"Armored Car",     11, kCategoryArmoredCar,     2, kAmmoArmorPiercing, kTargetTypeAfv,       8},
    {"Light Tank",      12, kCategoryAfv,            6, kAmmoArmorPiercing, kTargetTypeAfv,       10},
    {"Medium Tank",     13, kCategoryAfv,            9, kAmmoArmorPiercing, kTargetTypeAfv,       15},
    {"Support", kClassSupportSquad, kCategorySupport, 0, kAmmoNone,         kTargetTypeInfantry,  0},
};

// Each weapon is carried once. An empty name ends the list, so the weapons must fill the places
// from the front.
struct Element {
  Arm arm;
  std::string_view name;
  int men, size, speed, armor, sideArmor, topArmor, loadCost, ammoUse, fuelUse;
  std::string_view weapons[3];
};

// Rows stand in the order of Arm, because Describe uses the arm's number as the index. A row out
// of place would give one arm the element of another.
constexpr Element kGermanElements[] = {
    //                                    men size speed armour    load ammo fuel
    {Arm::RifleSquad,     "Rifle Squad 40", 10, 1,  3,  0,  0,  0,  10,  12,  1, {"Rifle", "Light MG"}},
    {Arm::MotorizedSquad, "Schuetzen Squad",11, 1, 30,  0,  0,  0,  12,  16,  4, {"Rifle", "Light MG"}},
    {Arm::EngineerSquad,  "Pioneer Squad",  10, 1,  3,  0,  0,  0,  10,  16,  1, {"Rifle", "Light MG", "Satchel Charge"}},
    {Arm::MachineGun,     "MG34 Team",       4, 1,  3,  0,  0,  0,   4,  15,  1, {"Heavy MG"}},
    {Arm::Mortar,         "81mm GrW 34",     6, 1,  3,  0,  0,  0,   6,  60,  1, {"81mm Mortar"}},
    {Arm::AntiTankGun,    "50mm PaK 38",     6, 1,  0,  0,  0,  0,  15,  40,  3, {"50mm Gun"}},
    {Arm::Howitzer,       "105mm leFH 18",  10, 2,  0,  0,  0,  0,  30, 250,  6, {"105mm Howitzer"}},
    {Arm::ArmoredCar,     "SdKfz 222",       3, 2, 45, 14,  8,  0,  25,  20,  6, {"20mm Cannon", "Light MG"}},
    {Arm::LightTank,      "Panzer II",       3, 2, 25, 30, 15, 10,  45,  25, 12, {"20mm Cannon", "Light MG"}},
    {Arm::MediumTank,     "Panzer III",      5, 3, 25, 50, 30, 12, 100,  70, 22, {"50mm Gun", "Light MG"}},
    {Arm::SupportSquad,   "German Support", 20, 2,  3,  0,  0,  0,  20,   1,  3, {"Rifle"}},
};

// The same order holds here. The names must also differ from the German ones, since elements of
// both sides are found by name in one table: "Rifle Squad 42" against "Rifle Squad 40".
constexpr Element kSovietElements[] = {
    {Arm::RifleSquad,     "Rifle Squad 42", 10, 1,  3,  0,  0,  0,  10,  10,  1, {"Rifle", "Light MG"}},
    {Arm::MotorizedSquad, "Motor Rifles",   10, 1, 30,  0,  0,  0,  12,  12,  4, {"Rifle", "Light MG"}},
    {Arm::EngineerSquad,  "Sapper Squad",   10, 1,  3,  0,  0,  0,  10,  14,  1, {"Rifle", "Satchel Charge"}},
    {Arm::MachineGun,     "Maxim Team",      5, 1,  3,  0,  0,  0,   5,  15,  1, {"Heavy MG"}},
    {Arm::Mortar,         "82mm BM-37",      5, 1,  3,  0,  0,  0,   6,  60,  1, {"81mm Mortar"}},
    {Arm::AntiTankGun,    "45mm 53-K",       5, 1,  0,  0,  0,  0,  10,  30,  2, {"45mm Gun"}},
    {Arm::Howitzer,       "122mm M-30",      9, 2,  0,  0,  0,  0,  35, 280,  6, {"122mm Howitzer"}},
    {Arm::ArmoredCar,     "BA-10",           4, 2, 33, 10, 10,  6,  25,  30,  6, {"45mm Gun", "Light MG"}},
    {Arm::LightTank,      "T-70",            2, 2, 28, 35, 15, 10,  45,  35, 12, {"45mm Gun", "Light MG"}},
    {Arm::MediumTank,     "T-34",            4, 3, 32, 70, 50, 16, 130,  90, 24, {"76mm Gun", "Light MG"}},
    {Arm::SupportSquad,   "Soviet Support", 20, 2,  3,  0,  0,  0,  20,   1,  3, {"Rifle"}},
};
// clang-format on

const Element& Describe(Side side, Arm arm) {
  return (side == kSideAxis ? kGermanElements : kSovietElements)[static_cast<int>(arm)];
}

// 0 when there is none.
template <class Records>
int IdOfName(const Records& table, std::string_view name) {
  // The place in the table is the id, and the first of equal names wins. A match in place 0 cannot
  // be told from no match.
  const auto record = std::ranges::find_if(table, [&](const auto& each) { return each.name == name; });
  return record == table.end() ? 0 : static_cast<int>(record - table.begin());
}

void Enter(device_s& device, const Weapon& weapon) {
  device.rg = weapon.range;
  device.acc = weapon.accuracy;
  device.rof = weapon.rateOfFire;
  device.pen = weapon.penetration;
  device.antiArmor = weapon.antiArmor;
  // One figure from the table serves for both values.
  device.effect = device.antiSoft = weapon.antiSoft;
  device.blast = weapon.blast;
}

void Enter(groundType_s& type, const ElementClass& described) {
  type.name = described.name;
  type.classGroup = described.category;
  type.combatValue = described.combatValue;
  type.ammoType = described.ammoType;
  type.targetType = described.targetType;
  type.supportNeed = described.supportNeed;
}

void Enter(ground_s& element, const Element& described) {
  element.men = described.men;
  element.size = described.size;
  element.speed = described.speed;
  element.armor = described.armor;
  element.sideArmor = described.sideArmor;
  element.topArmor = described.topArmor;
  // Building and loading cost the same here.
  element.buildCost = element.loadCost = described.loadCost;
  element.supplyUse = described.ammoUse;
  element.fuelUse = described.fuelUse;
}

void Equip(ground_s& element, int slot, DeviceId device) {
  element.wpn[slot] = device;
  element.wpnNum[slot] = 1;
  // The element reaches as far as its longest weapon: Rifle 500, Light MG 800 and Satchel Charge
  // 50 give 800. The device's range must therefore be entered before this is called.
  element.range = std::max(element.range, gDevices[device].rg);
}

// Twice, since the stocks need trucks and the trucks need stocks.
void FillStocks(UnitId id) {
  unit_s& unit = gUnits[id];
  for (int pass = 0; pass < 2; ++pass) {
    SetUnitSupplyRequirement(id);
    unit.sup = unit.sNeed;
    unit.ammo = unit.aNeed;
    unit.fuel = unit.fNeed;
    unit.truck = unit.vNeed;
  }
}

}  // namespace

// Enters the equipment itself if need be, so a test can ask for an element before it has added any
// unit.
ElementId ForcesTest::ElementOf(Side side, Arm arm) {
  AddEquipment();
  return IdOfName(gGroundElements, Describe(side, arm).name);
}

void ForcesTest::AddEquipment() {
  // The first German element stands for the whole set, as everything is entered in one go. The
  // test looks at the game's table and not at a flag, so the equipment is entered anew once that
  // table has been cleared.
  if (IdOfName(gGroundElements, kGermanElements[0].name) > 0) return;
  // Runs parallel to kWeapons: devices[i] is the id of kWeapons[i].
  std::vector<DeviceId> devices;
  for (const Weapon& weapon : kWeapons) {
    devices.push_back(AddDevice(weapon.name, weapon.type));
    Enter(gDevices[devices.back()], weapon);
  }
  // The classes are filled in before the elements that belong to them.
  for (const ElementClass& elementClass : kClasses) Enter(gGroundTypes[elementClass.code], elementClass);
  for (Side side : kPlayingSides) {
    for (const Element& described : side == kSideAxis ? kGermanElements : kSovietElements) {
      // The arm's number is the row in kClasses: a rifle squad is row 0 with code 1, a motorized
      // squad row 1 with code 7.
      const int elementClass = kClasses[static_cast<int>(described.arm)].code;
      ground_s& element = gGroundElements[AddElement(described.name, elementClass, MainNationOf(side))];
      Enter(element, described);
      for (int slot = 0; slot < 3 && !described.weapons[slot].empty(); ++slot) {
        // The row found less the start of the table is the index into devices: "50mm Gun" is the
        // eighth row, so index 7. Each name must exist in kWeapons, or the index would lie past
        // the end.
        Equip(element, slot, devices[std::ranges::find(kWeapons, described.weapons[slot], &Weapon::name) - kWeapons]);
      }
    }
  }
  AddResourceElements();
}

// Makes the template on the first call for a side and formation, and reuses it later. Changing the
// lines of a formation thus has no effect once its template exists.
UnitId ForcesTest::AddFormation(const Formation& formation, Side side, Hex hex, UnitId hq) {
  AddEquipment();
  // The side is part of the name because both sides may share a suffix: "Artillery Regiment" needs
  // one template for each.
  const std::string name = std::string(side == kSideAxis ? "German " : "Soviet ").append(formation.suffix[side]);
  ToeId toeId = IdOfName(gObList, name);
  if (toeId == 0) {
    // Divisions are combat units; the regiments and battalions are support units.
    const int obClass = formation.formSize == kFormSizeDivision ? kToeClassCombat : kToeClassSupport;
    toeId = AddToe(formation.suffix[side], MainNationOf(side), {}, formation.type, obClass);
    oblist_s& toe = gObList[toeId];
    // The full name replaces the suffix given to AddToe, as the search above goes by the full name
    // and would otherwise never find the template again.
    toe.name = name;
    toe.formSize = formation.formSize;
    toe.mtzType = formation.motorized ? 2 : 1;
    for (int line = 0; const Formation::Line& described : formation.lines) {
      toe.sqd[line] = ElementOf(side, described.arm);
      // Element and count must share an index, so the line moves on only after both are written.
      toe.sqdNum[line++] = described.count[side];
    }
  }

  // Units are numbered within their template: after two German infantry divisions the next is
  // number 3, while the first Panzer division is still number 1.
  const int number = 1 + static_cast<int>(std::ranges::count(gUnits, toeId, &unit_s::type));
  const UnitId id = AddUnit(OrdinalText(number), toeId, hex, hq);
  unit_s& unit = gUnits[id];
  if (formation.motorized) {
    unit.motorized = kMotorizedPermanent;
    // Both the allowance and the points left are set, so the unit can move at once.
    unit.move = unit.cur = 50;
  }
  // The men are counted once the unit has its elements.
  unit.men = CountUnitMen(id, false, true);
  // Support need and support are equal, so the unit is fully supported: 470 for a German infantry
  // division.
  unit.support = unit.sptNeed = formation.lines.back().count[side];
  // Filling comes last, as the needs are worked out from the finished unit.
  FillStocks(id);
  return id;
}

// The support squads are the last line of each.

UnitId ForcesTest::AddInfantryDivision(Side side, Hex hex, UnitId hq) {
  // By the tables the German lines come to 14,942 men, of whom 470 x 20 = 9,400 are support, and
  // the Soviet ones to 10,011. The guns are 75 + 72 = 147 and 48 + 44 = 92. A change to a count or
  // to the men of an element shifts the round figures that the header gives.
  return AddFormation({{"Infantry Division", "Rifle Division"},
                       kToeTypeInfantry,
                       kFormSizeDivision,
                       false,
                       {{Arm::RifleSquad, {324, 243}},
                        {Arm::EngineerSquad, {36, 18}},
                        {Arm::MachineGun, {112, 108}},
                        {Arm::Mortar, {54, 85}},
                        {Arm::AntiTankGun, {75, 48}},
                        {Arm::Howitzer, {72, 44}},
                        {Arm::SupportSquad, {470, 290}}}},
                      side, hex, hq);
}

UnitId ForcesTest::AddTankDivision(Side side, Hex hex, UnitId hq) {
  // Medium and light tanks make 110 + 40 = 150 for the Germans and 100 + 70 = 170 for the Soviets.
  // The men come to 13,064 and 7,776. Being motorized gives the unit its 50 move points.
  return AddFormation({{"Panzer Division", "Tank Division"},
                       kToeTypeArmor,
                       kFormSizeDivision,
                       true,
                       {{Arm::MediumTank, {110, 100}},
                        {Arm::LightTank, {40, 70}},
                        {Arm::ArmoredCar, {30, 20}},
                        {Arm::MotorizedSquad, {144, 135}},
                        {Arm::EngineerSquad, {27, 9}},
                        {Arm::MachineGun, {60, 36}},
                        {Arm::Mortar, {30, 40}},
                        {Arm::AntiTankGun, {45, 24}},
                        {Arm::Howitzer, {36, 24}},
                        {Arm::SupportSquad, {470, 250}}}},
                      side, hex, hq);
}

UnitId ForcesTest::AddArtilleryRegiment(Side side, UnitId hq) {
  // The hex is left at its default, as the unit is placed by its HQ. The German lines hold 36 x 10
  // + 40 x 20 = 1,160 men, the Soviet ones 36 x 9 + 30 x 20 = 924.
  return AddFormation({{"Artillery Regiment", "Artillery Regiment"},
                       kToeTypeArtillery,
                       kFormSizeRegiment,
                       false,
                       {{Arm::Howitzer, {36, 36}}, {Arm::SupportSquad, {40, 30}}}},
                      side, {}, hq);
}

UnitId ForcesTest::AddEngineerBattalion(Side side, UnitId hq) {
  // Both sides have 27 squads of 10 men. With the support squads that makes 270 + 280 = 550 German
  // and 270 + 200 = 470 Soviet men.
  return AddFormation({{"Pioneer Battalion", "Sapper Battalion"},
                       kToeTypeEngineer,
                       kFormSizeBattalion,
                       false,
                       {{Arm::EngineerSquad, {27, 27}}, {Arm::SupportSquad, {14, 10}}}},
                      side, {}, hq);
}

}  // namespace qv
