// Which air directives the map shows, and the box, counter and path of each.

#include <algorithm>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/scoped_font.h"
#include "engine/scoped_value.h"
#include "engine/text/draw_text.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/selection.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/air/air_task_views.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/air/directive_editor.h"
#include "ui/image_ids.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/layers/layer_queries.h"
#include "ui/map/zoom.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

constexpr Color kSelectedBoxColour = 0xeeffff00;
constexpr Color kBoxColour = 0xeeffffff;
constexpr int kNearZoom = 8000;  // from here the counter shows its status line
constexpr int kBandHeight = 20;

constexpr Color kOutboundColour = 0xbb14ea79;
constexpr Color kOutboundInactiveColour = 0x6614ea79;
constexpr Color kReturnColour = 0xbb9c12ec;
constexpr Color kReturnInactiveColour = 0x669c12ec;
constexpr Color kPickedWaypointColour = 0xffff0000;
constexpr Color kPickedWaypointInactiveColour = 0x88ff0000;
constexpr Color kStagingLineColour = 0x88e56b21;
constexpr Color kGroupLineColour = 0x8800dd00;

// Each counter made by CreateCounter points back at its element here. The vector must not grow
// while such counters are in use, since a reallocation would move the views away from under them.
std::vector<AirTaskMapView> gViews;

Point ScreenCorner(Hex hex) {
  const Point corner = HexCorner(hex);
  const Point origin = MapOrigin();
  return {corner.x + origin.x, corner.y + origin.y};
}

// Zoom steps of 2,000, the first being 1.
int ZoomStep() { return std::max(MapZoom() / 2000, 1); }

// The owner HQ of an AOG selected in the store must own the directive.
bool ServesSelectedAirDiv(const airTask_s& directive) {
  const airDiv_c* selected = gAirDivs.Find(CurrentAirDiv());
  // With no AOG selected there is nothing to filter by, so the directive passes. If one is
  // selected but its top ancestor cannot be found, no directive passes.
  if (!selected) return true;
  const airDiv_c* top = gAirDivs.Find(selected->TopAncestor());
  return top && directive.airHq == top->GetHq();
}

AirTaskOutline AreaBox(const airTask_s& directive) {
  const int r = directive.radius;
  // A hex is 2 * h pixels wide and high here, so h is the step from its corner to its centre: 20
  // pixels at zoom 8,000.
  const int h = MapZoom() / 400;
  const Hex c = directive.areaCentre;
  const Point from = ScreenCorner({c.x - r, c.y - r});
  const Point to = ScreenCorner({c.x + r, c.y + r});
  const bool selected = directive.index == gSelectedAirDirective;
  AirTaskOutline box;
  // Odd rows are taken to lie half a hex further right than even ones. A box whose top row is odd
  // is widened by h on the left, and one whose bottom row is even by h on the right. At zoom
  // 8,000, centre row 10 and radius 1 give rows 9 to 11, so only the left edge moves, by 20
  // pixels. A radius of 0 frames just its own hex.
  box.rect.left = from.x - (r != 0 && (c.y - r) % 2 != 0 ? h : 0);
  box.rect.top = from.y;
  box.rect.right = to.x + (r != 0 && (c.y + r) % 2 == 0 ? 3 * h : 2 * h);
  box.rect.bottom = to.y + 2 * h;
  box.color = selected ? kSelectedBoxColour : kBoxColour;
  box.width = selected ? 2 : 1;
  // DrawAirTaskViewFrames compares with this value to draw the box dashed.
  box.style = 1;
  return box;
}

// The largest strike and escort over the targets that the directive's path reaches.
void CountStrikeAircraft(const airTask_s& directive, AirTaskMapView& view) {
  // Takes maxima and not sums, separately for the two roles: targets with 40 and 10 and with 30
  // and 20 give 40 mission and 20 escort aircraft. The clamp keeps a target count out of range
  // from reading beyond the array.
  for (int i = 0; i < std::clamp<int>(directive.targetCount, 0, kDirectiveTargets); ++i) {
    view.missionAircraft = std::max(view.missionAircraft, directive.targets[i].missionAircraft);
    view.escortAircraft = std::max(view.escortAircraft, directive.targets[i].escortAircraft);
  }
}

