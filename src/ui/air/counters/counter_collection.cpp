// Which air counters the map shows, and where they stand.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/gfx/fonts.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/selection.h"
#include "game/air/aog/subtree.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "ui/air/air_hover_texts.h"
#include "ui/air/aog_view_state.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/zoom.h"

namespace qv {

// Rebuilds the air counters shown on the map and then moves them apart. CollectMapCounters empties
// the layer and makes AOG counters; with a current AOG it shows just that AOG and its subtree,
// whose bases gather in shownBases_. From these come base counters, group counters under the open
// base, and range circles with their labels. Each counter gets its rectangle from its measured
// label, so the font measured and the font stored must agree. SeparateCounters works on the
// finished list, sorting by kind and pushing overlapping counters upwards, so it has to run after
// collection.
AirCounterLayer gAirCounterLayer;

namespace {

constexpr Color kAirDivLabelColour = 0xee000000;
constexpr Color kBaseColour = 0xFF420D09;
constexpr Color kBaseWithStayingGroupsColour = 0xFF0000B2;
constexpr Color kBaseWithArrivalsColour = 0xFF004242;
constexpr Color kGroupColour = 0xEE202020;
constexpr Color kArrivingGroupTextColour = 0xFFAAAAAA;
constexpr Color kRangeLabelColour = 0xFF333333;
constexpr int kWorstStatus = 3;

struct TextMeasure {
  int width = 0;
  int height = 0;
};

TextMeasure Measure(std::u16string_view text, int font) {
  const int index = SelectFont(font, false);
  return {TextWidth(text, index), TextHeight(index)};
}

Point ScreenCorner(Hex hex) {
  const Point corner = HexCorner(hex);
  const Point origin = MapOrigin();
  return {corner.x + origin.x, corner.y + origin.y};
}

int AirDivCounterFont(const airDiv_c& div) {
  const bool near = MapZoom() >= kZoomNear;
  switch (div.level) {
    case kAirDivArmyLevel: return near ? FONT_LARGE : FONT_MEDIUM;
    case kAirDivCorpsLevel: return near ? FONT_MEDIUM : FONT_HEADER;
    default: return near ? FONT_HEADER : FONT_SMALL_BOLD;
  }
}

int AirDivKind(const airDiv_c& div) {
  switch (div.level) {
    case kAirDivArmyLevel: return kArmyAirDivCounter;
    case kAirDivCorpsLevel: return kCorpsAirDivCounter;
    default: return kLowAirDivCounter;
  }
}

CounterFrameKind FrameOf(int frame) { return static_cast<CounterFrameKind>(frame); }

// Dimmed while the selected directive has AOGs of its own, and this is not one of them.
bool IsLeftOutOfDirective(AirDivId div) {
  const DirectiveId directive = gSelectedAirDirective;
  if (directive <= 0) return false;
  const bool hasAogs = std::ranges::any_of(gAdAssignments, [directive](const adAssignment_s& record) {
    return record.directive == directive && !record.items.empty();
  });
  return hasAogs && !IsAirDivAssignedToDirective(div, directive);
}

int GroupFrame(AirGroupId group, bool marked) {
  if (marked) return kSelectedFrame;
  if (IsAirGroupDepleted(group)) return kDepletedFrame;
  return GetAirGroupDutyClass(group) == kDutyRest ? kRestingFrame : kPlainFrame;
}

std::u16string AircraftName(AircraftId model) { return Format(u"%s", gAircraft.get(model).name); }

std::u16string RangeLabel(int ready, AircraftId model) { return Format(u"%d x %s ", ready, AircraftName(model)); }

// Armies expand at kZoomMedium, corps at kZoomNear and lower AOGs at kZoomNearest. Layout and
// drawing both ask IsCounterExpanded, so size and face agree.
int ExpandedThreshold(const airDiv_c& div) {
  switch (div.level) {
    case kAirDivArmyLevel: return kZoomMedium;
    case kAirDivCorpsLevel: return kZoomNear;
    default: return kZoomNearest;
  }
}

// Edges count: a rectangle ending at x 100 overlaps one starting at 100. SeparateCounters must
// therefore leave a gap of at least one pixel, or the pair would be found again.
bool Overlap(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

// The last hex is given by its corner, so one cell is added at the right and bottom to cover it; a
// box of one hex comes out one cell wide and high.
Rect HexRectToScreen(const HexBox& box) {
  const int cell = HexPixels();
  const Point from = ScreenCorner({box.left, box.top});
  const Point to = ScreenCorner({box.right, box.bottom});
  return {from.x, from.y, to.x + cell, to.y + cell};
}

Color AirDivCounterColour(const airDiv_c& div) { return UnitArmyColor(div.GetHq()); }

bool IsCounterExpanded(const airDiv_c& div) { return MapZoom() >= ExpandedThreshold(div); }

// Sizes the counter first, then places it. The current AOG stands at the top of its bases' box, at
// the left edge for the Axis and the right edge for others; the rest are centred on their box. The
// 12 pixels for the transfer icon are added to the right edge after placing, so they don't shift
// the counter.
Rect LayoutCounter(const airDiv_c& div, const Rect& screenBounds, bool current, int labelWidth, int lineHeight) {
  const int rank = div.LevelRank();  // 2 army, 1 corps, 0 lower
  const int extra = div.CountTransferring() >= 1 ? 12 : 0;
  const bool expanded = IsCounterExpanded(div);
  const int height = expanded ? 54 + 12 * rank : lineHeight + 4;
  int width = labelWidth + 14;
  // An expanded counter is never narrower than 210 + 20 * rank. For a corps, a label of 100 gives
  // width 230; one of 230 fails the test (234 > 220) and gives 244. DrawCounterBody takes 210 off
  // the width to space its icons, so a smaller width would turn that spacing negative.
  if (expanded && labelWidth + 4 <= 200 + 20 * rank) width = 210 + 20 * rank;

  const Rect& box = screenBounds;
  Point corner;
  if (current) {
    corner = {div.player == kSideAxis ? box.left : box.right - width, box.top};
  } else {
    corner = {box.left + (box.right - box.left) / 2 - width / 2 - 1,
              box.top + (box.bottom - box.top) / 2 - height / 2 - 2};
  }
  return {corner.x, corner.y, corner.x + width + extra, corner.y + height};
}

// The result is in hexes, fraction dropped: an AirGroupRange of 400 gives 10 for a fighter group
// and 13 for others.
int AirGroupCircleRange(AirGroupId group) { return AirGroupRange(group) / (IsFighterGroup(group) ? 40 : 30); }

// Walks the AOG's tree and pools the groups stationed at base that share both circle range and
// aircraft type. An entry is created only when a group goes into it, so each list of groups has at
// least one member; CollectMapCounters relies on this when it calls front().
std::map<std::pair<int, AircraftId>, RangeGroup> GroupRangeCircles(const airDiv_c& current, UnitId base) {
  std::map<std::pair<int, AircraftId>, RangeGroup> grouped;
  ForEachAirDiv(current, [&](const airDiv_c& div) {
    for (AirGroupId id : div.groups) {
      const airGroup_s& group = gAirGroups[id];
      if (group.base != base) continue;
      RangeGroup& entry = grouped[{AirGroupCircleRange(id), group.airType}];
      entry.ready += group.ready;
      entry.groups.push_back(id);
    }
  });
  return grouped;
}

void AirCounterLayer::CollectMapCounters() {
  counters.clear();
  rangeCircles.clear();
  shownBases_.clear();
  if (!gShowAirOperationalGroups) return;

  const airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  for (const AirDivId id : IdRange(1, gAirDivs.Count())) {
    const airDiv_c& div = gAirDivs.divs[id];
    // A current AOG shuts out all others here; its children get in through the recursion in
    // BuildCounter.
    if (current && &div != current) continue;
    const bool inView =
        MapZoom() > kZoomFarthest || current || div.level == kAirDivArmyLevel || div.level == kAirDivCorpsLevel;
    if (!inView || (div.groups.empty() && div.children.empty()) || div.player != gGame.side) continue;
    BuildCounter(div, &div == current);
    if (&div == current) break;
  }

  // shownBases_ is filled only when BuildCounter recurses, which takes a current AOG; without one
  // this loop does nothing. At the farthest zoom base counters are dropped but circles are still
  // built.
  for (const BaseEntry& entry : shownBases_) {
    if (MapZoom() > kZoomFarthest) BuildCounter(entry);
    if (current && gShowRangeCircles) BuildRangeCircles(*current, entry.base);
  }
  if (!current || !gShowRangeCircles) return;
  // Labels wait for a second pass because each keeps a pointer to its circle, and a later
  // push_back on rangeCircles could move the circles in memory.
  for (const rangeCircle_c& circle : rangeCircles) {
    const AirGroupId first = circle.groups.front();
    int ready = 0;
    for (AirGroupId id : circle.groups) ready += gAirGroups[id].ready;
    std::u16string label = RangeLabel(ready, gAirGroups[first].airType);
    const TextMeasure text = Measure(label, FONT_HEADER);
    const int w = text.width + 2;
    const int h = text.height + 2;
    const int cell = HexPixels();
    const int d = cell / 3;
    // Pixel distance of the label above the point one third of a cell into the hex. With a range
    // of 10 and a cell of 52 it is 5200 / 8.66 = 600, fraction cut.
    const int rV = static_cast<int>(circle.range * cell * 10 / 8.66);
    const Point at = circle.corner;
    const Rect rect{at.x + d - w / 2 - 2, at.y + d - rV + 2, at.x + d + w / 2 + 2, at.y + d - rV + h + 2};
    auto counter = std::make_unique<RangeCircleCounter>(rect, kRangeLabelColour, std::move(label), kWhite, 0, 0);
    counter->font = FONT_HEADER;
    counter->kind = kRangeLabelCounter;
    const bool open = OpenAirBase() == circle.base;
    const bool holdsMarked =
        std::ranges::any_of(circle.groups, [&](AirGroupId id) { return IsAirGroupMarked(circle.base, id); });
    counter->type = FrameOf(open && holdsMarked ? kSelectedFrame : kPlainFrame);
    counter->circle = &circle;
    counters.push_back(std::move(counter));
  }
}

void AirCounterLayer::BuildCounter(const airDiv_c& div, bool recurse) {
  const std::vector<UnitId> bases = div.ListActiveBases(false);
  const Rect screenBounds = HexRectToScreen(ComputeHexBounds(bases, true));
  const bool current = div.Id() == CurrentAirDiv();
  const int font = AirDivCounterFont(div);
  std::u16string label = u" " + div.name;
  const TextMeasure text = Measure(label, font);

  const Rect rect = LayoutCounter(div, screenBounds, current, text.width, text.height);
  auto counter = std::make_unique<AirDivCounter>(rect, AirDivCounterColour(div), std::move(label), kAirDivLabelColour,
                                                 div.Id(), 0);
  counter->div = div.Id();
  counter->screenBounds = screenBounds;
  counter->font = font;
  counter->kind = current ? kCurrentAirDivCounter : AirDivKind(div);
  int frame = kPlainFrame;
  if (current) {
    frame = kSelectedFrame;
  } else if (div.IsDepleted()) {
    frame = kDepletedFrame;
  } else if (div.GetMission() == kDutyRest) {
    frame = kRestingFrame;
  }
  counter->type = FrameOf(frame);
  counter->highlight = current;
  counter->inactive = IsLeftOutOfDirective(div.Id());
  const bool inactive = counter->inactive;
  counters.push_back(std::move(counter));
  if (!recurse) return;

  // Children go first, so a base shared with a child already has an entry below and takes this
  // AOG's dimming instead: the last AOG to list a base decides, and no base is listed twice.
  for (AirDivId child : div.children) BuildCounter(gAirDivs.divs[child], true);
  for (UnitId base : bases) {
    const auto known = std::ranges::find(shownBases_, base, &BaseEntry::base);
    if (known != shownBases_.end()) {
      known->inactive = inactive;
    } else {
      shownBases_.push_back({base, inactive});
    }
  }
}

void AirCounterLayer::BuildCounter(const BaseEntry& entry) {
  const unit_s& unit = gUnits.get(entry.base);
  const UnitId openBase = OpenAirBase();
  const bool open = openBase == entry.base;
  const int zoom = MapZoom();
  const int font = zoom > kZoomMedium || open ? FONT_MEDIUM : (zoom == kZoomMedium ? FONT_HEADER : FONT_HEADER_SMALL);

  const airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  const std::vector<AirGroupId> groups = current ? current->ListGroupsAtBase(entry.base) : std::vector<AirGroupId>{};
  Color colour = kBaseColour;
  bool arriving = false;
  bool stayingSeen = false;
  // A group stationed elsewhere is on its way here and settles the colour at once, so the scan
  // stops. Otherwise one group without a transfer is enough for the staying colour; if all are
  // leaving, or there are none, kBaseColour stays.
  for (AirGroupId id : groups) {
    const airGroup_s& group = gAirGroups[id];
    if (group.base != entry.base) {
      colour = kBaseWithArrivalsColour;
      arriving = true;
      break;
    }
    if (!stayingSeen && group.transferTo < 1) {
      colour = kBaseWithStayingGroupsColour;
      stayingSeen = true;
    }
  }

  const Point corner = ScreenCorner(GetUnitHex(entry.base));
  const int step = zoom / 2000;
  const Point at{corner.x + 4 * step, corner.y + 3 * step};
  std::u16string label = Format(u"%s", unit.name);
  const std::array<int, 5> status = AirBaseStatusCodes(entry.base);
  int extra = 0;
  // Room for the status icons, on the same condition under which DrawCounterBody draws them; the
  // two must change together. Icons are spaced 30 pixels apart, so three non-zero codes take 30 *
  // 3 + 42 = 132.
  if (zoom > kZoomMedium || open) {
    const auto shown = std::ranges::count_if(status, [](int code) { return code != 0; });
    extra = shown == 0 ? 32 : 30 * static_cast<int>(shown) + 42;
  }
  int frame = kSelectedFrame;
  if (!open) {
    const auto worst = std::ranges::count(status, kWorstStatus);
    frame = worst > 0 ? kDepletedFrame : kPlainFrame;
    extra += 10 * static_cast<int>(worst);
  }
  const TextMeasure text = Measure(label, font);
  const Rect rect{at.x, at.y, at.x + text.width + extra + 4, at.y + text.height + 4};
  auto counter = std::make_unique<AirBaseCounter>(rect, colour, std::move(label), kWhite, entry.base, 0);
  counter->base = entry.base;
  counter->status = status;
  counter->font = font;
  counter->type = FrameOf(frame);
  counter->kind = open ? kOpenBaseCounter : (arriving && openBase == 0 ? kDirectiveCounter : kBaseCounter);
  counter->inactive = entry.inactive;
  // Moving the unique_ptr leaves the counter itself where it is, so this reference stays valid
  // while the calls below append to counters.
  const AirBaseCounter& built = *counter;
  counters.push_back(std::move(counter));
  if (!open) return;
  for (AirGroupId id : groups) BuildCounter(id, built);
}

void AirCounterLayer::BuildCounter(AirGroupId id, const AirBaseCounter& openBase) {
  const airGroup_s& group = gAirGroups[id];
  const int zoom = MapZoom();
  int font = FONT_HEADER_SMALL;
  if (zoom >= kZoomMedium) font = zoom < kZoomNear ? FONT_HEADER : FONT_MEDIUM;

  int kind = kGroupCounter;
  Color textColour = kWhite;
  int extra = 0;
  if (group.transferTo > 0) {
    extra = 20;
    kind = group.base == openBase.base ? kLeavingGroupCounter : kArrivingGroupCounter;
    if (kind == kArrivingGroupCounter) textColour = kArrivingGroupTextColour;
  }
  std::u16string label = Format(u"%s     %d x %s", group.name, group.ready, AircraftName(group.airType));
  const TextMeasure text = Measure(label, font);
  // The 32 pixels make room for the picture that Draw adds on the same zoom condition.
  const int width = text.width + extra + 14 + (zoom > kZoomMedium ? 32 : 0);
  // Every group starts right under its base; the separation then stacks them.
  const Point at{openBase.rect.left, openBase.rect.bottom + 3};
  const Rect rect{at.x, at.y, at.x + width, at.y + text.height + 4};
  auto counter = std::make_unique<AirGroupCounter>(rect, kGroupColour, std::move(label), textColour, id, 0);
  counter->group = id;
  counter->openBase = openBase.base;
  counter->font = font;
  counter->kind = kind;
  counter->type = FrameOf(GroupFrame(id, IsAirGroupMarked(openBase.base, id)));
  counters.push_back(std::move(counter));
}

void AirCounterLayer::BuildRangeCircles(const airDiv_c& current, UnitId base) {
  const UnitId openBase = OpenAirBase();
  if (openBase != 0 && openBase != base) return;
  const Point corner = ScreenCorner(GetUnitHex(base));
  for (auto& [key, entry] : GroupRangeCircles(current, base)) {
    rangeCircles.push_back({.base = base, .corner = corner, .range = key.first, .groups = std::move(entry.groups)});
  }
}

// Keeps the counter that sorts first and moves the other straight above it, then sorts and
// searches afresh, as the move may cause new overlaps. Lower kinds thus hold their place, and
// within a kind the one lower on the screen does. The sort is stable, so ties keep the order of
// collection.
void AirCounterLayer::SeparateCounters() {
  if (counters.empty()) return;
  const int gap = MapZoom() > kZoomMedium ? 4 : 2;
  const auto before = [](const std::unique_ptr<mapCounter_c>& a, const std::unique_ptr<mapCounter_c>& b) {
    if (a->kind != b->kind) return a->kind < b->kind;
    return a->rect.bottom > b->rect.bottom;
  };
  // The limit ends the loop on a crowded map, where overlaps may then remain.
  for (int move = 0; move < 1000; ++move) {
    std::ranges::stable_sort(counters, before);
    mapCounter_c* moved = nullptr;
    for (size_t p = 0; p < counters.size() && !moved; ++p) {
      for (size_t q = p + 1; q < counters.size(); ++q) {
        if (!Overlap(counters[p]->rect, counters[q]->rect)) continue;
        moved = counters[q].get();
        // Puts the moved bottom edge gap pixels above the other's top: with bottom 130, top 100
        // and gap 2, dy is 32 and the new bottom 98.
        const int dy = std::abs(moved->rect.bottom - counters[p]->rect.top) + gap;
        moved->rect = moved->rect.Moved(0, -dy);
        break;
      }
    }
    if (!moved) return;
  }
}

}  // namespace qv
