#pragma once

#include <optional>
#include <span>

#include "engine/gfx/geometry.h"
#include "game/air/directive.h"

// The map views of the air directives: a box around each directive's target area, its route and its status.

namespace qv {

struct AirTaskOutline {
  Rect rect;  // on the screen
  Color color = 0;
  int width = 1;
  int style = 1;  // 1 dashed, any other value solid
};

struct AirTaskMapView {
  DirectiveId directive = 0;
  std::optional<AirTaskOutline> outline;
  bool hidden = false;  // repeats an earlier view's area; until the views are rebuilt
};

// Rebuilt with every draw of the map.
std::span<AirTaskMapView> AirTaskViews();
// Hides each view whose directive covers the same area as an earlier one.
void HideDuplicateAirTaskViews(std::span<AirTaskMapView> views);
void DrawAirTaskViewRoute(const AirTaskMapView& view);
void DrawAirTaskViewStatus(const AirTaskMapView& view);

// The outlines of the views that are not hidden, then the routes (while a directive is selected) and the status texts
// of all of them.
void DrawAirTaskViewFrames(std::span<AirTaskMapView> views);

}  // namespace qv
