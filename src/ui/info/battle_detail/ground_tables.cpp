/*
 * Sets up the two sortable ground tables and draws them. Each Build function adds the headings and
 * check boxes, gives its table the columns and then the rows from ground_rows, grouped by side;
 * DrawGroundTable later draws the same static table. The options of gBattleDetail are read while
 * building, so a change of the filters shows after the next build. The combat table also adds
 * weapon lines under its rows through a callback.
 */
#include <array>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/device.h"
#include "game/data/ground_element.h"
#include "ui/image_ids.h"
#include "ui/info/battle_detail/detail_tabs.h"
#include "ui/info/battle_detail/ground_rows.h"
#include "ui/state/combat_view.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Lies between the headings at 320 and the check boxes at 720.
constexpr Rect kTableArea{20, 340, 990, 688};
constexpr int kTableRowHeight = 18;

SortList::Column Number(std::u16string title, int x) { return {std::move(title), x}; }
SortList::Column Text(std::u16string title, int x, std::u16string (*text)(int)) { return {std::move(title), x, text}; }
// The cell stays an integer in the row and the function gives its text. The last argument sets
// these columns apart from those made by Text, such as names.
SortList::Column NumberAsText(std::u16string title, int x, std::u16string (*text)(int)) {
  return {std::move(title), x, text, true};
}

// One column for each value of GroundLossColumn, in the same order; a column added here needs its
// cell in LossRow too. "Player" is the side by which Setup groups the rows.
std::vector<SortList::Column> GroundLossColumns() {
  return {
      Number(u"TOT", 20),
      Text(u"NAME", 60, ElementNameText),
      Text(u"NAT", 260, NationCodeText),
      Number(u"GND", 330),
      Number(u"AIR", 385),
      Number(u"RTR", 440),
      Number(u"TOT", 495),
      Number(u"GND", 575),
      Number(u"AIR", 630),
      Number(u"RTR", 685),
      Number(u"TOT", 740),
      Number(u"GND", 825),
      Number(u"AIR", 880),
      Number(u"TOT", 935),
      Number(u"Player", 0),
  };
}

// Matches GroundCombatColumn and the cells of CombatRow one for one. The last two, side and index,
// serve AddWeaponStatLines in finding the entry of a row.
std::vector<SortList::Column> GroundCombatColumns() {
  return {
      Number(u"RDY", 20),
      Text(u"NAME", 60, ElementNameText),
      Text(u"NAT", 260, NationCodeText),
      NumberAsText(u"FPE", 320, FixedPointText),
      NumberAsText(u"HPE", 390, FixedPointText),
      Number(u"TOT", 460),
      Number(u"DES", 510),
      Number(u"DAM", 560),
      Number(u"DIS", 610),
      NumberAsText(u"RNG", 660, IntOrDashText),
      Number(u"TOT", 750),
      Number(u"DES", 800),
      Number(u"DAM", 850),
      Number(u"DIS", 900),
      NumberAsText(u"RNG", 950, IntOrDashText),
      Number(u"Player", 0),
      Number(u"GND Index", 0),
  };
}

// The order in which the player sorted their rows lasts while the program runs.
SortList& GroundLossesTable() {
  static SortList table;
  return table;
}

SortList& GroundCombatTable() {
  static SortList table;
  return table;
}

int AddSideLossesGroupHeader(int side, int x0, int y, int rowHeight) {
  SelectFont(FONT_HEADER);
  // Written one row below y, which leaves a blank line above the title; the 2 returned covers
  // both.
  AddScrollText(x0 + 60, y + rowHeight, u"%s LOSSES", DetailSideName(side));
  return 2;
}

int AddSideGroupHeader(int side, int x0, int y, int rowHeight) {
  SelectFont(FONT_HEADER);
  AddScrollText(x0 + 60, y + rowHeight, DetailSideName(side));
  return 2;
}

// Here zero itself becomes a dash, whereas IntOrDashText keeps zeros and replaces kNoValue.
std::u16string CountOrDash(int count) { return count == 0 ? u"-" : Format(u"%d", count); }

