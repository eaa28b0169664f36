/*
 * Turns the options, game summary and messages of a challenge or game into one line of
 * blank-separated decimal values and counted texts, and parses that text back. The values carry no
 * names, so the writing and reading functions must go through them in the same order.
 * WriteMiscData starts the text afresh and WriteServerMessages appends to it, which makes that the
 * order of calls. On the way back ReadMiscData hands its position on to ReadServerMessages. The
 * messages are not part of the parsed object: they live in the shared list gServerMessages, which
 * the functions at the end also edit.
 */
#include "net/misc_data.h"

#include <algorithm>
#include <bit>
#include <ctime>
#include <optional>

#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/state/screen.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_level.h"
#include "game/turn/victory/victory_points.h"
#include "game/turn/victory/victory_rules.h"
#include "game/window_keys.h"
#include "net/server_account.h"

namespace qv {
namespace {

constexpr int kOptionValues = sizeof(GameOptions) / sizeof(std::int32_t);
// The options go out as 200 numbers with no count before them, so another size of GameOptions
// would shift all that follows them in payloads already stored.
static_assert(kOptionValues == 200);

// Every value is decimal and followed by one blank.
class PayloadWriter {
 public:
  explicit PayloadWriter(std::u16string& out) : out_(out) {}
  void Value(std::int64_t value) {
    for (const char digit : std::to_string(value)) out_.push_back(static_cast<char16_t>(digit));
    out_.push_back(u' ');
  }
  // Its length, and when not empty its units and one more blank.
  void Counted(std::u16string_view text) {
    // The length counts UTF-16 units and lets the text itself hold blanks: "a b" is written as "3
    // a b ", an empty text as "0 ".
    Value(static_cast<std::int64_t>(text.size()));
    if (text.empty()) return;
    out_ += text;
    out_.push_back(u' ');
  }

 private:
  std::u16string& out_;
};

// Reads as a stream does: once a value is missing or malformed, nothing more is read.
class PayloadReader {
 public:
  // The position belongs to the caller and the failure to this reader, so a second reader can go
  // on where the first stopped.
  PayloadReader(std::u16string_view text, std::size_t& position) : text_(text), at_(position) {}

  std::optional<std::int64_t> Value() {
    if (failed_) return std::nullopt;
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    const std::size_t start = at_;
    bool negative = false;
    if (at_ < text_.size() && (text_[at_] == u'-' || text_[at_] == u'+')) negative = text_[at_++] == u'-';
    std::int64_t value = 0;
    bool digits = false;
    while (at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9') {
      value = value * 10 + (text_[at_++] - u'0');
      digits = true;
    }
    if (!digits) {
      // Goes back to before the sign, so that a lone "-" is not consumed.
      at_ = start;
      failed_ = true;
      return std::nullopt;
    }
    return negative ? -value : value;
  }
  template <class Field>
  void Read(Field& field) {
    // A missing value leaves the field as it was; callers therefore set their defaults before they
    // read.
    if (const std::optional<std::int64_t> value = Value()) field = static_cast<Field>(*value);
  }
  // A count, one separator and the units, which end at a NUL; the field keeps its text when there is no count.
  void Counted(std::u16string& field) {
    const std::optional<std::int64_t> count = Value();
    if (!count || *count == 0) {
      if (count) field.clear();
      return;
    }
    // Steps over the one separator, not over all blanks, since the text may begin with blanks of
    // its own.
    ++at_;
    // A negative count is taken as 0, and one that is too large as what is left: count 99 with 5
    // units left takes 5.
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(*count, 0)),
                                                     at_ < text_.size() ? text_.size() - at_ : 0);
    // The step over the separator may have passed the end, and substr throws for a start beyond
    // it.
    const std::u16string_view units = text_.substr(std::min(at_, text_.size()), length);
    field = std::u16string(units.substr(0, units.find(u'\0')));
    // Moves by the full count even if a NUL cut the text short, so the next value is read from its
    // proper place.
    at_ += length;
  }

 private:
  static bool IsBlank(char16_t unit) { return unit == u' ' || (unit >= u'\t' && unit <= u'\r'); }
  std::u16string_view text_;
  std::size_t& at_;
  bool failed_ = false;
};

