// The Mulberry harbours.

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/factory/factory.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/freight/temporary_ports.h"

namespace qv {
namespace {

constexpr int kMostMulberries = 2;
constexpr int kMulberrySize = 4;
constexpr int kMulberryDamage = 25;
// Values of city_s::temporaryPort, to which a harbour adds two.
constexpr int kBeachPort = 1;
constexpr int kHarbourMark = 2;

}  // namespace

bool CanBuildMulberry(CityId location) {
  return !DateIsBefore(1944, 5, 1) && gGame.mulberryCount < kMostMulberries && IsTemporaryPort(location) &&
         HexByte52(CityHex(location)) == kWeatherClear;
}

// Needs a factory slot that holds 0. With none free it returns before the count, the name or the
// port value has changed.
void CreateMulberryPort(CityId location) {
  city_s& city = gCities[location];
  const auto slot = std::ranges::find(city.factory, 0) - city.factory.begin();
  if (slot == kFactorySlots) return;
  // Counted before the naming, so the first harbour built is "Mulberry 1".
  ++gGame.mulberryCount;
  city.temporaryPort += kHarbourMark;
  // A beach port goes from 1 to 3 and takes the new name; with another starting value the city
  // keeps its own.
  if (city.temporaryPort == kBeachPort + kHarbourMark) city.name = "Mulberry " + std::to_string(gGame.mulberryCount);
  city.factory[slot] = kElementPort;
  city.fNum[slot] = kMulberrySize;
  city.damage[slot] = kMulberryDamage;
  RebuildCityFactories(location);
}

void CreateTemporaryPort(CityId location) {
  city_s& city = gCities[location];
  // The subtraction is done in int and held at 0, since a value of 0 or 1 would otherwise wrap
  // round in the unsigned byte. The harbour count stays as it is, so a lost harbour still uses up
  // one of the two.
  city.temporaryPort = static_cast<std::uint8_t>(std::max(city.temporaryPort - kHarbourMark, 0));
  if (city.temporaryPort == kBeachPort) city.name = "temporary port";
  for (int slot : IdRange(0, kFactorySlots)) {
    if (city.factory[slot] != kElementPort) continue;
    // The factory record goes before its slot is emptied, so no record is left pointing at an
    // empty slot.
    if (const int record = FindFactory(location, slot); record >= 0) EraseFactoryEntry(record);
    city.factory[slot] = 0;
    city.fNum[slot] = 0;
    city.damage[slot] = 0;
  }
}

}  // namespace qv
