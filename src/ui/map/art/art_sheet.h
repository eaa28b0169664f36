#pragma once

#include <span>
#include <string_view>

#include "engine/gfx/geometry.h"

namespace qv {

// Loads a picture of the art folder, with magenta transparent. Its slot, or 0.
int LoadArt(std::u16string_view file, int id = 0);

// A run of equal cells, from left to right and then line by line. They take the ids from `firstId` on.
struct CellRun {
  int firstId = 0;
  int count = 0;
  Size size;
  Point start{};
  int wrap = 0;  // the width at which a line ends; 0 is the sheet's
};

// A picture that is cut into cells. One that is missing gives none.
class ArtSheet {
 public:
  // `gap` is the space between cells.
  ArtSheet(std::u16string_view file, int id, int gap = 0) : slot_(LoadArt(file, id)), gap_(gap) {}

  const ArtSheet& Cut(const CellRun& run) const;
  // Also stores the cells' slots, 0 for those that the sheet lacks.
  void CutInto(std::span<int> slots, const CellRun& run) const;

 private:
  int slot_;
  int gap_;
};

}  // namespace qv
