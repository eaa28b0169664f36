// What a formation holds: a unit and all that is attached below it, by ground type or aircraft type.

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/turn/supply/element_kinds.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/info/info_screens.h"
#include "ui/map/art/record_art.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_screen.h"
#include "ui/report/unit_tables.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

// Builds a popup that adds up what the units of one formation hold and lists it under foldable
// type lines, one category at a time. Opening stores the head unit and the category; each build
// then walks the formation, marking its units through hqChain, and the tallies count only what
// belongs to marked units. So the strength must be summed before either list is made, and closing
// the window wipes the marks again. A click on an item leaves for the Commander's Report, filtered
// to that item.
constexpr Point kCorner{206, 34};
constexpr Size kSize{612, 700};
// Ends at 640, so that the totals at 660 stay below the part that scrolls.
constexpr Rect kListArea{10, 140, 600, 640};
constexpr int kAircraftTypes = kAircraftRoleCount;

// The report's tabs of units and of air groups, and the air group table's columns of aircraft model and air HQ.
constexpr int kCrUnitTab = 0;
constexpr int kCrAirTab = 2;
constexpr int kAircraftColumn = 3;
constexpr int kAirHqColumn = 7;

// Indexed by InventoryCategory, so the order here must follow that enum.
constexpr std::u16string_view kCategoryNames[] = {u"INFANTRY", u"GUN", u"AFV", u"AIRCRAFT"};

struct InventoryState {
  // Zero when no formation is chosen.
  UnitId formation = 0;
  InventoryCategory category = InventoryCategory::Infantry;
  // The type lines keep references to these flags, as they do to the aircraft ones below.
  Array<bool, kGroundTypeSlots> typeExpanded{};
  Array<bool, kAircraftTypes> aircraftTypeExpanded{};
  // The screen that the inventory replaced, to go back to when it closes.
  WindowKey returnTo = kNoWindow;
};

InventoryState gInventory;

void Refresh() { InvalidateWindow(kWindowFormationInventory); }

// Resets the mark on all units, not just those of the formation, so nothing is left over from it.
void ClearInventoryMarks() {
  for (unit_s& unit : gUnits) unit.hqChain = 0;
}

// Sets ground and aircraft types alike, whichever is on view. It does not redraw; callers see to
// that.
void SetAllGroups(bool open) {
  gInventory.typeExpanded.fill(open);
  gInventory.aircraftTypeExpanded.fill(open);
}

void ExpandAllInventoryGroups() {
  SetAllGroups(true);
  Refresh();
}

void CollapseAllInventoryGroups() {
  SetAllGroups(false);
  Refresh();
}

void SelectInventoryCategory(InventoryCategory category) {
  gInventory.category = category;
  Refresh();
}

void CloseFormationInventory() {
  ClearInventoryMarks();
  gInventory.formation = 0;
  // The exchange hands over the stored screen and leaves kNoWindow behind, so it cannot be used
  // twice.
  ReturnToScreen(kWindowFormationInventory, std::exchange(gInventory.returnTo, kNoWindow));
}

// The report opens on the first table of one of its tabs, with that table's filters cleared; the inventory, if it
// is open, closes behind it.
void OpenReportTable(int tab) {
  gCurrentCrScreen = &gCrReport;
  // Column -1 sets no column filter. Callers set theirs after this call, so that the clearing does
  // not undo them.
  SelectCrTable(gCrReport, tab, 0, -1, 0);
  RefreshCrTable();
}

void LeaveForReport() {
  gSelectedUnit = 0;
  // Item lists can also be opened from elsewhere, so the inventory need not be up. Closing it goes
  // back to the screen before it, so the report has to be shown after that.
  if (IsWindowOpen(kWindowFormationInventory)) CloseFormationInventory();
  ShowCommandersReport();
}

