/*
 * Builds the table of scripted moves and attacks and carries out the clicks that edit it. A click
 * on a cell stores its row in gScriptRow, runs an edit function on that entry of gAiScripts and
 * refreshes the window. New rows are only started here: the window gives way to the map, where
 * their hexes are picked, and is named as the screen to return to. gScriptTurn supplies the turn
 * for new rows and for rows whose turn cell is clicked.
 */
#include "ui/screens/game/script_screen.h"

#include <algorithm>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/element.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/input_pump.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/ai/grids.h"
#include "game/data/game_codes.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/scripts.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/orders/script_rows.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "ui/map/map_focus.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr int kMoveToward = 7;
constexpr int kTransfer = 8;
constexpr int kLastPromptedMove = 5;
// The last row that may show a delete button of its own to close a gap: the row before the last one does not.
constexpr int kLastGapRow = kScriptSlots - 3;

constexpr Array<std::u16string_view, 2> kAttackTypes{{u"single hex attacks", u"all possible attacks"}};
constexpr Array<std::u16string_view, 9> kMoveTypes{{u"cheat", u"cheat", u"move", u"move-deliberate",
                                                    u"move-deliberate-stack", u"move-hasty", u"move-hasty-stack",
                                                    u"move toward", u"transfer"}};

void Refresh() { RefreshScreen(kWindowScriptList); }

void CloseScriptWindow() { ReturnToMap(kWindowScriptList); }

void ScriptTurnBack() {
  // Stops at 1, because a row whose turn is 0 counts as unused.
  gScriptTurn = std::max(1, gScriptTurn - 1);
  Refresh();
}

void ScriptTurnForward() {
  ++gScriptTurn;
  Refresh();
}

// Starts a row, whose hexes are then picked on the map.
void NewScriptRow(MapMode mode) {
  const int index = FindFreeScriptRow();
  gAIMarkGrid.clear();
  // A negative index means that there is no free row; the list then stays open and nothing is
  // changed but the cleared marks.
  if (index < 0) return;
  gScriptRow = index;
  scriptRow_s& row = gAiScripts[index];
  row.side = gGame.side;
  // A positive turn is what marks the row as in use.
  row.turn = gScriptTurn;
  row.toX = row.toY = 0;
  if (mode == MapMode::ScriptMove) row.fromX = row.fromY = 0;

  gMapPickMode = true;
  gGame.mapMode = mode;
  PumpMessages();
  ReturnToMap(kWindowScriptList);
  gReturnScreen = kWindowScriptList;
  const MapLimits& limits = gGame.mapLimits;
  // Starts the picking at the middle of the map; limits of 1 and 101 give 51.
  CenterMapOnHex({(limits.west + limits.east) / 2, (limits.north + limits.south) / 2});
}

void NewScriptAttack() { NewScriptRow(MapMode::ScriptAttack); }
void NewScriptMove() { NewScriptRow(MapMode::ScriptMove); }

// --- What a click on a cell does to its row ---

void SetScriptRowTurn(scriptRow_s& row) { row.turn = gScriptTurn; }
void ToggleScriptRowSide(scriptRow_s& row) { row.side = row.side == kSideAxis ? kSideSoviet : kSideAxis; }
// Any type other than 0 turns into 0, so the result always has a name in kAttackTypes.
void ToggleScriptAttackType(scriptRow_s& row) { row.type = row.type == 0 ? 1 : 0; }
void NextScriptCommandHq(scriptRow_s& row) { row.unit = FindScriptOrderHq({row.fromX, row.fromY}, row.side, row.unit); }

void PromptScriptOrderType(scriptRow_s& row) {
  row.type = std::clamp(AskInteger(u"Type: 1=Ch  2=Mv-D  3=Mv-D-St  4=Mv-H  5=Mv-H-St"), 1, kLastPromptedMove);
}

// The range is checked first, since the id is typed in and then used as an index. A type of 0
// marks an empty unit record.
bool IsExistingUnit(UnitId id) { return UnitIds().contains(id) && gUnits[id].type > 0; }

void PromptScriptOrderUnits(scriptRow_s& row) {
  // Every answer is forced to one of the two types: 0 becomes 7 and 12 becomes 8. The row is
  // written only after all the answers are in, so a bad unit id leaves it as it was.
  const int type = std::clamp(AskInteger(u"Type: 7=Move Toward  8=Transfer"), kMoveToward, kTransfer);
  const bool transfer = type == kTransfer;
  const UnitId ordered = AskInteger(transfer ? u"Transfer unit id#" : u"Move unit id#");
  const UnitId goal = AskInteger(transfer ? u"Transfer to HQ unit id#" : u"Move toward unit id#");
  // The row is saved, and its ids index the units when it is played.
  if (!IsExistingUnit(ordered) || !IsExistingUnit(goal)) return;
  row.type = type;
  // A negative toX says that the row orders a unit and not a hex: toY then holds that unit's id
  // and unit holds the goal. Transferring unit 120 to HQ 45 stores -2, 120 and 45.
  row.toX = transfer ? -2 : -1;
  row.toY = ordered;
  row.unit = goal;
}

// Deleting and inserting work on gScriptRow, which the cell's click has just set. The parameter is
// there only so that they fit the signature of Cell.
void DeleteRow(scriptRow_s&) { DeleteScriptEntry(gScriptRow); }
void InsertRow(scriptRow_s&) { InsertScriptRow(gScriptRow); }

