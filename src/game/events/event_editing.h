#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/events/event_attributes.h"
#include "game/events/game_event.h"

// The changes that the game event editor makes to events, apart from the screen that asks for them.

namespace qv {

// The bits of the editor's search filters: where an event is searched.
inline constexpr int kSearchTitle = 1;
inline constexpr int kSearchText = 2;
inline constexpr int kSearchTag = 4;
inline constexpr int kSearchConditionObjects = 8;
inline constexpr int kSearchActionObjects = 16;

inline constexpr int kLongestObjectId = 32766;
inline constexpr int kStratBombTargets = 18;

struct EventSearch {
  std::u16string_view text;
  bool matchCase = false;
};

bool TextContainsSearch(const EventSearch& search, std::u16string_view text);
// Whether the object name of any action of any action set holds the text.
bool ActionsContainSearch(const gameEvent_s& event, const EventSearch& search);
// The events that any of the filters finds, in index order, case ignored.
std::vector<int> FindGameEvents(std::u16string_view text, int filters);

// The attribute row of a condition or an action; null when its code has none.
inline const eventAttribute_s* AttributeRowOf(const eventCondition_s& row) { return FindEventAttribute(row.attribute); }
inline const eventAttribute_s* AttributeRowOf(const eventAction_s& row) { return FindEventAttribute(row.attribute); }

// A value kept within a row's range, both ends compared as unsigned numbers, so a maximum of -1 is no limit.
int ClampToAttributeRange(int value, const eventAttribute_s& row);

// A number condition takes the comparisons, a text one equality and CONTAINS, a flag one TRUE and FALSE.
bool IsConditionOperatorAllowed(const eventCondition_s& condition, int op);
// By the usage bits of the action's attribute row; nothing without one.
bool IsActionOperatorAllowed(const eventAction_s& action, int op);
// Replaces an operator that the present attribute does not take by the first that it does, if any.
void KeepConditionOperatorAllowed(eventCondition_s& condition);
void KeepActionOperatorAllowed(eventAction_s& action);

// Empties the row and gives it an object type.
void SetConditionObjectType(eventCondition_s& condition, int objectType);
void SetActionObjectType(eventAction_s& action, int objectType);
// Takes the row's attribute, value kind and range; the text value is emptied.
void SetConditionAttribute(eventCondition_s& condition, const eventAttribute_s& row);
void SetActionAttribute(eventAction_s& action, const eventAttribute_s& row);
// An id outside 0..32766 changes nothing.
template <class Row>
void SetObjectId(Row& row, int id) {
  if (id >= 0 && id <= kLongestObjectId) row.objectCode = PackHexCode(id, HexCodeHigh(row.objectCode));
}

// A number typed for a row: clamped to its attribute's range, the text value emptied. No row, no change.
template <class Row>
void SetNumberValue(Row& row, int answer) {
  const eventAttribute_s* attribute = AttributeRowOf(row);
  if (attribute == nullptr) return;
  row.value = ClampToAttributeRange(answer, *attribute);
  row.valueText.clear();
}
template <class Row>
void SetTextValue(Row& row, std::u16string text) {
  row.valueText = std::move(text);
  row.value = 0;
}

// The four answers of a strategic bombing action, each taken modulo 256, packed as the bombing reads them.
struct StratBombAnswers {
  int radius = 0;
  int raids = 0;
  int target = 0;
  int damage = 0;
};
int PackStratBombValue(const StratBombAnswers& answers);
StratBombAnswers UnpackStratBombValue(int value);

// Refuses a year outside 1941..1945, a month outside the year's (from June in 1941) and a day outside the month.
// A year below 1 clears the date. Nothing is stored unless every answer is taken.
struct EventDate {
  int year = 0;
  int month = 0;
  int day = 0;
};
enum class DateAnswer { Cleared, Refused, Taken };
DateAnswer CheckEventDate(EventDate& date);
bool IsEventYear(int year);
int FirstMonthOfYear(int year);

// NONE, AXIS ONLY, SOVIET ONLY, BOTH, then NONE again; read marks are lost on the way.
void CycleEventVisibility(gameEvent_s& event);

// The name of an object as the editor's rows show it; empty for a type without names.
std::u16string EventObjectName(int objectType, int id);

// Whether an event's tag field names a tag; the list and the title line clear a field that does not.
bool HasValidEventTag(const gameEvent_s& event);

}  // namespace qv