Point PathPoint(const airTask_s& directive, int waypoint) {
  // A waypoint holds an index into the path, not a hex. The clamp turns an index out of range into
  // the first or last path entry.
  const int point = std::clamp<int>(directive.waypoints[waypoint], 0, kDirectivePathHexes - 1);
  return ScreenCorner(directive.path[point].hex);
}

void DrawDiamond(Point centre, int half, Color colour, const Rect& clip) {
  DrawLine(centre.x - half, centre.y, centre.x, centre.y - half, colour, &clip, 2);
  DrawLine(centre.x, centre.y - half, centre.x + half, centre.y, colour, &clip, 2);
  DrawLine(centre.x + half, centre.y, centre.x, centre.y + half, colour, &clip, 2);
  DrawLine(centre.x, centre.y + half, centre.x - half, centre.y, colour, &clip, 2);
}

void DrawHexLine(Hex from, Hex to, Color colour, const Rect& clip) {
  const int h = MapZoom() / 400;
  const Point a = ScreenCorner(from);
  const Point b = ScreenCorner(to);
  // Adding h moves both ends from the corners of their hexes to the centres.
  DrawLine(a.x + h, a.y + h, b.x + h, b.y + h, colour, &clip, 2);
}

// Measures with the font selected at the time, so the caller has to select the right one first.
void CentredText(std::u16string_view text, int x, int y) {
  const Rect clip = MapClipRect();
  DrawGuiText(x - TextWidth(text) / 2, y - TextHeight() / 2, text, &clip);
}

// Types other than superiority and recon share the bombing icon.
int StatusIcon(AirDirectiveType type) {
  if (type == kDirectiveSuperiority) return ToolbarIconImage(ToolbarIcon::SuperiorityDirective);
  if (type == kDirectiveRecon) return ToolbarIconImage(ToolbarIcon::ReconDirective);
  return ToolbarIconImage(ToolbarIcon::BombCityDirective);
}

// The directive icons of the tool bar, at the size of a line of the status font.
void DrawStatusIcon(int imageId, int x, int y) {
  constexpr float kIconSize = 14;
  const int slot = ImageSlotById(imageId);
  const int height = ImageHeight(slot);
  // An image without a height would make the scale below divide by zero.
  if (height <= 0) return;
  const Rect clip = MapClipRect();
  // One factor serves both directions, so the proportions stay: an image 28 pixels high is drawn
  // at half size.
  const float scale = kIconSize / static_cast<float>(height);
  DrawImageScaled(slot, x, y, &clip, kWhite, scale, scale);
}

}  // namespace

// The span refers to gViews directly and must be fetched again after RebuildAirTaskViews.
std::span<AirTaskMapView> AirTaskViews() { return gViews; }

void RebuildAirTaskViews() {
  gViews.clear();
  // In pick mode no views are left at all. Otherwise a selected directive is enough to show one,
  // even with the display of directives switched off.
  if (gMapPickMode || (gAdTargetDisplay == AdTargetDisplay::None && gSelectedAirDirective <= 0)) return;
  if (gSelectedAirDirective > 0) {
    // The selected directive is shown alone, and without asking the filters used for the full
    // list.
    if (gSelectedAirDirective < gAirTask.size()) gViews.push_back(AirTaskMapView::Build(gSelectedAirDirective));
  } else {
    for (int index = 0; index < gAirTask.size(); ++index) {
      if (IsAirDirectiveShown(index) && ServesSelectedAirDiv(gAirTask[index]))
        gViews.push_back(AirTaskMapView::Build(index));
    }
  }
  // Counters are made only once the list is complete. CreateCounter stores the address of its
  // view, which a later push_back could make invalid.
  for (AirTaskMapView& view : gViews) view.CreateCounter();
}

AirTaskMapView AirTaskMapView::Build(DirectiveId id) {
  airTask_s& directive = gAirTask[id];
  AirTaskMapView view;
  view.directive = id;
  view.outline = AreaBox(directive);
  view.aogs = static_cast<int>(FindAdAssignment(id).items.size());
  view.groups = directive.CountGroups();
  if (directive.type == kDirectiveGroundSupport) {
    // For ground support the tally assigns the directive's groups anew, so building such a view
    // can change game data and not just read it.
    const SupportTally tally(id);
    view.missionAircraft = tally.missionAircraft;
    view.escortAircraft = tally.escortAircraft;
  } else {
    CountStrikeAircraft(directive, view);
  }
  return view;
}

