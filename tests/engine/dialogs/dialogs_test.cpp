/*
 * Tests the modal prompt box, the editable text fields, the text editor and line wrapping. Input
 * is queued first with the Script calls; a prompt then runs its own input loop, which consumes the
 * queue until Return or a button ends it, so the script must stand before the prompt call. Fields
 * and windows get their input from RunInputScript instead. Prompts share the global gPromptBox,
 * which the fixture sets up. Tests of what is drawn queue an action just before Return that
 * redraws and counts the pixels that are not black.
 */
#include <gmock/gmock.h>

#include "engine/dialogs/input_box.h"
#include "engine/dialogs/prompts.h"
#include "engine/dialogs/text_fields.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/wrap_text.h"
#include "platform/desktop.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs
using testing::ElementsAre;

class DialogsTest : public testing::Test {
 protected:
  // The centres of the two buttons on the screen: the box's corner at 100, 100, plus the button's
  // offset, plus half of the 10 pixel image. For Cancel that is 100 + 320 + 5 = 425 and 100 + 10 +
  // 5 = 115.
  static constexpr Point kCancel{425, 115};
  static constexpr Point kOk{455, 115};

  DialogsTest() {
    MakeSolidImage(1, 10, 10, kWhite);
    gPromptBox.SetDialogWindow('$');
    // The box and its text field are both given in screen coordinates, while the buttons below are
    // placed relative to the box.
    gPromptBox.Place({100, 100, 500, 150}, Rect{100, 120, 400, 150});
    gPromptBox.cancelButton = {1, {320, 10}};
    gPromptBox.okButton = {1, {350, 10}};
  }
  // The prompt box is global and outlives the fixture, so it must not keep buttons that use this
  // test's image.
  ~DialogsTest() override { gPromptBox.cancelButton = gPromptBox.okButton = {}; }

  static void Enter(std::u16string_view text) {
    ScriptText(text);
    ScriptKey(Key::Return);
  }

  HeadlessGui gui_;
};

TEST_F(DialogsTest, NumberIsEditedAtTheCursorAndCancelGivesZero) {
  // Left puts the cursor before the last 0 and Backspace removes the middle one, which leaves 10.
  // The bounds 0 and 5 merely fill in the prompt's text: 10 is returned although it lies above
  // them.
  ScriptText(u"100");
  ScriptKey(Key::Left);
  ScriptKey(Key::Backspace);
  ScriptClick(kOk);
  EXPECT_EQ(PromptInteger(u"Range (%d-%d)", 0, 5), 10);

  ScriptText(u"7");
  ScriptClick(kCancel);
  // The 7 already typed is discarded. Since 0 is also a valid answer, the cancelled flag is what
  // tells the two apart.
  EXPECT_EQ(PromptInteger(u"Range"), 0);
  EXPECT_TRUE(gPromptBox.cancelled);
}

TEST_F(DialogsTest, KeysThatArriveTogetherAreAllTyped) {
  for (const char16_t c : std::u16string(u"1007\r")) ScriptEvent({.kind = Event::Kind::Character, .character = c}, 0);
  EXPECT_EQ(PromptInteger(u"?"), 1007);
}

TEST_F(DialogsTest, PasteGoesWhereTheClickPutTheCursor) {
  SetClipboardText("é\nb");
  // The text begins at column 101, one past the field's left edge, so this click sets the cursor
  // between a and z. The paste drops the line break and gives aébz, four characters, which is all
  // that five bytes hold beside the closing null. The V typed next therefore replaces the z
  // instead of pushing it on.
  ScriptClick({101 + CharWidth(u'a'), 130});
  ScriptKeyDown(Key::Control);
  ScriptKey(Key{'V'});
  ScriptKeyUp(Key::Control);
  Enter(u"V");
  char name[5] = "az";
  EXPECT_EQ(PromptNarrowText(name, sizeof name, u"Name"), 5);
  EXPECT_EQ(ToWide(name), u"aébV");
}

