/*
 * Folds platform events into gInput, which holds the latest state and not a queue.
 * RecordInputEvent picks a recorder by the kind of event, and keys and characters meet in
 * SetPendingKey, where a later one replaces an earlier one. Special keys and Control with a letter
 * or digit are taken from key events and other typing from character events, so one keystroke is
 * not recorded twice. A typed character or a left press may be spent on stopping a video instead.
 */
#include "engine/gfx/input_state.h"

#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "engine/media/video.h"
#include "platform/clock.h"

namespace qv {

InputState gInput;

namespace {

using platform::Button;
using platform::Event;
using platform::Key;

bool IsBetween(Key key, Key first, Key last) { return key >= first && key <= last; }

// The first range holds only if the Key values from PageUp to Down are contiguous, with the
// arrows, Home and End among them.
bool IsSpecialKey(Key key) {
  return IsBetween(key, Key::PageUp, Key::Down) || key == Key::Insert || key == Key::Delete ||
         IsBetween(key, Key::F1, Key::F12);
}

bool IsDigitOrLetter(Key key) { return IsBetween(key, Key{'0'}, Key{'9'}) || IsBetween(key, Key{'A'}, Key{'Z'}); }

// A held key repeats its press, but the hook hears only of changes.
void NoteModifier(Key key, bool down) {
  if (key != Key::Shift && key != Key::Control) return;
  bool& reported = key == Key::Shift ? gInput.shiftReported : gInput.controlReported;
  if (reported == down) return;
  // Stored before the hook runs, so a hook that reads gInput sees the new state.
  reported = down;
  if (gEngine.onModifierChange) gEngine.onModifierChange();
}

// True means that the input was used up by stopping a video, and the caller must not record it as
// usual.
bool SkipsVideo(int inputFlag) {
  if ((gVideoInputFlags & inputFlag) == 0 || !IsVideoPlaying()) return false;
  StopVideo();
  RedrawAllWindows();
  return true;
}

void NotePressTime() { gInput.pressTime = gInput.activationTime = platform::NowMs(); }

void SetPendingKey(int key) {
  gInput.pendingKey = key;
  gInput.keyShift = platform::IsShiftHeld();
  gInput.keyControl = platform::IsControlHeld();
}

void RecordKeyDown(Key key) {
  gInput.keyDown = key;
  NoteModifier(key, true);
  if (key == Key::Alt) {
    gInput.pendingKey = 0;
  } else if (IsSpecialKey(key)) {
    SetPendingKey(SpecialKeyCode(key));
  } else if (IsDigitOrLetter(key) && platform::IsControlHeld()) {
    // Control with D stores 68, the upper-case code. Without Control nothing is stored here, and
    // the character event brings the letter as typed.
    SetPendingKey(static_cast<int>(key));
  }
}

void RecordCharacter(char16_t character) {
  if (platform::IsControlHeld() && character != u'/') return;  // letters and digits have come as keys
  // A character that stops a video stores 0, which also drops a key still waiting.
  SetPendingKey(SkipsVideo(kKeySkipsVideo) ? 0 : character);
}

void RecordLeftPress() {
  if (SkipsVideo(kClickSkipsVideo)) return;
  gInput.click = gInput.dragOrigin = gInput.lastMove;
  gInput.leftClickPending = gInput.leftHeld = gInput.mapClickPending = gInput.elementClickPending = true;
  gInput.leftReleased = false;
  NotePressTime();
}

void RecordLeftRelease() {
  gInput.leftHeld = gInput.elementClickPending = false;
  gInput.dragOrigin = {};
  gInput.leftReleased = true;
}

void RecordRightPress() {
  gInput.click = gInput.lastMove;
  gInput.rightClickPending = true;
  gInput.rightPressTime = platform::NowMs();
}

void RecordWheel(const Event& event) {
  gInput.wheelDelta = event.wheelDelta;
  gInput.wheelPosition = event.position;
  gInput.wheelShift = platform::IsShiftHeld();
  gInput.wheelControl = platform::IsControlHeld();
}

}  // namespace

void RecordInputEvent(const Event& event) {
  const bool left = event.button == Button::Left;
  switch (event.kind) {
    case Event::Kind::FocusGained:
      gInput.activated = true;
      // The release may have gone to another window, so a hold from before the focus was lost must
      // not linger.
      gInput.leftHeld = false;
      NotePressTime();
      break;
    case Event::Kind::KeyDown: RecordKeyDown(event.key); break;
    case Event::Kind::KeyUp:
      gInput.keyDown = Key::None;
      NoteModifier(event.key, false);
      break;
    case Event::Kind::Character: RecordCharacter(event.character); break;
    case Event::Kind::PointerMoved: gInput.pointer = gInput.lastMove = event.position; break;
    case Event::Kind::ButtonDown: left ? RecordLeftPress() : RecordRightPress(); break;
    case Event::Kind::ButtonUp:
      if (left) RecordLeftRelease();
      break;
    case Event::Kind::DoubleClick: (left ? gInput.leftDoubleClick : gInput.rightDoubleClick) = true; break;
    case Event::Kind::Wheel: RecordWheel(event); break;
    default: break;
  }
}

}  // namespace qv
