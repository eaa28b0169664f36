/*
 * Keeps a bounded list of coloured lines in which freed entries are used again before the list
 * grows. Clearing only marks entries as free, so the list never shrinks and readers must skip
 * entries whose column is below 1.
 */
#include "game/rules/hex/hex_lines.h"

#include <algorithm>
#include <vector>

#include "game/state/screen.h"

namespace qv {
namespace {

constexpr std::size_t kMaxLines = 1000;

std::vector<HexPairLine> gHexPairLines;
std::vector<HexPairLine> gHexMarkers;

void FreeAll(std::vector<HexPairLine>& lines) {
  for (HexPairLine& line : lines) line.from.x = -1;
}

}  // namespace

bool AddHexPairLine(Hex from, Hex to, std::uint32_t color) {
  if (from == to || from.x < 1 || to.x < 1) return false;

  auto entry = std::ranges::find_if(gHexPairLines, [](const HexPairLine& line) { return line.from.x < 1; });
  if (entry == gHexPairLines.end()) {
    if (gHexPairLines.size() == kMaxLines) return false;
    entry = gHexPairLines.emplace(entry);
  }
  *entry = {from, to, color};
  gRedrawPending = true;
  return true;
}

// Do not keep the span across AddHexPairLine: growth of the list may move its storage.
std::span<const HexPairLine> HexPairLines() { return gHexPairLines; }

void ClearHexPairLines() { FreeAll(gHexPairLines); }

void ClearHexMarkers() { FreeAll(gHexMarkers); }

}  // namespace qv
