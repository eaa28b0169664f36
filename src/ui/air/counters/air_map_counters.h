#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/air/aog/air_div.h"
#include "game/data/ids.h"
#include "ui/map/art/map_counter.h"

// The counters that the air layer lays over the map: one for each AOG in view, one for each base of the current AOG,
// one for each group of the open base, and the labels of the range circles. They are made again for every frame.

namespace qv {

// The order in which counters are separated, drawn and hit.
enum AirCounterKind : int {
  kDirectiveCounter = 0,
  kArrivingGroupCounter = 1,
  kLeavingGroupCounter = 2,
  kGroupCounter = 3,
  kOpenBaseCounter = 4,
  kBaseCounter = 5,
  kLowAirDivCounter = 6,
  kCorpsAirDivCounter = 7,
  kArmyAirDivCounter = 8,
  kCurrentAirDivCounter = 9,
  kRangeLabelCounter = 10,
};

// The frame art of an air counter; the numbers are those of CounterFrameKind.
enum AirCounterFrame : int { kPlainFrame, kDepletedFrame, kRestingFrame, kSelectedFrame };

class AirDivCounter final : public mapCounter_c {
 public:
  using mapCounter_c::mapCounter_c;
  void Draw() override;
  void BuildHoverInfo() override;
  bool OnClick() override;
  Side OwnerSide() const override;
  void DrawBackground() override;
  void DrawHoverFrame() override;

  AirDivId div = 0;
  Rect screenBounds;  // of its bases, on the screen

 private:
  void DrawCounterBody();
  void UpdateHoverDimming();
};

class AirBaseCounter final : public mapCounter_c {
 public:
  using mapCounter_c::mapCounter_c;
  void Draw() override;
  void BuildHoverInfo() override;
  bool OnClick() override;
  Side OwnerSide() const override;
  void DrawHoverFrame() override;

  UnitId base = 0;
  std::array<int, 5> status{};  // fuel, ammo, supply, air support, capacity: 0 good to 3 worst

 private:
  void DrawCounterBody();
};

class AirGroupCounter final : public mapCounter_c {
 public:
  using mapCounter_c::mapCounter_c;
  void Draw() override;
  void BuildHoverInfo() override;
  bool OnClick() override;
  Side OwnerSide() const override;

  AirGroupId group = 0;
  UnitId openBase = 0;

 private:
  void DrawStrengthBar();
};

// The groups of one base that reach as far in one model, and the label at the top of their circle.
struct rangeCircle_c {
  UnitId base = 0;
  Point corner;   // of the base's hex, on the screen
  int range = 0;  // hexes
  std::vector<AirGroupId> groups;
};

class RangeCircleCounter final : public mapCounter_c {
 public:
  using mapCounter_c::mapCounter_c;
  void Draw() override;
  void BuildHoverInfo() override;
  bool OnClick() override;
  Side OwnerSide() const override;

  const rangeCircle_c* circle = nullptr;
};

// The air layer of the map window.
class AirCounterLayer {
 public:
  // Rebuilds every counter; nothing while the layer is hidden.
  void CollectMapCounters();
  // Moves overlapping counters up until none overlap, at most 1,000 moves.
  void SeparateCounters();
  // The current AOG's box, its range circles and lines, then every counter.
  void DrawAirCounters();
  // The first counter in drawing order under the pointer; null when none or the map is in a special mode.
  mapCounter_c* CounterUnderPointer() const;
  // Whether the click on the map was for the air layer.
  bool HandleCounterClick();

  // Until the next collection; the air directive views append theirs before the separation.
  std::vector<std::unique_ptr<mapCounter_c>> counters;
  // The current AOG's, rebuilt at each collection.
  std::vector<rangeCircle_c> rangeCircles;

 private:
  struct BaseEntry {
    UnitId base = 0;
    bool inactive = false;
  };

  void BuildCounter(const airDiv_c& div, bool recurse);
  void BuildCounter(const BaseEntry& entry);
  void BuildCounter(AirGroupId group, const AirBaseCounter& openBase);
  void BuildRangeCircles(const airDiv_c& current, UnitId base);
  void DrawCurrentAirDivFrame(const airDiv_c& current) const;
  bool HandleFreeClick();

  std::vector<BaseEntry> shownBases_;
};

extern AirCounterLayer gAirCounterLayer;

// The band of a condition, 0 best to 4 worst, for a percentage.
int PercentToBand(int percent);
// The bands of a group counter's strength bar from left to right: ready, damaged, reserve, missing.
struct StrengthSegment {
  int left = 0;
  int right = 0;
  Color colour = 0;
};
std::vector<StrengthSegment> StrengthBarSegments(AirGroupId group, int left, int right);
// The image slot of a duty's icon.
int MissionIconImage(int duty);
// The slot of the condition marker of an AOG under the map's counter mode; size -1 takes the zoom's.
int CounterArt(const airDiv_c& div, int size);
// Its colour, or its HQ's army colour while it has none of its own.
Color AirDivCounterColour(const airDiv_c& div);
// The rectangle of an AOG's counter for its label, placed on its box of bases.
Rect LayoutCounter(const airDiv_c& div, const Rect& screenBounds, bool current, int labelWidth, int lineHeight);
// Whether the counter shows its figures at the present zoom.
bool IsCounterExpanded(const airDiv_c& div);
// The groups of the subtree at a base, by range and model.
struct RangeGroup {
  int ready = 0;
  std::vector<AirGroupId> groups;
};
std::map<std::pair<int, AircraftId>, RangeGroup> GroupRangeCircles(const airDiv_c& current, UnitId base);
// Hexes of a group's circle: its range in miles over 40 for fighters, else over 30.
int AirGroupCircleRange(AirGroupId group);

// A box of hexes on the screen, the last row and column included.
Rect HexRectToScreen(const HexBox& box);

}  // namespace qv

namespace qv {

// What the click on the map that is being handled asks for: to select, to open a menu, or to pick.
enum class AirMapClick { None, Select, Menu, Pick };
AirMapClick PendingAirMapClick();

// Selects an AOG, or for 0 steps back, and brings the new current AOG's bases into view.
void SelectAirDivCentred(AirDivId div);

}  // namespace qv

namespace qv {

// The AOG's counter as images of the element being built, corner at (x, y); size 6 adds its aircraft, ready and all.
void AddCounterToElement(const airDiv_c& div, int x, int y, int size);

}  // namespace qv
