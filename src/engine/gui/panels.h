#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gui/element_list.h"
#include "engine/gui/windows.h"

// Every screen is a panel: a window named by one character, whose build callback fills its element list (see
// builders.h) each time it opens or is invalidated.

namespace qv {

// A build or draw callback: nullptr, or a callable that takes the window index or nothing.
using PanelCallback = ClickHandler;
// Gets screen coordinates; answers kInputHandled or kInputPassedOn.
using PanelInputCallback = std::function<int(int window, int x, int y)>;

struct PanelLine {
  Point from;
  Point to;
  Color color;
};

struct PanelCircle {
  Point center;
  int radius;
  Color color;
};

struct EngGuiInfo_s {
  int window = 0;
  int key = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int requestedWidth = 0;  // 0 follows the screen
  int requestedHeight = 0;
  int centeredWidth = 1920;  // for OpenPanelCentered
  int centeredHeight = 1080;
  int layer = 0;
  int backgroundImage = -1;            // slot
  Color backgroundColor = 0xff000000;  // not filled when its alpha is 0
  int font = 0;                        // id; 0 keeps the current font

  std::unique_ptr<EngGui> elements;  // made by the first build
  std::optional<int> savedScrollX;
  std::optional<int> savedScrollY;
  std::array<Color, kStateCount> classColors{};
  ScrollBarStyle horizontalStyle;
  ScrollBarStyle verticalStyle;

  // In screen coordinates, drawn over the elements.
  std::vector<PanelLine> lines;
  std::vector<PanelCircle> circles;

  PanelCallback build;
  PanelCallback draw;  // under the elements
  PanelCallback drawAfter;
  PanelInputCallback pointer;
  PanelInputCallback click;

  Rect Bounds() const { return {x, y, x + width, y + height}; }
};

// A sort that is applied again whenever its window is built.
struct AutoSort_s {
  int window = 0;
  int column = 0;
  SortMode mode = SortMode::None;
  int direction = 0;
};

struct EngGuiData_c {
  std::vector<std::unique_ptr<EngGuiInfo_s>> panels;  // by window index; a record never moves
  ElementHit hovered;
  bool redrawPending = false;  // the main loop redraws and clears it
  int tooltipPanelKey = 0;
  int autoRow = 0;
  int autoRowColumn = 0;
  std::vector<AutoSort_s> sortRows;
  // Runs on a panel's list just before its build callback, to give it the look of the side in play.
  std::function<void(EngGui&)> styleHook;
};

extern EngGuiData_c gEngGuiData;
// The panel whose callback is running, to which the builders add.
extern EngGuiInfo_s* gCurrentPanel;

// A layer below 1 means 100, a width or height of 0 the screen's. Null without a window table.
EngGuiInfo_s* RegisterPanel(int key, PanelCallback build, int layer = 0, int x = 0, int y = 0, int width = 0,
                            int height = 0);
EngGuiInfo_s* FindPanel(int key);
EngGuiInfo_s* PanelOfWindow(int window);

// Shows the panel, building it if it was closed, and registers it first if need be. A negative x keeps its
// rectangle, a layer below 1 its layer.
EngGuiInfo_s* OpenPanel(int key, PanelCallback build = nullptr, int layer = 0, int x = -1, int y = -1, int width = 0,
                        int height = 0);
// Shows the panel centred by its centred size and reaching down to the bottom of the screen.
EngGuiInfo_s* OpenPanelCentered(int key, PanelCallback build = nullptr, int layer = 0);
void ClosePanel(int key);

// Each answers the panel, or null for an unknown key.
EngGuiInfo_s* SetPanelDrawCallback(int key, PanelCallback callback);
EngGuiInfo_s* SetPanelDrawAfterCallback(int key, PanelCallback callback);
EngGuiInfo_s* SetPanelInputCallback(int key, PanelInputCallback callback);
EngGuiInfo_s* SetPanelClickCallback(int key, PanelInputCallback callback);

// Names the panel whose drawing puts the hovered element's tooltip into gHoverText.
void SetTooltipPanel(int key);
// That tooltip; null when there is none.
const std::u16string* HoveredTooltip();
// A panel hears of the pointer only while it is over the panel, so the element under the pointer when it left for
// a place where no panel listens (a bar that a display has put out of use) is hovered no longer.
void ForgetHoverOutsideItsWindow(Point pointer);
// A box opened over the screen takes the pointer from the element under it, as if the pointer had left it: its
// tooltip is taken down and comes back only when the pointer moves onto it again.
void ForgetHoveredElement();
// Copies the panel's layer and rectangle into its window.
void SyncPanelWindow(int key);
// Moves and sizes the panel together with its window and the view of its list; meant for build callbacks.
void MovePanel(EngGuiInfo_s& panel, int x, int y, int width, int height);

// For the window table and the dispatch, by window index.
void BuildPanel(int window);
void DrawPanel(int window);
void SavePanelState(int window);
int PanelPointerMove(int window, int x, int y);
int PanelClick(int window, int x, int y);

}  // namespace qv
