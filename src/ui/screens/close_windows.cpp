#include "ui/screens/close_windows.h"

#include "engine/gui/panels.h"
#include "game/state/screen.h"
#include "ui/map/input/selection.h"

namespace qv {

void CloseGameWindows() {
  // The keys below these belong to the map, the main menu and the editor.
  constexpr WindowKey kFirstGameScreen = 'E';
  constexpr WindowKey kLastGameScreen = '~';
  if (!gMapActive) return;
  if (IsWindowOpen(kWindowMap)) {
    CancelSelectionStep();
    CancelSelectionStep();
  }
  for (int key = kFirstGameScreen; key <= kLastGameScreen; ++key) {
    if (IsWindowOpen(key)) ClosePanel(key);
  }
}

}  // namespace qv
