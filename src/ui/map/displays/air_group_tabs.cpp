/*
 * Adds the row of tabs beside an air group's sheet and the page of the tab held in gAirDetailTab.
 * The aircraft page is made of plain elements, while the pilot and plane pages fill sort lists
 * that outlive the build and are drawn afterwards by DrawAirGroupTabList. Those two pages serve a
 * single group or, when an AOG has the focus, all that the AOG lists, with each row ending in its
 * air group so that the list can be divided by group. Choosing a tab stores it and refreshes the
 * map.
 */
#include "ui/map/displays/air_group_tabs.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/pilot.h"
#include "game/orders/air_group_orders.h"
#include "game/orders/aircraft_change.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "ui/image_ids.h"
#include "ui/map/displays/display_parts.h"
#include "ui/screens/forces/multi_purpose_panel.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/sort_list.h"
#include "ui/widgets/tab_bar.h"

namespace qv {
namespace {

constexpr int kLeft = 330;
constexpr int kHeadingX = 350;
constexpr int kListX = 335;
constexpr int kLoadoutSlotsShown = 5;

struct PerformanceFigure {
  std::u16string_view label;
  int value;
};

void AddFigureColumn(int x, int y, int line, std::initializer_list<PerformanceFigure> figures) {
  constexpr int kWidth = 160;
  for (const PerformanceFigure& figure : figures) {
    AddLabelledValue(x, x + kWidth, y, figure.label, Figure(figure.value));
    y += line;
  }
}

// Of a model or of one of its load-outs. Answers the y below the last row.
template <class Armament>
int AddWeaponRows(const Armament& armament, int slots, int y, int line) {
  for (int slot = 0; slot < slots; ++slot) {
    // An empty slot takes up no line, which is why the y below the last row is answered. Counts of
    // 2, 0 and 4 from y 500 with a line of 14 fill 500 and 514 and answer 528.
    if (armament.wpnNum[slot] < 1) continue;
    AddCells(y, {{kLeft, Format(u"%dx", armament.wpnNum[slot])},
                 {370, Format(u"%.25s", gDevices.get(armament.wpn[slot]).name)},
                 {620, WeaponFacingName(armament.wpnFace[slot])}});
    y += line;
  }
  return y;
}

void OpenLoadoutPanel() {
  OpenMultiPurposePanel(MultiPurposePage::AircraftPerformance, {300, 150, 770, ScreenHeight() - 20});
}

void AddLoadout(AirGroupId group, const aircraft_s& model, int y, int line) {
  AddText(kHeadingX, y, u"Load Out");
  AddTextButton(kAutoId, OpenLoadoutPanel, 410, y, u">>");
  // Below 0 means no load-out, 0 leaves the choice to ChooseLoadout, and a higher number is a set
  // picked by hand.
  const int chosen = gAirGroups[group].curWS;
  // The note moves y down itself, so the weapons start a line lower when there is one. From y 600
  // with a line of 14, AUTO stands at 614 and its weapons start at 628, while those of a set
  // picked by hand start at 614.
  if (chosen < 0) AddText(kHeadingX, y += line, u"NONE");
  if (chosen == 0) AddText(kHeadingX, y += line, u"AUTO <%s>", LoadoutGoalName(ChooseLoadout(group)));
  const int set = LoadoutInUse(group);
  // LoadoutInUse may answer a number the model has no set for. The test keeps it from being used
  // as an index, and no weapons are listed.
  if (model.ws.contains(set)) AddWeaponRows(model.ws[set], kLoadoutSlotsShown, y + line, line);
}

void BuildAircraftTab() {
  const AirGroupId group = gSelectedAirGroup;
  const aircraft_s& model = gAircraft.get(gAirGroups[group].airType);
  const int line = SelectLineFont(FONT_SMALL);
  const int top = 20 * line + 40;
  // The radius is a third of the range in whole miles, so a range of 700 shows as 233.
  AddFigureColumn(kLeft, top, line,
                  {{u"Max speed (mph)", AirGroupMaxSpeed(group)},
                   {u"Cruise speed (mph)", model.cruSpeed},
                   {u"Climb rate (ft/min)", AirGroupClimbRate(group)},
                   {u"Max alt (ft)", AirGroupMaxAltitude(group)},
                   {u"Max load (lbs)", model.maxLoad},
                   {u"Radius (miles)", AirGroupRange(group) / 3},
                   {u"Sortie ammo (lbs)", AirGroupSortieAmmo(group)},
                   {u"Sortie fuel (lbs)", AirGroupSortieFuel(group)}});
  AddFigureColumn(520, top, line,
                  {{u"Engines", model.engineNum},
                   {u"Armor", model.armor},
                   {u"Durability", model.durab},
                   {u"Maneuver", AirGroupManeuver(group)},
                   {u"Reliability", model.relib},
                   {u"Crew", model.crew}});
  SelectFont(FONT_HEADER_SMALL);
  AddText(kHeadingX, 29 * line + 41, u"Aircraft Weapons");
  // The inner call runs first: it lists the model's own weapons, and the y it answers is where the
  // load-out begins.
  AddLoadout(group, model, AddWeaponRows(model, kWeaponSlots, 30 * line + 41, line), line);
}

// A static inside a function lasts beyond the build that fills it, so the later draw finds the
// same list.
SortList& PilotList() {
  static SortList list;
  return list;
}

SortList& PlaneList() {
  static SortList list;
  return list;
}

int DrawRowAirGroupName(AirGroupId group, int x, int y, int /*rowHeight*/) {
  SelectFont(FONT_HEADER);
  AddScrollText(x + 25, y, FormatAirGroupName(group)).Color(0xffbbbbbb);
  return 1;
}

// The last value of a row is its air group, whose name heads its rows in the list of a whole AOG.
void ShowList(SortList& list, std::vector<SortList::Column> columns, std::vector<SortList::Row> rows) {
  const int line = SelectLineFont(FONT_SMALL);
  // The count of columns is also the index of the value after the last shown one. Six pilot
  // columns use values 0 to 5, which leaves the group at 6. It has to be taken before the columns
  // are moved away below, and -1 turns the grouping off for a single group.
  const int groupColumn = FocusedAirDiv() != 0 ? static_cast<int>(columns.size()) : -1;
  list.SetColumns(std::move(columns), FONT_HEADER_SMALL, FONT_SMALL, line);
  list.Setup({kListX, 29 * line, 700, ScreenHeight() - 40}, std::move(rows), groupColumn, DrawRowAirGroupName);
}

// Works for pilots and planes alike because both records have a group field. The members keep the
// order in which the range runs through the ids.
template <class Records>
std::vector<int> RecordsOfSelectedGroup(const Records& records, IdRange ids) {
  std::vector<int> members;
  for (int id : ids) {
    if (records[id].group == gSelectedAirGroup) members.push_back(id);
  }
  return members;
}

void GetTrainedPilotCrew(AirGroupId group) {
  AddTrainedPilots(group, 1);
  RefreshMap();
}

void GetMaxTrainedPilotCrews(AirGroupId group) {
  // A group of size 40 with 33 pilots asks for 7. A full or overfull group gives 0 or less and
  // must not pass that on as a number to add.
  const int room = GetAirGroupToeSize(group) - gAirGroups[group].pilotNum;
  if (room < 1) return;
  AddTrainedPilots(group, room);
  RefreshMap();
}

void AddPilotCommands(AirGroupId group, bool crewsAvailable, int line) {
  // Without a trained crew to fetch, or with the group at full size, the same labels appear as
  // grey text in the same places, so the page does not shift.
  const bool open = crewsAvailable && gAirGroups[group].pilotNum < GetAirGroupToeSize(group);
  const auto add = [&](int row, std::u16string_view label, void (*fetch)(AirGroupId)) {
    if (open)
      return AddTextButton(
          kAutoId, [group, fetch] { fetch(group); }, 340, row * line, label);
    // The grey label stands at the x and y its button would have.
    return AddText(340, row * line, label).Color(0xbbbbbbbb);
  };
  add(26, u"Get Trained Pilot Crew", GetTrainedPilotCrew);
  add(27, u"Get Max Trained Pilot Crew(s)", GetMaxTrainedPilotCrews);
}

struct DetailTab {
  AirDetailTab id;
  std::u16string_view label;
  void (*build)();
};

constexpr int kTabWidth = 88;
// The buttons of the tabs that are not selected: 700 Aircraft, 701 Pilots, 702 Planes.
constexpr int kFirstTabButton = 700;

// The selected tab is drawn raised; another is a button that selects it.
void AddTab(const DetailTab& tab, int x, int top) {
  constexpr int kTabPieces = 6;
  SelectFont(FONT_HEADER);
  // Half of what the label leaves free goes on its left: a label 44 wide starts 22 pixels into the
  // 88 of the tab.
  const int labelX = x + (kTabWidth - TextWidth(tab.label)) / 2;
  if (tab.id == gAirDetailTab) {
    DrawTabStrip(x, top, kTabPieces);
    AddText(labelX, top + 7, tab.label);
  } else {
    DrawTabStripAlt(x, top, kTabPieces);
    // The button number is 700 plus the enum value, so reordering AirDetailTab would renumber the
    // buttons.
    AddTextButton(
        kFirstTabButton + static_cast<int>(tab.id), [id = tab.id] { SelectAirDetailTab(id); }, labelX, top + 7,
        tab.label);
  }
}

}  // namespace

// Storing the tab alone changes nothing on the page, as pages are made during a build; the refresh
// is what brings the new one up.
void SelectAirDetailTab(AirDetailTab tab) {
  gAirDetailTab = tab;
  RefreshMap();
}

void AddAirGroupTabs() {
  constexpr DetailTab kTabs[] = {{AirDetailTab::Aircraft, u"Aircraft", BuildAircraftTab},
                                 {AirDetailTab::Pilots, u"Pilots", BuildAirPilotsTab},
                                 {AirDetailTab::Planes, u"Planes", BuildAirPlanesTab}};

  // The pages start at 20 lines plus 40, which is 12 pixels below the base line worked out here,
  // whatever the line height.
  const int top = 20 * SelectLineFont(FONT_SMALL) + 6;
  const int baseLine = top + 22;
  AddImageById(TabLineImage(gGame.side), 312, baseLine);
  int x = kLeft;
  for (const DetailTab& tab : kTabs) {
    AddTab(tab, x, top);
    x += kTabWidth;
  }
  // The selected tab's page comes once the whole row of tabs stands.
  if (const auto* selected = std::ranges::find(kTabs, gAirDetailTab, &DetailTab::id); selected != std::end(kTabs)) {
    // A gAirDetailTab that matches no entry leaves the row of tabs without a page.
    selected->build();
  }
  // After three tabs x is 330 + 3 * 88 = 594, and the cells run on from there towards the end
  // piece at 694. A fourth tab would leave just 12 pixels for them.
  DrawTabCells(x, baseLine, 5);
  AddImageById(TabLineImage(gGame.side), 694, baseLine);
}

void BuildAirPilotsTab() {
  const int line = SelectLineFont(FONT_SMALL);
  const airDiv_c* div = gAirDivs.Find(FocusedAirDiv());
  const int crews = CountTrainedPilotCrews(gSelectedAirGroup);
  SelectFont(FONT_HEADER_SMALL);
  AddText(kListX, 25 * line, u"Trained Pilot Crews:    %d", crews);
  // The commands add pilots to one group, so they are left out when the list covers a whole AOG.
  if (div == nullptr) AddPilotCommands(gSelectedAirGroup, crews > 0, line);

  std::vector<SortList::Row> rows;
  for (PilotId id : div != nullptr ? div->ListPilots() : RecordsOfSelectedGroup(gPilots, PilotIds())) {
    const pilot_s& pilot = gPilots[id];
    // The values follow the order of the columns below, with the group last and without a column,
    // as ShowList expects.
    rows.push_back({id, pilot.exp, pilot.fatigue, pilot.aKills, pilot.missions, pilot.status, pilot.group});
  }
  ShowList(PilotList(),
           {{u"Name", kListX, FormatPilotName},
            {u"Exp", 465},
            {u"Fat", 510},
            {u"Kill", 555},
            {u"Mis", 600},
            {u"Status", 645, FormatPilotStatus}},
           std::move(rows));
}

void BuildAirPlanesTab() {
  const airDiv_c* div = gAirDivs.Find(FocusedAirDiv());
  std::vector<SortList::Row> rows;
  for (PlaneId id : div != nullptr ? div->ListPlanes() : RecordsOfSelectedGroup(gPlanes, PlaneIds())) {
    const plane_s& plane = gPlanes[id];
    const int durability = gAircraft.get(plane.aircraft).durab;
    // Multiplying first keeps the fraction from being lost: damage 15 of durability 40 gives 1500
    // / 40 = 37. A durability of 0 would divide by zero and is shown as 0 percent.
    const int damage = durability > 0 ? plane.damage * 100 / durability : 0;
    rows.push_back({gAirGroups[plane.group].airType, damage, plane.state, plane.group});
  }
  ShowList(PlaneList(),
           {{u"Aircraft", kListX, FormatAircraftTypeName}, {u"Damage %", 460}, {u"Status", 580, FormatPlaneStatus}},
           std::move(rows));
}

// The lists are drawn as the last build filled them, so the page of the current tab has to be
// built first. The aircraft tab has no list and draws nothing here.
void DrawAirGroupTabList() {
  if (gAirDetailTab == AirDetailTab::Pilots) PilotList().Draw();
  if (gAirDetailTab == AirDetailTab::Planes) PlaneList().Draw();
}

}  // namespace qv
