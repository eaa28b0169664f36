/*
 * Keeps one record per panel in gEngGuiData.panels, indexed by window, and runs the callbacks
 * stored in it. Registering or opening a panel fills the record and copies its rectangle and layer
 * into the window. BuildPanel then has the build callback refill the element list, DrawPanel
 * paints the result in layers, and the pointer functions hand input to the panel's own callback or
 * else to the text fields. SavePanelState keeps the scroll offsets that the next BuildPanel
 * restores, so it has to come first when an open panel is rebuilt.
 */
#include "engine/gui/panels.h"

#include <algorithm>
#include <utility>

#include "engine/dialogs/text_fields.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/key_controls.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"

namespace qv {
namespace {

constexpr int kDefaultLayer = 100;

int gPanelCallDepth = 0;

// Makes a panel current for one of its callbacks. When that happens inside another panel's callback (a build that
// redraws, or invalidates a second panel), the outer panel is current again afterwards.
class [[nodiscard]] PanelCall {
 public:
  explicit PanelCall(EngGuiInfo_s& panel) : outer_(std::exchange(gCurrentPanel, &panel)) { ++gPanelCallDepth; }
  PanelCall(const PanelCall&) = delete;
  PanelCall& operator=(const PanelCall&) = delete;
  ~PanelCall() {
    // The outermost call restores nothing: its panel and clip window stay current after the
    // callback returns. Only a nested call puts back what it found.
    if (--gPanelCallDepth == 0) return;
    gCurrentPanel = outer_;
    SetClipWindow(clipWindow_);
  }

