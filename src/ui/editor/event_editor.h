#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/events/game_event.h"
#include "ui/editor/asked_record.h"

// The game event editor: a mode of the scenario editor's main screen that shows the event list on the right and the
// current event, with its conditions and actions, on the left. Every callback takes its button's id.

namespace qv {

// RunEventEditor, the build, is declared with the main screen that calls it.
void DrawEventEditor(int window);
// Leaves or enters the mode; the main screen's button and, in the mode, its exit.
void ToggleEventEditor();
// Also the unread-events window's list: ids from 100, from 100,100 (scrolling to it) and from 200,100.
void SelectGameEvent(int buttonId);

// Asks for a new text in place of `text`; Escape leaves it as it was.
void PromptEventText(std::u16string& text, int maximum, std::u16string_view question);
// Asks for a number; nothing after Escape, so that the field keeps its value.
std::optional<int> PromptEventNumber(std::u16string_view question);

// The event shown; null while there are no events.
gameEvent_s* CurrentGameEvent();
// Its condition and action that the last row button clicked was about; null when it has no such row.
eventCondition_s* CurrentEventCondition();
eventAction_s* CurrentEventAction();

// The event that a prompt asks about, as it was when asked. The editor stays live behind an open prompt, and a click
// there can insert, add or delete events, or add and delete rows, before the answer comes back: the answer is stored
// only into the event asked about, where INSERT and DELETE have moved it, and only while it is still as it was, but for
// the rows added and removed since (MoveEventRows).
using AskedEvent = AskedRecord<Vector<gameEvent_s>>;
// Nothing while there is no current event.
std::optional<AskedEvent> TakeCurrentEvent();
// Null when the event is gone, or no longer as it was asked about.
gameEvent_s* EventStillThere(const AskedEvent& asked);

// Where a row stands in its event. In() gives that row of an event; null for no event, or for a place it lacks.
// TableIn() is the table of an event that the row stands in (null for an action set the event lacks), and AtRow() the
// same place at another row of that table.
struct ConditionPlace {
  int condition = 0;
  eventCondition_s* In(gameEvent_s* event) const;
  const eventCondition_s* In(const gameEvent_s* event) const;
  const void* TableIn(const gameEvent_s& event) const { return &event.conditions; }
  int Row() const { return condition; }
  ConditionPlace AtRow(int row) const { return {row}; }
};
struct ActionPlace {
  int set = 0;
  int action = 0;
  eventAction_s* In(gameEvent_s* event) const;
  const eventAction_s* In(const gameEvent_s* event) const;
  const void* TableIn(const gameEvent_s& event) const {
    return set >= 0 && set < std::ssize(event.actionSets) ? &event.actionSets[set].actions : nullptr;
  }
  int Row() const { return action; }
  ActionPlace AtRow(int row) const { return {set, row}; }
};

// A row of the event that a prompt asks about. "[x]" and the add buttons change an event's rows beside the open
// prompt: they tell it where its row went (MoveEventRows), so the answer goes into that row where it now stands, and
// nowhere once the row itself was removed. It lives no longer than `event`.
template <class Place>
class AskedRow final : public AskedPlace {
 public:
  // The table is known by the event it stands in, wherever that event has moved: see On.
  AskedRow(const AskedEvent& event, Place place) : AskedPlace(nullptr, place.Row()), event_(&event), place_(place) {}
  AskedRow(const AskedRow&) = delete;
  AskedRow& operator=(const AskedRow&) = delete;
  ~AskedRow() override = default;

  // The row where it now stands, or null when it or its event is gone, or the event is no longer as it was asked
  // about.
  auto* Get() const { return gone() ? nullptr : place_.AtRow(static_cast<int>(index())).In(EventStillThere(*event_)); }

 private:
  bool On(const void* list) const override {
    return !event_->gone() && gGameEvents.contains(event_->index()) &&
           list == place_.TableIn(gGameEvents[event_->index()]);
  }
  bool Intact() const override { return Get() != nullptr; }
  // The event asked about takes its rows as they now stand itself.
  void Retake() override {}

  const AskedEvent* event_;
  Place place_;
};

// Runs `operation`, which adds or removes rows of `rows`, a table of the current event, and returns how (a
// RecordShift). The open prompts on that event and its rows learn where their rows went.
template <class Rows, class Operation>
void MoveEventRows(const Rows& rows, Operation&& operation) {
  MoveRecords(gGameEvents, [&] {
    MoveRecordsKnownAs(&rows, rows, std::forward<Operation>(operation));
    return RecordShift::None();
  });
}

// The field pickers: the first click on a row's field opens the list, the second, on an entry, stores it.
void PickConditionObjectType(int buttonId);
void PickConditionAttribute(int buttonId);
void PickConditionOperator(int buttonId);
void PickActionObjectType(int buttonId);
void PickActionAttribute(int buttonId);
void PickActionOperator(int buttonId);
void PickCheckPhase(int buttonId);
void PromptConditionObjectId(int buttonId);
void PromptActionObjectId(int buttonId);
void PromptConditionObjectName(int buttonId);
void PromptActionObjectName(int buttonId);
void AddGameEventRecord();
void PromptEventImage();

// The conditions and actions tables of the current event, each into the current element list.
void BuildEventConditionTable(int x, int y);
void BuildEventActionTable(int x, int y);
// The lines that follow an event in the list while the links are shown; `row`, the list's line, advances by one for
// each line added.
void BuildEventLinks(int index, int& row);

}  // namespace qv
