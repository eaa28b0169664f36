#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/game_options.h"
#include "game/data/server_message.h"
#include "net/server_records.h"

// The text that every challenge and game carries on the server: the game options, a summary of the game's state and
// the players' messages. The server stores it and hands it back untouched.

namespace qv {

struct game_s;

inline constexpr int kSummaryFormat = 3;
inline constexpr int kSummaryDataLevel = 12;
// The most messages that one payload carries, and the most that a read keeps.
inline constexpr int kMessagesWritten = 8;
inline constexpr int kMessagesRead = 256;

struct serverGameSummary_s {
  std::int32_t formatWritten = kSummaryFormat;
  std::int16_t formatRead = 0;  // of a payload that was read
  std::int16_t year = 0, month = 0, day = 0;
  std::int16_t lastTurn = 0;  // the scenario's turns plus one
  std::int16_t sideToMove = 0;
  std::int16_t turn = 0;
  std::int16_t campaign = 0;
  std::int16_t axisPoints = 0;    // short scenarios
  std::int16_t sovietPoints = 0;  // short scenarios
  std::int16_t pointMargin = 0;   // campaigns: the initiative side's points less the other's
  std::int16_t initiativeSide = 0;
  std::int16_t highWaterMark = 0;
  std::int16_t suddenVictoryPoints = 0;
  std::int16_t started = 1;
  std::int16_t normalMapMode = 0;
  std::int32_t modifiedData = 0;
  std::int16_t dataLevel = 0;
  std::int16_t gameOver = 0;
  std::int16_t victoryLevel = 0;

  // Written by a format and a data level that this program reads.
  bool IsUsable() const { return formatRead <= kSummaryFormat && dataLevel <= kSummaryDataLevel; }
};

// One challenge's or game's payload, parsed.
class ChallengeGui {
 public:
  virtual ~ChallengeGui() = default;

  // From a game record: the scenario picked for a new challenge. The options are those of the next game.
  virtual void FillFromGameRecord(const game_s& game);
  // From the server's record.
  void FillFromServerGame(const ServerGame& game);
  void ReadMiscData(const ServerGame& game);
  // Refreshes the summary from the running game, and writes the payload without messages.
  void WriteMiscData(std::u16string& out);
  void Clear();

  std::u16string title;
  SrvPlayerList players;
  const ServerGame* serverRecord = nullptr;
  std::int32_t payloadFormat = 0;
  GameOptions options{};
  serverGameSummary_s summary;
  std::u16string passwordField;
};

// A game's payload; filled from the running game, whose options it carries.
class InstanceGui : public ChallengeGui {
 public:
  void FillFromGameRecord(const game_s& game) override;
};

// Appends the first eight messages of `gServerMessages`.
void WriteServerMessages(std::u16string& out);
// The messages of a payload, read from `text` at `position`, which moves past them.
void ReadServerMessages(std::u16string_view text, std::size_t& position);

serverMessage_s MakeServerMessage(std::u16string_view author, std::u16string_view text, int turn);
// A challenge has one message an author: an empty text removes it.
void SetOwnChallengeMessage(std::u16string_view author, std::u16string_view text);
// The signed-in player's message at the end of a turn; each keeps at most two a turn.
void AddTurnMessage(std::u16string_view text);

}  // namespace qv
