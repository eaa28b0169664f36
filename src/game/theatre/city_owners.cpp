/*
 * Keeps the dated owners of cities in a table that is searched from the front by city id. Adding
 * an entry makes the record on demand, and removing the last one drops it. FindCityOwners answers
 * a pointer into the table, which an add or a removal may leave dangling.
 */
#include "game/theatre/city_owners.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/sides.h"
#include "game/save/byte_stream.h"

namespace qv {

Vector<cityOwner_s> gCityOwners;

namespace {

constexpr std::int32_t kFirstFormat = 1;
constexpr std::int32_t kWithMarkers = 2;
constexpr int kSpareBytes = 4;

auto RecordOf(CityId city) { return std::ranges::find(gCityOwners, city, &cityOwner_s::city); }

}  // namespace

void cityOwner_s::WriteSaveBytes(ByteWriter& out) const {
  const FieldWriter write{out};
  write(kWithMarkers, city, static_cast<std::int32_t>(entries.size()));
  for (const cityOwnerEntry_s& entry : entries) write(entry);
  out.WriteZeros(kSpareBytes);
}

void cityOwner_s::ReadSaveBytes(ByteReader& in) {
  const FieldReader read{in};
  const auto format = in.Read<std::int32_t>();
  if (format < kFirstFormat) return;

  read(city);
  if (!gCities.contains(city)) in.Fail();
  // The size given is that of an entry without its marker, 5 bytes, the shortest form in any
  // format.
  entries.assign(in.ReadCount(offsetof(cityOwnerEntry_s, marker)), {});
  for (cityOwnerEntry_s& entry : entries) {
    read(entry.year, entry.month, entry.day, entry.owner);
    if (format >= kWithMarkers) read(entry.marker);
    if (entry.owner >= kSideSlots) in.Fail();
  }
}

const cityOwner_s* FindCityOwners(CityId city) {
  const auto record = RecordOf(city);
  return record == gCityOwners.end() ? nullptr : &*record;
}

void AddCityOwnerEntry(CityId city, int year, int month, int day, Side owner) {
  if (city <= 0) return;
  auto record = RecordOf(city);
  // The search ended at the end of the table, so a new city goes last and the other records keep
  // their indexes.
  if (record == gCityOwners.end()) record = gCityOwners.insert(record, {city, {}});
  record->entries.push_back({static_cast<std::int16_t>(year), static_cast<std::uint8_t>(month),
                             static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(owner)});
}

int RemoveCityOwnerEntry(CityId city, int index) {
  const auto record = RecordOf(city);
  if (record == gCityOwners.end() || index < 0 || index >= std::ssize(record->entries)) return -1;

  // Worked out before the erasures, since the record itself may go and take the iterator with it.
  // The index then tells where it stood.
  const int position = static_cast<int>(record - gCityOwners.begin());
  record->entries.erase(record->entries.begin() + index);
  if (record->entries.empty()) gCityOwners.erase(record);
  return position;
}

}  // namespace qv
