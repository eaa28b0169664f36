/*
 * Pins down how editing a condition or action keeps it consistent: choosing an attribute, an
 * object type or a value also adjusts the fields that depend on it. Values are clamped to the
 * limits in the attribute's table row, and operators are checked against the value kind or, for
 * actions, the attribute. Further tests cover the packed bombing order, the date check, the
 * visibility cycle and the event search, whose fixture refills the global event list before each
 * test.
 */
#include "game/events/event_editing.h"

#include <gmock/gmock.h>

#include "game/events/event_attributes.h"
#include "game/events/tags.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr int kUnitDelay = 2007;
constexpr int kNationSurrendered = 20001;
constexpr int kDamageFactories = 30000;
constexpr int kEventProbability = 19001;

const eventAttribute_s& Row(int code) { return *FindEventAttribute(code); }

// A unit delay goes up to 999. Compared as unsigned, -3 is 4294967293, so it lands on the upper
// limit and not on the lower one.
TEST(EventAttributeRange, ComparesBothEndsAsUnsignedNumbers) {
  const struct {
    int code;
    int value;
    int kept;
  } cases[] = {
      {kUnitDelay, 5000, 999},
      {kUnitDelay, -3, 999},
      {kUnitDelay, 12, 12},
      // No upper limit: a packed value stays as it is.
      {kDamageFactories, -123456, -123456},
      {kDamageFactories, 0x7F0A0B0C, 0x7F0A0B0C},
      {kEventProbability, 150, 100},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClampToAttributeRange(c.value, Row(c.code)), c.kept) << c.code << " " << c.value;
}

TEST(EventAttributePick, TakesTheRowAndKeepsTheConditionOperatorAllowed) {
  eventCondition_s condition{.op = ConditionOperator::Greater, .value = 5000, .valueText = u"old"};
  // Greater is no operator for a flag, so picking the row replaces it with True and also empties
  // the old text.
  SetConditionAttribute(condition, Row(kNationSurrendered));
  EXPECT_EQ(condition.attribute, kNationSurrendered);
  EXPECT_EQ(condition.valueKind, EventValueKind::Flag);
  EXPECT_EQ(condition.op, ConditionOperator::True);
  EXPECT_TRUE(condition.valueText.empty());

  SetConditionAttribute(condition, Row(kUnitDelay));
  EXPECT_EQ(condition.op, ConditionOperator::Equal);  // TRUE is no comparison of numbers

  // Picking an attribute clamps the value already stored, by the same unsigned rule: -3 becomes
  // 999.
  eventAction_s action{.value = -3};
  SetActionAttribute(action, Row(kUnitDelay));
  EXPECT_EQ(action.value, 999);
}

