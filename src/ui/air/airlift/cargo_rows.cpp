// The control section's rows and the cargo units of a staging base.

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/window_keys.h"
#include "ui/air/airlift/panel_rows.h"
#include "ui/map/map_focus.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/widgets/small_counters.h"

namespace qv {
namespace {

constexpr int kUnitPickBoxImage = 48960;
constexpr int kSeparatorGap = 20;

// What a load and a capacity read as on the panel: loads of 500 pounds, shown as tons.
int Shown(int load) { return load / 4; }

// The top of the row that lies `rows` rows below y: RowsAt(100, 2) is 132.
int RowsAt(int y, int rows) { return y + kPlanRowHeight * rows; }

// Draws what is carried and returns the rows used: two for an airborne unit, whose second row is
// its preparation, and one for any other. The choice goes by the object's real type, so
// DrawLoadLines serves both kinds of cargo.
int DrawCargoLines(const TransportUnit& cargo, int x1, int x2, int y) {
  if (const auto* airborne = dynamic_cast<const AirborneUnit*>(&cargo)) {
    DrawLabelFormattedValue(x1, x2, y, u"Airdrop", u"%s", FormatUnitName(cargo.unit));
    const ElementRef prep =
        DrawLabelFormattedValue(x1, x2, RowsAt(y, 1), u"Airborne Prep", u"%d %%", gUnits.get(cargo.unit).paraPrep);
    if (!airborne->IsReady()) {
      prep.Color(GC_WARNING);
      AddText(prep.Bounds().right + 20, RowsAt(y, 1), u"not ready for airborne mission").Color(GC_WARNING);
    }
    return 2;
  }
  DrawLabelFormattedValue(x1, x2, y, u"Transport", u"%s", FormatUnitName(cargo.unit));
  return 1;
}

// Adds the load row, and a sorties row where one applies, below the cargo's own rows. The result
// counts them all, so that callers can place the next row with RowsAt.
int DrawLoadLines(const TransportUnit& cargo, int x1, int x2, int y) {
  const int rows = DrawCargoLines(cargo, x1, x2, y);
  const int load = UnitLoadCost(cargo.unit, true);
  const int capacity = AirTransportLoadCapacity();
  const ElementRef value = DrawLabelFormattedValue(x1, x2, RowsAt(y, rows), u"Load cost / Capacity", u"%d / %d",
                                                   Shown(load), Shown(capacity));
  // Compares the unrounded values, not the tons on show: at a factor of 1, a load of 43 against a
  // capacity of 42 warns although both read 10.
  if (capacity * cargo.SortieFactor() < load) {
    value.Color(GC_WARNING);
    return rows + 1;
  }
  if (capacity > 0 && cargo.SortieFactor() > 1) {
    DrawLabelFormattedValue(x1, x2, RowsAt(y, rows + 1), u"Sorties required", u"%d", load / capacity + 1);
    return rows + 2;
  }
  return rows + 1;
}

// A base that is on the map gives the name, then a city, then plain "Hex"; a base that is off the
// map falls through to the city. The coordinates follow in each case.
std::u16string DestinationText(const AirTransportMode& mode) {
  const Hex hex = mode.destination;
  if (!IsHexOnMap(hex)) return u"Left click on MAP to select destination";
  std::u16string name = u"Hex ";
  if (const UnitId base = HexAirBaseUnit(hex); base > 0 && IsUnitOnMap(base)) {
    name = FormatUnitName(base);
  } else if (const CityId city = HexCityId(hex); city > 0) {
    name = GuiText(gCities.get(city).name);
  }
  return Format(u"%s (%d,%d)", name, hex.x, hex.y);
}

ElementRef DrawDestination(const AirTransportMode& mode, int x1, int x2, int y) {
  if (const UnitId base = HexAirBaseUnit(mode.destination); base > 0 && IsUnitOnMap(base)) {
    AddImage(PlanBaseSymbol(base), x2, y);
    // Makes room for the base's symbol. Only this copy of x2 moves, so the caller's other rows
    // keep their column.
    x2 += 20;
  }
  const ElementRef value = DrawLabelFormattedValue(x1, x2, y, u"Destination", u"%s", DestinationText(mode));
  if (!IsHexOnMap(mode.destination)) value.Color(GC_WARNING);
  return value;
}

// Draws nothing while no destination is chosen, since the destination row already asks for one.
void DrawNoAirBaseNote(const AirTransportMode& mode, int x, int y) {
  if (!IsHexOnMap(mode.destination) || HexAirBaseUnit(mode.destination) != 0) return;
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, u"( no air base )").Color(GC_WARNING);
}

int DrawFreightCargo(AirTransportMode& mode, int x1, int x2, int y) {
  DrawLabelFormattedValue(x1, x2, y, u"Transport", u"FREIGHT");
  DrawTransportsEscorts(mode.groups, x1, x2, RowsAt(y, 1));
  DrawDestination(mode, x1, x2, RowsAt(y, 2));
  DrawNoAirBaseNote(mode, x2, RowsAt(y, 3));
  return 3;
}

// The row for the air base note is counted even when the note is not drawn, so the aircraft row
// does not jump as destinations change. With 2 load rows, the destination is on row 2, the note on
// row 3 and the aircraft on row 4, and 5 is returned.
int DrawUnitCargo(AirTransportMode& mode, int x1, int x2, int y) {
  // No unit is picked yet, so nothing is drawn and no rows are used.
  if (mode.cargoUnit <= 0) return 0;
  const int rows = DrawLoadLines(TransportUnit(mode.cargoUnit, true), x1, x2, y);
  DrawDestination(mode, x1, x2, RowsAt(y, rows));
  DrawNoAirBaseNote(mode, x2, RowsAt(y, rows + 1));
  DrawTransportsEscorts(mode.groups, x1, x2, RowsAt(y, rows + 2));
  return rows + 3;
}

// Unlike the other kinds, a drop gets no note about a missing air base; its target is checked by
// the mode's own rule instead. With 3 load rows and a valid target, the destination is on row 3,
// row 4 stays blank, the aircraft are on row 5 and 6 is returned. An invalid target puts its
// warning on row 4 and moves the aircraft to row 6, for a result of 7.
int DrawAirborneCargo(AirTransportMode& mode, int x1, int x2, int y) {
  if (mode.cargoUnit <= 0) return 0;
  const int rows = DrawLoadLines(AirborneUnit(mode.cargoUnit, true), x1, x2, y);
  const ElementRef destination = DrawDestination(mode, x1, x2, RowsAt(y, rows));
  int used = rows + 1;
  // An unset destination is left out here because DrawDestination has already coloured its prompt
  // as a warning.
  if (IsHexOnMap(mode.destination) && !mode.IsValidDestination(mode.destination, false)) {
    destination.Color(GC_WARNING);
    AddText(x2, RowsAt(y, used), u"Not a valid airborne target hex").Color(GC_WARNING);
    ++used;
  }
  DrawTransportsEscorts(mode.groups, x1, x2, RowsAt(y, used + 1));
  return used + 2;
}

void DrawScheduledDrop(int x, int y) {
  const ElementRef note = AddText(x, y, u"SCHEDULED FOR AIRDROP");
  AddTextButton(
      102,
      [](int) {
        // Looks the mode up at the time of the click instead of keeping the one that was drawn,
        // and does nothing to it if none is selected by then.
        if (AirTransportMode* selected = SelectedAirTransportMode()) selected->CancelAirdrop();
        InvalidateWindow(kWindowMap);
      },
      note.Bounds().right + 20, y, u"CANCEL AIR DROP");
}

void OnLaunchTransport() {
  if (AirTransportMode* mode = SelectedAirTransportMode()) mode->Execute();
  InvalidateWindow(kWindowMap);
}

// The setting is global and not part of a mode, so it carries over from one plan to the next.
void OnToggleMultipleMissions() {
  gMultipleTransportMissions = !gMultipleTransportMissions;
  InvalidateWindow(kWindowMap);
}

}  // namespace

