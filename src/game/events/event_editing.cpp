/*
 * Holds the rules behind the event editor: searching events, keeping conditions and actions
 * consistent while they are edited, and checking what the author enters. Choosing an object type
 * resets a condition or action, and choosing an attribute then sets its value kind and forces the
 * value into range. Which operators fit depends on that choice, so they are checked after it. The
 * other functions pack bombing answers into one number, validate dates and look up the names of
 * objects.
 */
#include "game/events/event_editing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/map_region.h"
#include "game/data/nation.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/events/tags.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr int kFirstEventYear = 1941;
constexpr int kLastEventYear = 1945;
// Operators are numbered from 0, so these are upper bounds for the loops that try each one: 0 to 8
// for conditions and 0 to 11 for actions.
constexpr int kConditionOperators = 9;
constexpr int kActionOperators = 12;

std::u16string LowerCased(std::u16string_view text) { return ToLower(text); }

template <class Field>
std::u16string WideName(const Field& field) {
  return ToWide(field.view());
}

// Ids of 0 and below mean no unit and show as a dash. Otherwise the unit's name is followed by its
// TOE suffix, with a space between them only when there is a suffix.
std::u16string UnitDisplayName(int id) {
  if (id <= 0) return u"-";
  const unit_s& unit = gUnits.get(id);
  std::u16string name = ToWide(unit.name.view());
  const std::string_view suffix = ToeOf(unit).suffix.view();
  if (!suffix.empty()) name += u" " + ToWide(suffix);
  return name;
}

}  // namespace

// Ignoring case is done by lowering copies of both sides, so the caller's texts stay untouched and
// the search text may contain capitals.
bool TextContainsSearch(const EventSearch& search, std::u16string_view text) {
  if (search.matchCase) return text.find(search.text) != std::u16string_view::npos;
  return LowerCased(text).find(LowerCased(search.text)) != std::u16string::npos;
}

bool ActionsContainSearch(const gameEvent_s& event, const EventSearch& search) {
  return std::ranges::any_of(event.actionSets, [&](const eventActionSet_s& set) {
    return std::ranges::any_of(
        set.actions, [&](const eventAction_s& action) { return TextContainsSearch(search, action.objectName); });
  });
}

// The filters are bits and combine as OR: an event is found if any selected field matches. It
// appears once, however many fields match, and the indexes come back in ascending order. With no
// filter bit set, nothing is found.
std::vector<int> FindGameEvents(std::u16string_view text, int filters) {
  const EventSearch search{.text = text};
  const auto matches = [&](const gameEvent_s& event) {
    if ((filters & kSearchTitle) && TextContainsSearch(search, event.title)) return true;
    if ((filters & kSearchText) && TextContainsSearch(search, event.text)) return true;
    // The validity check has to come before the lookup, since evTagID is used directly as an index
    // into the tags.
    if ((filters & kSearchTag) && HasValidEventTag(event) &&
        TextContainsSearch(search, gEventTags[event.evTagID].name)) {
      return true;
    }
    if ((filters & kSearchConditionObjects) &&
        std::ranges::any_of(event.conditions, [&](const eventCondition_s& condition) {
          return TextContainsSearch(search, condition.objectName);
        })) {
      return true;
    }
    return (filters & kSearchActionObjects) && ActionsContainSearch(event, search);
  };
  std::vector<int> found;
  for (int index = 0; index < gGameEvents.size(); ++index) {
    if (matches(gGameEvents[index])) found.push_back(index);
  }
  return found;
}

// Compares as unsigned so that a maximum of -1 becomes 4294967295 and sets no limit. As a
// consequence a negative value counts as very large: in a range of 0 to 100, -5 gives 100 and not
// 0.
int ClampToAttributeRange(int value, const eventAttribute_s& row) {
  const auto low = static_cast<std::uint32_t>(row.minimum);
  const auto high = static_cast<std::uint32_t>(row.maximum);
  const auto number = static_cast<std::uint32_t>(value);
  if (number < low) return row.minimum;
  if (number > high) return row.maximum;
  return value;
}

