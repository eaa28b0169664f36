#pragma once

#include <string>
#include <vector>

#include "engine/gfx/draw.h"

namespace qv {

// Lines of text drawn over everything, in the top-left corner, kind by kind.
class ShowDebug_c : public EngDrawCallback_c {
 public:
  // Keeps the newest `keep` lines of the kind.
  void AddLine(int kind, std::u16string text, int keep);
  void Clear() { lines_.clear(); }
  bool HasLines() const { return !lines_.empty(); }

  void Draw() override;

 private:
  struct Line {
    int kind;
    std::u16string text;
  };

  std::vector<Line> lines_;  // by kind, then by age
};

ShowDebug_c& DebugOverlay();

}  // namespace qv