SupportTally::SupportTally(DirectiveId id) : directive(id) {
  {
    // The assignment runs with this directive as the selected one. The block ends before the
    // groups are listed, which gives the player's own selection back.
    const ScopedValue selected(gSelectedAirDirective, id);
    AutoAssignDirectiveGroups(id);
  }
  for (const AirGroupId group : ListDirectiveAirGroups(id)) {
    const airGroup_s& record = gAirGroups.get(group);
    int* total = nullptr;
    // The mission role is tried first, so a group that passes both filters is counted once, as
    // mission aircraft.
    if (AirGroupPassesAdFilter(id, group, DirectiveRole::Mission)) {
      total = &missionAircraft;
    } else if (AirGroupPassesAdFilter(id, group, DirectiveRole::Escort)) {
      total = &escortAircraft;
    }
    // A group that fits neither role is left out of the totals, the models and the group list
    // alike.
    if (!total) continue;
    *total += record.ready;
    // Sums by aircraft type across both roles: two groups of one type with 12 and 8 ready aircraft
    // add 20 ready and 2 groups.
    Model& model = models[record.airType];
    model.aircraft = record.airType;
    model.ready += record.ready;
    ++model.groups;
    groups.push_back(group);
  }
}

void AirTaskMapView::CreateCounter() {
  const airTask_s& task = gAirTask.get(directive);
  const int step = ZoomStep();
  std::u16string label = AirDirectiveTypeName(task.type);
  // Step 4 begins at zoom 8,000, the same point as kNearZoom. The HQ's name, the minimum width and
  // the extra height thus come in together with the status line that needs the room.
  if (step >= 4) label += u" : " + FormatUnitName(task.airHq);
  const int fontIndex = SelectFont(FONT_HEADER, false);
  // At step 5 a label of 90 pixels needs 90 + 10 + 6 = 106, so the minimum of 125 applies.
  const int width = std::max(TextWidth(label, fontIndex) + 2 * step + 6, step >= 4 ? 125 : 0);
  const int height = TextHeight(fontIndex) + (step >= 4 ? 40 : 6);
  const Rect& box = outline->rect;
  // The colour for empty counters is meant for active directives without mission aircraft; an
  // inactive one keeps the normal colour.
  const Color colour = missionAircraft > 0 || task.inactive ? GC_AD_COUNTER : GC_AD_COUNTER_EMPTY;
  auto made = std::make_unique<AirTaskCounter>(Rect{box.left, box.top, box.left + width, box.top + height}, colour,
                                               std::move(label), kWhite, directive, 0);
  made->font = FONT_HEADER;
  made->kind = kDirectiveCounter;
  made->scroll = {gMapGrid.scrollX, gMapGrid.scrollY};
  made->inactive = task.inactive != 0;
  made->view = this;
  // The layer takes ownership in the next step, so the plain pointer has to be taken before the
  // move. It is valid only as long as the layer keeps the counter.
  counter = made.get();
  gAirCounterLayer.counters.push_back(std::move(made));
}

