#pragma once

#include "engine/gfx/fonts.h"

namespace qv {

// Makes the font that is current now current again at the end of the scope.
class [[nodiscard]] ScopedFont {
 public:
  ScopedFont() = default;
  explicit ScopedFont(int fontIndex) { SelectFontIndex(fontIndex); }
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;
  ~ScopedFont() {
    if (CurrentFontIndex() != saved_) SelectFontIndex(saved_);
  }

 private:
  int saved_ = CurrentFontIndex();
};

}  // namespace qv
