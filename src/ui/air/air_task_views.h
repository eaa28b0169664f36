#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/geometry.h"
#include "game/air/directive.h"
#include "ui/map/art/map_counter.h"

// The map views of the air directives: a box around each directive's target area, a counter at its corner with the
// directive's type, owner and assignments, its route, and its menu.

namespace qv {

class AirTaskCounter;
class PopupMenu;

struct AirTaskOutline {
  Rect rect;  // on the screen
  Color color = 0;
  int width = 1;
  int style = 1;  // 1 dashed, any other value solid
};

struct AirTaskMapView {
  DirectiveId directive = 0;
  std::optional<AirTaskOutline> outline;
  AirTaskCounter* counter = nullptr;  // owned by the air layer's counters of this frame
  int aogs = 0;                       // assigned to the directive
  int groups = 0;                     // slotted in it
  int missionAircraft = 0;
  int escortAircraft = 0;
  bool duplicate = false;  // an earlier view has the same area; its box is not drawn

  // A view of one directive at the present zoom and scroll.
  static AirTaskMapView Build(DirectiveId directive);
  static AirTaskMapView BuildByIndex(int index) { return Build(index); }

  // Makes the counter and appends it to the air layer's counters of this frame.
  void CreateCounter();
  // The flight path with its waypoints, the line to the owner HQ and the lines to the groups.
  void DrawPath() const;
  // The assignment status and the aircraft on the counter, from the near zooms on.
  void DrawStatus() const;
  void BuildHoverInfo() const;
  bool OnClick() const;
  // The right-click menu of the directive on the map; answers the lines it took.
  int BuildPopupMenu(PopupMenu& menu) const;
};

class AirTaskCounter final : public mapCounter_c {
 public:
  using mapCounter_c::mapCounter_c;
  void Draw() override;
  void BuildHoverInfo() override;
  bool OnClick() override;
  Side OwnerSide() const override;

  const AirTaskMapView* view = nullptr;
};

// The directives of this frame; empty while none is shown. Rebuilt with every draw of the map, after the air layer
// has collected its counters.
std::span<AirTaskMapView> AirTaskViews();
void RebuildAirTaskViews();
// Marks each view whose area has the same centre and radius as an earlier view's.
void MarkDuplicateAreas(std::span<AirTaskMapView> views);
// The boxes of the views that are not duplicates, then the paths (while a directive is selected) and the status of
// all of them.
void DrawAirTaskViewFrames(std::span<AirTaskMapView> views);

// What a directive draws on: "7 AOGs", "1 Air Group"; empty when the air war picks its forces.
std::u16string AssignedForcesText(int aogs, int groups);
// "All", "> Poor" and so on; a negative index takes the directive's own setting.
std::u16string FlyWeatherText(const airTask_s& directive, int index);
// "Custom (n)", or the doctrine's level for the directive's type; empty when the owner HQ has no doctrine.
std::u16string IntensityText(const airTask_s& directive);

// The aircraft that a ground support directive can send as strike and as escort, by model.
struct SupportTally {
  struct Model {
    AircraftId aircraft = 0;
    int ready = 0;
    int groups = 0;
  };
  DirectiveId directive = 0;
  int missionAircraft = 0;
  int escortAircraft = 0;
  std::map<AircraftId, Model> models;
  std::vector<AirGroupId> groups;

  explicit SupportTally(DirectiveId directive);
};

// The directive that the air directive summary has marked on the map; 0 none.
inline DirectiveId gSummaryMarkedDirective = 0;

}  // namespace qv