// Under an element's row, a line for each of its weapons that hit something, or for every weapon it carries.
int AddWeaponStatLines(const battleStats_s& stats, int x0, int y, int rowHeight, const SortList::Row& row) {
  if (!gBattleDetail.showWeaponStats) return 0;
  // The lookup goes by the cells of the row and not by its position, which changes with sorting.
  const std::vector<battleWeaponStat_s>& entries = stats.weaponStats[row[kCombatSide]];
  const int index = row[kCombatEntry];
  if (index < 0 || index >= std::ssize(entries)) return 0;
  const battleWeaponStat_s& entry = entries[index];
  const ground_s& element = gGroundElements.get(row[kCombatName]);
  SelectFont(FONT_HEADER_SMALL);
  int lines = 0;
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    const int he = entry.hitsBySlot[kFireHighExplosive][slot];
    const int ap = entry.hitsBySlot[kFireArmourPiercing][slot];
    // A slot with hits gets its line in any case. One without hits needs both the show-all option
    // and a weapon in the slot, so empty slots do not fill the list with blank lines.
    if (he == 0 && ap == 0 && (!gBattleDetail.showAllRows || element.wpn[slot] == 0)) continue;
    // Moved on before writing, as y is still the element's own row. Skipped slots take no room:
    // hits in slots 0 and 3 alone give two adjoining lines and a result of 2.
    y += rowHeight;
    AddScrollText(x0 + 70, y, u"%s", gDevices.get(element.wpn[slot]).name);
    // Under the two TOT columns, whose titles stand at 460 and 750.
    AddScrollText(470, y, CountOrDash(he));
    AddScrollText(760, y, CountOrDash(ap));
    ++lines;
  }
  return lines;
}

// Ticked while the group is shown, with the group's icon in place of a label.
void AddCategoryFilter(CategoryGroup group, int x, int icon) {
  // ToggleCategoryFilter takes the same base off again, so the id alone tells it which group to
  // flip.
  const int id = kCategoryFilterIds + static_cast<int>(group);
  AddDetailCheckBox(id, x, !gBattleDetail.hiddenGroups[static_cast<int>(group)], [id] { ToggleCategoryFilter(id); });
  AddImageById(icon, x + 20, 720, x + 52, 739);
}

void AddGroundTableToggles(bool weaponStats) {
  // Offered on the combat page, whose table has lines under its rows; the losses page passes
  // false.
  if (weaponStats) AddDetailCheckBox(200003, 330, gBattleDetail.showWeaponStats, ToggleWeaponStats, u"WEAPON STATS");
  AddDestroyedDamagedCheckBox();
  AddDetailCheckBox(200005, 700, gBattleDetail.showAllRows, ToggleShowAll, u"SHOW ALL");
  AddCategoryFilter(CategoryGroup::Others, 20, kMenImage);
  AddCategoryFilter(CategoryGroup::Guns, 80, kGunsImage);
  AddCategoryFilter(CategoryGroup::Armour, 140, kAfvImage);
}

}  // namespace

void BuildGroundLossesTab(const battleStats_s& stats) {
  SelectFont(FONT_HEADER);
  AddHeadingRow(320, {{20, u"GROUND ELEMENT"}, {385, u"DESTROYED"}, {630, u"DAMAGED"}, {850, u"DISRUPTED"}});
  AddGroundTableToggles(false);
  // The columns are set before Setup brings in rows that are laid out to match them.
  GroundLossesTable().SetColumns(GroundLossColumns(), FONT_HEADER, FONT_SMALL, kTableRowHeight);
  GroundLossesTable().Setup(kTableArea, GroundLossRows(stats, gBattleDetail), kLossSide, AddSideLossesGroupHeader);
}

void BuildGroundCombatTab(const battleStats_s& stats) {
  SelectFont(FONT_HEADER);
  AddHeadingRow(320, {{20, u"GROUND ELEMENT"}, {535, u"HE HITS"}, {825, u"AP HITS"}});
  AddGroundTableToggles(true);
  GroundCombatTable().SetColumns(GroundCombatColumns(), FONT_HEADER, FONT_SMALL, kTableRowHeight);
  GroundCombatTable().Setup(kTableArea, GroundCombatRows(stats, gBattleDetail), kCombatSide, AddSideGroupHeader,
                            [&stats](int x0, int y, int rowHeight, const SortList::Row& row) {
                              // Holds stats by reference, so they must outlive this call for as
                              // long as the table may use the callback. StatsOf meets this by
                              // returning an entry of gBattleStats or a static object.
                              return AddWeaponStatLines(stats, x0, y, rowHeight, row);
                            });
}

// For the other three tabs nothing is drawn.
void DrawGroundTable(DetailTab tab) {
  if (tab == DetailTab::GroundLosses) GroundLossesTable().Draw();
  if (tab == DetailTab::GroundCombat) GroundCombatTable().Draw();
}

}  // namespace qv
