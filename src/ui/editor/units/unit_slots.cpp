// The units editor's left column below the header: the element slots, the units linked to the current one, and the
// view of a rename entry.

#include <algorithm>
#include <cstdint>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/air_group.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/editor/unit_records.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/selection.h"
#include "game/turn/supply/supply_needs.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/units/unit_actions.h"
#include "ui/editor/units/units_editor.h"

namespace qv {

namespace {

// A name's position in these four tables is the code stored in the record, so reordering them
// would change what existing records show.
constexpr std::u16string_view kMotorizationTypeNames[] = {u"None", u"Supply Only", u"Non-Infantry", u"All",
                                                          u"Railroad"};
constexpr std::u16string_view kMotorizationNames[] = {u"None", u"Permanent", u"Temp 1 Turn", u"Temp Multiple Turns"};
constexpr std::u16string_view kConditionNames[] = {u"TURN", u"TOE", u"DESTROYED", u"DEPLETED"};
constexpr std::u16string_view kSpecialNames[] = {u"none",         u"Guards",    u"Axis-Elite", u"SS-Elite",
                                                 u"SS-Non-elite", u"Luftwaffe", u"LW-elite",   u"AL-elite"};
constexpr int kAttachedTop = 350;
constexpr int kLinksTop = 620;
constexpr int kPageRows = 20;

// Gives an empty view for a code outside the table, so an odd value in a record shows as a blank
// instead of reading past the array. With the four kConditionNames, 3 gives DEPLETED while 4 and
// -1 give nothing.
template <std::size_t N>
std::u16string_view NameOf(const std::u16string_view (&names)[N], int code) {
  return code >= 0 && code < static_cast<int>(N) ? names[code] : std::u16string_view();
}

unit_s& Current() { return gUnits[gSelectedUnit]; }

// Asks for the redraw after the edit, so the window is rebuilt from the new values. The EditRename
// functions and the two Cycle functions do not call RefreshUnitsEditor themselves and count on
// being run through here.
void Refresh(void (*edit)()) {
  edit();
  RefreshUnitsEditor();
}

// --- Element slots ---

void CycleSlotColumnMode() { gUnitsEditor.slotColumn = gUnitsEditor.slotColumn >= 2 ? 0 : gUnitsEditor.slotColumn + 1; }

void PickSlotElement(int slot) {
  gEditElementSlot = slot;
  gEditGroundElement = Current().sqd[slot].u;
  LeaveUnitsEditorFor(kWindowPickGroundElement);
}

void EditSlotElement(int slot) {
  gEditElementSlot = slot;
  gUnitsEditor.scrollToCurrent = true;
  gEquipmentEditor.scrollToCurrent = true;
  gEditGroundElement = Current().sqd[slot].u;
  LeaveUnitsEditorFor(kWindowEditorGroundElements);
}

// The record is asked about before the prompt and fetched again after it, so the answer goes to
// the unit that was selected when the question was put. When Get returns null nothing is stored,
// yet the window is still redrawn. EditSlotNumber, EditSlotCondition and the EditRename functions
// follow the same pattern.
void EditSlotExperience(int slot) {
  gEditElementSlot = slot;
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const auto exp = static_cast<uint8_t>(PromptInteger(u"Input data value for item %d", slot));
  if (unit_s* unit = asked.Get()) unit->sqd[slot].exp = exp;
  RefreshUnitsEditor();
}

void EditSlotNumber(int slot) {
  gEditElementSlot = slot;
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const auto number = static_cast<int16_t>(PromptInteger(u"Input data value for item %d", slot));
  if (unit_s* unit = asked.Get()) {
    unit->sqd[slot].num = number;
    // Runs after num is stored, so that it works with the new number, and takes its index from
    // asked because gSelectedUnit is not read again after the prompt.
    SetUnitSupplyRequirement(static_cast<UnitId>(asked.index()));
  }
  RefreshUnitsEditor();
}

void EditSlotCondition(int slot) {
  gEditElementSlot = slot;
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  // Read once before the prompt, so that the question and the field written below agree. Mode 0 is
  // damage, 1 is fatigue and any other value is disruption, the same split as in SlotCondition.
  const int column = gUnitsEditor.slotColumn;
  const char16_t* question = column == 0   ? u"Input damage for item %d"
                             : column == 1 ? u"Input fatigue for item %d"
                                           : u"Input disruption for item %d";
  const int value = PromptInteger(question, slot);
  if (unit_s* unit = asked.Get()) {
    elementSlot_s& element = unit->sqd[slot];
    switch (column) {
      case 0: element.dam = static_cast<int16_t>(value); break;
      case 1: element.fat = static_cast<uint8_t>(value); break;
      default: element.dis = static_cast<int16_t>(value); break;
    }
  }
  RefreshUnitsEditor();
}

// Must pair each mode with the same field as EditSlotCondition and the same heading as kColumns in
// AddUnitElementSlots; otherwise a click would edit a value other than the one shown.
int SlotCondition(const elementSlot_s& element) {
  switch (gUnitsEditor.slotColumn) {
    case 0: return element.dam;
    case 1: return element.fat;
    default: return element.dis;
  }
}

// --- Linked units ---

void SelectAttachedUnit(UnitId unit) {
  // The page belongs to the list of the unit being left; kept at 2, say, it would skip the first
  // 40 rows of the next HQ's attachments.
  gUnitsEditor.attachedPage = 0;
  gSelectedUnit = std::clamp(unit, 0, kUnitSlots - 1);
  gUnitsEditor.scrollToCurrent = true;
  RefreshUnitsEditor();
}

void OpenAttachedAirGroup(AirGroupId group) {
  gUnitsEditor.scrollToCurrent = true;
  gEditAirGroup = group;
  LeaveUnitsEditorFor(kWindowEditorAirGroups);
}

void ToggleUnitLinkView() {
  gUnitsEditor.linkView = !gUnitsEditor.linkView;
  RefreshUnitsEditor();
}

void SetParentUnit(UnitId unit) {
  // Zero is accepted and serves to unlink, since AddSubUnitLinks treats a subTo below 1 as having
  // no parent. Entering the unit's own id makes it the head of a group. An id out of range leaves
  // the old link in place.
  if (const int parent = PromptInteger(u"Enter id of parent unit"); parent >= 0 && parent < kUnitSlots) {
    gUnits[unit].subTo = static_cast<int16_t>(parent);
  }
  RefreshUnitsEditor();
}

void AskToClearSubUnitLinks(UnitId parent) {
  if (ShowMessage(u"Clear all sub units pointing to this unit?")) ClearSubUnitLinks(parent);
  RefreshUnitsEditor();
}

// A unit's name with its suffix, abbreviated to fit.
std::u16string ShortUnitName(UnitId unit) {
  return ExpandUnitAbbreviations(25, {gUnits.get(unit).name.view(), ToeOf(unit).suffix.view()});
}

// The linked unit at row k of the lower panel.
void AddLinkedUnitRow(int step, int row, UnitId unit) {
  const int y = row * step + kLinksTop;
  AddText(10, y, u"%4.4d", unit);
  AddTextButton(
      80000 + unit, [unit] { SelectAttachedUnit(unit); }, 80, y, u"%.25s", ShortUnitName(unit));
}

// The first four of the units listed, and a mark for more.
void AddLinkedUnits(int step, const std::vector<UnitId>& units) {
  // Rows 1 to 4 take units and row 5 takes the dots: with six units, four are drawn and the other
  // two are only hinted at, while the count in the panel's heading still says six.
  for (int k = 0; k < std::min<int>(4, units.size()); ++k) AddLinkedUnitRow(step, k + 1, units[k]);
  if (units.size() > 4) AddText(60, 5 * step + kLinksTop, u".....");
}

// The air groups and units under an HQ, a page of them at a time; the pages overlap by one row.
class AttachedPage {
 public:
  AttachedPage(int step, int page) : step_(step), page_(page) {}