// Which of the views counts an element: guns and armour have their own, and infantry takes the rest but the dumps.
bool BelongsToCategory(ElementId element, InventoryCategory category) {
  const int elementClass = GroundElementCategory(element);
  switch (category) {
    case InventoryCategory::Gun: return elementClass == kCategoryArtillery;
    // Self-propelled artillery counts as armour, not as guns.
    case InventoryCategory::Afv: return elementClass == kCategorySpArtillery || elementClass == kCategoryAfv;
    case InventoryCategory::Infantry:
      return elementClass != kCategoryArtillery && elementClass != kCategorySpArtillery &&
             elementClass != kCategoryAfv && element != kElementSupplyDump && element != kElementFuelDump;
    // Aircraft are held by air groups, not by element slots; TallyAircraft counts them.
    case InventoryCategory::Aircraft: return false;
  }
  return false;
}

// Ground elements leave the reserve at zero; air groups use all three figures.
struct Counts {
  int ready = 0;
  int damaged = 0;
  int reserve = 0;

  void Add(const Counts& more) {
    ready += more.ready;
    damaged += more.damaged;
    reserve += more.reserve;
  }
  int Total() const { return ready + damaged + reserve; }
  bool Any() const { return ready > 0 || damaged > 0 || reserve > 0; }
};

struct GroundTally {
  Array<Counts, kGroundElementSlots> byElement{};
  Array<Counts, kGroundTypeSlots> byType{};
  Counts total;
};

struct AircraftTally {
  Array<Counts, kAircraftSlots> byModel{};
  Array<Counts, kAircraftTypes> byType{};
  Counts total;
};

// A unit belongs to the formation on view when its hqChain is above zero.
bool IsMarked(UnitId id) { return gUnits.get(id).hqChain > 0; }

// Relies on the marks that SumFormationStrength has set; with none, the tally stays empty.
GroundTally TallyElements(InventoryCategory category) {
  GroundTally tally;
  for (const unit_s& unit : gUnits) {
    if (unit.hqChain < 1) continue;
    for (const elementSlot_s& slot : unit.sqd) {
      // An id below 1 is an empty slot.
      if (slot.u < 1 || !BelongsToCategory(slot.u, category)) continue;
      const Counts counts{slot.num, slot.dam, 0};
      // The same element in several slots or units adds up: 10 ready and 2 damaged plus 5 and 1
      // give 15 and 3.
      tally.byElement[slot.u].Add(counts);
      // A type out of range has no group to count in, but the element still enters the overall
      // total.
      if (const int type = gGroundElements[slot.u].type; type >= 0 && type < kGroundTypeSlots) {
        tally.byType[type].Add(counts);
      }
      tally.total.Add(counts);
    }
  }
  return tally;
}

AircraftTally TallyAircraft() {
  AircraftTally tally;
  for (const AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // Leaves out groups that are delayed, have no valid model, or whose headquarters is not
    // marked.
    if (group.delay > 0 || group.airType < 1 || group.airType >= kAircraftSlots || !IsMarked(GetAirGroupHq(id))) {
      continue;
    }
    const Counts counts{group.ready, group.damaged, group.reserve};
    tally.byModel[group.airType].Add(counts);
    if (const int type = gAircraft[group.airType].type; type < kAircraftTypes) tally.byType[type].Add(counts);
    tally.total.Add(counts);
  }
  return tally;
}

// The format is applied once per weapon, with the count first and the name second. Counts of 2, 0
// and 1 give two entries, from the first and third slots.
std::u16string WeaponList(const Array<int16_t, kWeaponSlots>& devices, const Array<int16_t, kWeaponSlots>& counts,
                          std::u16string_view format) {
  std::u16string list;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    if (counts[slot] > 0) list += Format(format, counts[slot], gDevices.get(devices[slot]).name);
  }
  return list;
}

// Large totals are cut to whole thousands to stay short: 123456 shows as "123K", while 99999 is
// written out.
std::u16string TotalText(int total) { return total >= 100000 ? Format(u"%dK", total / 1000) : Format(u"%d", total); }