 private:
  EngGuiInfo_s* outer_;
  // Read as the object is made, so a PanelCall has to be created before SetClipWindow selects the
  // new window; otherwise the outer window would be lost.
  int clipWindow_ = ClipWindow();
};

// The panel must already be in the table under its key, because SyncPanelWindow looks it up there.
// The requested size stays as registered: a panel registered with width 0 takes the full screen
// width again when the screen size changes, even if it was made narrower here.
void SetGeometry(EngGuiInfo_s& panel, int x, int y, int width, int height) {
  panel.x = x;
  panel.y = y;
  panel.width = width != 0 ? width : ScreenWidth();
  panel.height = height != 0 ? height : ScreenHeight();
  SyncPanelWindow(panel.key);
}

// A given layer goes to the window only and is not stored in the panel, so a later call without
// one falls back to the panel's own layer.
EngGuiInfo_s* Show(EngGuiInfo_s& panel, int layer) {
  SetWindowState(panel.window, layer >= 1 ? layer : panel.layer);
  gEngGuiData.redrawPending = true;
  return &panel;
}

// Serves the four setters below through a pointer to member. The new callback replaces the one in
// the slot; for an unknown key it is dropped.
template <typename Callback>
EngGuiInfo_s* SetCallback(int key, Callback EngGuiInfo_s::*slot, Callback callback) {
  EngGuiInfo_s* panel = FindPanel(key);
  if (panel) panel->*slot = std::move(callback);
  return panel;
}

EngGui& PrepareList(EngGuiInfo_s& panel) {
  if (!panel.elements) panel.elements = std::make_unique<EngGui>();
  EngGui& list = *panel.elements;
  list.Reset(panel.window, GetWindowClipRect(panel.window));
  list.classColors = panel.classColors;
  list.horizontal.style = panel.horizontalStyle;
  list.vertical.style = panel.verticalStyle;
  // Runs after the panel's own colours and bar styles are copied in, so the hook can override
  // them.
  if (gEngGuiData.styleHook) gEngGuiData.styleHook(list);
  return list;
}

// If several entries name the window, each is applied in turn and the fields of the last one
// remain.
void ApplyRememberedSorts(EngGui& list) {
  for (const AutoSort_s& sort : gEngGuiData.sortRows) {
    if (sort.window != list.window) continue;
    list.sortDirection = sort.direction;
    list.sortColumn = sort.column;
    list.sortMode = sort.mode;
    list.ComputeSortKeys();
  }
}

void ShowHoveredTooltip() {
  if (const std::u16string* text = HoveredTooltip()) gHoverText = *text;
}

void TrackHoveredElement(int x, int y) {
  const ElementHit hit = ElementHitTest(x, y);
  ElementHit& hovered = gEngGuiData.hovered;
  // A move within the same element counts as a change too, since the position is part of the hit.
  // A move across empty ground does not, which spares a redraw.
  if (hit.id != hovered.id || (hit && (x != hovered.x || y != hovered.y))) {
    hovered = hit;
    gEngGuiData.redrawPending = true;
  }
}

}  // namespace

EngGuiData_c gEngGuiData;
EngGuiInfo_s* gCurrentPanel = nullptr;

const std::u16string* HoveredTooltip() {
  const ElementHit& hovered = gEngGuiData.hovered;
  // The hit is kept between pointer moves, so its window may have closed or its list gone since;
  // both are checked before the list is compared with that of the menu.
  if (!hovered || GetWindowShown(hovered.window) <= 0 || !IsLiveList(hovered.list)) return nullptr;
  const DropDownMenu* menu = OpenDropDown();
  if (!menu || menu->RowElements() != hovered.list) return FindTooltipText(hovered.window, hovered.id);
  if (hovered.id >= kInputTaken || std::cmp_greater_equal(hovered.index, menu->Rows().size())) return nullptr;
  // A row of an open drop-down list has no registered tooltip: its own label serves as one, and
  // only if the row shows an image.
  const DropDownMenu::Row& row = menu->Rows()[hovered.index];
  return row.image != 0 ? &row.label : nullptr;
}

void ForgetHoverOutsideItsWindow(Point pointer) {
  ElementHit& hovered = gEngGuiData.hovered;
  // The rows of an open drop-down list may reach beyond the window that owns them.
  if (!hovered || IsOverOpenDropDown(pointer.x, pointer.y)) return;
  if (GetWindowGeometry(hovered.window).Contains(pointer)) return;
  hovered = {};
  gEngGuiData.redrawPending = true;
}

void ForgetHoveredElement() {
  if (!gEngGuiData.hovered) return;
  gEngGuiData.hovered = {};
  gEngGuiData.redrawPending = true;
}

EngGuiInfo_s* RegisterPanel(int key, PanelCallback build, int layer, int x, int y, int width, int height) {
  const int window = AttachPanelWindow(key);
  if (window < 1) return nullptr;
  // Grows the table to the window table's size before it is indexed. The records are held by
  // pointer, so growth leaves their addresses valid.
  gEngGuiData.panels.resize(WindowSlotCount());
  std::unique_ptr<EngGuiInfo_s>& panel = gEngGuiData.panels[window];
  // A record that exists already is overwritten in place, so pointers to it stay good. Only its
  // element list is carried over; callbacks set later, saved scroll offsets, lines and colours go
  // back to their defaults.
  if (!panel) panel = std::make_unique<EngGuiInfo_s>();
  *panel = {.window = window,
            .key = key,
            .requestedWidth = width,
            .requestedHeight = height,
            .layer = layer >= 1 ? layer : kDefaultLayer,
            .elements = std::move(panel->elements),
            .build = std::move(build)};
  FillPanelColors(panel->classColors);
  SetGeometry(*panel, x, y, width, height);
  return panel.get();
}

EngGuiInfo_s* FindPanel(int key) { return PanelOfWindow(FindWindowIndex(key)); }

EngGuiInfo_s* PanelOfWindow(int window) {
  // The table grows only in RegisterPanel, so a window made since then can lie past its end.
  return window >= 1 && window < std::ssize(gEngGuiData.panels) ? gEngGuiData.panels[window].get() : nullptr;
}

EngGuiInfo_s* OpenPanel(int key, PanelCallback build, int layer, int x, int y, int width, int height) {
  EngGuiInfo_s* panel = FindPanel(key);
  // The build callback is used only here: a panel that is registered already keeps the one it has.
  // A negative position becomes 0.
  if (!panel) panel = RegisterPanel(key, std::move(build), layer, std::max(x, 0), std::max(y, 0), width, height);
  if (!panel) return nullptr;
  CloseAllTextFields();
  if (x >= 0) SetGeometry(*panel, x, y, width, height);
  SyncPanelWindow(key);
  // Its build callback may know a place for it that fits.
  if (panel->build && (panel->Bounds().right > ScreenWidth() || panel->Bounds().bottom > ScreenHeight())) {
    InvalidateWindow(key);
    RedrawAllWindows(1, true);
  }
  return Show(*panel, layer);
}

EngGuiInfo_s* OpenPanelCentered(int key, PanelCallback build, int layer) {
  EngGuiInfo_s* panel = FindPanel(key);
  if (!panel) panel = RegisterPanel(key, std::move(build), layer);
  if (!panel) return nullptr;
  CloseAllTextFields();
  // On a 2560 by 1440 screen the default 1920 by 1080 gives x 320, y 180 and a height of 1260,
  // down to the bottom edge. On a smaller screen the size is cut to the screen and x and y become
  // 0.
  const int width = std::min(ScreenWidth(), panel->centeredWidth);
  const int y = (ScreenHeight() - std::min(ScreenHeight(), panel->centeredHeight)) / 2;
  SetGeometry(*panel, (ScreenWidth() - width) / 2, y, width, ScreenHeight() - y);
  if (IsWindowOpen(key)) {  // Showing it again would not build it in its new place.
    // Saving first keeps the scroll position and removes the window's key controls, which the
    // build callback may add again.
    SavePanelState(panel->window);
    BuildPanel(panel->window);
  }
  return Show(*panel, layer);
}

void ClosePanel(int key) {
  const EngGuiInfo_s* panel = FindPanel(key);
  if (!panel) return;
  SetWindowState(panel->window, 0);
  if (panel->elements && !IsWindowOpen(key)) panel->elements->Clear();
}

EngGuiInfo_s* SetPanelDrawCallback(int key, PanelCallback callback) {
  return SetCallback(key, &EngGuiInfo_s::draw, std::move(callback));
}

EngGuiInfo_s* SetPanelDrawAfterCallback(int key, PanelCallback callback) {
  return SetCallback(key, &EngGuiInfo_s::drawAfter, std::move(callback));
}

EngGuiInfo_s* SetPanelInputCallback(int key, PanelInputCallback callback) {
  return SetCallback(key, &EngGuiInfo_s::pointer, std::move(callback));
}

EngGuiInfo_s* SetPanelClickCallback(int key, PanelInputCallback callback) {
  return SetCallback(key, &EngGuiInfo_s::click, std::move(callback));
}

void SetTooltipPanel(int key) { gEngGuiData.tooltipPanelKey = key; }

void SyncPanelWindow(int key) {
  const EngGuiInfo_s* panel = FindPanel(key);
  if (!panel) return;
  WindowByIndex(panel->window)->layer = panel->layer;
  SetWindowPosition(key, panel->x, panel->y);
  SetWindowSize(key, panel->width, panel->height);
}

void MovePanel(EngGuiInfo_s& panel, int x, int y, int width, int height) {
  SetGeometry(panel, x, y, width, height);
  // PrepareList set the view before the build callback ran, so a callback that moves its panel has
  // to replace it. The window must have its new rectangle by then.
  if (panel.elements) panel.elements->SetViewRect(GetWindowClipRect(panel.window));
}

void BuildPanel(int window) {
  EngGuiInfo_s* panel = PanelOfWindow(window);
  if (!panel) return;
  CloseAllTextFields();
  const PanelCall call(*panel);
  SetClipWindow(window);
  ClearWindowLists(window);
  ClearTooltipEntries(window);
  if (panel->font != 0) SelectFont(panel->font);
  EngGui& list = PrepareList(*panel);
  // Row numbering starts afresh with each build.
  gEngGuiData.autoRow = 0;

  const ScopedElementList target(list);
  panel->build(window);

  // Sorting and scrolling need the finished elements, so they follow the callback. The saved
  // offsets are not cleared: a rebuild without SavePanelState before it returns to the position
  // saved last.
  if (list.keepsSort) ApplyRememberedSorts(list);
  if (panel->savedScrollX) list.ScrollTo(kScrollHorizontal, *panel->savedScrollX);
  if (panel->savedScrollY) list.ScrollTo(kScrollVertical, *panel->savedScrollY);
  list.UpdateLayout();
  // The ids of the old elements may now name others, so the help shown is that of what now lies under the pointer.
  if (gEngGuiData.hovered.window == window) TrackHoveredElement(gInput.pointer.x, gInput.pointer.y);
}

// Paints from back to front: background, draw callback, elements, circles, lines, drawAfter
// callback, text fields, and last an open drop-down list. Changing the order changes what covers
// what.
void DrawPanel(int window) {
  EngGuiInfo_s* panel = PanelOfWindow(window);
  if (!panel) return;
  const PanelCall call(*panel);
  SetClipWindow(window);
  const Rect clip = GetWindowClipRect(window);
  if (AlphaOf(panel->backgroundColor) != 0) FillRect(clip, panel->backgroundColor);
  if (panel->backgroundImage > 0) DrawImage(panel->backgroundImage, panel->x, panel->y, &clip);
  if (panel->font != 0) SelectFont(panel->font);

  panel->draw(window);
  // There is no list before the first build.
  if (panel->elements) panel->elements->Draw();
  for (const auto& [center, radius, color] : panel->circles) DrawCircle(center.x, center.y, radius, color, &clip);
  for (const auto& [from, to, color] : panel->lines) DrawLine(from.x, from.y, to.x, to.y, color, &clip);
  panel->drawAfter(window);

  // The hover text is refreshed only when this one panel is drawn.
  if (panel->key == gEngGuiData.tooltipPanelKey) ShowHoveredTooltip();
  DrawTextFields(window);
  if (OpenDropDown() && OpenDropDown()->Owner().window == window) OpenDropDown()->DrawList();
}

void SavePanelState(int window) {
  EngGuiInfo_s* panel = PanelOfWindow(window);
  if (!panel) return;
  if (GetWindowShown(window) <= 0) ClearWindowLists(window);
  ClearTooltipEntries(window);
  if (panel->elements) {
    panel->savedScrollX = panel->elements->horizontal.offset;
    panel->savedScrollY = panel->elements->vertical.offset;
  }
  RemoveControls(0, window);
  // The active field has to be committed while it is still open, hence before all are closed.
  CommitActiveTextField(false);
  CloseAllTextFields();
}

int PanelPointerMove(int window, int x, int y) {
  EngGuiInfo_s* panel = PanelOfWindow(window);
  if (!panel) return kInputPassedOn;
  TrackHoveredElement(x, y);
  const PanelCall call(*panel);
  // A panel with its own callback replaces the text field handling, not adds to it. The test is
  // needed because calling an empty std::function throws.
  return panel->pointer ? panel->pointer(window, x, y) : TextFieldHover(window, x, y);
}

int PanelClick(int window, int x, int y) {
  EngGuiInfo_s* panel = PanelOfWindow(window);
  if (!panel) return kInputPassedOn;
  const PanelCall call(*panel);
  return panel->click ? panel->click(window, x, y) : TextFieldClick(window, x, y);
}

}  // namespace qv
