/*
 * Fills the scrolling column that describes the units gBuildSelection is about to form.
 * BuildNewUnitsList adds three sections from the top down: the new units with their sources, the
 * template, and the side's existing units of that kind. They share one Column, whose y each
 * section moves on for the next. Clicks on source lines write to gBuildSelection and refresh the
 * map display, so the selection carries the state from one build of the column to the next.
 */
#include "ui/screens/game/new_units_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/click_handler.h"
#include "engine/gui/element.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/orders/unit_commands.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/guards.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/toe_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/image_ids.h"
#include "ui/map/displays/open_display.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr Color kEditedSlotColor = 0xffbbffbb;
// Corps numbers above this belong to cavalry corps, the others to rifle corps; CorpsName takes the
// base off again.
constexpr int kCavalryCorpsBase = 1000;

// The lines of the column, from the top down.
struct Column {
  int pitch = SelectLineFont(FONT_SMALL);
  int y = 215;

  // Leaves y alone, so several cells can be put on one line before Next moves down.
  template <typename... Args>
  ElementRef Text(int x, const Args&... text) const {
    return AddScrollText(x, y, text...);
  }
  void Heading(int x, std::u16string_view text) const { Text(x, text).Color(GC_INACTIVE); }
  void Next() { y += pitch; }
  // The underscores and the title share one y, so the underscores form a rule under the title. The
  // 4 extra pixels keep the first line clear of it.
  void Section(std::u16string_view title) {
    Heading(430, u"_______________________________________");
    Heading(440, title);
    y += pitch + 4;
  }
};

std::u16string ListedName(UnitId id) {
  // The name is cut to 30 characters before the box is added, so a long name can't push the box
  // name out of the text.
  const std::u16string name = Format(u"%.30s", UnitFullName(id));
  const thBox_s* box = gUnits.get(id).theaterBox > 0 ? FindTheaterBox(gUnits[id].theaterBox) : nullptr;
  return box != nullptr ? Format(u"%s [%s]", name, box->name) : name;
}

// --- The units that are merged into the new ones ---

void EditSlot(int newUnit, int slot) {
  // A pair of -1 means that no slot is open.
  gBuildSelection.editedUnit = newUnit;
  gBuildSelection.editedSlot = slot;
  RefreshMap();
}

// Lists the candidates of the slot, or puts them away when they are the ones listed.
void SelectNewUnitSourceSlot(int newUnit, int slot) {
  const bool isListed = gBuildSelection.editedUnit == newUnit && gBuildSelection.editedSlot == slot;
  isListed ? EditSlot(-1, -1) : EditSlot(newUnit, slot);
}

void PickBuildSlotUnit(int newUnit, int slot, UnitId source) {
  // The click may name a new unit that has no entry in the sources; then nothing is stored, but
  // the candidate list still closes. A source of 0 empties the slot.
  if (newUnit < std::ssize(gBuildSelection.sources)) gBuildSelection.sources[newUnit][slot] = source;
  EditSlot(-1, -1);
}

// Looks through the slots of all the new units, not just the one being edited, so that a unit
// can't be merged into two of them.
bool IsSourceAlready(UnitId id) {
  return std::ranges::any_of(gBuildSelection.sources,
                             [id](const auto& slots) { return std::ranges::count(slots, id) > 0; });
}

// A candidate must belong to the side of the template's nation and be spare: either a support unit
// on the map directly under the side's home HQ, or a unit in a reserve box. It must also fit this
// slot of the template and not be chosen already.
std::vector<UnitId> SourceCandidates(ToeId toe, int slot) {
  const Side side = NationSide(gObList.get(toe).nat);
  const UnitId homeHq = FindHomeHq(side);
  std::vector<UnitId> candidates;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type < 1 || unit.player != side || unit.renameUnit > 0 || unit.withTurn[0] > 0 || unit.delay > 0) continue;
    const bool spare = (unit.hhq == homeHq && IsSupportUnit(id) && IsUnitOnMap(id)) || IsUnitInReserveBox(id);
    if (spare && !IsSourceAlready(id) && IsSourceCompatible(toe, unit.type, slot)) candidates.push_back(id);
  }
  return candidates;
}

// The check image and the label run the same handler, so a click on either counts. A color of 0
// leaves the label in its usual color.
void AddChoice(const Column& column, bool filled, std::u16string label, ClickHandler choose, Color color = 0) {
  const int box = ImageSlotById(CheckImage(gGame.side, filled));
  AddScrollImageButton(box, kAutoId, choose, 460, column.y, 0, column.y + column.pitch - 1);
  const ElementRef text = AddScrollTextButtonFitted(kAutoId, choose, 480, column.y, 235, label);
  if (color != 0) text.Color(color);
}

