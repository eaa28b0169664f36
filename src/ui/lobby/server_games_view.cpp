/*
 * Builds and draws the lobby's three scrolling lists, the player's own games, own challenges and
 * open challenges, with the headings, tick boxes and buttons around them. Build creates the three
 * sections once, then has each one fill its element list from the server client. A click on a row
 * stores the entry's key in that section's selection global and refreshes the lobby. The buttons
 * depend on those globals, and the keys are looked up again at each build because an entry may
 * have left the client's list.
 */
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/state/screen.h"
#include "net/server_account.h"
#include "net/server_client.h"
#include "ui/image_ids.h"
#include "ui/lobby/game_rows.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_views.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

bool IsRunning(const ServerGame& game) { return game.status == 0 || game.status == 1; }

// Lists the section's entries from the client's list, in its order.
class EntrySection : public ServerGameSection {
 public:
  using Filter = void (ServerClient_c::*)(ServerGameList&) const;

  // `selection` is kept as a reference, so the variable behind it must outlive the section; the
  // sections below pass globals. `idBase` is added to an entry's key to make the id of its row.
  EntrySection(const Rect& area, Filter filter, bool games, int idBase, int& selection)
      : ServerGameSection(area), filter_(filter), games_(games), idBase_(idBase), selection_(selection) {}

 protected:
  virtual bool Shows(const ServerGame&) const { return true; }

  void BuildRows(int x, int y) override {
    ServerGameList entries;
    (gServerClient.*filter_)(entries);
    int lines = 0;
    for (const std::shared_ptr<ServerGame>& entry : entries) {
      if (!Shows(*entry)) continue;
      // The handler captures these two locals and so holds no pointer to the section. Key 57 in
      // the list of own games becomes id 300,057, and a click takes the 300,000 off again.
      const int idBase = idBase_;
      int& selection = selection_;
      const auto select = [idBase, &selection](int id) {
        selection = id - idBase;
        RefreshLobby();
      };
      // A row's lines are shown all or none at the section's edge, like the one-line rows of the game's lists.
      const int firstElement = CurrentElementList()->Count();
      // One is added to what DrawRow returns to get the lines that the entry took. If it returns
      // 2, the next entry starts three row heights lower.
      lines += DrawRow(*entry, games_, entry->Key() + idBase_, select, x + 5, y + kLobbyRowHeight * lines + 2,
                       kLobbyRowHeight) +
               1;
      CurrentElementList()->KeepTogether(firstElement);
    }
  }

 private:
  Filter filter_;
  bool games_;
  int idBase_;
  int& selection_;
};

class MyGamesSection : public EntrySection {
 public:
  // The bases of the three sections are 100,000 apart, so row ids do not overlap while keys stay
  // below that.
  MyGamesSection()
      : EntrySection({190, 100, 610, 620}, &ServerClient_c::ListMyGames, true, 300'000, gLobbySelectedGame) {}

 protected:
  // The order of the tests matters: a game that is no longer running and was resigned follows the
  // resigned tick box alone, even with status 2. A status other than 0, 1 and 2 is hidden unless
  // the game was resigned.
  bool Shows(const ServerGame& game) const override {
    if (IsRunning(game)) return true;
    if (WasResigned(game)) return gShowResignedGames;
    return game.status == 2 && gShowCompletedGames;
  }
};

class MyChallengesSection : public EntrySection {
 public:
  MyChallengesSection()
      : EntrySection({670, 100, 1100, 270}, &ServerClient_c::ListMyChallenges, false, 100'000,
                     gLobbySelectedChallenge) {}
};

class OpenChallengesSection : public EntrySection {
 public:
  OpenChallengesSection()
      : EntrySection({670, 389, 1100, 620}, &ServerClient_c::ListOpenChallenges, false, 200'000,
                     gLobbySelectedOpenChallenge) {}
};

// The flag is read while rows are built, so the lobby is refreshed after the change.
void ToggleCompletedGames() {
  gShowCompletedGames = !gShowCompletedGames;
  RefreshLobby();
}

void ToggleResignedGames() {
  gShowResignedGames = !gShowResignedGames;
  RefreshLobby();
}

void AddTickBox(int id, bool on, void (*toggle)(), int x, int y, std::u16string_view label) {
  AddImageButton(on ? kOptionOnImage : kOptionOffImage, id, toggle, x, y);
  AddText(x + 20, y, label);
}

// Leaves the small font selected, which is why Build selects a font again before the next heading.
// The id goes to HandleLobbyButton and decides what a click does.
ElementRef AddCommand(int id, int x, int y, std::u16string_view label, std::u16string_view tooltip) {
  SelectFont(FONT_SMALL);
  return AddLobbyButton(
             id, [id] { HandleLobbyButton(id); }, x, y, label)
      .Tooltip(tooltip);
}

}  // namespace

