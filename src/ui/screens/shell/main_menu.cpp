/*
 * Builds and draws the main menu, with the settings on the left and the ways into a game or the
 * editor on the right. A button that changes a setting also refreshes the menu, so that its
 * caption is made again from the new value. Buttons that lead to a page go through OpenFromMenu,
 * which records the menu as the place to come back to. The button art has to be loaded before the
 * columns are added.
 */
#include "ui/screens/shell/main_menu.h"

#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/program_version.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/state/new_game_options.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "ui/editor/editor_screens.h"
#include "ui/image_ids.h"
#include "ui/lobby/lobby.h"
#include "ui/map/art/art_sheet.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/navigation.h"
#include "ui/shell/app_state.h"
#include "ui/shell/splash.h"
#include "ui/shell/window_title.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kSettingsColumn = 253;
constexpr int kPlayColumn = 778;

// Rows lie 80 pixels apart, so row 2 starts at 200 + 160 = 360.
constexpr int RowY(int row) { return 200 + 80 * row; }

void LoadButtonArt() {
  constexpr int kSheetImage = 2001;
  // The sheet is cut once; when the menu is built again its slot is found and the work is skipped.
  if (ImageSlotById(kSheetImage) > 0) return;
  ArtSheet(u"//gui//mainmenu_but.bmp", kSheetImage, 1)
      .Cut({kMenuButtonImage, 5, {248, 59}})
      .Cut({PlayByEmailImage(false), 5, {56, 59}, {249, 60}})
      .Cut({DifficultyImage(kDifficultyEasy), 5, {15, 50}, {0, 60}});
}

void AddMenuButton(int x, int row, std::u16string_view caption, std::u16string_view tooltip, ClickHandler click) {
  AddCaptionedButton(kMenuButtonImage, x, RowY(row), caption, std::move(click)).Tooltip(tooltip);
}

// Makes a change to the settings, and shows it.
ClickHandler Changing(auto change) {
  // The change is copied into the handler, which lives on after this call has returned.
  return [change] {
    change();
    RefreshScreen(kWindowMainMenu);
  };
}

void OpenFromMenu(WindowKey screen) {
  // Both screen variables are set before the panel opens, because pages read them while they are
  // built: the options page picks the values it shows by gReturnScreen, and BeginMenuPage
  // remembers gCurrentScreen for its exit button.
  gReturnScreen = kWindowMainMenu;
  gCurrentScreen = screen;
  ClosePanel(kWindowMainMenu);
  OpenPanel(screen);
}

void OpenGameOptionsFromMenu() { OpenFromMenu(kWindowGameOptions); }
void OpenPreferencesFromMenu() { OpenFromMenu(kWindowPreferences); }
void OpenCreditsFromMenu() { OpenFromMenu(kWindowCredits); }

void OpenScenarioListFromMenu() {
  ResetLoadScreen();
  SetWindowShown(kWindowLoadGame, 0);
  SetWindowShown(kWindowSaveGame, 0);
  OpenFromMenu(kWindowScenarioList);
}

void OpenLoadGameFromMenu() {
  // Marks left by an earlier online or mail game are dropped before a saved game is chosen.
  gGame.onlineGame = false;
  gGame.pbemGame = false;
  ResetLoadScreen();
  OpenFromMenu(kWindowLoadGame);
}

void ExitProgramButton() {
  CloseOpenDropDown();
  // Loops that watch this flag, such as the one in ToggleMovePause, end once it is false.
  gAppRunning = false;
}

void AddControlButton(Side side, int row, std::u16string_view name) {
  // The caption tells the present state and the tooltip what a click does. A side run by the
  // computer reads "Axis: Computer" and offers to set it to human control.
  const bool computer = gDefaultGameOptions[side].computerRun != 0;
  AddMenuButton(kSettingsColumn, row, Format(u"%s: %s", name, computer ? u"Computer" : u"Human"),
                Format(u"Set to %s controlled %s player.", computer ? u"human" : u"computer", name),
                Changing([side] { ToggleComputerControl(side); }));
}

void AddSettingsColumn() {
  AddControlButton(kSideAxis, 0, u"Axis");
  AddControlButton(kSideSoviet, 1, u"Soviet");
  const int difficulty = gDefaultGameOptions[kSharedOptions].difficulty;
  AddMenuButton(kSettingsColumn, 2, Format(u"Difficulty: %s", DifficultyName(difficulty)),
                u"Set the level of difficulty.", Changing([] { StepDifficulty(gDefaultGameOptions); }));
  // The custom level has no picture. For the others it stands at 253 + 250 = 503, just to the
  // right of the button.
  if (difficulty != kDifficultyCustom) AddImageById(DifficultyImage(difficulty), kSettingsColumn + 250, RowY(2) + 5);
  AddMenuButton(kSettingsColumn, 3, u"Game Options", u"Set the game options.", OpenGameOptionsFromMenu);
  AddMenuButton(kSettingsColumn, 4, u"Preferences", u"Set player preferences.", OpenPreferencesFromMenu);
}

void AddPlayColumn() {
  AddMenuButton(kPlayColumn, 0, u"Pick Scenario", u"Select a scenario", OpenScenarioListFromMenu);
  AddImageButton(PlayByEmailImage(gPlayByEmail), kAutoId, Changing(TogglePlayByEmail), kPlayColumn + 260, RowY(0))
      .Tooltip(gPlayByEmail ? u"Toggle Play by E-Mail OFF." : u"Toggle Play by E-Mail ON.");
  AddMenuButton(kPlayColumn, 1, u"Load Saved Game", u"Go to the saved game list.", OpenLoadGameFromMenu);
  AddMenuButton(kPlayColumn, 2, u"Multiplayer", u"Server based games", OpenLobby);
  // Row 3 is left empty, which sets these two apart from the ways into a game.
  AddMenuButton(kPlayColumn, 4, u"Credits", u"Show Game Credits", OpenCreditsFromMenu);
  AddMenuButton(kPlayColumn, 5, u"Editor", u"Go to the game data editor.", EnterEditor);
}

void AddVersionLine(int y, std::u16string_view label) {
  AddText(1086, y, label);
  AddText(1186, y, kProgramVersion);
}

}  // namespace

void BuildMainMenu(int window) {
  SetMainWindowTitle();
  gGameInProgress = false;
  // With the map inactive AllowedKeys gives None, so the map's keys do nothing in the menu.
  gMapActive = false;
  BeginMenuScreen(window);
  // The splash picture has done its work by now, and its slot can be used again.
  FreeImageSlot(ProbeImageSlotById(kSplashImageId));
  LoadButtonArt();

  AddImageButton(LargeExitImage(kSideAxis), kAutoId, ExitProgramButton, 1220, 6);
  // The font is chosen before the buttons are added, and changed afterwards for the smaller
  // version lines.
  SelectFont(FONT_LARGE);
  AddSettingsColumn();
  AddPlayColumn();
  SelectFont(FONT_SMALL);
  AddVersionLine(730, u"Version Installed");
  AddVersionLine(745, u"Exe File Version");
}

void DrawMainMenu(int window) {
  const Rect bounds = GetWindowGeometry(window);
  // A negative growth pulls the frame in by 11 pixels.
  DrawPopupFrame(bounds.Grown(-11, -11), kSideAxis);
  DrawImage(-kMainMenuBackgroundImage, bounds.left, bounds.top);
}

}  // namespace qv
