// The devices editor, the device type picker and the device picker, through which ground elements and aircraft
// fill their device slots.

#include <algorithm>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/renumber.h"
#include "game/state/screen.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/picker_frame.h"
#include "ui/editor/typed_number_row.h"

namespace qv {

namespace {

// Shows and edits one record of gDevices at a time, and lets a ground element or an aircraft put a
// device into one of its slots. The editor clamps gEditDevice while building; its click handlers
// then change the record or the selection and ask for a rebuild, which reads the record afresh.
// The type picker writes into that same record and goes straight back to the editor. The device
// picker writes into the slot given by gEditElementSlot, in the table that gReturnScreen stands
// for, so whoever opens it must set both first.
device_s& Current() { return gDevices[gEditDevice]; }

// The prompt fills a copy of the name, and the device is looked up again after the answer, so a
// list that moved while the prompt was open does not put the name on another record. If the lookup
// gives null, the answer is dropped.
void EditName() {
  const auto asked = AskAbout(gDevices, gEditDevice);
  auto name = asked.asked().name;
  PromptNarrowTextF(name.data(), 40, u"Enter Device Name");
  if (device_s* device = asked.Get()) device->name = name;
  RefreshEquipmentEditor();
}

// Every field stores what is typed, cut to its width.
template <class Field>
void AddField(int id, int row, int step, std::u16string_view label, std::u16string_view question,
              Field device_s::*field) {
  AddTypedNumberRow<gDevices, gEditDevice, RefreshEquipmentEditor>({id, 10, 110, row * step, label, question}, field);
}

// The row numbers skip here and there to leave blank lines between groups: with a step of 16, row
// 10 lies at y 160 and row 13 at 208. A new id must stay clear of 28 to 30 and 45 to 49, which
// other buttons of this window use.
void AddFields(int step) {
  AddField(31, 10, step, u"Load:", u"Input Load Cost", &device_s::loadCost);
  AddField(32, 11, step, u"Effect:", u"Input Effect", &device_s::effect);
  AddField(34, 13, step, u"Range:", u"Input Real Range", &device_s::rg);
  AddField(35, 14, step, u"Accuracy:", u"Input Accuracy", &device_s::acc);
  AddField(36, 16, step, u"Max Ceiling:", u"Input Max Ceiling", &device_s::ceiling);
  AddField(50, 17, step, u"Eff Ceiling:", u"Input Eff Ceiling", &device_s::effCeiling);
  AddField(37, 19, step, u"Rate of Fire:", u"Input Rate of Fire", &device_s::rof);
  AddField(38, 20, step, u"Blast:", u"Input Blast", &device_s::blast);
  AddField(39, 22, step, u"Anti-Air:", u"Input Anti-Air", &device_s::antiAir);
  AddField(40, 23, step, u"Anti-Soft:", u"Input Anti-Soft", &device_s::antiSoft);
  AddField(41, 24, step, u"Anti-Armor:", u"Input Anti-Armor", &device_s::antiArmor);
  AddField(42, 26, step, u"Penetration:", u"Input Standard Penetration", &device_s::pen);
  AddField(43, 27, step, u"HEAT Pen:", u"Input HEAT Penetration", &device_s::heat);
  AddField(44, 28, step, u"HVAP Pen:", u"Input HVAP Penetration", &device_s::hvap);
}

void InsertDevice() {
  // The callback blanks Current() after the list has moved, when gEditDevice names the freed slot.
  // Clearing it earlier would wipe the device that is about to make room.
  InsertEquipmentRecord(RecordKind::Device, gEditDevice, [] { Current() = {}; });
}

void DeleteDevice() { DeleteEquipmentRecord(RecordKind::Device, gEditDevice); }

void CopyDevice() {
  const auto asked = AskAbout(gDevices, gEditDevice);
  // The target was fixed before the question, while the source is read after the answer. The whole
  // record is copied, name and type included. Capturing `asked` by reference holds because the
  // callback runs before CopyEquipmentRecord returns.
  CopyEquipmentRecord(u"Enter ID of device to copy", kDeviceSlots, [&asked](int source) {
    if (device_s* target = asked.Get()) *target = gDevices[source];
  });
}

void AddCommands(int step) {
  AddRecordSearch(46, 47, step, kDeviceSlots, &gEditDevice, [](int id) { return Format(u"%s", gDevices[id].name); });
  AddTextButton(48, InsertDevice, 651, 4 * step, u"INSERT");
  AddTextButton(49, DeleteDevice, 651, 5 * step, u"DELETE");
  AddTextButton(45, CopyDevice, 791, 5 * step, u"COPY");
}

// --- The device type picker ---

void LeaveTypePicker() {
  // Goes back to the devices editor by name instead of through gReturnScreen, which may still hold
  // the ground elements editor from which the devices editor was entered.
  ClosePanel(kWindowPickDeviceType);
  OpenPanel(kWindowEditorDevices);
}

// Plain text to read while choosing a type; none of it is a button. It shows `range`, which has no
// row in the editor, next to `rg`, which the editor's Real Range row changes.
void AddDeviceSummary(int step) {
  const device_s& device = Current();
  const auto line = [step](int row, std::u16string text) { AddText(10, row * step, text); };
  SelectFont(FONT_EDITOR);
  line(4, Format(u"Device: %d", gEditDevice));
  AddText(110, 4 * step, u"%.25s", device.name);
  line(5, Format(u"Type:   %d", device.type));
  line(7, Format(u"Load:   %d", device.loadCost));
  line(8, Format(u"Effect: %d", device.effect));
  line(9, Format(u"Range Old:  %d", device.range));
  line(11, Format(u"Real Range: %d", device.rg));
  line(12, Format(u"Accuracy:  %d", device.acc));
  line(13, Format(u"Ceiling:   %d", device.ceiling));
  line(14, Format(u"Rate of Fire: %d", device.rof));
  line(16, Format(u"Blast:      %d", device.blast));
  line(17, Format(u"Anti-Air:   %d", device.antiAir));
  line(18, Format(u"Anti-Soft:  %d", device.antiSoft));
  line(19, Format(u"Anti-Armor: %d", device.antiArmor));
  line(21, Format(u"Penetration: %d", device.pen));
  line(22, Format(u"HEAT Pen:    %d", device.heat));
  line(23, Format(u"HVAP Pen:    %d", device.hvap));
}

void BuildDeviceTypePicker(int window) {
  Picker picker{.window = window,
                .title = u"PICK DEVICE TYPE",
                .exitTooltip = u"Exit Pick Device Type",
                .exit = LeaveTypePicker,
                .titleX = 651,
                .plainNumbers = true};
  // 32 types, the last one unnamed.
  for (int type = 0; type < 32; ++type) picker.rows.push_back({type, Format(u"%s", gDeviceTypeNames[type])});
  picker.choose = [](int type) {
    // The type is stored before the editor opens again, so the rebuilt screen already shows it.
    Current().type = static_cast<int16_t>(type);
    LeaveTypePicker();
  };
  BuildPicker(picker);
  AddDeviceSummary(TextHeight(FONT_EDITOR) + 1);
}

// --- The device picker ---

void PickDevice(int device) {
  const int slot = gEditElementSlot;
  // The return screen decides which table receives the device. With any other screen nothing is
  // stored and the picker just closes.
  if (gReturnScreen == kWindowEditorGroundElements) {
    gGroundElements[gEditGroundElement].wpn[slot] = static_cast<int16_t>(device);
    gEditDevice = device;
  } else if (gReturnScreen == kWindowEditorAircraft) {
    gEditDevice = device;
    aircraft_s& aircraft = gAircraft[gEditAircraft];
    // Set 0 means the aircraft's built-in devices, and load-outs count from 1: set 3 with slot 2
    // writes ws[2].wpn[2], while set 0 with slot 2 writes wpn[2].
    int16_t& target = gEditWeaponSet > 0 ? aircraft.ws[gEditWeaponSet - 1].wpn[slot] : aircraft.wpn[slot];
    target = static_cast<int16_t>(device);
  }
  CloseEquipmentPicker(kWindowPickDevice);
}

void BuildDevicePicker(int window) {
  Picker picker{.window = window, .title = u"PICK DEVICE", .exitTooltip = u"Exit Pick Device", .exit = [] {
                  CloseEquipmentPicker(kWindowPickDevice);
                }};
  for (int id = 0; id < kDeviceSlots; ++id) picker.rows.push_back({id, Format(u"%s", gDevices[id].name)});
  picker.choose = PickDevice;
  // The ground elements editor copies the slot's present device into gEditDevice before it opens
  // this picker, so the picker starts from what the slot holds.
  picker.current = gEditDevice;
  BuildPicker(picker);
}

}  // namespace

void BuildDevicesEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::Devices);
  // The id may come straight from a weapon slot, so it is brought into range before Current()
  // indexes the table: -1 becomes 0, and kDeviceSlots becomes kDeviceSlots - 1.
  gEditDevice = std::clamp(gEditDevice, 0, kDeviceSlots - 1);
  const device_s& device = Current();
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK DEVICE");
  SelectFont(FONT_EDITOR);
  AddRecordList({.count = kDeviceSlots,
                 .current = gEditDevice,
                 .text = [](int id) { return Format(u"---- %.25s", gDevices[id].name); },
                 .select =
                     [](int id) {
                       gEditDevice = id;
                       RefreshEquipmentEditor();
                     },
                 .numbersArePlain = true},
                step);
  AddTextButton(28, EditName, 10, 4 * step, u"Device: %d", gEditDevice);
  SelectFont(FONT_MEDIUM);
  AddTextButton(29, EditName, 110, 4 * step - 7, u"%s", device.name);
  SelectFont(FONT_EDITOR);
  AddTextButton(
      30,
      [] {
        ClosePanel(kWindowEditorDevices);
        OpenPanel(kWindowPickDeviceType);
      },
      10, 5 * step, u"Type:   %d", device.type);
  AddFields(step);
  AddCommands(step);
}

void RegisterDeviceEditorWindows() {
  RegisterEquipmentWindow(kWindowEditorDevices, BuildDevicesEditor);
  RegisterEquipmentWindow(kWindowPickDeviceType, BuildDeviceTypePicker);
  RegisterEquipmentWindow(kWindowPickDevice, BuildDevicePicker);
}

}  // namespace qv
