// The aircraft editor's device rows: the built-in devices and the five load-outs, with their dates and modifiers,
// and the chart of speed over altitude.

#include <algorithm>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/load_outs.h"
#include "game/air/performance.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/editor/equipment_records.h"
#include "game/state/screen.h"
#include "game/text/air_text.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"

namespace qv {

namespace {

constexpr int kListedSetSlots = 5;  // the editor shows and calculates the first five slots of a load-out

// The lookup runs again on every call, so after a prompt it can return a different aircraft if
// gEditAircraft has moved meanwhile. Code that waits for an answer takes AskAbout first instead of
// relying on this.
aircraft_s& Current() { return gAircraft[gEditAircraft]; }

// One device slot of the built-in devices (set 0) or of load-out 1 to 5.
struct Slot {
  // The members are references into the aircraft record, so assigning through a Slot edits the
  // aircraft itself. Use a Slot at once and do not keep it while a prompt is open.
  int16_t& device;
  int16_t& count;
  int16_t& facing;
  int16_t& accuracy;
};

// Load-out numbers start at 1 here but ws starts at 0: set 3, slot 2 gives ws[2].wpn[2]. The
// caller must pass a set from 0 to kWeaponSets.
Slot SlotOf(aircraft_s& aircraft, int set, int k) {
  if (set == 0) return {aircraft.wpn[k], aircraft.wpnNum[k], aircraft.wpnFace[k], aircraft.wpnAcc[k]};
  weaponSet_s& ws = aircraft.ws[set - 1];
  return {ws.wpn[k], ws.wpnNum[k], ws.wpnFace[k], ws.wpnAcc[k]};
}

// What every slot button does first: the slot and its load-out become the ones being edited.
SlotButton BeginSlotEdit(int id, int base) {
  // The base must be the one the button was built with in AddSlotRow, because set and slot are
  // read from what the id holds above it.
  const SlotButton button = DecodeSlotButton(id, base);
  gEditWeaponSet = button.set;
  gEditElementSlot = button.slot;
  gEditDevice = SlotOf(Current(), button.set, button.slot).device;
  return button;
}

// A number of the clicked slot, stored into that slot of the aircraft whose row was clicked.
void AskSlotNumber(int id, int base, int16_t& (*field)(const Slot&), int (*ask)(int slot)) {
  // Shared by the device, count and accuracy buttons. The field argument picks the member of the
  // slot and ask puts the question; both are plain function pointers, so the lambdas passed in
  // cannot capture anything.
  const SlotButton button = BeginSlotEdit(id, base);
  // Taken before the question, so that the answer goes to the aircraft that was clicked even if
  // another one is being edited by the time it arrives.
  const auto asked = AskAbout(gAircraft, gEditAircraft);
  const auto value = static_cast<int16_t>(ask(button.slot));
  // The slot is looked up afresh after the prompt, and the answer is dropped when the aircraft is
  // no longer there.
  if (aircraft_s* aircraft = asked.Get()) field(SlotOf(*aircraft, button.set, button.slot)) = value;
  RefreshEquipmentEditor();
}

// The device editor replaces the whole screen and is told to scroll to the slot's device, which
// BeginSlotEdit has stored. The pickers are panels that take the place of the aircraft panel. Both
// read gReturnScreen as the way back, so it is set first.
void OpenFromSlot(WindowKey window) {
  gReturnScreen = kWindowEditorAircraft;
  if (window == kWindowEditorDevices) {
    gEquipmentEditor.scrollToCurrent = true;
    SwitchEditorScreen(kWindowEditorDevices);
    return;
  }
  ClosePanel(kWindowEditorAircraft);
  OpenPanel(window);
}

void AddSlotRow(int set, int k, int y) {
  // Slot k of the built-in devices has offset k, and slot 3 of load-out 2 has offset 203, so its
  // count button is 20203 and its facing button 30203. The bases lie 10000 apart, which keeps the
  // columns from sharing ids.
  const int offset = set == 0 ? k : 100 * set + k;
  const Slot slot = SlotOf(Current(), set, k);
  AddTextButton(
      90000 + offset,
      [id = 90000 + offset] {
        AskSlotNumber(
            id, 90000, [](const Slot& s) -> int16_t& { return s.device; },
            [](int k) { return PromptInteger(u"Input device ID for item %d", k); });
      },
      5, y, u"#");
  AddTextButton(
      10000 + offset,
      [id = 10000 + offset] {
        BeginSlotEdit(id, 10000);
        OpenFromSlot(kWindowPickDevice);
      },
      15, y, u"%4.4d", slot.device);
  AddTextButton(
      20000 + offset,
      [id = 20000 + offset] {
        AskSlotNumber(
            id, 20000, [](const Slot& s) -> int16_t& { return s.count; },
            [](int k) { return PromptInteger(u"Input data value for item %d", k); });
      },
      60, y, u"%d", slot.count);
  // An empty slot ends here, with just its device id and count to click; setting a count above 0
  // brings up the name, facing and accuracy on the next build.
  if (slot.count <= 0) return;
  AddTextButton(
      70000 + offset,
      [id = 70000 + offset] {
        BeginSlotEdit(id, 70000);
        OpenFromSlot(kWindowEditorDevices);
      },
      110, y, u"%.25s", gDevices.get(slot.device).name);
  AddTextButton(
      30000 + offset,
      [id = 30000 + offset] {
        BeginSlotEdit(id, 30000);
        OpenFromSlot(kWindowPickWeaponFacing);
      },
      325, y, WeaponFacingName(slot.facing));
  AddTextButton(
      80000 + offset,
      [id = 80000 + offset] {
        AskSlotNumber(
            id, 80000, [](const Slot& s) -> int16_t& { return s.accuracy; },
            [](int) { return PromptInteger(u"Enter weapon accuracy modifier"); });
      },
      385, y, u"%d", slot.accuracy);
}

void ToggleSelectedSet(int n) {
  int& selected = gEquipmentEditor.selectedWeaponSet;
  // 0 means that no load-out is open. A click while one is open closes it, whichever n was
  // clicked; otherwise n = 2 opens load-out 3.
  selected = selected > 0 ? 0 : n + 1;
  RefreshEquipmentEditor();
}

std::u16string SetTooltip(const weaponSet_s& ws) {
  return Format(
      u"Date Available ~ From %d/%d~ to %d/%d____________~MODIFIERS~ ~Ammo Use: %d ~Fuel Use: %d ~Maneuver: %d  "
      u"~Endurance: %d ~Climb: %d ~Altitude: %d ~Max Speed: %d",
      ws.year, ws.month, ws.lastYear, ws.lastMonth, ws.sortieAmmoMod, ws.sortieFuelMod, ws.mvrMod, ws.endMod,
      ws.climbMod, ws.altMod, ws.spdMod);
}

// All five load-outs, each a header and its rows; the compact form ends a load-out at its first empty slot and the
// listing above the chart.
void AddSetList(int step, int row) {
  const bool full = gEquipmentEditor.editWeaponSets;
  // The lowest y that the compact form may use, which is row 16. With a step of 15 that is 365:
  // row 16 still fits, and row 17 at 380 becomes the dots.
  const int bottom = 125 + 16 * step;
  const auto rowY = [step](int r) { return 125 + r * step; };
  for (int n = 0; n < kWeaponSets; ++n) {
    if (!full && rowY(row) > bottom) return (void)AddText(10, rowY(row), u"....");
    AddTextButton(
        100301 + n, [n] { ToggleSelectedSet(n); }, 10, rowY(row), u"WPN SET #%d", n + 1)
        .Tooltip(SetTooltip(Current().ws[n]));
    ++row;
    for (int k = 0; k < kListedSetSlots; ++k) {
      if (!full && rowY(row) > bottom) return (void)AddText(10, rowY(row), u"....");
      AddSlotRow(n + 1, k, rowY(row));
      ++row;
      // Tested after the row is added, so the first empty slot stays visible as the place to enter
      // another device.
      if (!full && Current().ws[n].wpnNum[k] < 1) break;
    }
  }
}

void CalculateSet(int n) {
  CalculateWeaponSetModifiers(Current(), Current().ws[n]);
  RefreshEquipmentEditor();
}

void CalculateAll() {
  if (!ShowMessage(u"Calculate weapon set modifiers for all aircraft?")) return;
  const int kept = gEditAircraft;
  for (int a = 0; a < kAircraftSlots; ++a) {
    // Records with a nationality below 1 are skipped.
    if (gAircraft[a].nat < 1) continue;
    // The edited aircraft follows the loop while its load-outs are calculated, and is put back
    // before the refresh so that the editor stays on the same aircraft.
    gEditAircraft = a;
    for (weaponSet_s& ws : gAircraft[a].ws) CalculateWeaponSetModifiers(gAircraft[a], ws);
  }
  gEditAircraft = kept;
  RefreshEquipmentEditor();
}

void AskSetDate(int n, bool last) {
  const auto asked = AskAbout(gAircraft, gEditAircraft);
  const int year = PromptInteger(last ? u"Enter weapon set last year available" : u"Enter weapon set year available");
  const int month =
      year < 1 ? 0
               : PromptInteger(last ? u"Enter weapon set last month available" : u"Enter weapon set month available");
  if (aircraft_s* aircraft = asked.Get()) {
    weaponSet_s& ws = aircraft->ws[n];
    SetWeaponSetDate(last ? ws.lastYear : ws.year, last ? ws.lastMonth : ws.month, year, month);
  }
  RefreshEquipmentEditor();
}

// One row of the modifier list. The member pointer lets a single loop show and edit every
// modifier; the button id is base plus the load-out's index, so Fuel Use of load-out 3 is 100602.
struct Modifier {
  int base;
  std::u16string_view label;
  std::u16string_view question;
  int16_t weaponSet_s::*field;
};
constexpr Modifier kModifiers[] = {
    {100500, u"Ammo Use:", u"Enter weapon set 'Sortie Ammo' modifier", &weaponSet_s::sortieAmmoMod},
    {100600, u"Fuel Use:", u"Enter weapon set 'Sortie Fuel' modifier", &weaponSet_s::sortieFuelMod},
    {100700, u"Maneuver:", u"Enter weapon set 'Manuever' modifier", &weaponSet_s::mvrMod},
    {100800, u"Endurance:", u"Enter weapon set 'Endurance' modifier", &weaponSet_s::endMod},
    {100900, u"Climb:", u"Enter weapon set 'Climb' modifier", &weaponSet_s::climbMod},
    {101000, u"Altitude:", u"Enter weapon set 'Max Altitude' modifier", &weaponSet_s::altMod},
    {101100, u"Max Speed:", u"Enter weapon set 'Speed' modifier", &weaponSet_s::spdMod},
};

// One load-out with its dates and modifiers.
void AddSetDetail(int step, int row, int n) {
  const weaponSet_s& ws = Current().ws[n];
  // The row is captured by reference, so each ++row below moves the next y() down one line.
  const auto y = [step, &row] { return 125 + row * step; };
  AddTextButton(
      100301 + n, [n] { ToggleSelectedSet(n); }, 10, y(), u"*** WPN SET #%d ***", n + 1);
  AddTextButton(
      101200 + n, [n] { CalculateSet(n); }, 230, y(), u"CALCULATE");
  ++row;
  AddTextButton(101300, CalculateAll, 230, y(), u"CALCULATE ALL");
  ++row;
  AddText(10, y(), u"First Date Avail.:");
  AddTextButton(
      100400 + n, [n] { AskSetDate(n, false); }, 150, y(), u"%d/%d", ws.year, ws.month);
  ++row;
  AddText(10, y(), u"Last Date Avail.:");
  AddTextButton(
      101400 + n, [n] { AskSetDate(n, true); }, 150, y(), u"%d/%d", ws.lastMonth, ws.lastYear);
  ++row;
  AddText(10, y(), u"MODIFIERS:");
  ++row;
  for (const Modifier& modifier : kModifiers) {
    AddText(10, y(), modifier.label);
    // Holding the modifier by reference is sound because kModifiers lasts for the whole program,
    // while n is copied since this call has ended by the time of the click.
    AddTextButton(
        modifier.base + n,
        [n, &modifier] {
          const auto asked = AskAbout(gAircraft, gEditAircraft);
          const auto value = static_cast<int16_t>(PromptInteger(modifier.question));
          if (aircraft_s* aircraft = asked.Get()) aircraft->ws[n].*modifier.field = value;
          RefreshEquipmentEditor();
        },
        150, y(), u"%d", ws.*modifier.field);
    ++row;
  }
}

}  // namespace

void AddWeaponSetListing(int step) {
  const bool full = gEquipmentEditor.editWeaponSets;
  int rows = 0;
  for (int k = 0; k < kWeaponSlots; ++k) {
    // With two devices fitted, the compact form adds three rows, the third being the empty slot.
    // At a step of 15 they stand at 120, 135 and 150, and the load-outs begin at 125 + 3 * 15 =
    // 170.
    AddSlotRow(0, k, 120 + k * step);
    ++rows;
    if (!full && Current().wpnNum[k] < 1) break;
  }
  // The load-outs start on the row after the built-in devices.
  const int selected = gEquipmentEditor.selectedWeaponSet;
  // Any value outside 1 to kWeaponSets falls back to the full list of load-outs.
  if (selected > 0 && selected <= kWeaponSets) {
    AddSetDetail(step, rows, selected - 1);
  } else {
    AddSetList(step, rows);
  }
}

void DrawAircraftSpeedChart(int id, int x, int y) {
  constexpr Color kGrey = 0xFFAAAAAA;
  constexpr Color kCurve = 0xFF207AA3;
  constexpr Color kDot = 0xFFFF2055;
  // The frame and grid come first, so that the curve lies over them and an aircraft whose speed
  // does not fit still gets an empty chart.
  DrawLine(x, y, x, y + 160, kWhite);
  DrawLine(x, y, x + 250, y, kWhite);
  DrawLine(x, y + 160, x + 250, y + 160, kWhite);
  DrawLine(x + 250, y, x + 250, y + 160, kWhite);
  for (const int dy : {32, 64, 96, 128}) DrawLine(x, y + dy, x + 250, y + dy, kGrey);
  for (const int dx : {62, 125, 187}) DrawLine(x + dx, y, x + dx, y + 160, kGrey);

  const aircraft_s& a = gAircraft.get(id);
  const bool metric = gEditorMetricUnits;
  const int top = a.maxSpeed;
  const int topKmh = top * 1609 / 1000;
  // The width covers 100 to 900 km/h in metric units and 0 to 800 mph otherwise. A top speed off
  // that scale leaves just the grid.
  if ((metric && topKmh > 900) || top > 800 || (metric && topKmh < 100)) return;
  // 350 mph lands at 350 * 250 / 800 = 109 pixels; in metric units it is 563 km/h and lands at 463
  // * 250 / 800 = 144.
  const auto across = [metric](int v) { return metric ? (v * 1609 / 1000 - 100) * 250 / 800 : v * 250 / 800; };
  // The height of 160 pixels stands for 50,000 feet or 15,000 metres, with y growing downwards.
  // 20,000 feet gives 160 - 64 = 96, or 160 - 65 = 95 by way of 6096 metres.
  const auto down = [metric](int64_t feet) {
    return static_cast<int>(metric ? 160 - (feet * 3048 / 10000) * 160 / 15000 : 160 - feet * 160 / 50000);
  };
  // A speed that is not set, below 1, is drawn as the top speed.
  const auto orTop = [top](int v) { return v < 1 ? top : v; };
  const Point p0{x + across(orTop(a.zeroAltSpeed)), y + 160};
  // With no altitude given for the top speed, the point is put 48 pixels above the base line, the
  // height of 15,000 feet or 4,500 metres.
  const Point p1{x + across(top), a.maxSpeedAlt == 0 ? y + 112 : y + down(a.maxSpeedAlt)};
  // Metres times 10,000 are compared, so a ceiling that truncates to 15,000 m still counts as
  // inside: 49,215 feet passes and 49,216 does not.
  const bool inside = metric ? static_cast<int64_t>(a.maxAlt) * 3048 < 150'010'000 : a.maxAlt <= 50'000;
  // A ceiling above the chart ends the curve on the top edge, at the speed for 50,000 feet, and
  // that end gets no dot.
  const Point p2 = inside ? Point{x + across(orTop(a.maxAltSpeed)), y + down(a.maxAlt)}
                          : Point{x + across(AircraftSpeedAtAltitude(id, 50'000)), y};
  DrawLine(p0.x, p0.y, p1.x, p1.y, kCurve, nullptr, 2);
  DrawLine(p1.x, p1.y, p2.x, p2.y, kCurve, nullptr, 2);
  DrawCircle(p0.x, p0.y, 3, kDot, nullptr, true);
  DrawCircle(p1.x, p1.y, 3, kDot, nullptr, true);
  if (inside) DrawCircle(p2.x, p2.y, 3, kDot, nullptr, true);
}

}  // namespace qv
