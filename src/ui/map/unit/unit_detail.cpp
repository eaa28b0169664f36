/*
 * Builds the detail display of the selected unit, from the counter and status lines to the name,
 * figures, pages and commands. BuildUnitDetailDisplay first turns away units that the player may
 * not see and then calls the sections in turn, placing several of them by the line value that
 * SelectLineFont returns. Drawing also writes to the game's records: the supply state, the
 * symbol's slot and the leader's unit are brought up to date on the way.
 */
#include "ui/map/unit/unit_detail.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/text/number_text.h"
#include "ui/editor/editor_screens.h"
#include "ui/image_ids.h"
#include "ui/info/info_screens.h"
#include "ui/map/art/record_art.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/input/selection.h"
#include "ui/map/unit/unit_panel.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr Color kGrey = 0xFFAAAAAA;
constexpr int kCavalryCorpsBase = 1000;
constexpr int kNameX = 105;
constexpr int kNameY = 150;

void AddWatermark(NationId nation, int line) {
  const int chip = ImageSlotById(NationChipImage(nation));
  const int top = 18 * line + 37;
  AddElement(kPlaceFixed, 1, 1);
  // The chip is stretched to 6.5 times its width and 6 times its height, so one of 20 by 20 covers
  // 130 by 120. The low alpha of 0x11 keeps it faint behind the text.
  AddImageToElement(chip, 95, top, 95 + ImageWidth(chip) * 13 / 2, top + ImageHeight(chip) * 6, 0x11FFFFFF);
}

void RefreshSupplyState(UnitId id) {
  const int trace = gSupplyTrace.get(GetUnitHex(id));
  // A trace below one move point's worth gives 1, so a hex that supply reaches never yields 0.
  // Without a trace the stored state stays as it was.
  if (trace > 0) gUnits[id].inSupply = static_cast<std::uint8_t>(trace / kTracePerMovePoint + 1);
}

// The large counter.
constexpr int kCounterLeft = 95;
constexpr int kCounterTop = 210;
constexpr int kCounterSize = 76;

void AddCounterAndEmblem(UnitId id) {
  unit_s& unit = gUnits[id];
  AddLargeCounter(id, kCounterLeft, kCounterTop, UnitArmyColor(id));
  // An air base shows its counter without combat figures.
  if (unit.hq != kHqAirBase) {
    const int attack = ShownCombatValue(id, CombatRole::Attack);
    AddLargeCounterFigures(id, kCounterLeft, kCounterTop, attack, ShownCombatValue(id, CombatRole::Defence));
  }
  // The slot that a record brings along may be that of another session.
  unit.sym = LoadUnitSymbolArt(id);
  if (unit.sym > 0) AddImage(unit.sym, 195, 210, 295, 310);
}

void AddStatusLines(UnitId id, int line) {
  const unit_s& unit = gUnits[id];
  if (unit.frozen > 0) {
    SelectFont(FONT_HEADER_SMALL);
    // Beside the counter, whose lower half a text at x 92 would cover.
    AddText(kCounterLeft + kCounterSize + 5, 14 * line + 40,
            Format(unit.frozen == 1 ? u"Frozen for %d turn" : u"Frozen for %d turns", unit.frozen));
  }
  // Just below the counter, which a status line at 15 lines + 40 would cut off at its foot.
  const int y = std::max(15 * line + 40, kCounterTop + kCounterSize + 1);
  // A headquarters has the assault button here and none of the fatigue and preparation figures
  // below.
  if (unit.hq > kHqNone) {
    AddAssaultButton(id, 92, y);
    return;
  }
  AddStatusOrWithdrawal(id, 92, y);
  SelectFont(FONT_HEADER);
  AddImageById(kFatigueImage, 92, y + 17);
  AddText(132, y + 17, u"%d", UnitAverageFatigue(id));
  AddImageById(kCombatPrepImage, 192, y + 17);
  AddText(232, y + 17, u"%d", unit.comPrep);
}

// The corps that a division is grouped into, or the divisions that a corps was made of.
std::u16string FormationText(const unit_s& unit) {
  // No first division means that the unit was not made of divisions, so it can only name a corps
  // of its own, if it has one.
  if (unit.divn[0] < 1) {
    if (unit.corps < 1) return {};
    const bool guards = unit.corpsGds > 0;
    // Cavalry corps are numbered from 1000 up: 4 reads as a 4 Rifle Corps and 1004 as a 4 Cav
    // Corps.
    if (unit.corps <= kCavalryCorpsBase) {
      return Format(u"( %d %s )", unit.corps, guards ? u"Gds Rifle Corps" : u"Rifle Corps");
    }
    return Format(u"( %d %s )", unit.corps - kCavalryCorpsBase, guards ? u"Gds Cav Corps" : u"Cav Corps");
  }
  const bool cavalry = ToeOf(unit).suffix.contains("Cavalry Corps");
  // Divisions are listed only if the unit's suffix names a cavalry or rifle corps; for others the
  // text is empty.
  if (!cavalry && !ToeOf(unit).suffix.contains("Rifle Corps")) return {};
  const auto kind = [&](int division) {
    // Guards status is looked up for each division, so one corps can read "( 5 GCD   6 CD   32 CD
    // )".
    if (unit.divGds[division] != 0) return cavalry ? u"GCD" : u"GRD";
    return cavalry ? u"CD" : u"RD";
  };
  return Format(u"( %d %s   %d %s   %d %s )", unit.divn[0], kind(0), unit.divn[1], kind(1), unit.divn[2], kind(2));
}