TEST(EventOperators, FollowTheValueKindForConditionsAndTheUsageForActions) {
  // Collects the operator numbers from 0 to 8 that a condition of the given value kind accepts.
  const auto allowed = [](EventValueKind kind) {
    std::vector<int> ops;
    for (int op = 0; op < 9; ++op) {
      if (IsConditionOperatorAllowed({.valueKind = kind}, op)) ops.push_back(op);
    }
    return ops;
  };
  EXPECT_THAT(allowed(EventValueKind::Number), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_THAT(allowed(EventValueKind::Text), ElementsAre(0, 1, 6));
  EXPECT_THAT(allowed(EventValueKind::Flag), ElementsAre(7, 8));

  // Probability may be set or added to; a stored SUBTRACT becomes SET TO.
  eventAction_s action{.attribute = kEventProbability, .op = ActionOperator::Subtract};
  EXPECT_TRUE(IsActionOperatorAllowed(action, 1));
  EXPECT_FALSE(IsActionOperatorAllowed(action, 2));
  KeepActionOperatorAllowed(action);
  EXPECT_EQ(action.op, ActionOperator::Set);
  // An attribute code without a table row refuses even operator 0.
  EXPECT_FALSE(IsActionOperatorAllowed({.attribute = 12345}, 0));
}

TEST(EventObjectFields, ANewTypeEmptiesTheRowAndAnIdOutOfRangeIsRefused) {
  eventCondition_s condition{.objectCode = PackHexCode(7, kObjectUnit),
                             .objectName = u"7th Army",
                             .attribute = 2007,
                             .op = ConditionOperator::Less,
                             .value = 3,
                             .valueText = u"x",
                             .joinOr = 1,
                             .randomValue = 1,
                             .randomAttribute = 1};
  SetConditionObjectType(condition, kObjectNation);
  // The comparison covers the whole row: apart from the object code, each field is back at its
  // default. The code keeps the new type with id 0, so the old id 7 is gone too.
  EXPECT_EQ(condition, (eventCondition_s{.objectCode = 10 * kObjectCodeBase}));

  // An id out of range leaves the code as it was instead of being clamped.
  SetObjectId(condition, 40000);
  EXPECT_EQ(condition.objectCode, 10 * kObjectCodeBase);
  SetObjectId(condition, 12);
  EXPECT_EQ(condition.objectCode, PackHexCode(12, kObjectNation));
}

TEST(EventValues, ATextValueZeroesTheNumberAndANumberEmptiesTheText) {
  eventAction_s action{.attribute = kUnitDelay, .value = 40};
  SetTextValue(action, u"Moscow");
  EXPECT_EQ(action.value, 0);
  EXPECT_EQ(action.valueText, u"Moscow");
  SetNumberValue(action, 5000);
  EXPECT_EQ(action.value, 999);
  EXPECT_TRUE(action.valueText.empty());

  // With no table row there are no limits to clamp to, so the setter leaves the old 7 in place.
  eventAction_s unknown{.attribute = 12345, .value = 7};
  SetNumberValue(unknown, 1);
  EXPECT_EQ(unknown.value, 7);
}

TEST(StratBombValue, TakesEachAnswerModulo256AndClampsTargetAndDamage) {
  // Each answer gets one byte, so 300 wraps to 300 - 256 = 44. The radius keeps 44, while the
  // target is then cut to 18 and a damage of 0 is raised to 1.
  const int packed = PackStratBombValue({.radius = 300, .raids = 2, .target = 300, .damage = 0});
  const StratBombAnswers read = UnpackStratBombValue(packed);
  EXPECT_EQ(read.radius, 44);
  EXPECT_EQ(read.raids, 2);
  EXPECT_EQ(read.target, 18);  // 300 is 44 once taken modulo 256, then clamped
  EXPECT_EQ(read.damage, 1);
  // Layout from the top byte down: radius, raids, target, damage.
  EXPECT_EQ(PackStratBombValue({.radius = 3, .raids = 4, .target = 5, .damage = 60}), 3 << 24 | 4 << 16 | 5 << 8 | 60);
}

TEST(EventDates, RefuseWhatTheWarDidNotHave) {
  const struct {
    EventDate date;
    DateAnswer answer;
  } cases[] = {
      {{0, 7, 3}, DateAnswer::Cleared},     {{1941, 5, 1}, DateAnswer::Refused},  {{1941, 6, 22}, DateAnswer::Taken},
      {{1944, 2, 29}, DateAnswer::Taken},   {{1943, 2, 29}, DateAnswer::Refused}, {{1946, 1, 1}, DateAnswer::Refused},
      {{1942, 13, 1}, DateAnswer::Refused}, {{1942, 4, 31}, DateAnswer::Refused},
  };
  for (const auto& c : cases) {
    EventDate date = c.date;
    EXPECT_EQ(CheckEventDate(date), c.answer) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST(EventVisibility, StepsThroughTheSidesAndDropsReadMarks) {
  gameEvent_s event;
  std::vector<int> seen;
  for (int step = 0; step < 4; ++step) {
    CycleEventVisibility(event);
    seen.push_back(event.evVisible);
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 0));
  // A value carrying a read mark goes back to 0 instead of stepping on to the next side.
  event.evVisible = kEventVisibleToAxis | kEventReadByAxis;
  CycleEventVisibility(event);
  EXPECT_EQ(event.evVisible, 0);
}

// Events 1 to 4 each hold the word Moscow in a different place, so the index in a search result
// tells which field matched. Event 0 holds it nowhere.
class EventSearchTest : public GameTest {
 protected:
  EventSearchTest() {
    gGameEvents.clear();
    Add(u"Zero", u"");
    Add(u"Moscow calls up reserves", u"The capital of Moscow");
    Add(u"Kiev", u"").conditions.push_back({.objectName = u"Moscow"});
    Add(u"Leningrad", u"").actionSets[0].actions.push_back({.objectName = u"Moscow Front"});
    // The right side of an assignment is evaluated first, so the tag takes member 4 just before
    // event 4 is added.
    Add(u"Tagged", u"").evTagID = AddTagMember(u"moscow axis", kObjectGameEvent, 4, 0);
  }
  static gameEvent_s& Add(std::u16string title, std::u16string text) {
    gameEvent_s& event = gGameEvents.emplace_back();
    event.title = std::move(title);
    event.text = std::move(text);
    return event;
  }
};

TEST_F(EventSearchTest, EachFilterLooksInItsOwnFieldAndAnEventIsListedOnce) {
  EXPECT_THAT(FindGameEvents(u"moscow", kSearchTitle), ElementsAre(1));
  // Event 1 matches in both title and text but is listed once.
  EXPECT_THAT(FindGameEvents(u"moscow", kSearchTitle | kSearchText), ElementsAre(1));
  EXPECT_THAT(FindGameEvents(u"MOSCOW", kSearchConditionObjects), ElementsAre(2));
  EXPECT_THAT(FindGameEvents(u"moscow", kSearchActionObjects), ElementsAre(3));
  EXPECT_THAT(FindGameEvents(u"Moscow", kSearchTag), ElementsAre(4));
  EXPECT_THAT(FindGameEvents(u"moscow", 31), ElementsAre(1, 2, 3, 4));
}

TEST_F(EventSearchTest, MatchCaseKeepsCapitalsApart) {
  EXPECT_FALSE(ActionsContainSearch(gGameEvents[3], {.text = u"moscow", .matchCase = true}));
  EXPECT_TRUE(ActionsContainSearch(gGameEvents[3], {.text = u"moscow", .matchCase = false}));
  EXPECT_TRUE(TextContainsSearch({.text = u"Front", .matchCase = true}, u"Moscow Front"));
}

}  // namespace
}  // namespace qv
