// The field buttons of the event editor's rows and the pickers that they open.

#include <string>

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

void Refresh() { InvalidateWindow(gCurrentScreen); }

void RememberCondition(int buttonId, int base) { gEventEditor.condition = buttonId - base; }

// An action's buttons carry its index times ten plus its set.
void RememberAction(int buttonId, int base) {
  const int position = buttonId - base;
  gEventEditor.actionSet = position % 10;
  gEventEditor.action = position / 10;
}

// The first click opens the picker for the row, the second stores the entry and closes it.
template <class Remember, class Store>
void TwoClickPick(bool& open, int buttonId, Remember remember, Store store) {
  if (!open) {
    remember(buttonId);
    open = true;
  } else {
    store(buttonId);
    open = false;
  }
  Refresh();
}

}  // namespace

eventCondition_s* CurrentEventCondition() {
  gameEvent_s* event = CurrentGameEvent();
  if (event == nullptr || gEventEditor.condition < 0 ||
      gEventEditor.condition >= static_cast<int>(event->conditions.size())) {
    return nullptr;
  }
  return &event->conditions[gEventEditor.condition];
}

eventAction_s* CurrentEventAction() {
  gameEvent_s* event = CurrentGameEvent();
  if (event == nullptr || gEventEditor.actionSet < 0 ||
      gEventEditor.actionSet >= static_cast<int>(event->actionSets.size())) {
    return nullptr;
  }
  auto& actions = event->actionSets[gEventEditor.actionSet].actions;
  if (gEventEditor.action < 0 || gEventEditor.action >= static_cast<int>(actions.size())) return nullptr;
  return &actions[gEventEditor.action];
}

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
  TwoClickPick(
      gEventEditor.pickers.checkPhase, buttonId, [](int) {},
      [](int id) {
        if (gameEvent_s* event = CurrentGameEvent())
          event->checkPhase = static_cast<EventCheckPhase>(id - event_button::kEvent);
        gEventEditor.scrollToCurrent = true;
      });
}

namespace {

template <class Row>
void PromptObjectId(Row* row) {
  if (row == nullptr) return;
  SetObjectId(*row, PromptInteger(u"Enter object ID"));
}

template <class Row>
void PromptObjectName(Row* row) {
  if (row == nullptr) return;
  PromptWideText(row->objectName, kLongestObjectName, u"Enter name for the object");
}

}  // namespace

void PromptConditionObjectId(int buttonId) {
  RememberCondition(buttonId, event_button::kObjectId);
  PromptObjectId(CurrentEventCondition());
  Refresh();
}

void PromptActionObjectId(int buttonId) {
  RememberAction(buttonId, event_button::kObjectId);
  PromptObjectId(CurrentEventAction());
  Refresh();
}

void PromptConditionObjectName(int buttonId) {
  RememberCondition(buttonId, event_button::kObjectName);
  PromptObjectName(CurrentEventCondition());
  Refresh();
}

void PromptActionObjectName(int buttonId) {
  RememberAction(buttonId, event_button::kObjectName);
  PromptObjectName(CurrentEventAction());
  Refresh();
}

void AddGameEventRecord() {
  gameEvent_s event;
  ResetGameEvent(event);
  gGameEvents.push_back(std::move(event));
  Refresh();
}

void PromptEventImage() {
  gameEvent_s* event = CurrentGameEvent();
  if (event == nullptr) return;
  PromptEventText(event->evImage, kLongestImageName, u"Enter name for the image");
  Refresh();
}

}  // namespace qv