  // The air groups' DOWN button has an id of its own.
  void SetDownButton(int id) { downId_ = id; }

  // Draws an entry if it falls on the page and counts it even when it comes before the page.
  // counter_ runs over the whole listing from 1, so on page 1 the entry counted 21 gets row 21 -
  // 20 = 1 and is the first one drawn. Rows 1 to 21 are drawn, and row 21 returns as row 1 of the
  // next page. Entries must be added in the same order on every build, or the pages would not join
  // up.
  void Add(int id, int buttonId, ClickHandler select, std::u16string text) {
    if (full_) return;
    const int row = counter_ - kPageRows * page_;
    if (row > 0) {
      const int y = row * step_ + kAttachedTop;
      AddText(10, y, u"%4.4d", id);
      AddTextButton(buttonId, std::move(select), 60, y, text);
      if (row > kPageRows) {
        AddTextButton(downId_, AttachedListDown, 330, 21 * step_ + kAttachedTop, u"DOWN");
        full_ = true;
      }
    }
    ++counter_;
  }
  // A blank row after a group that listed something; answers whether the page has room left.
  bool Gap(bool listed) {
    if (listed) ++counter_;
    return !full_ && counter_ - kPageRows * page_ - kPageRows < 0;
  }

  static void AttachedListDown() {
    ++gUnitsEditor.attachedPage;
    RefreshUnitsEditor();
  }