ElementRef AddLabelAndValue(int x1, int x2, int y, std::u16string_view label, std::u16string value) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x1, y, u"%s", label);
  SelectFont(FONT_HEADER);
  // The text goes in as an argument and not as the format, so a percent sign in it is harmless; at
  // most 600 characters are shown. FONT_HEADER stays selected for whatever the caller adds next.
  return AddText(x2, y, u"%.600s", value);
}

int PlanBaseSymbol(UnitId base) { return AirBaseStatusImage(base, kCounter28, true); }

void AddSideSeparator(int left, int y) {
  const Color colour = gGame.side == kSideSoviet ? GC_SOVIET_ROW_LIGHT : GC_AXIS_ROW_LIGHT;
  AddLine(left - kSeparatorGap, y, ScreenWidth() - 10, y, colour);
}

void DrawTransportsEscorts(const TransportGroupList& groups, int x1, int x2, int y) {
  const int transports = groups.TransportPlanes();
  // Escorts alone are not shown. The callers count the row all the same, so it is then left blank.
  if (transports < 1) return;
  DrawLabelFormattedValue(x1, x2, y, u"Transports / Escorts", u"%d / %d", transports, groups.EscortPlanes());
}

void DrawLaunchControls(AirTransportMode& mode, int x, int y) {
  SelectFont(FONT_MAIN_TAB);
  if (mode.Kind() == AirTransportKind::Airborne) {
    // The cast is unchecked and relies on Kind() being Airborne only for an AirborneTransportMode.
    auto& airborne = static_cast<AirborneTransportMode&>(mode);
    // Comes before the test of the plan, so that a scheduled drop can be cancelled even when its
    // plan is no longer valid.
    if (gUnits.get(mode.cargoUnit).jump != 0) return DrawScheduledDrop(x, y);
    if (!mode.IsPlanValid()) return;
    // Changes only the wording; both buttons run the same callback, which leaves the rest to
    // Execute().
    const bool schedules = airborne.IsNearInvasionTarget();
    AddTextButton(100, OnLaunchTransport, x, y, u"%s AIRDROP", schedules ? u"SCHEDULE" : u"LAUNCH")
        .Tooltip(u"%s airdrop mission", schedules ? u"Schedule" : u"Launch");
    return;
  }
  if (!mode.IsPlanValid()) return;
  const ElementRef launch =
      AddTextButton(100, OnLaunchTransport, x, y, u"LAUNCH")
          .Tooltip(gMultipleTransportMissions ? u"Launch transport missions" : u"Launch transport mission");
  // Only freight offers the switch between single and multiple missions.
  if (!mode.IsFreight()) return;
  AddTextButton(101, OnToggleMultipleMissions, launch.Bounds().right + 20, y,
                gMultipleTransportMissions ? u"MULTIPLE MISSIONS" : u"SINGLE MISSION")
      .Tooltip(u"Toggle multiple missions");
}

