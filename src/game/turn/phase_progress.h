#pragma once

#include <string_view>

// The steps that an automatic phase has announced, as the progress panel shows them.

namespace qv {

// As a percentage for ShowPhaseProgress: leave the bar where it is.
inline constexpr int kKeepProgressPercent = -1;

// Announces a step, redraws and waits briefly. A percent below 1 leaves the bar where it is.
void ShowPhaseProgress(std::u16string_view text, int percent);
// Empties the lines and leaves the percentage alone.
void ClearPhaseProgressLines();

// While it lives the progress panel is up, unless it is not `shown`, and input is looked at only now and then.
class ProgressPanel {
 public:
  explicit ProgressPanel(bool shown = true);
  ProgressPanel(const ProgressPanel&) = delete;
  ProgressPanel& operator=(const ProgressPanel&) = delete;
  ~ProgressPanel();

  // Not left to the destructor, which also runs when the player quits and nothing may be drawn any more.
  void Close();

 private:
  bool shown_;
};

}  // namespace qv