// --- The table ---

std::u16string ShortName(UnitId unit, int width) {
  return ExpandUnitAbbreviations(width, {gUnits.get(unit).name, " ", ToeOf(unit).suffix});
}

struct Line {
  int index;
  int y;

  void Cell(int x, std::u16string text, void (*edit)(scriptRow_s&)) const {
    // Keeps the row's index and sets gScriptRow before the edit, because some of the edits read it
    // instead of their argument.
    const auto click = [row = index, edit] {
      gScriptRow = row;
      edit(gAiScripts[row]);
      Refresh();
    };
    AddScrollTextButton(kAutoId, click, x, y, text);
  }
  void DeleteButton() const { Cell(721, Format(u"DELETE %d", index), DeleteRow); }
};

void AddRow(const Line& line) {
  const scriptRow_s& row = gAiScripts[line.index];
  // An attack has a hex at both ends. This decides which table names the type and which edit its
  // cell runs.
  const bool attack = row.fromX > 0 && row.toX > 0;
  AddScrollText(21, line.y, u"%d", line.index);
  line.Cell(61, Format(u"%d", row.turn), SetScriptRowTurn);
  line.Cell(91, Format(u"%s", gSideNames[row.side]), ToggleScriptRowSide);
  // Shown for an attack, or for a row with no hex at either end, where the click asks for a unit
  // order. Other rows leave the space free.
  if (attack || (row.fromX == 0 && row.toX == 0)) {
    line.Cell(171, Format(u"%d,%d", row.fromX, row.fromY), PromptScriptOrderUnits);
  }
  if (row.toX > 0) {
    AddScrollText(241, line.y, u"%d,%d", row.toX, row.toY);
  } else if (row.toY > 0) {
    // Here toY is a unit id, so the unit's name takes the place of the hexes.
    line.Cell(165, ShortName(row.toY, 22), PromptScriptOrderUnits);
  }
  line.Cell(311, std::u16string(attack ? kAttackTypes.get(row.type) : kMoveTypes.get(row.type)),
            attack ? ToggleScriptAttackType : PromptScriptOrderType);
  // The search for an HQ starts from the row's hex, so without one, or in an unused row, the
  // command is plain text.
  if (row.fromX < 1 || row.turn < 1) {
    AddScrollText(491, line.y, row.unit < 1 ? u"all adjacent assault" : ShortName(row.unit, 35));
  } else {
    line.Cell(491, row.unit < 1 ? u"ALL" : ShortName(row.unit, 35), NextScriptCommandHq);
  }
  line.DeleteButton();
  line.Cell(810, u"INSERT", InsertRow);
}

void AddRows(int top, int pitch) {
  const auto inUse = [](int row) { return gAiScripts.get(row).turn > 0; };
  int y = top;
  for (int row = 0; row < kScriptSlots; ++row) {
    // Rows in use are shown with the row after each, which leaves a blank one to fill in. With
    // rows 0, 1 and 4 in use, rows 0, 1, 2, 4 and 5 appear in full and row 3 has only its delete
    // button. Row 0 is tested first, so that row -1 is never looked up.
    if (row == 0 || inUse(row) || inUse(row - 1)) {
      AddRow({row, y});
    } else if (row <= kLastGapRow && inUse(row + 1)) {
      Line{row, y}.DeleteButton();  // closes the gap
    } else {
      continue;
    }
    y += pitch;
  }
}

void AddCommands() {
  constexpr int kY = 15;
  AddTextButton(kAutoId, NewScriptAttack, 171, kY, u"NEW ATTACK");
  AddTextButton(kAutoId, NewScriptMove, 311, kY, u"NEW MOVE");
  if (gScriptTurn > 1) AddTextButton(kAutoId, ScriptTurnBack, 499, kY, u"<<<");
  const int turnEnd = AddText(531, kY, u"Turn %d", gScriptTurn).Bounds().right;
  // The button moves right when the turn text grows: a text that ends at 580 puts it at 584
  // instead of 571.
  AddTextButton(kAutoId, ScriptTurnForward, std::max(571, turnEnd + 4), kY, u">>>");
  const auto translate = [] {
    TranslateRecordedScript();
    Refresh();
  };
  AddTextButton(kAutoId, translate, 721, kY, u"TRANSLATE");
}

}  // namespace

void BuildScriptWindow(int window) {
  BeginFullScreen(window);
  gHoverText.clear();
  AddScreenExitButton(CloseScriptWindow, u"Exit To Map.");
  SelectFont(FONT_MEDIUM);
  AddText(21, 15, u"Scripts");

  const int pitch = SelectLineFont(FONT_SMALL);
  AddCommands();
  AddHeadingRow(
      3 * pitch,
      {{21, u"SN"}, {51, u"TURN"}, {91, u"PLAYER"}, {171, u"FROM"}, {241, u"TO"}, {311, u"TYPE"}, {491, u"COMMAND"}});
  AddRows(4 * pitch, pitch);
  // The area starts at the first row, so the headings one line above it don't scroll away.
  SetScrollArea(kScrollVertical, 1, 4 * pitch, 900, PanelOfWindow(window)->height - 20);
}

void DrawScriptWindow(int window) { PanelFrames{window}; }

void AddScriptRowsForSelection() { AddScriptMovesForSelection(gScriptRow, gScriptTurn); }

}  // namespace qv
