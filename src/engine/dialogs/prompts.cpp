/*
 * Asks the player for numbers, texts and names through the shared input boxes and turns what was
 * typed into the caller's type. Each question picks a font, runs the box until it closes, and then
 * parses or shortens the result. The boxes keep their state between questions, so whether the last
 * one was cancelled must be read before another is asked.
 */
#include "engine/dialogs/prompts.h"

#include <algorithm>

#include "engine/dialogs/input_box.h"
#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "engine/text/parse.h"
#include "engine/text/text_manager.h"
#include "engine/theme/gui_fonts.h"

namespace qv {
namespace {

std::u16string AskNumberText(std::u16string_view question) {
  gPromptBox.SetFont(FONT_SMALL);
  return gPromptBox.Run(question, {});
}

// The maximum counts a terminator, so 10 keeps at most 9 characters, and 0 or less gives an empty
// text.
std::u16string Fitted(std::u16string_view text, int maximum) {
  return std::u16string(text.substr(0, static_cast<std::size_t>(std::max(maximum - 1, 0))));
}

std::u16string AskText(EngDialog_c& box, std::u16string_view question, std::u16string_view initialText) {
  std::u16string entered = box.Run(question, initialText);
  gEngGuiData.redrawPending = true;
  return entered;
}

// Returns the length of what was typed, before the name lookup and the cut, so it can differ from
// the length of the stored text.
int AskName(EngDialog_c& box, std::u16string& text, int maximum, std::u16string_view question) {
  const std::u16string entered = AskText(box, question, text);
  text = Fitted(TextManager().LookupName(entered), maximum);
  return static_cast<int>(entered.size());
}

// The field must hold at least `maximum` bytes, of which the last is kept for the terminator.
// Cancel leaves the field as it was and returns 0, and a maximum below 1 returns 0 without asking.
int AskNarrow(char* field, int maximum, std::u16string_view question, bool isName) {
  if (maximum < 1) return 0;
  const std::string_view content(field, maximum - 1);
  const std::u16string entered = AskText(gPromptBox, question, ToWide(FieldText(content)));
  if (!gPromptBox.cancelled) WideToNarrowInto(field, maximum, isName ? TextManager().LookupName(entered) : entered);
  return static_cast<int>(entered.size());
}

}  // namespace

int AskInteger(std::u16string_view question) { return ParseInteger(AskNumberText(question)); }

// Cancel empties the text, and the parsed number alone can't tell that from an answer, so the
// box's flag decides.
std::optional<int> AskOptionalInteger(std::u16string_view question) {
  const int answer = AskInteger(question);
  return gPromptBox.cancelled ? std::nullopt : std::optional(answer);
}

double AskReal(std::u16string_view question) { return ParseReal(AskNumberText(question)); }

std::uint32_t AskHexNumber(std::u16string_view question) { return ParseTrailingHex(AskNumberText(question)); }

int AskWideText(std::u16string& text, int maximum, std::u16string_view question) {
  gPromptBox.SetFont(FONT_MEDIUM);
  const std::u16string entered = AskText(gPromptBox, question, text);
  if (!gPromptBox.cancelled) text = Fitted(entered, maximum);
  return static_cast<int>(entered.size());
}

// The stars last only for this question, since the scoped value puts the box's setting back on
// return. Cancel gives an empty text.
std::u16string AskSecretText(int maximum, std::u16string_view question) {
  const ScopedValue hidden(gPromptBox.secret, true);
  std::u16string text;
  return AskWideText(text, maximum, question) > 0 ? text : std::u16string();
}

int AskWideName(std::u16string& text, int maximum, std::u16string_view question) {
  gPromptBox.SetFont(FONT_MEDIUM);
  return AskName(gPromptBox, text, maximum, question);
}

// A font that a screen has already chosen for this box is kept; the medium one only fills the gap.
int AskInSecondBox(std::u16string& text, int maximum, std::u16string_view question) {
  if (!gSecondBox.HasFont()) gSecondBox.SetFont(FONT_MEDIUM);
  return AskName(gSecondBox, text, maximum, question);
}

int AskNarrowText(char* text, int maximum, std::u16string_view question) {
  gPromptBox.SetFont(FONT_MEDIUM);
  return AskNarrow(text, maximum, question, false);
}

int AskNarrowName(char* text, int maximum, std::u16string_view question) {
  if (!gPromptBox.HasFont()) gPromptBox.SetFont(FONT_MEDIUM);
  return AskNarrow(text, maximum, question, true);
}

}  // namespace qv