// The literal zeros hold the places that ReadSummary reads into its reserved variable; dropping
// one would shift the values behind it.
void WriteSummary(const serverGameSummary_s& s, PayloadWriter& out) {
  for (const std::int64_t value : {std::int64_t{s.formatWritten},
                                   std::int64_t{s.year},
                                   std::int64_t{s.month},
                                   std::int64_t{s.day},
                                   std::int64_t{s.lastTurn},
                                   std::int64_t{s.sideToMove},
                                   std::int64_t{s.turn},
                                   std::int64_t{s.campaign},
                                   std::int64_t{0},
                                   std::int64_t{0},
                                   std::int64_t{s.axisPoints},
                                   std::int64_t{s.sovietPoints},
                                   std::int64_t{0},
                                   std::int64_t{s.pointMargin},
                                   std::int64_t{0},
                                   std::int64_t{s.initiativeSide},
                                   std::int64_t{s.highWaterMark},
                                   std::int64_t{s.suddenVictoryPoints},
                                   std::int64_t{s.started},
                                   std::int64_t{s.normalMapMode},
                                   std::int64_t{s.modifiedData},
                                   std::int64_t{s.dataLevel},
                                   std::int64_t{s.gameOver},
                                   std::int64_t{s.victoryLevel}}) {
    out.Value(value);
  }
}

// Each format adds values at the end; those that a payload's format lacks stay 0.
void ReadSummary(serverGameSummary_s& s, PayloadReader& in) {
  // Cleared first because started is 1 by default, and a format 0 payload does not carry it.
  s.started = s.normalMapMode = 0;
  s.modifiedData = 0;
  s.dataLevel = s.gameOver = s.victoryLevel = 0;
  in.Read(s.formatRead);
  if (s.formatRead < 0) return;
  std::int16_t reserved = 0;
  for (std::int16_t* field : {&s.year, &s.month, &s.day, &s.lastTurn, &s.sideToMove, &s.turn, &s.campaign, &reserved,
                              &reserved, &s.axisPoints, &s.sovietPoints, &reserved, &s.pointMargin, &reserved,
                              &s.initiativeSide, &s.highWaterMark, &s.suddenVictoryPoints}) {
    in.Read(*field);
  }
  // A format 1 payload ends after started, format 2 adds normalMapMode, and format 3 the last four
  // values.
  if (s.formatRead >= 1) in.Read(s.started);
  if (s.formatRead >= 2) in.Read(s.normalMapMode);
  if (s.formatRead < 3) return;
  in.Read(s.modifiedData);
  in.Read(s.dataLevel);
  in.Read(s.gameOver);
  in.Read(s.victoryLevel);
}

void WriteMessage(const serverMessage_s& message, PayloadWriter& out) {
  // The message's own format number; ReadServerMessages skips a message where it is negative.
  out.Value(0);
  out.Value(message.time);
  out.Counted(message.author);
  out.Counted(message.text);
  out.Counted(message.spareTexts[0]);
  out.Counted(message.spareTexts[1]);
  out.Value(message.turn);
  out.Value(message.flag);
}

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

void ChallengeGui::Clear() {
  title.clear();
  players.clear();
  passwordField.clear();
}

void ChallengeGui::FillFromGameRecord(const game_s& game) {
  title = ToWide(FieldText(game.scenarioName));
  players.clear();
  serverRecord = nullptr;
  payloadFormat = 0;
  summary = {};
  summary.year = game.year;
  summary.month = game.month;
  summary.day = game.day;
  summary.turn = game.turn;
  summary.sideToMove = game.side;
  summary.campaign = game.IsCampaign() ? 1 : 0;
  summary.lastTurn = game.lastTurn;
  summary.started = 1;
  summary.normalMapMode = game.mapMode == MapMode::AirPlanning ? 1 : 0;
  summary.modifiedData = game.ModifiedDataMask();
  summary.dataLevel = kSummaryDataLevel;
  summary.gameOver = game.gameOver ? 1 : 0;
  options = gDefaultGameOptions;
}

void InstanceGui::FillFromGameRecord(const game_s& game) {
  // The base call must come first, as it sets the options to those of the next game.
  ChallengeGui::FillFromGameRecord(game);
  options = game.options;
}

// Everything is reset before reading, because a payload that ends early leaves the remaining
// fields untouched, and they would still show the game read before.
void ChallengeGui::FillFromServerGame(const ServerGame& game) {
  Clear();
  payloadFormat = 0;
  options = {};
  summary = {};
  ReadMiscData(game);
}

void ChallengeGui::ReadMiscData(const ServerGame& game) {
  // Keeps a pointer and no copy, so the record must outlive its use through this object.
  serverRecord = &game;
  std::size_t position = 0;
  PayloadReader in(game.miscData, position);
  in.Read(payloadFormat);
  // With a negative format the options, password and summary are passed over.
  if (payloadFormat >= 0) {
    auto* values = reinterpret_cast<std::int32_t*>(options.data());
    for (int index = 0; index < kOptionValues; ++index) in.Read(values[index]);
    in.Counted(passwordField);
    ReadSummary(summary, in);
  }
  // When the return screen is the map, the messages already in gServerMessages stay.
  if (gReturnScreen != kWindowMap) ReadServerMessages(game.miscData, position);
  title = game.title;
  players = game.players;
}

