// The conditions and actions tables of the event editor, their row and value editors, and the links between events.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/events/conditions.h"
#include "game/events/event_attributes.h"
#include "game/events/event_editing.h"
#include "game/events/event_names.h"
#include "game/events/event_objects.h"
#include "game/events/tags.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/turn/economy/production.h"
#include "ui/editor/event_editor.h"
#include "ui/editor/event_editor_state.h"
#include "ui/editor/tag_picker_view.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Line height of both tables and of the pickers. Rows are placed by adding it to a running y, and
// a table's scrolled part starts at y + 34, which is two of these under its top, so a change here
// has to be carried into that number too.
constexpr int kRow = 17;
// Upper bound for the object type codes that a picker offers, counting from 0. Codes 0 to 26 index
// gEventObjectTypeNames, so a new type needs both a name there and a higher count here.
constexpr int kObjectTypeCodes = 27;
constexpr int kConditionOperatorCount = 9;
constexpr int kActionOperatorCount = 12;
constexpr Color kHeaderBand = 0x66222222;
constexpr Color kTrueColor = 0xFFAAFFAA;
constexpr Color kFalseColor = 0xFFFFAAAA;

// Click handlers change the event or the editor state and then call this. The cells get their text
// while a table is built, so a change shows after the next build.
void Refresh() { InvalidateWindow(gCurrentScreen); }

// Even and odd rows differ only in the top byte of the colour, 0x15 against 0x25, which gives the
// alternating stripes.
Color RowBand(int index) { return index % 2 == 0 ? 0x15111111 : 0x25111111; }

// The band is one thick horizontal line, so centre is the distance from the row's top to the
// middle of the line and width is its thickness. With centre 18 and width 32 it covers top + 2 to
// top + 34, two rows of 17.
ElementRef AddBand(int x, int right, int top, int centre, int width, Color color) {
  return AddLineEx(x, top + centre, right, top + centre, color, width, kPlaceScrolled);
}

std::u16string_view ObjectTypeName(int objectCode) { return gEventObjectTypeNames[HexCodeHigh(objectCode)]; }

// Scans the attribute table until one row of the type passes the predicate. The object type list
// uses it to leave out types for which the attribute picker would then have nothing to offer.
bool TypeHasRows(int objectType, const auto& usable) {
  return std::ranges::any_of(EventAttributes(), [&](const eventAttribute_s& row) {
    return static_cast<int>(row.objectType) == objectType && usable(row);
  });
}

bool UsableInConditions(const eventAttribute_s& row) { return (row.usage & kUsageCondition) != 0; }
// Unlike the condition test, this compares the whole number instead of testing a bit: usage 0 and
// 1 are refused, 2 and 3 are accepted.
bool UsableInActions(const eventAttribute_s& row) { return row.usage > 1; }

// The name of the object that a number designates, for attributes whose value picks one.
std::u16string DesignatedName(const eventAttribute_s& row, int value) { return EventObjectName(row.pickerType, value); }

// The object types that have attributes of a use, one row each, the present one marked.
void AddObjectTypeList(int x, int y, int present, ClickHandler pick, const auto& usable) {
  int row = y + kRow;
  for (int type = 0; type < kObjectTypeCodes; ++type) {
    // Skipped types take no line, because row advances only after a button is added. The place in
    // the list therefore says nothing about the type; the button id does.
    if (!TypeHasRows(type, usable)) continue;
    if (type == present) AddScrollText(x, row, u">");
    // The same handler also serves the object cells of the table, whose ids are the same base plus
    // a row position. The id alone does not tell the two sources apart.
    AddScrollTextButton(event_button::kObjectType + type, pick, x + 20, row, gEventObjectTypeNames[type]);
    row += kRow;
  }
}

void AddAttributeList(int x, int y, int objectCode, int present, ClickHandler pick, const auto& usable) {
  AddScrollText(x + 20, y + kRow, ObjectTypeName(objectCode));
  // The list starts two rows below y: the caller's heading stands at y and the name of the object
  // type one row under it.
  int row = y + 2 * kRow;
  const auto rows = EventAttributes();
  for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
    const eventAttribute_s& attribute = rows[index];
    if (static_cast<int>(attribute.objectType) != HexCodeHigh(objectCode) || !usable(attribute)) continue;
    if (attribute.attribute == present) AddScrollText(x, row, u">");
    // The id carries the index in the full attribute table, not the position among the rows shown.
    // If entry 40 is the first usable one, its button is still kAttribute + 40.
    AddScrollTextButton(event_button::kAttribute + index, pick, x + 40, row, attribute.name);
    row += kRow;
  }
}

// ---- Conditions ----

