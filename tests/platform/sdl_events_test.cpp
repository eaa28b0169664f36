#include "platform/sdl_events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>

namespace qv::platform {
namespace {

SDL_Event KeyPress(SDL_Keycode code, Uint16 modifiers) {
  SDL_Event event{};
  event.key.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = code;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event KeyRelease(SDL_Keycode code, Uint16 modifiers) {
  SDL_Event event = KeyPress(code, modifiers);
  event.key.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.text.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

std::u16string TypedBy(std::initializer_list<SDL_Event> sequence) {
  std::deque<Event> events;
  for (const SDL_Event& event : sequence) TranslateEvent(event, events);
  std::u16string typed;
  for (const Event& event : events) {
    if (event.kind == Event::Kind::Character) typed += event.character;
  }
  return typed;
}

// The desktop's text for a key follows the key's press; by the time it is read Alt may be up again.
TEST(SdlEvents, LeftAltChordTypesNothingHoweverQuicklyAltIsReleased) {
  EXPECT_EQ(TypedBy({KeyPress(SDLK_LALT, KMOD_LALT), KeyPress(SDLK_x, KMOD_LALT), KeyRelease(SDLK_x, KMOD_LALT),
                     KeyRelease(SDLK_LALT, KMOD_NONE), Text("x"), KeyPress(SDLK_y, KMOD_NONE), Text("y")}),
            u"y");
  // Alt Gr types the characters of international layouts.
  EXPECT_EQ(TypedBy({KeyPress(SDLK_q, KMOD_RALT), Text("@")}), u"@");
  EXPECT_EQ(TypedBy({KeyPress(SDLK_2, KMOD_MODE), Text("@")}), u"@");
}

// The desktop sends UTF-8; each UTF-16 code unit of it is a character of its own, and a character beyond the
// basic plane comes as its two surrogates.
TEST(SdlEvents, TypedTextBecomesUtf16CodeUnits) {
  const struct {
    const char* utf8;
    std::u16string typed;
  } kCases[] = {
      {"K\xc3\xb6", u"K\u00f6"},
      {"\xc5\x82\xd0\x96\xe2\x82\xac", u"\u0142\u0416\u20ac"},
      {"\xf0\x9f\x98\x80!", u"\xd83d\xde00!"},
      {"x\xffy", u"xy"},  // a byte that starts no character is dropped, the rest kept
  };
  for (const auto& typing : kCases) EXPECT_EQ(TypedBy({Text(typing.utf8)}), typing.typed) << typing.utf8;
}

}  // namespace
}  // namespace qv::platform
