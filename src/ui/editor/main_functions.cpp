/*
 * Builds the column of buttons that run operations on the whole scenario, and holds handlers for
 * them. A handler may ask for confirmation, calls the operation and then, where the screen could
 * show the change, invalidates a window so that it is built again. AddScenarioFunctions runs
 * during each build of a loaded scenario's main screen, so the conditional buttons and the values
 * in captions show gGame as it was at that build.
 */
#include "ui/editor/main_functions.h"

#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/editor/bulk_functions.h"
#include "game/log/messages.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/screen.h"
#include "game/turn/units/hq_support.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_files.h"
#include "ui/editor/scenario_check.h"
#include "ui/map/terrain/terrain_batch.h"

namespace qv {

namespace {

constexpr int kColumnX = 745;

// RebuildMain names the main screen outright, while RebuildCurrent takes whichever screen
// gCurrentScreen holds when the operation has finished.
void RebuildMain() { InvalidateWindow(kWindowEditorMain); }
void RebuildCurrent() { InvalidateWindow(gCurrentScreen); }

// The test that shows the button is made again at the click. The return screen is set before the
// turns run, so it is already in place while they do.
void ProcessTurns() {
  if (!OffersProcessTurns() || !ShowMessage(u"Process turns?")) return;
  gReturnScreen = kWindowEditorMain;
  ProcessTurnsFromDate();
  RebuildMain();
}

// Works without a question and for one side only, gGame.side, which is also the side the button's
// caption names.
void InitRailAndPorts() {
  InitRailAndPortValues(static_cast<Side>(gGame.side));
  InvalidateTerrainBatches();
  RebuildMain();
}

void UpdateObs() {
  if (ShowMessage(u"Update OBs ?")) UpdateAllUnitObs();
  RebuildCurrent();
}

void ResetCityControl() {
  ResetAllCityControl();
  RebuildCurrent();
}

void SetCitySupply() {
  SetAllCitySupplyRequirements();
  RebuildCurrent();
}

void UpgradeFactories() {
  if (ShowMessage(u"Upgrade All Factories ?")) UpgradeAllFactories();
  RebuildCurrent();
}

void RepairRail() {
  if (ShowMessage(u"Repair All Rail ?")) RepairAllRail();
  RebuildCurrent();
}

// The four questions are independent: a No to one still leads to the next. The hex stacks are
// rebuilt once, after the last removal, so that they no longer hold units that were just taken
// away.
void RemoveUnits() {
  if (ShowMessage(u"Remove All OnMap Units ?")) RemoveOnMapUnits();
  if (ShowMessage(u"Remove All Air Base Units?")) RemoveAirBaseUnits();
  if (ShowMessage(u"Remove All Units in Cities?")) RemoveUnitsInCities();
  if (ShowMessage(u"Detach all air groups from air bases?")) DetachAirGroupsFromBases();
  RebuildHexStacks();
  RebuildCurrent();
}

void RemoveOffMap() {
  if (ShowMessage(u"Remove All 'Off Map' Units ?")) {
    RemoveOffMapUnits();
    RebuildHexStacks();
  }
  RebuildCurrent();
}

void RemoveForts() {
  if (ShowMessage(u"Remove All Forts?")) RemoveAllForts();
}

void ClearAmphibious() {
  if (ShowMessage(u"Clear all amphibious and airborne target data ? ")) ClearAmphibiousAndAirborneData();
}

void SetYearOfWeather() {
  GenerateYearOfWeather();
  ShowTimedMessage(u"Done.");
  RebuildMain();
}

// The support squads that units hold and borrow from their HQs are counted afresh.
void ResetSupportValues() {
  // The supply network is traced once, before either side's support is added, so both sides work
  // from the same trace.
  if (ShowMessage(u"This will take some time --- Continue")) {
    TraceSupplyNetwork();
    AddHqSupportToUnits(kSideAxis);
    AddHqSupportToUnits(kSideSoviet);
  }
  RebuildCurrent();
}

void DetachLeaders() {
  if (ShowMessage(u"Detach Leaders In Delayed Hqs")) DetachLeadersInDelayedHqs();
  RebuildCurrent();
}

struct FunctionButton {
  int id;
  std::u16string text;
  void (*action)();
};

}  // namespace

void AddScenarioFunctions(int step) {
  SelectFont(FONT_HEADER);
  AddText(805, 4 * step, u"F U N C T I O N S");
  // Buttons stand at multiples of a row two pixels shorter than the text line. With a step of 15
  // the row is 13, so the first button is at 91 and the next at 117. PROCESS TURNS, when offered,
  // takes place 7 and the rest start at 9.
  const int row = step - 2;
  int e = 7;
  if (OffersProcessTurns()) {
    const ProcessFrom& from = gGame.processFrom;
    AddTextButton(37, ProcessTurns, kColumnX, row * 7,
                  Format(u"PROCESS TURNS FROM %d-%s-%d", from.day, gMonthNames[from.month], from.year));
    e = 9;
  }
  SelectFont(FONT_EDITOR);

  std::vector<FunctionButton> buttons{
      {35, u"INITIALIZE AIR UNITS", InitializeAirUnits},
      {38, Format(u"INIT RAIL/PORT VALUES - %s (%d)", gSideNames[gGame.side], gGame.seaTransportCapacity),
       InitRailAndPorts},
      {40, u"UPDATE ALL UNIT OBS", UpdateObs},
      {41, u"RESET ALL CITY CONTROL", ResetCityControl},
      {59, u"SET ALL CITY SUPPLY REQUIREMENTS", SetCitySupply},
      {45, u"UPGRADE ALL FACTORIES", UpgradeFactories},
      {46, u"DAMAGE OFF-MAP RAIL", DamageOffMapRail},
      {47, u"REPAIR ALL RAIL", RepairRail},
      {48, u"REMOVE UNITS", RemoveUnits},
      {49, u"REMOVE 'OFFMAP' UNITS", RemoveOffMap},
      {50, u"REMOVE ALL FORTS", RemoveForts},
      {52, u"CLEAR AMPHIB AND AIRBORNE DATA", ClearAmphibious},
      {70, u"SET WEATHER", SetYearOfWeather},
      {56, u"LOAD RECORDED SCRIPT", LoadRecordedScript},
      {58, u"CLEAR RECORDED SCRIPT", ClearRecordedScript},
  };
  // Appended here so that it follows the other two script buttons; without it the later buttons
  // move up one place.
  if (gGame.recordedScriptState != ScriptState::None) {
    buttons.push_back({57, u"DISABLE RECORDED SCRIPT", DisableRecordedScript});
  }
  buttons.push_back({68, u"RESET UNIT SUPPORT VALUES", ResetSupportValues});
  buttons.push_back({71, u"DUMP DAT FILES", DumpDatFiles});
  buttons.push_back({72, u"DETACH LEADERS IN DELAYED HQ'S", DetachLeaders});

  for (const FunctionButton& button : buttons) {
    AddTextButton(button.id, button.action, kColumnX, row * e, button.text);
    e += 2;
  }
  // Placed from the panel's bottom edge, so its position does not depend on how many buttons stand
  // above it.
  AddTextButton(51, RunScenarioCheckUtility, kColumnX, gCurrentPanel->height - 80, u"SCENARIO CHECK UTILITY");
}

}  // namespace qv
