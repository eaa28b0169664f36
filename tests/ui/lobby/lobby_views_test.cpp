/*
 * Drives the lobby window headlessly: a test fills the global client, account and selection
 * variables, opens a view, and then asks which texts and tooltips the panel shows or clicks them.
 * The fixture registers the builder and draw callback of the window and clears the globals
 * afterwards, since they outlive a test. No server is involved; games and challenges are built
 * from short JSON plus a payload string and pushed straight into the client's list. A change to
 * the globals is followed by a redraw request before the panel is read again.
 */
#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "game/data/game_options.h"
#include "game/data/sides.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "net/server_account.h"
#include "net/server_client.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"
#include "ui/image_ids.h"
#include "ui/lobby/lobby.h"
#include "ui/lobby/lobby_state.h"

namespace qv {
namespace {

// The id of the signed-in player. The JSON in AddGame repeats it as the literal 77, so the two
// must change together.
constexpr int kMe = 77;

// A payload as this program writes it, with no messages.
std::u16string Payload(int sideToMove, int gameOver = 0, int dataLevel = 12) {
  // The format is purely positional: this zero and the loop give 202 zeros, then come 24 values
  // and two closing zeros. Of the 24, sideToMove is the 6th, dataLevel the 22nd and gameOver the
  // 23rd. Adding or dropping one value shifts the meaning of all that follow.
  std::u16string text = u"0 ";
  for (int value = 0; value < 201; ++value) text += u"0 ";
  for (const int value :
       {3, 1941, 6, 22, 10, sideToMove, 2, 0, 0, 0, 5, 6, 0, 0, 0, 0, 0, 0, 1, 1, 0, dataLevel, gameOver, 0}) {
    text += ToWide(std::to_string(value)) + u" ";
  }
  return text + u"0 0 ";
}

web::json::value Json(const char* text) { return web::json::value::parse(text); }

class LobbyTest : public GameTest {
 protected:
  // The window is registered anew for each test, and the user id is set in both the account and
  // the client so that the two agree on who is playing.
  LobbyTest() {
    platform::SetScriptIdleLimit(kWorkerWaitIdleLimitMs);
    RegisterPanel(kWindowServer, BuildLobbyWindow);
    SetPanelDrawCallback(kWindowServer, DrawLobbyWindow);
    gServerAccount.userName = u"alpha";
    gServerAccount.userId = gServerClient.userId = kMe;
    gReturnScreen = kWindowMainMenu;
    // The exit picture is a plain 50 by 50 square, so the tests that click an exit need no game
    // art.
    MakeSolidImage(LargeExitImage(kSideAxis), 50, 50, kWhite);
  }
  // The lobby closes first, while the games, account and selections that its views read are still
  // in place.
  ~LobbyTest() override {
    CloseLobby();
    gServerClient.games.clear();
    gServerAccount = {};
    ClearLobbySelections();
    gLobbyChallengePassword.clear();
  }

  // Adds a running or ended game of challenge 5 in which the signed-in player has SideNum 0 and
  // user 88 has SideNum 1. The tests select it by a key made of both ids: instance 1 of challenge
  // 5 is 500001.
  void AddGame(int instance, int status, std::u16string payload) {
    auto game = std::make_shared<GameInstance>(Json(R"({"ChallengeID": 5, "SidesNum": 2,
        "Players": [{"UserID": 77, "SideNum": 0}, {"UserID": 88, "SideNum": 1}]})"));
    game->instanceId = instance;
    game->status = status;
    game->miscData = std::move(payload);
    gServerClient.games.push_back(game);
  }

  // User 88 already holds SideNum 1 in each of these challenges, which leaves the first side free
  // for the signed-in player. A challenge is selected by its plain id, unlike a game.
  void AddChallenge(int id, bool isPrivate, int dataLevel = 12) {
    auto challenge =
        std::make_shared<GameChallenge>(Json(R"({"Status": 0, "Players": [{"UserID": 88, "SideNum": 1}]})"));
    challenge->challengeId = id;
    challenge->isPrivate = isPrivate;
    challenge->miscData = Payload(1, 0, dataLevel);
    gServerClient.games.push_back(challenge);
  }