void ToggleConditionDie(std::uint8_t eventCondition_s::*flag) {
  // The flag is chosen by a pointer to member, so one function serves both dice. Any non-zero
  // value goes to 0, and 0 goes to 1; without a current condition nothing is flipped.
  if (eventCondition_s* condition = CurrentEventCondition()) condition->*flag = condition->*flag != 0 ? 0 : 1;
  // Closing the picker makes the next build show the table again instead of the operator list.
  gEventEditor.pickers.conditionOperator = false;
  Refresh();
}

void ToggleConditionRandomAttribute() { ToggleConditionDie(&eventCondition_s::randomAttribute); }
void ToggleConditionRandomValue() { ToggleConditionDie(&eventCondition_s::randomValue); }

// Lists the operators that IsConditionOperatorAllowed accepts for the current condition, marks the
// present one, and adds the two die boxes when the condition compares numbers. It returns after
// the heading if there is no current condition.
void AddConditionOperatorPicker(int x, int y) {
  AddScrollText(x, y, u"PICK CHECK CONDITION");
  eventCondition_s* condition = CurrentEventCondition();
  if (condition == nullptr) return;
  int row = y + kRow;
  for (int op = 0; op < kConditionOperatorCount; ++op) {
    if (!IsConditionOperatorAllowed(*condition, op)) continue;
    if (op == static_cast<int>(condition->op)) AddScrollText(x, row, u">");
    // These ids count from kAttribute, while the operator cells of the table count from kOperator.
    // PickConditionOperator receives both ranges, so neither base can be changed here alone.
    AddScrollTextButton(event_button::kAttribute + op, PickConditionOperator, x + 40, row, gConditionOperatorNames[op]);
    row += kRow;
  }
  if (condition->valueKind != EventValueKind::Number) return;
  const auto addDieBox = [&](bool ticked, ClickHandler toggle, std::u16string_view label) {
    // Stepping before drawing leaves one empty row between the operators and the first box. With
    // three operators at y + 17, 34 and 51, row stands at y + 68 and the boxes come at y + 85 and
    // y + 102.
    row += kRow;
    AddCheckBox(x + 40, row, ticked, std::move(toggle)).Placement(kPlaceScrolled);
    AddScrollText(x + 60, row, label);
  };
  addDieBox(condition->randomAttribute != 0, ToggleConditionRandomAttribute, u"Die (attribVal)");
  addDieBox(condition->randomValue != 0, ToggleConditionRandomValue, u"Die (valueNum)");
}

void DeleteEventCondition(int buttonId) {
  if (gameEvent_s* event = CurrentGameEvent()) {
    // The button id is the base plus the row position. The position is checked against the list as
    // it is now, so an id that no longer matches a row deletes nothing.
    const int j = buttonId - event_button::kDelete;
    auto& conditions = event->conditions;
    if (j >= 0 && j < static_cast<int>(conditions.size())) {
      // The erase runs as a callback that also reports what moved. With three conditions and j =
      // 1, the former condition 2 becomes condition 1, and the returned shift says so. Erasing
      // outside this call would move rows without any report.
      MoveEventRows(conditions, [&conditions, j] {
        conditions.erase(conditions.begin() + j);
        return RecordShift::Deleted(j);
      });
    }
  }
  Refresh();
}

void AddEventCondition() {
  if (gameEvent_s* event = CurrentGameEvent()) {
    auto& conditions = event->conditions;
    MoveEventRows(conditions, [&conditions] {
      conditions.emplace_back();
      // The size is read after the append, so this is the index of the new row: with two
      // conditions before, 3 - 1 = 2.
      return RecordShift::Inserted(std::ssize(conditions) - 1);
    });
  }
  Refresh();
}

void ToggleConditionJoin(int buttonId) {
  if (gameEvent_s* event = CurrentGameEvent()) {
    const int j = buttonId - event_button::kJoin;
    if (j >= 0 && j < static_cast<int>(event->conditions.size())) {
      // The join belongs to the later of two conditions and links it to the one before. That is
      // why the table shows no join for row 0.
      std::uint8_t& join = event->conditions[j].joinOr;
      // Switches 0 to 1 and 1 to 0; any larger value also falls back to 0. The table reads 1 as OR
      // and everything else as AND.
      join = join + 1 > 1 ? 0 : join + 1;
    }
  }
  Refresh();
}

// The condition of a value cell, which becomes the current one when the event has it.
ConditionPlace ValueCellCondition(int buttonId) {
  // The place is returned even when the event has no such row, and the current condition then
  // stays as it was. The callers look the place up again and do nothing on null.
  const ConditionPlace place{buttonId - event_button::kValue};
  if (place.In(CurrentGameEvent()) != nullptr) gEventEditor.condition = place.condition;
  return place;
}

