

/*
 * Reads the rows of events.txt into gGameEvents. Each entry under "when" and "then" passes through
 * ParseClause, which splits off the sign and the number and has ResolveSubject find the attribute
 * and its object. ConditionOf or ActionOf then checks that the attribute allows such use and fills
 * in the game's record.
 */
#include "engine/text/unicode.h"
#include "game/data/object_code.h"
#include "game/data/sides.h"
#include "game/events/event_attributes.h"
#include "game/events/game_event.h"
#include "scenario/scenarios/stages.h"

namespace qv {
namespace {

// "Ground Combat of Italy = 4"; the scenario's own values have no "of".
struct Clause {
  const eventAttribute_s* attribute = nullptr;
  int objectCode = 0;
  std::string sign;
  int value = 0;
};

// Null means that objects of this type cannot be named in a clause. ResolveSubject then accepts
// the attribute only if it belongs to the scenario itself.
const NameIndex* NamesOfType(const Content& content, EventObjectType type) {
  switch (type) {
    case kObjectLocation: return &content.places;
    case kObjectNation: return &content.nations;
    case kObjectTheaterBox: return &content.boxes;
    case kObjectMapRegion: return &content.regions;
    default: return nullptr;
  }
}

// Several kinds of object share some attributes, so the object's name has a say in which is meant.
void ResolveSubject(const Content& content, const std::string& subject, const SourcePlace& place, Clause& clause) {
  constexpr std::string_view kOf = " of ";
  const std::size_t of = subject.find(kOf);
  // Without " of " the position is npos, so the whole subject is the attribute's name and the
  // object stays empty. The split is at the first " of ", so an object's name may contain another.
  const std::u16string name = FromUtf8(subject.substr(0, of));
  const std::string object = of == std::string::npos ? "" : subject.substr(of + kOf.size());
  for (const eventAttribute_s& attribute : EventAttributes()) {
    const NameIndex* const objects = NamesOfType(content, attribute.objectType);
    // An attribute with an index fits only if that index knows the object, and a scenario
    // attribute only if no object is given. The first attribute that fits and has the right name
    // wins.
    const bool fits = objects ? objects->Has(object) : attribute.objectType == kObjectScenario && object.empty();
    if (attribute.name != name || !fits) continue;
    clause.attribute = &attribute;
    clause.objectCode = PackHexCode(objects ? objects->IdOf(object, place) : 0, attribute.objectType);
    return;
  }
  place.Fail("events know no " + Quoted(subject));
}

// Works from the end, since the subject may have any number of words: "Ground Combat of Italy = 4"
// gives the value 4, the sign "=" and the subject "Ground Combat of Italy".
Clause ParseClause(const Content& content, const std::string& text, const SourcePlace& place) {
  const std::vector<std::string> words = SplitAndTrim(text, ' ');
  if (words.size() < 3) place.Fail(Quoted(text) + " should be an attribute, a sign and a number");
  Clause clause{.sign = words[words.size() - 2], .value = ParseInt(words.back(), place)};
  // Searching backwards finds the sign before the number even if the same characters stand earlier
  // in the subject.
  ResolveSubject(content, text.substr(0, text.rfind(" " + clause.sign + " ")), place, clause);
  return clause;
}

eventCondition_s ConditionOf(const Clause& clause, const SourcePlace& place) {
  static const NameIndex signs("comparison", {{"=", static_cast<int>(ConditionOperator::Equal)},
                                              {">", static_cast<int>(ConditionOperator::Greater)},
                                              {"<", static_cast<int>(ConditionOperator::Less)}});
  if (!(clause.attribute->usage & kUsageCondition)) place.Fail("an event cannot test this");
  eventCondition_s condition;
  condition.objectCode = clause.objectCode;
  condition.attribute = clause.attribute->attribute;
  condition.valueKind = clause.attribute->valueKind;
  condition.op = static_cast<ConditionOperator>(signs.IdOf(clause.sign, place));
  condition.value = clause.value;
  // A flag is only true or false, so the value replaces the sign: "= 1" becomes True and "= 0"
  // False. The sign is still looked up above.
  if (condition.valueKind == EventValueKind::Flag) {
    condition.op = clause.value != 0 ? ConditionOperator::True : ConditionOperator::False;
  }
  return condition;
}

eventAction_s ActionOf(const Clause& clause, const SourcePlace& place) {
  static const NameIndex signs("change", {{"=", static_cast<int>(ActionOperator::Set)},
                                          {"+=", static_cast<int>(ActionOperator::Add)},
                                          {"-=", static_cast<int>(ActionOperator::Subtract)}});
  const int change = signs.IdOf(clause.sign, place);
  // The shift ties the usage bits to ActionOperator: the bits for setting, adding and subtracting
  // must follow kUsageSetTo in the order of the operator's values.
  if (!(clause.attribute->usage & kUsageSetTo << change)) place.Fail("an event cannot make this change");
  eventAction_s action;
  action.objectCode = clause.objectCode;
  action.attribute = clause.attribute->attribute;
  action.valueKind = clause.attribute->valueKind;
  action.op = static_cast<ActionOperator>(change);
  action.value = clause.value;
  return action;
}

gameEvent_s ReadEvent(const Content& content, const Row& row) {
  gameEvent_s event;
  // The id is the index the event is about to get, so it must be appended before the next one is
  // read.
  event.id = gGameEvents.size();
  event.title = FromUtf8(row.Text("title"));
  event.text = FromUtf8(row.Text("text"));
  const Date from = row.DateAt("from");
  event.evYear = from.year;
  event.evMonth = from.month;
  event.evDay = from.day;
  row.Store("every", event.evReccur);
  // The side of the row decides at the start of whose logistics phase the event is checked.
  event.checkPhase = row.Id("side", content.sides) == kSideAxis ? EventCheckPhase::AxisLogisticsStart
                                                                : EventCheckPhase::SovietLogisticsStart;
  event.evActive = true;
  // Marked read until it happens, or the map would announce it from the first turn on.
  event.evVisible = kEventVisibleToAxis | kEventVisibleToSoviets | kEventReadByAxis | kEventReadBySoviets;
  for (const std::string& text : row.List("when")) {
    event.conditions.push_back(ConditionOf(ParseClause(content, text, row.place()), row.place()));
  }
  for (const std::string& text : row.List("then")) {
    // All the actions of a row go into the first action set.
    event.actionSets.front().actions.push_back(ActionOf(ParseClause(content, text, row.place()), row.place()));
  }
  return event;
}

}  // namespace

void ScheduleEvents(const Scenario& scenario) {
  // Drops what was there beyond entry 0, so the first event read gets id 1.
  gGameEvents.resize(1);  // the screens never show the first
  for (const Row& row : scenario.Rows("events.txt")) gGameEvents.push_back(ReadEvent(scenario.content, row));
}

}  // namespace qv