 private:
  int step_;
  int page_;
  int counter_ = 1;
  bool full_ = false;
  int downId_ = 65;
};

void AddHqAttachments(int step) {
  const UnitId hq = gSelectedUnit;
  const int delay = Current().delay;
  std::vector<AirGroupId> groups;
  int allGroups = 0;
  for (AirGroupId id : IdRange(0, kAirGroupSlots)) {
    if (gAirGroups[id].base != hq) continue;
    ++allGroups;
    // Only groups due no later than the HQ itself are listed, so an HQ with delay 5 shows a group
    // of delay 5 and hides one of 6. The AIR count in the heading takes in the hidden ones too,
    // unlike the SU and U counts.
    if (gAirGroups[id].delay <= delay) groups.push_back(id);
  }
  std::vector<UnitId> support;
  std::vector<UnitId> others;
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    const unit_s& unit = gUnits[id];
    if (unit.hhq != hq || unit.delay > delay) continue;
    (IsSupportUnit(id) ? support : others).push_back(id);
  }
  AddText(60, kAttachedTop, u"ATTACHED UNITS (SU:%d U:%d AIR:%d)", static_cast<int>(support.size()),
          static_cast<int>(others.size()), allGroups);

  AttachedPage page(step, gUnitsEditor.attachedPage);
  page.SetDownButton(45);
  for (AirGroupId group : groups) {
    // The handler copies the id, since it runs when this loop and its variable are long gone.
    page.Add(
        group, 60000 + group, [group] { OpenAttachedAirGroup(group); }, Format(u"%s", gAirGroups[group].name));
  }
  const auto addUnits = [&page](const std::vector<UnitId>& units) {
    page.SetDownButton(65);
    for (UnitId unit : units) {
      page.Add(
          unit, 80000 + unit, [unit] { SelectAttachedUnit(unit); },
          Format(u"%.20s %.25s", gUnits[unit].name, ToeOf(unit).suffix));
    }
  };
  if (page.Gap(!groups.empty())) addUnits(support);
  if (page.Gap(!support.empty())) addUnits(others);
  // UP appears from the second page on, so its handler cannot take attachedPage below 0.
  if (gUnitsEditor.attachedPage > 0) {
    AddTextButton(
        65,
        [] {
          --gUnitsEditor.attachedPage;
          RefreshUnitsEditor();
        },
        330, step + kAttachedTop, u"UP");
  }
}

void AddCombatUnitAttachments(int step) {
  const UnitId self = gSelectedUnit;
  const int delay = Current().delay;
  std::vector<UnitId> attached;
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    if (gUnits[id].hhq == self && gUnits[id].delay <= delay) attached.push_back(id);
  }
  AddLinkedUnits(step, attached);
  AddTextButton(71000, ToggleUnitLinkView, 10, kLinksTop, u"ATTACHED UNITS (%d)", static_cast<int>(attached.size()))
      .Tooltip(u"Show sub-units");
}

