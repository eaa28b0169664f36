/*
 * Lets the player drag things on the map with the left button held: the thumb of a theatre box's
 * list, a unit in the editor, or a part of the selected air directive. UpdateMapDrag carries a
 * drag through its life: it grabs an object once the press has lasted long enough, calls Follow
 * each tick, and on release hands over to Drop. The one drag in progress lives in gDrag, which the
 * drawing code reads separately. Box and directive drags look their object up again on each call,
 * so one that has vanished is simply passed over.
 */
#include "ui/map/input/map_drag.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/cursor.h"
#include "engine/gui/tooltips.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/directive.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "platform/clock.h"
#include "ui/air/directive_editor.h"
#include "ui/info/theater_box_overlay.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/art/unit_art.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/input/directive_click.h"
#include "ui/map/map_modes.h"
#include "ui/map/zoom.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"
#include "ui/widgets/outline.h"

namespace qv {
namespace {

// A press must last longer than this many milliseconds to count as a drag, so at exactly 100
// nothing is grabbed yet.
constexpr std::uint32_t kHoldMs = 100;
constexpr Color kDirectiveLineColor = 0xAAFF8888;
constexpr int kLineWidth = 2;
constexpr int kLabelOffset = 10;

// Adds the map's top offset, so that the result can be drawn together with the pointer's screen
// position.
Point CornerOnScreen(Hex hex) {
  const Point corner = HexCorner(hex);
  return {corner.x, corner.y + kMapTopOffset};
}

Point MiddleOnScreen(Hex hex) {
  const Point corner = CornerOnScreen(hex);
  return {corner.x + HexPixels() / 2, corner.y + HexPixels() / 2};
}

void DrawDragLine(Point from, Point to, Color color) {
  const Rect clip = MapClipRect();
  DrawLine(from.x, from.y, to.x, to.y, color, &clip, kLineWidth);
}

Point LabelCorner() { return {gInput.pointer.x + kLabelOffset, gInput.pointer.y + kLabelOffset}; }

void DrawDragLabel(std::u16string_view text, Color color = kBlack) {
  const auto [x, y] = LabelCorner();
  const Rect clip = MapClipRect();
  // The font has to be selected before the box is filled, because TextWidth and TextHeight measure
  // the text in it.
  SelectFont(FONT_HEADER);
  FillRect(Rect::FromSize(x, y, TextWidth(text), TextHeight()).Grown(1, 1), kWhite, &clip);
  DrawGuiText(x, y, text, &clip, color);
}

// Something held with the left button.
class Drag {
 public:
  virtual ~Drag() = default;
  // Once a tick while it is held.
  virtual void Follow() {}
  virtual void Draw() const {}
  // EndMapDrag calls this once with the hex under the pointer, just before the drag is destroyed.
  virtual void Drop(Hex hex) = 0;
};

// The thumb of a theatre box's list.
class BoxListDrag final : public Drag {
 public:
  // The offset keeps the grabbed point of the thumb under the pointer; without it the thumb would
  // jump its top edge to the pointer on the first tick.
  BoxListDrag(BoxId box, TheaterBoxList& list) : box_(box), grabOffset_(gInput.pointer.y - list.thumb.top) {
    list.dragged = true;
  }

  void Follow() override {
    TheaterBoxList* list = FindTheaterBoxList(box_);
    if (list == nullptr) return;
    const int visible = list->rect.Height();
    const int range = list->contentHeight - visible;
    // A list that fits its box stays at the top, and leaving here also avoids a division by zero
    // below.
    list->scrollPercent = 0;
    if (range <= 0 || visible <= 0) return;
    // Scales thumb travel to content. With a content height of 1000, a visible height of 200 and
    // the thumb 50 pixels down, the position is 1000 * 50 / 200 = 250; of a range of 800 that is
    // 31 percent.
    const int position = list->contentHeight * (gInput.pointer.y - list->rect.top - grabOffset_) / visible;
    list->scrollPercent = std::clamp(position, 0, range) * 100 / range;
  }

