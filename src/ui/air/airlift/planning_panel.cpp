// The side panel of air transport planning: a tab for each kind of transport, and under it the controls, the staging
// bases and the air groups of the selected kind's plan.

#include <memory>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/text/number_text.h"
#include "game/window_keys.h"
#include "ui/air/air_panels.h"
#include "ui/air/airlift/panel_rows.h"
#include "ui/map/map_focus.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"
#include "ui/widgets/tab_bar.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

constexpr int kPanelTop = 168;
constexpr int kTabsTop = 148;
constexpr int kTabIdBase = 10;
constexpr int kNameWidth = 115;
constexpr int kLastStagingRow = 50;
constexpr int kGroupPickBoxImage = 48970;
constexpr int kGroupStatusIcons = 19520;

// Set while StartAirTransportPlanning builds the panel, so that a call made from inside the build
// returns at once instead of clearing sections that are still in use.
bool gAirTransportPanelBusy = false;

// The height kept for the controls differs by kind; CreateSections shares what is left of the
// screen between the two lists. The last return serves a value outside the enum.
int ControlHeight(AirTransportKind kind) {
  switch (kind) {
    case AirTransportKind::Freight: return 120;
    case AirTransportKind::Unit: return 140;
    case AirTransportKind::Airborne: return 150;
  }
  return 120;
}

// A negative distance is shown as a dash; 0 is printed as a number.
void AddDistance(int x, int y, int distance, int placement) {
  const std::u16string text = distance < 0 ? std::u16string(u"-") : Format(u"%d", distance);
  PlaceTextElement(placement, x, y, text);
}

// One part of the panel, on a rectangle relative to the panel's corner.
class AirTransportSection {
 public:
  AirTransportSection(AirTransportMode& mode, Rect rect) : mode_(mode), rect_(rect) {}
  virtual ~AirTransportSection() = default;

  // BuildPanel calls Build, and BuildContent adds the elements. The split lets ScrollingSection
  // wrap the same content in a list of its own, while a plain section adds to the list in use and
  // so has nothing to do in Draw.
  virtual void Build(int x, int y) { BuildContent(x, y); }
  virtual void Draw() {}

 protected:
  virtual void BuildContent(int x, int y) = 0;
  void AddTopLine(int x, int y) const {
    AddLine(x + rect_.left, y + rect_.top + 2, x + rect_.right - 5, y + rect_.top + 2, GC_INACTIVE);
  }

  // Held by reference, so a section may not use it once the modes are discarded: the tab callback
  // clears Sections() first, and DrawAirTransportPanel draws nothing without modes.
  AirTransportMode& mode_;
  Rect rect_;
};

class AirTransportControlSection : public AirTransportSection {
 public:
  using AirTransportSection::AirTransportSection;

 private:
  void BuildContent(int x, int y) override {
    AddTopLine(x, y);
    const int left = x + rect_.left;
    DrawLaunchControls(mode_, left + 20, y + rect_.top + 5);
    DrawCargoList(mode_, {left + 20, left + 140, left + 180, left + 300}, y + rect_.top + 37);
  }
};

// A section whose rows scroll inside it, in an element list of its own.
class ScrollingSection : public AirTransportSection {
 public:
  ScrollingSection(AirTransportMode& mode, Rect rect) : AirTransportSection(mode, rect) { list_.Reserve(10); }

  void Build(int x, int y) override {
    DrawTextBoxInRect(list_, gCurrentPanel ? gCurrentPanel->window : 0, rect_.Moved(x, y));
    // While `rows` is in scope, the elements added by BuildContent go to list_ instead of the list
    // that was current; the old list is back when Build returns.
    const ScopedElementList rows(list_, {0, 0});
    BuildContent(x, y);
  }
  void Draw() override { list_.Draw(); }

 protected:
  // The rows from `top` to the section's bottom scroll.
  void SetRowsArea(int x, int y, int top) const {
    SetScrollArea(kScrollVertical, x + rect_.left, top, x + rect_.right, y + rect_.bottom);
  }

 private:
  EngGui list_;
};

class AirTransportStagingBaseSection : public ScrollingSection {
 public:
  using ScrollingSection::ScrollingSection;

 private:
  using Columns = std::array<int, 3>;

