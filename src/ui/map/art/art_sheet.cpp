/*
 * Loads pictures and cuts them into runs of equal cells, with the sheet's gap applied both across
 * and down.
 */
#include "ui/map/art/art_sheet.h"

#include "engine/gfx/images.h"

namespace qv {
namespace {

int Slice(int sheet, const CellRun& run, int gap) {
  return SliceImage(sheet, {.cellWidth = run.size.width,
                            .cellHeight = run.size.height,
                            .count = run.count,
                            .x = run.start.x,
                            .y = run.start.y,
                            .extent = run.wrap,
                            .firstId = run.firstId,
                            .gapX = gap,
                            .gapY = gap});
}

}  // namespace

int LoadArt(std::u16string_view file, int id) { return LoadImageFile(file, id, kMagentaKey); }

const ArtSheet& ArtSheet::Cut(const CellRun& run) const {
  Slice(slot_, run, gap_);
  return *this;
}

void ArtSheet::CutInto(std::span<int> slots, const CellRun& run) const {
  const int made = Slice(slot_, run, gap_);
  // Each slot of the span is written, even past the run's count, so no old value stays behind. A
  // span of 30 with 8 cells made ends in 22 zeros.
  for (int cell = 0; cell < std::ssize(slots); ++cell) {
    slots[cell] = cell < made ? ImageSlotById(run.firstId + cell) : 0;
  }
}

}  // namespace qv