TEST_F(DialogsTest, ChordsWithControlTypeNothing) {
  ScriptText(u"ab");
  ScriptKeyDown(Key::Control);
  for (const Key key : {Key{'A'}, Key{'C'}, Key{'X'}, Key{'Z'}, Key{'7'}}) ScriptKey(key);
  // A character that arrives while Control is down is dropped too, not just the key presses; once
  // Control is up, the A is typed again.
  ScriptEvent({.kind = Event::Kind::Character, .character = u'/'});
  ScriptKeyUp(Key::Control);
  Enter(u"A");
  char name[8] = "";
  PromptNarrowText(name, sizeof name, u"Name");
  EXPECT_EQ(ToWide(name), u"abA");
}

TEST_F(DialogsTest, OptionalNumberTellsCancelFromZero) {
  ScriptText(u"0");
  ScriptKey(Key::Return);
  EXPECT_EQ(AskOptionalInteger(u"Number"), 0);
  ScriptClick(kCancel);
  EXPECT_EQ(AskOptionalInteger(u"Number"), std::nullopt);
}

TEST_F(DialogsTest, CancelKeepsATextButEmptiesAName) {
  std::u16string text = u"old";
  ScriptClick(kCancel);
  // The two prompts differ on cancel: this one leaves the caller's text alone, the one with the F
  // empties it.
  PromptWideText(text, 40, u"Text");
  EXPECT_EQ(text, u"old");
  ScriptClick(kCancel);
  PromptWideTextF(text, 40, u"Name");
  EXPECT_EQ(text, u"");
}

TEST_F(DialogsTest, PromptOpenedOverAnotherDoesNotAnswerIt) {
  int second = 0;
  OpenPanel('A', [&] {
    AddTextButton(
        1, [&] { second = PromptInteger(u"Second"); }, 600, 600, u"Ask");
  });
  // The 1 goes into the first prompt, then the click opens the second from within the first one's
  // loop. The 9 answers the second, and the 2 joins the 1 that was waiting, giving 12. The shared
  // box must therefore get its earlier text back when the inner prompt ends.
  ScriptText(u"1");
  ScriptClick({605, 605});
  Enter(u"9");
  Enter(u"2");
  EXPECT_EQ(PromptInteger(u"First"), 12);
  EXPECT_EQ(second, 9);
}

// A window that asks when it is clicked, as the map does, is not offered the same click again by the box's loop.
TEST_F(DialogsTest, TheClickThatOpensAPromptIsNotHandledAgainWhileItRuns) {
  int asked = 0;
  int answer = 0;
  const int window = CreateGuiWindow(
      'A', nullptr, nullptr,
      [&](int, int, int, bool) {
        ++asked;
        answer = PromptInteger(u"Points");
        return kInputHandled;
      },
      2000);
  SetWindowSize('A', 1280, 768);
  ShowWindowByKey('A');
  SetClipWindow(window);
  // The point lies inside the window but outside the prompt box, so the box's own loop could pass
  // the click on to the window again; asked would then be 2.
  ScriptClick({700, 600});
  Enter(u"5");
  RunInputScript();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(answer, 5);
}

// No window draws under this box, as under a screen closed while a progress window stands over it: the box must not
// leave its last picture behind when it closes.
TEST_F(DialogsTest, AClosedBoxPutsBackThePictureThatWasUnderIt) {
  constexpr Color kScreen = 0xFF123456;
  ClearBackBuffer(kScreen);
  Enter(u"1");
  ASSERT_EQ(PromptInteger(u"Range"), 1);
  int changed = 0;
  for (int y = 100; y < 150; ++y) {
    for (int x = 100; x < 500; ++x) changed += ScreenPixel(x, y) != kScreen;
  }
  EXPECT_EQ(changed, 0);
}