// The number of a condition or an action, also for flags, asked for with its attribute's description. The answer goes
// into that row of the event asked about, where it now stands.
template <class Place>
void EditRowNumberValue(Place place) {
  // Empty when there is no current event; row and attribute then stay null and the function goes
  // straight to the refresh. A row whose attribute has not been picked ends the same way, without
  // a question.
  std::optional<AskedEvent> asked = TakeCurrentEvent();
  const auto* row = asked ? place.In(&asked->asked()) : nullptr;
  if (const eventAttribute_s* attribute = row ? AttributeRowOf(*row) : nullptr) {
    // Made before the prompt opens, because the row may be moved or deleted by the time the answer
    // comes. After the prompt the row is fetched again through Get, and the earlier row pointer is
    // no longer used.
    const AskedRow askedRow(*asked, place);
    const std::optional<int> answer = PromptEventNumber(attribute->description);
    // Two things can stop the store: no answer, or a row that no longer exists. Both leave the
    // event untouched.
    if (auto* stored = answer ? askedRow.Get() : nullptr) SetNumberValue(*stored, *answer);
  }
  Refresh();
}

// A text value, the same way.
template <class Place>
void EditRowTextValue(Place place) {
  std::optional<AskedEvent> asked = TakeCurrentEvent();
  const auto* row = asked ? place.In(&asked->asked()) : nullptr;
  if (const eventAttribute_s* attribute = row ? AttributeRowOf(*row) : nullptr) {
    const AskedRow askedRow(*asked, place);
    // The prompt works on a copy that starts with the present text, so the stored row is not
    // touched while the question is open.
    std::u16string text = row->valueText;
    // The description goes in as an argument of "%s", not as the format itself, so a percent sign
    // in it is printed instead of being read as a placeholder.
    PromptWideText(text, attribute->maximum, u"%s", attribute->description);
    // There is no separate "no answer" result as there is for numbers: whatever text holds after
    // the prompt is stored, provided the row still exists.
    if (auto* stored = askedRow.Get()) SetTextValue(*stored, std::move(text));
  }
  Refresh();
}

void EditConditionNumberValue(int buttonId) { EditRowNumberValue(ValueCellCondition(buttonId)); }
void EditConditionTextValue(int buttonId) { EditRowTextValue(ValueCellCondition(buttonId)); }

std::u16string ConditionObjectText(const eventCondition_s& condition) {
  const int type = HexCodeHigh(condition.objectCode);
  // A name takes precedence over the id in the code. It is resolved anew at each build, so the
  // number beside it is the object that the name stands for now. Quotes mark this case: 'Depot'
  // (12) was entered by name, Depot (12) by id.
  if (!condition.objectName.empty()) {
    const int id = HexCodeLow(ResolveEventObject(condition.objectCode, condition.objectName));
    return Format(u"'%s' (%d)", condition.objectName, id);
  }
  const int id = HexCodeLow(condition.objectCode);
  return Format(u"%s (%d)", EventObjectName(type, id), id);
}

// Three cases: no attribute picked yet, an attribute that is not a number and shows its name
// alone, and a numeric one that also shows the object's present value.
void AddConditionAttributeCell(const eventCondition_s& condition, int j, int x, int y) {
  const eventAttribute_s* row = AttributeRowOf(condition);
  const int id = event_button::kAttribute + j;
  if (row == nullptr) {
    AddScrollTextButton(id, PickConditionAttribute, x + 200, y, u"<pick attribute>");
    return;
  }
  if (row->valueKind != EventValueKind::Number) {
    AddScrollTextButton(id, PickConditionAttribute, x + 200, y, row->name);
    return;
  }
  // The value that the object has at the moment of the build, shown so that it can be compared
  // with the number in the value cell. A condition tied to a name is resolved first.
  const int current =
      GetObjectAttributeValue(ResolveEventObject(condition.objectCode, condition.objectName), condition.attribute);
  AddScrollTextButton(id, PickConditionAttribute, x + 200, y,
                      condition.randomAttribute != 0 ? u"Die( %s (%d) )" : u"%s (%d)", row->name, current);
  // When the value designates an object, its name goes at x + 400 on the first line, straight
  // above the number itself on the second. Text values use that same spot, but a numeric attribute
  // is needed to get here.
  if (row->pickerType != 0) AddScrollText(x + 400, y, u"(%s)", DesignatedName(*row, condition.value));
}