void AddTopLine(const FormationStrength& strength) {
  struct Figure {
    int image;
    int left;
    int textX;
    int total;
  };
  // The index is cast to InventoryCategory below, so these rows must keep the order of that enum.
  const Figure figures[] = {
      {kMenImage, 40, 70, strength.men},
      {kGunsImage, 115, 150, strength.guns},
      {kAfvImage, 195, 230, strength.afv},
      {kAircraftImage, 270, 300, strength.fighters + strength.bombers + strength.utility},
  };
  for (int index = 0; index < 4; ++index) {
    const Figure& figure = figures[index];
    AddImageById(figure.image, figure.left, 60, figure.left + 32, 76);
    const auto category = static_cast<InventoryCategory>(index);
    // The category on view is highlighted text; the others are buttons that switch to them.
    if (category == gInventory.category) {
      AddText(figure.textX, 60, TotalText(figure.total)).Color(GC_FILTER_ON);
    } else {
      AddTextButton(
          kAutoId, [category] { SelectInventoryCategory(category); }, figure.textX, 60, TotalText(figure.total));
    }
  }
}

void AddHeadings() {
  const bool aircraft = gInventory.category == InventoryCategory::Aircraft;
  AddText(100, 100, kCategoryNames[static_cast<int>(gInventory.category)]);
  AddTextButton(kAutoId, ExpandAllInventoryGroups, 10, 100, u"[+]").Tooltip(u"Expand All");
  AddText(32, 100, u"/");
  AddTextButton(kAutoId, CollapseAllInventoryGroups, 40, 100, u"[-]").Tooltip(u"Collapse All");
  AddText(300, 100, u"NAT");
  AddText(370, 100, aircraft ? u"RDY / RES" : u"READY");
  AddText(480, 100, u"DAMAGED");
}

// A type's line: its switch, its name and its counts.
void AddGroupLine(bool& open, int y, std::u16string_view name, std::u16string ready, int damaged) {
  AddScrollTextButton(
      kAutoId,
      [&open] {
        // Flips the flag in gInventory itself, so the fold survives the rebuild that follows.
        open = !open;
        Refresh();
      },
      20, y, open ? u"[-]" : u"[+]");
  AddScrollText(40, y, u"%s:", name);
  AddScrollText(380, y, ready);
  AddScrollText(500, y, u"%d", damaged);
}

// An item's line under its type; its name lists in the Commander's Report what holds it.
struct ItemLine {
  int art;
  std::u16string name;
  NationId nation;
  std::u16string tooltip;
  std::u16string ready;
  int damaged;
};

void AddItemLine(const ItemLine& item, int y, ClickHandler list) {
  AddScrollImageById(item.art, 20, y - 11);
  // The list cuts the name to 30 characters; the tooltip gives it in full.
  AddScrollTextButton(kAutoId, std::move(list), 90, y, u"%.30s", item.name).Tooltip(item.tooltip);
  AddScrollText(300, y, u"%s", gNationAbbrevs[item.nation]);
  AddScrollText(390, y, item.ready);
  AddScrollText(510, y, u"%d", item.damaged);
}

// The elements held, heaviest class first, then by ground type and id.
std::vector<ElementId> ListedElements(const GroundTally& tally) {
  std::vector<ElementId> ids;
  for (const ElementId id : IdRange(1, kGroundElementSlots)) {
    if (tally.byElement[id].Any()) ids.push_back(id);
  }
  std::ranges::sort(ids, {}, [](ElementId id) {
    // The minus sign puts the highest category number first. Within a class, elements of one type
    // stand together, which AddGroundList needs because it starts a new type line whenever the
    // type changes.
    return std::tuple{-GroundElementCategory(id), gGroundElements[id].type, id};
  });
  return ids;
}