// The unit's subTo picks one of three layouts. Below 1 it has no parent and can be given one;
// equal to its own id it heads a group, whose members are listed; otherwise its parent alone is
// shown. CLEAR LINKS is offered to a head, and to a parentless unit that others still point to.
void AddSubUnitLinks(int step) {
  const UnitId self = gSelectedUnit;
  const int parent = Current().subTo;
  std::vector<UnitId> subUnits;
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    // A head's own subTo matches as well, so unit 500 with subTo 500, joined by 501 and 502,
    // counts 3 and lists itself.
    if (gUnits[id].subTo == self) subUnits.push_back(id);
  }
  const auto clear = [self] { AskToClearSubUnitLinks(self); };
  const auto setParent = [self] { SetParentUnit(self); };
  const int count = static_cast<int>(subUnits.size());
  if (parent < 1) {
    AddTextButton(110000 + self, setParent, 10, step + kLinksTop, u"ADD LINK");
    if (count > 0) AddTextButton(120000 + self, clear, 10, 710, u"CLEAR LINKS");
    AddTextButton(71000, ToggleUnitLinkView, 10, kLinksTop, u"PARENT UNIT FOR (%d):", count)
        .Tooltip(u"Show attached units");
  } else if (parent == self) {
    AddLinkedUnits(step, subUnits);
    AddTextButton(71000, ToggleUnitLinkView, 10, kLinksTop, u"PARENT UNIT FOR (%d):", count)
        .Tooltip(u"Show attached units");
    AddTextButton(120000 + self, clear, 10, 710, u"CLEAR LINKS");
  } else {
    AddTextButton(71000, ToggleUnitLinkView, 10, kLinksTop, u"PARENT UNIT:").Tooltip(u"Show attached units");
    AddTextButton(110000 + self, setParent, 10, step + kLinksTop, u"%4.4d", parent).Tooltip(u"Set link to parent unit");
    AddTextButton(
        80000 + parent, [parent] { SelectAttachedUnit(parent); }, 80, step + kLinksTop, u"%.25s",
        ShortUnitName(parent));
  }
}

// --- The rename view ---

std::u16string MotorizationText(const unit_s& unit) {
  // The permanent kind is tested first, as it prints without a bracket. Below 1 the bracket comes
  // from the TOE and not from the unit: motorized 0 with mtzType 4 reads NON-MOTORIZED (Railroad),
  // while motorized 2 reads MOTORIZED (Temp 1 Turn).
  if (unit.motorized == kMotorizedPermanent) return u"MOTORIZED";
  if (unit.motorized < 1) return Format(u"NON-MOTORIZED (%s)", NameOf(kMotorizationTypeNames, ToeOf(unit).mtzType));
  return Format(u"MOTORIZED (%s)", NameOf(kMotorizationNames, unit.motorized));
}

void EditRenameMotorization() {
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const int value = PromptInteger(u"0=Non-Mot 1=Mot 2=Temp Mot (1turn) 3=Temp Mot (multiple turns)");
  if (asked.Get()) SetEditorMotorization(static_cast<UnitId>(asked.index()), value);
}

void EditRenameHqType() {
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const int kind = PromptInteger(u"1-HighCom, 2-AG/Front, 3-Army, 4-Corps, 5-AB, 6-Const 7-Amphib");
  // 0 passes too, though the question does not offer it, and makes the entry a non-HQ. An answer
  // outside 0 to kHqNavalTaskForce leaves the type as it was.
  if (unit_s* unit = asked.Get(); unit && kind >= 0 && kind <= kHqNavalTaskForce) unit->hq = static_cast<int16_t>(kind);
}

void EditRenameSpecial() {
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const auto code =
      static_cast<uint8_t>(PromptInteger(u"1=Guards 2=Ax-Elite 3=SS-Elite 4=SS-Non-elite 5=LW 6=LW-elite 7=AL-elite"));
  // The answer is narrowed to eight unsigned bits before this test, so -1 arrives as 255. Codes
  // above kEliteAllied are stored as 0, which shows as none.
  if (unit_s* unit = asked.Get()) unit->guards = code > kEliteAllied ? 0 : code;
}

void EditRenameValidTurn() {
  const auto asked = AskAbout(gUnits, gSelectedUnit);
  const int turn = PromptInteger(u"Enter turn till which 'rename' is valid");
  // Both bounds are strict: an entry that takes effect on turn 10 refuses 10 and accepts 11,
  // provided that is still below kDelayDisabled. A refused answer keeps the old turn.
  if (unit_s* unit = asked.Get(); unit && turn > unit->delay && turn < kDelayDisabled) {
    unit->renameValid = static_cast<int16_t>(turn);
  }
}

