/*
 * Builds the template editor screen and carries out its clicks: a list of templates, the header,
 * element slots and fields of the current one, and the commands that change the table. The
 * builders draw from gObList at gToeDisplayOb, and their handlers change that record or index and
 * then call RefreshToeEditor, which invalidates the window so that BuildObEditor draws it anew.
 * Longer choices go through separate picker windows, which find their way back through
 * gReturnScreen. Handlers run after the build has ended, so those that write into a template look
 * it up again rather than keep a reference from the build.
 */
#include "ui/editor/toe/toe_editor.h"

#include <algorithm>
#include <cstring>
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
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/renumber.h"
#include "game/data/toe.h"
#include "game/editor/toe_records.h"
#include "game/rules/unit/toe_counts.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/picker_frame.h"
#include "ui/image_ids.h"

namespace qv {

namespace {

// List rows take their ids upwards from kRowId by template number, value buttons from kFieldId by
// row: template 27 is 127, and the First Year button on row 15 is 70015. The ranges stay apart
// while template numbers are below 69,910, since the first field row used is 10.
constexpr int kRowId = 100;
constexpr int kFieldId = 70000;
constexpr Color kOutOfDateColor = 0xFFBBBB00;

constexpr std::u16string_view kSizeNames[] = {u"default",  u"company", u"battalion", u"regiment", u"brigade",
                                              u"division", u"corps",   u"army",      u"front/AG", u"high cmd"};
constexpr std::u16string_view kMotorizationNames[] = {u"None", u"Supply Only", u"Non-infantry", u"All", u"Railroad"};

// Guards the name tables against a stored number that has no name: with the ten size names, 9
// gives "high cmd", while 10 or -1 gives "?".
template <size_t N>
std::u16string_view NameOr(const std::u16string_view (&names)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? names[index] : std::u16string_view(u"?");
}

bool HasCurrent() { return gObList.contains(gToeDisplayOb); }
// Does no range check of its own, so HasCurrent must hold first. The reference names a place in
// the table, not a template: after an insert or delete it has to be taken again.
oblist_s& Current() { return gObList[gToeDisplayOb]; }

// A click on a list row passes false, for that row is in view already and the list should not
// jump. Jumps from a search or the upgrade link pass true, as their target may be far away.
void MakeCurrent(ToeId id, bool scroll) {
  gToeDisplayOb = id;
  if (scroll) gToeEditor.scrollToCurrent = true;
  RefreshToeEditor();
}

// Opens a picker that writes into the current template and comes back here.
void OpenPickerForToe(WindowKey picker) {
  // Must be set before the picker opens: the pickers built below reopen whatever gReturnScreen
  // names, and store a choice only when it names this editor.
  gReturnScreen = kWindowEditorToe;
  ClosePanel(kWindowEditorToe);
  OpenPanel(picker);
}

// --- Prompts of the field column ---

// A click beside an open prompt can leave the editor, which empties the table, or shift the templates along it
// before the answer comes back: so an answer is written only into the template asked about, while it is still in its
// place, and a name is typed into a copy of its own.
AskedRecord<decltype(gObList)> AskAboutCurrent() { return AskAbout(gObList, gToeDisplayOb); }

void AskName(FixedText<40> oblist_s::*field, std::u16string_view question) {
  if (!HasCurrent()) return;
  const auto asked = AskAboutCurrent();
  // The buffer starts with the present name and has the field's own capacity, the 40 passed to the
  // prompt. Both numbers must change together.
  FixedText<40> typed = asked.asked().*field;
  PromptNarrowTextF(typed.data(), 40, question);
  if (oblist_s* toe = asked.Get()) toe->*field = typed;
  RefreshToeEditor();
}

void EditName() { AskName(&oblist_s::name, u"Enter OB Name Prefix"); }
void EditSuffix() { AskName(&oblist_s::suffix, u"Enter OB Name Suffix"); }

// Asks for a number and stores it when `fits`; nothing is said of an answer that does not.
template <class Field, class Fits>
void AskField(Field oblist_s::*field, std::u16string_view question, Fits fits) {
  if (!HasCurrent()) return;
  const auto asked = AskAboutCurrent();
  const int value = PromptInteger(question);
  // The test sees the whole int, before the cast narrows it to the field, so a large number cannot
  // wrap round into the permitted range and be stored.
  if (oblist_s* toe = asked.Get(); toe && fits(value)) toe->*field = static_cast<Field>(value);
  RefreshToeEditor();
}

// Accepts 1939 to 1945, both included; 1938 is refused.
bool IsAvailabilityYear(int year) { return year > 1938 && year <= 1945; }
// Zero is accepted beside the twelve calendar months.
bool IsAvailabilityMonth(int month) { return month >= 0 && month <= 12; }
bool IsToeIndex(int id) { return id >= 0 && id < gObList.size(); }

void EditSize() {
  // Every number is taken, unlike in the other numeric fields. One without a name, such as 12, is
  // still stored and shows as "12 - ?".
  AskField(&oblist_s::formSize, u"0=df 1=Co 2=Bn 3=Rg 4=Bg 5=Dv 6=Co 7=Ar 8=Ag 9=Hc", [](int) { return true; });
}

// The element the ground element picker or editor starts on: the slot's own, else the slot above, else the first of
// the template before.
int ElementNear(const oblist_s& toe, int slot) {
  if (slot > 0) return toe.sqd[slot - 1];
  return gObList.get(gToeDisplayOb - 1).sqd[0];
}

void PickSlotElement(int slot) {
  if (!HasCurrent()) return;
  gEditElementSlot = slot;
  // An element chosen earlier stays the picker's starting point; only when there is none is one
  // derived from the slot. A template whose type is below 1 does not count its own slot and goes
  // straight to ElementNear.
  if (gEditGroundElement <= 0) {
    const oblist_s& toe = Current();
    gEditGroundElement = toe.sqd[slot] > 0 && toe.type >= 1 ? toe.sqd[slot] : ElementNear(toe, slot);
  }
  OpenPickerForToe(kWindowPickGroundElement);
}

void EditSlotCount(int slot) {
  if (!HasCurrent()) return;
  const auto asked = AskAboutCurrent();
  const int value = PromptInteger(u"Input data value for item %d", slot);
  // The slot number was fixed when the button was built, while the template is found again after
  // the prompt, so the count goes to the same slot of the template that was clicked.
  if (oblist_s* toe = asked.Get()) toe->sqdNum[slot] = static_cast<int16_t>(value);
  RefreshToeEditor();
}

void OpenSlotElement(int slot) {
  if (!HasCurrent()) return;
  const oblist_s& toe = Current();
  gEditElementSlot = slot;
  gToeEditor.scrollToCurrent = true;
  // The ground elements editor opens with the element in view.
  gEquipmentEditor.scrollToCurrent = true;
  // Replaces any earlier choice, unlike PickSlotElement, because the editor must open on what was
  // clicked. For an empty slot 3 that is the element of slot 2; for an empty slot 0 it is slot 0
  // of the preceding template.
  gEditGroundElement = toe.sqd[slot] > 0 ? toe.sqd[slot] : ElementNear(toe, slot);
  gReturnScreen = kWindowEditorToe;
  SwitchEditorScreen(kWindowEditorGroundElements);
}

// --- Insert, delete, clear, copy ---

void InsertToe() {
  if (!HasCurrent()) return;
  // A full table takes no new template: the current one is kept as it is.
  MoveRecords(gObList, [at = gToeDisplayOb] {
    const bool inserted = InsertRecordRenumber(RecordKind::ObList, at);
    // After a successful insert the new place is blanked, so the editor starts on an empty
    // template. Template 0 is blanked even when the insert reports failure, and then no shift is
    // reported, since nothing moved along the table.
    if (inserted || at == 0) Current() = oblist_s{};
    return inserted ? RecordShift::Inserted(at) : RecordShift::None();
  });
  RefreshToeEditor();
}

void DeleteToe() {
  MoveRecords(gObList, [at = gToeDisplayOb] {
    // The test on `at` comes first, so template 0 never reaches the delete. The shift is reported
    // only when the delete succeeded; otherwise records would be looked for in places they never
    // moved to.
    return at >= 1 && DeleteRecordRenumber(RecordKind::ObList, at) ? RecordShift::Deleted(at) : RecordShift::None();
  });
  // Deleting the last template would leave the index one past the end: with 49 templates left, 49
  // becomes 48.
  gToeDisplayOb = std::min(gToeDisplayOb, gObList.size() - 1);
  RefreshToeEditor();
}

void ClearToe() {
  if (HasCurrent()) Current() = oblist_s{};
  RefreshToeEditor();
}

void CopyToe() {
  // Remembers which template asked for the copy while the picker is open. BuildObEditor sets it
  // back to 0 at its next build, so an abandoned copy does not affect a later visit to the same
  // picker.
  gObCopyTarget = gToeDisplayOb;
  OpenPickerForToe(kWindowPickToe);
}

std::u16string SearchText(int id) { return Format(u"%s %s", gObList[id].name, gObList[id].suffix); }

void SearchToe() {
  // Without a hit the current template stays, and the window is only redrawn. Because the search
  // is given the current template as its place to start, repeating it with the same text moves on
  // from the last hit.
  if (const auto hit = FindNextPickerRow(gToeDisplayOb, gObList.size(), SearchText, ToWide(gPickSearchText))) {
    MakeCurrent(*hit, true);
    return;
  }
  RefreshToeEditor();
}

void FindToe() {
  AskPickSearchText();
  SearchToe();
}

void FindNextToe() { SearchToe(); }

// --- The parts of the editor view ---

void AddToeList(int step) {
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK OB TYPE");
  SelectFont(FONT_EDITOR);
  const int top = 2 * step + 145;
  // Two buttons are added for each template, so the list is sized ahead by the template count
  // before the loop adds them.
  CurrentElementList()->Reserve(gObList.size());
  for (int id = 0; id < gObList.size(); ++id) {
    const oblist_s& toe = gObList[id];
    const int y = top + id * step;
    // The id is captured by value because the click comes after the loop has ended. Number and
    // name share this handler and the same widget id, so either part of the row selects the
    // template.
    const auto select = [id] { MakeCurrent(id, false); };
    const ElementRef number = AddScrollTextButton(kRowId + id, select, 651, y, u"%4.4d)", id);
    // A template with no nation is drawn as dashes, which also keeps gNationAbbrevs from being
    // read for it. Otherwise the date is month and two-digit year: month 6 of 1943 reads 6/43.
    const ElementRef name =
        toe.nat < 1 ? AddScrollTextButton(kRowId + id, select, 690, y, u"  ------")
                    : AddScrollTextButton(kRowId + id, select, 690, y, u"  %.20s %s  (%s %d/%d)", toe.name, toe.suffix,
                                          gNationAbbrevs[toe.nat], toe.firstMonth, toe.firstYear % 100);
    if (id == gToeDisplayOb && id > 0) {
      number.Color(GC_FILTER_ON);
      name.Color(GC_FILTER_ON);
    }
  }
  // As in the pickers: the row ten above the current one is brought to the middle.
  SetToeListScrollArea(650, top, kRowId + std::max(gToeDisplayOb - 10, 0));
}

void AddToeHeader(int step) {
  const oblist_s& toe = Current();
  AddTextButton(kAutoId, EditName, 10, 4 * step, u"OB: %d", gToeDisplayOb);
  SelectFont(FONT_MEDIUM);
  AddTextButton(kAutoId, EditName, 110, 4 * step - 7, u"%s %s", toe.name, toe.suffix);
  SelectFont(FONT_EDITOR);
  AddTextButton(
      kAutoId, [] { OpenPickerForToe(kWindowPickToe); }, 10, 5 * step, u"Upgrade: %d", toe.upgrade);
  if (gObList.contains(toe.upgrade)) {
    const oblist_s& upgrade = gObList[toe.upgrade];
    // An upgrade to template 0 or to the template itself leads nowhere, so its name is plain text;
    // any other becomes a link that makes the upgrade current. The contains check around this
    // keeps a stale number from being read as a template.
    if (toe.upgrade < 1 || toe.upgrade == gToeDisplayOb) {
      AddText(110, 5 * step, u"%s %s", upgrade.name, upgrade.suffix);
    } else {
      const ToeId target = toe.upgrade;
      AddTextButton(
          kAutoId, [target] { MakeCurrent(target, true); }, 110, 5 * step, u"%s %s", upgrade.name, upgrade.suffix);
    }
  }
  AddText(10, 7 * step, u"Men:\t  %d", SumCurrentOBElementValue(gToeDisplayOb));
}

void AddElementTable(int step) {
  const oblist_s& toe = Current();
  AddText(10, 121, u"WID");
  AddText(60, 121, u"QTY");
  AddText(110, 121, u"GROUND ELEMENT");
  for (int k = 0; k < kElementSlots; ++k) {
    const int y = 140 + k * step;
    AddTextButton(
        kAutoId, [k] { PickSlotElement(k); }, 10, y, u"%4.4d", toe.sqd[k]);
    AddTextButton(
        kAutoId, [k] { EditSlotCount(k); }, 60, y, u"%d", toe.sqdNum[k]);
    // The mark stands just left of the element name and is limited to filled slots, so an empty
    // slot is never tested for being out of date.
    if (toe.sqd[k] > 0 && IsToeSlotOutOfDate(toe, k)) AddText(104, y, u"!").Color(kOutOfDateColor);
    AddTextButton(
        kAutoId, [k] { OpenSlotElement(k); }, 110, y, u"%.30s", gGroundElements.get(toe.sqd[k]).name);
  }
}

// The value buttons carry kFieldId + their row.
void AddFieldRow(int step, int row, std::u16string_view label, std::u16string_view value, ClickHandler click) {
  // The row number gives both the height and the id: row 15 is drawn at 15 * step with id 70015.
  // Moving a field to another row therefore changes its button's id too.
  AddText(401, row * step, label);
  AddTextButton(kFieldId + row, std::move(click), 501, row * step, value);
}

void AddFieldColumn(int step) {
  const oblist_s& toe = Current();
  if (toe.obClass == kToeClassMultiRole) {
    AddTextButton(
        kAutoId,
        [] {
          // Subtracting from 1 swaps 0 and 1. HasCurrent is asked again here because the table may
          // have been emptied between the build and the click.
          if (HasCurrent()) Current().divideMultiRole = static_cast<int8_t>(1 - Current().divideMultiRole);
          RefreshToeEditor();
        },
        401, 7 * step, toe.divideMultiRole == 1 ? u"DIVIDE" : u"NO-DIVIDE");
  }
  AddTextButton(kAutoId, EditSuffix, 401, 8 * step, u"CHANGE SUFFIX");
  AddFieldRow(step, 10, u"Class:", ToWide(gObClassNames[toe.obClass]), [] { OpenPickerForToe(kWindowPickObClass); });
  AddFieldRow(step, 11, u"Type:", ToWide(gObTypeNames[toe.type]), [] { OpenPickerForToe(kWindowPickToeType); });
  AddFieldRow(step, 12, u"Size:", Format(u"%d - %s", toe.formSize, NameOr(kSizeNames, toe.formSize)), EditSize);
  AddFieldRow(step, 13, u"Nation:", ToWide(gNationNames[toe.nat]), [] { OpenPickerForToe(kWindowPickNation); });
  if (toe.nat > 0) AddImageById(NationChipImage(toe.nat), 351, 13 * step);
  AddFieldRow(step, 15, u"First Year:", Format(u"%d", toe.firstYear),
              [] { AskField(&oblist_s::firstYear, u"Input First Year Available", IsAvailabilityYear); });
  AddFieldRow(step, 16, u"First Month:", Format(u"%d", toe.firstMonth),
              [] { AskField(&oblist_s::firstMonth, u"Input First Month Available", IsAvailabilityMonth); });
  AddFieldRow(step, 18, u"Last Year:", Format(u"%d", toe.lastYear),
              [] { AskField(&oblist_s::lastYear, u"Input Last Year Available", IsAvailabilityYear); });
  AddFieldRow(step, 19, u"Last Month:", Format(u"%d", toe.lastMonth),
              [] { AskField(&oblist_s::lastMonth, u"Input Last Month Available", IsAvailabilityMonth); });
  AddFieldRow(step, 21, u"Motorization:", NameOr(kMotorizationNames, toe.mtzType), [] {
    AskField(&oblist_s::mtzType, u"Motorization: 0=none 1=supply 2=non-inf 3=all 4=Rail",
             [](int value) { return value >= 0 && value <= 4; });
  });
  AddFieldRow(step, 26, u"Chain ID:", Format(u"%4.4d", toe.chainId),
              [] { AskField(&oblist_s::chainId, u"Enter OB chain id", IsToeIndex); });
}

void AddCommands(int step) {
  AddTextButton(kAutoId, InsertToe, 651, 4 * step, u"INSERT");
  AddTextButton(kAutoId, DeleteToe, 651, 5 * step, u"DELETE");
  AddTextButton(kAutoId, ClearToe, 651, 6 * step, u"CLEAR");
  AddTextButton(kAutoId, CopyToe, 791, 6 * step, u"COPY");
  AddFindNextButtons(step, FindToe, FindNextToe);
}

void ToggleChainView() {
  gToeEditor.showChains = !gToeEditor.showChains;
  RefreshToeEditor();
}

// --- The type and class pickers ---

void BuildNamePicker(int window, std::u16string_view title, std::u16string_view exitTooltip,
                     const NameTable<char>& names, uint8_t oblist_s::*classField, int16_t oblist_s::*typeField) {
  // Captured by value in both the exit and the choose handler, which outlive this function. It
  // closes first and then reopens the screen that asked.
  const auto close = [window] {
    ClosePanel(window);
    OpenPanel(gReturnScreen);
  };
  Picker picker{.window = window, .title = title, .exitTooltip = exitTooltip, .exit = close};
  // The row id is the index in the name table, and that same number is what `choose` stores in the
  // template.
  for (int i = 0; i < names.size(); ++i) picker.rows.push_back({i, ToWide(names[i])});
  picker.choose = [close, classField, typeField](int index) {
    // When the picker was opened from another screen, or the template has gone, nothing is written
    // and the picker only closes.
    if (gReturnScreen == kWindowEditorToe && HasCurrent()) {
      // The two member pointers exist because the fields differ in width; each caller below passes
      // one and leaves the other null.
      if (classField) Current().*classField = static_cast<uint8_t>(index);
      if (typeField) Current().*typeField = static_cast<int16_t>(index);
    }
    close();
  };
  BuildPicker(picker);
}

void BuildObTypePicker(int window) {
  BuildNamePicker(window, u"PICK TOE(OB) TYPE", u"Exit Pick TOE(OB) Type", gObTypeNames, nullptr, &oblist_s::type);
}

void BuildObClassPicker(int window) {
  BuildNamePicker(window, u"PICK OB CLASS", u"Exit Pick Ob Class", gObClassNames, &oblist_s::obClass, nullptr);
}

}  // namespace

void RefreshToeEditor() { InvalidateWindow(kWindowEditorToe); }

void SetToeListScrollArea(int left, int top, int scrollToId) {
  // Reading the request also clears it, so only one build scrolls. Otherwise each later refresh
  // would pull the list back to the current template while the user scrolls elsewhere.
  const bool scroll = std::exchange(gToeEditor.scrollToCurrent, false);
  SetScrollArea(kScrollVertical, left, top, 1010, gCurrentPanel->height - 45, scroll ? scrollToId : 0);
}

void BuildObEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::Toe);
  gObCopyTarget = 0;
  SelectFont(FONT_HEADER);
  const ElementRef toggle = AddTextButton(kAutoId, ToggleChainView, 430, 45,
                                          gToeEditor.showChains ? u"BACK TO TOE(OB) EDIT" : u"SHOW TOE(OB) CHAINS");
  SelectFont(FONT_EDITOR);
  // The toggle button is added before this branch so that both views have it; it is the way back
  // from the chain view.
  if (gToeEditor.showChains) {
    toggle.Color(GC_FILTER_ON);
    BuildObChainView(step);
    return;
  }
  // The list and the commands come before the check for a current template, so another can still
  // be picked when the index is out of range.
  AddToeList(step);
  AddCommands(step);
  // Nothing is loaded yet, or the current template lies beyond a table that shrank.
  if (!HasCurrent()) return;
  AddToeHeader(step);
  AddElementTable(step);
  AddFieldColumn(step);
}

void RegisterToeEditorWindows() {
  constexpr int kEditorLayer = 200;
  RegisterPanel(kWindowEditorToe, BuildObEditor, kEditorLayer);
  RegisterPanel(kWindowPickToeType, BuildObTypePicker, kEditorLayer);
  RegisterPanel(kWindowPickObClass, BuildObClassPicker, kEditorLayer);
  // The editor and its two pickers share one layer and one background, so swapping one for another
  // keeps the same look.
  for (const WindowKey key : {kWindowEditorToe, kWindowPickToeType, kWindowPickObClass}) {
    SetPanelDrawCallback(key, DrawPickerBackground);
  }
}

}  // namespace qv