void ServerGameSection::Render(int window) {
  const Point origin = LobbyOrigin();
  DrawTextBoxInRect(list_, window, area_.Moved(origin.x, origin.y));
  list_.SetScrollBars(kScrollVertical);
  {
    // Until this block ends, new elements go into the section's own list instead of the window's.
    const ScopedElementList target(list_);
    list_.ClearElements();
    BuildRows(area_.left, area_.top);
    SetScrollArea(kScrollVertical, area_.left, area_.top, area_.right, area_.bottom);
  }
  // The list may have become shorter, for instance after a tick box was cleared, so the kept
  // scroll position is brought back into range.
  list_.ClampScroll();
}

// A key of 0 or less means that nothing is selected. Otherwise the entry must still be listed and
// its payload must give a usable summary.
bool ServerGamesView::CanOpen(int key) {
  if (key <= 0) return false;
  const std::shared_ptr<ServerGame> entry = gServerClient.FindServerGameByKey(key);
  if (entry == nullptr) return false;
  InstanceGui row;
  row.FillFromServerGame(*entry);
  return row.summary.IsUsable();
}

// Play and View Ended share id 200 and one place, so at most one of them is added. A running game
// that waits for the other side, and is not marked as over, gets only View / Resign.
void ServerGamesView::AddGameButtons() {
  const std::shared_ptr<ServerGame> game = gServerClient.FindServerGameByKey(gLobbySelectedGame);
  if (gLobbySelectedGame <= 0 || game == nullptr) return;
  // Sides in the summary are counted one higher than SideOfUser gives them: a result of 0 matches
  // a sideToMove of 1.
  const int mySide = game->SideOfUser(gServerAccount.userId) + 1;
  InstanceGui row;
  row.FillFromServerGame(*game);
  if (!row.summary.IsUsable()) return;
  if (row.summary.sideToMove == mySide && IsRunning(*game)) {
    AddCommand(200, 200, 685, u"Play", u"Play server game");
  } else if (row.summary.gameOver > 0) {
    AddCommand(200, 200, 685, u"View Ended", u"View Ended Game");
  }
  if (IsRunning(*game)) AddCommand(201, 480, 685, u"View / Resign", u"View / Resign Game");
}

void ServerGamesView::Build() {
  const int window = FindWindowIndex(kWindowServer);
  SelectFont(FONT_MEDIUM);
  AddTextCentered(378, 20, u"Multiplayer");
  // Kept from one build to the next, so that each list stays where it was scrolled to.
  if (sections_.empty()) {
    sections_.push_back(std::make_unique<MyGamesSection>());
    sections_.push_back(std::make_unique<MyChallengesSection>());
    sections_.push_back(std::make_unique<OpenChallengesSection>());
  }
  SelectFont(FONT_LARGE);
  AddTextCentered(878, 20, u"Logged as %s", gServerAccount.userName).Color(GC_INACTIVE);

  SelectFont(FONT_MEDIUM);
  AddTextCentered(378, 71, u"My Games");
  SelectFont(FONT_SMALL);
  AddTickBox(211, gShowCompletedGames, ToggleCompletedGames, 200, 645, u"Completed Games");
  AddTickBox(210, gShowResignedGames, ToggleResignedGames, 480, 645, u"Resigned Games");
  AddGameButtons();

  SelectFont(FONT_MEDIUM);
  AddTextCentered(878, 71, u"My Challenges");
  AddCommand(202, 672, 295, u"New Challenge", u"Create new challenge");
  if (CanOpen(gLobbySelectedChallenge)) AddCommand(203, 972, 295, u"View / Cancel", u"View / Cancel challenge");

  SelectFont(FONT_MEDIUM);
  AddTextCentered(878, 358, u"Open Challenges");
  if (CanOpen(gLobbySelectedOpenChallenge)) {
    AddCommand(204, 672, 645, u"View / Accept", u"View / Accept challenge");
  }
  for (const std::unique_ptr<ServerGameSection>& section : sections_) section->Render(window);
}

// The sections are drawn after the base background, which would otherwise cover them.
void ServerGamesView::DrawBackground() {
  ServerView::DrawBackground();
  for (const std::unique_ptr<ServerGameSection>& section : sections_) section->Draw();
}

// The section objects stay in sections_, so the next Build renders into the same ones.
void ServerGamesView::Hide() {
  for (const std::unique_ptr<ServerGameSection>& section : sections_) section->Empty();
}

}  // namespace qv
