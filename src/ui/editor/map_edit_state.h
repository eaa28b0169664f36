#pragma once

#include "game/data/ids.h"
#include "game/state/run_flags.h"

// What the scenario editor has chosen for the map. The map's clicks, keys and layers follow it.

namespace qv {

enum class MapEditMode { City, Nation, Terrain, Tile, Text, Control, SeaZone, WeatherZone, OffMap, Road };

struct MapEditState {
  bool active = false;
  MapEditMode mode = MapEditMode::City;

  NationId cityNation = 0;
  NationId hexNation = 0;
  bool paintsRegions = false;  // in place of nations
  RegionId region = 0;
  int control = 0;
  int seaZone = 0;
  int weatherZone = 0;
  int road = 0;         // the quality plus 1
  bool square = false;  // a click paints a rectangle, not a row

  int label = 0;                 // the map text being edited, plus 1
  bool profileListOpen = false;  // the label's style is being chosen from the list

  int riverBrush = 0;
  int townBrush = 0;
  int iceShown = 0;  // 1 none, 2 ice, 3 frozen; 0 shows the hexes' own
};
inline MapEditState gMapEdit;

inline bool IsMapEditing() { return gEditorActive && gMapEdit.active; }
inline bool IsMapEditing(MapEditMode mode) { return IsMapEditing() && gMapEdit.mode == mode; }
inline bool IsEditorHexEditMode() { return IsMapEditing(MapEditMode::Tile); }

// What the editor is picking on the map.
struct EditorPicks {
  UnitId arrivingUnit = 0;  // waits for its arrival hex
  bool objectives = false;
  int objectiveList = 0;
  int slot = 0;  // of the objective or victory list, chosen with the digit keys
  int tag = -1;  // whose colour is being set
};
inline EditorPicks gEditorPicks;

}  // namespace qv