void CycleRenameCondition() {
  uint8_t& condition = Current().renameCondition;
  // Wraps to 0 from the last condition and from any higher value, so one click also brings a stray
  // code back into the range of kConditionNames.
  condition = condition >= kRenameWhenDepleted ? 0 : condition + 1;
}

void AddEntryFields(int step) {
  const unit_s& unit = Current();
  const auto field = [step](int row, std::u16string_view label) { AddText(10, row * step, label); };
  field(7, u"TOE(OB):");
  AddTextButton(33, OpenUnitToePicker, 140, 7 * step, u"%d", unit.type);
  field(8, u"Motorization:");
  AddTextButton(
      45, [] { Refresh(EditRenameMotorization); }, 140, 8 * step, MotorizationText(unit));
  field(9, u"HQ Type:");
  AddTextButton(
      25, [] { Refresh(EditRenameHqType); }, 140, 9 * step, u"%d", unit.hq)
      .Tooltip(HqKindLongName(unit.hq));
  field(10, u"Special:");
  AddTextButton(
      88, [] { Refresh(EditRenameSpecial); }, 140, 10 * step, NameOf(kSpecialNames, unit.guards));
  field(12, u"On Turn:");
  AddTextButton(31, EditUnitDelay, 140, 12 * step, u"%d", unit.delay);
  field(13, u"Valid till:");
  AddTextButton(
      70507, [] { Refresh(EditRenameValidTurn); }, 140, 13 * step, u"%d", unit.renameValid);
  field(14, u"Condition:");
  AddTextButton(
      70508, [] { Refresh(CycleRenameCondition); }, 140, 14 * step, u"%s (%d)",
      NameOf(kConditionNames, unit.renameCondition), unit.renameCondition);
}

void AddBaseUnit(int step, UnitId base) {
  const unit_s& unit = gUnits[base];
  AddText(10, 18 * step, u"BASE UNIT");
  SelectFont(FONT_MEDIUM);
  AddText(10, 19 * step, UnitEditorLabel(base));
  SelectFont(FONT_EDITOR);
  const auto line = [step](int row, std::u16string_view label, std::u16string value) {
    AddText(10, row * step, label);
    AddText(140, row * step, value);
  };
  line(21, u"TOE(OB):", Format(u"%d", unit.type));
  line(22, u"Motorization:", MotorizationText(unit));
  line(23, u"HQ Type:", Format(u"%d", unit.hq));
  line(24, u"Special:", std::u16string(NameOf(kSpecialNames, unit.guards)));
}

void AddRenamesTable(int step, UnitId base) {
  AddText(10, 26 * step, u"RENAMES TO").Color(GC_FILTER_ON);
  SelectFont(FONT_HEADER_SMALL);
  constexpr std::pair<int, std::u16string_view> kHeadings[] = {
      {10, u"ID"},       {70, u"NAME"},  {290, u"TOE"},   {330, u"MOTOR"},     {370, u"HQ TYPE"},
      {410, u"SPECIAL"}, {450, u"TURN"}, {490, u"VALID"}, {530, u"CONDITION"},
  };
  for (const auto& [x, text] : kHeadings) AddText(x, 27 * step, text);
  AddText(10, 28 * step - 10,
          u"_________________________________________________________________________________________________");

  // By turn, then by id: gather the entries once and order them so.
  std::vector<UnitId> entries;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // Rename entries are themselves unit records, whose renameUnit holds the base's id; those with
    // a delay below 0 or above 250 are left out.
    if (unit.renameUnit == base && unit.delay >= 0 && unit.delay <= 250) entries.push_back(id);
  }
  // The ids were gathered in rising order, and a stable sort keeps equal turns that way: units 12,
  // 30 and 40 due on turns 8, 3 and 8 come out as 30, 12, 40.
  std::ranges::stable_sort(entries, {}, [](UnitId id) { return gUnits[id].delay; });

  const unit_s& from = gUnits[base];
  for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
    const UnitId id = entries[k];
    const unit_s& unit = gUnits[id];
    const int y = 29 * step + 36 * k;
    const bool current = id == gSelectedUnit;
    SelectFont(current ? FONT_HEADER : FONT_HEADER_SMALL);
    if (current) {
      AddText(10, y, u"[%4.4d]", id);
    } else {
      AddTextButton(
          id + 100, [id] { SelectListedUnit(id); }, 20, y, u"[%4.4d]", id);
    }
    AddText(70, y, UnitEditorLabel(id));
    const auto value = [y](int x, int shown, int baseValue) {
      const ElementRef text = AddText(x, y, u"%d", shown);
      // A value that differs from the base unit's is tinted, so the eye finds what the rename
      // would change.
      if (shown != baseValue) text.Color(GC_FILTER_ON);
    };
    value(290, unit.type, from.type);
    value(330, unit.motorized, from.motorized);
    value(370, unit.hq, from.hq);
    value(410, unit.guards, from.guards);
    AddText(450, y, u"%d", unit.delay);
    AddText(490, y, u"%d", unit.renameValid);
    AddText(530, y, u"%s", NameOf(kConditionNames, unit.renameCondition));
  }
  SelectFont(FONT_EDITOR);
}

}  // namespace

