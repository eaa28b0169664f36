#include <algorithm>
#include <stdexcept>

#include "engine/dialogs/input_box.h"
#include "engine/dialogs/prompts.h"
#include "engine/dialogs/text_fields.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/builders.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/data/server_message.h"
#include "game/data/sides.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "net/misc_data.h"
#include "net/server_account.h"
#include "net/server_client.h"
#include "platform/files/files.h"
#include "ui/dialogs/message_box.h"
#include "ui/image_ids.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_views.h"
#include "ui/lobby/server_operation.h"
#include "ui/lobby/turn_files.h"
#include "ui/screens/files/load_screens.h"
#include "ui/screens/shell/options_screen.h"
#include "ui/screens/shell/server_messages.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/outline.h"

namespace qv {
namespace {

constexpr int kL = ViewChallenge::kLeft;
constexpr int kR = ViewChallenge::kRight;
constexpr int kC = ViewChallenge::kCentre;
constexpr int kLongestMessage = 256;
constexpr int kLongestChallengePassword = 1536;
constexpr int kHalfLobbyButton = 62;

std::shared_ptr<ServerGame> EntryOf(int key) { return key >= 1 ? gServerClient.FindServerGameByKey(key) : nullptr; }

// The title is centred on the left column; one too wide for it is cut with a mark, so that it stays this far inside
// the window's edge.
constexpr int kTitleMargin = 3;

void DrawDescription(const ChallengeGui& game, int x, int y) {
  SelectFont(FONT_LARGE);
  AddTextCentered(x, y, TruncateToWidthMarked(game.title, 2 * (x - kTitleMargin)));
  SelectFont(FONT_HEADER);
  AddTextCentered(x, y + 25, u"%s : %d turns", game.summary.campaign != 0 ? u"Campaign" : u"Short Scenario",
                  game.summary.lastTurn - 1);
}

// The players' names stand on the line of the "PLAYERS" heading, one side left of it and the other right of it; a
// name that would reach the heading is cut with a mark this far before it.
constexpr int kNameToHeadingGap = 8;

std::u16string NameBesideHeading(std::u16string_view name) {
  const int heading = TextWidth(u"PLAYERS", SelectFont(FONT_HEADER));
  // The names' font, measured here and left selected for drawing the name.
  SelectFont(FONT_MEDIUM);
  return TruncateToWidthMarked(name, kC - kL - (heading + 1) / 2 - kNameToHeadingGap);
}

void DrawChallengePlayers(const ServerGame* entry, int y) {
  if (entry == nullptr) return;
  for (const auto& player : entry->players) {
    if (player->side == 0) AddText(kL, y, NameBesideHeading(player->userName));
    if (player->side == 1) AddTextRight(kR, y, NameBesideHeading(player->userName));
  }
}

void DrawMessageFieldFrame(TextField& field) {
  const Rect& box = field.editRect;
  const bool lit = field.editing || box.Contains(gInput.pointer);
  ShadeRect(box.Grown(2, 2), lit ? 0x44444444 : 0x33333333);
  DrawRectOutline(box.Grown(3, 3), GC_INACTIVE);
}

void OnChallengeMessageEdited(const std::u16string& text) {
  gLobbyMessageText = text;
  SetOwnChallengeMessage(gServerAccount.userName, text);
}

void AskChallengePassword() {
  std::u16string typed = gLobbyChallengePassword;
  const ScopedValue typedAsStars(gPromptBox.secret, true);
  PromptWideTextF(typed, kLongestChallengePassword, u"Set password for the challenge");
  gLobbyChallengePassword = typed;
  RefreshLobby();
}

void SwitchChallengeSide() {
  gServerAccount.challengeSide = OtherSide(gServerAccount.challengeSide);
  RefreshLobby();
}

void PlaceActionButton(std::u16string_view label, std::u16string_view tooltip, int id, std::function<void()> click) {
  constexpr int kHalfButton = 124;
  SelectFont(FONT_MEDIUM);
  AddCaptionedButton(kMenuButtonImage, kC - kHalfButton, 680, label, std::move(click)).WithId(id).Tooltip(tooltip);
}

// The work of every operation of these views: sign in again, act, then refresh the lists and clear the selections.
void WorkSignedIn(const std::function<void()>& act) {
  gServerAccount.SignInAgain(gServerClient);
  act();
  gServerClient.RefreshLists();
  ClearLobbySelections();
}

// After the last failed try the player leaves the lobby for the screen it was entered from.
void LeaveLobbyAfterFailure() {
  CloseLobby();
  OpenPanel(gReturnScreen);
}

// Cancel, accept and resign: on success back to the games view.
void RunLobbyOperation(std::u16string status, std::function<void()> act) {
  RunServerOperation(std::move(status), [act = std::move(act)](OperationStage stage) {
    switch (stage) {
      case OperationStage::Work: WorkSignedIn(act); break;
      case OperationStage::Succeeded:
        gLobbyView = kLobbyGames;
        RefreshLobby();
        break;
      case OperationStage::Failed: LeaveLobbyAfterFailure(); break;
      default: break;
    }
  });
}

void ConfirmCancelChallenge() {
  if (IsServerOperationRunning() || !ShowMessage(u"Cancel challenge?")) return;
  const int key = gLobbySelectedChallenge;
  RunLobbyOperation(u"canceling challenge", [key] { gServerClient.LeaveChallenge(key); });
}

void ConfirmAcceptChallenge() {
  if (IsServerOperationRunning() || !ShowMessage(u"Accept challenge?")) return;
  const int key = gLobbySelectedOpenChallenge;
  const int side = gServerAccount.challengeSide - 1;
  const std::u16string password = gLobbyChallengePassword;
  RunLobbyOperation(u"accepting a challenge",
                    [key, side, password] { gServerClient.AcceptChallenge(key, side, password, u""); });
}

void ConfirmResign() {
  if (IsServerOperationRunning() || !ShowMessage(u"Resign from this game (this cannot be undone)?")) return;
  const int key = gLobbySelectedGame;
  RunLobbyOperation(u"resigning", [key] { gServerClient.LeaveInstance(key); });
}

// What the new challenge carries, from the scenario picked for it.
challengeRequest_s ChallengeRequest() {
  const game_s& scenario = *gChallengeGameRecord.game;
  challengeRequest_s request;
  request.title = ToWide(FieldText(scenario.scenarioName));
  request.challengerSide = gServerAccount.challengeSide - 1;
  request.startingSide = scenario.side - 1;
  ChallengeGui summary;
  summary.FillFromGameRecord(scenario);
  summary.WriteMiscData(request.miscData);
  WriteServerMessages(request.miscData);
  request.challengePassword = gLobbyChallengePassword;
  request.scenarioFile = gChallengeGameRecord.path;
  return request;
}

// The message field keeps the text last typed in it from one challenge to the next, while "New Challenge" empties the
// list of messages: a text that the field still shows is the player's message for this challenge too.
void KeepFieldMessage() {
  const std::u16string& author = gServerAccount.userName;
  if (std::ranges::find(gServerMessages, author, &serverMessage_s::author) != gServerMessages.end()) return;
  SetOwnChallengeMessage(author, gLobbyMessageText);
}

}  // namespace

void ChallengeWithPickedScenario() {
  if (gChallengeGameRecord.game == nullptr) return;
  KeepFieldMessage();
  const WindowKey current = gCurrentScreen;
  const WindowKey back = gReturnScreen;
  RunServerOperation(u"creating challenge", [current, back](OperationStage stage) {
    switch (stage) {
      case OperationStage::Prepare:
        LoadScenarioForChallenge();
        gServerScenarioLoad = false;
        break;
      case OperationStage::Work:
        WorkSignedIn([] {
          challengeRequest_s request = ChallengeRequest();
          gServerClient.CreateChallenge(request);
        });
        break;
      case OperationStage::Succeeded: gLobbyView = kLobbyGames; break;
      case OperationStage::Finished:
        // Until the scenario has been loaded and saved, the path is still the player's own scenario file.
        if (gChallengeGameRecord.path == ChallengeSavePath()) platform::RemoveFile(gChallengeGameRecord.path);
        gCurrentScreen = current;
        gReturnScreen = back;
        ClearGameData();
        break;
      case OperationStage::Failed:
        // The load and save of the scenario showed their progress over the lobby, and so left the lobby itself as the
        // screen to go back to. The player leaves for the screen the lobby was entered from, as after any other failed
        // operation, rather than staying on a view whose scenario is now the temporary file deleted at the end.
        gReturnScreen = back;
        LeaveLobbyAfterFailure();
        break;
    }
  });
}

int ViewChallenge::GameKey() const { return gLobbySelectedChallenge; }
int AcceptChallengeView::GameKey() const { return gLobbySelectedOpenChallenge; }
int ViewServerGame::GameKey() const { return gLobbySelectedGame; }

void ViewChallenge::Build() {
  const int key = GameKey();
  const std::shared_ptr<ServerGame> entry = EntryOf(key);
  const bool isPrivate = entry == nullptr || entry->IsPrivate();
  messagesArea_.reset();

  SelectFont(FONT_MEDIUM);
  AddTextCentered(378, 20, ViewTitle());
  if (key < 1 && gChallengeGameRecord.game != nullptr) {
    ChallengeGui picked;
    picked.FillFromGameRecord(*gChallengeGameRecord.game);
    DrawDescription(picked, kC, 80);
  } else if (entry != nullptr) {
    gViewedGame.FillFromServerGame(*entry);
    DrawDescription(gViewedGame, kC, 80);
  }
  const OptionColumns columns{.both = 950, .axis = 790, .soviet = 1110};
  BuildPlayerOptionRows(columns, key >= 1 ? &gViewedGame.options : nullptr);

  AddLine(kL, 150, kR, 150, GC_INACTIVE);
  SelectFont(FONT_HEADER);
  AddTextCentered(kC, 160, u"PLAYERS");
  AddImageById(SideChipImage(kSideAxis), kL - 50, 160);
  AddImageById(SideChipImage(kSideSoviet), kR + 10, 160);
  AdjustSide();
  DrawOwnName(160);
  DrawChallengePlayers(entry.get(), 160);
  if (isPrivate) PasswordRow(280);

  if (gServerMessages.empty() && !IsCreateView()) {
    MessageField(640);
    ActionButton();
    return;
  }
  AddMessages(isPrivate);
  ActionButton();
}

void ViewChallenge::AddMessages(bool isPrivate) {
  const int top = isPrivate ? 340 : 280;
  AddLine(kL, top - 10, kR, top - 10, GC_INACTIVE);
  SelectFont(FONT_HEADER);
  AddTextCentered(kC, top, u"MESSAGES");
  messagesArea_ = Rect{kL, top + 15, kR, IsCreateView() ? 520 : 620};
  MessageField(IsCreateView() ? 540 : 640);
}

void ViewChallenge::DrawBackground() {
  ServerView::DrawBackground();
  if (messagesArea_) DrawServerGameMessages(messagesArea_->Moved(LobbyOrigin().x, LobbyOrigin().y));
}

void ViewChallenge::DrawOwnName(int y) {
  if (GameKey() > 0 && GameKey() == gLobbySelectedChallenge) return;
  const std::u16string name = NameBesideHeading(gServerAccount.userName);
  if (gServerAccount.challengeSide != kSideSoviet) {
    AddText(kL, y, name).Color(GC_SELECTED_FILE);
  } else {
    AddTextRight(kR, y, name).Color(GC_SELECTED_FILE);
  }
}

void ViewChallenge::MessageField(int y) {
  if (GameKey() > 0 && GameKey() == gLobbySelectedChallenge) return;
  TextField& field = AddTextField({kL, y, kR, y + 120}, gLobbyMessageText);
  field.font = FONT_HEADER_SMALL;
  field.maxLength = kLongestMessage;
  field.hoverText = u"Click to enter/edit message";
  field.callback = OnChallengeMessageEdited;
  field.drawHook = DrawMessageFieldFrame;
}

void ViewChallenge::PasswordHeading(int y) {
  AddLine(kL, y - 10, kR, y - 10, GC_INACTIVE);
  SelectFont(FONT_HEADER);
  AddTextCentered(kC, y, u"CHALLENGE PASSWORD");
}

void ViewChallenge::PasswordRow(int y) {
  PasswordHeading(y);
  SelectFont(FONT_MEDIUM);
  AddTextCentered(kC, y + 25, gViewedGame.passwordField);
}

void ViewChallenge::ActionButton() { PlaceActionButton(u"CANCEL", u"Cancel Challenge", 206, ConfirmCancelChallenge); }

void AcceptChallengeView::AdjustSide() {
  const std::shared_ptr<ServerGame> entry = EntryOf(GameKey());
  if (entry == nullptr) return;
  for (const auto& player : entry->players) {
    if (player->side + 1 == gServerAccount.challengeSide) {
      gServerAccount.challengeSide = OtherSide(gServerAccount.challengeSide);
      return;
    }
  }
}

void AcceptChallengeView::PasswordRow(int y) {
  PasswordHeading(y);
  AddTextButtonCentered(208, AskChallengePassword, kC, y + 25,
                        gLobbyChallengePassword.empty() ? u"< PASSWORD REQUIRED >" : u"*******");
}

void AcceptChallengeView::ActionButton() {
  const std::shared_ptr<ServerGame> entry = EntryOf(GameKey());
  const bool open = entry != nullptr && !entry->IsPrivate();
  if (open || !gLobbyChallengePassword.empty()) {
    PlaceActionButton(u"ACCEPT", u"Accept Challenge", 204, ConfirmAcceptChallenge);
  }
}

void CreateChallengeView::PasswordRow(int y) {
  PasswordHeading(y);
  AddTextButtonCentered(208, AskChallengePassword, kC, y + 25,
                        gLobbyChallengePassword.empty() ? u"< NO PASSWORD >" : u"*******");
}

void CreateChallengeView::ActionButton() {
  SelectFont(FONT_SMALL);
  const ElementRef side = AddLobbyButton(207, SwitchChallengeSide, kC - kHalfLobbyButton, 210,
                                         gServerAccount.challengeSide == kSideSoviet ? u"<= Axis" : u"Soviet =>");
  side.Tooltip(u"Change player's side");
  PlaceActionButton(u"CREATE", u"Create Challenge", 205, [] { HandleLobbyButton(205); });
}

void ViewServerGame::ActionButton() {
  if (gReturnScreen == kWindowMap) return;
  PlaceActionButton(u"Resign", u"Resign from this Game", 209, ConfirmResign);
}

}  // namespace qv