// Draws one condition and moves y past it. A condition takes two rows, or three when an OR stands
// above it: with y = 100 the OR is at 100, the condition at 117 and 134, and y leaves as 151.
void AddConditionRows(const eventCondition_s& condition, int j, int x, int& y) {
  // With gEditorActive off, the AND or OR is plain text at the same place, so it reads the same
  // but cannot be clicked.
  const bool joinButton = gEditorActive;
  const auto addJoin = [&](std::u16string_view word, int rowY) {
    if (joinButton) {
      AddScrollTextButton(event_button::kJoin + j, ToggleConditionJoin, x, rowY, word);
    } else {
      AddScrollText(x, rowY, word);
    }
  };
  // OR gets a line of its own above the band, which separates the groups visibly. AND is written
  // on the condition's first line and costs no extra row.
  if (j > 0 && condition.joinOr == 1) {
    addJoin(u"OR", y);
    y += kRow;
  }
  const ElementRef band = AddBand(x, x + 590, y, 18, 32, RowBand(j));
  if (j > 0 && condition.joinOr != 1) addJoin(u"AND", y);

  band.BandOf(AddScrollTextButton(event_button::kDelete + j, DeleteEventCondition, x + 30, y, u"[x]"));
  AddScrollTextButton(event_button::kObjectType + j, PickConditionObjectType, x + 60, y,
                      ObjectTypeName(condition.objectCode));
  AddConditionAttributeCell(condition, j, x, y);
  const bool holds = EvaluateCondition(condition);
  AddScrollText(x + 500, y, holds ? u"TRUE" : u"FALSE").Color(holds ? kTrueColor : kFalseColor);
  // Text values sit on the first line and numbers on the second. A condition whose kind is Flag
  // matches neither test and has no value cell.
  if (condition.valueKind == EventValueKind::Text && AttributeRowOf(condition) != nullptr) {
    AddScrollTextButton(
        event_button::kValue + j, EditConditionTextValue, x + 400, y,
        condition.valueText.empty() ? std::u16string(u"<string value>") : Format(u"'%s'", condition.valueText));
  }

  const int second = y + kRow;
  if (HexCodeHigh(condition.objectCode) == kObjectScenario) {
    AddScrollText(x + 70, second, u"-");
  } else {
    // The two quotes stand for an absent name and appear only when the id is below 1 as well, so
    // that the row visibly designates no object yet.
    if (condition.objectName.empty() && HexCodeLow(condition.objectCode) < 1) AddScrollText(x + 50, second, u"''");
    AddScrollTextButton(event_button::kObjectId + j, PromptConditionObjectId, x + 70, second,
                        ConditionObjectText(condition));
    // A right-hand cell of its own names the object instead of its id.
    AddScrollTextButton(event_button::kObjectName + j, PromptConditionObjectName, x + 290, second, u"...")
        .Tooltip(u"Enter name for the object");
  }
  band.BandOf(AddScrollTextButton(event_button::kOperator + j, PickConditionOperator, x + 320, second,
                                  gConditionOperatorNames[static_cast<int>(condition.op)]));
  if (condition.valueKind == EventValueKind::Number) {
    AddScrollTextButton(event_button::kValue + j, EditConditionNumberValue, x + 400, second,
                        condition.randomValue != 0 ? u"Die(%d)" : u"%d", condition.value);
  }
  y += 2 * kRow;
}

// ---- Actions ----

int ActionButton(int base, int set, int k) { return base + set + 10 * k; }

void DeleteEventAction(int buttonId) {
  gameEvent_s* event = CurrentGameEvent();
  const int position = buttonId - event_button::kDelete;
  // Undoes ActionButton, which packs the set into the units digit and the action into the rest:
  // set 2, action 3 gives 2 + 30 = 32, and 32 gives back 2 and 3. This holds as long as set
  // numbers stay below 10.
  const int set = position % 10;
  const int k = position / 10;
  if (event != nullptr && set < static_cast<int>(event->actionSets.size())) {
    auto& actions = event->actionSets[set].actions;
    if (k < static_cast<int>(actions.size())) {
      // As with conditions, the change and the shift that describes it travel together through
      // MoveEventRows. Here the list is that of one set, so k counts within the set.
      MoveEventRows(actions, [&actions, k] {
        actions.erase(actions.begin() + k);
        return RecordShift::Deleted(k);
      });
    }
  }
  Refresh();
}

void AddEventAction(int buttonId) {
  gameEvent_s* event = CurrentGameEvent();
  // The add button carries the plain set number, since there is no action to pack with it.
  const int set = buttonId - event_button::kAddRow;
  if (event != nullptr && set >= 0 && set < static_cast<int>(event->actionSets.size())) {
    auto& actions = event->actionSets[set].actions;
    MoveEventRows(actions, [&actions] {
      actions.emplace_back();
      return RecordShift::Inserted(std::ssize(actions) - 1);
    });
  }
  Refresh();
}

// The packed value; nothing after Escape at any of the four questions, which keeps the value as it was.
std::optional<int> AskStratBombValue() {
  StratBombAnswers answers;
  const std::pair<int*, std::u16string> questions[] = {
      {&answers.radius, u"Strat Bomb Radius (0-255)"},
      {&answers.raids, u"Strat Bomb Number of Raids (0-255)"},
      {&answers.target, Format(u"Strat Bomb Target (1-%d)", kStratBombTargets)},
      {&answers.damage, u"Strat Bomb Damage (1-100)"}};
  // The questions come in the order of the array and each answer is written through its pointer
  // into answers. The first one without an answer ends the function, so a partly filled set is
  // never packed.
  for (const auto& [answer, question] : questions) {
    const std::optional<int> typed = PromptEventNumber(question);
    if (!typed) return std::nullopt;
    *answer = *typed;
  }
  return PackStratBombValue(answers);
}

