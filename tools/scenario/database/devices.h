#pragma once

#include <string_view>

#include "scenario/content.h"
#include "scenario/database/cells.h"

namespace qv {

// Fills the weapon slots of an element, an aircraft or a load-out from a list, and returns how many it used.
template <class Record>
int MountDevices(const Content& content, std::string_view list, const SourcePlace& place, Record& record) {
  int slot = 0;
  for (const Counted& device : ParseCounted(list, record.wpn.size(), place)) {
    record.wpn[slot] = content.devices.IdOf(device.name, place);
    record.wpnNum[slot] = device.count;
    ++slot;
  }
  return slot;
}

}  // namespace qv
