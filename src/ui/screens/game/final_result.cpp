/*
 * Shows how the game ended, with a picture, the name of the victory level and buttons leading to
 * the points, the map and the save. BuildFinalResultWindow works out the level and keeps it in
 * gShownLevel, from which DrawFinalResultWindow picks the picture, so a build has to precede the
 * first draw. Viewing the map or the points notes this window in gReturnScreen as the place to
 * come back to, while saving notes the main menu instead.
 */
#include "ui/screens/game/final_result.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/element.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/turn/victory/victory_level.h"
#include "game/turn/victory/victory_rules.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/lobby/lobby.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/main_menu.h"
#include "ui/shell/videos.h"
#include "ui/state/top_bar.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Each outcome that OutcomeOf returns has a video function, so playVideo is called without a null
// test.
struct Outcome {
  std::u16string_view pictureFile;
  int image;
  void (*playVideo)();
};

Outcome OutcomeOf(VictoryLevel level) {
  // Victory levels form an ordered scale with the draw in the middle: Axis wins lie below it and
  // Soviet wins above.
  if (level < kDrawnGame) return {u"//Gui//axiswin.bmp", kAxisWinImage, PlayEndVideoAxis};
  if (level > kDrawnGame) return {u"//Gui//sovietwin.bmp", kSovietWinImage, PlayEndVideoSoviet};
  return {u"//Gui//draw.bmp", kDrawResultImage, PlayEndVideoStalemate};
}

// As of the last build: working it out takes a pass over all losses.
VictoryLevel gShownLevel = kNoVictoryLevel;

void ViewMapFromFinalResult() {
  gTopBarGroup = TopBarGroup::Admin;
  ReturnToMap(kWindowFinalResult);
  // Set after ReturnToMap, so that this window is the return screen whatever that call leaves
  // there.
  gReturnScreen = kWindowFinalResult;
}

void ShowVictoryPointsFromFinalResult() {
  ClosePanel(kWindowFinalResult);
  gMapCovered = true;
  gReturnScreen = kWindowFinalResult;
  OpenPanelCentered(kWindowVictoryPoints);
}

// The file goes to the opponent, who is to see the result too.
void SaveAndExitFinalResult() {
  gMapCovered = true;
  // The side changes before the paths part, so an uploaded turn and a saved file both carry the
  // opponent's side.
  gGame.side = gGame.side == kSideAxis ? kSideSoviet : kSideAxis;
  // An online game goes to the server and does not open the save window.
  if (gGame.onlineGame) return UploadTurnToServer(/*endOfTurn=*/true, /*gameOver=*/true);
  RedrawAllWindows();
  gCurrentScreen = kWindowSaveGame;
  ClosePanel(kWindowFinalResult);
  gReturnScreen = kWindowMainMenu;
  OpenPanel(kWindowSaveGame);
}

}  // namespace

void ShowFinalResultScreen() {
  gReturnScreen = kWindowMainMenu;
  gMapCovered = true;
  RedrawAllWindows();
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  // On a screen larger than the result, the closed map would stay on view round it.
  RefreshTileBackground();
  OpenPanelCentered(kWindowFinalResult);
  PumpMessages();
  // Messages still waiting are handled first and pressed elements cleared afterwards, so a click
  // begun on the map does not carry over to a button of this window.
  ClearPressedElements();
  gRedrawPending = true;
}

void BuildFinalResultWindow(int window) {
  constexpr int kButtonRow = 728;
  BeginMenuScreen(window);
  // Stored before anything uses it; the caption, the video and every later draw then agree on one
  // level.
  gShownLevel = CurrentVictoryLevel();
  SelectFont(FONT_LARGE);
  AddTextCentered(kMenuScreenWidth / 2, 220, VictoryLevelName(gShownLevel));

  SelectFont(FONT_SMALL);
  AddScreenExitButton(ViewMapFromFinalResult, u"Exit Final Result Screen.");
  AddTextButton(kAutoId, ShowVictoryPointsFromFinalResult, 20, kButtonRow, u"Victory Points")
      .Tooltip(u"Go to the victory point screen.");
  AddTextButton(kAutoId, ViewMapFromFinalResult, 620, kButtonRow, u"View Map").Tooltip(u"View the map.");
  // An online game that the server already counts as finished has nothing left to upload, so the
  // button becomes a plain exit to the map.
  const bool nothingToSave = gServerGameFinished && gGame.onlineGame;
  AddTextButton(kAutoId, nothingToSave ? ViewMapFromFinalResult : SaveAndExitFinalResult, 1190, kButtonRow,
                nothingToSave ? u"Exit" : u"Save & Exit")
      .Tooltip(u"Save game and return to the main menu.");

  // The flag is looked up for the side now playing, so one side having seen the video does not
  // keep it from the other.
  if (!gGame.endVideoPlayed.get(gGame.side)) OutcomeOf(gShownLevel).playVideo();
}

void DrawFinalResultWindow(int window) {
  const Outcome outcome = OutcomeOf(gShownLevel);
  const Rect area = GetWindowGeometry(window);
  DrawImage(LoadImageFile(outcome.pictureFile, outcome.image, kMagentaKey, /*reuse=*/true), area.left, area.top);
}

}  // namespace qv
