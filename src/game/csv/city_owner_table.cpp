#include <algorithm>

#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/city.h"
#include "game/theatre/city_owners.h"

namespace qv {
namespace {

constexpr int kOwnerGroups = 8;
constexpr int kFieldsPerGroup = 5;
constexpr int kLineFields = 2 + kOwnerGroups * kFieldsPerGroup;

void WriteHeader(CsvFileWriter& file) {
  file.AddName("id");
  file.AddName("name");
  // Four names a group, though each group has five values: the fifth, the "Est" mark, has none.
  for (int k = 1; k <= kOwnerGroups; ++k) {
    file.AddName({"owner%d", k}), file.AddName({"year%d", k}), file.AddName({"month%d", k});
    file.AddName({"day%d", k});
  }
  file.EndLine();
}

void WriteCityLine(CsvFileWriter& file, CityId city) {
  file.AddNumber(city);
  file.AddText(gCities.cities[city].name.view());
  int written = 0;
  if (const cityOwner_s* owners = FindCityOwners(city)) {
    for (const cityOwnerEntry_s& entry : owners->entries) {
      if (written++ == kOwnerGroups) break;
      file.AddNumber(entry.owner), file.AddNumber(entry.year), file.AddNumber(entry.month);
      file.AddNumber(entry.day), file.AddNumber(static_cast<std::int8_t>(entry.marker));
    }
  }
  for (int group = std::min(written, kOwnerGroups); group < kOwnerGroups; ++group) {
    for (int value = 0; value < kFieldsPerGroup; ++value) file.AddNumber(0);
  }
  file.EndLine();
}

// A city's entries from its line; a group whose owner is 0 is no entry.
cityOwner_s ReadCityLine(CsvFileReader& file) {
  cityOwner_s owners;
  owners.city = file.NextNumber();
  file.NextField();
  for (int group = 0; group < kOwnerGroups; ++group) {
    cityOwnerEntry_s entry;
    entry.owner = static_cast<std::uint8_t>(file.NextNumber());
    entry.year = static_cast<std::int16_t>(file.NextNumber());
    entry.month = static_cast<std::uint8_t>(file.NextNumber());
    entry.day = static_cast<std::uint8_t>(file.NextNumber());
    entry.marker = static_cast<std::uint8_t>(file.NextNumber());
    if (entry.owner != 0) owners.entries.push_back(entry);
  }
  return owners;
}

}  // namespace

// One line for every city slot, with its first eight dated owners.
bool WriteCityOwnerCsv(std::string_view fileName) {
  CsvFileWriter file;
  WriteHeader(file);
  for (CityId city = 0; city < kCitySlots; ++city) WriteCityLine(file, city);
  return file.Save(fileName);
}

// Rebuilds the list from the file, in the order of its lines; the city is the one that the line's id names.
bool ReadCityOwnerCsv(std::string_view fileName) {
  CsvFileReader file;
  if (!file.Open(fileName)) return false;
  gCityOwners.clear();
  for (int line = 0; line < kCitySlots; ++line) {
    if (!file.NextLine(kLineFields)) return false;
    cityOwner_s owners = ReadCityLine(file);
    if (!owners.entries.empty()) gCityOwners.push_back(std::move(owners));
  }
  return true;
}

}  // namespace qv
