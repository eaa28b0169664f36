/*
 * Numbers the slots of gTheaterBoxes and then fills in those that the table names. A row with a
 * side makes its box active and reads the rest; without one the box gets its names and no more.
 * The map regions must be loaded first, as an active box collects those that point to it.
 */
#include "engine/text/unicode.h"
#include "game/data/box_ids.h"
#include "game/data/map_region.h"
#include "game/theatre/theater_box.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

constexpr int kBoxColumns = 20;
constexpr int kBoxRows = 30;
constexpr int kHighestIntensity = 5;

void ReadActiveBox(const Content& content, const Row& row, thBox_s& box) {
  box.active = true;
  box.player = row.Id("side", content.sides);
  const Hex corner = row.HexAt("corner");
  // The size is fixed, so a corner at 100, 40 gives 100, 40, 120, 70.
  box.mapRect = {corner.x, corner.y, corner.x + kBoxColumns, corner.y + kBoxRows};
  box.arrival = row.HexAt("arrival");
  box.transferDelay = row.Int("delay", 0, 250);
  box.freight = box.freightPerTurn = row.Int("freight", 0);
  box.groundIntensity = row.Int("ground", 0, kHighestIntensity);
  box.airIntensity = row.Int("air", 0, kHighestIntensity);
  for (RegionId region : IdRange(1, gMapRegions.size())) {
    if (gMapRegions[region].theaterBox == box.number) box.regions.push_back(region);
  }
  box.ApplyDefaultDefenseSettings();
}

}  // namespace

void LoadTheaterBoxes(const Content& content) {
  gTheaterBoxes.resize(kBoxSlots);
  // Numbers go in before the rows are read, since regions are matched by them.
  for (BoxId id : IdRange(0, kBoxSlots)) gTheaterBoxes[id].number = id;
  for (const Row& row : content.Rows("database/theatre_boxes.txt")) {
    thBox_s& box = gTheaterBoxes[row.Int("id", 0, kBoxSlots - 1)];
    box.name = FromUtf8(row.Text("name"));
    box.shortName = FromUtf8(row.Text("short"));
    if (row.Has("side")) ReadActiveBox(content, row, box);
  }
}

}  // namespace qv
