/*
 * Walks the dates listed for each town and flips the owner at each, starting from the side that
 * holds it in gCities, so the dates must stand in order.
 */
#include "game/theatre/city_owners.h"

#include "game/data/city.h"
#include "game/data/sides.h"
#include "scenario/industry/industry.h"

namespace qv {

void LoadCityOwners(const Content& content) {
  for (const Row& row : content.Rows("industry/city_owners.txt")) {
    const CityId city = row.Id("place", content.places);
    Side owner = gCities[city].player;
    for (const std::string& text : row.List("changes")) {
      const Date date = ParseDate(text, row.place());
      owner = OtherSide(owner);
      AddCityOwnerEntry(city, date.year, date.month, date.day, owner);
    }
  }
}

}  // namespace qv
