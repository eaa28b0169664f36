/*
 * Checks the editor's event screen: its tables of conditions and actions, the prompts that edit
 * them, and where an answer goes when events or rows move while a prompt is open. A test fills
 * gGameEvents, opens the window, queues texts, keys and clicks, and then clicks a field. The
 * prompt that this opens works through the queue before the click returns, so the queue must be
 * filled first. The later tests run one check over kEventPrompts, a table of prompts with their
 * buttons, their answers and a test for the stored result.
 */
#include "ui/editor/event_editor.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/dialogs/character_layout.h"
#include "engine/dialogs/input_box.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/events/event_attributes.h"
#include "game/events/tags.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/dialogs/prompt_boxes.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/event_editor_state.h"

namespace qv {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kUnitDelay = 2007;

class EventEditorTest : public GameTest {
 protected:
  EventEditorTest() {
    // The editor's state, the tag picker and the events are globals, so they are emptied before
    // the window is opened.
    gEventEditor = {};
    gTagPicker = {};
    gGameEvents.clear();
    gEditorActive = true;
    gScenarioLoaded = true;
    gEventEditorActive = true;
    RegisterEditorWindows();
    BindInputBoxes();
  }
  ~EventEditorTest() override {
    gEventEditorActive = false;
    gEditorActive = false;
  }

  // Appends an event in its reset state. The reference points into gGameEvents, so it must not be
  // used after another event is added, which may move them all.
  static gameEvent_s& Add(std::u16string title) {
    gameEvent_s& event = gGameEvents.emplace_back();
    ResetGameEvent(event);
    event.title = std::move(title);
    return event;
  }

  // The index is not checked here: the window itself turns one that is out of range into 0.
  static void Open(int current) {
    gCurrentEventIndex = current;
    OpenPanel(kWindowEditorMain);
  }

  // Typed into the prompts that the next click opens, in turn.
  static void Answer(const std::vector<std::u16string_view>& typed) {
    // Each text is closed by Return, so one call can answer a chain of prompts such as year, month
    // and day.
    for (const std::u16string_view text : typed) {
      platform::ScriptText(text);
      platform::ScriptKey(platform::Key::Return);
    }
  }

  static bool Shows(std::u16string_view text) { return PanelShows(kWindowEditorMain, text); }
  static bool Click(std::u16string_view text) { return ClickText(kWindowEditorMain, text); }
  static bool ClickButton(int id) { return ClickId(kWindowEditorMain, id); }