  void BuildContent(int x, int y) override {
    AddTopLine(x, y);
    const int left = x + rect_.left;
    const Columns columns{left + 20, left + 140, left + 300};
    const int y0 = y + rect_.top + 5;
    // Counts the rows used above the column header. With two cargo rows the title is row 0, the
    // selected base row 1, "Change staging base" row 5 and the header row 6. Without a selected
    // base the header is row 0.
    int headerRow = 0;
    if (const StagingBase* selected = mode_.FindStagingBase(mode_.stagingBase)) {
      SelectFont(FONT_HEADER_SMALL);
      AddText(columns[0], y0, u"Selected staging base");
      SelectFont(FONT_SMALL);
      DrawBaseRow(*selected, columns, y0 + kPlanRowHeight, false);
      const int cargoRows = DrawCargoUnits(*selected, columns, y0 + 37);
      AddSideSeparator(columns[0], y0 + kPlanRowHeight * (cargoRows + 3) - 1);
      SelectFont(FONT_HEADER_SMALL);
      AddText(columns[0], y0 + kPlanRowHeight * (cargoRows + 3), u"Change staging base");
      headerRow = cargoRows + 4;
    }
    SelectFont(FONT_HEADER);
    const int headerY = y0 + kPlanRowHeight * headerRow;
    AddText(columns[0], headerY, u"Air Base");
    AddText(columns[1], headerY, u"%s", mode_.KindLabel());
    AddText(columns[2], headerY, u"Rng");

    SelectFont(FONT_SMALL);
    int row = headerRow;
    for (const auto& base : mode_.stagingBases) {
      if (base->base == mode_.stagingBase) continue;
      ++row;
      DrawBaseRow(*base, columns, y0 + kPlanRowHeight * row, true);
      // row includes the rows above the header, so the limit covers the whole section: from header
      // row 0 at most 50 bases are listed, from header row 6 at most 44.
      if (row >= kLastStagingRow) break;
    }
    // The area starts below the header, so the header and the selected base stay in place while
    // the other bases scroll.
    SetRowsArea(x, y, headerY + kPlanRowHeight);
  }

  // The selected base is shown; the others are buttons that pick them.
  void DrawBaseRow(const StagingBase& base, const Columns& columns, int y, bool pickable) const {
    const int placement = pickable ? kPlaceScrolled : kPlaceFixed;
    const int symbol = PlanBaseSymbol(base.base);
    if (pickable) {
      AddScrollImage(symbol, columns[0] - 20, y);
      // The button copies the id, since the click comes after this build and the StagingBase may
      // be gone by then.
      const UnitId id = base.base;
      AddScrollTextButtonFitted(
          20000 + id, [id] { OnPickStagingBase(id); }, columns[0], y, kNameWidth, u"%s", FormatUnitNameIfKnown(id));
    } else {
      AddImage(symbol, columns[0] - 20, y);
      AddTextFitted(columns[0], y, kNameWidth, u"%s", FormatUnitNameIfKnown(base.base));
    }
    PlaceTextElement(placement, columns[1], y, FormatNumberGrouped(base.CargoAmount()));
    AddDistance(columns[2], y, base.distance, placement);
  }

  int DrawCargoUnits(const StagingBase& selected, const Columns& columns, int y) const {
    int rows = 0;
    int items = 0;
    for (const UnitId unit : selected.CargoUnits()) {
      // An item may take several rows, so the next one starts after the rows used so far plus 3
      // pixels for each item: after items of 2 and 1 rows, 3 row heights and 6 pixels down.
      rows += MakeCargoItem(mode_, unit, columns, y + kPlanRowHeight * rows + 3 * items);
      ++items;
    }
    return rows;
  }

  // Looks the mode up again at the click, as the one the button was built for may have been
  // discarded. The map is centred and redrawn even when there is no mode.
  static void OnPickStagingBase(UnitId base) {
    if (AirTransportMode* mode = SelectedAirTransportMode()) mode->PickStagingBase(base, false);
    CenterMapOnUnit(base);
    RedrawPlanningMap();
  }
};

class AirTrasnsportGroupSection : public ScrollingSection {
 public:
  using ScrollingSection::ScrollingSection;

 private:
  using Columns = std::array<int, 6>;

  void BuildContent(int x, int y) override {
    AddTopLine(x, y);
    const int left = x + rect_.left;
    const Columns columns{left + 20, left + 140, left + 180, left + 300, left + 335, left + 370};
    const int headerY = y + rect_.top + 5;
    SelectFont(FONT_HEADER);
    AddText(columns[0], headerY, u"Air Group");
    AddText(columns[1], headerY, u"Rdy");
    AddText(columns[2], headerY, u"Aircraft");
    AddText(columns[3], headerY, u"Rng");
    AddText(columns[4], headerY, u"Type");
    AddText(columns[5], headerY, u"Trav %%");

    const int first = headerY + kPlanRowHeight;
    int planned = 0;
    // Without a destination on the map the planned rows are left out and planned stays 0, which
    // puts the other groups two rows below `first`.
    if (IsHexOnMap(mode_.destination)) {
      SelectFont(FONT_SMALL);
      planned = DrawRows(true, columns, first);
    }
    SelectFont(FONT_HEADER_SMALL);
    DrawRows(false, columns, first + kPlanRowHeight * (planned + 2));
    SetRowsArea(x, y, first);
  }

