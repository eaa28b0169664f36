#pragma once

#include <cstdint>
#include <vector>

#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

class ByteReader;
class ByteWriter;

// From this date the city belongs to `owner`. Saved as it lies in memory.
struct cityOwnerEntry_s {
  std::int16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t owner = 0;
  std::uint8_t marker = 0;

  friend bool operator==(const cityOwnerEntry_s&, const cityOwnerEntry_s&) = default;
};
static_assert(sizeof(cityOwnerEntry_s) == 6);

// The scheduled, or historical, owners of one city.
struct cityOwner_s {
  CityId city = 0;
  std::vector<cityOwnerEntry_s> entries;  // in the order added, not by date

  // One element of the save block, its spare bytes included.
  void WriteSaveBytes(ByteWriter& out) const;
  void ReadSaveBytes(ByteReader& in);

  friend bool operator==(const cityOwner_s&, const cityOwner_s&) = default;
};

// At most one record for each city.
extern Vector<cityOwner_s> gCityOwners;

// A city's record; null when it has no entries.
const cityOwner_s* FindCityOwners(CityId city);
// Appends an entry, making the city's record if need be.
void AddCityOwnerEntry(CityId city, int year, int month, int day, Side owner);
// Removes an entry, and the record with its last one. Answers the record's index; -1 when there is no such entry.
int RemoveCityOwnerEntry(CityId city, int index);

}  // namespace qv
