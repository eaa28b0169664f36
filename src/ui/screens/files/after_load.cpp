/*
 * Clears the screen state that would otherwise carry over from one game to the next, and picks the
 * top bar's group of buttons.
 */
#include "ui/screens/files/after_load.h"

#include "engine/hex_grid.h"
#include "game/csv/csv_run.h"
#include "game/data/hex_map.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/report/report_screen.h"
#include "ui/screens/game/find_window.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

namespace qv {

void ResetScreensForLoadedGame() {
  constexpr int kCellSize = 20;
  HexGridInit(gMapGrid, kMapColumns, kMapRows, kCellSize, kCellSize, GridLayout::HexRows);
  ClearTerrainTiles();
  ResetFindWindow();
  ClearCsvFileTable();
  ResetCRCurrentIndex();
  gSelectedUnit = gSelectedCity = gSelectedAirGroup = 0;
  // Negative coordinates stand for no hex, since 0 can be a real column or row.
  gHoverHex = {-1, -1};
  gMapActionBusy = 0;
  gMapPopupOpen = false;
}

void ChooseTopBarGroupAfterLoad(bool newGame) {
  // A new game outside the editor matches neither case and keeps the current group.
  if (!newGame) {
    gTopBarGroup = TopBarGroup::InfoScreens;
  } else if (gEditorActive) {
    gTopBarGroup = TopBarGroup::Admin;
  }
}

}  // namespace qv
