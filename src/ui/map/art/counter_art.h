#pragma once

#include "game/data/table.h"
#include "ui/map/zoom.h"

// The slots of what the map draws for each counter and each hex. A slot is 0 where there is no art.

namespace qv {

// One item for each CounterSize.
template <class T>
using PerSize = Array<T, kCounterSizes>;

// Where the groups begin in a size's row of `gCounterArt`.
inline constexpr int kCounterFaces = 0;
inline constexpr int kUnknownUnitSymbol = 51;
inline constexpr int kSizeMarkers = 60;
inline constexpr int kLightSizeMarkers = 90;  // for dark faces
inline constexpr int kUnmovedMarker = 120;
inline constexpr int kCanMoveMarker = 121;
inline constexpr int kSoftFactorMarks = 150;  // 5, best first
inline constexpr int kStrengthBars = 180;     // 12, longest first
inline constexpr int kStatusFrames = 210;     // 9; drawn 3 pixels up and left of the counter
// The entry of a unit's symbol number.
constexpr int SymbolEntry(int number) { return number - 70 * (number / 100); }

inline PerSize<Array<int, 240>> gCounterArt{};
inline PerSize<int> gRoutedArt{};
inline Array<int, 7> gDropShadowArt{};  // stacks of 3, 2 and 1 at the near zoom, then at the nearest

// The cells of HexSymbolArt::prepFatigueDelay.
enum StepBadge { kOwnGroundBadge, kEnemyGroundBadge, kFatigueBadge, kDelayBadge, kPreparationBadge };

// The symbols that fill a hex. Where there are two, the Axis one is first.
struct HexSymbolArt {
  PerSize<Array<int, 20>> battleSites;
  PerSize<Array<int, 4>> railStatus;  // in the network, beyond it, damaged, destroyed
  PerSize<Array<int, 2>> movePoints;
  PerSize<Array<int, 2>> portCapacity;
  PerSize<Array<int, 2>> railyardCapacity;
  PerSize<Array<int, 2>> airGroups;
  PerSize<Array<int, 2>> flak;
  PerSize<Array<int, 16>> attacks;
  PerSize<Array<int, 6>> prepFatigueDelay;
  PerSize<Array<int, 8>> depots;                  // 2 * (kind - 1) + (side - 1)
  PerSize<Array<int, 14>> interdiction;           // by the cell of its sheet
  PerSize<SidePair<Array<int, 6>>> fortLevels;    // by level
  PerSize<Array<Array<int, 8>, 3, 1>> airfields;  // by the base's size, 1 to 3, and its status code; 7 is overloaded
  PerSize<Array<int, 3>> ports;                   // plain, importing, exporting
  PerSize<int> onTrain;
  PerSize<int> onShips;
  Array<int, 3> attacksPossible;
  Array<Array<int, 3>, 14> factories;  // by kind; intact, damaged, heavily damaged
  Array<int, 3> objectives;            // Axis, Soviet, shared
  int scorePoints;
};
inline HexSymbolArt gHexSymbols{};

// The pieces of the four coloured bars, 0 to 3, beside depots and air bases, as image ids.
constexpr int BarBaseImage(int bar) { return 82910 + bar; }
constexpr int BarTopImage(int bar) { return 82914 + bar; }
constexpr int BarSegmentImage(int bar, int zoomLevel) { return 82910 + 10 * zoomLevel + bar; }

// Fills all of these, and loads the rails, roads and borders of the terrain.
void LoadCounterArt();

}  // namespace qv