// The value cell of an action names only its place in the set last touched.
ActionPlace ValueCellAction(int buttonId) {
  gEventEditor.action = buttonId - event_button::kValue;
  return {gEventEditor.actionSet, gEventEditor.action};
}

// Also for flags; strategic bombing asks for its four parts.
void EditActionNumberValue(int buttonId) {
  const ActionPlace place = ValueCellAction(buttonId);
  const eventAction_s* action = place.In(CurrentGameEvent());
  // Everything that is not strategic bombing takes the common path. So does a missing action, for
  // which EditRowNumberValue asks nothing and just refreshes.
  if (action == nullptr || HexCodeHigh(action->objectCode) != kObjectStratBombFrom) return EditRowNumberValue(place);
  // The optional can be read without a test because an action was just found in the current event,
  // so there is one.
  const AskedEvent asked = *TakeCurrentEvent();
  const AskedRow askedRow(asked, place);
  const std::optional<int> value = AskStratBombValue();
  if (eventAction_s* stored = value ? askedRow.Get() : nullptr) {
    // The packed number goes in as it is, and the text is emptied with it, so that no earlier text
    // stays beside the number.
    stored->value = *value;
    stored->valueText.clear();
  }
  Refresh();
}

void EditActionTextValue(int buttonId) { EditRowTextValue(ValueCellAction(buttonId)); }

std::u16string ActionObjectText(const eventAction_s& action) {
  const int type = HexCodeHigh(action.objectCode);
  // Tags are tried before objects, so a tag wins over an object of the same name. The number in
  // brackets changes its meaning with the case: the count of members for a tag, the id for an
  // object.
  if (const std::set<int>* members = FindTagMembers(action.objectName, type); members != nullptr) {
    return Format(u"tag '%s' (%d)", action.objectName, static_cast<int>(members->size()));
  }
  const int id = HexCodeLow(ResolveEventObject(action.objectCode, action.objectName));
  return Format(u"'%s' (%d)", action.objectName, id);
}

// The action's own value kind decides the form, while the attribute row is consulted for numbers
// alone, to see whether the number designates an object.
std::u16string ActionValueText(const eventAction_s& action, const eventAttribute_s& row) {
  switch (action.valueKind) {
    case EventValueKind::Text:
      return action.valueText.empty() ? std::u16string(u"<string value>") : Format(u"'%s'", action.valueText);
    case EventValueKind::Flag: return action.value != 0 ? u"TRUE" : u"FALSE";
    case EventValueKind::Number: break;
  }
  if (row.pickerType != 0) return Format(u"%d (%s)", action.value, DesignatedName(row, action.value));
  return Format(u"%d", action.value);
}

void AddActionObjectCells(const eventAction_s& action, int set, int k, int x, int y) {
  const int type = HexCodeHigh(action.objectCode);
  const int id = HexCodeLow(action.objectCode);
  if (type == kObjectScenario) {
    AddScrollText(x + 200, y + kRow, u"-");
    return;
  }
  const int idButton = ActionButton(event_button::kObjectId, set, k);
  // A name goes before an id, as in the conditions. The id cell stays clickable in both cases, so
  // an id can still be entered for a named object.
  if (!action.objectName.empty()) {
    AddScrollTextButton(idButton, PromptActionObjectId, x + 180, y, ActionObjectText(action));
  } else if (id > 0) {
    AddScrollTextButton(idButton, PromptActionObjectId, x + 180, y, u"%s (%d)", EventObjectName(type, id), id);
  } else {
    AddScrollText(x + 180, y, u"''");
    // Without a name and an id, the row shows '' and a clickable "(id)". For a hex this button is
    // left out, and the "..." cell is what remains for choosing the object.
    if (type != kObjectHex) AddScrollTextButton(idButton, PromptActionObjectId, x + 200, y, u"(%d)", id);
  }
  AddScrollTextButton(ActionButton(event_button::kObjectName, set, k), PromptActionObjectName, x + 360, y, u"...")
      .Tooltip(u"Enter name for the object");
}