  void Drop(Hex) override {
    if (TheaterBoxList* list = FindTheaterBoxList(box_)) list->dragged = false;
  }

 private:
  BoxId box_;
  int grabOffset_;
};

// A unit in the editor.
class UnitDrag final : public Drag {
 public:
  explicit UnitDrag(UnitId unit) : unit_(unit) {}

  void Draw() const override {
    const Point pointer = gInput.pointer;
    const Rect clip = MapClipRect();
    DrawDragLine(MiddleOnScreen(gUnits[unit_].hex()), pointer, 0x88888888);
    DrawImage(GetCounterBaseTexture(unit_, MapCounterSize()), pointer.x, pointer.y, &clip);
    // At the farthest zoom the counter base is drawn alone, without type symbol or size marker.
    if (MapZoom() <= kZoomFarthest) return;
    DrawImage(UnitTypeSymbolArt(unit_, MapCounterSize()), pointer.x, pointer.y, &clip);
    DrawImage(UnitSizeMarkerArt(unit_, MapCounterSize()), pointer.x, pointer.y, &clip);
  }

  void Drop(Hex hex) override {
    unit_s& unit = gUnits[unit_];
    // The editor may have been left during the drag, and a drop on the unit's own hex must not
    // clear the selection.
    if (!gEditorActive || hex == unit.hex()) return;
    unit.x = hex.x;
    unit.y = hex.y;
    gGame.selectedStack.Clear();
    // The stacks are kept by hex, so they have to be rebuilt once the unit's coordinates have
    // changed.
    RebuildHexStacks();
  }

 private:
  UnitId unit_;
};

// A part of the selected air directive, which may be deleted while it is held.
class DirectiveDrag : public Drag {
 public:
  // Sets the shape again each tick while the part is held; EndMapDrag puts the arrow back.
  void Follow() final { SetCursorShape(cursor_); }

  void Draw() const final {
    if (const airTask_s* directive = SelectedAirDirective()) DrawOver(*directive, GetHexUnderCursor());
  }

  void Drop(Hex hex) final {
    if (airTask_s* directive = SelectedAirDirective()) DropOn(*directive, hex);
  }

 protected:
  explicit DirectiveDrag(Cursor cursor) : grabbed_(GetHexUnderCursor()), cursor_(cursor) {}

  virtual void DrawOver(const airTask_s& directive, Hex hex) const = 0;
  virtual void DropOn(airTask_s& directive, Hex hex) = 0;

  // Measures from the hex where the drag began, so an area grabbed off its centre does not jump.
  // Grabbed at (10, 5) with the pointer now at (12, 4), the offset is (2, -1), and a target at (9,
  // 5) moves to (11, 4).
  Hex OffsetTo(Hex hex) const { return {hex.x - grabbed_.x, hex.y - grabbed_.y}; }

  static void DrawTargetArea(Hex target, int radius) {
    const int half = HexPixels() / 2;
    const Point first = CornerOnScreen({target.x - radius, target.y - radius});
    const Point last = CornerOnScreen({target.x + radius, target.y + radius});
    Rect area{first.x, first.y, last.x + 2 * half, last.y + 2 * half};
    // The rows between the first and the last stick out on one side.
    if (radius > 0 && (target.y - radius) % 2 != 0) area.left -= half;
    // Odd rows lie half a hex to the right of even ones. For a target in row 5, radius 1 ends in
    // the even row 6, so the odd row between sticks out on the right; radius 2 begins in the odd
    // row 3, so the even rows stick out on the left.
    if (radius > 0 && (target.y + radius) % 2 == 0) area.right += half;
    DrawRectOutline(area, 0xEEFFFFFF, kLineWidth);
  }