  // Draws the groups in or out of the plan and returns the rows taken. Three planned groups fill
  // rows 0 to 2, the selection buttons row 4, and 5 is returned; BuildContent then starts the
  // other groups at row 7. With no planned group there are no buttons and the result is 0.
  int DrawRows(bool inPlan, const Columns& columns, int y) const {
    const TransportGroupList& groups = mode_.groups;
    int rows = 0;
    for (const transportGroupEntry_s& entry : groups.entries) {
      if ((entry.inPlan != 0) != inPlan) continue;
      DrawGroupRow(entry, columns, y + kPlanRowHeight * rows);
      ++rows;
    }
    if (!inPlan || rows < 1) return rows;
    SelectFont(FONT_HEADER_SMALL);
    const int buttonsY = y + kPlanRowHeight * (rows + 1);
    // A mixed selection offers both buttons. When everything is selected, the first is missing and
    // the second moves into its column.
    const bool offersAll = !groups.AllPlannedSelected();
    const bool offersNone = groups.AnyPlannedSelected();
    if (offersAll) AddScrollTextButton(103, OnSelectAllGroups, columns[0], buttonsY, u"Select ALL Air Groups");
    if (offersNone) {
      AddScrollTextButton(104, OnDeselectAllGroups, offersAll ? columns[2] : columns[0], buttonsY,
                          u"Deselect ALL Air Groups");
    }
    return rows + 2;
  }

  // What the group is doing: arriving, resting, training, reconnaissance or patrol, else by day or by night.
  static int StatusIcon(const airGroup_s& group) {
    constexpr int kIconOfState[] = {0, 3, 0, 0, 2, 1, 4};
    const int role = gAircraft.get(group.airType).type;
    // By default the state comes from nightFly: 0 gives state 3, 1 gives state 4. The tests below
    // replace it in order of precedence, so a group that is both delayed and resting counts as
    // delayed. A resting group has state 1, icon 3 and so image 19523.
    int state = group.nightFly + 3;
    if (group.delay >= 2) {
      state = 0;
    } else if (group.restPct > 0) {
      state = 1;
    } else if (group.trainPct > 0) {
      state = 2;
    } else if (role == kAircraftPatrol || role == kAircraftRecon) {
      state = 5;
    }
    // Keeps an unexpected nightFly value from reading outside the table.
    state = std::clamp(state, 0, static_cast<int>(std::size(kIconOfState)) - 1);
    return kGroupStatusIcons + kIconOfState[state];
  }

  void DrawGroupRow(const transportGroupEntry_s& entry, const Columns& columns, int y) const {
    const AirGroupId id = entry.group;
    const airGroup_s& group = gAirGroups.get(id);
    const aircraft_s& model = gAircraft.get(group.airType);
    if (entry.inPlan) {
      // The pick box images come in pairs by side: for side 0 the box is 48970 unselected and
      // 48972 selected, for side 1 it is 49020 and 49022.
      AddScrollImageButton(
          ImageSlotById(kGroupPickBoxImage + 2 * (25 * gGame.side + entry.selected)), 40000 + id,
          [id] { OnToggleTransportGroup(id); }, columns[0] - 20, y)
          .Tooltip(u"Select air group");
    } else {
      AddScrollImageById(StatusIcon(group), columns[0] - 23, y - 2);
    }
    AddScrollTextButtonFitted(
        60000 + id, [id] { OnShowTransportGroup(id); }, columns[0], y, kNameWidth, u"%s", FormatAirGroupName(id))
        .Tooltip(u"Show air group details");
    AddScrollText(columns[1], y, u"%d", group.ready);
    AddScrollTextFitted(columns[2], y, kNameWidth, u"%s", model.name);
    AddDistance(columns[3], y, entry.distance, kPlaceScrolled);
    AddScrollText(columns[4], y, u"%s", AirGroupTypeAbbrev(model.type));
    if (group.passenger > 0) {
      AddScrollText(columns[5], y, u"assigned");
    } else {
      AddScrollText(columns[5], y, u"%d %%", entry.travelPercent);
    }
  }

