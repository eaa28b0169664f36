/*
 * Reads the weapons table into the device records and enters each name in content.devices, where
 * the later stages find the weapons of elements and aircraft.
 */
#include "game/air/load_outs.h"
#include "game/data/device.h"
#include "scenario/database/cells.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

void ReadDevice(const Row& row, device_s& device) {
  static const NameIndex types("device type", gDeviceTypeNames);
  row.Store("name", device.name);
  device.type = row.Id("type", types);
  row.Store("pounds", device.loadCost);
  row.Store("range", device.rg);
  row.Store("accuracy", device.acc);
  row.Store("rate", device.rof);
  row.Store("blast", device.blast);
  row.Store("soft", device.antiSoft);
  row.Store("hard", device.antiArmor);
  row.Store("AP", device.pen);
  row.Store("HVAP", device.hvap);
  row.Store("HEAT", device.heat);
  row.Store("air", device.antiAir);
  row.Store("ceiling", device.effCeiling);
  row.Store("effect", device.effect);
  // Multiplying first keeps the whole-number division exact enough: 30000 * 4 / 3 gives 40000.
  device.ceiling = device.effCeiling * 4 / 3;  // a shell climbs a third higher than it can be aimed
}

}  // namespace

void LoadDevices(Content& content) {
  const std::vector<Row> rows = content.Rows("database/devices.txt");
  // Dealt ids start after the aircraft guns, so a device gets an id up to kLastAircraftGun only by
  // claiming it in its row.
  IdDealer ids({kLastAircraftGun + 1, kDeviceSlots}, {});
  ids.Reserve(rows);
  for (const Row& row : rows) {
    const int id = ids.For(row);
    content.devices.Add(row.Text("name"), id, row.place());
    ReadDevice(row, gDevices[id]);
  }
}

}  // namespace qv