// lastHeaderRow says where the header ended, and the block moves with it: with 7, the totals go on
// row 8, the headings on row 9 and slot 0 on row 10.
void AddUnitElementSlots(int step, int lastHeaderRow) {
  const UnitId id = gSelectedUnit;
  unit_s& unit = Current();
  const int j = lastHeaderRow;
  SelectFont(FONT_EDITOR);
  AddText(10, (j + 1) * step, u"Men: %d, Guns: %d, AFV: %d", CountUnitMen(id, false, true),
          CountUnitGuns(id, false, true), CountUnitAfv(id, false, true));
  const int head = (j + 2) * step;
  AddText(10, head, u"WID");
  AddText(50, head, u"EXP");
  AddText(90, head, u"RDY");
  // slotColumn indexes this table directly, so it has to stay between 0 and 2, as
  // CycleSlotColumnMode keeps it.
  constexpr std::u16string_view kColumns[] = {u"DAM", u"FAT", u"DIS"};
  AddTextButton(
      70400, [] { Refresh(CycleSlotColumnMode); }, 130, head, kColumns[gUnitsEditor.slotColumn]);
  AddText(170, head, u"GROUND ELEMENT");
  const int slots = unit.hq >= 1 ? 10 : kElementSlots;
  for (int k = 0; k < slots; ++k) {
    const elementSlot_s& element = unit.sqd[k];
    const int y = (j + 3 + k) * step;
    AddTextButton(
        18000 + k, [k] { PickSlotElement(k); }, 10, y, u"%4.4d", element.u);
    AddTextButton(
        30000 + k, [k] { EditSlotExperience(k); }, 50, y, u"%d", element.exp);
    AddTextButton(
        20000 + k, [k] { EditSlotNumber(k); }, 90, y, u"%d", element.num);
    AddTextButton(
        50000 + k, [k] { EditSlotCondition(k); }, 130, y, u"%d", SlotCondition(element));
    AddTextButton(
        40000 + k, [k] { EditSlotElement(k); }, 170, y, u"%.30s", gGroundElements.get(element.u).name);
  }
}

// The upper list is for HQs. The lower panel depends on linkView: when it is on, the unit's parent
// and sub-unit links are shown, so an HQ then has both panels; when it is off, a unit with hq 0
// gets its attached units, except unit 0, which gets nothing.
void AddUnitLinkPanels(int step) {
  const unit_s& unit = Current();
  SelectFont(FONT_EDITOR);
  if (unit.hq > 0) AddHqAttachments(step);
  if (gUnitsEditor.linkView) {
    AddSubUnitLinks(step);
  } else if (unit.hq == 0 && gSelectedUnit > 0) {
    AddCombatUnitAttachments(step);
  }
}

void AddRenameEntryView(int step) {
  SelectFont(FONT_EDITOR);
  AddEntryFields(step);
  // Clamped because both functions below use it to index gUnits.
  const UnitId base = std::clamp<int>(Current().renameUnit, 0, kUnitSlots - 1);
  AddBaseUnit(step, base);
  AddRenamesTable(step, base);
}

}  // namespace qv