// Numbers take the six comparisons, 0 to 5; texts take 0, 1 and 6; flags take 7 and 8. These
// figures are the stored values of the operators, so renumbering the enumeration would break this
// switch.
bool IsConditionOperatorAllowed(const eventCondition_s& condition, int op) {
  switch (condition.valueKind) {
    case EventValueKind::Number: return op >= 0 && op <= 5;
    case EventValueKind::Text: return op == 0 || op == 1 || op == 6;
    case EventValueKind::Flag: return op == 7 || op == 8;
  }
  // Reached when valueKind holds a number outside the enumeration, which the CSV reader's cast
  // makes possible.
  return false;
}

bool IsActionOperatorAllowed(const eventAction_s& action, int op) {
  const eventAttribute_s* row = AttributeRowOf(action);
  // Operator n owns usage bit 2 << n: operator 0 tests 2 (set to), 1 tests 4 (add) and 6 tests 128
  // (set to a die). The bounds are checked first because shifting by a negative or too large
  // amount is undefined.
  return row != nullptr && op >= 0 && op < kActionOperators && (row->usage & (2 << op)) != 0;
}

// Keeps a fitting operator and otherwise takes the lowest one that fits. A condition that goes
// from a number to a flag thus ends up with operator 7.
void KeepConditionOperatorAllowed(eventCondition_s& condition) {
  if (IsConditionOperatorAllowed(condition, static_cast<int>(condition.op))) return;
  for (int op = 0; op < kConditionOperators; ++op) {
    if (!IsConditionOperatorAllowed(condition, op)) continue;
    condition.op = static_cast<ConditionOperator>(op);
    return;
  }
}

// Works like its counterpart for conditions, but goes by the attribute's usage bits. If the
// attribute has no row or permits no action, the loop finds nothing and the operator stays as it
// was.
void KeepActionOperatorAllowed(eventAction_s& action) {
  if (IsActionOperatorAllowed(action, static_cast<int>(action.op))) return;
  for (int op = 0; op < kActionOperators; ++op) {
    if (!IsActionOperatorAllowed(action, op)) continue;
    action.op = static_cast<ActionOperator>(op);
    return;
  }
}

// Everything else is reset, because attribute, value and operator belong to the old type. The new
// code has id 0 in its low part and the type in its high part.
void SetConditionObjectType(eventCondition_s& condition, int objectType) {
  condition = eventCondition_s{};
  condition.objectCode = PackHexCode(0, objectType);
}

void SetActionObjectType(eventAction_s& action, int objectType) {
  action = eventAction_s{};
  action.objectCode = PackHexCode(0, objectType);
}

namespace {

// Shared by conditions and actions, which name these fields alike. The old number survives if it
// fits the new attribute: 500 becomes 12 on a change to a month, while 7 stays 7. Text is always
// cleared.
template <class Row>
void TakeAttribute(Row& row, const eventAttribute_s& attribute) {
  row.attribute = attribute.attribute;
  row.valueKind = attribute.valueKind;
  row.valueText.clear();
  row.value = ClampToAttributeRange(row.value, attribute);
}

}  // namespace

void SetConditionAttribute(eventCondition_s& condition, const eventAttribute_s& row) {
  TakeAttribute(condition, row);
  // Must follow TakeAttribute, since the permitted operators depend on the value kind that it has
  // just set.
  KeepConditionOperatorAllowed(condition);
}

// Leaves the operator as it is; KeepActionOperatorAllowed is the separate step for that.
void SetActionAttribute(eventAction_s& action, const eventAttribute_s& row) { TakeAttribute(action, row); }