TEST_F(DialogsTest, ClickOnASecondFieldStoresTheFirstAndEditsTheSecond) {
  std::u16string values[] = {u"ab", u"toolong"};
  OpenPanel('A', [&] {
    for (const int i : {0, 1}) {
      TextField& field = AddTextField(Rect::FromSize(10, 300 + 100 * i, 200, 30), values[i]);
      field.font = HeadlessWindow::kFontId;
      field.maxLength = 4;
      field.callback = [&values, i](const std::u16string& text) { values[i] = text; };
    }
  });
  // No Return is sent for the first field: the click on the second one stores it. With at most
  // four characters, ab and cde give abcd, and the e is lost. The second starts as toolong, is cut
  // to tool, loses the l and gains a k.
  ScriptClick({20, 310});
  ScriptText(u"cde");
  ScriptClick({20, 410});
  ScriptKey(Key::Backspace);
  Enter(u"k");
  RunInputScript();
  EXPECT_EQ(values[0], u"abcd");
  EXPECT_EQ(values[1], u"took");
}

// A field whose text stands inside its box keeps it there while it is typed: the frame's margin stays dark.
TEST_F(DialogsTest, TextTypedInAFieldStaysWhereTheFieldShowsIt) {
  static constexpr Rect kBox = Rect::FromSize(10, 300, 200, 60);
  static constexpr Rect kLeftMargin{kBox.left, kBox.top, kBox.left + 5, kBox.bottom};
  static constexpr Rect kTopMargin{kBox.left, kBox.top, kBox.right, kBox.top + 3};
  std::u16string kept;
  OpenPanel('A', [&kept] {
    TextField& field = AddTextField(kBox, u"");
    // The text is set in by 6 columns and 4 rows, one more than the 5 and 3 that the margins
    // measure, so a single lit pixel there means the text has moved.
    field.idleRect = field.editRect.Grown(-6, -4);
    field.font = HeadlessWindow::kFontId;
    field.callback = [&kept](const std::u16string& text) { kept = text; };
  });
  // Starts at -1 so that the check for 0 fails if the action never runs.
  int lit = -1;
  ScriptClick({100, 330});
  ScriptText(u"WWW");
  ScriptAction([&lit] {
    RedrawAllWindows();
    lit = kLeftMargin.Width() * kLeftMargin.Height() - CountScreenPixels(kLeftMargin, kBlack) +
          kTopMargin.Width() * kTopMargin.Height() - CountScreenPixels(kTopMargin, kBlack);
  });
  ScriptKey(Key::Return);
  RunInputScript();
  EXPECT_EQ(kept, u"WWW");
  EXPECT_EQ(lit, 0);
}

// The pixels that the text being typed lights in its black box, seen just before Return.
int TypedPixels(std::u16string_view typed, bool secret) {
  static constexpr Rect kTextBox{100, 120, 400, 150};
  int lit = -1;
  ScriptText(typed);
  ScriptAction([&lit] {
    RedrawAllWindows();
    lit = kTextBox.Width() * kTextBox.Height() - CountScreenPixels(kTextBox, kBlack);
  });
  ScriptKey(Key::Return);
  std::u16string text;
  // The comma expression runs the prompt first and then yields the text it filled in.
  const std::u16string answer = secret ? AskSecretText(40, u"Password") : (PromptWideText(text, 40, u"Name"), text);
  EXPECT_EQ(answer, typed);
  return lit;
}

TEST_F(DialogsTest, SecretShowsNotWhatIsTypedButOnlyHowMuch) {
  // Shows that the pixel count tells these two texts apart; otherwise equal counts for the stars
  // below would prove nothing.
  EXPECT_NE(TypedPixels(u"iii", false), TypedPixels(u"WWW", false));
  const int stars = TypedPixels(u"iii", true);
  EXPECT_GT(stars, 0);
  EXPECT_EQ(TypedPixels(u"WWW", true), stars);
  EXPECT_GT(TypedPixels(u"WWWW", true), stars);
  EXPECT_FALSE(gPromptBox.secret);
}