void AddSourceCandidates(Column& column, int newUnit, int slot) {
  // Makes a handler for each candidate. It copies the new unit and the slot, since the click comes
  // after this function has returned.
  const auto pick = [=](UnitId source) { return [=] { PickBuildSlotUnit(newUnit, slot, source); }; };
  column.Heading(460, u"select unit to build from");
  column.Next();
  // Only a filled slot needs a way back to building new; picking 0 clears it.
  if (gBuildSelection.sources[newUnit][slot] > 0) {
    AddChoice(column, false, u" < build new unit >", pick(0));
    column.Next();
  }
  // The unit now in the slot is missing from this list, because IsSourceAlready finds it among the
  // sources.
  const std::vector<UnitId> candidates = SourceCandidates(gBuildSelection.toe, slot);
  for (UnitId id : candidates) {
    AddChoice(column, false, ListedName(id), pick(id));
    column.Text(730, u"%d", UnitToePercent(id));
    column.Next();
  }
  column.Heading(460, Format(u"%d unit(s) available", std::ssize(candidates)));
  column.Next();
}

// The line works as a switch: a click opens the slot's candidates, and a second click closes them.
// Its box is ticked only when a source is chosen.
void AddSourceSlot(Column& column, int newUnit, int slot, bool edited) {
  const UnitId source = gBuildSelection.sources[newUnit][slot];
  const std::u16string empty = edited ? u"< build new unit >" : u" < build new unit >";
  const auto toggle = [=] { SelectNewUnitSourceSlot(newUnit, slot); };
  AddChoice(column, source > 0, source > 0 ? ListedName(source) : empty, toggle, edited ? kEditedSlotColor : 0);
  if (source > 0) column.Text(720, u"toe:%d", UnitToePercent(source));
  column.Next();
}

// The slot being edited comes last, directly above its candidates.
void BuildNewUnitSourceList(Column& column, int newUnit, const oblist_s& chain) {
  // Stays -1 when the open slot belongs to another new unit. Then the loop skips no slot for being
  // edited, and the check after it returns before any candidates are listed.
  const int edited = gBuildSelection.editedUnit == newUnit ? gBuildSelection.editedSlot : -1;
  for (int slot = 0; slot < chain.buildFrom.size(); ++slot) {
    if (slot != edited && chain.buildFrom[slot] > 0) AddSourceSlot(column, newUnit, slot, false);
  }
  if (!chain.buildFrom.contains(edited)) return;
  AddSourceSlot(column, newUnit, edited, true);
  AddSourceCandidates(column, newUnit, edited);
}

// Answers the template of the last of them.
ToeId AddNewUnits(Column& column, const oblist_s& chain) {
  column.Section(u"new units");
  BuildSelection& selection = gBuildSelection;
  // Must come before the loop, which indexes the sources by new unit. Added entries are zeroed, so
  // their slots start as built new.
  if (std::ssize(selection.sources) < selection.count) selection.sources.resize(selection.count);
  ToeId toe = selection.toe;
  int guardsUnits = 0;
  for (int newUnit = 0; newUnit < selection.count; ++newUnit) {
    // Starts again from the chosen template for each unit, since the guards check may have put
    // another in its place for the unit before.
    toe = selection.toe;
    const bool guards = UseGuardsTemplate(toe, selection.sources[newUnit]);
    // A guards unit is numbered among the guards units so far, any other by its place in the
    // batch.
    const int counter = guards ? ++guardsUnits : newUnit + 1;
    column.Text(440, u"%s %s", FormatUnitOrdinalName(counter, toe, guards), gObList.get(toe).suffix);
    column.Next();
    // A template without a first source slot is not built from other units, so no source lines
    // follow the name.
    if (chain.buildFrom[0] > 0) BuildNewUnitSourceList(column, newUnit, chain);
  }
  return toe;
}

// --- The template ---

// All that the element's nation holds of its class, counting what is on its way back.
int ClassPool(const ground_s& element) {
  int pool = 0;
  for (ElementId id : ElementIds()) {
    if (gGroundElements[id].type != element.type || gGroundElements[id].nat != element.nat) continue;
    // The sum covers the whole class, so two template lines whose elements share class and nation
    // show the same figure.
    pool += gGroundPools[element.nat][id] + gElementReturns[element.nat][id];
  }
  return pool;
}

