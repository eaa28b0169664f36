// Stands in for the table of all screens: just what the application shell needs to start and to quit.
#include "ui/screens/shell/game_windows.h"

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/prompt_boxes.h"
#include "ui/map/art/interface_art.h"
#include "ui/shell/splash.h"

namespace qv {

void RegisterGameWindows() {
  gEngine.onCloseRequest = ConfirmExitGame;
  BindInputBoxes();
  LoadScrollerArt();
  const auto loadArt = [] {
    RegisterFontFiles(DrawProgressBar);
    LoadInterfaceArt();
  };
  RegisterPanel(kWindowSplash, loadArt, 200);
  RegisterPanel(kWindowMessage, BuildMessageWindow, 450)->backgroundColor = 0;
  SetPanelDrawCallback(kWindowMessage, DrawMessageWindow);
}

}  // namespace qv
