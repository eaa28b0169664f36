/*
 * Carries a load from raw tables to a playable game. SetupAfterLoad first runs the preparation
 * common to both kinds of file, which repairs the side and rebuilds the indexes, then takes the
 * scenario or the saved-game branch by LoadedFile::startsScenario, and ends with supply, display
 * and scoring. A server load skips the window title and the whole of FinishSetUp, but the front
 * end is still told of the start and the end.
 */
#include "game/save/setup/setup_after_load.h"

#include <algorithm>

#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "game/air/detection.h"
#include "game/air/directive.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/info/info_texts.h"
#include "game/rules/hex/map_repairs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/setup/record_repairs.h"
#include "game/save/setup/saved_game.h"
#include "game/save/setup/scenario_start.h"
#include "game/save/setup/shared_steps.h"
#include "game/state/map_layers.h"
#include "game/state/map_mode.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/turn/economy/bombing_report.h"
#include "game/turn/supply/supply_phase.h"

namespace qv {
namespace {

void ShowGameInTitle(const LoadedFile& file) {
  std::u16string suffix = gGame.onlineGame ? Format(u"      ***   %s   ***   Multiplayer", gGame.scenarioName)
                                           : Format(u"      ***   %s   ***   (%s)", gGame.scenarioName, file.name);
  if (gDeveloperMode) suffix += Format(u"  save ver. [%d] %d", file.productMarker, file.version);
  gFrontend->SetWindowTitleSuffix(suffix);
}

void BeginSetUp(const LoadedFile& file) {
  if (!IsPlayingSide(gGame.side)) gGame.side = kSideAxis;  // only in a damaged file; every rule indexes by it
  gFrontend->GameLoadStarted();
  RebuildHexStacks();
  RebuildHexCityIndex();
  ResetMapMode();
  FillInLastMonths();
  if (!gEditorActive) gGameInProgress = true;
  ValidateAirDirectives();
  if (!gServerScenarioLoad) ShowGameInTitle(file);

  UpdatePlaneCount();
  UpdatePilotCount();
  gScenarioLoaded = true;
  gJustLoaded = file.startsScenario;
  gDepotAssistUsed = false;
  gGenericDataLoaded = false;
  for (unit_s& unit : gUnits) unit.stackTop = 0;
  RebuildUnitIndexLists();
  LoadInfoTexts();
  gFrontend->ResetMapInfoLayers();
  gFrontend->ReloadTerrainArt();
}

// Once as the logistics phase sees it, then as the player does.
void TraceSupply() {
  {
    // The scoped value puts the player's map mode back at the closing brace. The second trace
    // therefore runs in that mode, and being last, its results are the ones that stay.
    const ScopedValue mode(gGame.mapMode, MapMode::Logistics);
    TraceSupplyNetwork();
  }
  TraceSupplyNetwork();
}

// An air battle is scored against the damage with which it began.
void NoteStartingBombingValue() {
  if (gGame.victoryConditionType != VictoryConditionType::AirBattle) {
    gGame.startingBombingValue = 0;
  } else if (gGame.turn == 1) {
    // Noted on turn 1 alone; a game loaded later keeps the value from its file. Damage of 5000
    // with a divisor of 20 gives 250. A divisor of 0 is raised to 1 to avoid dividing by zero, and
    // the quotient must fit in 16 bits.
    const int damage = WriteStrategicBombingReport();
    gGame.startingBombingValue = static_cast<std::int16_t>(damage / std::max(BombingDamageDivisor(), 1));
  }
}

void FinishSetUp() {
  TraceSupply();
  gAdTargetDisplay = gGame.airPhaseDone ? AdTargetDisplay::None : AdTargetDisplay::All;
  ApplyHexValuesToUnits(gGame.side);
  SetSupplyRequirementsOfBothSides();
  ClearLocationTurnCounters();
  if (!gGame.IsCampaign()) gGame.SharedOptions().eastFront = 0;
  NoteStartingBombingValue();
  // ClearRunTimeState leaves PbemSave alone so that it reaches this line.
  if (gGame.gameState == GameState::PbemSave) gGame.gameState = GameState::TurnStart;
  gGame.displayOverride = gPreferences.showMoveAnimation != 0 && !gDeveloperMode;
}

}  // namespace

bool SetupAfterLoad(const LoadedFile& file) {
  BeginSetUp(file);
  if (file.startsScenario) {
    SetUpScenarioStart(file.version);
  } else {
    SetUpSavedGame(file.version);
  }
  if (!gServerScenarioLoad) FinishSetUp();
  gFrontend->GameLoadFinished(file.startsScenario);
  return true;
}

void TrimSpacesWide(std::u16string& text) {
  constexpr std::u16string_view kWhiteSpace = u" \t\n\r\f\v";
  // For "  ab " the last letter is at 3, so erasing from 4 leaves "  ab", and the next line
  // removes the first two characters. In a string of blanks the search gives npos, npos + 1 wraps
  // to 0, and everything is erased; the second erase then meets an empty string, which is allowed.
  text.erase(text.find_last_not_of(kWhiteSpace) + 1);
  text.erase(0, text.find_first_not_of(kWhiteSpace));
}

}  // namespace qv
