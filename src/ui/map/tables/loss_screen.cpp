/*
 * Runs the loss display: a tab bar over three tables, a scrolling list on the left and totals on
 * the right. BuildLossDisplayWindow prepares the list, then calls the current tab's function,
 * which fills both halves; DrawLossDisplayWindow draws the frames and the list over them. The
 * chosen tab, the phase filter and the list outlive a build, so clicks change that state and ask
 * for a refresh.
 */
#include "ui/map/tables/loss_screen.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "ui/map/tables/loss_tables.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/tab_bar.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

// The function gets the list for its rows and the height of a line in it. The flag decides whether
// the phase filters appear below the totals.
struct LossTab {
  std::u16string_view title;
  void (*show)(EngGui& list, int lineHeight);
  bool filtered;  // by phase
};
// The position in this table is the value of gLossesTab, and the buttons get ids 10, 11 and 12
// from it. SelectLossesRow subtracts the first id to get back.
constexpr LossTab kTabs[] = {
    {u"Ground Losses", ShowGroundLossesTable, true},
    {u"Air Losses", ShowAirLossesTable, true},
    {u"Destroyed Units", ShowDestroyedUnitsTable, false},
};
constexpr int kFirstTabId = 10;

struct PhaseFilter {
  std::u16string_view label;
  int x;
  int aboveBottom;
};
// By slot of the turn's statistics.
constexpr PhaseFilter kPhaseFilters[kStatSlots] = {
    {u"Since Last Turn", 610, 65},      {u"Axis Logistics Phase", 810, 65},    {u"Axis Air Phase", 810, 45},
    {u"Axis Action Phase", 810, 25},    {u"Soviet Logistics Phase", 1010, 65}, {u"Soviet Air Phase", 1010, 45},
    {u"Soviet Action Phase", 1010, 25},
};
// Filter ids run upwards from here by slot, clear of the tab ids.
constexpr int kFirstFilterId = 100;

int gLossesTab = 0;

// A single list, made on first use and kept, so that its scroll position survives the rebuild
// after a click.
EngGui& RowList() {
  static EngGui list;
  return list;
}

void CloseLossDisplay() {
  CloseGameWindows();
  ReturnToMap(kWindowLosses);
}

void SelectLossesRow(int id) {
  gLossesTab = id - kFirstTabId;
  // The old offset belonged to the other tab's rows, so the new tab starts at its top.
  RowList().vertical.offset = 0;
  // A wheel turn that the last tab's list had no room to take was meant for it, not for the new tab's rows.
  gInput.wheelDelta = 0;
  RefreshScreen(kWindowLosses);
}

void SelectLossPhaseFilter(int slot) {
  gLossesPhaseFilter = slot;
  RefreshScreen(kWindowLosses);
}

void ShowLossesSummary(int width) {
  CrTabBar bar;
  for (int id = kFirstTabId; const LossTab& tab : kTabs) bar.tabs.push_back({id++, std::u16string(tab.title)});
  bar.currentId = kFirstTabId + gLossesTab;
  bar.select = SelectLossesRow;
  bar.x = 140;
  bar.y = 24;  // its base line lies on the frames below
  bar.font = FONT_HEADER;
  bar.minimumWidth = 130;
  DrawCrTabBar(bar);

  SelectFont(FONT_MEDIUM);
  const ElementRef title = AddTextCentered((width - 510) / 2 + 570, 20, kTabs[gLossesTab].title);
  // Placed from the title's measured right edge, so it moves with the length of the tab's name.
  AddMetricsButton(title.Bounds().right + 10, 15, [] { OpenMetricsScreen(kMetricsLosses); });
}

void ShowLossesPhaseFilters(int bottom) {
  SelectFont(FONT_MEDIUM);
  const ElementRef heading = AddText(kLossTotalsX, bottom - 95, u"Current Turn Losses Filters");
  // The colour warns that the figures cover one phase only; with all slots chosen the heading
  // stays plain and no button is marked.
  if (gLossesPhaseFilter != kAllStatSlots) heading.Color(GC_FILTER_ON);
  SelectFont(FONT_SMALL);
  for (int slot = 0; slot < kStatSlots; ++slot) {
    const PhaseFilter& filter = kPhaseFilters[slot];
    const int y = bottom - filter.aboveBottom;
    AddRadioButton(filter.x, y, slot == gLossesPhaseFilter, [slot] {
      SelectLossPhaseFilter(slot);
    }).WithId(kFirstFilterId + slot);
    AddText(filter.x + 25, y, filter.label);
  }
}

}  // namespace

// The list's rectangle is shifted by the window's corner, while the other elements are placed
// relative to the window.
void BuildLossDisplayWindow(int window) {
  BeginFullScreen(window);
  const Rect area = GetWindowGeometry(window);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  // First, since it takes the window's keys away.
  DrawTextBoxInRect(RowList(), window, Rect{10, kLossListTop, kLossListRight, height - 20}.Moved(area.left, area.top));
  RowList().SetScrollBars(kScrollVertical);

  AddScreenExitButton(CloseLossDisplay, u"Exit Loss Display.");
  ShowLossesSummary(width);
  const LossTab& tab = kTabs[gLossesTab];
  // Runs after the list has been set up, since the table adds its rows to it.
  tab.show(RowList(), SelectLineFont(FONT_SMALL));
  if (tab.filtered) ShowLossesPhaseFilters(height);
  // The scrolling part of the right half ends 110 pixels above the bottom, just over the filter
  // heading at 95.
  SetScrollArea(kScrollVertical, 580, kLossListTop, width - 20, height - 110);
}

// The frames come first, because the rows are drawn on top of them.
void DrawLossDisplayWindow(int window) {
  constexpr int kEdge = PanelFrames::kEdge;
  const Rect area = GetWindowGeometry(window);
  PanelFrames(window, FramePicture(kFrameLosses))
      .Part(571, 50)
      .Part(571, area.bottom - area.top - 100)
      .Part(kEdge, 50, 560);
  RowList().Draw();
}

}  // namespace qv
