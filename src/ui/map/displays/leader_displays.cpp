/*
 * Builds the display of a leader and the picker that appoints one to an HQ. The two hand over to
 * each other through `gLeaderDetailMode`, `gPickLeaderMode`, `gSelectedLeader` and
 * `gSelectedUnit`: the dismissal button opens the picker, and choosing a row or leaving it closes
 * the picker again. Handlers set these first and then invalidate the map window, whose next build
 * picks the display by them.
 */
#include <array>
#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/orders/hq_assignment.h"
#include "game/orders/leader_appointment.h"
#include "game/rules/command/leader_ranks.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/map/art/record_art.h"
#include "ui/map/displays/display_parts.h"
#include "ui/map/displays/displays.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kLeft = 110;
constexpr int kHeadsY = 215;
constexpr int kRowsPerBlock = 5;

// The picker's scroll position means nothing to the display that follows it, nor the other way round.
void ShowOtherDisplay() {
  PumpMessages();
  InvalidateWindow(kWindowMap, /*reset=*/false);
}

void RequestLeaderReplacement() {
  const int cost = LeaderReliefCost(gSelectedLeader);
  // Only checks that the points are there. Nothing is spent and the leader keeps the post until a
  // successor is chosen in the picker.
  if (gGame.adminPoints[gGame.side] < cost) {
    return ShowMessageAndWait(u"must have %d admin points to remove this leader", cost);
  }
  gPickLeaderMode = true;
  ShowOtherDisplay();
}

void CloseLeaderPickDisplay() {
  gPickLeaderMode = false;
  // Goes back to the leader's display if there is a leader to show; with none selected, both modes
  // end up off.
  gLeaderDetailMode = gSelectedLeader > 0;
  ShowOtherDisplay();
}

void LeaderTakesCommand(LeaderId leader) {
  // The HQ is `gSelectedUnit`, which the picker has set to the present leader's unit. The new
  // leader is selected afterwards, so a leader display that is still on shows the successor.
  AppointLeader(leader, gSelectedUnit);
  gSelectedLeader = leader;
  gPickLeaderMode = false;
  ShowOtherDisplay();
}

std::u16string StaffRatings(const leader_s& leader) {
  return Format(u"%d-%d-%d-%d", leader.pol, leader.morale, leader.initiative, leader.admin);
}

std::u16string CombatRatings(const leader_s& leader) {
  return Format(u"%d-%d-%d", leader.armor, leader.land, leader.air);
}

std::u16string CostText(const AppointmentCost& cost) {
  // Promotion and appointment are added up, and a "P" tells that a promotion is part of the sum.
  // Costs of 3, 2 and 5 give "5P + 5"; without the promotion it is "2 + 5".
  return Format(cost.promotion > 0 ? u"%dP + %d" : u"%d + %d", cost.promotion + cost.appointment, cost.relief);
}

void AddCandidateRow(LeaderId id, UnitId hq, int y) {
  const leader_s& leader = gLeaders[id];
  const int title = LeaderRankNameIndex(id);
  // The width of 215 ends the name at 325, just before the cost at 330.
  AddScrollTextButtonFitted(
      kAutoId, [id] { LeaderTakesCommand(id); }, kLeft, y, 215, u"%-4.4s %.20s, %.10s", RankAbbreviation(title),
      leader.name, leader.fname)
      .Tooltip(
          u"Select this leader~ ~%s~%s %s~ ~Political:  %d~Morale:   %d~Initiative:   %d~Admin:    %d~ ~Mech:   "
          u"%d~Infantry: %d~Air:    %d~ ~Victories:  %d~Defeats:  %d",
          RankTitle(title), leader.fname, leader.name, leader.pol, leader.morale, leader.initiative, leader.admin,
          leader.armor, leader.land, leader.air, leader.won, leader.lost);
  AddScrollCells(y, {{330, CostText(CostOfAppointing(id, hq))},
                     {405, StaffRatings(leader)},
                     {455, CombatRatings(leader)},
                     {515, Format(u"%d - %d", leader.won, leader.lost)}});
  // The last column names the leader's present post, but only if that unit is an HQ and not an air
  // base.
  const int kind = gUnits.get(leader.unit).hq;
  if (kind > kHqNone && kind != kHqAirBase) AddScrollText(598, y, ShortUnitName(leader.unit, 24));
}

std::u16string_view RestrictionName(const leader_s& leader) {
  constexpr std::array<std::u16string_view, 4> kNames{u"Ground Only", u"SS Only", u"None", u"Air Only"};
  // The value is an index: 0 gives "Ground Only" and 3 "Air Only". Anything past the table shows a
  // dash instead of reading beyond it.
  return leader.special < kNames.size() ? kNames[leader.special] : u"-";
}

