/*
 * Builds the first turn of a scenario in the game's global records, then writes those records out
 * as a save with its description beside it. BuildScenario runs its stages in a fixed order because
 * they share state: the settings lay down the map limits, units are raised after that, and the
 * theater boxes are settled once both are there to be read. WriteScenario saves whatever the
 * globals hold at that moment, so it belongs after BuildScenario.
 */
#include "scenario/scenarios/scenario.h"

#include <filesystem>

#include "engine/files/game_folder.h"
#include "engine/files/whole_file.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/rules/hex/hex_queries.h"
#include "game/save/container.h"
#include "game/save/random_streams.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "scenario/scenarios/stages.h"

namespace qv {
namespace {

// Fixed, so that whatever the stages draw at random comes out the same on each build.
constexpr std::uint32_t kSeed = 1941;

// Takes the first match in the order of CityIds, and a default Hex when the side holds no national
// source of its main nation.
Hex FirstSourceOf(Side side) {
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.depot == kDepotNationalSource && city.player == side && city.nat == MainNationOf(side)) return city.hex();
  }
  return {};
}

// The map cannot be scrolled past its limits. Only a side's own boxes are shown, so both reserves can share a corner.
void BringIntoView(thBox_s::Area& area) {
  const MapLimits& limits = gGame.mapLimits;
  if (limits.Contains(area.x0, area.y0) && limits.Contains(area.x1, area.y1)) return;
  // Moves the area to the north-west corner and keeps its size: with limits starting at 100,50, an
  // area from 10,20 to 14,23 becomes 100,50 to 104,53.
  area = {limits.west, limits.north, limits.west + area.x1 - area.x0, limits.north + area.y1 - area.y0};
}

// A box asks for what it starts with, and one without forces stays shut.
void SettleTheaterBoxes() {
  for (thBox_s& box : gTheaterBoxes) {
    if (!box.active) continue;
    if (!IsHexOnMap(box.arrival)) box.arrival = FirstSourceOf(box.player);
    // A side's reserve box stays open even when empty. Boxes that were already shut were skipped
    // above, so this can close a box but not open one.
    box.active = box.number == ReserveBoxOf(box.player) || !UnitsInBox(box.number).empty();
    box.ApplyDefaultDefenseSettings();
    BringIntoView(box.mapRect);
  }
}

}  // namespace

void BuildScenario(const Scenario& scenario) {
  CreateRandomStreams();
  FixRandomSeed(kSeed);
  ApplySettings(scenario);
  RaiseGroundForces(scenario);
  RaiseAirForces(scenario);
  FillPools(scenario);
  OpenDepots(scenario);
  MakeUnitsReady();
  SettleTheaterBoxes();
  SetVictoryConditions(scenario);
  ScheduleEvents(scenario);
}

void WriteScenario(const Scenario& scenario) {
  const std::u16string name = FromUtf8(scenario.settings.Text("name"));
  std::filesystem::create_directories(MakePath(Folder::Scenario));
  const std::string game = MakePath(Folder::Scenario, u"%s.scn", name);
  const ScopedValue asEditor(gEditorActive, true);  // which leaves out the players' display settings
  if (!SaveGameFile(game)) SourcePlace{game}.Fail("cannot be written");

  const std::string text = ReadSourceText(scenario.content.Path(scenario.File("description.txt")));
  const std::string description = MakePath(Folder::Scenario, u"%s.txt", name);
  // Only a negative result is a failure, so an empty description passes.
  if (WriteWholeFile(description, text.data(), text.size()) < 0) SourcePlace{description}.Fail("cannot be written");
}

}  // namespace qv