void AddGroundList(int rowHeight) {
  const GroundTally tally = TallyElements(gInventory.category);
  int y = kListArea.top;
  // No listed type can equal -1, since negative types are skipped, so the first element always
  // gets a type line.
  int headedType = -1;
  for (const ElementId id : ListedElements(tally)) {
    const ground_s& element = gGroundElements[id];
    const int type = element.type;
    if (type < 0 || type >= kGroundTypeSlots) continue;
    if (type != headedType) {
      // The line shows the whole type's counts, so they can be read while it is folded.
      const Counts& group = tally.byType[type];
      AddGroupLine(gInventory.typeExpanded[type], y, ToWide(gGroundTypes[type].name.view()), Format(u"%d", group.ready),
                   group.damaged);
      y += 2 * rowHeight;
      headedType = type;
    }
    // Tested after the type line is drawn, so a folded type keeps the switch that opens it.
    if (!gInventory.typeExpanded[type]) continue;
    const Counts& counts = tally.byElement[id];
    const std::u16string name = Format(u"%s", element.name);
    const std::u16string nation = Format(u"%s", gNationAbbrevs[element.nat]);
    AddItemLine({GroundElementImage(LoadGroundElementArt(id)), name, element.nat,
                 Format(u"Select units with ~ ~ %s (%s)~ ~%s", name, nation,
                        WeaponList(element.wpn, element.wpnNum, u"%d  x  %s ~")),
                 Format(u"%d", counts.ready), counts.damaged},
                y, [id] { ListUnitsWithElement(id); });
    y += 2 * rowHeight;
  }
  // Plain text outside the scrolling list. Ground totals have no reserve: 40 ready and 5 damaged
  // make 45.
  AddText(40, 660, u"TOTAL:    %d", tally.total.ready + tally.total.damaged);
  AddText(380, 660, u"%d", tally.total.ready);
  AddText(500, 660, u"%d", tally.total.damaged);
}

void AddAircraftList(int rowHeight) {
  const AircraftTally tally = TallyAircraft();
  int y = kListArea.top;
  // Goes through all models once per type, which groups them without a sort.
  for (int type = 0; type < kAircraftTypes; ++type) {
    bool headed = false;
    for (const AircraftId id : IdRange(1, kAircraftSlots)) {
      const aircraft_s& model = gAircraft[id];
      const Counts& counts = tally.byModel[id];
      if (model.type != type || model.nat < 1 || !counts.Any()) continue;
      // The type line waits for the first model held, so types without aircraft take no space.
      if (!headed) {
        const Counts& group = tally.byType[type];
        AddGroupLine(gInventory.aircraftTypeExpanded[type], y, ToWide(gAircraftTypeNames[type]),
                     Format(u"%d / %d", group.ready, group.reserve), group.damaged);
        y += 2 * rowHeight;
        headed = true;
      }
      if (!gInventory.aircraftTypeExpanded[type]) continue;
      const std::u16string name = Format(u"%s", model.name);
      const std::u16string nation = Format(u"%s", gNationAbbrevs[model.nat]);
      AddItemLine({AircraftImage(LoadAircraftArt(id)), name, model.nat,
                   Format(u"Select air groups with~ ~ %s (%s)~ ~%s", name, nation,
                          WeaponList(model.wpn, model.wpnNum, u"%d  x  %s~")),
                   Format(u"%d/%d", counts.ready, counts.reserve), counts.damaged},
                  y, [id] { ListAirGroupsWithAircraft(id); });
      y += 2 * rowHeight;
    }
  }
  // Unlike the ground total, this one includes the reserve.
  AddText(40, 660, u"TOTAL:    %d", tally.total.Total());
  AddText(380, 660, u"%d / %d", tally.total.ready, tally.total.reserve);
  AddText(500, 660, u"%d", tally.total.damaged);
}

}  // namespace