// Rows taken by the action.
int AddActionRows(eventAction_s& action, int set, int k, int x, int y) {
  const int type = HexCodeHigh(action.objectCode);
  const bool bombing = type == kObjectStratBombFrom;
  // A bombing action fills three rows, so its band is 49 thick around y + 26, about y + 1 to y +
  // 51. Other actions get the two-row band, y + 2 to y + 34.
  const ElementRef band =
      bombing ? AddBand(x, x + 990, y, 26, 49, RowBand(k)) : AddBand(x, x + 990, y, 18, 32, RowBand(k));
  band.BandOf(AddScrollTextButton(ActionButton(event_button::kDelete, set, k), DeleteEventAction, x, y, u"[x]"));
  const int typeButton = ActionButton(event_button::kObjectType, set, k);
  // Without an object type there is nothing to look up an attribute for, so the row ends after the
  // delete and pick buttons. It still counts as two rows, the height of its band.
  if (type <= 0) {
    AddScrollTextButton(typeButton, PickActionObjectType, x + 30, y, u"<pick object>");
    return 2;
  }
  AddScrollTextButton(typeButton, PickActionObjectType, x + 30, y, ObjectTypeName(action.objectCode));
  AddActionObjectCells(action, set, k, x, y);

  const int second = y + kRow;
  const int attributeButton = ActionButton(event_button::kAttribute, set, k);
  const eventAttribute_s* row = AttributeRowOf(action);
  if (row == nullptr) {
    band.BandOf(AddScrollTextButton(attributeButton, PickActionAttribute, x + 400, second, u"<pick attribute>"));
    return 3;
  }
  band.BandOf(AddScrollTextButton(attributeButton, PickActionAttribute, x + 400, second, row->name));
  // Has to come before op is read, so that the cell names the operator as this call leaves it.
  // Building the table can thus change the event, which is why the action arrives by non-const
  // reference.
  KeepActionOperatorAllowed(action);
  AddScrollTextButton(ActionButton(event_button::kOperator, set, k), PickActionOperator, x + 600, second,
                      gActionOperatorNames[static_cast<int>(action.op)]);
  if (!bombing) {
    // Flags go to the number editor too; text alone has its own.
    const auto edit = action.valueKind == EventValueKind::Text ? EditActionTextValue : EditActionNumberValue;
    AddScrollTextButton(event_button::kValue + k, edit, x + 800, second, ActionValueText(action, *row));
    return 2;
  }
  // The four bombing parts share one number, so they are unpacked for display. Clicking the cell
  // asks for all of them again, the target included, although the target is printed on the third
  // row outside the button.
  const StratBombAnswers bomb = UnpackStratBombValue(action.value);
  AddScrollTextButton(event_button::kValue + k, EditActionNumberValue, x + 740, second, u"Damage %d Radius %d Raids %d",
                      bomb.damage, bomb.radius, bomb.raids);
  band.BandOf(AddScrollText(x + 740, second + kRow, u"Target: %s", FactoryKindName(bomb.target)));
  return 3;
}

void AddActionOperatorPicker(int x, int y) {
  // This heading is not scrolled text: the scroll area of the action pickers starts one row lower,
  // so it stays in place while the list moves. In the condition pickers the heading lies inside
  // the scrolled part.
  AddText(x, y, u"PICK ACTION OPERATOR");
  const eventAction_s* action = CurrentEventAction();
  if (action == nullptr) return;
  int row = y + kRow;
  for (int op = 0; op < kActionOperatorCount; ++op) {
    if (!IsActionOperatorAllowed(*action, op)) continue;
    if (op == static_cast<int>(action->op)) AddScrollText(x, row, u">");
    // Here the picker uses the same base as the operator cells of the table. PickActionOperator
    // gets kOperator plus either an operator or a packed position.
    AddScrollTextButton(event_button::kOperator + op, PickActionOperator, x + 40, row, gActionOperatorNames[op]);
    row += kRow;
  }
}

}  // namespace

