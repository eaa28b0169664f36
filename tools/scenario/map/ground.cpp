// Terrain, and the regions that give each hex its nation, side, climate and sea zone.
#include <cstdint>
#include <utility>

#include "engine/text/unicode.h"
#include "game/data/hex_art.h"
#include "game/data/map_region.h"
#include "game/rules/hex/hex_control.h"
#include "scenario/map/layers.h"

namespace qv {
namespace {

constexpr std::pair<char, int> kTerrainLetters[] = {
    {'.', kTerrainClear},      {'~', kTerrainWater}, {'r', kTerrainRough},  {'M', kTerrainMountain},
    {'s', kTerrainSwamp},      {'w', kTerrainWoods}, {'F', kTerrainForest}, {'t', kTerrainTundra},
    {'b', kTerrainBocage},     {'a', kTerrainSand},  {'d', kTerrainDesert}, {'=', kTerrainFerry},
    {'X', kTerrainImpassable},
};

// Letters match by case, so 'M' and 'm' differ. City and urban terrain have no letter, so a map
// row cannot set them. Nothing is returned after Fail, which therefore must not come back.
int TerrainOfLetter(char letter, const SourcePlace& place) {
  for (const auto& [known, terrain] : kTerrainLetters) {
    if (known == letter) return terrain;
  }
  place.Fail(Quoted({&letter, 1}) + " is no terrain");
}

// What a region gives each of its hexes.
struct RegionTraits {
  // A field that a region's row does not give keeps its default: a sea has no nation or side and
  // poor roads, and a land has no sea zone.
  NationId nation = kNationNone;
  Side side = kSideNone;
  int climate = kClimateNone;
  int roadSystem = kRoadPoor;
  int seaZone = kSeaZoneNone;
};

NameIndex Climates() {
  NameIndex climates("climate");
  for (int code = kClimatePolar; code < gClimateZoneNames.size(); ++code) {
    climates.Add(ToUtf8(gClimateZoneNames[code]), code, {});
  }
  return climates;
}

// Only the editor shows it. Neighbouring ids get unlike colours.
std::uint32_t RegionColour(int id) { return (id * 0x9E3779B1u >> 8 & 0x7F7F7F) + 0x505050; }

// The id is the size of the list before the push, so it is also the region's index. Callers set
// one more field through the returned reference at once, before another region is added to the
// list.
mapRegion_s& AddRegion(const Row& row, Content& content) {
  mapRegion_s region{};
  region.id = gMapRegions.size();
  region.color = RegionColour(region.id);
  row.Store("name", region.name);
  content.regions.Add(row.Text("name"), region.id, row.place());
  gMapRegions.push_back(region);
  return gMapRegions[region.id];
}

// By region id.
std::vector<RegionTraits> DefineRegions(Content& content) {
  const NameIndex climates = Climates();
  const NameIndex roadSystems = RoadSystems();
  gMapRegions.clear();
  // Region 0 is an empty placeholder, matched by the first element of traits. Real ids begin at 1,
  // and a hex with region 0 belongs to none.
  gMapRegions.push_back({});
  std::vector<RegionTraits> traits(1);
  for (const Row& row : content.Rows("map/regions.txt")) {
    AddRegion(row, content).theaterBox = row.IdOr("box", content.boxes, kBoxMap);
    traits.push_back({.nation = row.Id("nation", content.nations),
                      .side = row.Id("side", content.sides),
                      .climate = row.Id("climate", climates),
                      .roadSystem = row.Id("roads", roadSystems)});
  }
  // Seas carry on the numbering of the lands: after 40 land regions the first sea is 41. Both
  // loops add one region and one set of traits a row, which keeps the two lists in step.
  for (const Row& row : content.Rows("map/seas.txt")) {
    AddRegion(row, content).water = 1;
    traits.push_back({.climate = row.Id("climate", climates), .seaZone = row.Int("zone", 1, kSeaZoneCount - 1)});
  }
  return traits;
}

// "122:225-231"
std::vector<Hex> HexesOfSpan(const std::string& span, const SourcePlace& place) {
  const std::vector<std::string> parts = SplitAndTrim(span, ':');
  // Without exactly one colon the columns are split from an empty text, so that fault and a
  // missing dash end in the same message.
  const std::vector<std::string> columns = SplitAndTrim(parts.size() == 2 ? parts[1] : "", '-');
  if (columns.size() != 2) place.Fail(Quoted(span) + " is not a span such as 122:225-231");
  // A span names the row first, but ParseHex takes the column first: "122:225-231" becomes
  // "225,122" to "231,122", seven hexes. A single hex needs both ends, as in 122:225-225.
  const Hex last = ParseHex(columns[1] + "," + parts[0], place);
  std::vector<Hex> hexes;
  for (Hex hex = ParseHex(columns[0] + "," + parts[0], place); hex.x <= last.x; ++hex.x) hexes.push_back(hex);
  return hexes;
}

// Owner and controller both start as the region's side.
void PutInRegion(Hex hex, int region, const RegionTraits& traits) {
  hexData_s& data = gHexes[hex];
  data.region = region;
  data.nation = traits.nation;
  data.climate = traits.climate;
  data.roadSystem = traits.roadSystem;
  data.seaZone = traits.seaZone;
  gHexControl[hex].owner = gHexControl[hex].controller = traits.side;
}

// The centre is the mean of the coordinates, rounded down: columns 10, 11 and 13 sum to 34 and
// give 11. It divides by the number of hexes, so the list must not be empty. In a bent region the
// centre may lie outside it.
void CentreOn(mapRegion_s& region, const std::vector<Hex>& hexes) {
  Hex sum;
  for (Hex hex : hexes) sum = {sum.x + hex.x, sum.y + hex.y};
  region.centerX = sum.x / std::ssize(hexes);
  region.centerY = sum.y / std::ssize(hexes);
}

}  // namespace

void LoadTerrain(const Content& content) {
  const std::string path = content.Path("map/terrain.txt");
  const std::vector<SourceLine> lines = ReadSourceLines(path);
  if (std::ssize(lines) != kMapRows) SourcePlace{path}.Fail("the map has " + std::to_string(kMapRows) + " rows");
  // ChooseLandArt writes river and rail art only on sides that have them, so art left from an
  // earlier map would stay without this.
  gHexArt.clear();
  for (int y = 0; y < kMapRows; ++y) {
    const auto& [place, letters] = lines[y];
    // Checked for each row before its letters are read, since the loop below indexes up to
    // kMapColumns.
    if (std::ssize(letters) != kMapColumns) place.Fail("the map has " + std::to_string(kMapColumns) + " columns");
    for (int x = 0; x < kMapColumns; ++x) gHexes(x, y).terrain = TerrainOfLetter(letters[x], place);
  }
  NoteTerrainChanged();
}

void LoadRegions(Content& content) {
  const std::vector<RegionTraits> traits = DefineRegions(content);
  std::vector<std::vector<Hex>> members(traits.size());
  for (const Row& row : content.Rows("map/region_hexes.txt")) {
    const int region = row.Id("region", content.regions);
    for (const std::string& span : row.List("hexes", ' ')) {
      for (Hex hex : HexesOfSpan(span, row.place())) {
        // The test is true for land in a sea region and for water in a land region; either one
        // fails the whole span.
        if (IsMapLand(hex) == (gMapRegions[region].water != 0)) row.Fail(span + " mixes land and water");
        PutInRegion(hex, region, traits[region]);
        members[region].push_back(hex);
      }
    }
  }

  const SourcePlace file{content.Path("map/region_hexes.txt")};
  // Starts at 1 to pass over the placeholder. A region without hexes must fail here, before
  // CentreOn divides by their number.
  for (int region = 1; region < gMapRegions.size(); ++region) {
    if (members[region].empty()) file.Fail(Quoted(gMapRegions[region].name) + " has no hexes");
    CentreOn(gMapRegions[region], members[region]);
  }
  // Water in no region is a lake. It keeps region 0 and takes only a climate. In a lake two hexes
  // wide the eastern hex copies the western one, so the shore's climate reaches it only if the
  // western hex was visited first.
  ForEachMapHex([&](Hex hex) {
    if (gHexes[hex].region > 0) return;
    if (IsMapLand(hex)) file.Fail(HexText(hex) + " is land in no region");
    gHexes[hex].climate = gHexes(hex.x - 1, hex.y).climate;  // a lake has the weather of its western shore
  });
}

}  // namespace qv
