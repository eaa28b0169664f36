/*
 * Checks two guards of the headless platform: which addresses may be opened, and that a loop
 * waiting for input is ended by an exception once the script has run dry.
 */
#include <gtest/gtest.h>

#include "platform/desktop.h"
#include "platform/headless.h"

namespace qv::platform {
namespace {

TEST(Desktop, OpensOnlyWebAddresses) {
  StartHeadless();
  EXPECT_TRUE(OpenUrl("https://example.org/"));
  EXPECT_FALSE(OpenUrl("file:///bin/sh"));
  EXPECT_FALSE(OpenUrl("--help"));
}

TEST(Headless, LoopThatOutlastsTheScriptIsStopped) {
  StartHeadless();
  SetScriptIdleLimit(1000);
  ScriptText(u"ab");
  std::u16string typed;
  const auto readForever = [&] {
    while (true) {
      if (const auto event = PollEvent()) typed += event->character;
    }
  };
  // The text is captured by reference, so what was typed before the exception can still be
  // checked.
  EXPECT_THROW(readForever(), ScriptExhausted);
  EXPECT_EQ(typed, u"ab");
  StartHeadless();
}

}  // namespace
}  // namespace qv::platform