void AddTemplate(Column& column, const oblist_s& toe) {
  column.Section(u"toe(ob)");
  column.Text(440, u"%s %s", toe.name, toe.suffix);
  column.Next();
  // Each end of the period is left out when its year is 0, but the line is used up either way.
  if (toe.firstYear > 0) column.Text(460, u"%s %d - ", gMonthNames[toe.firstMonth], toe.firstYear);
  if (toe.lastYear > 0) column.Text(530, u"%s %d", gMonthNames[toe.lastMonth], toe.lastYear);
  column.Next();
  column.Heading(440, u"num");
  column.Heading(480, u"ground element");
  column.Heading(655, u"ground type pool");
  column.Next();
  for (int line = 0; line < kElementSlots; ++line) {
    const ElementId id = toe.sqd[line];
    if (id < 1) continue;
    const ground_s& element = gGroundElements.get(id);
    // Moves the number left by its own width so that its last digit ends at 460; a number 14
    // pixels wide starts at 446.
    column.Text(460 - NumberWidth(toe.sqdNum[line]), u"%d", toe.sqdNum[line]);
    AddScrollTextButton(
        kAutoId, [id] { ShowGroundElementDetail(id); }, 480, column.y, u"%.28s", element.name);
    column.Text(730, u"%d", ClassPool(element));
    column.Next();
  }
}

// --- The units of the same kind ---

void ShowListedUnitDetail(UnitId id) {
  gSelectedUnit = id;
  RefreshMap();
}

void AddExistingUnit(Column& column, UnitId id) {
  column.Text(440, u"%d", UnitToePercent(id));
  AddScrollTextButtonFitted(
      kAutoId, [id] { ShowListedUnitDetail(id); }, 480, column.y, 250, ListedName(id));
  column.Text(735, u"%d", gUnits[id].morale);
  column.Next();
}

// Corps 1004 reads as the 4th Cavalry Corps and corps 4 as the 4th Rifle Corps, with "Guards" in
// between when the flag is set.
std::u16string CorpsName(const unit_s& member) {
  const bool cavalry = member.corps > kCavalryCorpsBase;
  return Format(u"%s%s%s", OrdinalText(member.corps - (cavalry ? kCavalryCorpsBase : 0)),
                member.corpsGds ? u" Guards" : u"", cavalry ? u" Cavalry Corps" : u" Rifle Corps");
}

std::vector<UnitId> ExistingUnits(ToeId chain) {
  const Side side = NationSide(gObList.get(chain).nat);
  std::vector<UnitId> units;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type < 1 || unit.renameUnit > 0 || unit.player != side) continue;
    // Units waiting in a theater box count as well as those on the map.
    if (UnitCountsForOB(chain, id) && (IsUnitOnMap(id) || IsUnitInTheaterBox(id))) units.push_back(id);
  }
  return units;
}

void AddExistingUnits(Column& column, ToeId chain) {
  column.Section(u"existing units");
  column.Heading(440, u"toe");
  column.Heading(480, u"name");
  column.Heading(730, u"mor");
  column.Next();
  const bool byCorps = gObList.get(chain).nat == kNationSovietUnion &&
                       (ToeSuffixContains(chain, "Rifle Corps") || ToeSuffixContains(chain, "Cavalry Corps"));
  std::vector<UnitId> units = ExistingUnits(chain);
  // Each pass lists one group. With corps 3, 5, 3 the first pass moves both units of corps 3 to
  // the front, lists them under one heading and leaves corps 5 for the next. The partition is
  // stable, so units keep their order within a corps. A unit without a corps forms a group of one
  // with no heading.
  for (auto next = units.begin(); next != units.end();) {
    // Refers to the unit's record and not to an element of the vector, so it stays valid while the
    // partition moves the ids about.
    const unit_s& first = gUnits[*next];
    auto end = next + 1;
    if (byCorps && first.corps > 0) {
      column.Heading(470, CorpsName(first));
      column.Next();
      end = std::stable_partition(next, units.end(), [&first](UnitId id) {
        return gUnits[id].corps == first.corps && gUnits[id].corpsGds == first.corpsGds;
      });
    }
    for (; next != end; ++next) AddExistingUnit(column, *next);
  }
}

}  // namespace

void BuildNewUnitsList() {
  // Without a valid template nothing is added, not even the scroll area.
  if (!ToeIds().contains(gBuildSelection.toe)) return;
  const ToeId chain = GetObUpgradeTarget(gBuildSelection.toe);
  Column column;
  // The template section shows what the last new unit really uses, which may be a guards template,
  // while the existing units are matched against the chain.
  const ToeId last = AddNewUnits(column, gObList.get(chain));
  column.Next();
  AddTemplate(column, gObList.get(last));
  column.Next();
  AddExistingUnits(column, chain);
  SetScrollArea(kScrollVertical, 430, 214, 780, ScreenHeight() - 90);
}

}  // namespace qv
