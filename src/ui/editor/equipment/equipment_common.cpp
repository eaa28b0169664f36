// What the equipment editors share: the list of a table, its search, the way to a picker and back, and the windows.

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "game/data/renumber.h"
#include "game/state/screen.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/picker_frame.h"

namespace qv {

namespace {

// Supplies the parts that the equipment screens are put together from: the scrolling record list,
// the name search, the record header, and insert, delete and copy. Handlers change the caller's
// current id through a pointer or callback and then invalidate the front window, so the next build
// shows the result. A jump to another record also sets scrollToCurrent, which the next list with a
// current record uses up. Inserting and deleting run inside MoveRecords, so that prompts still
// open on the same list can follow their records.
constexpr int kRowId = 100;
// With record 25 current the list scrolls to row 15; with record 4 it stays at the top.
constexpr int kRowsAboveCurrent = 10;

// As the scenario files have them, by nation id.
constexpr std::u16string_view kCodes[] = {u"-",  u"GE", u"FI", u"IT", u"RU", u"HU", u"SL", u"BG", u"CZ", u"BE",
                                          u"NL", u"PL", u"SU", u"US", u"UM", u"BR", u"GR", u"NW", u"YU", u"CN",
                                          u"IN", u"AS", u"FF", u"SA", u"IT", u"BZ", u"CW", u"FR", u"NZ", u"MO",
                                          u"PO", u"SW", u"DE", u"TU", u"SZ", u"SP", u"IQ", u"VC", u"AM"};

// Runs `operation` on the list of `kind`, telling the open prompts on that list where their records went.
template <class Operation>
void MoveEquipmentRecords(RecordKind kind, Operation&& operation) {
  switch (kind) {
    case RecordKind::Device: return MoveRecords(gDevices, std::forward<Operation>(operation));
    case RecordKind::Aircraft: return MoveRecords(gAircraft, std::forward<Operation>(operation));
    case RecordKind::GroundElement: return MoveRecords(gGroundElements, std::forward<Operation>(operation));
    // Other kinds have no list here whose prompts need telling, so the operation runs alone and
    // the shift it returns is dropped.
    default: operation();
  }
}

}  // namespace

// Ids run from 0 to 38, and anything outside gives an empty view. Codes are not unique, since 3
// and 24 both give IT, so a code cannot be turned back into an id.
std::u16string_view EditorNationCode(int nation) {
  return nation >= 0 && nation < static_cast<int>(std::size(kCodes)) ? kCodes[nation] : std::u16string_view();
}

// With base 10000, id 10007 gives set 0, slot 7, and id 10203 gives set 2, slot 3. The id must not
// lie below the base.
SlotButton DecodeSlotButton(int id, int base) {
  const int slot = id - base;
  if (slot < 10) return {0, slot};
  return {slot / 100, slot % 100};
}

void RefreshEquipmentEditor() { InvalidateWindow(gCurrentScreen); }

// gReturnScreen must have been set by whoever opened the picker.
void CloseEquipmentPicker(WindowKey picker) {
  ClosePanel(picker);
  OpenPanel(gReturnScreen);
}

void AddRecordList(const RecordList& list, int step) {
  const int top = 145 + 2 * step;
  CurrentElementList()->Reserve(2 * list.count);
  for (int id = 0; id < list.count; ++id) {
    const int y = top + id * step;
    // Each handler keeps its own copy of the callback, because `list` is usually a temporary that
    // is gone by the time a row is clicked.
    const auto select = [choose = list.select, id] { choose(id); };
    // Record 0 is lit only when the caller names a colour of its own.
    const bool lit = id == list.current && (id > 0 || list.currentColor != 0);
    const Color color = !lit ? 0 : list.currentColor != 0 ? list.currentColor : GC_FILTER_ON;
    const ElementRef number = list.numbersArePlain ? AddScrollText(651, y, u"%4.4d)", id)
                                                   : AddScrollTextButton(kRowId + id, select, 651, y, u"%4.4d)", id);
    const ElementRef text = AddScrollTextButton(kRowId + id, select, 710, y, list.text(id));
    if (color != 0) {
      number.Color(color);
      text.Color(color);
    }
  }
  SetScrollArea(kScrollVertical, list.left, top, 1010, gCurrentPanel->height - 45);
  // A list without a current record leaves the request to the screen that has one.
  if (list.current >= 0 && std::exchange(gEquipmentEditor.scrollToCurrent, false)) {
    gCurrentPanel->savedScrollY = std::max(list.current - kRowsAboveCurrent, 0) * step;
  }
}

void AddRecordSearch(int findId, int nextId, int step, int count, int* current, std::function<std::u16string(int)> name,
                     std::u16string_view caption) {
  const auto search = [count, current, name] {
    // The search text is read at the click and the search starts from the current record, so NEXT
    // goes on from the last hit. Without a hit the selection and the scroll position stay.
    // `current` is kept by the handlers and must outlive the window.
    if (const std::optional<int> hit = FindNextPickerRow(*current, count, name, ToWide(gPickSearchText))) {
      *current = *hit;
      gEquipmentEditor.scrollToCurrent = true;
    }
    RefreshEquipmentEditor();
  };
  AddTextButton(
      findId,
      [search] {
        gPickSearchText[0] = '\0';
        PromptNarrowText(gPickSearchText, sizeof gPickSearchText, u"Enter Search String");
        search();
      },
      651, 8 * step, caption, u"");
  AddText(681, 8 * step, u"          %s", gPickSearchText);
  AddTextButton(nextId, search, 651, 9 * step, u"NEXT");
}

void AddUpgradeLink(int buttonId, int y, int upgrade, int* current, std::u16string name) {
  // Compared while building, so a record that is its own upgrade gets plain text and not a link to
  // itself.
  if (upgrade < 1 || upgrade == *current) {
    AddText(110, y, name);
    return;
  }
  AddTextButton(
      buttonId,
      [upgrade, current] {
        *current = upgrade;
        gEquipmentEditor.scrollToCurrent = true;
        RefreshEquipmentEditor();
      },
      110, y, name);
}

void RegisterEquipmentWindow(WindowKey key, void (*build)(int window), void (*draw)(int window)) {
  constexpr int kEditorLayer = 200;
  RegisterPanel(key, build, kEditorLayer);
  SetPanelDrawCallback(key, draw != nullptr ? draw : DrawPickerBackground);
}

void RegisterEquipmentEditorWindows() {
  RegisterDeviceEditorWindows();
  RegisterGroundElementEditorWindows();
  RegisterAircraftEditorWindows();
}

void InsertEquipmentRecord(RecordKind kind, int current, const std::function<void()>& clear) {
  MoveEquipmentRecords(kind, [&] {
    const bool inserted = InsertRecordRenumber(kind, current);
    // Record 0 is blanked even when nothing could be inserted; any other record keeps its contents
    // in that case.
    if (inserted || current == 0) clear();
    return inserted ? RecordShift::Inserted(current) : RecordShift::None();
  });
  RefreshEquipmentEditor();
}

void DeleteEquipmentRecord(RecordKind kind, int current) {
  MoveEquipmentRecords(
      kind, [&] { return DeleteRecordRenumber(kind, current) ? RecordShift::Deleted(current) : RecordShift::None(); });
  RefreshEquipmentEditor();
}

void CopyEquipmentRecord(std::u16string_view question, int count, const std::function<void(int source)>& copy) {
  // The question comes before the callback, so a caller whose list may move meanwhile must take
  // hold of its target before calling.
  const int source = PromptInteger(question);
  if (source >= 1 && source < count) copy(source);
  RefreshEquipmentEditor();
}

void AddEquipmentHeader(const EquipmentHeader& header, int step) {
  // Takes three ids in a row: a firstButton of 24 uses 24, 25 and 26. The first button is drawn in
  // whatever font the caller has selected, and FONT_EDITOR is left selected at the end.
  AddTextButton(header.firstButton, header.editName, header.x, 4 * step, u"ID: %d", *header.current);
  SelectFont(FONT_MEDIUM);
  AddTextButton(header.firstButton + 1, header.editName, 110, 4 * step - 7, u"%.25s", header.name);
  SelectFont(FONT_EDITOR);
  AddTextButton(header.firstButton + 2, header.pickUpgrade, header.x, 5 * step, u"Upgrade: %d", header.upgrade);
  AddUpgradeLink(header.linkButton, 5 * step, header.upgrade, header.current, Format(u"%.25s", header.upgradeName));
}

}  // namespace qv
