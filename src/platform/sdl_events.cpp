#include "platform/sdl_events.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/sdl.h"

namespace qv::platform {
namespace {

using Kind = Event::Kind;

// Whether the last key went down with left Alt held. The text that the desktop sends for that key comes after it,
// by when a quick hand may have let go of Alt, so the state of the keyboard then cannot tell.
bool gLastPressWithLeftAlt = false;

struct NamedKey {
  SDL_Keycode code;
  Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},       {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},     {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},       {SDLK_RCTRL, Key::Control}, {SDLK_LALT, Key::Alt},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_SPACE, Key::Space},   {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},   {SDLK_END, Key::End},       {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},           {SDLK_UP, Key::Up},         {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},           {SDLK_INSERT, Key::Insert}, {SDLK_DELETE, Key::Delete},
};

// The number pad from 1 to 9, then 0 and the point, while Num Lock is off.
constexpr std::array kNumberPadKeys{Key::End,  Key::Down, Key::PageDown, Key::Left,   Key::None,  Key::Right,
                                    Key::Home, Key::Up,   Key::PageUp,   Key::Insert, Key::Delete};

Key TranslateKey(const SDL_Keysym& symbol) {
  const SDL_Keycode code = symbol.sym;
  if (code >= SDLK_a && code <= SDLK_z) return Key(code - SDLK_a + 'A');
  if (code >= SDLK_0 && code <= SDLK_9) return Key(code);
  if (code >= SDLK_F1 && code <= SDLK_F12) return Key(code - SDLK_F1 + int(Key::F1));
  if (code >= SDLK_KP_1 && code <= SDLK_KP_PERIOD) {
    return (symbol.mod & KMOD_NUM) != 0 ? Key::None : kNumberPadKeys[code - SDLK_KP_1];
  }
  const auto* named = std::ranges::find(kNamedKeys, code, &NamedKey::code);
  return named != std::end(kNamedKeys) ? named->key : Key::None;
}

void TranslateKeyboard(const SDL_KeyboardEvent& source, std::deque<Event>& events) {
  // Control and the slash make a command, for which the system sends no text.
  if (source.type == SDL_KEYDOWN && source.keysym.sym == SDLK_SLASH && (source.keysym.mod & KMOD_CTRL) != 0) {
    events.push_back({.kind = Kind::Character, .character = u'/'});
  }
  const Key key = TranslateKey(source.keysym);
  if (key == Key::None) return;
  if (source.type == SDL_KEYUP) {
    const bool twinStillHeld = (key == Key::Shift && (source.keysym.mod & KMOD_SHIFT) != 0) ||
                               (key == Key::Control && (source.keysym.mod & KMOD_CTRL) != 0);
    if (!twinStillHeld) events.push_back({.kind = Kind::KeyUp, .key = key});
    return;
  }
  // Alt with a key is meant for the desktop: Alt+F4 must not also be F4.
  if ((source.keysym.mod & KMOD_LALT) != 0 && key != Key::Alt && key != Key::Shift && key != Key::Control) return;
  events.push_back({.kind = Kind::KeyDown, .key = key});
  if (IsControlCharacter(key)) events.push_back({.kind = Kind::Character, .character = char16_t(key)});
}

void QueueTypedCharacters(const char* utf8, std::deque<Event>& events) {
  const std::unique_ptr<char, FreeWith<SDL_free>> converted(
      SDL_iconv_string("UTF-16LE", "UTF-8", utf8, SDL_strlen(utf8) + 1));
  if (!converted) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(converted.get());
  for (; bytes[0] != 0 || bytes[1] != 0; bytes += 2) {
    events.push_back({.kind = Kind::Character, .character = char16_t(bytes[0] | bytes[1] << 8)});
  }
}

void TranslateButton(const SDL_MouseButtonEvent& source, std::deque<Event>& events) {
  if (source.button != SDL_BUTTON_LEFT && source.button != SDL_BUTTON_RIGHT) return;
  const Point position{source.x, source.y};
  const Kind press = source.clicks % 2 == 0 ? Kind::DoubleClick : Kind::ButtonDown;
  // A click that gives the window the focus comes without a move before it.
  events.push_back({.kind = Kind::PointerMoved, .position = position});
  events.push_back({.kind = source.type == SDL_MOUSEBUTTONUP ? Kind::ButtonUp : press,
                    .position = position,
                    .button = source.button == SDL_BUTTON_LEFT ? Button::Left : Button::Right});
}

void TranslateWheel(const SDL_MouseWheelEvent& source, std::deque<Event>& events) {
  if (source.y == 0) return;
  Point position;
  SDL_GetMouseState(&position.x, &position.y);
  events.push_back({.kind = Kind::Wheel, .position = position, .wheelDelta = source.y * kWheelNotch});
}

std::optional<Kind> WindowEventKind(const SDL_WindowEvent& source) {
  switch (source.event) {
    case SDL_WINDOWEVENT_CLOSE: return Kind::CloseRequested;
    case SDL_WINDOWEVENT_EXPOSED: return Kind::Exposed;
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Kind::Resized;
    case SDL_WINDOWEVENT_MINIMIZED: return Kind::Minimized;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Kind::Restored;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Kind::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return Kind::FocusLost;
    default: return std::nullopt;
  }
}

}  // namespace

void TranslateEvent(const SDL_Event& source, std::deque<Event>& events) {
  switch (source.type) {
    case SDL_WINDOWEVENT:
      if (const auto kind = WindowEventKind(source.window)) {
        events.push_back({.kind = *kind, .size = {source.window.data1, source.window.data2}});
      }
      break;
    case SDL_KEYDOWN:
      gLastPressWithLeftAlt = (source.key.keysym.mod & KMOD_LALT) != 0;
      TranslateKeyboard(source.key, events);
      break;
    case SDL_KEYUP: TranslateKeyboard(source.key, events); break;
    case SDL_TEXTINPUT:
      // The key of an Alt chord was not typed, as its press is not a key either.
      if (!gLastPressWithLeftAlt) QueueTypedCharacters(source.text.text, events);
      break;
    case SDL_MOUSEMOTION:
      events.push_back({.kind = Kind::PointerMoved, .position = {source.motion.x, source.motion.y}});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(source.button, events); break;
    case SDL_MOUSEWHEEL: TranslateWheel(source.wheel, events); break;
    default: break;
  }
}

}  // namespace qv::platform