void ListUnitsWithElement(ElementId element) {
  // Copied first, because LeaveForReport closes the inventory and that sets the formation to zero.
  const UnitId formation = gInventory.formation;
  OpenReportTable(kCrUnitTab);
  gCrGroundElementFilter = element;
  gCrHqChainFilter = formation;
  LeaveForReport();
}

void ListAirGroupsWithAircraft(AircraftId model) {
  const UnitId formation = gInventory.formation;
  OpenReportTable(kCrAirTab);
  SelectCrTable(gCrReport, kCrAirTab, 0, kAircraftColumn, model);
  // The column holds air headquarters, so this filter is set only when the formation's head is
  // one; otherwise only the model filter is set.
  if (formation > 0 && UnitIsAirHq(formation)) SelectCrTable(gCrReport, kCrAirTab, 0, kAirHqColumn, formation);
  LeaveForReport();
}

void OpenCrListForItem(int code) {
  // The whole side's units or air groups: no formation narrows the list.
  gCrHqChainFilter = 0;
  // One number carries both kinds of item. Codes up to and including kCrAircraftItemBase are
  // ground elements, counted from kCrElementItemBase; kCrAircraftItemBase + 12 is aircraft 12.
  if (code <= kCrAircraftItemBase) {
    OpenReportTable(kCrUnitTab);
    gCrGroundElementFilter = code - kCrElementItemBase;
  } else {
    OpenReportTable(kCrAirTab);
    SelectCrTable(gCrReport, kCrAirTab, 0, kAircraftColumn, code - kCrAircraftItemBase);
  }
  if (IsWindowOpen(kWindowProduction)) ClosePanel(kWindowProduction);
  LeaveForReport();
}

void OpenFormationInventory(UnitId unit, InventoryCategory category) {
  gInventory.formation = unit;
  gInventory.category = category;
  SetAllGroups(false);
  // When the window is already up it only changes its content. Replacing the screen again would
  // overwrite returnTo, which must keep the screen from before the first opening.
  if (IsWindowOpen(kWindowFormationInventory)) return Refresh();
  gInventory.returnTo = ReplaceScreen(kWindowFormationInventory);
}

void BuildFormationInventory(int window) {
  BeginPopupScreen(window, kCorner, kSize);
  gCurrentScreen = kWindowFormationInventory;
  // Added before the check on the unit, so that the window can be closed even when there is no
  // formation to show.
  AddExitButton(575, 6, CloseFormationInventory);
  const UnitId head = gInventory.formation;
  if (!UnitIds().contains(head)) return;
  // Each build selects the head unit; LeaveForReport clears that selection again.
  gSelectedUnit = head;

  // Gives the row height of the small font, in which the lists are written. The medium font chosen
  // next is for the title lines only.
  const int rowHeight = SelectLineFont(FONT_SMALL);
  SelectFont(FONT_MEDIUM);
  AddText(180, 10, u"FORMATION INVENTORY");
  AddText(45, 35, u"%s %s", gUnits[head].name, ToeOf(head).suffix);
  SelectFont(FONT_SMALL);
  // Must come before the lists: besides the figures of the top line, this call marks the units
  // that they count.
  AddTopLine(SumFormationStrength(head, /*markChain=*/true));
  AddHeadings();
  if (gInventory.category == InventoryCategory::Aircraft) {
    AddAircraftList(rowHeight);
  } else {
    AddGroundList(rowHeight);
  }
  SetScrollArea(kScrollVertical, kListArea.left, kListArea.top, kListArea.right, kListArea.bottom);
}

void DrawFormationInventoryFrames(int window) {
  // The first part frames the full width, the other two the nation and damaged columns. They run
  // from 90 to 650, around the headings at 100 and the list, and leave the totals outside.
  PanelFrames(window)
      .Part(PanelFrames::kEdge, 90, PanelFrames::kEdge, 650)
      .Part(290, 90, 350, 650)
      .Part(470, 90, 570, 650);
}

}  // namespace qv