std::u16string_view MaxCommandName(const leader_s& leader) {
  switch (leader.maxCmd) {
    case kMaxCommandArmy: return u"Corps/Army HQs";
    // The same level of command has another name for Soviet leaders.
    case kMaxCommandArmyGroup: return leader.nat == kNationSovietUnion ? u"Front" : u"Army Group";
    case kMaxCommandHighCommand: return u"High Command";
    default: return u"-";
  }
}

}  // namespace

void BuildPickLeaderDisplay() {
  AddDisplayExit(735, u"Abort Leader Selection.", CloseLeaderPickDisplay);
  gReturnScreen = kWindowMap;
  const leader_s& present = gLeaders.get(gSelectedLeader);
  // A leader who holds a post decides which HQ is being filled, whatever unit was selected before.
  // Without one, the selected unit stays the target.
  if (gSelectedLeader > 0 && present.unit > 0) gSelectedUnit = present.unit;
  const UnitId hq = gSelectedUnit;
  if (!UnitIds().contains(hq)) return;

  AddPickerTitle(u"Pick New Leader for", FormatUnitName(hq));
  const int line = SelectLineFont(FONT_SMALL);
  // The present leader's ratings stand above the same columns as the candidates', for comparison.
  AddCells(170, {{405, StaffRatings(present)},
                 {455, CombatRatings(present)},
                 {505, Format(u"%d-%d", present.won, present.lost)}});
  AddCells(200, {{413, u"staff"}, {453, u"combat"}});
  AddCells(
      kHeadsY,
      {{kLeft, u"LEADER"}, {305, u"ADMIN COST"}, {403, u"P-M-I-A"}, {453, u"M-I-A"}, {513, u"V - D"}, {595, u"UNIT"}});

  RelinkLeadersToHqs();
  const int top = kHeadsY + 2 * line;
  int row = 0;
  for (LeaderId leader : ListLeaderChoices(hq)) {
    AddCandidateRow(leader, hq, top + (row + row / kRowsPerBlock) * line);
    ++row;
  }
  SetScrollArea(kScrollVertical, kLeft, top, 760, ScreenHeight() - 20);
}

void BuildLeaderDisplay() {
  // A post without a leader has nothing to show, so the modes are switched and the picker is built
  // at once in place of this display.
  if (gSelectedLeader < 1) {
    gLeaderDetailMode = false;
    gPickLeaderMode = true;
    return BuildPickLeaderDisplay();
  }
  const leader_s& leader = gLeaders[gSelectedLeader];
  AddDisplayExit(400, u"Exit Leader Display.");
  const int line = SelectLineFont(FONT_SMALL);
  const auto y = [line](int row) { return row * line + 40; };
  AddImage(LoadLeaderPhoto(gSelectedLeader), 267, y(15));
  // The first name is added while the small font is still selected; the rank above it and the
  // surname below it take the medium one.
  AddText(kLeft, y(9) + 4, leader.fname);
  SelectFont(FONT_MEDIUM);
  AddText(kLeft, y(8), RankTitle(LeaderRankNameIndex(gSelectedLeader)));
  AddText(kLeft, y(10), leader.name);

  SelectFont(FONT_EVENTS_BOLD);
  if (leader.unit > 0) AddText(kLeft, y(12), FormatUnitName(leader.unit));
  // Each entry carries its own row, so the numbers left out, such as 19, 23 and 24, become blank
  // lines between the groups.
  const struct {
    int row;
    const char16_t* label;
    int value;
  } figures[] = {
      {15, u"Political:", leader.pol}, {16, u"Morale:", leader.morale}, {17, u"Initiative:", leader.initiative},
      {18, u"Admin:", leader.admin},   {20, u"Mech:", leader.armor},    {21, u"Infantry:", leader.land},
      {22, u"Air:", leader.air},       {25, u"Victories:", leader.won}, {26, u"Defeats:", leader.lost}};
  for (const auto& figure : figures) AddCells(y(figure.row), {{kLeft, figure.label}, {210, Figure(figure.value)}});
  AddCells(y(29), {{kLeft, u"Restrictions:"}, {260, std::u16string(RestrictionName(leader))}});
  AddCells(y(30), {{kLeft, u"Max Command:"}, {260, std::u16string(MaxCommandName(leader))}});
  // A leader without a unit has no post in which to be replaced, so the dismissal button is left
  // out.
  if (leader.unit < 1) return;
  AddTextButton(kAutoId, RequestLeaderReplacement, kLeft, y(32), u"Dismissal Cost:  %d",
                LeaderReliefCost(gSelectedLeader))
      .Tooltip(u"Select a replacement for this leader.");
}

}  // namespace qv