void AddNameLine(UnitId id) {
  const unit_s& unit = gUnits[id];
  SelectFont(FONT_MEDIUM);
  // In the editor the name is a button that opens the unit's record, and the info link and the
  // corps text are left out.
  if (gEditorActive) {
    AddTextButton(
        kAutoId, [id] { OpenUnitEditorRecord(id); }, kNameX, kNameY, u"%s %s - %d", unit.name, ToeOf(unit).suffix, id);
  } else {
    // The width of the drawn name is needed because the link and the corps text follow right
    // behind it.
    const int nameEnd = kNameX + AddAbbreviatedUnitName(id, 40, kNameX, kNameY).Width();
    // A link stored with the unit takes precedence over one found by search.
    const int link = unit.infoLink != 0 ? unit.infoLink : FindUnitInfoLink(id);
    if (link > 0)
      AddTextButton(
          kAutoId, [link] { OpenInfoPage(link); }, nameEnd, kNameY - 5, u"w");
    // The 30 pixels leave room for the "w" button, whether or not there is one.
    AddText(nameEnd + 30, kNameY, FormationText(unit)).Color(kGrey);
  }
  if (!gDeveloperMode) return;
  SelectFont(FONT_HEADER_SMALL);
  AddText(620, kNameY, u"Unit ID %d", id).Color(kGrey);
}

void AddStrengthLine(UnitId id, int y) {
  const auto add = [y](int image, int x, int valueX, int value) {
    AddImageById(image, x, y - 2, x + 32, y + 14);
    AddText(valueX, y, FormatNumberGrouped(value));
  };
  add(kMenImage, 120, 146, CountUnitMen(id, false, true));
  add(kGunsImage, 220, 252, CountUnitGuns(id, false, true));
  add(kAfvImage, 320, 352, CountUnitAfv(id, false, true));
}

void AddLeaderLine(UnitId hq, int y) {
  // The click passes the headquarters and not the leader, so it also works where no leader is
  // assigned.
  const auto show = [hq] { ShowLeaderDetail(hq); };
  const LeaderId id = gUnits[hq].leader;
  // An id beyond the leader table is treated like a missing leader, which keeps the lookup below
  // in range.
  if (id < 1 || !gLeaders.contains(id)) {
    AddTextButton(kAutoId, show, 120, y, u"no leader assigned");
    return;
  }
  leader_s& leader = gLeaders[id];
  // The leader's record is made to point back at the headquarters that names him.
  leader.unit = static_cast<std::int16_t>(hq);
  SelectFont(FONT_HEADER);
  // The two names are joined first, so that the cut at 50 characters applies to both together.
  AddTextButton(kAutoId, show, 120, y, u"%.50s", Format(u"%s %s", leader.fname, leader.name))
      .Tooltip(
          u" Political %d ~ Morale %d ~ Initiative %d ~ Admin %d ~ Mech %d ~ Infantry %d ~ Air %d ~ Naval %d ~ ~"
          u" Victories %d ~ Defeats %d ~ ~ Display leader detail / dismiss leader",
          leader.pol, leader.morale, leader.initiative, leader.admin, leader.armor, leader.land, leader.air,
          leader.naval, leader.won, leader.lost);
}

void AddSecondTitleLine(UnitId id, int y) {
  const unit_s& unit = gUnits[id];
  SelectFont(FONT_SMALL);
  if (unit.hq != kHqAirBase) AddText(520, y, u"Wins : %d  Losses: %d", unit.won, unit.lost);
  // A headquarters shows its leader in the place where other units show men, guns and vehicles.
  if (IsHqLevel(unit.hq)) return AddLeaderLine(id, y);
  AddStrengthLine(id, y);
}

}  // namespace

void BuildUnitDetailDisplay() {
  // Nothing is built or changed while the computer plays its turn.
  if (gGame.computerTurnActive) return;
  const UnitId id = gSelectedUnit;
  // Outside the editor a unit of the other side is deselected instead of shown, and the return
  // unit is cleared with it.
  if (!gEditorActive && gUnits[id].player != gGame.side) {
    gSelectedUnit = gDetailReturnUnit = 0;
    return;
  }
  // Only a city fort is noted as the return unit; any other unit leaves an earlier note standing.
  if (ToeOf(id).obClass == kToeClassCityFort) gDetailReturnUnit = id;
  // This runs ahead of the sections, so that any of them reading inSupply finds the present state.
  RefreshSupplyState(id);

  const int line = SelectLineFont(FONT_SMALL);
  AddWatermark(gUnits[id].nat, line);
  AddExitButton(685, 145, CancelSelectionAndRedraw, u"Exit Unit Detail Display.");
  AddCounterAndEmblem(id);
  AddStatusLines(id, line);
  AddNameLine(id);
  AddSecondTitleLine(id, line + 157);
  AddUnitFigures(id, line);
  AddUnitDetailPages(id);
  AddUnitDetailCommands(id, line);
  // The sections switch fonts as they go, so the small one is selected again for whatever is drawn
  // next.
  SelectFont(FONT_SMALL);
}

}  // namespace qv