// Fills one area with either an open picker or the table itself, never both. Pickers without a
// current condition are closed first, then the layout is chosen, and the scroll area is set last,
// once its contents are added. Without a current event it adds nothing.
void BuildEventConditionTable(int x, int y) {
  gameEvent_s* event = CurrentGameEvent();
  if (event == nullptr) return;
  EventPickers& pickers = gEventEditor.pickers;
  const int bottom = y + 150;
  SelectFont(FONT_EVENTS);
  // A picker whose row went with a deleted or cleared event would offer nothing to close it with.
  if (CurrentEventCondition() == nullptr) pickers.CloseConditionPickers();
  // If several pickers are marked open, the operator list wins, then the object list, then the
  // attributes.
  if (pickers.conditionOperator || pickers.conditionObject || pickers.conditionAttribute) {
    // Not null in this branch: the check above closes the condition pickers when there is no
    // current condition. Moving that check below would leave the uses here without a condition.
    const eventCondition_s* condition = CurrentEventCondition();
    if (pickers.conditionOperator) {
      AddConditionOperatorPicker(x, y);
    } else if (pickers.conditionObject) {
      AddScrollText(x, y, u"PICK OBJECT");
      AddObjectTypeList(x, y, HexCodeHigh(condition->objectCode), PickConditionObjectType, UsableInConditions);
    } else {
      AddScrollText(x, y, u"PICK ATTRIBUTE");
      AddAttributeList(x, y, condition->objectCode, condition->attribute, PickConditionAttribute, UsableInConditions);
    }
    SetScrollArea(kScrollVertical, x, y, x + 415, bottom);
    return;
  }

  // The heading band and titles are outside the scroll area, which starts at y + 34, so they stay
  // put while the rows move under them.
  AddLine(x, y + 18, x + 590, y + 18, kHeaderBand, 32);
  SelectFont(FONT_EVENTS_BOLD);
  AddText(x, y, EvaluateEventConditions(*event) ? u"CONDITIONS (TRUE)" : u"CONDITIONS (FALSE)");
  const int headings = y + kRow;
  AddText(x + 60, headings, u"Object");
  AddText(x + 200, headings, u"Attribute");
  AddText(x + 320, headings, u"<>");
  AddText(x + 400, headings, u"Value");
  AddText(x + 500, headings, u"(CHECK)");

  SelectFont(FONT_EVENTS);
  int row = y + 2 * kRow;
  for (int j = 0; j < static_cast<int>(event->conditions.size()); ++j) {
    const eventCondition_s& condition = event->conditions[j];
    // A condition without an object type has nothing to evaluate or show yet. It takes a single
    // row, with no join word and no check result, until an object is picked.
    if (HexCodeHigh(condition.objectCode) <= 0) {
      AddScrollTextButton(event_button::kDelete + j, DeleteEventCondition, x + 30, row, u"[x]");
      AddScrollTextButton(event_button::kObjectType + j, PickConditionObjectType, x + 60, row, u"<pick object>");
      row += kRow;
      continue;
    }
    AddConditionRows(condition, j, x, row);
  }
  // Comes after the last row and scrolls with the rows, so with a long list it is reached by
  // scrolling down.
  AddScrollTextButton(event_button::kAddRow, AddEventCondition, x + 60, row, u"<add condition>");
  SetScrollArea(kScrollVertical, x, y + 34, x + 590, bottom);
}

// Works like the condition table but runs down to 20 above the bottom of the screen. The action
// sets follow one another in one list, sharing a running row.
void BuildEventActionTable(int x, int y) {
  gameEvent_s* event = CurrentGameEvent();
  if (event == nullptr) return;
  EventPickers& pickers = gEventEditor.pickers;
  const int bottom = ScreenHeight() - 20;
  SelectFont(FONT_EVENTS);
  if (CurrentEventAction() == nullptr) pickers.CloseActionPickers();
  // Two open pickers would be settled in another order than for conditions: operator, attribute,
  // then object.
  if (pickers.actionOperator || pickers.actionAttribute || pickers.actionObject) {
    const eventAction_s* action = CurrentEventAction();
    if (pickers.actionOperator) {
      AddActionOperatorPicker(x, y);
    } else if (pickers.actionAttribute) {
      AddText(x, y, u"PICK ATTRIBUTE");
      AddAttributeList(x, y, action->objectCode, action->attribute, PickActionAttribute, UsableInActions);
    } else {
      AddText(x, y, u"PICK ACTION OBJECT");
      AddObjectTypeList(x, y, HexCodeHigh(action->objectCode), PickActionObjectType, UsableInActions);
    }
    SetScrollArea(kScrollVertical, x, y + kRow, x + 990, bottom);
    return;
  }

  AddLine(x, y + 18, x + 990, y + 18, kHeaderBand, 32);
  SelectFont(FONT_EVENTS_BOLD);
  AddText(x, y, u"ACTIONS");
  const int headings = y + kRow;
  AddText(x + 30, headings, u"Object");
  AddText(x + 200, headings, u"ID");
  AddText(x + 400, headings, u"Attribute");
  AddText(x + 600, headings, u"Action");
  AddText(x + 800, headings, u"Value");

  SelectFont(FONT_EVENTS);
  int row = y + 2 * kRow;
  for (int set = 0; set < static_cast<int>(event->actionSets.size()); ++set) {
    auto& actions = event->actionSets[set].actions;
    for (int k = 0; k < static_cast<int>(actions.size()); ++k) {
      // AddActionRows draws at the present row and returns how many lines it used, two or three,
      // so the next action starts right below it.
      row += kRow * AddActionRows(actions[k], set, k, x, row);
    }
    // Each set closes with its own add button, also when it has no actions, so an empty set can
    // still be filled.
    AddScrollTextButton(event_button::kAddRow + set, AddEventAction, x + 80, row, u"<add action>");
    row += kRow;
  }
  SetScrollArea(kScrollVertical, x, y + 34, x + 990, bottom);
}

// ---- Links in the event list ----

