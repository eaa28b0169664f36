/*
 * Binds the keyboard to the game's commands and decides whether a key may act when it is pressed.
 * RegisterKeyCommands adds an off-screen control for each row of the key table that the game state
 * allows, and binds anew when that state changes. A press goes to HandleKey, which works out the
 * modifier, checks the state again and offers the key to the editor. What the editor leaves goes
 * to Run, which closes the front screen where the command needs it and tests the map before making
 * the call.
 */
#include "ui/screens/shell/key_commands.h"

#include <utility>

#include "engine/gfx/input_state.h"
#include "engine/gui/key_controls.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "game/ai/computer_turn.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "ui/dialogs/timed_message.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/commands/mode_commands.h"
#include "ui/map/commands/order_commands.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/map/end_turn.h"
#include "ui/map/map_window.h"
#include "ui/map/zoom.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/editor_keys.h"
#include "ui/screens/shell/key_actions.h"
#include "ui/shell/modifier_keys.h"

namespace qv {
namespace {

// The keys that work, from the fewest to all. Each set holds the one before it.
enum class KeySet {
  // The order carries meaning, since sets are compared with < and >=. A new set has to go in at
  // its rank.
  None,
  ComputerTurn,  // the program is playing
  Restricted,    // the computer is moving a unit, or the air phase is being flown
  Full,
};

// What has to hold for a command to run.
enum class Needs {
  Game,     // on any of its screens
  Map,      // on view
  IdleMap,  // and nothing being carried out on it
  Screen,   // the command opens one, for which the screen in front is closed first
};

// An empty `run` marks a combination without a command. Run drops it before it closes any screen.
struct Command {
  Needs needs = Needs::Game;
  void (*run)() = nullptr;
};

constexpr Command Anywhere(void (*run)()) { return {Needs::Game, run}; }
constexpr Command OnMap(void (*run)()) { return {Needs::Map, run}; }
constexpr Command Order(void (*run)()) { return {Needs::IdleMap, run}; }
// Such a command also needs the map to be open and idle once the front screen has been closed.
constexpr Command Opens(void (*run)()) { return {Needs::Screen, run}; }

// A function with its arguments, as a command.
template <auto kFunction, auto... kArguments>
void With() {
  // The arguments are part of the type, so With<StepByKey, true> is a plain function that fits the
  // pointer in Command, which a capturing lambda would not.
  kFunction(kArguments...);
}

struct KeyBinding {
  // Letters are given in lower case; Shift is told apart by ModifierFor and not by the key code.
  int key;
  Command plain;
  Command shift{};
  Command ctrl{};
  // The smallest set that holds the key. Restricted, for example, lets it work in Restricted and
  // Full but not in the computer's turn.
  KeySet from = KeySet::Full;
};

void ActivateAirAssistKey() {
  if (gGameInProgress) ActivateAirAssist();
}

void AutoAssignKey() {
  if (gGame.airPhaseDone) AutoAssignToNearestHq();
}

// The key has two uses: while a hex for a script attack is being picked it erases the scripts,
// which EraseAllScripts asks about first.
void LogisticsReportKey() { gGame.mapMode == MapMode::ScriptAttack ? EraseAllScripts() : ShowLogisticsPhaseReport(); }

void RefreshComputerPlanKey() {
  // A side that a person plays has no computer plan to refresh.
  if (!gGame.IsComputerRun(gGame.side)) return;
  PrepareComputerSidePlan();
  RefreshMap();
}

void AirTransportKey() {
  if (gGame.airPhaseDone) SetAirTransportMode(/*fromKey=*/true);
}

// The default for function keys that have a directive type but no way to move, such as F5. Outside
// air planning they then change nothing.
void KeepMode() {}

// A function key chooses a directive type while the air phase is planned, and afterwards a way to move.
template <AirDirectiveType kType, void (*kSetMode)() = KeepMode>
void ModeKey() {
  // The planning mode counts even after the air phase is done, and in the editor the key chooses a
  // directive at any time. So F2 gives kDirectiveGroundSupport in those cases and SetRailMode
  // otherwise.
  if (!gGame.airPhaseDone || gGame.mapMode == MapMode::AirPlanning || gEditorActive) {
    ChangeAirDirectiveType(kType);
  } else {
    kSetMode();
  }
}

template <int kDigit>
constexpr KeyBinding MessageLevelKey() {
  // Adding the digit to '0' gives its character: 3 becomes '3', which sets message level 3, or
  // highlights class 3 with Ctrl. The Shift place is empty because ModifierFor gives Shift to
  // letters alone.
  return {'0' + kDigit,
          Anywhere(With<SetCombatMessageLevel, kDigit>),
          {},
          OnMap(With<HighlightUnitClass, kDigit>),
          KeySet::Restricted};
}

// Each row holds the key, its plain, Shift and Ctrl commands, and the smallest key set it works
// in, which is Full if left out. A row with no command at all still has to be here, because
// HandleEditorKey sees just the keys that are bound. Handlers keep references to these rows, so
// the table must outlive the controls.
constexpr KeyBinding kKeys[] = {
    {'a', OnMap(ToggleAirOperationalGroups), Order(ActivateAirAssistKey), Opens(ShowAirbornePlanning)},
    {'b', Order(BuildUpBreakDownUnits), OnMap(ToggleFormUnitsMode), Opens(ShowTheaterBoxScreen)},
    {'c', Opens(ShowCommandersReport), OnMap(CenterMapOnSelectedHex), Order(RunDepotAssist)},
    {'d', Opens(ShowAirDoctrineScreen), Opens(ShowAirDirectiveSummary), OnMap(ToggleCombatDelays)},
    {'e', OnMap(ToggleEnemyHexes), Opens(LogisticsReportKey), Opens(ShowGameEvents)},
    {'f', OnMap(ToggleFortLevels), Order(CreateFortifiedUnit), Opens(ShowGarrisonStatus)},
    {'g', Order(AutoAssignKey), Opens(ShowGameOptions), OnMap(ToggleHexGrid)},
    {'h', Opens(With<OpenScreenOverMap, kWindowFind, true>), Opens(ShowHotkeyList)},
    {'i', Opens(ShowReinforcementScreen), OnMap(CycleAirExecutionDetail), {}, KeySet::Restricted},
    {'j', Order(With<SetSelectionStatus, UnitStatus::Reserve>), {}, OnMap(ToggleJumpMap)},
    {'k', Order(With<SetSelectionStatus, UnitStatus::Refit>), OnMap(ToggleHexShading), OnMap(ToggleKeyHints)},
    {'l', Opens(ShowLossesScreen), OnMap([] {
       if (!gEditorActive) ToggleFactoryLocations();
     }),
     OnMap(CycleHqDisplayMode)},
    {'m', Order(With<SetSelectionStatus, UnitStatus::None>), Opens(ShowMetricsScreen), OnMap(ToggleMapRegions)},
    {'n', OnMap(ToggleLogisticsInfo), OnMap(ToggleDayNightAirMission), OnMap(ToggleFactoryNavigation)},
    {'o', Opens(ShowOrderOfBattleScreen), OnMap(CycleFlakDisplay)},
    {'p', Opens(ShowProductionScreen), Opens(ShowPreferences), OnMap(ToggleSupplyPriorityDisplay)},
    {'q', Order(QuickSave), Opens(ConfirmExitScenario)},
    {'r', OnMap(RepairRailOrToggleDamage), OnMap(ToggleUnitModes), OnMap(ToggleMapLayerFlag)},
    {'s', OnMap(CycleSoftFactor), Opens(SaveToServerAndExit), Order(ToggleTurnSummary)},
    {'t', OnMap(ToggleNoUnits), OnMap(CycleAirRecon), OnMap(ToggleTheaterBoxes)},
    {'u', Order(UndoLastMoveCommand), OnMap(ToggleInterdictionLevels)},
    {'v', Opens(ShowVictoryScreen), OnMap(ToggleVictoryLocations)},
    {'w', Opens(ShowWeatherScreen), OnMap(CycleWeatherDisplay), Opens(ToggleInfoPages)},
    {'x', OnMap(ToggleGroundSupport), Anywhere(StopContinuousPlay), {}, KeySet::ComputerTurn},
    {'y', OnMap(CycleUnitValues), OnMap(CycleAdTargets)},
    {'z', OnMap(ToggleCounterInfo), OnMap(ToggleCommandLinks)},
    MessageLevelKey<0>(),
    MessageLevelKey<1>(),
    MessageLevelKey<2>(),
    MessageLevelKey<3>(),
    MessageLevelKey<4>(),
    MessageLevelKey<5>(),
    MessageLevelKey<6>(),
    MessageLevelKey<7>(),
    {'8', OnMap(ToggleFreightShipments), {}, OnMap(With<HighlightUnitClass, 8>)},
    {'9', Order(EnterMoveModeSkippingAirPhase), {}, OnMap(With<HighlightUnitClass, 9>)},
    {',', Order(With<StepByKey, true>)},
    {'<', Order(With<StepByKey, true>)},
    {'.', Order(With<StepByKey, false>)},
    {'>', Order(With<StepByKey, false>)},
    {'+', OnMap(With<ZoomMapIn, 0>), {}, {}, KeySet::ComputerTurn},
    {'=', OnMap(With<ZoomMapIn, 0>), {}, {}, KeySet::ComputerTurn},
    {'-', OnMap(With<ZoomMapOut, 0>), {}, {}, KeySet::ComputerTurn},
    {';', {}},  // only the editor has a use for it, and for F8
    {'/', Order(RefreshComputerPlanKey), {}, Order(ReleaseSovietReservesAtStart)},
    {'`', OnMap(ToggleCommandLinks)},
    {' ', Anywhere(PauseOrMarkStack), {}, {}, KeySet::ComputerTurn},
    {kKeyEscape, Anywhere(LeaveCurrentDisplay), {}, {}, KeySet::Restricted},
    {kKeyUp, OnMap(With<ScrollMapByKey, 0, -1>)},
    {kKeyDown, OnMap(With<ScrollMapByKey, 0, 1>)},
    {kKeyLeft, OnMap(With<ScrollMapByKey, -1, 0>)},
    {kKeyRight, OnMap(With<ScrollMapByKey, 1, 0>)},
    {kKeyPageUp, Order(With<SelectInCommandChain, ChainStep::Up>)},
    {kKeyPageDown, Order(With<SelectInCommandChain, ChainStep::Down>)},
    {kKeyHome, Order(With<SelectInCommandChain, ChainStep::Previous>)},
    {kKeyEnd, Order(With<SelectInCommandChain, ChainStep::Next>)},
    {kKeyF1, OnMap(ModeKey<kDirectiveNone, SetMoveMode>)},
    {kKeyF2, OnMap(ModeKey<kDirectiveGroundSupport, SetRailMode>)},
    {kKeyF3, OnMap(ModeKey<kDirectiveGroundAttack, SetNavalTransportMode>)},
    {kKeyF4, OnMap(ModeKey<kDirectiveBombCity, SetAmphibiousMode>)},
    {kKeyF5, OnMap(ModeKey<kDirectiveRecon>)},
    {kKeyF6, OnMap(ModeKey<kDirectiveSuperiority>)},
    {kKeyF7, OnMap(ModeKey<kDirectiveNavalPatrol>)},
    {kKeyF8, {}},
    {kKeyF9, OnMap(AirTransportKey)},
    {kKeyF11, OnMap(CycleBattleSites)},
    {kKeyF12, OnMap(EndTurnCommand)},
};

// The set that was bound last, against which RegisterKeyCommands tells whether the controls are
// out of date.
KeySet gBoundKeys = KeySet::None;

KeySet AllowedKeys() {
  if (!gMapActive || IsMessageWaiting() || gGame.gameState == GameState::PbemSave) return KeySet::None;
  // Tested before the computer's moves, so that a unit moving in the computer's own turn does not
  // widen the set to Restricted.
  if (gGame.computerTurnActive) return KeySet::ComputerTurn;
  return gGame.computerMoving || gGame.mapMode == MapMode::AirExecution ? KeySet::Restricted : KeySet::Full;
}

// Signs and digits may need Shift to be typed at all.
KeyModifier ModifierFor(const KeyBinding& binding) {
  const bool isLetter = binding.key >= 'a' && binding.key <= 'z';
  const bool ctrl = gInput.keyControl || IsCtrlOrLatched();
  const bool shift = gInput.keyShift || IsShiftOrLatched();
  // Ctrl wins when both are held. A letter without a Ctrl command, such as 'o', then runs nothing
  // from the table, while a sign without one, such as ',', falls back to its plain command.
  if (ctrl && (isLetter || binding.ctrl.run != nullptr)) return KeyModifier::Ctrl;
  return shift && isLetter ? KeyModifier::Shift : KeyModifier::None;
}

void Run(const Command& command) {
  if (command.run == nullptr) return;
  if (command.needs == Needs::Screen) {
    // The screen has to go before the map is tested, or a command given from a screen that
    // replaced the map would be refused.
    LeaveFrontScreen();
    PumpMessages();
  }
  if (command.needs != Needs::Game && !IsWindowOpen(kWindowMap)) return;
  // Tested after the messages are pumped, as handling them may have changed the state. The screen
  // stays closed even if the command is refused here.
  if ((command.needs == Needs::IdleMap || command.needs == Needs::Screen) && IsMapBusy()) return;
  command.run();
}

// An Escape that closes an open list never gets here: the input dispatch uses it up first.
void HandleKey(const KeyBinding& binding) {
  const KeyModifier modifier = ModifierFor(binding);
  // The game may have moved on since the keys were bound.
  if (AllowedKeys() < binding.from || HandleEditorKey(binding.key, modifier)) return;
  Run(modifier == KeyModifier::Ctrl ? binding.ctrl : modifier == KeyModifier::Shift ? binding.shift : binding.plain);
}

}  // namespace

void RegisterKeyCommands(int window, int mode) {
  const KeySet keys = AllowedKeys();
  // The exchange stores the new set and hands back the old one in a single step.
  const bool changed = std::exchange(gBoundKeys, keys) != keys;
  // With the same set, the controls from the last binding stay in place unless the mode is 1.
  if (!changed && mode != 1) return;
  // A key that was pressed while it meant nothing must not work now.
  if (changed) gInput.pendingKey = 0;
  SetClipWindow(window);
  // The old controls go first, or keys that the new set leaves out would remain bound.
  RemoveControls(0, window);
  // The id moves on only for keys that are bound, so the ids run without gaps. Under Restricted,
  // 'x' is bound because it asks for ComputerTurn, while 'a' asks for Full and is left out.
  for (int id = 1; const KeyBinding& binding : kKeys) {
    if (keys >= binding.from)
      AddKeyControl(id++, kOffScreen, kOffScreen, binding.key, [&binding] { HandleKey(binding); });
  }
}

}  // namespace qv
