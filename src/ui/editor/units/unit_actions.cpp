/*
 * Carries out the commands of the unit editor: moving between units, changing unit slots, marking,
 * editing values and leaving for pickers or the map. Nearly everything acts on gSelectedUnit, an
 * index into gUnits, and ends by refreshing the editor or opening another screen. Inserts, deletes
 * and moves go through MoveRecords with a description of the shift, and value prompts hold their
 * unit through AskAbout, so an answer still reaches the right unit if slots shifted meanwhile.
 * Leaving for the map sets gReturnScreen to this editor and often clears the selection, so what is
 * needed from the unit is read or saved first.
 */
#include "ui/editor/units/unit_actions.h"

#include <algorithm>
#include <optional>

#include "engine/dialogs/prompts.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/text/unicode.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/editor/unit_edits.h"
#include "game/editor/unit_records.h"
#include "game/events/tags.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/map_edit_state.h"
#include "ui/editor/picker_frame.h"
#include "ui/editor/units/units_editor.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"
#include "ui/state/detail_modes.h"

namespace qv {

namespace {

// No range check is made, so gSelectedUnit must lie between 0 and kUnitSlots - 1; the functions
// that step or jump clamp it for this reason. The reference names a slot, and after an insert or
// delete the slot may hold another unit.
unit_s& Current() { return gUnits[gSelectedUnit]; }

void MakeCurrent(UnitId unit) {
  gSelectedUnit = std::clamp(unit, 0, kUnitSlots - 1);
  gUnitsEditor.scrollToCurrent = true;
}

// The search of the pickers over the unit slots, by name and suffix; a hit becomes current.
void SearchUnits() {
  const std::optional<UnitId> hit =
      FindNextPickerRow(gSelectedUnit, kUnitSlots, UnitEditorLabel, ToWide(gPickSearchText));
  // Without a hit both the selection and the list's scroll position stay as they are.
  if (hit) MakeCurrent(*hit);
}

// The tag of the current unit, when it is a valid one and the unit is in it.
const std::set<int>* CurrentTagMembers() {
  // Tag 0 and numbers beyond the table count as no tag. The membership test matters to the
  // callers: PrevTaggedUnit looks the unit up in the set and uses the result without comparing it
  // to end().
  const int tag = Current().unitTagID;
  if (tag < 1 || tag >= gEventTags.size()) return nullptr;
  const std::set<int>& members = gEventTags[tag].members;
  return members.contains(gSelectedUnit) ? &members : nullptr;
}

// Half the map's width, and the height the view is centred on now.
Hex DefaultMapCentre() {
  const MapLimits& map = gGame.mapLimits;
  return {(map.east - map.west) / 2, gMapCentreHex.y};
}

// Slot 0 is not accepted as a unit here. The upper bound keeps an hhq value that denotes a city,
// or any other number past the slots, from being used as an index into gUnits.
bool IsUnitId(int id) { return id > 0 && id < kUnitSlots; }

void OpenMapOn(Hex centre) {
  // gCurrentScreen must still name the screen being left at this point; it is switched to the map
  // only after the close.
  ClosePanel(gCurrentScreen);
  OpenPanel(kWindowTopBar);
  OpenPanel(kWindowMap);
  gCurrentScreen = kWindowMap;
  gMapCentreHex = centre;
  CenterMapOnHex(centre);
}

}  // namespace

// --- Moving between units ---

void SelectListedUnit(UnitId unit) {
  gUnitsEditor.attachedPage = 0;
  gSelectedUnit = unit;
  // Picking a unit from the marked-only list brings back the full list. The row then lies
  // somewhere else, so a scroll to it is requested; in the full list the clicked row is already in
  // view and the list stays put.
  if (gUnitsEditor.listMarkedOnly) {
    gUnitsEditor.listMarkedOnly = false;
    gUnitsEditor.scrollToCurrent = true;
  }
  RefreshUnitsEditor();
}

void PrevUnit() {
  // Stops at slot 0 rather than wrapping round; NextUnit likewise stops at the last slot.
  gSelectedUnit = std::max(gSelectedUnit - 1, 0);
  RefreshUnitsEditor();
}

void NextUnit() {
  gSelectedUnit = std::min(gSelectedUnit + 1, kUnitSlots - 1);
  RefreshUnitsEditor();
}

void NextHqUnit() {
  gSelectedUnit = NextHqUnitAfter(gSelectedUnit);
  RefreshUnitsEditor();
}

void GoToRenameEntry() {
  if (gSelectedUnit < 1) return;
  // Without a rename entry the selection is kept, so the command only redraws.
  if (const UnitId entry = FirstRenameEntryOf(gSelectedUnit); entry > 0) gSelectedUnit = entry;
  RefreshUnitsEditor();
}

void GoToHigherUnit() {
  gUnitsEditor.scrollToCurrent = true;
  const unit_s& unit = Current();
  // A rename link takes precedence over the superior. After that, hhq can stand for either a city
  // or a unit: a city leads to the locations editor, so this window is not refreshed, while a unit
  // number is clamped to the slots and selected here.
  if (unit.renameUnit > 0) {
    gSelectedUnit = std::min<int>(unit.renameUnit, kUnitSlots - 1);
  } else if (IsCityLocation(unit.hhq)) {
    gSelectedCity = CityOfLocation(unit.hhq);
    return SwitchEditorScreen(kWindowEditorLocations);
  } else {
    gSelectedUnit = std::clamp<int>(unit.hhq, 0, kUnitSlots - 1);
  }
  RefreshUnitsEditor();
}

void NextTaggedUnit() {
  if (const std::set<int>* members = CurrentTagMembers()) {
    const auto next = members->upper_bound(gSelectedUnit);
    // The set is ordered, so upper_bound gives the next higher member and the end wraps to the
    // first. With members 4, 9 and 15, unit 9 leads to 15 and 15 leads to 4; a sole member leads
    // to itself.
    gSelectedUnit = next != members->end() ? *next : *members->begin();
  }
  gUnitsEditor.scrollToCurrent = true;
  RefreshUnitsEditor();
}

void PrevTaggedUnit() {
  if (const std::set<int>* members = CurrentTagMembers()) {
    const auto at = members->find(gSelectedUnit);
    // The first member has nothing before it, so it wraps to the last: with members 4, 9 and 15,
    // unit 4 leads to 15.
    gSelectedUnit = at != members->begin() ? *std::prev(at) : *members->rbegin();
  }
  gUnitsEditor.scrollToCurrent = true;
  RefreshUnitsEditor();
}

void FindUnit() {
  // The prompt starts empty instead of offering the last search. The text typed stays in the
  // shared buffer, where FindNextUnit uses it again.
  gPickSearchText[0] = '\0';
  PromptNarrowText(gPickSearchText, sizeof gPickSearchText, u"Enter Search String");
  SearchUnits();
  RefreshUnitsEditor();
}

void FindNextUnit() {
  if (gPickSearchText[0] == '\0') return;
  SearchUnits();
  RefreshUnitsEditor();
}

// --- Slots and records ---

void InsertUnitSlot() {
  // The overload that takes a slot number changes the table; this one adds the report of the shift
  // and the redraw. A refused insert reports no shift, so records keep their places.
  MoveRecords(gUnits, [at = gSelectedUnit] {
    return qv::InsertUnitSlot(at) ? RecordShift::Inserted(at) : RecordShift::None();
  });
  RefreshUnitsEditor();
}

void InsertUnitSlots() {
  const UnitId at = gSelectedUnit;
  // The slot is read before the prompt, so the insert happens where the command was given. The
  // count is limited to the slots after it: with 1000 slots and slot 990 selected, at most 9 are
  // asked for. Zero, negative numbers and the last slot end the command.
  const int count = std::min(PromptInteger(u"Enter number of slots to insert"), kUnitSlots - 1 - at);
  if (count < 1) return;
  // The shift carries the number that the insert returns, not the number asked for, so that it
  // matches what was really done.
  MoveRecords(gUnits, [at, count] { return RecordShift::Inserted(at, qv::InsertUnitSlots(at, count)); });
  RefreshUnitsEditor();
}

void DeleteUnitSlot() {
  MoveRecords(gUnits,
              [at = gSelectedUnit] { return qv::DeleteUnitSlot(at) ? RecordShift::Deleted(at) : RecordShift::None(); });
  RefreshUnitsEditor();
}

void ClearUnitSlot() {
  qv::ClearUnitSlot(gSelectedUnit);
  RefreshUnitsEditor();
}

void DisableUnit() {
  if (ShowMessage(u"Disable unit?")) qv::DisableUnit(gSelectedUnit);
  RefreshUnitsEditor();
}

void CutUnit() {
  // Only the slot number is remembered; the unit stays where it is until PasteUnit. Cutting and
  // copying clear each other's number, so at most one of them is pending.
  gUnitsEditor.cutUnit = gSelectedUnit;
  gUnitsEditor.copyUnit = 0;
  RefreshUnitsEditor();
}

void CopyUnit() {
  gUnitsEditor.copyUnit = gSelectedUnit;
  gUnitsEditor.cutUnit = 0;
  RefreshUnitsEditor();
}

bool CanPasteUnit() {
  const unit_s& unit = Current();
  const std::string_view name = unit.name;
  // A slot counts as free when it has no type and its name is empty or a single blank. Slots with
  // any other name are kept from being pasted over, even without a type.
  const bool empty = unit.type == 0 && (name.empty() || name == " ");
  return empty && (gUnitsEditor.cutUnit > 0 || gUnitsEditor.copyUnit > 0);
}

void PasteUnit() {
  const UnitId target = gSelectedUnit;
  // Slot 0 is never a target, and a paste tried there keeps the pending number. Whether the target
  // is free is not tested here; CanPasteUnit answers that.
  if (target != 0 && gUnitsEditor.copyUnit != 0) {
    // The exchange clears the pending number as it is used, so one copy or cut serves one paste. A
    // copy moves no record and needs no shift; a move reports both slots so that records can be
    // followed.
    CopyUnitToSlot(target, std::exchange(gUnitsEditor.copyUnit, 0));
  } else if (target != 0 && gUnitsEditor.cutUnit != 0) {
    MoveRecords(gUnits, [target, from = std::exchange(gUnitsEditor.cutUnit, 0)] {
      MoveUnitToSlot(target, from);
      return RecordShift::Moved(from, target);
    });
  }
  RefreshUnitsEditor();
}

// --- Marks ---

bool IsUnitMarked(UnitId unit) { return std::ranges::find(gUnitsEditor.marked, unit) != gUnitsEditor.marked.end(); }

void ToggleUnitMark() {
  std::vector<UnitId>& marked = gUnitsEditor.marked;
  // Marks are slot numbers in the order they were set. Adding only after a failed search keeps a
  // unit from being listed twice.
  if (const auto at = std::ranges::find(marked, gSelectedUnit); at != marked.end()) {
    marked.erase(at);
  } else {
    marked.push_back(gSelectedUnit);
  }
  RefreshUnitsEditor();
}

void ClearMarkedUnits() {
  // Swapping with an empty vector also gives up the storage, which clear() would keep.
  if (ShowMessage(u"Clear marked units?")) std::vector<UnitId>().swap(gUnitsEditor.marked);
  RefreshUnitsEditor();
}

void ToggleMarkedFilter() {
  gUnitsEditor.listMarkedOnly = !gUnitsEditor.listMarkedOnly;
  RefreshUnitsEditor();
}

void ToggleTaggedFilter() {
  gUnitsEditor.listTaggedOnly = !gUnitsEditor.listTaggedOnly;
  RefreshUnitsEditor();
}

// --- The unit's values ---

void EditUnitMovePoints() {
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const int movePoints = PromptInteger(u"Enter MP For The Unit");
  const int strategicPoints = PromptInteger(u"Enter SMP For The Unit");
  // Both numbers are asked for before anything is written, so the unit never has one new value and
  // one old. The slot comes from asked.index(), not gSelectedUnit, which may have changed during
  // the prompts.
  if (asked.Get() && SetEditorMovePoints(static_cast<UnitId>(asked.index()), movePoints, strategicPoints)) {
    RefreshUnitsEditor();
  }
}

void RebuildUnit() {
  // Without a positive experience setting there is nothing to fill the unit with, and the command
  // does nothing.
  if (gFillSettings.experience <= 0) return;
  FillUnitFromToe(gSelectedUnit, false);
  RefreshUnitsEditor();
}

void ResupplyUnit() {
  ResupplyUnitToSettings(gSelectedUnit, gResupplySettings);
  RefreshUnitsEditor();
}

void SetResupplyPercentages() {
  // Anything below -1 is raised to it, so -20 becomes -1, while 0 stays a value of its own. No
  // upper limit applies here: 150 is stored as 150.
  const auto ask = [](int& percent, std::u16string_view question) { percent = std::max(PromptInteger(question), -1); };
  ask(gResupplySettings.supply, u"Enter new supplies %");
  ask(gResupplySettings.fuel, u"Enter new fuel %");
  ask(gResupplySettings.ammo, u"Enter new ammo %");
  ask(gResupplySettings.vehicles, u"Enter new vehicles %");
  RefreshUnitsEditor();
}

void EditWithdrawalEntry(int entry) {
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const int turn = PromptInteger(u"Enter withdrawal turn for the unit");
  // Checked against the unit where it now stands: an insert or delete beside the prompt may have moved it. Each store
  // goes through the one pointer, for the first change leaves the unit no longer as it was asked about.
  unit_s* unit = asked.Get();
  if (!unit) return RefreshUnitsEditor();
  switch (CheckWithdrawalTurn(static_cast<UnitId>(asked.index()), entry, turn)) {
    case WithdrawalTurnCheck::Clear:
      unit->withTurn[entry] = 0;
      unit->withDest[entry] = 0;
      break;
    case WithdrawalTurnCheck::AskDestination: {
      const int box = PromptInteger(u"Enter withdrawal destination (theater box)");
      // The second prompt gives the slots another chance to shift, so the unit is looked up again
      // and the old pointer is dropped.
      unit = asked.Get();
      if (unit && WithdrawalDestinationFits(static_cast<UnitId>(asked.index()), entry, box)) {
        // Turn and destination are stored together and only once the destination fits, so a
        // refused box leaves the old entry whole instead of a new turn with an old destination.
        unit->withTurn[entry] = static_cast<int16_t>(turn);
        unit->withDest[entry] = static_cast<int16_t>(box);
      }
      break;
    }
    case WithdrawalTurnCheck::Refused: break;
  }
  RefreshUnitsEditor();
}

void EditUnitDelay() {
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const auto delay = static_cast<int16_t>(PromptInteger(u"Enter Unit Delay"));
  if (unit_s* unit = asked.Get()) {
    unit->delay = delay;
    // A unit with a delay is not on the map, so its position is cleared; without a delay it needs
    // no arrival hex. A delay of 3 clears x and y but keeps ax and ay, 0 does the reverse, and a
    // negative one leaves both pairs alone.
    if (unit->delay > 0) unit->x = unit->y = 0;
    if (unit->delay == 0) unit->ax = unit->ay = 0;
  }
  RefreshUnitsEditor();
}

// --- Other screens and the map ---

void OpenWithdrawalList() {
  ClosePanel(kWindowEditorUnits);
  OpenPanel(kWindowWithdrawalList);
  InvalidateWindow(kWindowWithdrawalList);
}

void OpenHqPicker(bool rename) {
  // One picker serves both purposes, so the flag has to be set before it opens.
  gPickUnitToRename = rename;
  LeaveUnitsEditorFor(kWindowPickHqUnit);
}

void OpenUnitToePicker() {
  gUnitsEditor.scrollToCurrent = true;
  // Makes the picker start on the unit's own template. The index is shared with the template
  // editor, which will also show this template when next opened.
  gToeDisplayOb = Current().type;
  LeaveUnitsEditorFor(kWindowPickToe);
}

void OpenUnitLeaderPicker() { LeaveUnitsEditorFor(kWindowPickLeader); }

void OpenCityAttachPicker() {
  const unit_s& unit = Current();
  // An attached city comes first; an air base without one is matched to a city by its name. For
  // other units the city selected earlier remains the starting point.
  if (unit.atCity > 0) {
    gSelectedCity = unit.atCity;
  } else if (unit.hq == kHqAirBase) {
    gSelectedCity = FindCityByName(unit.name);
  }
  LeaveUnitsEditorFor(kWindowPickFactoryCity);
}

void ShowUnitOnMap(UnitId id) {
  ClosePanel(kWindowTileBackground);
  ResetUnitSelectionState();
  // The selection starts out empty, and only the cases below that centre on a unit set it again.
  // Those that centre on a city select the city, and if none applies the map opens on its default
  // centre with no unit selected.
  gSelectedUnit = 0;
  gReturnScreen = kWindowEditorUnits;
  ZoomMapIn(8000);

  const unit_s& unit = gUnits[id];
  const bool support = IsSupportUnit(id);
  Hex target = DefaultMapCentre();
  bool showHex = false;  // in place of centring twice
  // Support units are placed by what they belong to, a city or a superior unit, and so are tried
  // before the unit's own position. An hhq equal to the base matches neither test and falls
  // through to the later cases.
  if (support && unit.hhq > kCityLocationBase) {
    gSelectedCity = CityOfLocation(unit.hhq);
    target = gCities.get(gSelectedCity).hex();
    gUnitsEditor.scrollToCurrent = true;
    showHex = true;
  } else if (support && unit.hhq < kCityLocationBase) {
    gSelectedUnit = id;
    target = {GetUnitX(unit.hhq), GetUnitY(unit.hhq)};
    ListUnitsInHex(target, SideFilter::Current, &gGame.selectedStack);
    gSelectedCity = 0;
    showHex = true;
  } else if (unit.x >= 1) {
    gSelectedUnit = id;
    target = unit.hex();
    ListUnitsInHex(target, SideFilter::All, &gGame.selectedStack);
  } else if (unit.atCity >= 1) {
    gSelectedCity = unit.atCity;
    target = gCities.get(gSelectedCity).hex();
  } else if (unit.attachedToFort >= 1) {
    // The fort is selected in place of the unit attached to it, while the hex is still asked for
    // by the unit's own number.
    gSelectedUnit = unit.attachedToFort;
    target = {GetUnitX(id), GetUnitY(id)};
    ListUnitsInHex(target, SideFilter::All, &gGame.selectedStack);
  }
  RebuildHexStacks();
  PumpMessages();
  OpenMapOn(target);
  if (showHex) ShowHexOnMap(target);
  RedrawAllWindows();
}

void PlaceUnitOnMap() {
  unit_s& unit = Current();
  if (unit.attachedToFort >= 1) {
    // Refusing leaves the unit attached and stays in the editor. Accepting copies the position
    // into the unit itself, so the choice of centre below looks at that position.
    if (!ShowMessage(u"Detach from city city fort?")) return RefreshUnitsEditor();
    unit.x = GetUnitX(gSelectedUnit);
    unit.y = GetUnitY(gSelectedUnit);
    unit.attachedToFort = 0;
  }
  gMapPickMode = true;
  gUnitsEditor.scrollToCurrent = true;  // for the way back
  gGame.selectedStack.Clear();
  ZoomMapIn(8000);
  Hex centre = DefaultMapCentre();
  if (unit.x >= 1) {
    centre = unit.hex();
  } else if (IsUnitId(unit.hhq) && gUnits[unit.hhq].x >= 1) {
    centre = gUnits[unit.hhq].hex();
  }
  PumpMessages();
  gReturnScreen = kWindowEditorUnits;
  OpenMapOn(centre);
}

void PickArrivalHex() {
  const unit_s& unit = Current();
  Hex centre = DefaultMapCentre();
  const unit_s* hq = IsUnitId(unit.hhq) ? &gUnits[unit.hhq] : nullptr;
  // The centre is the unit's arrival hex if it has one, then the superior's position, then the
  // superior's own arrival hex, and last the default.
  if (unit.ax > 0) {
    centre = {unit.ax, unit.ay};
  } else if (hq && hq->x > 0) {
    centre = hq->hex();
  } else if (hq && hq->ax > 0) {
    centre = {hq->ax, hq->ay};
  }
  // The unit must be saved here before the selection is cleared below, since afterwards this is
  // what tells whose arrival hex is being picked.
  gEditorPicks.arrivingUnit = gSelectedUnit;
  gUnitsEditor.scrollToCurrent = true;
  gSelectedUnit = 0;
  PumpMessages();
  ZoomMapIn(0);
  gReturnScreen = kWindowEditorUnits;
  OpenMapOn(centre);
}

}  // namespace qv
