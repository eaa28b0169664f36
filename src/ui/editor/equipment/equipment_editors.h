#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/gfx/geometry.h"
#include "engine/gui/click_handler.h"
#include "game/data/renumber.h"
#include "game/window_keys.h"

// The equipment editors: devices, ground elements and their classes, aircraft models with their load-outs, and air
// profiles, each a record screen with the list of its table at the right, and the pickers that fill their fields.
// What they keep lasts while the program runs; none of it is saved.

namespace qv {

struct EquipmentEditorState {
  bool scrollToCurrent = false;  // the next build brings the current record into the list's view
  // The ground elements screen.
  bool editGroundTypes = false;  // shows the classes in place of the elements
  int groundType = 0;            // the class shown there
  int groundTypeFilter = 0;      // lists only the elements of this class; 0 all
  int classListPage = 0;         // of the class's elements
  // The aircraft screen.
  bool editWeaponSets = false;  // all load-outs in full, in place of the fields
  int selectedWeaponSet = 0;    // 1 to 5: that load-out alone, with its dates and modifiers
  bool editAirProfiles = false;
  int airProfile = 0;  // the profile shown and picked
};
inline EquipmentEditorState gEquipmentEditor;

void RegisterEquipmentEditorWindows();
// One of these screens or pickers, drawn on the editor's background unless it draws its own.
void RegisterEquipmentWindow(WindowKey key, void (*build)(int window), void (*draw)(int window) = nullptr);
void RegisterDeviceEditorWindows();
void RegisterGroundElementEditorWindows();
void RegisterAircraftEditorWindows();

void BuildDevicesEditor(int window);
void BuildGroundElementsEditor(int window);
void BuildAircraftEditor(int window);
// The profile view, in the aircraft editor's window, and the profile picker in the class picker's.
void BuildAirProfileView(int step);
void BuildAirProfilePicker(int window);
// The aircraft editor's built-in devices and, below them, its load-outs.
void AddWeaponSetListing(int step);
// The speed over altitude of an aircraft model, with its top left corner at (x, y).
void DrawAircraftSpeedChart(int aircraft, int x, int y);

// --- Shared by the screens ---

// Rebuilds the screen in front.
void RefreshEquipmentEditor();
// Closes a picker and reopens the screen that opened it.
void CloseEquipmentPicker(WindowKey picker);

// A record screen's list of its whole table at the right, rows "%4.4d)" and `text`, with the current one lit.
struct RecordList {
  int count = 0;
  int current = 0;  // lit and brought into view on request; below 0 none
  std::function<std::u16string(int id)> text;
  std::function<void(int id)> select;
  bool numbersArePlain = false;  // the numbers are shown but not buttons
  int left = 650;                // of the scroll area
  Color currentColor = 0;        // of the current row, record 0's too; 0 the usual highlight, which skips record 0
};
void AddRecordList(const RecordList& list, int step);

// FIND and NEXT over a table's names; a hit becomes `current`.
void AddRecordSearch(int findId, int nextId, int step, int count, int* current, std::function<std::u16string(int)> name,
                     std::u16string_view caption = u"FIND: %s");

// INSERT and DELETE of the current record of a table, through the renumbering of every reference to it. A table
// whose last record is in use takes nothing in, and the current record then stays as it is.
void InsertEquipmentRecord(RecordKind kind, int current, const std::function<void()>& clear);
void DeleteEquipmentRecord(RecordKind kind, int current);
// COPY: asks for the id of a record to copy over the current one; an id outside 1 to count - 1 copies nothing.
void CopyEquipmentRecord(std::u16string_view question, int count, const std::function<void(int source)>& copy);

// The head of the aircraft and ground element screens: the id and the name (both rename the record), the upgrade's
// id (which opens its picker) and the upgrade's name as a link.
struct EquipmentHeader {
  int firstButton;  // the id's; the name's and the upgrade's follow
  int linkButton;
  int x;  // of the id and the upgrade
  int* current;
  std::string_view name;
  int upgrade;
  std::string_view upgradeName;
  ClickHandler editName;
  ClickHandler pickUpgrade;
};
void AddEquipmentHeader(const EquipmentHeader& header, int step);

// The name of the record's upgrade at (110, y): a button to that record, unless it is none or the record itself.
void AddUpgradeLink(int buttonId, int y, int upgrade, int* current, std::u16string name);

// The two-letter code of a nation, "-" for none.
std::u16string_view EditorNationCode(int nation);

// A slot button's id carries the load-out too: base + k for the built-in devices, base + 100 n + k for load-out n.
struct SlotButton {
  int set = 0;  // 0 the built-in devices, 1 to 5 a load-out
  int slot = 0;
};
SlotButton DecodeSlotButton(int id, int base);

}  // namespace qv