// A text longer than its field is cut at the field's edge: none of it lies on the rest of the box.
TEST_F(DialogsTest, ALongTextStaysInsideItsField) {
  static constexpr Rect kRightOfTheField{401, 121, 500, 150};
  const std::u16string typed(60, u'W');
  int lit = -1;
  ScriptText(typed);
  ScriptAction([&lit] {
    RedrawAllWindows();
    lit = kRightOfTheField.Width() * kRightOfTheField.Height() - CountScreenPixels(kRightOfTheField, kBlack);
  });
  ScriptKey(Key::Return);
  std::u16string text;
  PromptWideText(text, 80, u"Name");
  // The text starts at column 101, so one wider than 400 would run past the box's right edge at
  // 500 if it were not cut.
  ASSERT_GT(TextWidth(typed), 400) << "the text passes the field's right edge";
  EXPECT_EQ(text, typed) << "all of it is kept";
  EXPECT_EQ(lit, 0);
}

// A line longer than its field ends with the last character that fits in it whole, three columns short of the
// field's right edge, where its frame stands: the next one is not drawn cut through or over the frame.
TEST_F(DialogsTest, ALongLineEndsWithTheLastCharacterThatFitsWhole) {
  static constexpr Rect kField{100, 120, 400, 150};
  const auto litInField = [](std::u16string_view typed) {
    int lit = -1;
    ScriptText(typed);
    ScriptAction([&lit] {
      RedrawAllWindows();
      lit = kField.Width() * kField.Height() - CountScreenPixels(kField, kBlack);
    });
    ScriptKey(Key::Return);
    std::u16string text;
    PromptWideText(text, 80, u"Name");
    EXPECT_EQ(text, typed);
    return lit;
  };
  const std::u16string letters(70, u'W');
  // The room is 400 - 3 - 101 = 296 columns. If a W were 9 wide, 32 would fit whole and 8 columns
  // would stay empty; the 70 letters must then light the same pixels as those 32.
  const int room = kField.right - 3 - (kField.left + 1);
  ASSERT_NE(room % CharWidth(u'W'), 0) << "a letter crosses the field's edge";
  const Color cursor = gPromptBox.cursorColor;
  gPromptBox.cursorColor = 0;  // the cursor after the shorter text would light the field too
  EXPECT_EQ(litInField(letters), litInField(letters.substr(0, room / CharWidth(u'W'))));
  gPromptBox.cursorColor = cursor;
}

TEST_F(DialogsTest, WrapsAtBlanksAndTildesAndCutsLongWords) {
  const int digit = CharWidth(u'0');
  // The third pair of digits does not fit, so the line breaks at the blank, which opens the next
  // line. Blanks before a tilde are dropped, two tildes leave an empty line between them, and the
  // \n\r pair counts as one break.
  EXPECT_THAT(WrapText(u"00 00 00  ~~0\n\r0", 50, TextWidth(u"00 00 0")),
              ElementsAre(u"00 00", u" 00", u"", u"0", u"0"));
  // A word without blanks is cut after the digit that passes the width, hence three digits where
  // two fit. The limit of two lines drops the last two of the eight.
  EXPECT_THAT(WrapText(u"00000000", 2, 2 * digit), ElementsAre(u"000", u"000"));
}

TEST(TextEditorTest, PasteOverwritesWhereInsertingWouldPassTheCapacity) {
  TextEditor editor;
  // One place is free and two letters follow the cursor. The w is inserted and fills the text, x
  // and y overwrite those two letters, and z and the exclamation mark find no place at the end and
  // are dropped.
  editor.Reset(std::u16string(TextEditor::kCapacity - 1, u'a'));
  editor.MoveCursorTo(TextEditor::kCapacity - 3);
  editor.Paste(u"wxyz");
  editor.Type(u'!', 0);
  EXPECT_EQ(editor.text(), std::u16string(TextEditor::kCapacity - 3, u'a') + u"wxy");
}

}  // namespace
}  // namespace qv
