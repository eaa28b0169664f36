#pragma once

#include <set>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

class MapPainter;
struct airTask_s;
struct airTaskPoint_s;

// The shade of a hex on the selected directive's way to its target: by whether the mission's own aircraft reach it,
// or only its escorts. Transparent where neither does.
Color DirectiveRouteShade(const airTaskPoint_s& step);

// What the air planning phase shades for the selected directive or, with the target display, for all of a type.
class DirectiveTints {
 public:
  // Also moves the targets of the side's ground support directives to where their HQs now stand.
  explicit DirectiveTints(const MapPainter& map);

  // The air HQs, the cities that could be struck and the air bases.
  void TintPlace(Hex hex) const;
  // The target areas by the aircraft that reach each hex, and the selected directive's way there.
  void DrawAirDirectiveTargets() const;

 private:
  void TintEnemyCity(const airTask_s& directive, CityId city) const;
  void TintTargetArea(const airTask_s& directive) const;
  void TintRoute(const airTask_s& directive) const;

  const MapPainter& map_;
  std::vector<DirectiveId> shown_;
  std::set<UnitId> chosenBases_;  // of the chosen air HQ's groups, and of the chosen group
};

}  // namespace qv
