/*
 * Shows the scenario's settings as rows of a label and a button, and edits them in place. A click
 * runs an edit function that writes straight to gGame; Refresh then invalidates the main screen,
 * and its next build reads the new values back into the captions. There is no separate copy to
 * apply or cancel. AddLeftColumn also writes to the record while it draws, so building the screen
 * is not purely a read.
 */
#include "ui/editor/main_settings.h"

#include <algorithm>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/editor/scenario_dates.h"
#include "game/rules/date_steps.h"
#include "game/rules/hex/sides.h"
#include "game/state/run_flags.h"
#include "game/window_keys.h"
#include "ui/editor/starting_date.h"

namespace qv {

namespace {

// The computer opponent's names for the scenarios it knows, by the AI ID less 100.
constexpr std::u16string_view kScenarioLabels[] = {
    u"DEFAULT",   u"BARBAROSSA", u"TYPHOON", u"BLAU",    u"URANUS", u"CITADEL",
    u"BAGRATION", u"VISTULA",    u"BERLIN",  u"KHARKOV", u"MAX",
};
// The highest number the prompt accepts. The last entry of the table lies beyond it and shows only
// when the record already holds 110.
constexpr int kLastScenarioLabel = 9;

constexpr int kLabelX = 10;
constexpr int kValueX = 170;
constexpr int kMiddleLabelX = 430;
constexpr int kMiddleValueX = 590;

// Only the wording follows the expansion here: the second side's values stay in the kSideSoviet
// slots under either name.
bool SovietLabels() { return gGame.expansion == Expansion::ThisGame; }
std::u16string_view OtherSide() { return SovietLabels() ? u"Soviet" : u"W Allies"; }

void Refresh() {
  InvalidateWindow(kWindowEditorMain);
  // The map limits are also set from the map's edit panel.
  if (IsWindowOpen(kWindowMap)) {
    InvalidateWindow(kWindowTopBar);
    InvalidateWindow(kWindowMap);
  }
}

// Takes the field's own type, so one helper serves fields of different widths. The cast applies no
// limit; a caller that wants one sets it afterwards, as EditNorthWestLimit does.
template <class Field>
void Ask(Field& field, std::u16string_view prompt) {
  field = static_cast<Field>(PromptInteger(prompt));
}

// A label and, beside it, the button that shows the value and changes it.
void AddField(int labelX, int valueX, int y, std::u16string_view label, int id, void (*edit)(), std::u16string value) {
  AddText(labelX, y, label);
  // The handler keeps its own copy of the edit pointer because it runs long after this build has
  // returned. Refresh follows every edit, even one that left the value alone.
  AddTextButton(
      id,
      [edit] {
        edit();
        Refresh();
      },
      valueX, y, value);
}

void AddField(int y, std::u16string_view label, int id, void (*edit)(), std::u16string value) {
  AddField(kLabelX, kValueX, y, label, id, edit, std::move(value));
}

void EditScenarioName() { PromptNarrowText(gGame.scenarioName, 40, u"Enter Scenario Name"); }

// Steps 0, 1, 2 and back to 0, so the modulus has to match the number of expansions.
void CycleExpansion() { gGame.expansion = static_cast<Expansion>((static_cast<int>(gGame.expansion) + 1) % 3); }

std::u16string ExpansionText() {
  switch (gGame.expansion) {
    case Expansion::Base: return u"BASE";
    case Expansion::Sibling: return Format(u"OP LARKSPUR (%d)", 1);
    case Expansion::ThisGame: return Format(u"QRVN 2 (%d)", 2);
  }
  return {};
}

// Zero is stored as it is and the others with 100 added: 3 becomes 103, which AiIdLabel turns back
// into index 3, BLAU. A number outside the range leaves the old ID in place.
void EditAiId() {
  const int n = PromptInteger(u"Enter scenario AI ID (0 - %d)", kLastScenarioLabel);
  if (n < 0 || n > kLastScenarioLabel) return;
  gGame.scenarioAiId = static_cast<std::int16_t>(n == 0 ? 0 : 100 + n);
}

// An ID that maps outside the table gives an empty caption: 50 becomes index -50, which the bounds
// test turns away before the table is read.
std::u16string_view AiIdLabel() {
  const int index = gGame.scenarioAiId == 0 ? 0 : gGame.scenarioAiId - 100;
  return index >= 0 && index < static_cast<int>(std::size(kScenarioLabels)) ? kScenarioLabels[index] : u"";
}

// Without a date from the dialog the record keeps its old one; otherwise year, month and day are
// replaced together.
void EditStartingDate() {
  if (const std::optional<Date> date = AskStartingDate(gGame.expansion)) {
    gGame.year = static_cast<std::int16_t>(date->year);
    gGame.month = static_cast<std::int16_t>(date->month);
    gGame.day = static_cast<std::int16_t>(date->day);
  }
}

void EditEndTurn() {
  const int turn = PromptInteger(u"End Before Turn 2..250");
  if (turn >= 1 && turn <= 250) gGame.lastTurn = static_cast<std::uint8_t>(turn);
}

std::u16string EndTurnText() {
  // A last turn below 2 is shown as a bare number, with no date worked out for it.
  if (gGame.lastTurn < 2) return Format(u"%d", gGame.lastTurn);
  // The date is found before the text is formatted, so a turn number lowered by this call appears
  // next to the date that belongs to it. The format cuts the month's name to three letters.
  const Date end = LowerEndTurnBefore1946(gGame);
  return Format(u"%d (%d %.3s %d)", gGame.lastTurn, end.day, gMonthNames[end.month], end.year);
}

void EditAdminPoints() {
  Ask(gGame.adminPoints[kSideAxis], u"Enter Axis Admin Points");
  Ask(gGame.adminPoints[kSideSoviet], u"Enter W Allies Admin Points");
}

void EditAdminRate() {
  Ask(gGame.adminRate[kSideAxis], u"Enter Axis per turn Admin Points");
  Ask(gGame.adminRate[kSideSoviet], u"Enter W Allies per turn Admin Points");
}

void EditScoreMods() {
  Ask(gGame.vpWeight[kSideAxis], u"Enter Axis Score Mod (1-1000)");
  Ask(gGame.vpWeight[kSideSoviet], u"Enter Alliedc Score Mod (1-1000)");
}

void CycleVictoryCondition() {
  gGame.victoryConditionType =
      static_cast<VictoryConditionType>((static_cast<int>(gGame.victoryConditionType) + 1) % 3);
}

std::u16string_view VictoryConditionName() {
  switch (gGame.victoryConditionType) {
    case VictoryConditionType::ShortScenario: return u"Short Scenario";
    case VictoryConditionType::Campaign: return u"Campaign";
    case VictoryConditionType::AirBattle: return u"Air Battle";
  }
  return {};
}

// 0 is disabled, 1 the Axis and 2 the other side, the same numbers that EarlyEndName reads.
void CycleEarlyEnd() { gGame.earlyEndSide = static_cast<std::uint8_t>((gGame.earlyEndSide + 1) % 3); }

std::u16string_view EarlyEndName() {
  if (gGame.earlyEndSide == 1) return u"Axis";
  if (gGame.earlyEndSide == 2) return OtherSide();
  return u"Disabled";
}

void ToggleNoUnitRebuild() { gGame.noUnitRebuild = !gGame.noUnitRebuild; }

// Asks five questions in a row: the turns, then the top and bottom corners of the area. Each
// answer is stored as it is given, before the next question appears.
void EditAttack(Side side, std::u16string_view turnsPrompt) {
  Ask(gGame.attackTurns[side], turnsPrompt);
  AttackArea& area = gGame.attackArea[side];
  Ask(area.topX, u"Enter Map Top X");
  Ask(area.topY, u"Enter Map Top Y");
  Ask(area.bottomX, u"Enter Map Bottom X");
  Ask(area.bottomY, u"Enter Map Bottom Y");
}

void EditAxisAttack() { EditAttack(kSideAxis, u"Enter Axis Attack Turns"); }
void EditOtherAttack() { EditAttack(kSideSoviet, u"Enter Allied Attack Turns"); }

std::u16string AttackText(Side side) {
  const AttackArea& area = gGame.attackArea[side];
  return Format(u"turns  %d  Area  %d,%d,%d,%d", gGame.attackTurns[side], area.topX, area.topY, area.bottomX,
                area.bottomY);
}

void EditAxisMenDisabled() { Ask(gGame.menLosses[kSideAxis].disabled, u"Enter Axis Men Disabled:"); }

void EditOtherMenDisabled() {
  Ask(gGame.menLosses[kSideSoviet].disabled, u"Enter US Men Disabled:");
  Ask(gGame.otherNationsMenLosses.disabled, u"Enter Other Men Disabled:");
}

void EditAiLine() {
  for (int i = 0; i < 2; ++i) {
    const int x = PromptInteger(u"Enter AI Line Fortming X%d", i + 1);
    // Clamped while still an int, so that a large number cannot wrap when it is narrowed: 400 is
    // stored as 379, and -5 as 0.
    gGame.aiLineX[i] = static_cast<std::int16_t>(std::clamp(x, 0, 379));
    const int y = PromptInteger(u"Enter AI Line Fortming Y%d", i + 1);
    gGame.aiLineY[i] = static_cast<std::int16_t>(std::clamp(y, 0, 355));
  }
}

// The record keeps them by its own order: Axis, Soviet, then the Axis allies.
constexpr int kUsageAxis = 1;
// These index productionUsage only. They are not Side values, so kSideAxis or kSideSoviet must not
// be used in their place.
constexpr int kUsageOther = 2;
constexpr int kUsageAxisAllies = 3;

// Serves all three rows: a click on any of them asks for all three values, in the order of the
// rows and not of the slots.
void EditProductionUsage() {
  Ask(gGame.productionUsage[kUsageAxis], u"Enter Axis Production Usage % (1-100)");
  Ask(gGame.productionUsage[kUsageAxisAllies], u"Enter Axis Allies Production Usage % (1-100)");
  Ask(gGame.productionUsage[kUsageOther], u"Enter W Allies Production Usage % (1-100)");
}

void AddProductionUsage(int step) {
  SelectFont(FONT_HEADER);
  AddText(kMiddleLabelX, 8 * step, u"PRODUCTION USAGE");
  SelectFont(FONT_EDITOR);
  // Needs a name of its own because the rows hold only string views; a temporary string would be
  // gone before the loop reads its label.
  const std::u16string other = Format(u"%s:", OtherSide());
  const struct {
    std::u16string_view label;
    int slot;
  } rows[] = {{u"Axis:", kUsageAxis}, {u"Axis Allies:", kUsageAxisAllies}, {other, kUsageOther}};
  int y = 9 * step;
  for (const auto& row : rows) {
    AddField(kMiddleLabelX, kMiddleValueX, y, row.label, 25, EditProductionUsage,
             Format(u"%d", gGame.productionUsage[row.slot]));
    y += step;
  }
}

void AddSurrenderFlags(int step) {
  SelectFont(FONT_HEADER);
  AddText(kMiddleLabelX, 13 * step, u"SURRENDER FLAGS");
  SelectFont(FONT_EDITOR);
  // The gaps in this list leave none on screen, since y moves by one line for each entry and not
  // by nation number. The button IDs do follow the nation, so nation 12 has 212.
  constexpr NationId kNations[] = {1, 2, 3, 4, 5, 6, 7, 12};
  int y = 14 * step;
  for (const NationId nation : kNations) {
    AddText(kMiddleLabelX, y, Format(u"%s:", gNationNames[nation]));
    AddTextButton(
        200 + nation,
        [nation] {
          gGame.nationSurrendered[nation] = !gGame.nationSurrendered[nation];
          Refresh();
        },
        kMiddleValueX, y, gGame.nationSurrendered[nation] ? u"Yes" : u"No");
    y += step;
  }
}

// Nations 26 and 38 are left out under every expansion, and nation 2 is listed only where the
// second side is called Soviet.
bool ListsPilotPool(NationId nation) {
  if (nation == 26 || nation == 38) return false;
  return nation != 2 || SovietLabels();
}

void AddPilotPools(int step) {
  SelectFont(FONT_HEADER);
  AddText(380, 25 * step, u"PILOT POOLS");
  SelectFont(FONT_EDITOR);
  for (const Side side : kPlayingSides) {
    const int x = side == kSideAxis ? 500 : 660;
    int y = 26 * step;
    for (NationId nation = 1; nation <= 39; ++nation) {
      if (!ListsPilotPool(nation) || NationSide(nation) != side) continue;
      // Labels start 120 to the left of the values, which puts the Axis labels at 380, directly
      // below the heading.
      AddText(x - 120, y, Format(u"%s:", gNationNames[nation]));
      AddTextButton(
          300 + nation,
          [nation] {
            Ask(gGame.pilotPool[nation], Format(u"Enter %s pilot pool", gNationNames[nation]));
            Refresh();
          },
          x, y, Format(u"%d", gGame.pilotPool[nation]));
      y += step;
    }
  }
}

void AddLeftColumn(int step) {
  // The name has a larger font, so it gets its own columns and stands 7 above its line. The
  // selected font stays in force, hence the switch back before the other rows.
  SelectFont(FONT_MEDIUM);
  AddField(30, 190, 4 * step - 7, u"Scenario Name:", 20, EditScenarioName, Format(u"%s", gGame.scenarioName));
  SelectFont(FONT_EDITOR);
  if (gDeveloperMode) AddField(6 * step, u"Expansion Code:", 10000, CycleExpansion, ExpansionText());
  AddField(7 * step, u"AI ID:", 10001, EditAiId, std::u16string(AiIdLabel()));
  AddField(8 * step, u"Starting Date:", 21, EditStartingDate,
           Format(u"%d  %s  %d", gGame.day, gMonthNames[gGame.month], gGame.year));
  AddField(9 * step, u"End at Start of Turn:", 22, EditEndTurn, EndTurnText());
  const MapLimits& map = gGame.mapLimits;
  AddField(11 * step, u"Map NW Limit:", 23, EditNorthWestLimit, Format(u"%d,%d", map.west, map.north));
  AddField(12 * step, u"Map SE Limit:", 24, EditSouthEastLimit, Format(u"%d,%d", map.east, map.south));

  // Both formats take the same two numbers, Axis first, so only the second side's name differs.
  const std::u16string_view pair = SovietLabels() ? u"Axis  %d     Soviet  %d" : u"Axis  %d     W Allies  %d";
  AddField(14 * step, u"Admin Points:", 27, EditAdminPoints,
           Format(pair, gGame.adminPoints[kSideAxis], gGame.adminPoints[kSideSoviet]));
  AddField(15 * step, u"Admin per Turn:", 28, EditAdminRate,
           Format(pair, gGame.adminRate[kSideAxis], gGame.adminRate[kSideSoviet]));
  const std::u16string_view scores = SovietLabels() ? u"Axis  %d   Soviet  %d" : u"Axis  %d   W Allies  %d";
  AddField(16 * step, u"Score Mods:", 26, EditScoreMods,
           Format(scores, gGame.vpWeight[kSideAxis], gGame.vpWeight[kSideSoviet]));

  AddField(18 * step, u"Victory Condition:", 30, CycleVictoryCondition, std::u16string(VictoryConditionName()));
  if (gGame.victoryConditionType == VictoryConditionType::ShortScenario) {
    AddField(19 * step, u"Scenario Early End:", 30001, CycleEarlyEnd, std::u16string(EarlyEndName()));
    // Applies to the element added last, so it must directly follow its AddField call.
    CurrentElement().Tooltip(u"Set side which can end scenario~after all VP objectives are captured");
  } else {
    // The early end belongs to short scenarios. Under another condition the build itself clears
    // it, so cycling away from Short Scenario and round to it again shows Disabled.
    gGame.earlyEndSide = 0;
  }
  AddField(20 * step, u"No Unit Rebuild:", 29, ToggleNoUnitRebuild, gGame.noUnitRebuild ? u"Yes" : u"No");

  AddField(22 * step, u"Axis Attack:", 33, EditAxisAttack, AttackText(kSideAxis));
  AddField(23 * step, SovietLabels() ? u"Soviet Attack:" : u"Allied Attack:", 34, EditOtherAttack,
           AttackText(kSideSoviet));
  AddField(25 * step, u"Axis Men Disabled:", 43, EditAxisMenDisabled,
           Format(u"%d", gGame.menLosses[kSideAxis].disabled));
  // With Soviet labels the row shows one number; otherwise it shows two, U from the second side's
  // own losses and O from the other nations' field.
  const std::u16string otherMen = SovietLabels() ? Format(u"%d", gGame.menLosses[kSideSoviet].disabled)
                                                 : Format(u"U %d - O %d", gGame.menLosses[kSideSoviet].disabled,
                                                          gGame.otherNationsMenLosses.disabled);
  AddField(26 * step, SovietLabels() ? u"Soviet Men Disabled:" : u"W Allies Men Disabled:", 44, EditOtherMenDisabled,
           otherMen);
  AddField(34 * step, u"AI Line Forming XY:", 63, EditAiLine,
           Format(u"%d, %d  :  %d, %d", gGame.aiLineX[0], gGame.aiLineY[0], gGame.aiLineX[1], gGame.aiLineY[1]));
}

}  // namespace

void EditNorthWestLimit() {
  MapLimits& map = gGame.mapLimits;
  Ask(map.west, u"Enter Map NW-X Location");
  Ask(map.north, u"Enter Map NW-Y Location");
  // Outside developer mode the west limit is at least 110, so an entry of 50 becomes 110. The
  // north limit is stored as entered.
  if (!gDeveloperMode && map.west <= 110) map.west = 110;
}

void EditSouthEastLimit() {
  MapLimits& map = gGame.mapLimits;
  Ask(map.east, u"Enter Map SE-X Location");
  Ask(map.south, u"Enter Map SE-Y Location");
  // Developer mode keeps the entries as they are. Otherwise an east limit of 400 is brought down
  // to 378 and a south limit of 400 to 354.
  if (gDeveloperMode) return;
  map.east = std::min<std::uint16_t>(map.east, 378);
  map.south = std::min<std::uint16_t>(map.south, 354);
}

// The sections place their rows by absolute line numbers and select their own fonts, so none
// depends on the height or the state left by another.
void AddScenarioSettings(int step) {
  AddLeftColumn(step);
  AddProductionUsage(step);
  AddSurrenderFlags(step);
  AddPilotPools(step);
}

}  // namespace qv