// Puts one answer in each byte, from the top: radius, raids, target, damage. Radius 5, raids 3,
// target 1 and damage 50 give 0x05030132, or 84082994. Answers are first reduced modulo 256, so
// they cannot spill into a neighbouring byte, and only then are target and damage clamped: a
// damage of 300 becomes 44, and one of 256 becomes 0 and then 1.
int PackStratBombValue(const StratBombAnswers& answers) {
  const auto byte = [](int answer) { return static_cast<std::uint32_t>(answer) % 256; };
  const std::uint32_t target = std::clamp<std::uint32_t>(byte(answers.target), 1, kStratBombTargets);
  const std::uint32_t damage = std::clamp<std::uint32_t>(byte(answers.damage), 1, 100);
  return static_cast<int>(byte(answers.radius) << 24 | byte(answers.raids) << 16 | target << 8 | damage);
}

StratBombAnswers UnpackStratBombValue(int value) {
  // Converted to unsigned before shifting, so that a radius of 128 or more, which sets the sign
  // bit, comes back as itself and not as a negative number.
  const auto packed = static_cast<std::uint32_t>(value);
  return {.radius = static_cast<int>(packed >> 24),
          .raids = static_cast<int>(packed >> 16 & 0xFF),
          .target = static_cast<int>(packed >> 8 & 0xFF),
          .damage = static_cast<int>(packed & 0xFF)};
}

bool IsEventYear(int year) { return year >= kFirstEventYear && year <= kLastEventYear; }

// In 1941 events start in June. Just the month is limited, so 1 June 1941 passes.
int FirstMonthOfYear(int year) { return year == kFirstEventYear ? 6 : 1; }

// A year below 1 means "no date" and clears all three fields; a refused date is left as entered.
// Year and month are checked before the day because DaysInMonth needs a valid pair of them, for
// example to allow 29 February in 1944 but not in 1943.
DateAnswer CheckEventDate(EventDate& date) {
  if (date.year < 1) {
    date = {};
    return DateAnswer::Cleared;
  }
  if (!IsEventYear(date.year)) return DateAnswer::Refused;
  if (date.month < FirstMonthOfYear(date.year) || date.month > 12) return DateAnswer::Refused;
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return DateAnswer::Refused;
  return DateAnswer::Taken;
}

// Steps through 0, 1, 2, 3 and back to 0.
void CycleEventVisibility(gameEvent_s& event) {
  ++event.evVisible;
  if (event.evVisible > 3) event.evVisible = 0;
}

std::u16string EventObjectName(int objectType, int id) {
  const auto below = [id](int count) { return id >= 0 && id < count; };
  switch (objectType) {
    case kObjectScenario:
      // The name sits in a fixed-size array that it may fill completely, so strnlen stops at the
      // array's end if there is no terminator.
      return ToWide(std::string_view(gGame.scenarioName, strnlen(gGame.scenarioName, sizeof gGame.scenarioName)));
    case kObjectUnit: return UnitDisplayName(id);
    case kObjectAirGroup: return WideName(gAirGroups.get(id).name);
    case kObjectLocation:
    case kObjectStratBombFrom: return WideName(gCities.get(id).name);
    case kObjectNation: return WideName(gNations.get(id).name);
    // These three lists are indexed directly, so the id is checked first, and one out of range
    // gives an empty name.
    case kObjectTheaterBox: return below(gTheaterBoxes.size()) ? gTheaterBoxes[id].name : std::u16string();
    case kObjectMapRegion: return below(gMapRegions.size()) ? WideName(gMapRegions[id].name) : std::u16string();
    case kObjectGameEvent: return below(gGameEvents.size()) ? gGameEvents[id].title : std::u16string();
    default: return {};
  }
}

// Tag 0 means that the event has no tag, so it is refused although it would be a possible index.
// Call this before using evTagID to index gEventTags.
bool HasValidEventTag(const gameEvent_s& event) { return event.evTagID > 0 && event.evTagID < gEventTags.size(); }

}  // namespace qv
