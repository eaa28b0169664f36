/*
 * Keeps one table of controls that answer to a key or to the pointer, and draws them.
 * InitMenuSystem has to set the capacity first, since until then nothing can be added. A record is
 * prepared by InitControlRecord, then stored, bound to the clip window and optionally drawn by
 * AddControlRecord; lookups by key or point return pointers into the table. An id of 0 marks a
 * free slot, and a negative id a control that is drawn but takes no input.
 */
#include "engine/gui/key_controls.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/control_input.h"
#include "engine/gui/windows.h"

namespace qv {
namespace {

struct keyControlTable_s {
  std::vector<keyControl_s> records;  // up to the highest slot in use; never reallocated
  int capacity = 0;
  Point cursor;  // where a control added with x = -1 goes
  int minimumLabelWidth = 90;
};

keyControlTable_s gKeyControls;

// The first match in slot order wins, so of two overlapping controls the one in the lower slot
// gets the pointer.
template <typename Test>
keyControl_s* FindControl(Test test) {
  const auto found = std::ranges::find_if(gKeyControls.records, test);
  return found == gKeyControls.records.end() ? nullptr : &*found;
}

// A control with window 0 serves every window.
bool Serves(const keyControl_s& control, int window) {
  return control.id > 0 && (control.window == 0 || control.window == window);
}

int LowerCase(int key) { return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key; }

bool MatchesKey(const keyControl_s& control, int key) {
  // Letters match in either case, so a control on Q also answers to q. Escape reaches the control
  // with kEscapeControlId whatever its own key is.
  return LowerCase(control.key) == LowerCase(key) || (key == kKeyEscape && control.id == kEscapeControlId);
}

bool FitsClipVertically(const keyControl_s& control) {
  // With a clip from 100 to 200, a control from 190 to 210 does not fit: it takes no pointer and
  // its image is not drawn, while its fill and label are drawn cut.
  return !control.clip || (control.rect.top >= control.clip->top && control.rect.bottom <= control.clip->bottom);
}

bool IsUnder(const keyControl_s& control, Point point) {
  return !control.hidden && control.rect.Contains(point) && FitsClipVertically(control) &&
         (!control.clip || control.clip->Contains(point));
}

bool IsDrawn(const keyControl_s& control) {
  // A control whose window index leads to no window does not count as hidden.
  const bool windowHidden = WindowByIndex(control.window) && GetWindowShown(control.window) <= 0;
  return control.id != 0 && !control.hidden && !windowHidden && control.rect.left < kOffScreen;
}

Point LabelPosition(const keyControl_s& control) {
  if (!control.imageControl) return control.textPosition;
  const Rect& rect = control.rect;
  // A label 30 wide on an image from 100 to 180 starts at (280 - 30) / 2 = 125.
  return {(rect.left + rect.right - TextWidth(control.label)) / 2, (rect.top + rect.bottom - TextHeight()) / 2};
}

}  // namespace

bool InitMenuSystem(int capacity) {
  // A second call fails until FreeKeyControls has reset the capacity.
  if (gKeyControls.capacity > 0 || capacity < 1) return false;
  gKeyControls.capacity = capacity;
  // AddControlRecord never goes past this capacity, so adding a control does not move the others.
  gKeyControls.records.reserve(capacity);
  return true;
}

// Also resets the cursor and returns the minimum label width to 90.
void FreeKeyControls() { gKeyControls = {}; }

void SetMinimumLabelWidth(int width) { gKeyControls.minimumLabelWidth = width; }

bool AddKeyControl(int id, int x, int y, int key, ClickHandler handler, std::u16string label) {
  keyControl_s control = InitControlRecord(id != 0 ? id : NextFreeControlId(), x, y, 0, std::move(label));
  control.key = key;
  control.handler = std::move(handler);
  return AddControlRecord(std::move(control), true) >= 0;
}

keyControl_s InitControlRecord(int id, int x, int y, int firstImageId, std::u16string label) {
  keyControl_s control{.label = std::move(label), .id = id, .state = id > 0 ? kStateNormal : kStateDisabled};
  // An x of -1 takes both coordinates from the cursor, and y is ignored.
  control.textPosition = x == -1 ? gKeyControls.cursor : Point{x, y};
  for (int state = 0; state < kStateCount && firstImageId > 0; ++state) {
    // State images have consecutive ids: from 50, state 2 looks up 52. A state without an image
    // keeps the record's default.
    if (const int slot = ImageSlotById(firstImageId + state); slot > 0) control.stateImages[state] = slot;
  }

  Size size;
  if (const int image = control.stateImages[kStateNormal]; image > 0) {
    control.imageControl = true;
    size = {ImageWidth(image), ImageHeight(image)};
  } else if (!control.label.empty()) {
    control.filled = true;
    // With a space 5 wide and a minimum of 90, a label of 60 gives a width of 90 and one of 100
    // gives 105.
    size = {std::max(TextWidth(control.label) + TextWidth(u" "), gKeyControls.minimumLabelWidth), TextHeight()};
  }
  control.rect = Rect::FromSize(control.textPosition.x, control.textPosition.y, size.width, size.height);
  return control;
}

int AddControlRecord(keyControl_s control, bool draw) {
  std::vector<keyControl_s>& records = gKeyControls.records;
  // Freed slots are reused only once the table has grown to its capacity.
  keyControl_s* slot = std::ssize(records) < gKeyControls.capacity
                           ? &records.emplace_back()
                           : FindControl([](const keyControl_s& record) { return record.id == 0; });
  if (!slot) return -1;
  *slot = std::move(control);
  if (slot->id < 0) slot->state = kStateDisabled;
  slot->window = ClipWindow();
  // The next control placed by the cursor goes below this one, with the same left edge.
  gKeyControls.cursor = {slot->rect.left, slot->rect.bottom + 1};
  if (draw) DrawControl(*slot, false);
  return static_cast<int>(slot - records.data());
}

int NextFreeControlId() {
  int highest = 0;
  for (const keyControl_s& control : gKeyControls.records) highest = std::max(highest, control.id);
  // Gaps are not filled: after 1, 2 and 7 comes 8.
  return highest + 1;
}

void RemoveControls(int id, int window) {
  std::vector<keyControl_s>& records = gKeyControls.records;
  // Id 0 stands for all ids and a negative window for all windows. Only free slots at the end are
  // dropped; erasing others would shift the indices that AddControlRecord returned.
  for (keyControl_s& control : records) {
    if ((id == 0 || control.id == id) && (window < 0 || control.window == window)) control.id = 0;
  }
  while (!records.empty() && records.back().id == 0) records.pop_back();
}

keyControl_s* FindControlByKey(int key, int window) {
  if (key == 0) return nullptr;
  return FindControl([=](const keyControl_s& control) { return Serves(control, window) && MatchesKey(control, key); });
}

keyControl_s* ControlAt(Point point, int window) {
  return FindControl([=](const keyControl_s& control) { return Serves(control, window) && IsUnder(control, point); });
}

bool HoverControls(Point point, int window) {
  const keyControl_s* hovered = ControlAt(point, window);
  if (GuiWindow_s* slot = WindowByIndex(window)) slot->hoveredControl = hovered ? hovered->id : 0;
  bool changed = false;
  for (keyControl_s& control : gKeyControls.records) {
    // A control of another window under the point keeps its state; one that the point has left
    // loses its highlight even if it belongs elsewhere.
    if (!Serves(control, window) && IsUnder(control, point)) continue;
    if (ChangeStateBit(control.state, kStateHovered, &control == hovered)) {
      DrawControl(control, false);
      changed = true;
    }
  }
  return changed;
}

void SetControlState(int id, int state, bool present) {
  keyControl_s* control = FindControl([=](const keyControl_s& record) { return record.id == id; });
  // The range check protects the lookups by state in DrawControl, where `at` throws on a bad
  // index.
  if (!control || state < 0 || state >= kStateCount) return;
  control->state = state;
  DrawControl(*control, present);
}

void DrawControl(keyControl_s& control, bool present, const Rect* clip) {
  if (!IsDrawn(control)) return;
  if (control.preDraw) control.preDraw(control);
  Rect limits = clip ? *clip : GetWindowClipRect(control.window);
  // The narrowed clip is stored, so IsUnder then tests the pointer against the limits used for
  // drawing. A clip passed by the caller replaces the control's own and changes nothing in the
  // record.
  if (!clip && control.clip) limits = *(control.clip = control.clip->Intersection(limits));

  const int image = control.stateImages.at(control.state);
  if (image > 0 && FitsClipVertically(control)) DrawImage(image, control.rect.left, control.rect.top, &limits);
  if (control.filled) FillRect(control.rect, control.stateFills.at(control.state), &limits);
  const Point label = LabelPosition(control);
  DrawGlyphText(label.x, label.y, 0, control.label, &limits);
  if (present) PresentFrame();
}

}  // namespace qv
