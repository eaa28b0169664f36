/*
 * Builds and draws the panel that applies bulk edits to the rows selected in the report. The
 * report's current tab decides whether unit or air group operations are offered. Values that an
 * operation needs are either asked for at the click or kept in global settings, which are edited
 * on the right and survive the closing of the panel. Changing a setting just rebuilds the panel,
 * whereas an operation that runs takes the selection, applies the edit, closes the panel and opens
 * a refreshed window. Settings therefore have to be entered before the operation is clicked.
 */
#include "ui/editor/functions_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group_edits.h"
#include "game/editor/air_group_rebuild.h"
#include "game/editor/unit_edits.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/state/screen.h"
#include "ui/dialogs/message_box.h"
#include "ui/report/cr_screen.h"
#include "ui/report/report_screen.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {

namespace {

constexpr Size kPanelSize{500, 520};
constexpr Point kPanelCorner{256, 150};
// Three columns: operation buttons at 20, setting labels at 250, setting values at 380. The narrow
// frame drawn on the left ends at 219, before the labels.
constexpr int kActionX = 20;
constexpr int kLabelX = 250;
constexpr int kValueX = 380;

// The value buttons get their text when the panel is built, so a new setting shows only after
// this.
void Rebuild() { InvalidateWindow(kWindowEditorFunctions); }

// After an operation on the selection the report comes back, rebuilt.
void ReturnToReport() {
  // Goes to the report whatever gReturnScreen says, and invalidates it before opening so that it
  // shows the edited units.
  ClosePanel(kWindowEditorFunctions);
  InvalidateWindow(kWindowCommandersReport);
  OpenPanelCentered(kWindowCommandersReport);
}

// Goes back without touching the selection and without invalidating the window that it opens.
// Settings already typed remain in their globals.
void Leave() {
  ClosePanel(kWindowEditorFunctions);
  OpenPanelCentered(gReturnScreen);
}

// The report's tables that the panel works on, by the report's current tab.
constexpr int kUnitTable = 0;
constexpr int kAirGroupTable = 2;

template <class Operation>
void OnSelection(Operation operation) {
  // The selection is taken once and handed over as a whole list. An empty selection is not treated
  // apart: the operation runs on an empty list and the report still comes back.
  const std::vector<UnitId> selection = GetCrSelection();
  operation(selection);
  ReturnToReport();
}

// Asks for a value in a range; nothing when the answer falls outside it.
std::optional<int> AskWithin(std::u16string_view prompt, int least, int most) {
  // Refuses instead of correcting, and both ends are allowed: with 0 to 200, 200 passes and 201
  // gives nothing. The callers then return with no edit and the panel still open.
  const int value = PromptInteger(prompt);
  if (value < least || value > most) return std::nullopt;
  return value;
}

// Any of the four build values starts the whole run of questions. Answers out of range are pulled
// to the nearest limit, so 150 becomes 100.
void AskBuildSettings() {
  FillSettings& fill = gFillSettings;
  fill.experience = std::clamp(PromptInteger(u"Enter New Build Experience Level"), 0, 100);
  fill.strength = std::clamp(PromptInteger(u"Enter New Build Size Level"), 0, 100);
  // Ready cannot exceed the size just entered, so the size has to be asked first: size 60 and
  // ready 80 store 60. The inner max keeps the upper limit from falling below 0, as std::clamp
  // requires.
  fill.ready = std::clamp(PromptInteger(u"Enter New Build Ready Level"), 0, std::max(0, fill.strength));
  fill.spread = std::clamp(PromptInteger(u"Enter New Build Variation Level"), 0, 100);
  Rebuild();
}

void AskResupplySettings() {
  ResupplySettings& settings = gResupplySettings;
  // Every negative answer becomes -1, which the panel shows as "No change"; 0 is a real level.
  // There is no upper limit here. The variation below has no such state and is therefore held at 0
  // or more.
  const auto ask = [](std::u16string_view prompt) { return std::max(-1, PromptInteger(prompt)); };
  settings.supply = ask(u"Enter New Level of Supply %%");
  settings.ammo = ask(u"Enter New Level of Ammo %%");
  settings.fuel = ask(u"Enter New Level of Fuel %%");
  settings.vehicles = ask(u"Enter New Level of Vehicles %%");
  settings.variation = std::max(0, PromptInteger(u"Enter New Resupply Variation %%"));
  Rebuild();
}

void AskMovePointSettings() {
  MovePointSettings& points = gMovePointSettings;
  points.motorized = std::clamp(PromptInteger(u"Enter MP For The Selected MOTORIZED Units"), 0, 50);
  points.nonMotorized = std::clamp(PromptInteger(u"Enter MP For The Selected NON-MOTORIZED Units"), 0, 16);
  points.cavalry = std::clamp(PromptInteger(u"Enter MP For The Selected CAVALRY Units"), 0, 24);
  Rebuild();
}

void ToggleAirBaseRebuild() {
  gAirBaseAircraftBased = !gAirBaseAircraftBased;
  // While this panel is up, gCurrentScreen is the panel itself, set by BuildEditorFunctionsPanel,
  // so this has the effect of Rebuild.
  InvalidateWindow(gCurrentScreen);
}

void SetStrategicPoints() {
  if (const auto points = AskWithin(u"Enter SMP For The Selected Units (0..200)", 0, 200)) {
    OnSelection([&](auto units) { SetUnitStrategicMovePoints(units, *points); });
  }
}

void SetDetection() {
  if (const auto level = AskWithin(u"Enter DL For The Selected Units (0..10)", 0, 10)) {
    OnSelection([&](auto units) { SetUnitDetectionLevel(units, *level); });
  }
}

void SetMaxToe() {
  // There is no range here: 0 means do nothing, and any other number is passed on as typed.
  const int percent = PromptInteger(u"Set MAX TOE percent for unit selection");
  if (percent != 0) OnSelection([&](auto units) { SetUnitMaxToe(units, percent); });
}

void SetFatigue() {
  const auto fatigue = AskWithin(u"Enter FATIGUE For The Selected Units (0..99)", 0, 99);
  if (!fatigue) return;
  // Asked only once the fatigue itself is accepted. A negative variation counts as 0.
  const int variation = std::max(0, PromptInteger(u"Enter variation percentage +/-"));
  OnSelection([&](auto units) { SetUnitFatigue(units, *fatigue, variation); });
}

void SetStatic() {
  if (ShowMessage(u"Set Units Static?")) OnSelection([](auto units) { MakeUnitsStatic(units); });
}

void Reactivate() {
  if (ShowMessage(u"Reactivate Units?")) OnSelection([](auto units) { ReactivateUnits(units); });
}

void SetCombatPreparation() {
  const auto preparation = AskWithin(u"Enter Combat Preparation For Selected Units (-100..100)", -100, 100);
  // The confirmation repeats the number, so it comes after the range check. Refusing it leaves the
  // units unchanged and the panel open.
  if (!preparation || !ShowMessage(u"Set Combat Preparation to %d", *preparation)) return;
  OnSelection([&](auto units) { SetUnitCombatPreparation(units, *preparation); });
}

std::u16string PercentOrNoChange(int percent) {
  return percent < 0 ? std::u16string(u"No change") : Format(u"%d", percent);
}

// Takes a plain function pointer, so a lambda given here cannot capture anything. Handlers have to
// find their settings in globals or ask for them.
void AddAction(int id, int y, std::u16string_view text, std::u16string_view tooltip, void (*action)()) {
  AddTextButton(id, action, kActionX, y, text).Tooltip(tooltip);
}

void AddSetting(int id, int y, std::u16string_view label, std::u16string value, std::u16string_view tooltip,
                void (*ask)()) {
  AddText(kLabelX, y, label);
  AddTextButton(id, ask, kValueX, y, std::move(value)).Tooltip(tooltip);
}

void AddUnitOperations() {
  const FillSettings& fill = gFillSettings;
  AddAction(102, 70, u"REBUILD UNITS", u"REBUILD Selected Units",
            [] { OnSelection([](auto units) { RebuildUnits(units); }); });
  constexpr std::u16string_view kBuildTip = u"Set Unit Rebuild Parameters";
  AddSetting(103, 70, u"Build Exp:", Format(u"%d", fill.experience), kBuildTip, AskBuildSettings);
  AddSetting(104, 85, u"Build Size%:", Format(u"%d", fill.strength), kBuildTip, AskBuildSettings);
  AddSetting(105, 100, u"Build Ready%:", Format(u"%d", fill.ready), kBuildTip, AskBuildSettings);
  AddSetting(106, 115, u"Build Variation%:", Format(u"%d", fill.spread), kBuildTip, AskBuildSettings);
  AddSetting(124, 130, u"Build Air Base:", gAirBaseAircraftBased ? u"aircraft based" : u"use toe(ob)",
             u"Set Air Base Rebuild Parameters", ToggleAirBaseRebuild);

  const ResupplySettings& resupply = gResupplySettings;
  AddAction(107, 160, u"RESUPPLY UNITS", u"RESUPPLY Selected Units",
            [] { OnSelection([](auto units) { ResupplyUnits(units); }); });
  constexpr std::u16string_view kResupplyTip = u"Set Unit Resupply Parameters";
  AddSetting(108, 160, u"%Supply:", PercentOrNoChange(resupply.supply), kResupplyTip, AskResupplySettings);
  AddSetting(109, 175, u"%Ammo:", PercentOrNoChange(resupply.ammo), kResupplyTip, AskResupplySettings);
  AddSetting(110, 190, u"%Fuel:", PercentOrNoChange(resupply.fuel), kResupplyTip, AskResupplySettings);
  AddSetting(111, 205, u"%Vehicles:", PercentOrNoChange(resupply.vehicles), kResupplyTip, AskResupplySettings);
  AddSetting(112, 220, u"%Variation:", Format(u"%d", resupply.variation), kResupplyTip, AskResupplySettings);

  const MovePointSettings& points = gMovePointSettings;
  // No numbers are passed along here, unlike the strategic points below, which are asked for at
  // the click and handed to the edit.
  AddAction(113, 250, u"SET UNIT MP", u"Set MP For The Selected Units",
            [] { OnSelection([](auto units) { SetUnitMovePoints(units); }); });
  AddSetting(114, 250, u"Motorized:", Format(u"%d", points.motorized), u"Set MP For The Selected Motorized Units",
             AskMovePointSettings);
  AddSetting(115, 265, u"Non-motorized:", Format(u"%d", points.nonMotorized),
             u"Set MP For The Selected Non-motorized Units", AskMovePointSettings);
  AddSetting(115, 280, u"Cavalry:", Format(u"%d", points.cavalry), u"Set MP For The Selected Cavalry Units",
             AskMovePointSettings);

  AddAction(116, 310, u"SET UNIT SMP", u"Set SMP For The Selected Units", SetStrategicPoints);
  AddAction(117, 340, u"SET UNIT DL", u"Set DETECTION Level For The Selected Units", SetDetection);
  AddAction(118, 370, u"SET UNIT MAX TOE", u"Set MAX TOE For The Selected Units", SetMaxToe);
  AddAction(121, 400, u"SET UNIT FATIGUE", u"Set FATIGUE For The Selected Units", SetFatigue);
  AddAction(119, 430, u"SET STATIC", u"Set Selected Units to STATIC Mode", SetStatic);
  AddAction(120, 460, u"REACTIVATE", u"REACTIVATE Selected Units (Need to Resupply after!!!)", Reactivate);
  AddAction(123, 490, u"COMBAT PREP", u"Set combat preparation points", SetCombatPreparation);
}

// After an operation on the air groups the screen that the panel came from comes back, rebuilt.
template <class Operation>
void OnAirGroupSelection(Operation operation) {
  // Calls the operation once per group, where OnSelection passes the whole list, and goes back to
  // gReturnScreen instead of always to the report.
  const std::vector<AirGroupId> selection = GetCrSelection();
  for (const AirGroupId group : selection) operation(group);
  ClosePanel(kWindowEditorFunctions);
  InvalidateWindow(gReturnScreen);
  OpenPanelCentered(gReturnScreen);
}

void RebuildSelectedAirGroups() {
  // The question appears only if the rebuild would clear planes. Refusing it returns before the
  // selection is read, with the panel still open.
  if (AirGroupRebuildClearsPlanes() && !ShowMessage(u"Clear all planes in the selected air groups?")) return;
  const std::vector<AirGroupId> selection = GetCrSelection();
  // The groups go in as one list, not one by one, so this does not run through OnAirGroupSelection
  // and repeats its closing steps.
  RebuildAirGroups(selection);
  ClosePanel(kWindowEditorFunctions);
  InvalidateWindow(gReturnScreen);
  OpenPanelCentered(gReturnScreen);
}

void SetSelectedPilotExperience() {
  // Below 1 the click does nothing and the panel stays open. Morale has the same limit, while
  // fatigue accepts 0 as a real value.
  if (editorAirExperience >= 1) OnAirGroupSelection(SetAirGroupPilotExperience);
}

void SetSelectedPilotFatigue() {
  if (editorAirFatigue >= 0) OnAirGroupSelection(SetAirGroupPilotFatigue);
}

void SetSelectedMorale() {
  if (editorAirMorale >= 1) OnAirGroupSelection(SetAirGroupMorale);
}

// A setting of the air group operations: its own prompt, stored as typed.
struct AirSetting {
  int id;
  int y;
  std::u16string_view label;
  std::u16string_view tooltip;
  std::u16string_view prompt;
  // Points at a global, so it is still valid when the button is clicked, long after the panel was
  // built.
  int* value;
};

void AddAirSetting(const AirSetting& setting) {
  AddText(kLabelX, setting.y, setting.label);
  // The handler captures the setting by copy because the array it comes from is local to
  // AddAirGroupOperations and gone by the time of a click. The copied pointer still leads to the
  // same global.
  AddTextButton(
      setting.id,
      [setting] {
        *setting.value = PromptInteger(setting.prompt);
        Rebuild();
      },
      kValueX, setting.y, Format(u"%d", *setting.value))
      .Tooltip(setting.tooltip);
}

void AddAirGroupOperations() {
  AddAction(102, 70, u"REBUILD AIR GROUPS", u"REBUILD AIR GROUPS", RebuildSelectedAirGroups);
  AddAction(103, 150, u"SET (PILOT) EXP", u"Set air group (pilot) experience", SetSelectedPilotExperience);
  AddAction(104, 170, u"SET (PILOT) FATIGUE", u"Set air group (pilot) fatigue", SetSelectedPilotFatigue);
  AddAction(105, 190, u"SET MORALE", u"Set air group morale", SetSelectedMorale);

  // The experience, fatigue and morale settings share their y with the operation that uses them,
  // 150, 170 and 190. Moving one means moving its partner.
  const AirSetting settings[] = {
      {106, 70, u"Pct Ready:", u"Set Air Unit Ready Pct", u"Enter New Air Unit Ready Pct", &gAirSetReadyPct},
      {107, 90, u"Pct Damaged:", u"Set Air Unit Damaged Pct", u"Enter New Air Unit Damaged Pct", &gAirSetDamagedPct},
      {108, 110, u"Pct Reserve:", u"Set Air Unit Reserved Pct", u"Enter New Air Unit Reserve Pct", &gAirSetReservePct},
      {109, 150, u"Experience:", u"Set Experience", u"Enter New Air Unit Experience Level", &editorAirExperience},
      {110, 170, u"Fatigue:", u"Set Fatigue", u"Enter New Air Unit Fatigue Level", &editorAirFatigue},
      {111, 190, u"Morale:", u"Set Morale", u"Enter New Air Unit Morale Level", &editorAirMorale},
      {112, 230, u"Variation:", u"Set Variation", u"Enter New Air Unit Build Variation Level", &editorAirVariation},
  };
  for (const AirSetting& setting : settings) AddAirSetting(setting);
}

}  // namespace