// Brings the summary up to date from the running game before writing it. Campaigns fill the margin
// and initiative fields, other scenarios the two point totals; the victory level stays 0 until the
// game is over.
void ChallengeGui::WriteMiscData(std::u16string& out) {
  summary.started = 1;
  if (summary.campaign != 0) {
    summary.initiativeSide = gVictoryConditions.initiativePlayer;
    summary.highWaterMark = gVictoryConditions.axisHighWaterMark;
    summary.suddenVictoryPoints = static_cast<std::int16_t>(CurrentVictoryTarget());
    summary.pointMargin = static_cast<std::int16_t>(VictoryPointMargin());
    summary.victoryLevel = static_cast<std::int16_t>(gGame.gameOver ? FinalVictoryLevel() : 0);
  } else {
    VpCalculator score;
    score.ComputeVictoryPoints();
    const int axis = score.victoryPoints[kSideAxis];
    const int soviet = score.victoryPoints[kSideSoviet];
    // Totals below zero are sent as 0, while the victory level comes from the unclamped ones: with
    // -20 and 35 the summary holds 0 and 35, but the level is judged on -20 and 35.
    summary.axisPoints = static_cast<std::int16_t>(std::max(axis, 0));
    summary.sovietPoints = static_cast<std::int16_t>(std::max(soviet, 0));
    summary.victoryLevel = static_cast<std::int16_t>(gGame.gameOver ? VictoryLevelFromPoints(axis, soviet) : 0);
  }
  out.clear();
  PayloadWriter writer(out);
  writer.Value(payloadFormat);
  const auto* values = reinterpret_cast<const std::int32_t*>(options.data());
  for (int index = 0; index < kOptionValues; ++index) writer.Value(values[index]);
  // The password's place is written as an empty text, which makes the reader clear its field.
  writer.Counted(u"");
  WriteSummary(summary, writer);
}

void WriteServerMessages(std::u16string& out) {
  PayloadWriter writer(out);
  // The count must equal the messages that follow, since the reader relies on it to find where
  // they end.
  const int count = std::min(gServerMessages.size(), kMessagesWritten);
  writer.Value(0);
  writer.Value(count);
  for (int index = 0; index < count; ++index) WriteMessage(gServerMessages[index], writer);
}

// Its own reader starts without a failure, yet the position still stands at the value that stopped
// the earlier one. A payload broken off in its options thus ends with an empty list.
void ReadServerMessages(std::u16string_view text, std::size_t& position) {
  PayloadReader in(text, position);
  // A payload that ends before its messages has none: the list must not keep those of the payload read before it.
  if (in.Value().value_or(0) < 0) return;
  const std::optional<std::int64_t> announced = in.Value();
  // Clamped before the cast, so a wild count cannot size the list: 1000 gives 256 and -3 gives 0.
  const int count = static_cast<int>(std::clamp<std::int64_t>(announced.value_or(0), 0, kMessagesRead));
  gServerMessages.assign(count, serverMessage_s{});
  for (serverMessage_s& message : gServerMessages) {
    const std::optional<std::int64_t> format = in.Value();
    if (!format || *format < 0) continue;
    in.Read(message.time);
    in.Counted(message.author);
    in.Counted(message.text);
    in.Counted(message.spareTexts[0]);
    in.Counted(message.spareTexts[1]);
    in.Read(message.turn);
    // Read in full width and then reduced to 0 or 1, so that narrowing cannot turn a nonzero flag
    // into 0.
    std::int32_t flag = 0;
    in.Read(flag);
    message.flag = flag != 0 ? 1 : 0;
  }
}

serverMessage_s MakeServerMessage(std::u16string_view author, std::u16string_view text, int turn) {
  serverMessage_s message;
  message.time = Now();
  message.author = author;
  message.text = text;
  message.turn = turn;
  message.flag = 1;
  return message;
}

// The author's name is the key. A changed message keeps its place and turn and gets a new time; an
// empty text for an author without a message does nothing.
void SetOwnChallengeMessage(std::u16string_view author, std::u16string_view text) {
  const auto own = std::ranges::find(gServerMessages, author, &serverMessage_s::author);
  if (own == gServerMessages.end()) {
    if (!text.empty()) gServerMessages.push_back(MakeServerMessage(author, text, 0));
  } else if (text.empty()) {
    gServerMessages.erase(own);
  } else {
    own->text = text;
    own->time = Now();
  }
}

void AddTurnMessage(std::u16string_view text) {
  if (text.empty()) return;
  const std::u16string& author = gServerAccount.userName;
  // Author and turn must both match, so messages from earlier turns or by the other players do not
  // use up the limit.
  const auto thisTurn = std::ranges::count_if(gServerMessages, [&author](const serverMessage_s& message) {
    return message.author == author && message.turn == gGame.turn;
  });
  if (thisTurn >= 2) gServerMessages.pop_back();
  gServerMessages.push_back(MakeServerMessage(author, text, gGame.turn));
}

}  // namespace qv