int DrawCargoList(AirTransportMode& mode, const std::array<int, 4>& columns, int y) {
  SelectFont(FONT_HEADER);
  AddSideSeparator(columns[0], y - 1);
  const int x1 = columns[0];
  const int x2 = columns[2];
  switch (mode.Kind()) {
    case AirTransportKind::Freight: return DrawFreightCargo(mode, x1, x2, y);
    case AirTransportKind::Unit: return DrawUnitCargo(mode, x1, x2, y);
    case AirTransportKind::Airborne: return DrawAirborneCargo(mode, x1, x2, y);
  }
  return 0;
}

// Returns 0 for freight, which has no unit to pick, and otherwise 2.
int MakeCargoItem(const AirTransportMode& mode, UnitId unit, const std::array<int, 3>& columns, int y) {
  if (mode.Kind() == AirTransportKind::Freight) return 0;
  const bool selected = unit == mode.cargoUnit;
  SelectFont(FONT_SMALL);
  AddSideSeparator(columns[0], y - 1);
  // The picture follows the side and the selection: for side 1 the offset is 50 when unselected
  // and 52 when selected. The ids of this button and the name button start from different bases,
  // which keeps the two apart within a row and from row to row. The callbacks hold the unit by
  // value because they run after this function has returned.
  AddImageButton(
      kUnitPickBoxImage + 2 * (25 * gGame.side + (selected ? 1 : 0)), 80000 + unit, [unit] { OnPickCargoUnit(unit); },
      columns[0] - 20, y + 4)
      .Tooltip(u"Select unit");
  DrawUnitCounter(unit, columns[0] + 4, y, kCounter28);
  AddTextButton(
      100000 + unit, [unit] { OnShowCargoUnit(unit); }, columns[0] + 40, y, u"%s", FormatUnitName(unit))
      .Tooltip(u"Show unit details");
  SelectFont(FONT_HEADER_SMALL);
  if (mode.Kind() == AirTransportKind::Airborne)
    AddText(columns[1] + 10, RowsAt(y, 1), u"Airborn prep: %d", gUnits.get(unit).paraPrep);
  AddText(columns[0] + 40, RowsAt(y, 1), u"Load cost: %d", Shown(UnitLoadCost(unit, true)));
  return 2;
}

void RedrawPlanningMap() {
  InvalidateWindow(kWindowTopBar);
  InvalidateWindow(kWindowMap);
}

// Changes the plan's cargo and leaves the map's selected unit as it is; OnShowCargoUnit does the
// reverse.
void OnPickCargoUnit(UnitId unit) {
  if (AirTransportMode* mode = SelectedAirTransportMode()) mode->SelectCargoUnit(unit);
  InvalidateWindow(kWindowMap);
}

void OnShowCargoUnit(UnitId unit) {
  gSelectedUnit = unit;
  CenterMapOnUnit(unit);
  // The top bar is redrawn too, because the selected unit has changed and not just the plan.
  RedrawPlanningMap();
}

}  // namespace qv
