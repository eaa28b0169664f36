// The field buttons of the event editor's rows and the pickers that they open.

#include <string>
#include <type_traits>

#include "engine/dialogs/prompts.h"
#include "engine/gui/panels.h"
#include "game/events/event_attributes.h"
#include "game/events/event_editing.h"
#include "game/state/screen.h"
#include "ui/editor/event_editor.h"
#include "ui/editor/event_editor_state.h"

namespace qv {
namespace {

constexpr int kLongestObjectName = 40;
constexpr int kLongestImageName = 256;

// Each handler below that gets past its early returns ends here, even when nothing was stored, so
// the window is redrawn with the picker's new state or the new value.
void Refresh() { InvalidateWindow(gCurrentScreen); }

// Nothing is checked here: 30,002 with base 30,000 gives row 2, and a number without a row is kept
// too. ConditionIn turns that into null when the row is looked up.
void RememberCondition(int buttonId, int base) { gEventEditor.condition = buttonId - base; }

// An action's buttons carry its index times ten plus its set.
void RememberAction(int buttonId, int base) {
  // With base 20,000, button 20,031 gives position 31: set 1, action 3. The single digit for the
  // set leaves room for sets 0 to 9 only.
  const int position = buttonId - base;
  gEventEditor.actionSet = position % 10;
  gEventEditor.action = position / 10;
}

ConditionPlace CurrentConditionPlace() { return {gEventEditor.condition}; }
ActionPlace CurrentActionPlace() { return {gEventEditor.actionSet, gEventEditor.action}; }

// The first click opens the picker for the row, the second stores the entry and closes it.
template <class Remember, class Store>
void TwoClickPick(bool& open, int buttonId, Remember remember, Store store) {
  // `open` is the picker's own flag in gEventEditor.pickers, and it alone decides what an id
  // means. With the attribute base, 10,003 is row 3 while the picker is closed and entry 3 while
  // it is open. The row has to outlive the first click, so it is kept in gEventEditor.
  if (!open) {
    remember(buttonId);
    open = true;
  } else {
    store(buttonId);
    // The picker closes even if `store` found no row or refused the entry.
    open = false;
  }
  Refresh();
}

}  // namespace

namespace {

// The row at a place of an event, as constant as the event.
template <class Event>
auto* ConditionIn(Event* event, int condition) {
  using Row = std::conditional_t<std::is_const_v<Event>, const eventCondition_s, eventCondition_s>;
  // The remembered row can outlast the row itself, for instance after a deletion or a change of
  // event, so the index is checked at every lookup. The cast gives both returns the same pointer
  // type, which the deduced return type needs.
  if (event == nullptr || condition < 0 || condition >= std::ssize(event->conditions))
    return static_cast<Row*>(nullptr);
  return &event->conditions[condition];
}

template <class Event>
auto* ActionIn(Event* event, int set, int action) {
  using Row = std::conditional_t<std::is_const_v<Event>, const eventAction_s, eventAction_s>;
  // The set must be checked before its actions are reached, since the action's range depends on
  // that set's own table.
  if (event == nullptr || set < 0 || set >= std::ssize(event->actionSets)) return static_cast<Row*>(nullptr);
  auto& actions = event->actionSets[set].actions;
  if (action < 0 || action >= std::ssize(actions)) return static_cast<Row*>(nullptr);
  return &actions[action];
}

}  // namespace

eventCondition_s* ConditionPlace::In(gameEvent_s* event) const { return ConditionIn(event, condition); }
const eventCondition_s* ConditionPlace::In(const gameEvent_s* event) const { return ConditionIn(event, condition); }
eventAction_s* ActionPlace::In(gameEvent_s* event) const { return ActionIn(event, set, action); }
const eventAction_s* ActionPlace::In(const gameEvent_s* event) const { return ActionIn(event, set, action); }

// The row is looked up afresh at each call from the remembered numbers, so no pointer is held from
// one click to the next.
eventCondition_s* CurrentEventCondition() { return CurrentConditionPlace().In(CurrentGameEvent()); }
eventAction_s* CurrentEventAction() { return CurrentActionPlace().In(CurrentGameEvent()); }

void PickConditionObjectType(int buttonId) {
  TwoClickPick(
      gEventEditor.pickers.conditionObject, buttonId, [](int id) { RememberCondition(id, event_button::kObjectType); },
      [](int id) {
        if (eventCondition_s* condition = CurrentEventCondition())
          SetConditionObjectType(*condition, id - event_button::kObjectType);
      });
}

void PickConditionAttribute(int buttonId) {
  TwoClickPick(
      gEventEditor.pickers.conditionAttribute, buttonId,
      [](int id) { RememberCondition(id, event_button::kAttribute); },
      [](int id) {
        const auto rows = EventAttributes();
        // An entry's id is its index in EventAttributes() plus the base, so 10,005 picks rows[5].
        // Ids outside the table store nothing.
        const int row = id - event_button::kAttribute;
        eventCondition_s* condition = CurrentEventCondition();
        if (condition != nullptr && row >= 0 && row < static_cast<int>(rows.size())) {
          SetConditionAttribute(*condition, rows[row]);
        }
      });
}

void PickConditionOperator(int buttonId) {
  TwoClickPick(
      gEventEditor.pickers.conditionOperator, buttonId, [](int id) { RememberCondition(id, event_button::kOperator); },
      [](int id) {
        if (eventCondition_s* condition = CurrentEventCondition()) {
          // The entries count from kAttribute, though the row's button that opened the picker
          // counts from kOperator: 40,002 opens it for row 2, then 10,001 stores operator 1. The
          // action operators below use kOperator for both.
          condition->op = static_cast<ConditionOperator>(id - event_button::kAttribute);
        }
      });
}

void PickActionObjectType(int buttonId) {
  TwoClickPick(
      gEventEditor.pickers.actionObject, buttonId, [](int id) { RememberAction(id, event_button::kObjectType); },
      [](int id) {
        if (eventAction_s* action = CurrentEventAction()) SetActionObjectType(*action, id - event_button::kObjectType);
      });
}

void PickActionAttribute(int buttonId) {
  TwoClickPick(
      gEventEditor.pickers.actionAttribute, buttonId, [](int id) { RememberAction(id, event_button::kAttribute); },
      [](int id) {
        const auto rows = EventAttributes();
        const int row = id - event_button::kAttribute;
        eventAction_s* action = CurrentEventAction();
        if (action != nullptr && row >= 0 && row < static_cast<int>(rows.size()))
          SetActionAttribute(*action, rows[row]);
      });
}

void PickActionOperator(int buttonId) {
  TwoClickPick(
      gEventEditor.pickers.actionOperator, buttonId, [](int id) { RememberAction(id, event_button::kOperator); },
      [](int id) {
        if (eventAction_s* action = CurrentEventAction()) {
          action->op = static_cast<ActionOperator>(id - event_button::kOperator);
        }
      });
}

void PickCheckPhase(int buttonId) {
  // The phase belongs to the whole event, so there is no row to remember. Entries count from
  // kEvent: 102 stores phase 2.
  TwoClickPick(
      gEventEditor.pickers.checkPhase, buttonId, [](int) {},
      [](int id) {
        if (gameEvent_s* event = CurrentGameEvent())
          event->checkPhase = static_cast<EventCheckPhase>(id - event_button::kEvent);
        gEventEditor.scrollToCurrent = true;
      });
}

namespace {

// About the row at `place` of the current event; the answer goes into that row of the event asked about, where it now
// stands.
template <class Place>
void PromptObjectId(Place place) {
  // The event is taken before the question, because the current event may be another one by the
  // time the answer comes.
  std::optional<AskedEvent> asked = TakeCurrentEvent();
  // Checked on the event as taken, so no question is asked about a row that does not exist.
  if (!asked || place.In(&asked->asked()) == nullptr) return;
  // Declared after `asked`, to which it keeps a pointer, and before the prompt, so that it hears
  // of rows moved while the prompt is open.
  const AskedRow askedRow(*asked, place);
  const std::optional<int> id = PromptEventNumber(u"Enter object ID");
  // Get() is called only after the answer, when the row may have moved or gone. Escape gives no id
  // and the row keeps its own; an id of 0 is an answer and is stored.
  if (auto* row = id ? askedRow.Get() : nullptr) SetObjectId(*row, *id);
}

template <class Place>
void PromptObjectName(Place place) {
  std::optional<AskedEvent> asked = TakeCurrentEvent();
  const auto* rowAsAsked = asked ? place.In(&asked->asked()) : nullptr;
  if (rowAsAsked == nullptr) return;
  const AskedRow askedRow(*asked, place);
  // A copy to edit: the row itself changes only once the prompt has returned and the row is found
  // again.
  std::u16string name = rowAsAsked->objectName;
  PromptWideText(name, kLongestObjectName, u"Enter name for the object");
  if (auto* row = askedRow.Get()) row->objectName = std::move(name);
}

}  // namespace

void PromptConditionObjectId(int buttonId) {
  RememberCondition(buttonId, event_button::kObjectId);
  // The place is passed by value after the row is remembered. A click behind the open prompt may
  // change gEventEditor.condition, but not the row this question is about.
  PromptObjectId(CurrentConditionPlace());
  Refresh();
}

void PromptActionObjectId(int buttonId) {
  RememberAction(buttonId, event_button::kObjectId);
  PromptObjectId(CurrentActionPlace());
  Refresh();
}

void PromptConditionObjectName(int buttonId) {
  RememberCondition(buttonId, event_button::kObjectName);
  PromptObjectName(CurrentConditionPlace());
  Refresh();
}

void PromptActionObjectName(int buttonId) {
  RememberAction(buttonId, event_button::kObjectName);
  PromptObjectName(CurrentActionPlace());
  Refresh();
}

void AddGameEventRecord() {
  gameEvent_s event;
  ResetGameEvent(event);
  // Appending leaves the indexes of the existing events as they were, and gCurrentEventIndex is
  // not changed here.
  gGameEvents.push_back(std::move(event));
  Refresh();
}

void PromptEventImage() {
  const std::optional<AskedEvent> asked = TakeCurrentEvent();
  if (!asked) return;
  std::u16string image = asked->asked().evImage;
  PromptEventText(image, kLongestImageName, u"Enter name for the image");
  // After Escape `image` still holds the old name, so storing it changes nothing. If the event is
  // gone or was changed meanwhile, the answer is dropped.
  if (gameEvent_s* event = EventStillThere(*asked)) event->evImage = std::move(image);
  Refresh();
}

}  // namespace qv