namespace {

// One line of the links: a marker for the direction, and a button whose id carries the event to go
// to. An altColor of 0 means that no second colour is set.
struct LinkLine {
  std::u16string_view marker;
  int button;
  std::u16string text;
  Color altColor = 0;
  bool leadsToCurrent = false;
};

// Here row counts text lines, not pixels, and is raised before use, so it names the last line
// already taken. With row = 4 and step = 15 the line lands at 75 and row leaves as 5.
void AddLinkLine(const LinkLine& line, int& row, int step) {
  ++row;
  const int y = row * step;
  AddScrollText(671, y, line.marker);
  const ElementRef button = AddScrollTextButton(line.button, SelectGameEvent, 750, y, line.text)
                                .Color(line.leadsToCurrent ? GC_FILTER_ON : GC_MAIN_TEXT);
  if (line.altColor != 0) button.AltColor(line.altColor);
}

// Pads the number with zeros to four digits, so event 7 starts with (0007). The index has to be a
// valid one; the callers check it first.
std::u16string EventLinkText(int index) { return Format(u"(%4.4d) %s", index, gGameEvents[index].title); }

// The event that a row of type "Game Event" points at: its id or, below 1, the event named.
int LinkedEvent(int objectCode, std::u16string_view name) {
  const int id = HexCodeLow(objectCode);
  // The id has precedence here and the name is the fallback. The result may still be no valid
  // event, so both callers test the range before using it.
  return id >= 1 ? id : HexCodeLow(ResolveEventObject(objectCode, name));
}

}  // namespace

// Adds three groups of lines: other events whose actions point here, then events and tags that
// this event's actions point at, then events that its conditions refer to. The caller's row moves
// on with each line, so its list continues below them.
void BuildEventLinks(int index, int& row) {
  if (index == 0 || !gGameEvents.contains(index)) return;
  SelectFont(FONT_EVENTS);
  // Measured after SelectFont, since the line step has to fit the font that the links are written
  // in.
  const int step = TextHeight() + 1;
  const gameEvent_s& event = gGameEvents[index];

  for (int other = 0; other < gGameEvents.size(); ++other) {
    // An event that acts on itself is left out of the incoming links but still appears among the
    // outgoing ones below.
    if (other == index) continue;
    for (const eventActionSet_s& set : gGameEvents[other].actionSets) {
      for (const eventAction_s& action : set.actions) {
        if (HexCodeHigh(action.objectCode) != kObjectGameEvent) continue;
        // An action matches by id or by title. The test for an empty name keeps an action without
        // a name from matching an event without a title.
        if (HexCodeLow(action.objectCode) != index && (action.objectName.empty() || action.objectName != event.title)) {
          continue;
        }
        // One line per matching action, so an event with two such actions is listed twice.
        AddLinkLine(
            {u"^= act =", event_button::kEventLink + other, EventLinkText(other), 0, other == gCurrentEventIndex}, row,
            step);
      }
    }
  }

  for (const eventActionSet_s& set : event.actionSets) {
    for (const eventAction_s& action : set.actions) {
      if (HexCodeHigh(action.objectCode) != kObjectGameEvent) continue;
      const int target = LinkedEvent(action.objectCode, action.objectName);
      if (target >= 1 && target < gGameEvents.size()) {
        AddLinkLine(
            {u"|= act =>", event_button::kEventLink + target, EventLinkText(target), 0, target == gCurrentEventIndex},
            row, step);
        continue;
      }
      // Reached when neither id nor name leads to an event; the name may then be that of a tag.
      // Actions that fail this too get no line.
      const int tag = FindTagIndex(action.objectName, kObjectGameEvent);
      // A tag without members is skipped because the next lines take its first member as the place
      // to go.
      if (action.objectName.empty() || tag < 0 || gEventTags[tag].members.empty()) continue;
      const eventTag_s& entry = gEventTags[tag];
      const int first = *entry.members.begin();
      // The line stands for the whole tag, with its member count, but the button leads to the
      // first member. It is highlighted when that member is the current event, not when another
      // member is.
      AddLinkLine({u"|= tag =>", event_button::kTagLink + first,
                   Format(u"%s [%d]", entry.name, static_cast<int>(entry.members.size())), TagColourBar(entry.colour),
                   first == gCurrentEventIndex},
                  row, step);
    }
  }

  // Conditions are resolved like actions, but with no fallback to tags: a target outside the valid
  // range is passed over.
  for (const eventCondition_s& condition : event.conditions) {
    if (HexCodeHigh(condition.objectCode) != kObjectGameEvent) continue;
    const int target = LinkedEvent(condition.objectCode, condition.objectName);
    if (target < 1 || target >= gGameEvents.size()) continue;
    AddLinkLine(
        {u"|= con =>", event_button::kEventLink + target, EventLinkText(target), 0, target == gCurrentEventIndex}, row,
        step);
  }
}

}  // namespace qv
