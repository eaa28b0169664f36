#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/format.h"

// Questions that are answered by typing. Each blocks until the player is done.
namespace qv {

// The prompts below, for a question that is already formatted.
int AskInteger(std::u16string_view question);
double AskReal(std::u16string_view question);
std::uint32_t AskHexNumber(std::u16string_view question);

int AskWideText(std::u16string& text, int maximum, std::u16string_view question);
int AskWideName(std::u16string& text, int maximum, std::u16string_view question);
int AskInSecondBox(std::u16string& text, int maximum, std::u16string_view question);
int AskNarrowText(char* text, int maximum, std::u16string_view question);
int AskNarrowName(char* text, int maximum, std::u16string_view question);
// A password, cut to maximum - 1 characters, with a star in the box for each character typed. Empty when cancelled.
std::u16string AskSecretText(int maximum, std::u16string_view question);

// A number, or nothing when cancelled.
std::optional<int> AskOptionalInteger(std::u16string_view question);

// A number, 0 when cancelled. Any range in the question is only text: the caller checks the answer.

template <class... Args>
int PromptInteger(std::u16string_view format, const Args&... args) {
  return AskInteger(Format(format, args...));
}

template <class... Args>
double PromptReal(std::u16string_view format, const Args&... args) {
  return AskReal(Format(format, args...));
}

template <class... Args>
std::uint32_t PromptHexNumber(std::u16string_view format, const Args&... args) {
  return AskHexNumber(Format(format, args...));
}

// A text, which starts as the caller's and comes back cut to maximum - 1 characters. These return the length that was
// entered, 0 when cancelled. The "F" prompts pass the answer through the text manager, which also collapses blanks.

// Cancel keeps the text.
template <class... Args>
int PromptWideText(std::u16string& text, int maximum, std::u16string_view format, const Args&... args) {
  return AskWideText(text, maximum, Format(format, args...));
}

// Cancel empties the text.
template <class... Args>
int PromptWideTextF(std::u16string& text, int maximum, std::u16string_view format, const Args&... args) {
  return AskWideName(text, maximum, Format(format, args...));
}

// The same in the second input box, which its screen has set up.
template <class... Args>
int PromptSecondBoxText(std::u16string& text, int maximum, std::u16string_view format, const Args&... args) {
  return AskInSecondBox(text, maximum, Format(format, args...));
}

// These two edit a record's name field of `maximum` bytes. Cancel keeps it.
template <class... Args>
int PromptNarrowText(char* text, int maximum, std::u16string_view format, const Args&... args) {
  return AskNarrowText(text, maximum, Format(format, args...));
}

template <class... Args>
int PromptNarrowTextF(char* text, int maximum, std::u16string_view format, const Args&... args) {
  return AskNarrowName(text, maximum, Format(format, args...));
}

}  // namespace qv
