/*
 * Fills the lower row of the top bar with either the air planning buttons or the movement buttons,
 * then adds the Shift and Ctrl latches that both share. AddModeRow picks the row afresh from the
 * game state and selects the font first. The helpers append to the ButtonRow they are given, so
 * the order of the calls is the order of the buttons. Each entry carries its icon, tooltip, key
 * picture and command and, where it has one, its lit state, which is read from the same state that
 * the command changes. AddSoftFactorSelector stands apart and builds a row of its own on the upper
 * line.
 */
#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/rules/move/undo.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/commands/mode_commands.h"
#include "ui/map/commands/order_commands.h"
#include "ui/map/end_turn.h"
#include "ui/screens/bar/button_row.h"
#include "ui/screens/bar/top_bar_parts.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/key_actions.h"
#include "ui/screens/shell/key_commands.h"
#include "ui/shell/modifier_keys.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

// The lower row of the top bar, and the soft factor's button above its end.

namespace qv {
namespace {

using enum ToolbarIcon;

// Short names for the glyph functions, so that a button's key picture reads like the shortcut in
// its tooltip: Ctrl('C') beside {ctrl-c}.
constexpr auto Key = KeyGlyphImage;
constexpr auto Ctrl = CtrlKeyGlyphImage;
constexpr auto Shift = ShiftKeyGlyphImage;
constexpr auto FKey = FunctionKeyGlyphImage;

bool InMode(MapMode mode) { return gGame.mapMode == mode; }

// In air planning mode this row shows, except during an air review in an online game. In any other
// mode it still shows until the air phase is done, but not in the editor, so the row does not
// prove that the mode is AirPlanning.
bool ShowsAirPlanningRow() {
  if (InMode(MapMode::AirPlanning)) return !(gGame.onlineGame && gAirReviewMode);
  return !gGame.airPhaseDone && !gEditorActive;
}

void AddBattleSiteChooser(ButtonRow& row) {
  // The position in this list is stored as the BattleSiteFilterMode, so the order here must follow
  // that type's values.
  const std::vector<BarChoice> filters{{u"Air-Ground", AllBattles}, {u"Ground", GroundBattles}, {u"Air", AirBattles}};
  const int current = static_cast<int>(gBattleSiteFilterMode);
  // The filter can hold a value that the list does not offer, such as the fourth one that the
  // status line names CUSTOM; the button then falls back to the icon for all battles.
  const ToolbarIcon icon = current < std::ssize(filters) ? filters[current].icon : AllBattles;
  row.SetStripe(kLegendOrangeColor);
  row.AddChooser({icon, u"Show battle sites {F11}", FKey(11), nullptr, InMode(MapMode::ShowBattles)}, filters, current,
                 [](int filter) {
                   // The filter is set before the mode command runs, so that the command already
                   // finds the new choice.
                   gBattleSiteFilterMode = static_cast<BattleSiteFilterMode>(filter);
                   SetAirUnitsMode();
                 });
}

void AddAirDetailChooser(ButtonRow& row) {
  const std::vector<BarChoice> levels{{u"No Detail", NoAirDetail},
                                      {u"Low Detail", LowAirDetail},
                                      {u"Medium Detail", MediumAirDetail},
                                      {u"High Detail", HighAirDetail}};
  // A stored level outside the list is shown as the nearest one, so 7 appears as High Detail. The
  // preference itself changes only when a level is picked. The explicit int is needed because
  // std::ssize has another type, which would leave std::clamp unable to deduce one.
  const int current = std::clamp<int>(gPreferences.airExecutionDetail, 0, std::ssize(levels) - 1);
  row.AddChooser({levels[current].icon, u"Toggle Air Execution Phase Detail {shift-i}", Shift('I')}, levels, current,
                 [](int level) { gPreferences.airExecutionDetail = level; });
}

void AddAssistantButtons(ButtonRow& row) {
  row.Add({DepotAssist, u"AI depot management {ctrl-c}", Ctrl('C'), RunDepotAssist});
  // When the shared options already run the air assistant, the button is greyed and shows no key
  // picture.
  if (gGame.SharedOptions().autoAirAssist != 0) {
    row.Add({AirAssist, u"Using Automated AI Air System", 0, ActivateAirAssist}, ToolbarState::Greyed);
  } else {
    row.Add({AirAssist, u"Activate AI Air Assist {shift-a}", Shift('A'), ActivateAirAssist});
  }
  row.StartSection(kLegendOrangeColor);
  row.Add({FactoryNavigation, u"Factory Navigation Panel {ctrl-n}", Ctrl('N'), ToggleFactoryNavigation,
           gFactoryPanelShown});
}

// Keeps at most one latch on. With Ctrl latched, clicking Shift turns Shift on and Ctrl off;
// clicking Shift again turns it off and leaves Ctrl off.
void ToggleLatch(bool& latch, bool& other) {
  latch = !latch;
  if (latch) other = false;
  RefreshMapAndBar();
}

void ToggleStickyShift() { ToggleLatch(gStickyShift, gStickyCtrl); }
void ToggleStickyCtrl() { ToggleLatch(gStickyCtrl, gStickyShift); }

void AddLatches() {
  // A row of its own at a fixed x, so the latches stay in place whichever of the two main rows is
  // shown, however long it is.
  ButtonRow row(ButtonRow::kLowerY, std::nullopt, 1063);
  row.Add({ShiftKey, u"Toggle Shift Key", 0, ToggleStickyShift, IsShiftOrLatched()});
  row.Add({CtrlKey, u"Toggle Ctrl Key", 0, ToggleStickyCtrl, IsCtrlOrLatched()});
}

// Blue when it leads to the air war.
void AddEndTurnButton(std::u16string_view tooltip, SideColor stripe) {
  // Placed from the screen's right edge and not from the end of the main row. The callers vary
  // only the tooltip and the stripe; the key and the command are the same in all cases.
  ButtonRow(ButtonRow::kLowerY, stripe, ScreenWidth() - 55).Add({EndTurn, tooltip, FKey(12), EndTurnCommand});
}

void AddDirectiveTypeButtons(ButtonRow& row) {
  struct TypeButton {
    AirDirectiveType type;
    ToolbarIcon icon;
    std::u16string_view tooltip;
  };
  // The order sets the function keys, counted up from F1 in the loop below. Moving an entry
  // changes its key picture but not the key written in its tooltip, so both must be kept in step.
  static constexpr TypeButton kTypes[] = {
      {kDirectiveNone, NoDirective, u"No Air Directive Selected {F1}"},
      {kDirectiveGroundSupport, GroundSupportDirective, u"Ground Support Air Directive {F2}"},
      {kDirectiveGroundAttack, GroundAttackDirective, u"Ground Attack Air Directive {F3}"},
      {kDirectiveBombCity, BombCityDirective, u"Strategic Bombing Air Directive {F4}"},
      {kDirectiveRecon, ReconDirective, u"Air Recon Air Directive {F5}"},
      {kDirectiveSuperiority, SuperiorityDirective, u"Air Superiority Air Directive {F6}"},
      {kDirectiveNavalPatrol, NavalPatrolDirective, u"Naval Patrol Air Directive {F7}"},
  };
  int key = 0;
  for (const TypeButton& button : kTypes) {
    const AirDirectiveType type = button.type;
    // No directive is the resting state, and this row can also appear outside air planning mode.
    // That button is therefore lit only within the mode, while the others are lit whenever their
    // type is being edited.
    const bool on = gEditedAirDirectiveType == type && (type != kDirectiveNone || InMode(MapMode::AirPlanning));
    row.Add({button.icon, button.tooltip, FKey(++key), [type] { ChangeAirDirectiveType(type); }},
            on ? ToolbarState::On : ToolbarState::Plain, true);
  }
}

void AddAirPlanningRow() {
  ButtonRow row(ButtonRow::kLowerY, kLegendBlueColor);
  AddDirectiveTypeButtons(row);
  AddBattleSiteChooser(row);
  row.StartSection(kLegendBlueColor, 2);
  AddAirScreenButtons(row);
  AddAirDetailChooser(row);
  row.StartSection(kLegendYellowColor, 2);
  AddAssistantButtons(row);
  // The editor is tested first, so its caption wins even when the computer runs the side.
  if (gEditorActive) {
    AddEndTurnButton(u"Switch to Movement Mode {F12}", kLegendOrangeColor);
  } else if (gGame.IsComputerRun(gGame.side)) {
    AddEndTurnButton(u"End this turn {F12}", kLegendOrangeColor);
  } else {
    AddEndTurnButton(u"Execute Air Directives {F12}", kLegendBlueColor);
  }
}

void AddMapModeButtons(ButtonRow& row) {
  row.Add({MoveMode, u"Move mode {F1}", FKey(1), SetMoveMode, InMode(MapMode::Move)});
  row.Add({RailMode, u"Rail mode {F2}", FKey(2), SetRailMode, InMode(MapMode::Rail)});
  row.SetStripe(kLegendAquaColor);
  row.Add({NavalMode, u"Naval transport mode {F3}", FKey(3), SetNavalTransportMode, InMode(MapMode::NavalTransport)});
  row.Add({AmphibiousMode, u"Amphibious transport mode {F4}", FKey(4), SetAmphibiousMode, InMode(MapMode::Amphibious)});
  // Wrapped in a lambda because the mode command takes an argument, while a button's command takes
  // none.
  row.Add({AirTransportMode, u"Air transport mode {F9}", FKey(9), [] { SetAirTransportMode(false); },
           InMode(MapMode::AirTransport)});
  AddBattleSiteChooser(row);
  row.SetStripe(kLegendBlueColor);
  // The icon shows the current setting, not the one a click would bring. The switch is offered
  // only in air transport mode and not while logistics run.
  row.AddIf(InMode(MapMode::AirTransport) && !gGame.logisticsRunning,
            {gGame.airNight ? NightMission : DayMission, u"Toggle day/night air mission {shift-n}", Shift('N'),
             ToggleDayNightAirMission});
}

// Permission alone is not enough: the button also needs one of these four modes, so it is missing
// in naval and air transport modes, for example.
bool OffersUndo() {
  return gUndoAllowed && (InMode(MapMode::Move) || InMode(MapMode::Rail) || InMode(MapMode::ShowBattles) ||
                          InMode(MapMode::Amphibious));
}

void AddUnitOrderButtons(ButtonRow& row) {
  row.Add({BuildUp, u"Build-up/breakdown units {b}", Key('B'), BuildUpBreakDownUnits});
  row.Add({FortifiedUnit, u"Create fortified unit in selected hex {shift-f}", Shift('F'), CreateFortifiedUnit});
  // Only the Soviet side is offered new units to build; the button is lit while the build mode is
  // open.
  row.AddIf(gGame.side == kSideSoviet,
            {BuildUnit, u"Build new unit menu {shift-b}", Shift('B'), ToggleFormUnitsMode, gUnitBuildMode});
  row.Skip();
  row.AddIf(OffersUndo(), {Undo, u"Undo last move {u}", Key('U'), UndoLastMoveCommand});
}

void AddMovementRow() {
  ButtonRow row(ButtonRow::kLowerY, kLegendGreenColor);
  AddMapModeButtons(row);
  row.StartSection(kLegendGreenColor, 2);
  AddUnitOrderButtons(row);
  row.StartSection(kLegendYellowColor);
  row.Add({AutoAssign, u"Auto assign unit(s) to nearest applicable HQ {g}", Key('G'), AutoAssignToNearestHq});
  AddAssistantButtons(row);
  // Reads the setting of the side whose turn it is, so the light can change when the turn passes.
  row.Add({GroundSupport, u"Toggle Ground Support on/off {x}", Key('X'), ToggleGroundSupport,
           gGame.groundSupport[gGame.side]});
  // In the editor the button moves between this row and the air planning row, which offers the way
  // back.
  if (gEditorActive) {
    AddEndTurnButton(u"Switch to Air Planning Mode {F12}", kLegendBlueColor);
  } else {
    AddEndTurnButton(gGame.gameOver ? u"Switch to other player's side {F12}" : u"End this turn {F12}",
                     kLegendOrangeColor);
  }
}

}  // namespace

void AddModeRow() {
  SelectFont(FONT_SMALL);
  if (ShowsAirPlanningRow()) {
    AddAirPlanningRow();
  } else {
    AddMovementRow();
  }
  // Comes after either row, since the latches belong to both.
  AddLatches();
}

void AddSoftFactorSelector() {
  // The position in this list is the number kept in softFactorMode. A new factor belongs at the
  // end; put in the middle, it would shift the meaning of the numbers after it.
  const std::vector<BarChoice> factors{{u"None", None},
                                       {u"Morale", Morale},
                                       {u"Experience", Experience},
                                       {u"Supplies", Supplies},
                                       {u"Fuel", Fuel},
                                       {u"Ammo", Ammo},
                                       {u"Units Attached", UnitsAttached},
                                       {u"Supply Priority", PriorityFactor},
                                       {u"Combat Prep", CombatPrep},
                                       {u"Fatigue", Fatigue}};
  const int current = gPreferences.softFactorMode;
  // An unknown number gives no button at all, unlike the air detail, which is clamped. The test
  // must come before the label and icon are looked up with that number.
  if (current < 0 || current >= std::ssize(factors)) return;
  const std::u16string tooltip = Format(u"Set Soft Factor.~Current - %s  {s}", factors[current].label);
  ButtonRow(ButtonRow::kUpperY, kLegendGreenColor, ScreenWidth() - 103)
      .AddChooser({factors[current].icon, tooltip, Key('S')}, factors, current, [](int factor) {
        gPreferences.softFactorMode = factor;
        // The map is rebuilt after the preference is stored, so that it is built with the new
        // factor.
        RebuildMap();
      });
}

}  // namespace qv