 private:
  Hex grabbed_;
  Cursor cursor_;
};

class TargetDrag final : public DirectiveDrag {
 public:
  TargetDrag() : DirectiveDrag(Cursor::SizeAll) {}

 private:
  Hex NewTarget(const airTask_s& directive, Hex hex) const {
    return {directive.target.x + OffsetTo(hex).x, directive.target.y + OffsetTo(hex).y};
  }

  void DrawOver(const airTask_s& directive, Hex hex) const override {
    DrawDragLine(MiddleOnScreen(directive.target), MiddleOnScreen(NewTarget(directive, hex)), kDirectiveLineColor);
    DrawDragLabel(u"Set New Target");
    DrawTargetArea(NewTarget(directive, hex), directive.radius);
  }

  void DropOn(airTask_s& directive, Hex hex) override {
    const Hex target = NewTarget(directive, hex);
    // A drop back on the old target or outside the playable cells leaves the directive as it is.
    if (target != directive.target && IsPlayableCell(target))
      ChangeGroundSupportDirective(gSelectedAirDirective, target);
  }
};

class StagingBaseDrag final : public DirectiveDrag {
 public:
  StagingBaseDrag() : DirectiveDrag(Cursor::SizeAll) {}

 private:
  void DrawOver(const airTask_s& directive, Hex hex) const override {
    // The label changes colour while the hex holds no air base unit of the player's side.
    DrawDragLabel(u"Set Staging Base", ListAirBaseUnitInHex(hex, gGame.side) > 0 ? kBlack : 0xFFFF0000);
    DrawDragLine(LabelCorner(), MiddleOnScreen(directive.stagingHex), kDirectiveLineColor);
    DrawTargetArea(directive.target, directive.radius);
  }

  void DropOn(airTask_s& directive, Hex hex) override {
    gAirDirectiveEdit.pickedRouteSlot = 0;
    // The picked route slot is cleared whatever happens, but picking goes on until SetStagingBase
    // accepts a hex.
    if (SetStagingBase(directive, hex)) gAirDirectiveEdit.pickingStagingBase = false;
  }
};

class RadiusDrag final : public DirectiveDrag {
 public:
  // As RadiusHandleUnderMouse numbers them.
  explicit RadiusDrag(int handle)
      : DirectiveDrag(kOutward[handle].x == 0 ? Cursor::SizeNorthSouth : Cursor::SizeWestEast),
        outward_(kOutward[handle]) {}

 private:
  // Indexed from 1, because handle 0 means that none is under the mouse. The entries point away
  // from the target: up, down, right and left.
  static constexpr Array<Hex, 4, 1> kOutward = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

  int NewRadius(const airTask_s& directive, Hex hex) const {
    // Only movement along the handle's direction counts. Three columns to the right on handle 3
    // gives 3 * 1 = 3, and three to the left on handle 4 gives -3 * -1 = 3, so both enlarge the
    // radius by 3 until the clamp stops them.
    const int change = OffsetTo(hex).x * outward_.x + OffsetTo(hex).y * outward_.y;
    return std::clamp(directive.radius + change, 0, kMaxDirectiveRadius);
  }

  void DrawOver(const airTask_s& directive, Hex hex) const override {
    DrawDragLabel(u"Set Radius");
    DrawTargetArea(directive.target, NewRadius(directive, hex));
  }

  void DropOn(airTask_s& directive, Hex hex) override {
    const int radius = NewRadius(directive, hex);
    // Stores the new radius and compares it with the old one in a single step, so an unchanged
    // radius causes no refresh.
    if (std::exchange(directive.radius, radius) == radius) return;
    if (directive.type != kDirectiveGroundSupport && directive.targetCount > 0) directive.Refresh();
  }

