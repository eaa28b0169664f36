/*
 * Runs the lobby window from opening to closing, with gLobbyView as the index of the view on show.
 * The Open functions set that index and open the window; the first build then creates the views,
 * and later builds and draws go to the current one. Numbered button clicks pass through
 * HandleLobbyButton, which changes the view or starts an action and then has the current screen
 * rebuilt. Leaving goes back to the games list or through CloseLobby, which drops the views and
 * their pictures. While a server operation runs, builds, numbered clicks and the exit button do
 * nothing.
 */
#include <array>
#include <cstdint>
#include <optional>

#include "engine/dialogs/input_box.h"
#include "engine/dialogs/text_fields.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/data/game_options.h"
#include "game/data/game_record.h"
#include "game/data/server_message.h"
#include "game/log/messages.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "net/misc_data.h"
#include "net/server_account.h"
#include "net/server_client.h"
#include "ui/dialogs/message_box.h"
#include "ui/image_ids.h"
#include "ui/lobby/lobby.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_views.h"
#include "ui/lobby/server_operation.h"
#include "ui/lobby/turn_files.h"
#include "ui/map/art/art_sheet.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"

namespace qv {

namespace {

constexpr int kButtonSheetImage = 82001;
constexpr int kFirstBackgroundImage = 82010;
constexpr int kExitButtonId = 1;

// Created together at the first build and deleted together when the lobby closes.
std::vector<std::unique_ptr<ServerView>> gLobbyViews;

// The create view marks the two players in the options that a challenge carries. They are the options of the next game
// on this machine too, so the player's own choice of who runs each side comes back when the lobby closes.
std::optional<std::array<std::int32_t, 2>> gComputerRunBeforeChallenge;

void MarkChallengePlayers() {
  PlayerOptions& axis = gDefaultGameOptions[kSideAxis];
  PlayerOptions& soviet = gDefaultGameOptions[kSideSoviet];
  // Saved only the first time. A second challenge before the lobby closes would otherwise save the
  // marks 1 and 0 set below as if they were the player's own choice.
  if (!gComputerRunBeforeChallenge) gComputerRunBeforeChallenge = {axis.computerRun, soviet.computerRun};
  axis.computerRun = 1;
  soviet.computerRun = 0;
}

void RestoreComputerRun() {
  if (!gComputerRunBeforeChallenge) return;
  gDefaultGameOptions[kSideAxis].computerRun = (*gComputerRunBeforeChallenge)[0];
  gDefaultGameOptions[kSideSoviet].computerRun = (*gComputerRunBeforeChallenge)[1];
  gComputerRunBeforeChallenge.reset();
}

void LoadLobbyButtons() {
  // The sheet outlives the lobby, so later openings return here. A failed load leaves a value of 0
  // or less and is tried again at the next opening.
  if (gLobbyButtons > 0) return;
  gLobbyButtons = LoadArt(u"//gui//cmdButton.bmp", kButtonSheetImage);
  if (gLobbyButtons > 0 && ProbeImageSlotById(kLobbyButtonImage) <= 0) {
    ArtSheet(u"//gui//cmdButton.bmp", kButtonSheetImage).Cut({kLobbyButtonImage, 5, {124, 29}});
  }
}

// Created in the order of the lobby's views.
bool CreateLobbyViews() {
  try {
    // CurrentView uses gLobbyView as an index here, so the order has to match the LobbyView
    // values, from kLobbySignIn at 0 to kLobbyServerGame at 6.
    gLobbyViews.push_back(std::make_unique<LoginForm>());
    gLobbyViews.push_back(std::make_unique<RegisterForm>());
    gLobbyViews.push_back(std::make_unique<ServerGamesView>());
    gLobbyViews.push_back(std::make_unique<ViewChallenge>());
    gLobbyViews.push_back(std::make_unique<AcceptChallengeView>());
    gLobbyViews.push_back(std::make_unique<CreateChallengeView>());
    gLobbyViews.push_back(std::make_unique<ViewServerGame>());
    return true;
  } catch (const std::bad_alloc&) {
    // A partial list would pass the empty check in BuildLobbyWindow and never be completed; an
    // empty one is created anew at the next build.
    gLobbyViews.clear();
    return false;
  }
}

ServerView* CurrentView() {
  return gLobbyView >= 0 && gLobbyView < std::ssize(gLobbyViews) ? gLobbyViews[gLobbyView].get() : nullptr;
}

void OpenLobbyWindow() {
  gCurrentScreen = kWindowServer;
  OpenPanel(kWindowServer);
}

void LeaveLobbyView() {
  if (IsServerOperationRunning()) return;
  // Views 3 to 6 step back to the games list, unless the lobby was opened from the map; then the
  // exit leads straight back to the map.
  if (gLobbyView >= kLobbyOwnChallenge && gReturnScreen != kWindowMap) {
    gLobbyView = kLobbyGames;
    RefreshLobby();
    return;
  }
  CloseLobby();
  gChallengeGameRecord = {};
  if (gReturnScreen == kWindowMap) {
    gMapCovered = false;
    OpenPanel(kWindowTopBar);
  }
  gCurrentScreen = gReturnScreen;
  OpenPanel(gReturnScreen);
}

// Closes only the panel and not the lobby: the views and pictures stay for OpenLobbyChallengeView,
// which reopens the window once a scenario is picked.
void StartNewChallenge() {
  gServerMessages.clear();
  gServerScenarioLoad = true;
  ResetLoadScreen();
  gChallengeMode = true;
  ClosePanel(gCurrentScreen);
  gCurrentScreen = kWindowScenarioList;
  OpenPanel(kWindowScenarioList);
}

void SaveAfterPrompt(std::u16string& field, std::u16string_view prompt, bool secret = false) {
  // The prompt box is shared, so its secret flag is set for this one prompt and put back on
  // return.
  const ScopedValue typedAsStars(gPromptBox.secret, secret);
  PromptLoginField(field, prompt);
  gServerAccount.SaveSignInFile();
}

void ConfirmCreateChallenge() {
  // Done before the question, so that a message still being typed is part of the challenge.
  CommitActiveTextField(false);
  if (ShowMessage(u"Create challenge?")) ChallengeWithPickedScenario();
}

}  // namespace

// Centres the area: on a 1920 by 1080 screen its corner is at (320, 156).
Point LobbyOrigin() { return {(ScreenWidth() - kMenuScreenWidth) / 2, (ScreenHeight() - kMenuScreenHeight) / 2}; }

void ClearLobbySelections() { gLobbySelectedChallenge = gLobbySelectedOpenChallenge = gLobbySelectedGame = 0; }

void RefreshLobby() { InvalidateWindow(kWindowServer); }

void CloseLobby() {
  RestoreComputerRun();
  // The views go before the pictures are freed, because each keeps the slot of its background; new
  // views start without one and look it up again.
  gLobbyViews.clear();
  for (const auto& [path, slot] : gLobbyImages) FreeImage(slot);
  gLobbyImages.clear();
  ClosePanel(kWindowServer);
}

void ServerView::DrawBackground() {
  if (backgroundSlot_ <= 0) {
    auto known = gLobbyImages.find(backgroundPath_);
    if (known == gLobbyImages.end()) {
      // The map only grows while the lobby is open, so each path gets an id of its own: the third
      // one gets 82012. A failed load is stored too and not repeated until the lobby closes. Views
      // with the same path share one picture.
      const int id = kFirstBackgroundImage + static_cast<int>(gLobbyImages.size());
      known = gLobbyImages.emplace(backgroundPath_, LoadArt(backgroundPath_, id)).first;
    }
    backgroundSlot_ = known->second;
  }
  if (backgroundSlot_ > 0) DrawImage(backgroundSlot_, LobbyOrigin().x, LobbyOrigin().y);
}

void HandleLobbyButton(int id) {
  if (IsServerOperationRunning()) return;
  switch (id) {
    case 100: SaveAfterPrompt(gServerAccount.userName, u"Enter Username :"); break;
    case 101: SaveAfterPrompt(gServerAccount.password, u"Enter Password :", /*secret=*/true); break;
    case 102: SaveAfterPrompt(gServerAccount.email, u"Enter Email :"); break;
    case 103: gLobbyView = kLobbyRegister; break;
    case 104: gLobbyView = kLobbySignIn; break;
    case 105: SignIn(); break;
    case 106: RegisterAccount(); break;
    case 200: DownloadSelectedGame(); break;
    case 201: gLobbyView = kLobbyServerGame; break;
    // Returns instead of breaking, because the current screen is now the scenario list, which has
    // just been opened.
    case 202: StartNewChallenge(); return;
    case 203: gLobbyView = kLobbyOwnChallenge; break;
    case 204: gLobbyView = kLobbyAcceptChallenge; break;
    case 205: ConfirmCreateChallenge(); break;
    default: break;
  }
  InvalidateWindow(gCurrentScreen);
}

ElementRef AddLobbyButton(int id, std::function<void()> click, int x, int y, std::u16string_view label) {
  return AddCaptionedButton(kLobbyButtonImage, x, y, label, std::move(click)).WithId(id);
}

void OpenLobby() {
  try {
    // Either call may throw. The message is then shown and the main menu stays open, as nothing
    // has been changed yet.
    gServerClient.ResolveBaseUrl();
    gServerClient.GetGameVersion();
  } catch (const std::exception& error) {
    ShowMessageAndWait(ToWide(error.what()));
    return;
  }
  gGame.pbemGame = false;
  gGame.onlineGame = false;
  gLobbyView = kLobbySignIn;
  gServerAccount.LoadSignInFile();
  LoadLobbyButtons();
  gReturnScreen = kWindowMainMenu;
  ClosePanel(kWindowMainMenu);
  OpenLobbyWindow();
}

void OpenLobbyGameView() {
  LoadLobbyButtons();
  gLobbyView = kLobbyServerGame;
  gReturnScreen = kWindowMap;
  gMapCovered = true;
  ClosePanel(kWindowTopBar);
  ClosePanel(kWindowMap);
  OpenLobbyWindow();
}

void OpenLobbyChallengeView() {
  // The return screen is left as it was, so the exit still leads where the lobby was first opened
  // from.
  gLobbyView = kLobbyCreateChallenge;
  MarkChallengePlayers();
  OpenLobbyWindow();
}

void BuildLobbyWindow(int window) {
  // The window is hidden while a try runs, and its views read the server's lists, which the worker may be replacing.
  if (IsServerOperationRunning()) return;
  gCurrentScreen = kWindowServer;
  gGameInProgress = false;
  gMapActive = false;
  if (gLobbyViews.empty() && !CreateLobbyViews()) return;
  BeginMenuScreen(window);
  ServerView* current = CurrentView();
  // Escape leaves a view as on every other screen: back to the games from a challenge or game, else out.
  AddImageButton(LargeExitImage(kSideAxis), kExitButtonId, LeaveLobbyView, 1220, 6)
      .Hotkey(kKeyEscape)
      .Tooltip(current != nullptr ? current->ExitTooltip() : u"");
  // Views are hidden before the current one adds its elements.
  for (const std::unique_ptr<ServerView>& view : gLobbyViews) {
    if (view.get() != current) view->Hide();
  }
  if (current != nullptr) current->Build();
}

void DrawLobbyWindow(int /*window*/) {
  if (ServerView* current = CurrentView()) current->DrawBackground();
}

// The bare pointer does not keep the entry alive, so use it at once and do not hold it across a
// refresh of the server's lists.
const ServerGame* CurrentServerGame() { return gServerClient.FindServerGameByKey(gLobbySelectedGame).get(); }

std::u16string SignedInUserName() { return gServerAccount.userName; }

void AddServerGameMessage(std::u16string_view text) { AddTurnMessage(text); }

}  // namespace qv