void AirTaskMapView::DrawPath() const {
  const airTask_s& task = gAirTask.get(directive);
  // Without a staging hex nothing is drawn, not even the line from the HQ.
  if (task.stagingHex.x < 1) return;
  const Rect clip = MapClipRect();
  const bool inactive = task.inactive != 0;
  const int h = MapZoom() / 400;
  if (task.pathLength > 0) {
    for (int i = 0; i < kDirectiveWaypoints - 1; ++i) {
      // Leg i runs from waypoint i to i + 1, so the legs from the target waypoint onwards lead
      // home.
      const bool back = i >= kDirectiveTargetWaypoint;
      const Color colour = back ? (inactive ? kReturnInactiveColour : kReturnColour)
                                : (inactive ? kOutboundInactiveColour : kOutboundColour);
      // The way back is drawn lower, so that it does not cover the way out where both use the same
      // hexes: 6 pixels at zoom 8,000.
      const int drop = back ? (MapZoom() / 4000) * 2 + 2 : 0;
      const Point to = PathPoint(task, i + 1);
      const Point from = PathPoint(task, i);
      DrawLine(to.x + h, to.y + h + drop, from.x + h, from.y + h + drop, colour, &clip, 3);
      // The diamond marks the far end of a leg. The first leg and the first one after the target
      // get none.
      if (i == 0 || i == kDirectiveTargetWaypoint) continue;
      // The edit state counts waypoints from 1.
      const bool picked = gAirDirectiveEdit.pickedRouteSlot - 1 == i + 1;
      // For i = 1 the leg ends at waypoint 2, which is the picked one when the slot is 3.
      const Color mark = picked ? (inactive ? kPickedWaypointInactiveColour : kPickedWaypointColour) : colour;
      DrawDiamond({to.x + h, to.y + h + drop}, MapZoom() / 2000 + 1, mark, clip);
    }
  }
  const Hex owner = GetUnitHex(task.airHq);
  // A directive that supports another HQ is joined to that HQ; the others are joined to their
  // staging hex.
  if (const UnitId supported = task.SupportedHq(); supported > 0) {
    DrawHexLine(owner, GetUnitHex(supported), kOutboundColour, clip);
  } else {
    DrawHexLine(owner, task.stagingHex, kStagingLineColour, clip);
  }
  if (task.targetId < 1 || task.groups[0] < 1 || gSelectedAirDirective <= 0) return;
  for (const int group : task.groups) {
    // The first id below 1 ends the list, so groups must be stored without gaps.
    if (group < 1) break;
    DrawHexLine(task.stagingHex, GetUnitHex(gAirGroups.get(group).base), kGroupLineColour, clip);
  }
}

// Called both from the counter's own Draw and from the pass over the views. Its position comes
// from the counter, so it needs CreateCounter to have run, and it ends by drawing the counter's
// label over the figures.
void AirTaskMapView::DrawStatus() const {
  const airTask_s& task = gAirTask.get(directive);
  if (MapZoom() < kNearZoom || task.inactive || !counter) return;
  const int left = counter->rect.left;
  const int top = counter->rect.top;
  const int y0 = top + 22;
  {
    const ScopedFont font(SelectFont(FONT_AOG, false));
    const int n = std::max(aogs, groups);
    const char16_t* status = aogs > 0 ? u"AOG" : (groups > 0 ? u"GROUP" : u"AUTO");
    const int half = TextHeight() / 2;
    // Without a number below it, the word sits 7 pixels lower.
    CentredText(status, left + 31, n > 0 ? y0 + half - 2 : y0 + half + 5);
    if (n > 0) CentredText(Format(u"%d", n), left + 31, top + 42);
    DrawStatusIcon(StatusIcon(task.type), left + 57, y0);
    CentredText(Format(u"%d", missionAircraft), left + 73, top + 42);
    if (task.type != kDirectiveSuperiority) {
      DrawStatusIcon(StatusIcon(kDirectiveSuperiority), left + 89, y0);
      CentredText(Format(u"%d", escortAircraft), left + 105, top + 42);
    }
  }
  const ScopedFont font(SelectFont(counter->font, false));
  counter->DrawText();
}

// Draws from back to front: background, label or figures, then the frame. Below kNearZoom the
// counter is a plain box with a centred label, and from there on a band holds the label with the
// status line beneath.
void AirTaskCounter::Draw() {
  const ScopedFont chosen(SelectFont(font, false));
  if (MapZoom() < kNearZoom) {
    DrawBackground();
    CentreLabel();
  } else {
    DrawTwoToneBackground(kBandHeight);
    CentreLabelInBand(kBandHeight);
  }
  // The status line draws the label over its figures; without one the label stands alone.
  if (MapZoom() < kNearZoom || inactive || !view) {
    // These are the cases in which DrawStatus would not get as far as the label, so it is drawn
    // here.
    DrawText();
  } else {
    view->DrawStatus();
  }
  DrawTypeFrame();
}

// The side is not stored in the counter but found through the directive's HQ, with ownerA serving
// as the directive's index.
Side AirTaskCounter::OwnerSide() const { return gUnits.get(gAirTask.get(ownerA).airHq).player; }

}  // namespace qv
