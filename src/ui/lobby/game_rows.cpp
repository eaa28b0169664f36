/*
 * Turns one server entry into the lines of a list row: title and state, the players of both sides,
 * notes or game figures, and a date at the right. DrawRow is the way in; it parses the entry into
 * a local InstanceGui that the helpers read. The players and notes helpers answer line counts, and
 * DrawRow adds these up to place what comes below. Text depends on the currently selected font, so
 * the font has to be selected before a text is measured or added.
 */
#include "ui/lobby/game_rows.h"

#include <algorithm>
#include <optional>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/gui_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/sides.h"
#include "game/save/data_file_store.h"
#include "game/turn/victory/victory_rules.h"
#include "ui/image_ids.h"
#include "ui/lobby/lobby_state.h"

namespace qv {
namespace {

constexpr int kRowWidth = 400;
constexpr int kSideColumnWidth = 200;
constexpr int kChipSize = 32;
// Names start beside the chip, which the game's art fills edge to edge.
constexpr int kNameOffset = kChipSize + 4;

// All three lists are checked against one key, so two entries sharing a key would both show as
// selected. A key of 0 matches any list with nothing selected.
bool IsSelected(int key) {
  return key == gLobbySelectedChallenge || key == gLobbySelectedOpenChallenge || key == gLobbySelectedGame;
}

std::u16string_view SideName(int side) { return side == kSideAxis ? u"Axis" : u"Soviet"; }

bool IsRunning(const ServerGame& game) { return game.status == 0 || game.status == 1; }

// The caller selects the font first, since the width depends on it. With right at 400, a text 90
// wide starts at 310.
void AddRightAligned(int right, int y, std::u16string text, Color color) {
  AddScrollText(right - TextWidth(text), y, std::move(text)).Color(color);
}

struct RowState {
  std::u16string_view text;
  Color color = 0;
};

// Shown at the end of the title's line; none for a running game or an open challenge.
std::optional<RowState> StateOf(const ChallengeGui& row, bool isGame) {
  // For a game the first match wins: one that is over and also has an empty side reads as game
  // over, not resigned.
  const ServerGame& entry = *row.serverRecord;
  if (!isGame) {
    if (entry.IsPrivate()) return RowState{u"[ private ]", GC_WARNING};
  } else if (row.summary.gameOver > 0) {
    return RowState{u"[ game over ]", GC_FILTER_ON};
  } else if (WasResigned(entry)) {
    return RowState{u"[ resigned ]", GC_WARNING};
  } else if (entry.status >= 2) {
    return RowState{u"[ inactive ]", GC_WARNING};
  }
  return std::nullopt;
}

// A title that would run into the state after it is cut with a mark this far before the state; one without a state
// is cut at the end of the row, where the list's edge would otherwise cut it without a mark.
constexpr int kTitleToStateGap = 8;

// The title and the state on the row's first line.
void AddTitleLine(const ServerGame& entry, const std::optional<RowState>& state, int rowId,
                  const std::function<void(int)>& select, int x, int y) {
  SelectFont(FONT_HEADER);
  // Measured in the font selected just above. A state 92 wide leaves the title 400 - 92 - 8 = 300.
  const int room = state ? kRowWidth - TextWidth(state->text) - kTitleToStateGap : kRowWidth;
  std::u16string title = TruncateToWidthMarked(entry.title, room);
  if (IsSelected(entry.Key())) {
    AddScrollText(x, y, std::move(title)).Color(GC_SELECTED_FILE);
  } else {
    // The button keeps its own copy of select, because the referenced one may be gone by the time
    // of a click.
    AddScrollTextButton(
        rowId, [select, rowId] { select(rowId); }, x, y, std::move(title))
        .Tooltip(entry.InstanceId() == 0 ? u"Select this challenge" : u"Select this game");
  }
  if (state) AddRightAligned(x + kRowWidth, y, std::u16string(state->text), state->color);
}

// The chips and names of both sides; answers the lines of the second side's column.
int AddPlayers(const ChallengeGui& row, bool isGame, int x, int y, int lineHeight) {
  int secondSideLines = 0;
  for (const Side side : {kSideAxis, kSideSoviet}) {
    const int column = x + (side == kSideAxis ? 0 : kSideColumnWidth);
    AddScrollImage(ImageSlotById(NationChipImage(MainNationOf(side))), column, y, column + kChipSize, y + kChipSize);
    int lines = 0;
    for (const auto& player : row.players) {
      // A player's side is stored one lower than the Side value it belongs to.
      if (player->side + 1 != side) continue;
      // Selected again for each player, since the active mark leaves the small font selected.
      SelectFont(FONT_HEADER);
      const int lineY = y + lineHeight * lines++;
      const ElementRef name = AddScrollText(column + kNameOffset, lineY, player->userName);
      const int status = player->PlayingStatus();
      if (isGame && IsRunning(*row.serverRecord) && (status == 1 || status == 2)) {
        SelectFont(FONT_HEADER_SMALL);
        AddScrollText(name.Bounds().right + 25, lineY, u"[ active ]").Color(GC_SELECTED_FILE);
      }
    }
    if (lines == 0 && !isGame) {
      SelectFont(FONT_HEADER);
      AddScrollText(column + kNameOffset, y, u"[ vacant ]").Color(GC_INACTIVE);
      lines = 1;
    }
    if (side == kSideSoviet) secondSideLines = lines;
  }
  // A game takes two lines however many names were added, so its figures start at a fixed height
  // below the title.
  return isGame ? 2 : secondSideLines;
}

void AddModifiedDataNote(const serverGameSummary_s& summary, int id, int x, int y, std::u16string_view text) {
  AddScrollText(x, y, text).WithId(id).Tooltip(DescribeModifiedDataFlags(summary.modifiedData));
}

int AddChallengeNotes(const ChallengeGui& row, int id, int x, int y) {
  SelectFont(FONT_HEADER_SMALL);
  if (!row.summary.IsUsable()) {
    AddScrollText(x + 20, y, u"* Update to new version to access this challenge");
  } else if (row.summary.modifiedData != 0) {
    AddModifiedDataNote(row.summary, id, x + 20, y, u"* Contains modified unofficial data");
  }
  // No lines are added, because the note shares its line with the date: note at the left, date at
  // the right.
  return 0;
}

// Answers the number of lines above the turn line. DrawRow puts the date at that height, so both
// share a line. An unusable summary has no turn line, and its 1 puts the date below the notice.
int DrawGameStatus(const ChallengeGui& row, int id, int x, int y, int lineHeight) {
  SelectFont(FONT_HEADER_SMALL);
  const serverGameSummary_s& s = row.summary;
  const int x1 = x + 20;
  const int x2 = x + 220;
  if (!s.IsUsable()) {
    AddScrollText(x1, y, u"* Update to new version to access this game");
    return 1;
  }
  int lines = 0;
  if (s.started == 0) {
    AddScrollText(x1, y, u"[ game not started ]");
    lines = 1;
  } else if (s.gameOver > 0) {
    AddScrollText(x1, y, u"Game Ended : %s", VictoryLevelName(s.victoryLevel));
    lines = 1;
  } else {
    // The line taken by the modified-data note, which moves the figures down. A campaign with the
    // note and an initiative side has 1 + 2 = 3 lines above the turn.
    const int f = s.modifiedData != 0 ? 1 : 0;
    if (f != 0) AddModifiedDataNote(s, id, x1, y, u"*Contains modified unofficial data");
    const int y1 = y + lineHeight * f;
    if (s.campaign != 0) {
      lines = f;
      if (s.initiativeSide >= 1) {
        AddScrollText(x1, y1, u"Initiative Player : %s", SideName(s.initiativeSide));
        AddScrollText(x2, y1, u"Hight Water Mark : %d", s.highWaterMark);
        AddScrollText(x1, y + lineHeight * (f + 1), u"Total VP : %d", s.pointMargin);
        AddScrollText(x2, y + lineHeight * (f + 1), u"Sudden Victory VP : %d", s.suddenVictoryPoints);
        lines = f + 2;
      }
    } else {
      AddScrollText(x1, y1, u"Axis VP : %d", s.axisPoints);
      AddScrollText(x2, y1, u"Soviet VP : %d", s.sovietPoints);
      lines = f + 1;
    }
  }
  // The last turn shown is one below the stored one, and the current turn is capped to it: a
  // stored last turn of 11 at turn 11 reads 10 / 10.
  const int lastTurn = s.lastTurn - 1;
  AddScrollText(x1, y + lineHeight * lines, u"Turn : %d / %d", std::min<int>(s.turn, lastTurn), lastTurn);
  return lines;
}

void AddDate(const ChallengeGui& row, bool isGame, int x, int y) {
  SelectFont(FONT_HEADER_SMALL);
  const ServerGame& entry = *row.serverRecord;
  const std::u16string lastPlay = entry.LastPlayText();
  if (isGame && !lastPlay.empty()) {
    AddRightAligned(x, y, Format(u"Last update %s", lastPlay), GC_INACTIVE);
  } else {
    AddRightAligned(x, y, entry.created, GC_INACTIVE);
  }
}

}  // namespace

int DrawRow(const ServerGame& entry, bool isGame, int rowId, std::function<void(int)> select, int x, int y,
            int lineHeight) {
  InstanceGui row;
  row.FillFromServerGame(entry);
  AddLineEx(x, y - 1, x + kRowWidth, y - 1, GC_INACTIVE, 1, kPlaceScrolled);
  AddTitleLine(entry, StateOf(row, isGame), rowId, select, x, y);
  const int players = AddPlayers(row, isGame, x, y + lineHeight, lineHeight);
  // Keeps the note's id apart from the title buttons' while row ids stay below a million.
  const int noteId = rowId + 1'000'000;
  const int noteY = y + lineHeight * (players + 1);
  const int notes =
      isGame ? DrawGameStatus(row, noteId, x, noteY, lineHeight) : AddChallengeNotes(row, noteId, x, noteY);
  const int lines = players + notes + 1;
  AddDate(row, isGame, x + kRowWidth, y + lineHeight * lines);
  return lines;
}

}  // namespace qv