void BuildEditorFunctionsPanel(int window) {
  SelectFont(FONT_SMALL);
  // Has to name this panel, since the air base toggle refreshes whatever gCurrentScreen holds.
  gCurrentScreen = kWindowEditorFunctions;
  const auto [width, height] = kPanelSize;
  SetPanelGeometry(window, kPanelCorner.x, kPanelCorner.y, width, height, width, height);
  AddExitButton(463, 6, Leave);
  SelectFont(FONT_MEDIUM);
  AddText(20, 20, u"EDITOR FUNCTIONS");
  SelectFont(FONT_SMALL);
  // The selection is read the same way for both tables; the tab alone decides whether its ids are
  // taken as units or as air groups. On any other tab the panel has just its title and exit
  // button.
  if (gCurrentCrTab == kUnitTable) {
    AddUnitOperations();
  } else if (gCurrentCrTab == kAirGroupTable) {
    AddAirGroupOperations();
  }
}

// Standard popup frames, each grown outward as such a frame is, so that the rows at their fixed places lie inside
// them: the last action, at y 490, ends below the inner frames' own bottom of 504.
void DrawEditorFunctionsPanel(int window) {
  // The frames are given relative to the panel and shifted by its position. With the panel at 256,
  // 150 the left column's frame runs from 267, 211 to 475, 654.
  const Rect box = GetWindowGeometry(window);
  for (const Rect& frame :
       {Rect{11, 11, 489, 509}, Rect{11, 56, 489, 509}, Rect{11, 61, 489, 504}, Rect{11, 61, 219, 504}}) {
    DrawPopupFrame({box.left + frame.left, box.top + frame.top, box.left + frame.right, box.top + frame.bottom});
  }
}

}  // namespace qv