  Hex outward_;
};

// Null while nothing is held, which is also how IsMapDragRunning tells.
std::unique_ptr<Drag> gDrag;

std::unique_ptr<Drag> GrabBoxList() {
  for (const BoxId box : TheaterBoxIds()) {
    TheaterBoxList* list = gTheaterBoxes[box].player == gGame.side ? FindTheaterBoxList(box) : nullptr;
    if (list != nullptr && !list->dragged && IsMouseInRectFree(list->thumb)) {
      return std::make_unique<BoxListDrag>(box, *list);
    }
  }
  return nullptr;
}

// Takes the first flagged unit of the selected stack, so the stack must already be selected and
// the press must lie on its hex.
std::unique_ptr<Drag> GrabUnit(Hex hex) {
  const hexUnitList_s& stack = gGame.selectedStack;
  if (hex != stack.Position()) return nullptr;
  for (const int entry : IdRange(0, stack.Size())) {
    const unit_s& unit = gUnits[stack.ids[entry]];
    if (stack.flags[entry] && unit.x > 0 && !IsCityLocation(unit.hhq))
      return std::make_unique<UnitDrag>(stack.ids[entry]);
  }
  return nullptr;
}

std::unique_ptr<Drag> GrabDirective(Hex hex) {
  const airTask_s* directive = SelectedAirDirective();
  if (directive == nullptr) return nullptr;
  // The handles and the staging base are tested before the area, since the area may cover them and
  // would otherwise take the press.
  if (const int handle = RadiusHandleUnderMouse(gSelectedAirDirective)) return std::make_unique<RadiusDrag>(handle);
  if (directive->stagingBase > 0 && HexAirBaseUnit(hex) == directive->stagingBase) {
    return std::make_unique<StagingBaseDrag>();
  }
  // The larger of the two coordinate distances matches the outlined area: with radius 2 around
  // (10, 10), hex (12, 8) is grabbed and (13, 10) is not.
  const int distance = std::max(std::abs(hex.x - directive->target.x), std::abs(hex.y - directive->target.y));
  return distance <= directive->radius ? std::make_unique<TargetDrag>() : nullptr;
}

void StartMapDrag() {
  if (gTheaterBoxView) gDrag = GrabBoxList();
  // Air planning comes before the editor: in that mode no unit can be grabbed, even if no part of
  // a directive was hit.
  if (!gDrag && gGame.mapMode == MapMode::AirPlanning) {
    gDrag = GrabDirective(GetHexUnderCursor());
  } else if (!gDrag && gEditorActive) {
    gDrag = GrabUnit(GetHexUnderCursor());
  }
}

void EndMapDrag() {
  // gDrag is emptied before Drop runs, so code called from there already sees no drag running; the
  // object itself lives until the end of the statement.
  std::exchange(gDrag, nullptr)->Drop(GetHexUnderCursor());
  SetCursorShape(Cursor::Arrow);
  RebuildMap();
}

}  // namespace

void UpdateMapDrag() {
  // Leaves before the button is looked at, so in these modes a drag neither starts, follows nor
  // drops.
  if (gAirDirectiveEdit.pickedRouteSlot > 1 || IsSpecialMapModeActive()) return;
  if (!gInput.leftHeld) {
    if (gDrag) EndMapDrag();
    return;
  }
  // The press's own time is gone once a click handler has pumped the input.
  const bool heldLongEnough = platform::NowMs() - gInput.activationTime > kHoldMs;
  if (!heldLongEnough || gInput.dragOrigin.x <= 0 || gInput.pointer.x < 0) return;
  // If nothing was grabbed, each further tick tries again at the pointer's present position while
  // the button stays down.
  if (!gDrag) StartMapDrag();
  if (!gDrag) return;
  gDrag->Follow();
  gHoverText.clear();
  gRedrawPending = true;
}

bool IsMapDragRunning() { return gDrag != nullptr; }

// Units and directives are changed only in Drop, so destroying the drag leaves them as they were.
void CancelMapDrag() { gDrag.reset(); }

void DrawMapDragFeedback() {
  if (gDrag) gDrag->Draw();
}

}  // namespace qv
