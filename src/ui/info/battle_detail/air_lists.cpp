/*
 * Builds two tabs of the battle detail: aircraft losses by type, and the sorties flown by each air
 * group. Both put fixed headings at kHeadingY and then fill a scrolling list through a ListLines,
 * which hands out the height of the current line and moves on when told. FinishList comes last and
 * sets the scrolling area. The sortie tab draws its headings and figures from one column table, so
 * the two stay aligned.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/sides.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "ui/info/battle_detail/detail_tabs.h"
#include "ui/state/combat_view.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// The headings stay here while the list scrolls; its first line lies two line steps lower.
constexpr int kHeadingY = 340;
constexpr int kMissionIntruder = 14;

constexpr std::array<std::u16string_view, 17> kMissionNames = {
    u"NONE",     u"BOMB",      u"BOMB_TO", u"TRAIN",  u"RECON",  u"EW",        u"C ESCORT",     u"ESCORT", u"SWEEP",
    u"INTRUDER", u"INTERCEPT", u"PATROL",  u"SEARCH", u"RETURN", u"AIR SUPER", u"NAVAL PATROL", u"TRANSP"};

// Fills the lines of the list from the top, in the scrolling area.
class ListLines {
 public:
  // The step is taken once, from FONT_SMALL, so the lines stay evenly spaced although names and
  // sorties are drawn in other fonts.
  ListLines() : step_(SelectLineFont(FONT_SMALL)) {}

  // With a step of 15, the first line is at 340 + 2 * 15 = 370 and the next at 385.
  int Y() const { return kHeadingY + (line_ + 2) * step_; }
  void Next() { ++line_; }

  // Leaves FONT_HEADER selected, so the caller picks the font for the lines below.
  void SideName(Side side) {
    SelectFont(FONT_HEADER);
    AddScrollText(60, Y(), DetailSideName(side));
    Next();
  }

 private:
  int step_;
  int line_ = 0;
};

void FinishList() { SetScrollArea(kScrollVertical, 10, 370, 1020, 698); }

// Mission 14 reads AIR SUPER from the table, unless the battle's intruder field is set. A number
// outside the table gives a dash.
std::u16string_view MissionName(const battleRecord_s& battle, int mission) {
  if (mission == kMissionIntruder && battle.intruder != 0) return u"AIR INTRUDER";
  return mission >= 0 && mission < std::ssize(kMissionNames) ? kMissionNames[mission] : u"-";
}

// A side's sorties by air group, those of one group in the order they were flown.
std::vector<const battleAirSortie_s*> SortiesByGroup(const battleStats_s& stats, Side side) {
  const std::vector<battleAirSortie_s>& entries = stats.airSorties[side];
  // One count serves both sides, so it is capped by the length of this side's list: a count of 12
  // with 8 entries reads 8.
  const int count = std::min<int>(stats.airSortieCount, std::ssize(entries));
  std::vector<const battleAirSortie_s*> sorties;
  for (int index = 0; index < count; ++index) {
    // Entries without a valid group number are dropped here, so the group name lookup in AddSortie
    // never sees them.
    const int group = entries[index].airGroup;
    if (group > 0 && group < kAirGroupSlots) sorties.push_back(&entries[index]);
  }
  // The sort has to be stable to keep the flying order within a group: groups 7, 3, 7 become 3, 7,
  // 7 with the earlier 7 still first.
  std::ranges::stable_sort(sorties, {}, &battleAirSortie_s::airGroup);
  return sorties;
}

// A figure of a sortie, whatever the width of its field.
template <auto Field>
int SortieFigure(const battleAirSortie_s& sortie) {
  return sortie.*Field;
}

// The x serves both the heading and the figure below it. Developer columns leave a gap when
// hidden, as the others keep their places.
struct SortieColumn {
  int x;
  std::u16string_view heading;
  int (*value)(const battleAirSortie_s&);
  bool developerOnly = false;
};

constexpr std::array<SortieColumn, 12> kSortieColumns = {{
    {420, u"SKILL", SortieFigure<&battleAirSortie_s::skill>},
    {470, u"ALT", SortieFigure<&battleAirSortie_s::altitude>},
    {520, u"DET", SortieFigure<&battleAirSortie_s::detection>, true},
    {570, u"DIS", SortieFigure<&battleAirSortie_s::disrupted>},
    {620, u"KILL", SortieFigure<&battleAirSortie_s::kills>},
    {670, u"LOSS", SortieFigure<&battleAirSortie_s::losses>},
    {720, u"DAM", SortieFigure<&battleAirSortie_s::damaged>},
    {770, u"DAMD", SortieFigure<&battleAirSortie_s::damagedD>},
    {820, u"ATT", SortieFigure<&battleAirSortie_s::att>, true},
    {870, u"DEF", SortieFigure<&battleAirSortie_s::def>, true},
    {920, u"DF", SortieFigure<&battleAirSortie_s::df>, true},
    {970, u"BA", SortieFigure<&battleAirSortie_s::ba>, true},
}};

void AddSortieHeadings() {
  SelectFont(FONT_HEADER_SMALL);
  AddText(10, kHeadingY, u"NUM x");
  AddText(50, kHeadingY, u"AIRCRAFT");
  AddText(180, kHeadingY, u"GROUP");
  AddText(330, kHeadingY, u"MISSION");
  for (const SortieColumn& column : kSortieColumns) {
    // The same test as in AddSortie; the two must agree, or figures would stand without a heading.
    if (!column.developerOnly || gDeveloperMode) AddText(column.x, kHeadingY, column.heading);
  }
}

// The weapons of the load-out that the sortie carried, a line each.
void AddLoadoutLines(const battleAirSortie_s& sortie, ListLines& lines) {
  // Load-outs are numbered from 1 while the weapon sets are indexed from 0, so load-out 1 reads
  // set 0. A number outside the range adds no lines.
  if (sortie.loadout < 1 || sortie.loadout > kWeaponSets) return;
  const weaponSet_s& loadout = gAircraft.get(sortie.aircraftId).ws.get(sortie.loadout - 1);
  for (int slot = 0; slot < kWeaponSlots; ++slot) {
    // An empty slot takes no line, so the weapons listed stay together.
    if (loadout.wpn[slot] <= 0 || loadout.wpnNum[slot] == 0) continue;
    AddScrollText(90, lines.Y(), u"%d x", loadout.wpnNum[slot]);
    AddScrollText(130, lines.Y(), u"%s", gDevices.get(loadout.wpn[slot]).name);
    lines.Next();
  }
}

void AddSortie(const battleRecord_s& battle, const battleAirSortie_s& sortie, ListLines& lines) {
  SelectFont(FONT_HEADER_SMALL);
  const int y = lines.Y();
  // Right-aligns the count to end at x 40: a text 22 wide starts at 18. The width is measured in
  // the selected font, so the font has to be chosen first.
  AddScrollText(40 - TextWidth(Format(u"%d x", sortie.number)), y, u"%d x", sortie.number);
  AddScrollText(50, y, FormatAircraftTypeName(sortie.aircraftId));
  AddScrollText(180, y, FormatAirGroupName(sortie.airGroup));
  AddScrollText(330, y, MissionName(battle, sortie.mission));
  for (const SortieColumn& column : kSortieColumns) {
    if (column.developerOnly && !gDeveloperMode) continue;
    AddScrollText(column.x, y, u"%d", column.value(sortie));
  }
  lines.Next();
  if (gBattleDetail.showLoadouts) AddLoadoutLines(sortie, lines);
}

}  // namespace

void BuildAirLossesTab(const battleStats_s& stats) {
  SelectFont(FONT_HEADER_SMALL);
  AddHeadingRow(kHeadingY, {{90, u"AIRCRAFT"}, {250, u"A2A"}, {300, u"FLAK"}, {350, u"OPS"}, {400, u"GND"}});
  ListLines lines;
  for (Side side : kPlayingSides) {
    lines.SideName(side);
    SelectFont(FONT_SMALL);
    for (const battleAirLoss_s& loss : stats.airLosses[side]) {
      // The first entry without an aircraft ends the side's list; nothing after it is shown.
      if (loss.aircraftId < 1) break;
      const int y = lines.Y();
      AddScrollText(90, y, FormatAircraftTypeName(loss.aircraftId));
      AddScrollText(250, y, u"%d", loss.lossesAirToAir);
      AddScrollText(300, y, u"%d", loss.lossesFlak);
      AddScrollText(350, y, u"%d", loss.lossesOperational);
      AddScrollText(400, y, u"%d", loss.lossesOnGround);
      lines.Next();
    }
  }
  FinishList();
}

void BuildAirCombatTab(const battleRecord_s& battle, const battleStats_s& stats) {
  AddSortieHeadings();
  AddDetailCheckBox(200004, 490, gBattleDetail.showLoadouts, ToggleShowLoadouts, u"SHOW LOADOUTS");
  ListLines lines;
  for (Side side : kPlayingSides) {
    lines.SideName(side);
    // Every sortie takes one line, plus one for each weapon when load-outs are shown; the shared
    // ListLines carries the position on to the next side.
    for (const battleAirSortie_s* sortie : SortiesByGroup(stats, side)) AddSortie(battle, *sortie, lines);
    lines.Next();
  }
  FinishList();
}

}  // namespace qv
