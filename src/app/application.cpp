/*
 * Takes the program from its command line to an open main menu, and later back down again. StartUp
 * works in stages that build on each other: the game folder, then the settings and switches, then
 * the main window, and last the GUI windows and panels. A stage that fails ends the start with a
 * message for the caller. The stages share global state, such as the preferences that choose the
 * window mode and the frontend pointer that ShutDown puts back. ShutDown saves the settings before
 * it frees anything.
 */
#include "app/application.h"

#include <cstdio>

#include "engine/files/game_folder.h"
#include "engine/files/whole_file.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/cursor.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/key_controls.h"
#include "engine/gui/panels.h"
#include "engine/media/debug_overlay.h"
#include "engine/media/sound_cues.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_options.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/save/random_streams.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/settings_files.h"
#include "platform/files/files.h"
#include "platform/window.h"
#include "ui/dialogs/timed_message.h"
#include "ui/screen_frontend.h"
#include "ui/screens/bar/hover_overlay.h"
#include "ui/screens/shell/game_windows.h"
#include "ui/screens/shell/key_commands.h"
#include "ui/shell/app_state.h"
#include "ui/shell/modifier_keys.h"
#include "ui/shell/screen_layout.h"
#include "ui/shell/splash.h"
#include "ui/shell/videos.h"
#include "ui/shell/window_title.h"
#include "ui/sound/sound.h"

