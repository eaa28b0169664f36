/*
 * Plays scripted platform events through the engine's event handling and checks what they leave in
 * gEngine and gInput. Events are scripted first and handled when RunScript drains them. The state
 * stays in these globals between drains, so later checks in a test build on earlier events.
 */
#include "engine/gfx/window.h"

#include <gtest/gtest.h>

#include "engine/gfx/input_state.h"
#include "platform/window.h"
#include "support/headless_window.h"

namespace qv {
namespace {

using platform::Key;

class EngineWindow : public testing::Test {
 protected:
  static void RunScript() {
    while (!platform::IsScriptFinished()) DrainWindowEvents();
  }

  HeadlessWindow window_;
};

TEST_F(EngineWindow, CloseBoxNeedsTheConfirmationAndAsksOnceAtATime) {
  int asked = 0;
  bool answer = false;
  // The handler raises another close request and drains it while its own question is still open.
  // Two rounds give a count of 2, so the nested request asked nothing.
  gEngine.onCloseRequest = [&] {
    ++asked;
    platform::ScriptEvent({.kind = platform::Event::Kind::CloseRequested});
    RunScript();
    return answer;
  };
  for (const bool confirmed : {false, true}) {
    answer = confirmed;
    platform::ScriptEvent({.kind = platform::Event::Kind::CloseRequested});
    RunScript();
    EXPECT_EQ(platform::IsWindowOpen(), !confirmed);
    EXPECT_EQ(gEngine.active, !confirmed);
  }
  EXPECT_EQ(asked, 2);
}

TEST_F(EngineWindow, OnlyARealChangeOfSizeRaisesTheFlag) {
  platform::ScriptResize({800, 600});
  RunScript();
  EXPECT_FALSE(gEngine.screenSizeChanged);
  // The height of 600 is raised to 768, so just the width differs from before.
  platform::ScriptResize({1400, 600});
  RunScript();
  EXPECT_TRUE(gEngine.screenSizeChanged);
  EXPECT_EQ(gEngine.screen, (Size{1400, 768}));
}

TEST_F(EngineWindow, LeftButtonLeavesItsMarkers) {
  platform::ScriptButtonDown({30, 40});
  RunScript();
  EXPECT_EQ(gInput.dragOrigin, (Point{30, 40}));
  EXPECT_TRUE(gInput.leftHeld && gInput.leftClickPending && gInput.mapClickPending && gInput.elementClickPending);
  platform::ScriptButtonUp({50, 60});
  RunScript();
  // The click keeps the point of the press, not that of the release.
  EXPECT_EQ(gInput.click, (Point{30, 40}));
  EXPECT_EQ(gInput.dragOrigin, Point{});
  EXPECT_TRUE(gInput.leftReleased && gInput.leftClickPending && gInput.mapClickPending);
  EXPECT_FALSE(gInput.leftHeld || gInput.elementClickPending);
}

TEST_F(EngineWindow, KeysBecomeKeyCodes) {
  // Order matters: V arrives without a key code of its own, so the code of the Left key before it
  // is still there.
  for (const auto& [key, code] :
       {std::pair{Key::Left, 0x2500}, {Key{'V'}, 0x2500}, {Key::F10, 0x7900}, {Key::Return, 13}, {Key::Alt, 0}}) {
    platform::ScriptKey(key);
    RunScript();
    EXPECT_EQ(gInput.pendingKey, code);
  }
}

TEST_F(EngineWindow, ControlTurnsLettersIntoCommandsAndIsReportedOncePerChange) {
  int changes = 0;
  gEngine.onModifierChange = [&] { ++changes; };
  platform::ScriptKeyDown(Key::Control);
  platform::ScriptKeyDown(Key::Control);
  platform::ScriptKey(Key{'V'});
  platform::ScriptText(u"v");
  platform::ScriptKeyUp(Key::Control);
  RunScript();
  EXPECT_EQ(gInput.pendingKey, 'V');
  // Control going down and coming up are the two changes; the repeated key down is none.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace qv
