/*
 * Builds the contents of the top bar and draws the art behind and over them. Building picks one
 * bar, and the first match wins: script picking, the editor's objectives, its victory cities, the
 * map editor's own bar, or the normal bar with its buttons and status line. The pick bars read the
 * side, front and slot being edited from shared editor and game state. Drawing is separate and
 * only tells map editing from the rest.
 */
#include "ui/screens/bar/top_bar.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/scripts.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/state/map_layers.h"
#include "game/state/screen.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/map_edit_state.h"
#include "ui/image_ids.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/map_window.h"
#include "ui/screens/bar/top_bar_parts.h"
#include "ui/screens/game/script_screen.h"
#include "ui/state/map_view.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

// What the bar shows in place of its buttons while something is picked on the map.

void AddPickTitle(std::u16string_view title) {
  SelectFont(FONT_MEDIUM);
  AddText(100, 8, title);
}

void AddUnitName(int x, int y, UnitId unit) { AddText(x, y, u"%s %s", gUnits.get(unit).name, ToeOf(unit).suffix); }

void BuildScriptBar() {
  AddPickTitle(u"AI SCRIPT MODE");
  const scriptRow_s& row = gAiScripts.get(gScriptRow);
  // Unit and target are printed independently, and a value of zero just leaves its text out.
  if (row.unit > 0) AddUnitName(100, 45, row.unit);
  if (row.toX > 0) AddText(300, 45, u"move to %d , %d", row.toX, row.toY);
}

void BeginEditorPickBar(std::u16string_view title) {
  AddPickTitle(title);
  AddImageButton(EditorQuitImage(gGame.side), kAutoId, ConfirmExitScenario, 7, 40)
      .Tooltip(u"Quit and exit to main menu {shift-q}");
  gMapActive = true;
}

void BuildObjectivesBar() {
  BeginEditorPickBar(u"SET AI OBJECTIVES");
  const int front = gEditorPicks.objectiveList;
  // Below 1 no front has been chosen yet, so only the title and the quit button appear and the
  // lookups that need a front are skipped.
  if (front < 1) return;
  const int slot = gEditorPicks.slot;
  const CityId city = gGame.aiObjectives[gGame.side].get(front).get(slot);
  AddUnitName(ScreenWidth() - 500, 42, gGame.frontHq[gGame.side].get(front));
  AddText(ScreenWidth() - 500, 62, u"Objective %d:", slot);
  AddText(ScreenWidth() - 400, 62, gCities.get(city).name);
}

void BuildVictoryCitiesBar() {
  BeginEditorPickBar(u"SET VICTORY CITIES");
  const int slot = gEditorPicks.slot;
  // The three tables share one layout, side first and then slot, so a single reader fetches the
  // city, its points per turn and its end bonus.
  const auto entry = [slot](const ByObjective& table) -> int { return table[gGame.side].get(slot); };
  AddText(ScreenWidth() - 550, 42, u"Victory City %d:", slot);
  AddText(ScreenWidth() - 450, 42, gCities.get(entry(gGame.objectiveCity)).name);
  AddText(ScreenWidth() - 450, 62, u"(%d / %d)", entry(gGame.objectiveVpPerTurn), entry(gGame.objectiveEndBonus));
}

void AddHighlightedUnitType() {
  static constexpr int kSymbols[] = {115, 114, 100, 105, 103, 112, 106, 113, 111, 116};
  constexpr int kOtherSymbol = 120;
  constexpr int kSize = 24;
  if (gUnitTypeHighlight < 1) return;
  // Highlight values count from 1 while the table counts from 0: value 1 gives symbol 115, value
  // 10 gives 116, and anything above 10 falls back to 120.
  const int symbol = gUnitTypeHighlight <= std::ssize(kSymbols) ? kSymbols[gUnitTypeHighlight - 1] : kOtherSymbol;
  const Point corner{ScreenWidth() - 260, 12};
  AddImage(gCounterArt[kCounter44][SymbolEntry(symbol)], corner.x, corner.y, corner.x + kSize, corner.y + kSize);
}

int CornerArt() {
  const bool axis = gGame.side == kSideAxis;
  return LoadImageFile(axis ? u"gui/topright_axis.tga" : u"gui/topright_soviet.tga",
                       TopBarCornerImage(axis ? kSideAxis : kSideSoviet), kMagentaKey, true);
}

}  // namespace

void BuildTopBar(int) {
  if (gGame.mapMode == MapMode::ScriptAttack || gGame.mapMode == MapMode::ScriptMove) return BuildScriptBar();
  if (gEditorActive && gEditorPicks.objectives) return BuildObjectivesBar();
  // A campaign skips this bar even when victory locations are shown, and goes on to the cases
  // below.
  if (gEditorActive && gShowVictoryLocations && !gGame.IsCampaign()) return BuildVictoryCitiesBar();
  if (IsMapEditing()) return DrawMapEditMode();
  AddButtonGroups();
  AddStatusLine();
  if (gGame.mapMode != MapMode::AirExecution) AddSelectedHexControls();
  AddModeRow();
  AddSoftFactorSelector();
  AddPhaseTitle();
  AddHighlightedUnitType();
}

void DrawTopBar(int) {
  const int width = ScreenWidth();
  if (IsMapEditing()) {
    // Map editing gets plain frames without side colours or corner art; the small one lies over
    // the large one's top left corner.
    DrawPopupFrame({10, 10, width - 10, 125});
    DrawPopupFrame({10, 10, 230, 30});
    return;
  }
  DrawPopupFrameStyled({10, 45, width - 10, 125}, gGame.side, FrameShade::Normal);
  DrawPopupFrameStyled({2, 85, width - 2, 132}, gGame.side, FrameShade::Light, kFrameTile0, FrameGrowth::None);
  DrawImage(CornerArt(), width - 465, 0);
}

void DrawTopBarAfter(int) {
  // Half-opaque black dims the whole bar while the map is covered.
  if (gMapCovered) ShadeRect({0, 0, ScreenWidth(), kMapTopOffset}, 0x80000000);
}

}  // namespace qv
