/*
 * Turns each row of map/places.txt into a location that takes its nation and owner from its hex,
 * so control must be loaded before. The ids of place_ids.txt are all reserved before the first
 * place takes one, so the free ids go round them. Names are gathered in content.places, and towns
 * and airfields in lists of their own for later use. Built-up kinds also overwrite the terrain of
 * their hex.
 */
#include <algorithm>

#include "game/data/city.h"
#include "game/data/hex_art.h"
#include "game/rules/hex/hex_control.h"
#include "scenario/map/layers.h"

namespace qv {
namespace {

constexpr int kLastMapCity = 4000;  // the game makes its temporary locations above
constexpr int kThousandsPerPop = 50;
// Marks a location as an airfield; a town has at least 1.
constexpr int kAirfieldPop = -1;

// Kinds of place that leave the terrain as it is; the others go by the terrain that they make.
constexpr int kTown = -1;
constexpr int kAirfield = -2;

// The ids of place_ids.txt, and the free ones in rising order for all other places.
class PlaceIds {
 public:
  explicit PlaceIds(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      for (const std::string& text : row.List("ids")) {
        const int id = ParseInt(text, row.place());
        // Id 0 is ruled out because a 0 in a hex means that no place stands there.
        if (id < 1 || id >= kCitySlots) row.Fail("there is no location " + text);
        // Ids held back without a place get names such as "unused 17", since the index wants each
        // name once. For the same reason a row with a place can list only one id.
        fixed_.Add(row.Has("place") ? row.Text("place") : "unused " + text, id, row.place());
      }
    }
  }

  CityId Take(const Row& place) {
    // With 1, 2 and 5 reserved, the other places get 3, 4, 6 and so on.
    if (fixed_.Has(place.Text("name"))) return place.Id("name", fixed_);
    while (fixed_.HasId(next_)) ++next_;
    // This limit binds only the ids given out in turn; a reserved id may be any below kCitySlots.
    if (next_ > kLastMapCity) place.Fail("there are too many places");
    return next_++;
  }

 private:
  NameIndex fixed_{"place"};
  CityId next_ = 1;
};

// Each bound belongs to the larger size: 4 gives 1, 5 gives 2, 24 gives 3 and 25 gives 4.
int TownArt(int thousands) { return thousands < 5 ? 1 : thousands < 12 ? 2 : thousands < 25 ? 3 : 4; }

city_s& AddLocation(const Row& row, CityId id) {
  const Hex hex = row.HexAt("hex");
  if (!IsMapLand(hex)) row.Fail(HexText(hex) + " is water");
  if (gHexes[hex].city != 0) row.Fail("another place stands on " + HexText(hex));
  gHexes[hex].city = id;

  city_s& city = gCities[id];
  row.Store("name", city.name);
  city.x = hex.x;
  city.y = hex.y;
  city.nat = gHexes[hex].nation;
  city.player = gHexControl[hex].owner;
  return city;
}

}  // namespace

void LoadPlaces(Content& content) {
  const NameIndex kinds("kind of place", {{"heavy urban", kTerrainHeavyUrban},
                                          {"urban", kTerrainUrban},
                                          {"city", kTerrainCity},
                                          {"town", kTown},
                                          {"airfield", kAirfield}});
  const std::vector<Row> fixedIds = content.Rows("map/place_ids.txt");
  PlaceIds ids(fixedIds);
  // Reserved ids may lie anywhere in the table, so the count covers all slots, not just the places
  // read.
  gCities.count = kCitySlots;
  for (const Row& row : content.Rows("map/places.txt")) {
    const CityId id = ids.Take(row);
    // Also stops a second row of the same name, which would otherwise get the same reserved id.
    content.places.Add(row.Text("name"), id, row.place());
    city_s& city = AddLocation(row, id);
    const int kind = row.Id("kind", kinds);
    if (kind == kAirfield) {
      city.pop = kAirfieldPop;
      content.airfields.push_back(id);
      continue;
    }
    const Town town{id, row.Int("thousands", 1), row.IntOr("port", 0), row.IntOr("railyard", 0)};
    content.towns.push_back(town);
    // Rounds to the nearest 50 thousand, but never to 0: 10 gives 1, 74 gives 1 and 75 gives 2.
    city.pop = std::max(1, (town.thousands + kThousandsPerPop / 2) / kThousandsPerPop);
    gHexArt[city.hex()].townArtIdx = TownArt(town.thousands);
    if (kind != kTown) gHexes[city.hex()].terrain = kind;
  }
  // Once, after the loop has written terrain straight into the hexes.
  NoteTerrainChanged();
  for (const Row& row : fixedIds) {
    if (row.Has("place")) row.Id("place", content.places);  // fails on a misspelt name
  }
}

}  // namespace qv
