/*
 * Takes the player's place behind the global frontend pointer, so that game code which asks or
 * shows something can run in a test. Prompts go through Answer, which records the question and
 * takes the front of the queue for its type; the display calls just append to a record, and panels
 * are kept as a set of open keys. Queue the answers before running the code that asks, in the
 * order it will ask.
 */
#pragma once

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/frontend.h"

namespace qv {

// The frontend for as long as it lives: gives queued answers and records what the player would have seen.
// With a queue empty, the question is declined or the prompt cancelled.
class ScriptedFrontend : public Frontend {
 public:
  struct SoundCue {
    int group;
    int subGroup;
    int variant;
    friend bool operator==(const SoundCue&, const SoundCue&) = default;
  };

  ScriptedFrontend() : previous_(std::exchange(gFrontend, this)) {}
  // Puts back what the constructor displaced. Nested instances must end in reverse order, or
  // gFrontend would be left pointing at a destroyed one.
  ~ScriptedFrontend() override { gFrontend = previous_; }

  std::deque<bool> answers;
  std::deque<int> integers;
  std::deque<double> reals;
  std::deque<std::u16string> texts;
  bool shiftHeld = false;

  std::vector<std::u16string> questions;  // yes/no boxes and prompts
  std::vector<std::u16string> secrets;    // the prompts among them whose answer is not shown
  // What EditText offered for editing. It is only recorded: with no text queued, EditText returns
  // empty text, not the proposal.
  std::vector<std::u16string> proposals;
  std::vector<std::u16string> messages;
  std::vector<std::u16string> combatMessages;
  std::vector<std::u16string> phaseSteps;
  std::vector<Hex> shownHexes;
  std::vector<SoundCue> sounds;
  std::set<WindowKey> openWindows;

  // Whether any message or question so far contains `part`.
  bool Saw(std::u16string_view part) const { return Contains(messages, part) || Contains(questions, part); }

  // Recorded under `questions`, not `messages`, as it returns an answer; each call uses up one
  // entry of `answers`.
  bool ShowMessage(std::u16string_view text) override { return Answer(text, answers); }
  int PromptInteger(std::u16string_view question) override { return Answer(question, integers); }
  std::optional<int> PromptOptionalInteger(std::u16string_view question) override {
    // Read before PromptInteger takes the entry: with a single 7 queued, a later check would find
    // the queue empty and report a cancel. A queued 0 is thus an answer of 0, unlike an empty
    // queue.
    const bool cancelled = integers.empty();
    const int answer = PromptInteger(question);
    return cancelled ? std::nullopt : std::optional(answer);
  }
  double PromptReal(std::u16string_view question) override { return Answer(question, reals); }
  std::u16string PromptText(std::u16string_view question, int maxLength) override {
    // An answer that is too long is cut, as an input box would limit it: "Minsk" with a maxLength
    // of 3 gives "Min".
    return Answer(question, texts).substr(0, static_cast<std::size_t>(maxLength));
  }

  std::u16string PromptSecret(std::u16string_view question, int maxLength) override {
    // Goes into both lists, since PromptText records the question as well.
    secrets.emplace_back(question);
    return PromptText(question, maxLength);
  }

  std::u16string EditText(std::u16string_view question, std::u16string_view proposal, int maxLength) override {
    proposals.emplace_back(proposal);
    return PromptText(question, maxLength);
  }
  void ShowTimedMessage(std::u16string_view text) override { messages.emplace_back(text); }
  void ShowTimedNotice(std::u16string_view text) override { messages.emplace_back(text); }
  void ShowMessageAndWait(std::u16string_view text) override { messages.emplace_back(text); }
  void ShowCombatMessage(std::u16string_view text) override { combatMessages.emplace_back(text); }
  void ShowPhaseProgress(std::u16string_view text, int /*percent*/) override { phaseSteps.emplace_back(text); }

  bool IsShiftHeld() override { return shiftHeld; }
  void ShowHexOnMap(Hex hex, bool /*force*/) override { shownHexes.push_back(hex); }
  void PlaySoundCue(int group, int subGroup, int variant) override { sounds.push_back({group, subGroup, variant}); }

  void OpenPanel(WindowKey key) override { openWindows.insert(key); }
  // Centred or not, a panel leaves the same key, and opening it twice leaves one entry that a
  // single ClosePanel removes.
  void OpenPanelCentered(WindowKey key) override { openWindows.insert(key); }
  void ClosePanel(WindowKey key) override { openWindows.erase(key); }
  bool IsWindowOpen(WindowKey key) override { return openWindows.contains(key); }
  void ShowFinalResultScreen() override { openWindows.insert(kWindowFinalResult); }

 private:
  template <class T>
  T Answer(std::u16string_view question, std::deque<T>& queue) {
    questions.emplace_back(question);
    // The question is already recorded by now, so an unanswered one still shows up. T{} is the
    // refusal: false, 0, 0.0 or empty text.
    if (queue.empty()) return T{};
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
  }

  static bool Contains(const std::vector<std::u16string>& lines, std::u16string_view part) {
    // Matches within a single line and by exact case; text split over two messages is not found.
    for (const std::u16string& line : lines) {
      if (line.find(part) != std::u16string::npos) return true;
    }
    return false;
  }

  Frontend* previous_;
};

}  // namespace qv