  HeadlessGui gui;
  ScriptedFrontend& answers = frontend;  // the yes-or-no questions
};

TEST_F(EventEditorTest, WithoutEventsOnlyLoadIsOffered) {
  Open(0);
  EXPECT_TRUE(Shows(u"LOAD"));
  EXPECT_FALSE(Shows(u"INSERT"));
  EXPECT_FALSE(Shows(u"<add new game event>"));
}

TEST_F(EventEditorTest, ANewEventShowsLogisticsStartAndAnOutOfRangeIndexShowsEventZero) {
  Add(u"Zero");
  Add(u"One");
  Open(7);
  EXPECT_EQ(gCurrentEventIndex, 0);
  EXPECT_EQ(gGameEvents[0].checkPhase, EventCheckPhase::LogisticsStart);
  EXPECT_TRUE(Shows(u"LOGISTICS START"));

  ASSERT_TRUE(Click(u"<add new game event>"));
  EXPECT_EQ(gGameEvents.size(), 3);
  // An event's row in the list has the id 100 plus its index, so this selects the event just added
  // at the end.
  ASSERT_TRUE(ClickButton(102));
  EXPECT_EQ(gCurrentEventIndex, 2);
}

TEST_F(EventEditorTest, ConditionFieldsArePickedInTwoClicks) {
  Add(u"Zero");
  Open(0);
  ASSERT_TRUE(Click(u"<add condition>"));
  ASSERT_TRUE(Click(u"<pick object>"));
  EXPECT_TRUE(Shows(u"PICK OBJECT"));
  ASSERT_TRUE(Click(u"Unit"));
  // Picking the kind of object leaves its number at 0 until the id prompt sets one.
  EXPECT_EQ(gGameEvents[0].conditions[0].objectCode, PackHexCode(0, kObjectUnit));

  ASSERT_TRUE(Click(u"<pick attribute>"));
  // The picker numbers its buttons by the attribute's place in the table and not by its id, so the
  // place is worked out as a distance between pointers.
  ASSERT_TRUE(ClickButton(10'000 + static_cast<int>(FindEventAttribute(kUnitDelay) - EventAttributes().data())));
  EXPECT_EQ(gGameEvents[0].conditions[0].attribute, kUnitDelay);

  ASSERT_TRUE(ClickButton(40'000));  // the operator cell of condition 0
  EXPECT_TRUE(Shows(u"PICK CHECK CONDITION"));
  // A number is compared, so the picker does not offer it the operator TRUE.
  EXPECT_FALSE(Shows(u"TRUE"));
  ASSERT_TRUE(Click(u">="));
  EXPECT_EQ(gGameEvents[0].conditions[0].op, ConditionOperator::AtLeast);

  // The value is held to its upper limit: 5000 is stored as 999.
  Answer({u"5000"});
  ASSERT_TRUE(ClickButton(6'000));
  EXPECT_EQ(gGameEvents[0].conditions[0].value, 999);
}

TEST_F(EventEditorTest, DeletingTheFirstConditionMovesTheOthersUpAndDropsItsJoinWord) {
  gameEvent_s& event = Add(u"Zero");
  for (int id : {1, 2, 3})
    event.conditions.push_back({.objectCode = PackHexCode(id, kObjectNation), .attribute = 20001});
  // The word belongs to the lower of the two rows it joins, so this OR stands between conditions 1
  // and 2.
  event.conditions[1].joinOr = 1;
  Open(0);
  EXPECT_TRUE(Shows(u"OR"));
  // 5'000 plus the row removes that row. Condition 2 is now the first and has nothing above it to
  // join, so its OR goes, while the AND of condition 3 stays.
  ASSERT_TRUE(ClickButton(5'000));
  ASSERT_EQ(gGameEvents[0].conditions.size(), 2U);
  EXPECT_EQ(HexCodeLow(gGameEvents[0].conditions[0].objectCode), 2);
  EXPECT_FALSE(Shows(u"OR"));
  EXPECT_TRUE(Shows(u"AND"));
}

TEST_F(EventEditorTest, StrategicBombingAsksFourQuestionsAndPacksTheAnswers) {
  gameEvent_s& event = Add(u"Zero");
  event.actionSets[0].actions.push_back(
      {.objectCode = PackHexCode(5, kObjectStratBombFrom), .attribute = 30000, .op = ActionOperator::Set});
  Open(0);
  // The answers are radius, raids, target and damage. The target 300 is held to 18 and the damage
  // 0 is raised to 1.
  Answer({u"10", u"3", u"300", u"0"});
  ASSERT_TRUE(ClickButton(6'000));
  // Each answer takes one byte, with the radius on top: 167772160 + 196608 + 4608 + 1 = 167973377.
  EXPECT_EQ(gGameEvents[0].actionSets[0].actions[0].value, 10 << 24 | 3 << 16 | 18 << 8 | 1);
  EXPECT_TRUE(Shows(u"Damage 1 Radius 10 Raids 3"));
  EXPECT_TRUE(Shows(u"Target: U-BOAT PEN"));
}

TEST_F(EventEditorTest, ActionValuesWorkOnTheSetLastTouched) {
  gameEvent_s& event = Add(u"Zero");
  event.actionSets.resize(2);
  event.actionSets[0].actions.push_back({.objectCode = PackHexCode(1, kObjectUnit), .attribute = kUnitDelay});
  event.actionSets[1].actions.push_back({.objectCode = PackHexCode(2, kObjectUnit), .attribute = kUnitDelay});
  Open(0);
  Answer({u"0", u"44"});
  // An action's id cell is 30'000 + 10 * action + set. Clicking it also makes set 1 the one last
  // touched.
  ASSERT_TRUE(ClickButton(30'001));  // the id cell of set 1, action 0, answered 0
  // The value buttons carry a row but no set, so only the set last touched tells which action gets
  // the 44.
  ASSERT_TRUE(ClickButton(6'000));
  EXPECT_EQ(gGameEvents[0].actionSets[1].actions[0].value, 44);
  EXPECT_EQ(gGameEvents[0].actionSets[0].actions[0].value, 0);
}

TEST_F(EventEditorTest, AnActionWithAnOperatorItsAttributeRefusesShowsAndStoresTheFirstAllowed) {
  gameEvent_s& event = Add(u"Zero");
  event.actionSets[0].actions.push_back(
      {.objectCode = PackHexCode(1, kObjectUnit), .attribute = kUnitDelay, .op = ActionOperator::Divide});
  // Opening the window is enough to replace the refused operator in the event itself, without a
  // click.
  Open(0);
  EXPECT_EQ(gGameEvents[0].actionSets[0].actions[0].op, ActionOperator::Set);
  EXPECT_TRUE(Shows(u"SET TO"));
}

TEST_F(EventEditorTest, TheConditionsTitleFollowsTheEvaluation) {
  Add(u"Zero");
  Open(0);
  EXPECT_TRUE(Shows(u"CONDITIONS (FALSE)"));
  // The event has no conditions of its own, so here its start date decides: without one it is
  // false, with this one true.
  gGameEvents[0].evYear = 1941;
  gGameEvents[0].evMonth = 7;
  gGameEvents[0].evDay = 1;
  // The fields were changed behind the window's back, and the title is worked out again only when
  // the window is rebuilt.
  InvalidateWindow(kWindowEditorMain);
  RunInputScript();
  EXPECT_TRUE(Shows(u"CONDITIONS (TRUE)"));
}

TEST_F(EventEditorTest, LinksShowWhoPointsAtAnEventAndWhereItsOwnActionsLead) {
  Add(u"Zero");
  Add(u"Target");
  gameEvent_s& source = Add(u"Source");
  // The first two actions point at event 1, one by number and one by name. The name of the third
  // matches nothing, so two links are counted and not three.
  source.actionSets[0].actions = {{.objectCode = PackHexCode(1, kObjectGameEvent)},
                                  {.objectCode = PackHexCode(0, kObjectGameEvent), .objectName = u"Target"},
                                  {.objectCode = PackHexCode(0, kObjectGameEvent), .objectName = u"No such tag"}};
  gEventEditor.showLinks = true;
  Open(1);
  const std::vector<std::string> texts = PanelTexts(kWindowEditorMain);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "^= act ="), 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "|= act =>"), 2);
  EXPECT_THAT(texts, Not(Contains("|= tag =>")));

  // A link's button has the id 100'100 plus the index of the event it leads to.
  ASSERT_TRUE(ClickButton(100'100 + 2));
  EXPECT_EQ(gCurrentEventIndex, 2);
}

TEST_F(EventEditorTest, FieldPromptsClampOrRefuse) {
  Add(u"Zero");
  Open(0);
  // Both are held to their limits: a probability of 150 becomes 100 and a recurrence of 300
  // becomes 250.
  Answer({u"150", u"300"});
  ASSERT_TRUE(ClickButton(2005));
  ASSERT_TRUE(ClickButton(2006));
  EXPECT_EQ(gGameEvents[0].evProbabilty, 100);
  EXPECT_EQ(gGameEvents[0].evReccur, 250);

  gGameEvents[0].evYear = 1942;
  gGameEvents[0].evMonth = 3;
  gGameEvents[0].evDay = 4;
  Answer({u"1941", u"5"});  // May 1941 is refused before the day is asked
  ASSERT_TRUE(ClickButton(2001));
  EXPECT_EQ(gGameEvents[0].evMonth, 3);
  // 1944 is a leap year, so the 29th is a valid day of its February.
  Answer({u"1944", u"2", u"29"});
  ASSERT_TRUE(ClickButton(2001));
  EXPECT_TRUE(Shows(u"1944-Feb-29"));
}

TEST_F(EventEditorTest, EscapeLeavesTheTitleAndTheDescriptionAsTheyWere) {
  Add(u"Zero").text = u"Old text";
  Open(0);
  // The prompt changes only its own copy of the text, so Escape has nothing to undo in the event.
  platform::ScriptText(u"New");
  platform::ScriptKey(platform::Key::Escape);
  ASSERT_TRUE(Click(u"Zero"));
  EXPECT_EQ(gGameEvents[0].title, u"Zero");

  platform::ScriptText(u" and more");
  platform::ScriptKey(platform::Key::Escape);
  ASSERT_TRUE(Click(u"Click To Edit Description"));
  EXPECT_EQ(gGameEvents[0].text, u"Old text");

  // The prompt starts with the text it edits, and what is typed goes to its end.
  Answer({u" and more"});
  ASSERT_TRUE(Click(u"Click To Edit Description"));
  EXPECT_EQ(gGameEvents[0].text, u"Old text and more");
  EXPECT_FALSE(gEventEditor.textEditMode);
}

// A description of several lines runs across the box from its top; the OK and cancel buttons lie below its last line.
TEST_F(EventEditorTest, TheDescriptionsButtonsLieBelowItsLines) {
  // Without a space to break at, 500 wide letters still have to run over several lines, which the
  // assertion below makes sure of.
  Add(u"Zero").text = std::u16string(500, u'W');
  Open(0);
  Rect field;
  int lastLineBottom = 0;
  std::vector<Rect> buttons;
  // Runs while the prompt is open, when its field and its buttons have their places. The Escape
  // queued after it then ends the prompt.
  platform::ScriptAction([&] {
    field = gPromptBox.textRect.value_or(Rect{});
    // The layout depends on the font selected, so the events font is chosen before the lines are
    // measured. The last character's top plus the height of a line is the text's lower edge.
    SelectFont(FONT_EVENTS);
    lastLineBottom = LayOutCharacters(gPromptBox.Text(), field, true).back().y + TextHeight();
    for (const EngDialog_c::Button& button : {gPromptBox.okButton, gPromptBox.cancelButton}) {
      buttons.push_back(Rect::FromSize(field.left + button.position.x, field.top + button.position.y, kPromptButtonSize,
                                       kPromptButtonSize));
    }
  });
  platform::ScriptKey(platform::Key::Escape);
  ASSERT_TRUE(Click(u"Click To Edit Description"));
  ASSERT_GT(lastLineBottom, field.top + 4 * TextHeight(SelectFont(FONT_EVENTS, false))) << "a text of several lines";
  for (const Rect& button : buttons) {
    EXPECT_GE(button.top, lastLineBottom) << button.left << "," << button.top;
    EXPECT_TRUE(field.Contains({button.left, button.top}) && button.right <= field.right &&
                button.bottom <= field.bottom)
        << "inside the box, where a click reaches it";
  }
}

// Escape at a number prompt reads as 0, which would clear a date or move a row to object 0.
TEST_F(EventEditorTest, EscapeAtANumberLeavesTheFieldAsItWas) {
  gameEvent_s& event = Add(u"Zero");
  event.evYear = 1942;
  event.evMonth = 3;
  event.evDay = 4;
  event.evProbabilty = 60;
  event.conditions.push_back({.objectCode = PackHexCode(7, kObjectUnit), .attribute = kUnitDelay, .value = 12});
  // The four bytes all differ from the answers typed below, so a value stored in part would show.
  event.actionSets[0].actions.push_back(
      {.objectCode = PackHexCode(5, kObjectStratBombFrom), .attribute = 30000, .value = 0x01020304});
  Open(0);
  const auto escapeAfter = [](std::initializer_list<std::u16string_view> typed) {
    Answer(typed);
    platform::ScriptKey(platform::Key::Escape);
  };
  // The start date, the probability, a row's id and a row's value, each left by Escape at its
  // first question.
  for (const int button : {2001, 2005, 30'000, 6'000}) {
    escapeAfter({});
    ASSERT_TRUE(ClickButton(button)) << button;
  }
  // The year and the month are already answered when Escape comes, so nothing may be stored until
  // the day is given too.
  escapeAfter({u"1943", u"7"});  // at the day
  ASSERT_TRUE(ClickButton(2001));
  escapeAfter({u"10", u"3"});  // at the third of the bombing's questions
  ASSERT_TRUE(ClickButton(6'000));

  const gameEvent_s& kept = gGameEvents[0];
  EXPECT_EQ(std::tuple(kept.evYear, kept.evMonth, kept.evDay), std::tuple(1942, 3, 4));
  EXPECT_EQ(kept.evProbabilty, 60);
  EXPECT_EQ(kept.conditions[0].objectCode, PackHexCode(7, kObjectUnit));
  EXPECT_EQ(kept.conditions[0].value, 12);
  EXPECT_EQ(kept.actionSets[0].actions[0].value, 0x01020304);
}

TEST_F(EventEditorTest, APickerWhoseRowIsGoneGivesWayToTheTable) {
  // Only Zero has a condition, so the picker opened on its row has no row left once One takes its
  // place.
  Add(u"Zero").conditions.emplace_back();
  Add(u"One");
  Open(0);
  ASSERT_TRUE(Click(u"<pick object>"));
  ASSERT_TRUE(Shows(u"PICK OBJECT"));
  // DELETE asks for confirmation, and this queues the yes.
  answers.answers = {true};
  ASSERT_TRUE(Click(u"DELETE"));  // event One, without conditions, takes its place
  EXPECT_FALSE(Shows(u"PICK OBJECT"));
  EXPECT_TRUE(Shows(u"<add condition>"));
}

// The prompts of the event and of its rows, each with the rows it needs, what it is answered and whether an event
// holds that answer.
struct EventPrompt {
  const char* name;
  void (*rows)(gameEvent_s&);
  int button;
  // One text for each question that the prompt asks, in turn.
  std::vector<std::u16string_view> typed;
  // For a prompt of a row it looks at the first row alone, so StoredInRow moves other rows there
  // before it asks.
  bool (*stored)(const gameEvent_s&);
  // What the button's id adds for each row further down.
  int rowStep = 1;
};

// Serves as a mark too: the tests compare against it to tell an event's own fields from those of
// its rows.
void NoRows(gameEvent_s&) {}
void UnitCondition(gameEvent_s& event) {
  event.conditions.push_back({.objectCode = PackHexCode(7, kObjectUnit), .attribute = kUnitDelay});
}
// The kind of value decides which prompt the same value button opens, here one for text.
void TextCondition(gameEvent_s& event) {
  event.conditions.push_back(
      {.objectCode = PackHexCode(7, kObjectUnit), .attribute = kUnitDelay, .valueKind = EventValueKind::Text});
}
void UnitAction(gameEvent_s& event) {
  event.actionSets[0].actions.push_back({.objectCode = PackHexCode(7, kObjectUnit), .attribute = kUnitDelay});
}
void BombingAction(gameEvent_s& event) {
  event.actionSets[0].actions.push_back(
      {.objectCode = PackHexCode(5, kObjectStratBombFrom), .attribute = 30000, .op = ActionOperator::Set});
}

// at() throws when there is no row, so an event must have one before it is asked whether it stored
// a row's answer.
const eventCondition_s& Condition(const gameEvent_s& event) { return event.conditions.at(0); }
const eventAction_s& Action(const gameEvent_s& event) { return event.actionSets.at(0).actions.at(0); }

// The answers differ from what a new event and its rows hold, so a stored answer cannot be
// mistaken for a value that was there before. The title is tested by its end, because the typed
// text follows the old title. An action's id and name cells go up by 10 a row, while the value
// buttons go up by 1 in both tables.
const EventPrompt kEventPrompts[] = {
    {"title", NoRows, 29, {u"Typed"}, [](auto& e) { return e.title.ends_with(u"Typed"); }},
    {"image", NoRows, 10, {u"map.png"}, [](auto& e) { return e.evImage == u"map.png"; }},
    {"start date", NoRows, 2001, {u"1942", u"3", u"4"}, [](auto& e) { return e.evDay == 4; }},
    {"expiry date", NoRows, 2002, {u"1943", u"5", u"6"}, [](auto& e) { return e.evDayExpire == 6; }},
    {"probability", NoRows, 2005, {u"50"}, [](auto& e) { return e.evProbabilty == 50; }},
    {"recurrence", NoRows, 2006, {u"7"}, [](auto& e) { return e.evReccur == 7; }},
    {"condition id", UnitCondition, 30'000, {u"5"}, [](auto& e) { return HexCodeLow(Condition(e).objectCode) == 5; }},
    {"condition name", UnitCondition, 50'000, {u"Kiev"}, [](auto& e) { return Condition(e).objectName == u"Kiev"; }},
    {"condition number", UnitCondition, 6'000, {u"12"}, [](auto& e) { return Condition(e).value == 12; }},
    {"condition text", TextCondition, 6'000, {u"Blue"}, [](auto& e) { return Condition(e).valueText == u"Blue"; }},
    {"action id", UnitAction, 30'000, {u"5"}, [](auto& e) { return HexCodeLow(Action(e).objectCode) == 5; }, 10},
    {"action name", UnitAction, 50'000, {u"Kiev"}, [](auto& e) { return Action(e).objectName == u"Kiev"; }, 10},
    {"action number", UnitAction, 6'000, {u"12"}, [](auto& e) { return Action(e).value == 12; }},
    {"bombing",
     BombingAction,
     6'000,
     {u"10", u"3", u"4", u"50"},
     [](auto& e) { return Action(e).value == (10 << 24 | 3 << 16 | 4 << 8 | 50); }},
};

// Events Zero, One and Two, the last two with the prompt's rows, and One shown.
void OpenOnOne(const EventPrompt& prompt) {
  // The window may still be open from the round before, so it is closed before its events are
  // replaced, and opened again on the new ones.
  ClosePanel(kWindowEditorMain);
  gGameEvents.clear();
  gGameEvents.emplace_back().title = u"Zero";
  for (const std::u16string_view title : {u"One", u"Two"}) {
    gameEvent_s& event = gGameEvents.emplace_back();
    event.title = title;
    prompt.rows(event);
  }
  gCurrentEventIndex = 1;
  OpenPanel(kWindowEditorMain);
}

// A prompt lets a click beside it reach the editor behind, and there DELETE takes the event away: the event that moves
// into its place does not get the answer.
TEST_F(EventEditorTest, AnAnswerForADeletedEventIsStoredNowhere) {
  for (const EventPrompt& prompt : kEventPrompts) {
    SCOPED_TRACE(prompt.name);
    OpenOnOne(prompt);
    // A queued click goes to a place on the screen, so the button is located before the prompt
    // opens.
    const ElementHit del = FindByText(kWindowEditorMain, u"DELETE");
    ASSERT_TRUE(del);
    answers.answers = {true};
    // The click is queued ahead of the answer, so the event is gone by the time the prompt gets
    // its text.
    platform::ScriptClick({del.x, del.y});
    Answer(prompt.typed);
    ASSERT_TRUE(ClickButton(prompt.button));
    ASSERT_EQ(gGameEvents.size(), 2) << "the click beside the prompt deleted the event";
    // Two has moved from index 2 to index 1, the very index that was asked about.
    EXPECT_EQ(gGameEvents[1].title, u"Two");
    EXPECT_FALSE(prompt.stored(gGameEvents[1]));
  }
}

// INSERT at the event asked about, or DELETE of an event before it, moves it along the list while the prompt is open:
// the answer follows it. DELETE of the event itself stores the answer nowhere, though an event just like it moves into
// its place.
TEST_F(EventEditorTest, AnAnswerFollowsItsEventWhereInsertOrDeleteMovedIt) {
  enum class Beside { InsertAtIt, DeleteBefore, DeleteItBesideItsTwin };
  const struct {
    const char* name;
    Beside beside;
    int asked;
    int size;
    // Where the event asked about ends up; -1 when it is gone.
    int moved;
  } cases[] = {
      {"INSERT at it", Beside::InsertAtIt, 1, 4, 2},
      {"DELETE before it", Beside::DeleteBefore, 2, 2, 1},
      {"DELETE of it beside its twin", Beside::DeleteItBesideItsTwin, 1, 2, -1},
  };
  // From Zero, One and Two, INSERT at One makes four events and moves One from 1 to 2. DELETE of
  // One leaves two events and moves Two from 2 to 1.
  for (const auto& c : cases) {
    for (const EventPrompt& prompt : kEventPrompts) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << prompt.name);
      OpenOnOne(prompt);
      // A copy, since the event it comes from is about to move and may get a new title.
      const std::u16string title = gGameEvents[c.asked].title;
      ClosePanel(kWindowEditorMain);
      Open(c.asked);
      // With the same title and rows, the twin cannot be told from the event asked about by its
      // contents, only by following the event itself.
      if (c.beside == Beside::DeleteItBesideItsTwin) gGameEvents[2] = gGameEvents[1];
      if (c.beside == Beside::DeleteBefore) {
        const ElementHit before = FindByText(kWindowEditorMain, u" --- One");
        ASSERT_TRUE(before);
        // Makes One the current event, so that the DELETE queued next takes One away and not the
        // event asked about.
        platform::ScriptClick({before.x, before.y});
      }
      const ElementHit button = FindByText(kWindowEditorMain, c.beside == Beside::InsertAtIt ? u"INSERT" : u"DELETE");
      ASSERT_TRUE(button);
      answers.answers = {true};
      platform::ScriptClick({button.x, button.y});
      Answer(prompt.typed);
      ASSERT_TRUE(ClickButton(prompt.button));
      ASSERT_EQ(gGameEvents.size(), c.size) << "the click beside the prompt moved the events";
      for (int index = 0; index < gGameEvents.size(); ++index) {
        const gameEvent_s& event = gGameEvents[index];
        // Event Zero and a new event have no rows to take a row's answer.
        if (prompt.rows != NoRows && event.conditions.empty() && event.actionSets[0].actions.empty()) continue;
        // No index equals -1, so for the deleted event the answer must be found nowhere.
        EXPECT_EQ(prompt.stored(event), index == c.moved) << "event " << index;
      }
      if (c.moved >= 0) {
        // Only the start is compared, as the title prompt adds its answer to the end.
        EXPECT_TRUE(gGameEvents[c.moved].title.starts_with(title));
      }
    }
  }
}

// Whether the row at `row` of an event's table holds the prompt's answer.
bool StoredInRow(const EventPrompt& prompt, gameEvent_s event, int row) {
  // The event is a copy, so the row can be swapped to the front, where stored looks, without
  // touching the real one. A table that is too short for the row is left alone.
  if (auto& conditions = event.conditions; row < std::ssize(conditions)) std::swap(conditions[0], conditions[row]);
  if (auto& actions = event.actionSets[0].actions; row < std::ssize(actions)) std::swap(actions[0], actions[row]);
  return prompt.stored(event);
}

// "[x]" and the add buttons change the rows of the event beside a row's open prompt. The answer follows its row where
// an earlier row's removal moved it, and goes nowhere when its own row was removed, though a row just like it moves
// into its place.
TEST_F(EventEditorTest, ARowsAnswerFollowsItsRowWhereRemovingOrAddingRowsMovedIt) {
  enum class Beside { RemoveTheRowBefore, RemoveItBesideItsTwin, AddARow };
  const struct {
    const char* name;
    Beside beside;
    int asked;
    // For each row that the event has then, whether it holds the answer.
    std::vector<bool> stored;
  } cases[] = {
      {"[x] on the row before it", Beside::RemoveTheRowBefore, 1, {true}},
      {"[x] on it beside its twin", Beside::RemoveItBesideItsTwin, 0, {false}},
      {"a row added after it", Beside::AddARow, 0, {true, false}},
  };
  // One starts with a single row and gets a twin for the two removals. Removing one of two leaves
  // one row, and adding to one makes two.
  for (const auto& c : cases) {
    for (const EventPrompt& prompt : kEventPrompts) {
      if (prompt.rows == NoRows) continue;
      SCOPED_TRACE(testing::Message() << c.name << ", " << prompt.name);
      OpenOnOne(prompt);
      gameEvent_s& one = gGameEvents[1];
      if (c.beside != Beside::AddARow) prompt.rows(one);  // a twin of its first row
      // Tells which of the two tables the prompt's row belongs to, as its function filled only
      // that one.
      const bool conditions = !one.conditions.empty();
      const gameEvent_s before = one;
      // The twin was added after the window was opened, so the window is rebuilt before its
      // buttons are looked up.
      InvalidateWindow(kWindowEditorMain);
      RunInputScript();

      // The "[x]" found is that of row 0: the row before the one asked about in the first case,
      // and the row asked about in the second.
      const ElementHit beside = FindByText(kWindowEditorMain, c.beside != Beside::AddARow ? u"[x]"
                                                              : conditions                ? u"<add condition>"
                                                                                          : u"<add action>");
      ASSERT_TRUE(beside);
      platform::ScriptClick({beside.x, beside.y});
      Answer(prompt.typed);
      // Row 1 of the action ids is 30'000 + 1 * 10 = 30'010, while row 1 of the condition ids is
      // 30'001.
      ASSERT_TRUE(ClickButton(prompt.button + c.asked * prompt.rowStep));

      const gameEvent_s& after = gGameEvents[1];
      const int rows = static_cast<int>(conditions ? after.conditions.size() : after.actionSets[0].actions.size());
      ASSERT_EQ(rows, std::ssize(c.stored)) << "the rows after the click beside the prompt";
      for (int row = 0; row < rows; ++row) EXPECT_EQ(StoredInRow(prompt, after, row), c.stored[row]) << "row " << row;
      if (c.beside == Beside::RemoveItBesideItsTwin) {
        // The row left must be as it was before. One row is dropped from the prompt's own table,
        // and the other table is compared whole.
        EXPECT_EQ(after.conditions,
                  std::vector(before.conditions.begin() + (conditions ? 1 : 0), before.conditions.end()));
        EXPECT_EQ(after.actionSets[0].actions, std::vector(before.actionSets[0].actions.begin() + (conditions ? 0 : 1),
                                                           before.actionSets[0].actions.end()));
      }
      EXPECT_FALSE(prompt.stored(gGameEvents[2])) << "event Two";
    }
  }
}

// DELETE of an earlier event moves the event asked about, and then "[x]" on its first row moves the row asked about:
// the answer follows both, into the row where it now stands in the event where that now stands.
TEST_F(EventEditorTest, ARowsAnswerFollowsItsRowInAnEventThatDeleteMoved) {
  for (const EventPrompt& prompt : kEventPrompts) {
    if (prompt.rows == NoRows) continue;
    SCOPED_TRACE(prompt.name);
    OpenOnOne(prompt);
    // The question is put to row 1, so that removing row 0 moves it to the front.
    prompt.rows(gGameEvents[2]);  // Two's second row, asked about
    ClosePanel(kWindowEditorMain);
    Open(2);
    const ElementHit one = FindByText(kWindowEditorMain, u" --- One");
    const ElementHit del = FindByText(kWindowEditorMain, u"DELETE");
    const ElementHit remove = FindByText(kWindowEditorMain, u"[x]");  // the same place in One's table and Two's
    ASSERT_TRUE(one && del && remove);
    answers.answers = {true};
    // The order matters: One becomes current, DELETE takes it away so that Two is shown in its
    // place, and only then does "[x]" remove a row of Two.
    for (const ElementHit& click : {one, del, remove}) platform::ScriptClick({click.x, click.y});
    Answer(prompt.typed);
    ASSERT_TRUE(ClickButton(prompt.button + prompt.rowStep));

    ASSERT_EQ(gGameEvents.size(), 2) << "the clicks beside the prompt deleted event One";
    const gameEvent_s& two = gGameEvents[1];
    ASSERT_EQ(two.title, u"Two");
    ASSERT_EQ(two.conditions.size() + two.actionSets[0].actions.size(), 1) << "and Two's first row";
    // The row asked about is now the first, where stored looks.
    EXPECT_TRUE(prompt.stored(two));
  }
}

// Other events may be added and made current while a prompt is open; the answer goes to the event that was asked.
TEST_F(EventEditorTest, AnAnswerGoesToTheEventWhoseFieldWasClicked) {
  for (const EventPrompt& prompt : kEventPrompts) {
    SCOPED_TRACE(prompt.name);
    OpenOnOne(prompt);
    gGameEvents.shrink_to_fit();  // so that a new event moves them all
    const ElementHit add = FindByText(kWindowEditorMain, u"<add new game event>");
    const ElementHit two = FindByText(kWindowEditorMain, u" --- Two");
    ASSERT_TRUE(add && two);
    platform::ScriptClick({add.x, add.y});
    // Two becomes the current event while the question is still about One.
    platform::ScriptClick({two.x, two.y});
    Answer(prompt.typed);
    ASSERT_TRUE(ClickButton(prompt.button));
    ASSERT_EQ(gGameEvents.size(), 4) << "the clicks beside the prompt added an event";
    // Storing the answer in One does not lead the editor back to it.
    EXPECT_EQ(gCurrentEventIndex, 2);
    EXPECT_TRUE(prompt.stored(gGameEvents[1]));
    EXPECT_FALSE(prompt.stored(gGameEvents[2]));
  }
}

TEST_F(EventEditorTest, InsertDeleteAndClearKeepTheIndexAndRebuildTheTags) {
  Add(u"Zero");
  // A tag's members are event indexes, so they have to be worked out again when events move. One
  // goes to 2 with INSERT and back to 1 with DELETE, and the member follows.
  Add(u"One").evTagID = AddTagMember(u"North", kObjectGameEvent, 1, 0);
  Open(1);
  ASSERT_TRUE(Click(u"INSERT"));
  EXPECT_EQ(gGameEvents[2].title, u"One");
  EXPECT_THAT(gEventTags[1].members, testing::ElementsAre(2));

  answers.answers = {true};
  // The current index still points at the event just inserted, so that one is deleted and One
  // returns to its place.
  ASSERT_TRUE(Click(u"DELETE"));
  EXPECT_EQ(gGameEvents.size(), 2);
  EXPECT_EQ(gCurrentEventIndex, 1);
  EXPECT_EQ(gGameEvents[1].title, u"One");
  EXPECT_THAT(gEventTags[1].members, testing::ElementsAre(1));

  answers.answers = {true};
  ASSERT_TRUE(Click(u"CLEAR"));
  EXPECT_THAT(gEventTags[1].members, testing::IsEmpty());
}

TEST_F(EventEditorTest, FindListsOnlyTheEventsFound) {
  Add(u"Zero");
  Add(u"Moscow");
  Add(u"Kiev");
  Open(0);
  ASSERT_TRUE(Click(u"FIND"));
  // The search does not heed case: "moscow" finds Moscow.
  Answer({u"moscow"});
  ASSERT_TRUE(Click(u"< SET SEARCH STRING >"));
  EXPECT_TRUE(Shows(u"1 EVENT(S) FOUND"));
  EXPECT_TRUE(Shows(u" --- Moscow"));
  EXPECT_FALSE(Shows(u" --- Kiev"));
}

}  // namespace
}  // namespace qv
