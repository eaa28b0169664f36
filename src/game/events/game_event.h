#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/object_code.h"
#include "game/data/table.h"

namespace qv {

class ByteReader;
class ByteWriter;

// When an event is tested. Only the three logistics phases and the scenario load are ever run.
enum class EventCheckPhase : std::int32_t {
  Instant,
  TurnStart,
  AxisTurnStart,
  SovietTurnStart,
  LogisticsStart,
  AxisLogisticsStart,
  SovietLogisticsStart,
  ScenarioLoad,
  CityCapture,
  AirPlanning,
  AirExecution,
};

enum class EventValueKind : std::uint8_t { Number, Text, Flag };

enum class ConditionOperator : std::uint8_t {
  Equal,
  NotEqual,
  Greater,
  Less,
  AtLeast,
  AtMost,
  Contains,
  True,
  False,
};

// The die forms use a draw from 1 to the value in its place.
enum class ActionOperator : std::uint8_t {
  Set,
  Add,
  Subtract,
  Multiply,
  Divide,
  Percent,
  SetDie,
  AddDie,
  SubtractDie,
  MultiplyDie,
  DivideDie,
  PercentDie,
};

// The bits of gameEvent_s::evVisible.
inline constexpr int kEventVisibleToAxis = 1;
inline constexpr int kEventVisibleToSoviets = 2;
inline constexpr int kEventReadByAxis = 8;
inline constexpr int kEventReadBySoviets = 16;

struct eventCondition_s {
  std::int32_t objectCode = 0;
  std::u16string objectName;  // when not empty, names the object in place of the code's id
  std::int32_t attribute = 0;
  EventValueKind valueKind = EventValueKind::Number;
  ConditionOperator op = ConditionOperator::Equal;
  std::int32_t value = 0;
  std::u16string valueText;
  std::uint8_t joinOr = 0;           // 1 starts a new OR group; anything else joins with AND
  std::uint8_t randomValue = 0;      // compare a draw from 1 to the value
  std::uint8_t randomAttribute = 0;  // compare a draw from 1 to the attribute

  friend bool operator==(const eventCondition_s&, const eventCondition_s&) = default;
};

struct eventAction_s {
  std::int32_t objectCode = 0;
  std::u16string objectName;  // a tag or an object
  std::int32_t attribute = 0;
  EventValueKind valueKind = EventValueKind::Number;
  ActionOperator op = ActionOperator::Set;
  std::int32_t value = 0;
  std::u16string valueText;

  friend bool operator==(const eventAction_s&, const eventAction_s&) = default;
};

struct eventActionSet_s {
  std::vector<eventAction_s> actions;
  std::uint8_t flag = 0;

  friend bool operator==(const eventActionSet_s&, const eventActionSet_s&) = default;
};

// A scripted event of the scenario. The `ev` fields are spelt as their CSV columns are.
struct gameEvent_s {
  std::u16string title;
  std::u16string text;
  std::int32_t id = 0;  // the author's own number
  std::int32_t evSpare = 0;
  std::int32_t evYear = 0;  // 0: no start date
  std::int32_t evMonth = 0;
  std::int32_t evDay = 0;
  std::int32_t evYearExpire = 0;  // 0: never expires
  std::int32_t evMonthExpire = 0;
  std::int32_t evDayExpire = 0;
  std::int32_t evTurnHappend = 0;  // of its last run; negative when a one-time event failed its roll
  std::u16string evImage;
  std::vector<eventCondition_s> conditions;
  std::vector<eventActionSet_s> actionSets = std::vector<eventActionSet_s>(1);  // only the first is carried out
  EventCheckPhase checkPhase = EventCheckPhase::Instant;
  std::uint8_t evActive = 0;
  std::int32_t evProbabilty = 0;  // percent; 0: no roll
  std::int32_t evVisible = 0;
  std::int32_t evReccur = 0;  // turns between runs; 0: one-time
  std::int32_t evTagID = 0;
  std::u16string legacyTagText;  // from old saves, until it is turned into a tag
  std::int32_t legacyTagValue = 0;

  bool HasStartDate() const { return evYear > 0 && evMonth > 0 && evDay > 0; }

  friend bool operator==(const gameEvent_s&, const gameEvent_s&) = default;
};

// Record 0 is a real event.
extern Vector<gameEvent_s> gGameEvents;
// The event being run, edited or shown.
extern int gCurrentEventIndex;

// Empties an event, all but evSpare.
void ResetGameEvent(gameEvent_s& event);
// Whether the side in play may see an event and has not read it, be it one that has happened or not.
bool IsEventUnreadForSide(const gameEvent_s& event);

// One element of the save block. Reading takes every format.
void SerializeGameEvent(const gameEvent_s& event, ByteWriter& out);
// The size of the form that SerializeGameEvent writes.
int GameEventByteSize(const gameEvent_s& event);
void ReadGameEvents(gameEvent_s& event, ByteReader& in);

}  // namespace qv
