/*
 * Checks the ways events and tags are stored: the binary save form, an older form of it and the
 * CSV file, plus the tag picker that renames and deletes tags. The fixture fills the global event
 * and tag lists with one event that uses nearly all its fields and two tags, then each test
 * writes, clears or damages them and compares what comes back. Answers and texts for the game's
 * questions are queued in the frontend beforehand.
 */
#include <gmock/gmock.h>

#include "game/data/clear.h"
#include "game/data/unit.h"
#include "game/events/event_csv.h"
#include "game/events/game_event.h"
#include "game/events/tag_picker.h"
#include "game/events/tags.h"
#include "game/save/byte_stream.h"
#include "game/save/container.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Quotes, a comma, Cyrillic letters and markup are there to catch faulty escaping. The blank
// second condition, action and action set must survive as well, not be dropped as empty.
gameEvent_s EventWithEveryField() {
  const eventCondition_s condition{
      200'007, u"6th Army", 2007, EventValueKind::Flag, ConditionOperator::False, -3, u"a,b", 1, 2, 3};
  const eventAction_s action{1'900'000, u"\"Late\"", 19008, EventValueKind::Text, ActionOperator::AddDie, 14, u"c"};
  return {u"\"Уран\", begun",
          u"<b>Snow</b>",
          7,
          0,
          1942,
          11,
          19,
          1943,
          2,
          3,
          -12,
          u"snow.png",
          {condition, {}},
          {{{action, {}}, 1}, {}},
          EventCheckPhase::ScenarioLoad,
          1,
          30,
          11,
          4,
          1,
          u"",
          0};
}

class EventFiles : public GameTest {
 protected:
  EventFiles() {
    gGameEvents = {{}, EventWithEveryField()};
    // Slot 0 is blank in both lists, so numbering starts at 1. Event 1 is the member of tag 1.
    gEventTags = {{}, {u"Late", kObjectGameEvent, 0xFF00FF00, {1}}, {u"Bridges", kObjectHex, 5, {30'040, 300'041}}};
  }

  void LoadCsv() {
    frontend.answers = {true};
    ReadGameEventsCsv();
  }

  TempGameFolder folder;
};

TEST_F(EventFiles, EventsAndTagsComeBackFromASave) {
  gGameEvents[1].evSpare = 9;
  gGameEvents[1].id = 1;  // a load numbers the events afresh
  const auto events = gGameEvents;
  const auto tags = gEventTags;
  // Between them these two blocks carry both lists.
  constexpr int kBlocks[] = {53, 57};
  const auto container = WriteGameContainer(kBlocks);
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(container, kBlocks));
  EXPECT_TRUE(gGameEvents == events);
  EXPECT_TRUE(gEventTags == tags);
}

TEST_F(EventFiles, StoredFormsHaveTheirSizesAndNoneMayBeCutShort) {
  ByteWriter blank, full, tag;
  SerializeGameEvent({}, blank);
  EXPECT_EQ(blank.Size(), 86u);
  gEventTags[2].WriteSaveForm(tag);
  // 24 fixed bytes, two for each of the 7 letters of Bridges and four for each of its 2 members:
  // 46.
  EXPECT_EQ(tag.Size(), 24u + 2 * 7 + 4 * 2);

  SerializeGameEvent(gGameEvents[1], full);
  EXPECT_EQ(GameEventByteSize({}), 86);
  EXPECT_EQ(GameEventByteSize(gGameEvents[1]), static_cast<int>(full.Size()));
  // Cuts the form at each length from 0 to one byte short; the reader must report failure each
  // time.
  for (std::size_t size = 0; size < full.Size(); ++size) {
    ByteReader in(full.Bytes().first(size));
    ReadGameEvents(gGameEvents[0], in);
    EXPECT_FALSE(in.Ok()) << size;
  }
}

