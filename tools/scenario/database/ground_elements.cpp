/*
 * Builds the ground elements from three tables: classes, elements and vehicles. Each class leaves
 * a blank record with its usual figures; an element starts as a copy of its class's blank, and
 * then takes its model's fields, men, weapons and, for vehicles, armour and movement. Weapons are
 * looked up in content.devices and their figures in gDevices, so the devices have to be loaded
 * before.
 */
#include <algorithm>
#include <map>

#include "game/data/ground_element.h"
#include "scenario/database/devices.h"
#include "scenario/database/model_lines.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

// From here on the ids belong to resources and industry.
constexpr int kFirstSpecialElement = 1474;

// The element classes, and the figures that their elements start from.
struct Classes {
  NameIndex names{"element class"};
  std::map<int, ground_s> blanks;
};

void ReadClass(const Row& row, const NameIndex& classNames, groundType_s& type) {
  static const NameIndex categories("category", gGroundClassGroupNames);
  static const NameIndex ammunition("ammunition", {{"HE", kAmmoHighExplosive}, {"AP", kAmmoArmorPiercing}});
  static const NameIndex targets(
      "target", {{"infantry", kTargetTypeInfantry}, {"AFV", kTargetTypeAfv}, {"artillery", kTargetTypeArtillery}});
  static const NameIndex makers("way of making", {{"armaments", 1}, {"drawn", 2}, {"carried", 4}, {"factory", 6}});

  row.Store("name", type.name);
  type.classGroup = row.IdOr("category", categories, kCategoryNone);
  row.Store("value", type.combatValue);
  row.Store("support", type.supportNeed);
  type.ammoType = row.IdOr("ammo", ammunition, kAmmoNone);
  type.targetType = row.IdOr("target", targets, kTargetTypeNone);
  type.productionType = row.IdOr("made", makers, 0);

  // Deals the substitute slots from 0 and fails if the row lists more than the record can hold.
  IdDealer slots({0, type.substitutes.size()}, {});
  for (const std::string& name : row.List("substitutes")) {
    type.substitutes[slots.Next(row.place())] = classNames.IdOf(name, row.place());
  }
}

// Holds only the figures that a class gives; the rest stay zero, which lets Arm add up supply and
// compare ranges from there.
ground_s BlankOfClass(const Row& row) {
  ground_s element{};
  row.Store("id", element.type);
  row.Store("art", element.sym);
  row.Store("size", element.size);
  row.Store("speed", element.speed);
  row.Store("fuel", element.fuelUse);
  return element;
}

Classes LoadClasses(const Content& content) {
  Classes classes;
  const std::vector<Row> rows = content.Rows("database/element_classes.txt");
  // All names are entered before any class is read, because a class may list substitutes that
  // stand further down the table.
  for (const Row& row : rows) classes.names.Add(row.Text("name"), row.Int("id", 1, kGroundTypeSlots - 1), row.place());
  for (const Row& row : rows) {
    ReadClass(row, classes.names, gGroundTypes[row.Int("id")]);
    classes.blanks[row.Int("id")] = BlankOfClass(row);
  }
  return classes;
}

void Arm(const Content& content, const Row& row, ground_s& element) {
  constexpr int kBurstsCarried = 30;
  if (!row.Has("weapons")) return;
  const int weapons = MountDevices(content, row.Text("weapons"), row.place(), element);
  for (int slot = 0; slot < weapons; ++slot) {
    const device_s& weapon = gDevices[element.wpn[slot]];
    element.wpnAmmo[slot] = kBurstsCarried;
    // Supply adds up over all weapons while range keeps the longest: two weapons of 100 pounds and
    // one of 50 give 250.
    element.supplyUse += element.wpnNum[slot] * weapon.loadCost;
    element.range = std::max(element.range, weapon.rg);
  }
}

void ReadVehicle(const Row& row, ground_s& element) {
  const std::vector<int> armor = NumbersAt(row, "armour", 3, 0, 999);
  element.armor = armor[0];
  element.sideArmor = armor[1];
  element.topArmor = armor[2];
  row.Store("speed", element.speed);
  row.Store("fuel", element.fuelUse);
  row.Store("art", element.sym);
  // The record keeps both in one number.
  element.relib = 100 * row.Int("reliability", 1, 99) + row.Int("survival", 0, 99);
  element.expRate = 1;
}

void ReadElement(const Content& content, const Classes& classes, const Model& model, bool isVehicle) {
  const Row& row = *model.row;
  ground_s& element = gGroundElements[model.id];
  // This overwrites the whole record, so it has to come before anything else is stored. Names and
  // blanks come from the same rows, so a class that is found has a blank.
  element = classes.blanks.at(row.Id("class", classes.names));
  StoreModel(model, element);
  element.id = model.id;
  element.last = model.last.year;
  element.scrapAfterYear = kLastMonth.year;
  row.Store("men", element.men);
  element.loadCost = row.Int("loads", 1, INT16_MAX);
  Arm(content, row, element);
  if (isVehicle) ReadVehicle(row, element);
  // Comes last because a vehicle's row can replace the art of its class.
  element.photo = element.sym;
}

}  // namespace

void LoadGroundElements(Content& content) {
  const Classes classes = LoadClasses(content);
  const std::vector<Row> elements = content.Rows("database/elements.txt");
  const std::vector<Row> vehicles = content.Rows("database/vehicles.txt");
  IdDealer ids({1, kGroundElementSlots}, {});
  // Both tables share one dealer, and the claims of both are reserved before the first id is
  // dealt; otherwise an element could take an id that a vehicle claims.
  ids.Reserve(elements);
  ids.Reserve(vehicles);

  for (const std::vector<Row>* rows : {&elements, &vehicles}) {
    for (const Model& model : ListModels(*rows, ids, content.elements)) {
      // Models of a nation must stay below the special ids; rows without a nation may claim them.
      if (model.nation != kNationNone && model.id >= kFirstSpecialElement) model.row->Fail("too much equipment");
      ReadElement(content, classes, model, rows == &vehicles);
    }
  }
}

}  // namespace qv
