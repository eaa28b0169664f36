/*
 * Converts the whole list of game events to CSV text and back. A row holds a fixed block of event
 * columns, then its conditions, then its action sets with their actions, each introduced by a
 * marker because their number varies. One list of columns per record type is passed either a
 * writer or a reader, which keeps both directions in step. Loading replaces the entire list and
 * then rebuilds the tag index.
 */
#include "game/events/event_csv.h"

#include "engine/files/game_folder.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/events/game_event.h"
#include "game/events/tags.h"
#include "game/frontend.h"
#include "game/text/csv_text.h"
#include "platform/files/files.h"

namespace qv {
namespace {

constexpr std::u16string_view kFileName = u"GameEvents.csv";
constexpr std::u16string_view kHeadings =
    u"id,title,text,evYear,evMonth,evDay,evYearExpire,evMonthExpire,evDayExpire,evTurnHappend,evImage,checkPhase,"
    u"evActive,evProbabilty,evVisible,evReccur,evTagID,\r\n";
// Markers stand in a field of their own, and the reader decides by them whether another condition,
// set or action follows.
constexpr std::u16string_view kConditionMarker = u"<cnd>";
constexpr std::u16string_view kActionSetMarker = u"<actSet>";
constexpr std::u16string_view kActionMarker = u"<act>";

// These must match the number of fields in the column lists below: 17 for an event, 7 for an
// action, and 7 + 3 = 10 for a condition. A column added there needs its count raised here, and an
// event column also needs a heading.
constexpr int kEventColumns = 17;
constexpr int kConditionColumns = 10;
constexpr int kActionColumns = 7;
constexpr std::size_t kLongestEventText = 1535;

// The three lists of columns serve for writing and for reading.
template <class Event, class Transfer>
void EventColumns(Event& event, Transfer transfer) {
  // The order here is the file format. It must agree with the headings, and changing it makes
  // existing files load into the wrong fields.
  transfer(event.id, event.title, event.text, event.evYear, event.evMonth, event.evDay, event.evYearExpire,
           event.evMonthExpire, event.evDayExpire, event.evTurnHappend, event.evImage, event.checkPhase, event.evActive,
           event.evProbabilty, event.evVisible, event.evReccur, event.evTagID);
}

template <class Action, class Transfer>
void ActionColumns(Action& action, Transfer transfer) {
  transfer(action.objectCode, action.objectName, action.attribute, action.valueKind, action.op, action.value,
           action.valueText);
}

// A condition starts with the same seven columns as an action, so those are delegated and only its
// three extra fields are added.
template <class Condition, class Transfer>
void ConditionColumns(Condition& condition, Transfer transfer) {
  // The transfer object is passed by value, but its copies refer to the same row, so the second
  // call carries on where this one stopped.
  ActionColumns(condition, transfer);
  transfer(condition.joinOr, condition.randomValue, condition.randomAttribute);
}

struct ColumnWriter {
  std::u16string& row;

  // The fold over the comma operator runs from left to right, which keeps the fields in column
  // order. Strings go to the quoting overload, everything else to the number format.
  void operator()(const auto&... fields) const { (Write(fields), ...); }
  void Write(const std::u16string& text) const { Put(QuoteCsvField(text)); }
  void Write(const auto& number) const { Put(Format(u"%d", number)); }
  // Each field is followed by a comma, the last one included, just as the headings end with one.
  void Put(std::u16string_view field) const { row.append(field) += u','; }
};

struct ColumnReader {
  CsvRow& row;

  void operator()(auto&... fields) const { (Read(fields), ...); }
  void Read(std::u16string& text) const { text = row.NextText(); }
  template <class Number>
  void Read(Number& number) const {
    // The cast lets one overload fill integers and enumerations alike. It does not check the
    // range, so an enumeration can hold a number that has no enumerator.
    number = static_cast<Number>(row.NextNumber());
  }
};

void WriteGameEventCsvRow(const gameEvent_s& event, std::u16string& text) {
  const ColumnWriter write{text};
  EventColumns(event, write);
  for (const eventCondition_s& condition : event.conditions) {
    write.Put(kConditionMarker);
    ConditionColumns(condition, write);
  }
  for (const eventActionSet_s& set : event.actionSets) {
    write.Put(kActionSetMarker);
    write(set.flag);
    for (const eventAction_s& action : set.actions) {
      write.Put(kActionMarker);
      ActionColumns(action, write);
    }
  }
  text += u"\r\n";
}

// A condition or action that the row's end cuts short is dropped.
gameEvent_s ReadGameEventCsvRow(CsvRow& row) {
  const ColumnReader read{row};
  gameEvent_s event;
  EventColumns(event, read);
  // Resized only when too long, because resize would pad a shorter text with null characters.
  if (event.text.size() > kLongestEventText) event.text.resize(kLongestEventText);
  // SkipIf has to come first: it consumes the marker, so Remaining then counts only the fields
  // after it.
  while (row.SkipIf(kConditionMarker) && row.Remaining() >= kConditionColumns) {
    ConditionColumns(event.conditions.emplace_back(), read);
  }
  // Drops any sets that a new event starts out with, leaving just those read from the row.
  event.actionSets.clear();
  while (row.SkipIf(kActionSetMarker)) {
    eventActionSet_s& set = event.actionSets.emplace_back();
    read(set.flag);
    while (row.SkipIf(kActionMarker) && row.Remaining() >= kActionColumns) {
      ActionColumns(set.actions.emplace_back(), read);
    }
  }
  return event;
}

std::string EventsAsCsv() {
  // Without events not even the headings are produced. The file is then empty, and loading an
  // empty file leaves the events as they are.
  if (gGameEvents.empty()) return {};
  std::u16string text(kHeadings);
  for (const gameEvent_s& event : gGameEvents) WriteGameEventCsvRow(event, text);
  // The byte order mark lets spreadsheet programs recognise the text as UTF-8.
  return std::string(kByteOrderMark) + ToUtf8(text);
}

void ReplaceEvents(std::string_view csv) {
  gGameEvents.clear();
  for (CsvRow& row : ParseCsvRows(csv)) {
    // Rows with 17 or fewer fields are skipped, so a blank or truncated line does not become an
    // event.
    if (row.Remaining() > kEventColumns) gGameEvents.push_back(ReadGameEventCsvRow(row));
  }
  // Done after the loop, once the new list is complete.
  RebuildTagIndex(kObjectGameEvent);
}

}  // namespace

void WriteGameEventsCsv() {
  if (!gFrontend->ShowMessage(u"Save Game Events to CSV file?")) return;
  if (!platform::WriteTextFile(MakePath(Folder::Data, kFileName), EventsAsCsv())) {
    gFrontend->ShowMessageAndWait(Format(u"Could not write %s", kFileName));
  }
  gFrontend->InvalidateWindow(kWindowEditorMain);
}

bool ReadGameEventsCsv() {
  if (!gFrontend->ShowMessage(u"Load Game Events from CSV file?")) return false;
  // A file that cannot be read becomes an empty string, so one check below covers both a missing
  // and an empty file.
  const std::string csv = platform::ReadTextFile(MakePath(Folder::Data, kFileName)).value_or("");
  if (!csv.empty()) ReplaceEvents(csv);
  gFrontend->InvalidateWindow(kWindowEditorMain);
  return !csv.empty();
}

}  // namespace qv