  // A test may call this again while the window is open, so the explicit invalidation makes the
  // panel follow globals that changed in between.
  void Show(int view) {
    gLobbyView = view;
    OpenPanel(kWindowServer);
    InvalidateWindow(kWindowServer);
  }

  HeadlessGui gui;
};

// The payload numbers sides from 1 while SideNum starts at 0, so side to move 1 is the signed-in
// player's turn. Game 1 can therefore be played, game 2 waits for the opponent but can still be
// resigned, and game 3, which is over, can only be viewed.
TEST_F(LobbyTest, GamesViewOffersWhatTheSelectedGameAllows) {
  AddGame(1, 1, Payload(1));
  AddGame(2, 1, Payload(2));
  AddGame(3, 2, Payload(2, /*gameOver=*/1));
  struct Case {
    int key;
    bool play, viewEnded, resign;
  };
  for (const Case test :
       {Case{500001, true, false, true}, Case{500002, false, false, true}, Case{500003, false, true, false}}) {
    gLobbySelectedGame = test.key;
    Show(kLobbyGames);
    EXPECT_EQ(PanelShows(kWindowServer, u"Play"), test.play) << test.key;
    EXPECT_EQ(PanelShows(kWindowServer, u"View Ended"), test.viewEnded) << test.key;
    EXPECT_EQ(PanelShows(kWindowServer, u"View / Resign"), test.resign) << test.key;
  }
}

// Data level 12 is accepted and 13 is not. The second challenge differs from the first only in
// that level, so the missing button cannot come from anything else.
TEST_F(LobbyTest, AChallengeOfANewerProgramCannotBeOpened) {
  AddChallenge(12, false, /*dataLevel=*/13);
  AddChallenge(13, false);
  gLobbySelectedOpenChallenge = 12;
  Show(kLobbyGames);
  EXPECT_FALSE(PanelShows(kWindowServer, u"View / Accept"));
  gLobbySelectedOpenChallenge = 13;
  Show(kLobbyGames);
  EXPECT_TRUE(PanelShows(kWindowServer, u"View / Accept"));
}

TEST_F(LobbyTest, APrivateChallengeIsAcceptedOnlyWithAPassword) {
  AddChallenge(12, true);
  AddChallenge(13, false);
  gLobbySelectedOpenChallenge = 12;
  Show(kLobbyAcceptChallenge);
  EXPECT_TRUE(PanelShows(kWindowServer, u"< PASSWORD REQUIRED >"));
  EXPECT_FALSE(PanelShows(kWindowServer, u"ACCEPT"));
  gLobbyChallengePassword = u"open sesame";
  Show(kLobbyAcceptChallenge);
  EXPECT_TRUE(PanelShows(kWindowServer, u"ACCEPT"));

  // The password is emptied before the public challenge is shown; otherwise the ACCEPT button
  // could be owed to the text typed for the private one.
  gLobbyChallengePassword.clear();
  gLobbySelectedOpenChallenge = 13;
  Show(kLobbyAcceptChallenge);
  EXPECT_FALSE(PanelShows(kWindowServer, u"CHALLENGE PASSWORD"));
  EXPECT_TRUE(PanelShows(kWindowServer, u"ACCEPT"));
}

TEST_F(LobbyTest, AChallengesTitleStaysInsideTheWindowAndACutOneIsMarked) {
  AddChallenge(12, false);
  // A reference into the shared challenge object, so that assigning to it in the loop changes the
  // title that the next Show displays.
  std::u16string& title = gServerClient.games.back()->title;
  gLobbySelectedOpenChallenge = 12;
  for (const std::u16string_view text : {u"Drive on Smolensk",
                                         u"Eastern Front 1941-45 grand campaign open to anyone "
                                         u"who wants it, from the frontier to Berlin and back"}) {
    title = text;
    Show(kLobbyAcceptChallenge);
    // The search uses the first ten characters only, because the full text is no longer in the
    // panel once a long title has been cut.
    const ElementHit hit = FindByText(kWindowServer, text.substr(0, 10));
    ASSERT_NE(hit.list, nullptr) << ToUtf8(text);
    const EngGuiElement& shown = hit.list->Elements()[hit.index];
    EXPECT_GE(hit.list->ScreenBounds(shown).left, 3) << ToUtf8(text);
    // Both sides must agree: a title is either shown whole without the ellipsis, or shortened and
    // ending in it. A text cut without a mark fails, and so does a marked text that equals the
    // original.
    EXPECT_EQ(shown.Text() == text, !shown.Text().ends_with(u"\u2026")) << ToUtf8(shown.Text());
  }
  // The loop ends with the long title on screen, so this proves that the cut case really took
  // place.
  EXPECT_TRUE(PanelShows(kWindowServer, u"\u2026"));
}

// The screen bounds of the first element showing this text.
Rect BoundsOf(std::u16string_view text) {
  const ElementHit hit = FindByText(kWindowServer, text);
  // A text that is not found gives an empty rectangle. Callers assert a width above zero first,
  // since comparisons against an empty rectangle could pass by accident.
  if (hit.list == nullptr) return {};
  return hit.list->ScreenBounds(hit.list->Elements()[hit.index]);
}

// A text on the line of another, which the first runs into when it is long, is cut with a mark before the other.
TEST_F(LobbyTest, ALongTitleOrNameIsCutWithAMarkBeforeTheTextOnItsLine) {
  const std::u16string longTitle =
      u"Eastern Front 1941-45 grand campaign open to anyone who wants it, from the frontier";
  const std::u16string longName = u"observer_with_a_rather_long_user_name_indeed";
  AddChallenge(12, true);
  gServerClient.games.back()->title = longTitle;
  Show(kLobbyGames);
  const Rect title = BoundsOf(u"Eastern Front");
  ASSERT_GT(title.Width(), 0);
  // The private challenge has a state label on the same row, and the title must end to the left of
  // it.
  EXPECT_LT(title.right, BoundsOf(u"[ private ]").left) << "the title runs under the challenge's state";
  EXPECT_FALSE(PanelShows(kWindowServer, longTitle));
  gServerClient.games.back()->title = u"Drive on Smolensk";
  InvalidateWindow(kWindowServer);
  EXPECT_TRUE(PanelShows(kWindowServer, u"Drive on Smolensk")) << "a title that fits was cut";
  EXPECT_FALSE(PanelShows(kWindowServer, u"\u2026"));

  gServerAccount.userName = longName;
  for (const Side side : {kSideAxis, kSideSoviet}) {
    SCOPED_TRACE(side);
    OpenLobbyChallengeView();
    // The side is set after the view has opened, and the redraw then places the name by it: left
    // of the PLAYERS heading for the Axis, right of it for the Soviets.
    gServerAccount.challengeSide = side;
    InvalidateWindow(kWindowServer);
    const Rect heading = BoundsOf(u"PLAYERS");
    const Rect name = BoundsOf(u"observer_with");
    ASSERT_GT(name.Width(), 0);
    EXPECT_TRUE(side == kSideAxis ? name.right < heading.left : name.left > heading.right)
        << "the name runs under PLAYERS";
    EXPECT_FALSE(PanelShows(kWindowServer, longName));
    // Closing here lets the next side start from a freshly opened create view.
    CloseLobby();
  }
}

// Without a state after it, a long title still ends with a mark at the end of its row, not at the list's edge.
TEST_F(LobbyTest, ALongTitleWithoutAStateIsCutWithAMarkAtTheEndOfItsRow) {
  const std::u16string longTitle =
      u"An open challenge without a state whose title is longer than the whole row of the list, to the edge";
  // A public challenge shows no state label, so only the row's own width of 400 limits the title.
  AddChallenge(13, false);
  gServerClient.games.back()->title = longTitle;
  Show(kLobbyGames);
  const Rect title = BoundsOf(u"An open challenge");
  ASSERT_GT(title.Width(), 0);
  EXPECT_LE(title.Width(), 400) << "the title runs past the end of its row";
  EXPECT_FALSE(PanelShows(kWindowServer, longTitle));
  EXPECT_TRUE(PanelShows(kWindowServer, u"\u2026"));
}

// Side 2 is the one that user 88 holds as SideNum 1. Showing the accept view is enough to move the
// choice to side 1; no click is needed.
TEST_F(LobbyTest, AcceptingMovesThePlayerOffATakenSide) {
  AddChallenge(12, false);
  gLobbySelectedOpenChallenge = 12;
  gServerAccount.challengeSide = 2;
  Show(kLobbyAcceptChallenge);
  EXPECT_EQ(gServerAccount.challengeSide, 1);
}

TEST_F(LobbyTest, ExitLeadsFromAChallengeToTheGamesAndFromThereOut) {
  AddChallenge(12, false);
  gLobbySelectedOpenChallenge = 12;
  Show(kLobbyAcceptChallenge);
  ASSERT_TRUE(ClickTooltip(kWindowServer, u"Exit Accept Challenge"));
  EXPECT_EQ(gLobbyView, kLobbyGames);
  ASSERT_TRUE(ClickTooltip(kWindowServer, u"Exit the Server Games"));
  EXPECT_FALSE(IsWindowOpen(kWindowServer));
}

TEST_F(LobbyTest, EscapeLeadsFromAChallengeToTheGamesAndFromThereOut) {
  AddChallenge(12, false);
  gLobbySelectedOpenChallenge = 12;
  Show(kLobbyAcceptChallenge);
  // Each key runs in a script of its own, so that the games view in between can be checked before
  // the second Escape closes the window.
  platform::ScriptKey(platform::Key::Escape);
  RunInputScript();
  EXPECT_EQ(gLobbyView, kLobbyGames);
  EXPECT_TRUE(IsWindowOpen(kWindowServer));
  platform::ScriptKey(platform::Key::Escape);
  RunInputScript();
  EXPECT_FALSE(IsWindowOpen(kWindowServer));
}

// Opening the create view overwrites the global defaults, here from 0 and 1 to 1 and 0. Both
// values start out opposite to what the view sets, so a missing restore cannot go unnoticed.
TEST_F(LobbyTest, LeavingTheCreateViewGivesBackWhoRunsEachSide) {
  gDefaultGameOptions[kSideAxis].computerRun = 0;
  gDefaultGameOptions[kSideSoviet].computerRun = 1;
  OpenLobbyChallengeView();
  EXPECT_EQ(gDefaultGameOptions[kSideAxis].computerRun, 1);
  EXPECT_EQ(gDefaultGameOptions[kSideSoviet].computerRun, 0);
  ASSERT_TRUE(ClickTooltip(kWindowServer, u"Exit Create Challenge"));
  ASSERT_TRUE(ClickTooltip(kWindowServer, u"Exit the Server Games"));
  EXPECT_EQ(gDefaultGameOptions[kSideAxis].computerRun, 0);
  EXPECT_EQ(gDefaultGameOptions[kSideSoviet].computerRun, 1);
}

TEST_F(LobbyTest, SignInNeedsTheAgreementAndBothFields) {
  gServerAccount.password = u"secret42";
  Show(kLobbySignIn);
  // An id of 0 means that no element has this tooltip. The fixture has filled in the user name, so
  // only the agreement is lacking here, and further down only the password.
  EXPECT_EQ(FindByTooltip(kWindowServer, u"Sign in to multiplayer server").id, 0);
  gServerAccount.privacyAgreement = 1;
  Show(kLobbySignIn);
  EXPECT_NE(FindByTooltip(kWindowServer, u"Sign in to multiplayer server").id, 0);
  gServerAccount.password.clear();
  Show(kLobbySignIn);
  EXPECT_EQ(FindByTooltip(kWindowServer, u"Sign in to multiplayer server").id, 0);
  EXPECT_TRUE(PanelShows(kWindowServer, u"Enter Password"));
}

}  // namespace
}  // namespace qv