namespace qv {
namespace {

constexpr int kImageSlots = 20'000;
constexpr int kKeyControlSlots = 1100;
constexpr int kWindowSlots = 120;
// One layer range for the shell's own windows: the hex popup at 1990 stays below the key commands
// and the timed message at 2000.
constexpr int kHexPopupLayer = 1990;
constexpr int kTopLayer = 2000;
constexpr int kStartingFillStrength = 90;
constexpr std::u16string_view kDeveloperFile = u"developer.txt";

Frontend* gFrontendBeforeStart = nullptr;

// Each switch is looked for as text anywhere in the line, with exact case. The flags are combined
// with |=, so a switch can turn one on, but its absence never turns off a flag that is already
// set.
void ReadSwitches(std::string_view commandLine) {
  const auto has = [commandLine](std::string_view name) { return commandLine.find(name) != std::string_view::npos; };
  gDebugMusic |= has("-debugmusic");
  // The switch alone is not enough: the developer file must also exist in the data folder, so the
  // game folder has to be known before this runs.
  gDeveloperMode |= has("-debugMode") && platform::FileExists(MakePath(Folder::Data, kDeveloperFile));
  gPreLogisticsSave |= has("-preLogSave");
  gCombatMessageDump |= has("-bDump");
  gNoRandomLoad |= has("-noRandomLoad");
}

// Needs the preferences loaded, since screen mode 0 means full screen and any other value a
// window. Full screen takes the size of the desktop, while a window starts at the minimum size.
// False means that no window was created, and nothing after that point has run.
bool OpenGameWindow() {
  gFullScreen = gPreferences.screenMode == 0;
  SetMainWindowTitle();
  gEngine.minimumSize = kMinimumWindowSize;
  const Rect desktop = gFullScreen ? platform::DesktopRect() : Rect{};
  const Size size = gFullScreen ? Size{desktop.Width(), desktop.Height()} : kMinimumWindowSize;
  if (!CreateEngineWindow(size.width, size.height, gFullScreen)) return false;

  // A black frame is presented at once, so the new window has a defined picture while the rest of
  // the start goes on.
  ClearBackBuffer(kBlack);
  PresentFrame();
  platform::SetWindowIcon(platform::ResolveInside(GameFolder(), "DesktopIcon.ico"));
  return true;
}

// The size is the screen's at the time of the call, so the main window must be open first.
void CreateFullScreenWindow(WindowKey key, WindowDrawCallback draw, WindowPointerCallback pointer, int layer,
                            int style) {
  CreateGuiWindow(key, std::move(draw), std::move(pointer), nullptr, layer);
  SetWindowSize(key, ScreenWidth(), ScreenHeight());
  SetWindowStyle(key, style);
}

// Creates three windows that cover the whole screen. The hex popup and the key commands are shown
// from here on and let input through to what lies below. The timed message is only created: it is
// modal and opaque, so showing it now would cover everything.
void CreateShellWindows() {
  const auto drawHexPopup = [](int, int) { DrawHoverOverlay(); };
  const auto drawMessage = [](int, int) { DrawTimedMessageWindow(); };
  const auto passOn = [](int, int, int, bool) { return kInputPassedOn; };
  CreateFullScreenWindow(kWindowHexPopup, drawHexPopup, nullptr, kHexPopupLayer, kWindowPassThrough);
  // The draw callback of this window draws nothing visible itself but registers the key commands,
  // so they exist only while the window is shown and drawn.
  CreateFullScreenWindow(kWindowKeyCommands, RegisterKeyCommands, passOn, kTopLayer, kWindowPassThrough);
  CreateFullScreenWindow(kWindowTimedMessage, drawMessage, nullptr, kTopLayer, kWindowModal | kWindowOpaque);
  ShowWindowByKey(kWindowHexPopup);
  ShowWindowByKey(kWindowKeyCommands);

  SetBeforeRelayoutCallback(RecomputeScreenLayout);
  SetAfterRelayoutCallback(ReopenPanelsAfterResize);
}

// Opening the splash panel loads the fonts and the art.
void LoadBehindSplash() {
  SetCursorShape(Cursor::Wait);
  BeginSplash();
  DrawProgressBar();
  DrawProgressBar();
  OpenPanel(kWindowSplash);
  DrawProgressBar();
  RecomputeScreenLayout();
  DrawProgressBar();

  // These starting values are set on every start, after the settings files have been read.
  gFillSettings.strength = kStartingFillStrength;
  gFillSettings.experience = 0;
  LoadSoundSettings();
  SetPressHook(PlayControlClickCue);
  DrawProgressBar();
  ClosePanel(kWindowSplash);
  EndSplash();
}

void OpenMainMenu() {
  SetMinimumLabelWidth(1);
  gEngine.onModifierChange = OnModifierKeysChanged;
  // The tiles stay on the screen while the menu is built, and around it afterwards.
  OpenPanel(kWindowTileBackground);
  RedrawAllWindows();
  ClosePanel(kWindowTileBackground);
  OpenPanel(kWindowMainMenu);
}

// Gives false both when no path can be made for the name and when writing fails, but only a failed
// write is reported, with its path, on the error stream.
template <class Record>
bool SaveSettingsFile(std::u16string_view name, const Record& record) {
  const std::string path = MakePath(Folder::Save, name);
  if (path.empty()) return false;
  if (WriteRecordFile(path, record)) return true;
  std::fprintf(stderr, "Can't write %s\n", path.c_str());
  return false;
}

}  // namespace

// The order matters. The settings need the game folder, the window needs the screen mode from the
// settings, and the shell windows need the window table and the screen size. A returned message
// ends the start where it stands, without undoing the earlier steps here.
std::optional<std::u16string> StartUp(std::string_view commandLine) {
  gAppRunning = true;
  // The frontend in use until now is remembered, so that ShutDown can put it back.
  gFrontendBeforeStart = std::exchange(gFrontend, &ScreenFrontend());
  InitImageTable(kImageSlots);
  // A folder that has already been set is taken as it is; the search runs only when there is none.
  if (GameFolder().empty() && !FindGameFolder()) {
    return Format(u"Can't find dat/%s: start the game from its game folder", kGameFolderMarker);
  }
  LoadGuiColors();
  LoadGuiFonts();
  LoadSettingsFiles(true);
  ReadSwitches(commandLine);

  if (!OpenGameWindow()) return Format(u"Can't open the game window: %s", FromUtf8(platform::WindowError()));
  if (!InitMenuSystem(kKeyControlSlots)) return u"Can't init menu system";
  if (!InitWindowTable(kWindowSlots)) return u"Can't init eng win system";
  CreateShellWindows();
  RegisterGameWindows();
  SetCursorShape(Cursor::Arrow);

  PlayIntroVideos();
  LoadBehindSplash();
  // This can be checked only now, because the fonts are loaded while the splash panel opens.
  if (CurrentFontIndex() == kNoFont) return u"Can't load any of the fonts that dat/GuiFonts.json names";
  OpenMainMenu();
  return std::nullopt;
}

// Both files are written before the results are combined, so a failure with the preferences does
// not keep the game options from being saved. The teardown runs in either case.
bool ShutDown() {
  const bool preferencesSaved = SaveSettingsFile(kPreferencesFile, gPreferences);
  const bool optionsSaved = SaveSettingsFile(kGameOptionsFile, gDefaultGameOptions);

  DebugOverlay().Clear();
  ShutdownGui();
  FreeFontTable();
  UnregisterFontFiles();
  FreeImageTable();
  FreeRandomStreams();
  ShutdownEngine();
  gFrontend = gFrontendBeforeStart;
  return preferencesSaved && optionsSaved;
}

}  // namespace qv
