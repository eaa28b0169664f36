/*
 * Draws the air directives on the map from the views it is handed. DrawAirTaskViewFrames first has
 * MarkDuplicateAreas flag views that repeat an earlier area, then works in separate passes:
 * outlines, then paths while a directive is selected, then status lines. The order of the passes
 * keeps the status text on top of frames and paths that cross it.
 */
#include "engine/gfx/draw.h"
#include "game/state/selection.h"
#include "ui/air/air_task_views.h"
#include "ui/map/hex_screen_position.h"
#include "ui/widgets/outline.h"

namespace qv {
namespace {

constexpr int kDashedOutline = 1;

void DrawDashedOutline(const AirTaskOutline& outline, const Rect& clip) {
  const Rect& r = outline.rect;
  const auto width = static_cast<float>(outline.width);
  // Right and bottom lie just outside the box, so the last pixel drawn is one less.
  DrawDashedLine(r.left, r.top, r.right - 1, r.top, outline.color, &clip, width);
  DrawDashedLine(r.left, r.bottom - 1, r.right - 1, r.bottom - 1, outline.color, &clip, width);
  DrawDashedLine(r.left, r.top, r.left, r.bottom - 1, outline.color, &clip, width);
  DrawDashedLine(r.right - 1, r.top, r.right - 1, r.bottom, outline.color, &clip, width);
}

}  // namespace

void MarkDuplicateAreas(std::span<AirTaskMapView> views) {
  for (auto view = views.begin(); view != views.end(); ++view) {
    const airTask_s& task = gAirTask.get(view->directive);
    view->duplicate = false;
    // Only the first view of an area keeps its outline: of three with the same centre and radius,
    // the second and third are flagged.
    for (auto earlier = views.begin(); earlier != view && !view->duplicate; ++earlier) {
      const airTask_s& shown = gAirTask.get(earlier->directive);
      view->duplicate = shown.areaCentre == task.areaCentre && shown.radius == task.radius;
    }
  }
}

void DrawAirTaskViewFrames(std::span<AirTaskMapView> views) {
  MarkDuplicateAreas(views);
  const Rect clip = MapClipRect();
  for (const AirTaskMapView& view : views) {
    if (view.duplicate || !view.outline) continue;
    if (view.outline->style == kDashedOutline) {
      DrawDashedOutline(*view.outline, clip);
    } else {
      DrawRectOutline(view.outline->rect, view.outline->color, view.outline->width);
    }
  }
  if (gSelectedAirDirective > 0) {
    for (const AirTaskMapView& view : views) view.DrawPath();
  }
  for (const AirTaskMapView& view : views) view.DrawStatus();
}

}  // namespace qv
