/*
 * Fills the aircraft records from two tables, the air profiles first because each aircraft row
 * names one. ListModels turns the rows into one model for each nation, and every model then gets
 * its common fields, performance, guns and load-outs. Load-outs come last, as they are checked and
 * dated against the type, lifting capacity and first month already in the record. Guns and loads
 * are found by name in content.devices, so the devices have to be loaded before.
 */
#include "game/data/aircraft.h"

#include "game/air/load_outs.h"
#include "game/data/air_group.h"
#include "scenario/database/devices.h"
#include "scenario/database/model_lines.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

constexpr int kSizeClasses = kAirSizeFlight;

void ReadGroupSizes(const Row& row, int step, airType_s& profile) {
  const std::vector<int> sizes = NumbersAt(row, "aircraft", kSizeClasses, 1, 255);
  for (int i = 0; i < kSizeClasses; ++i) profile.toeSize[step][kAirSizeGroup + i] = sizes[i];
}

void ReadGroupNames(const Row& row, airType_s& profile) {
  const std::vector<std::string> names = WordsAt(row, "groups", kSizeClasses);
  for (int i = 0; i < kSizeClasses; ++i) profile.groupNames[kAirSizeGroup + i] = names[i];
}

NameIndex LoadProfiles(const Content& content) {
  gAirTypes.clear();
  NameIndex names("air profile");
  IdDealer ids({1, kAirProfileSlots}, {});
  int id = 0;
  int step = 0;
  for (const Row& row : content.Rows("database/air_profiles.txt")) {
    // A named row opens a profile at step 0, which gets no date; the nameless rows after it add
    // dated steps. One named row and two nameless ones give steps 0, 1 and 2. The first row opens
    // a profile in any case, since id is still 0.
    if (id == 0 || row.Has("name")) {
      id = ids.Next(row.place());
      step = 0;
      names.Add(row.Text("name"), id, row.place());
      row.Store("name", gAirTypes[id].name);
      ReadGroupNames(row, gAirTypes[id]);
    } else {
      if (!gAirTypes[id].toeYear.contains(++step)) row.Fail("the profile has too many dates");
      const Month from = ParseMonth(row.Text("from"), row.place());
      gAirTypes[id].toeYear[step] = from.year;
      gAirTypes[id].toeMonth[step] = from.month;
    }
    ReadGroupSizes(row, step, gAirTypes[id]);
  }
  return names;
}

void ReadPerformance(const Row& row, aircraft_s& aircraft) {
  constexpr int kFeet = 1000;
  const std::vector<int> speeds = NumbersAt(row, "speeds", 2, 1, 800);
  aircraft.maxSpeed = speeds[0];
  aircraft.cruSpeed = speeds[1];
  row.Store("climb", aircraft.climb);
  aircraft.maxAlt = kFeet * row.Int("ceiling", 1, 50);
  // In minutes: a range of 1000 at a cruising speed of 250 gives 1000 * 60 / 250 = 240. The speeds
  // must be read before this, and their lower limit of 1 keeps the divisor from being zero.
  aircraft.endurance = row.Int("range", 1, 5000) * 60 / aircraft.cruSpeed;
  UpdateAircraftRange(aircraft);

  // The usual curve of a supercharged engine: best at half the ceiling, and slower above and below.
  aircraft.maxSpeedAlt = aircraft.maxAlt / 2;
  // A top speed of 400 gives 340 at zero altitude and, on the next line, 320 at the ceiling;
  // fractions are dropped.
  aircraft.zeroAltSpeed = aircraft.maxSpeed * 85 / 100;
  aircraft.maxAltSpeed = aircraft.maxSpeed * 80 / 100;

  const std::vector<int> ratings = NumbersAt(row, "ratings", 4, 0, 99);
  aircraft.mvr = ratings[0];
  aircraft.armor = ratings[1];
  aircraft.durab = ratings[2];
  aircraft.relib = ratings[3];
}

void MountGuns(const Content& content, const Row& row, aircraft_s& aircraft) {
  int slot = 0;
  for (const auto& [column, facing] : {std::pair{"fixed guns", kFacingForward}, {"gunners", kFacingRear}}) {
    if (!row.Has(column)) continue;
    // The slot number runs on from the fixed guns to the gunners, so the second list may only fill
    // what the first has left free.
    for (const Counted& gun : ParseCounted(row.Text(column), kWeaponSlots - slot, row.place())) {
      aircraft.wpn[slot] = content.devices.IdOf(gun.name, row.place());
      aircraft.wpnNum[slot] = gun.count;
      aircraft.wpnFace[slot] = facing;
      aircraft.sortieAmmo += gun.count * SortieAmmoOfDevice(aircraft.wpn[slot]);
      ++slot;
    }
  }
}

void ReadLoadOuts(const Content& content, const Row& row, aircraft_s& aircraft) {
  const bool hasBombBay = aircraft.type == kAircraftLevelBomber || aircraft.type == kAircraftRecon;
  IdDealer sets({0, kWeaponSets}, {});
  for (const std::string& list : row.List("load-outs", ';')) {
    weaponSet_s& set = aircraft.ws[sets.Next(row.place())];
    const int devices = MountDevices(content, list, row.place(), set);
    for (int slot = 0; slot < devices; ++slot) set.wpnFace[slot] = hasBombBay ? kFacingInternal : kFacingExternal;
    if (LoadOutWeight(set) > aircraft.maxLoad) row.Fail(Quoted(list) + " is more than it can lift");
    // A load-out is dated from the aircraft's first month to the end of the war, even if the
    // aircraft itself ends earlier.
    set.year = aircraft.year;
    set.month = aircraft.month;
    set.lastYear = kLastMonth.year;
    set.lastMonth = kLastMonth.month;
    CalculateWeaponSetModifiers(aircraft, set);
  }
}

}  // namespace

void LoadAircraft(Content& content) {
  const NameIndex roles("role", gAircraftTypeNames);
  const NameIndex profiles = LoadProfiles(content);
  const std::vector<Row> rows = content.Rows("database/aircraft.txt");
  IdDealer ids(AircraftIds(), {});
  ids.Reserve(rows);
  for (const Model& model : ListModels(rows, ids, content.aircraft)) {
    const Row& row = *model.row;
    aircraft_s& aircraft = gAircraft[model.id];
    StoreModel(model, aircraft);
    // StoreModel sets the last month but leaves the last year to its callers, as ground elements
    // keep it in a field of another name.
    aircraft.lastYear = model.last.year;
    aircraft.expRate = 1;
    aircraft.type = row.Id("role", roles);
    aircraft.airProfile = row.Id("profile", profiles);
    aircraft.photo = aircraft.sym = row.Int("art", 1, INT16_MAX);
    row.Store("engines", aircraft.engineNum);
    row.Store("crew", aircraft.crew);
    row.Store("load", aircraft.maxLoad);
    row.Store("fuel", aircraft.sortieFuel);
    ReadPerformance(row, aircraft);
    MountGuns(content, row, aircraft);
    ReadLoadOuts(content, row, aircraft);
  }
}

}  // namespace qv