TEST_F(EventFiles, AnOldFormsTagTextBecomesATag) {
  ByteWriter out;
  // The leading 3 marks the older layout, which holds the tag's name and colour inside the event
  // itself.
  out.Write<std::int32_t>(3);
  out.WriteZeros(4 + 4 + 36 + 4);
  out.Write<std::int32_t>(1);
  out.WriteZeros(23 + 4 + 4 + 1);  // the condition, no action sets, phase and activity
  FieldWriter{out}(30, 3, 0);
  out.WriteText(u"Winter");
  out.Write<std::int32_t>(77);

  ByteReader in(out.Bytes());
  ReadGameEvents(gGameEvents[1], in);
  EXPECT_TRUE(in.Ok() && in.Remaining() == 0);
  EXPECT_EQ(gGameEvents[1].evProbabilty, 30);
  ConvertLegacyEventTags();
  // Conversion builds the tag list anew: the fixture's two tags are gone, leaving the blank slot 0
  // and Winter.
  ASSERT_EQ(gEventTags.size(), 2);
  EXPECT_EQ(gEventTags[gGameEvents[1].evTagID].name, u"Winter");
  EXPECT_EQ(gEventTags[1].colour, 77u);
}

TEST_F(EventFiles, EventsGoRoundThroughTheCsvFile) {
  const auto events = gGameEvents;
  // A missing file must leave the events alone, since the comparison below uses the copy taken
  // before this call.
  LoadCsv();  // there is none yet
  frontend.answers = {true};
  WriteGameEventsCsv();
  gGameEvents.clear();
  // A wrong member, to show that loading rebuilds the membership from the events' own tags.
  gEventTags[1].members = {5};
  LoadCsv();
  EXPECT_TRUE(gGameEvents == events);
  EXPECT_THAT(gEventTags[1].members, ElementsAre(1));
}

TEST_F(EventFiles, ShortCsvRowsKeepWhatIsWhole) {
  // Byte E4 is ä in the Western single-byte encoding. The line break stands inside quotes, so it
  // belongs to the field, and CR and LF each turn into one <cr>.
  const std::string row = "1,T\xE4,\"a\r\nb\",0,0,0,0,0,0,0,,4,1,0,0,0,0";
  // The second row breaks off inside a condition. In the third, the last action lacks the closing
  // text field that the action before it has as an empty one, so one action remains.
  folder.Write("dat/GameEvents.csv", "headings\n" + row + "\n" + row + ",<cnd>,1,2\n" + row +
                                         ",<actSet>,0,<act>,1,,2,0,1,5,,<act>,1,,2,0,1,5");
  LoadCsv();
  ASSERT_EQ(gGameEvents.size(), 2);
  EXPECT_EQ(gGameEvents[0].title, u"Tä");
  EXPECT_EQ(gGameEvents[0].text, u"a<cr><cr>b");
  EXPECT_TRUE(gGameEvents[0].conditions.empty() && gGameEvents[0].actionSets.empty());
  EXPECT_EQ(gGameEvents[1].actionSets.at(0).actions.size(), 1u);
}

TEST_F(EventFiles, TagsAreRenamedAndDeletedWithTheirReferences) {
  TagPicker units{.kind = kObjectUnit, .object = 5};
  // Texts are used up in order: Guards names the new tag, Late is refused because it exists, and
  // Early is taken by the second rename.
  frontend.texts = {u"Guards", u"Late", u"Early"};
  units.AddTag();
  EXPECT_EQ(gUnits[5].unitTagID, 3);

  gameEvent_s& event = gGameEvents[1];
  // Both rows carry the tag's name, but the condition's object is of another type, so its text is
  // no reference to this tag and must stay.
  event.conditions[0].objectName = event.actionSets[0].actions[0].objectName = u"Late";
  TagPicker events{.kind = kObjectGameEvent, .object = 1, .selected = 1};
  events.RenameTag();
  EXPECT_TRUE(frontend.Saw(u"'Late' tag already exists"));
  events.RenameTag();
  EXPECT_EQ(event.actionSets[0].actions[0].objectName, u"Early");
  EXPECT_EQ(event.conditions[0].objectName, u"Late");

  frontend.answers = {true};
  events.DeleteTag();
  EXPECT_EQ(event.evTagID, 0);
  // Deleting tag 1 moves the later ones down. Guards goes from 3 to 2 and the unit's unitTagID
  // follows, so the number is read again here.
  units.selected = gUnits[5].unitTagID;
  EXPECT_EQ(gEventTags[units.selected].name, u"Guards");
  units.ClearTagOfObject();
  EXPECT_THAT(gEventTags[2].members, IsEmpty());
}

}  // namespace
}  // namespace qv
