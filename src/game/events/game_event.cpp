/*
 * Holds the events and converts one at a time to and from the versioned byte form of the save.
 * Writing uses the newest format only, while reading accepts older ones and leaves the fields they
 * lack at their defaults. The writer, the reader and GameEventByteSize each depend on the same
 * layout, so a new field means a new format number and a change in all three.
 */
#include "game/events/game_event.h"

#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/save/byte_stream.h"

namespace qv {

Vector<gameEvent_s> gGameEvents;
int gCurrentEventIndex = 0;

namespace {

// The formats of the stored form, by what each brought.
constexpr int kFirstFormat = 1;
constexpr int kFormatWithProbability = 2;
constexpr int kFormatWithTagText = 3;
constexpr int kFormatWithRandomValue = 4;
constexpr int kFormatWithRandomAttribute = 5;
constexpr int kFormatWithTagId = 6;
constexpr int kCurrentFormat = kFormatWithTagId;

// In bytes, with empty texts and in the first format.
constexpr std::size_t kSmallestAction = 22;
// An action takes 14 bytes for its numbers and 4 for the length of each of its two texts; a
// condition adds joinOr. The two random bytes came with later formats, so counting them would
// overstate an old condition.
constexpr std::size_t kSmallestCondition = 23;
constexpr std::size_t kSmallestActionSet = 5;

// A condition begins with the fields of an action.
template <class Clause>
void WriteClause(const Clause& clause, ByteWriter& out) {
  const FieldWriter write{out};
  write(clause.objectCode);
  out.WriteText(clause.objectName);
  write(clause.attribute, clause.valueKind, clause.op, clause.value);
  out.WriteText(clause.valueText);
}

template <class Clause>
void ReadClause(Clause& clause, ByteReader& in) {
  const FieldReader read{in};
  read(clause.objectCode);
  clause.objectName = in.ReadText();
  read(clause.attribute, clause.valueKind, clause.op, clause.value);
  clause.valueText = in.ReadText();
}

// One list of fields serves both directions, which keeps writing and reading in the same order.
// Event is const when writing.
template <class Event, class Transfer>
void TransferIdAndDates(Event& event, Transfer transfer) {
  transfer(event.id, event.evSpare, event.evYear, event.evMonth, event.evDay, event.evYearExpire, event.evMonthExpire,
           event.evDayExpire, event.evTurnHappend);
}

void ReadCondition(eventCondition_s& condition, int format, ByteReader& in) {
  const FieldReader read{in};
  ReadClause(condition, in);
  read(condition.joinOr);
  if (format >= kFormatWithRandomValue) read(condition.randomValue);
  if (format >= kFormatWithRandomAttribute) read(condition.randomAttribute);
}

void ReadActionSet(eventActionSet_s& set, ByteReader& in) {
  set.actions.resize(in.ReadCount(kSmallestAction));
  for (eventAction_s& action : set.actions) ReadClause(action, in);
  set.flag = in.Read<std::uint8_t>();
}

}  // namespace

void ResetGameEvent(gameEvent_s& event) {
  const std::int32_t spare = event.evSpare;
  // The defaults include one empty action set, so actionSets does not end up empty.
  event = {};
  event.evSpare = spare;
}

bool IsEventUnreadForSide(const gameEvent_s& event) {
  if (!IsPlayingSide(gGame.side)) return false;
  const bool axis = gGame.side == kSideAxis;
  const int visible = axis ? kEventVisibleToAxis : kEventVisibleToSoviets;
  const int read = axis ? kEventReadByAxis : kEventReadBySoviets;
  // Equality asks for two things at once: the visible bit set and the read bit clear. For the Axis
  // the mask is 9, so evVisible 3 gives 1 and is unread, 11 gives 9 and is read, and 2 gives 0 and
  // is hidden.
  return (event.evVisible & (visible | read)) == visible;
}

void SerializeGameEvent(const gameEvent_s& event, ByteWriter& out) {
  const FieldWriter write{out};
  out.Write<std::int32_t>(kCurrentFormat);
  out.WriteText(event.title);
  out.WriteText(event.text);
  TransferIdAndDates(event, write);
  out.WriteText(event.evImage);

  out.Write<std::int32_t>(static_cast<int>(event.conditions.size()));
  for (const eventCondition_s& condition : event.conditions) {
    WriteClause(condition, out);
    write(condition.joinOr, condition.randomValue, condition.randomAttribute);
  }
  out.Write<std::int32_t>(static_cast<int>(event.actionSets.size()));
  for (const eventActionSet_s& set : event.actionSets) {
    out.Write<std::int32_t>(static_cast<int>(set.actions.size()));
    for (const eventAction_s& action : set.actions) WriteClause(action, out);
    write(set.flag);
  }
  write(event.checkPhase, event.evActive, event.evProbabilty, event.evVisible, event.evReccur, event.evTagID);
}

int GameEventByteSize(const gameEvent_s& event) {
  // Fixed fields before and after the conditions and action sets, of the form that SerializeGameEvent writes.
  constexpr int kHead = 60, kTail = 21, kCondition = 25, kActionSet = 5, kAction = 22;
  const auto textBytes = [](const std::u16string& text) { return 2 * static_cast<int>(text.size()); };
  // The 60 are the format, two counts, three text lengths and nine numbers at four bytes each; the
  // 21 are five more numbers and the active byte. An event without texts or conditions and with
  // one empty action set takes 60 + 21 + 5 = 86.
  int size = kHead + textBytes(event.title) + textBytes(event.text) + textBytes(event.evImage) + kTail;
  for (const eventCondition_s& condition : event.conditions) {
    size += kCondition + textBytes(condition.objectName) + textBytes(condition.valueText);
  }
  for (const eventActionSet_s& set : event.actionSets) {
    size += kActionSet;
    for (const eventAction_s& action : set.actions) {
      size += kAction + textBytes(action.objectName) + textBytes(action.valueText);
    }
  }
  return size;
}

void ReadGameEvents(gameEvent_s& event, ByteReader& in) {
  const FieldReader read{in};
  ResetGameEvent(event);
  const int format = in.Read<std::int32_t>();
  // A format below the first leaves the event emptied and reads no further.
  if (format < kFirstFormat) return;

  event.title = in.ReadText();
  event.text = in.ReadText();
  TransferIdAndDates(event, read);
  event.evImage = in.ReadText();
  event.conditions.resize(in.ReadCount(kSmallestCondition));
  for (eventCondition_s& condition : event.conditions) ReadCondition(condition, format, in);
  event.actionSets.resize(in.ReadCount(kSmallestActionSet));
  for (eventActionSet_s& set : event.actionSets) ReadActionSet(set, in);
  read(event.checkPhase, event.evActive);

  // Events of the first format keep 0 in all three: no roll, visible to neither side, one-time.
  if (format >= kFormatWithProbability) read(event.evProbabilty, event.evVisible, event.evReccur);
  // Formats 3 to 5 hold a text and a value where format 6 holds the tag id; formats 1 and 2 have
  // neither.
  if (format >= kFormatWithTagId) {
    read(event.evTagID);
  } else if (format >= kFormatWithTagText) {
    event.legacyTagText = in.ReadText();
    read(event.legacyTagValue);
  }
}

}  // namespace qv