  static void OnSelectAllGroups() { SetAllSelected(true); }
  static void OnDeselectAllGroups() { SetAllSelected(false); }
  static void SetAllSelected(bool selected) {
    if (AirTransportMode* mode = SelectedAirTransportMode()) mode->groups.SetAllSelected(selected);
    // The lines on the map depend on the selection, so the map window has to be drawn again.
    InvalidateWindow(kWindowMap);
  }
  static void OnToggleTransportGroup(AirGroupId group) {
    if (AirTransportMode* mode = SelectedAirTransportMode()) mode->ToggleGroup(group);
    InvalidateWindow(kWindowMap);
  }
  static void OnShowTransportGroup(AirGroupId group) {
    gSelectedAirGroup = group;
    gAirUnitDetailMode = true;
    CenterMapOnUnit(gAirGroups.get(group).base);
    RedrawPlanningMap();
  }
};

// Recreated at every build of the panel, so their scroll positions go with them.
std::vector<std::unique_ptr<AirTransportSection>>& Sections() {
  static std::vector<std::unique_ptr<AirTransportSection>> sections;
  return sections;
}

// s is half the height left under the controls. On a screen 1080 high with h 120 it is 392: the
// controls take 0 to 115, the bases 120 to 527 and the groups 532 to 894. Counted from kPanelTop
// the last section ends at 1062, 18 above the screen's bottom.
void CreateSections(AirTransportMode& mode, int h) {
  const int panel = gSidePanelWidth;
  const int s = (ScreenHeight() - h - 175) / 2;
  auto& sections = Sections();
  sections.clear();
  sections.push_back(std::make_unique<AirTransportControlSection>(mode, Rect{0, 0, panel, h - 5}));
  sections.push_back(std::make_unique<AirTransportStagingBaseSection>(mode, Rect{0, h, panel, h + s + 15}));
  sections.push_back(std::make_unique<AirTrasnsportGroupSection>(mode, Rect{0, h + s + 20, panel, h - 10 + 2 * s}));
}

void BuildPanel(AirTransportMode& mode, int x, int y) {
  CreateSections(mode, ControlHeight(mode.Kind()));
  {
    // Choosing the groups may show a message, which must not leave its panel as the one being built.
    const ScopedValue panel(gCurrentPanel);
    // Has to come before the sections are built, because they draw the plan as this leaves it.
    mode.PrepareForPanel();
  }
  for (const auto& section : Sections()) section->Build(x, y);
}

// Another kind of transport always starts from a fresh plan.
void OnAirTransportTab(int id) {
  const bool active = id == kTabIdBase + gAirTransportModeIndex;
  if (!active) {
    // The sections hold references to the modes, so they go first.
    Sections().clear();
    DiscardAirTransportModes();
  }
  gAirTransportModeIndex = static_cast<std::uint8_t>(id - kTabIdBase);
  InvalidateWindow(kWindowMap);
  InvalidateWindow(kWindowTopBar);
}

void DrawAirTransportTabs(int x, int y) {
  CrTabBar bar{.currentId = kTabIdBase + gAirTransportModeIndex, .select = OnAirTransportTab};
  for (int i = 0; i < static_cast<int>(gAirTransportModes.size()); ++i)
    bar.tabs.push_back({kTabIdBase + i, gAirTransportModes[i]->Name()});
  bar.x = x;
  bar.y = y;
  bar.font = FONT_HEADER;
  bar.minimumWidth = 120;
  bar.lineLeft = x - 5;
  bar.lineRight = ScreenWidth() - 5;
  DrawCrTabBar(bar);
}

}  // namespace

// Makes sure the modes exist, resets their plans when asked to, then builds the selected kind's
// panel and the tabs above it. Without a selected mode the tabs are still drawn.
void StartAirTransportPlanning() {
  if (gAirTransportPanelBusy) return;
  CreateAirTransportModes();
  const ScopedValue busy(gAirTransportPanelBusy, true);
  if (gAirTransportReset) {
    for (const auto& mode : gAirTransportModes) mode->ResetPlan();
    gAirTransportReset = false;
  }
  SelectFont(FONT_HEADER);
  const int x = ScreenWidth() - gSidePanelWidth;
  if (AirTransportMode* mode = SelectedAirTransportMode()) BuildPanel(*mode, x, kPanelTop);
  DrawAirTransportTabs(x, kTabsTop);
}

void DrawAirTransportPanel() {
  // Modes can be discarded elsewhere while the sections remain, as a map click outside planning
  // does; this check keeps the lists from being drawn without a plan behind them.
  if (gAirTransportModes.empty()) return;
  for (const auto& section : Sections()) section->Draw();
}

std::u16string AirTransportModeName() {
  // Between a change of tab and the next build of the panel there are no modes, but the tab is known.
  return std::u16string(AirTransportKindName(static_cast<AirTransportKind>(gAirTransportModeIndex)));
}

}  // namespace qv
