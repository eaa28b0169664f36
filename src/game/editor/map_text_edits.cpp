/*
 * Counts, appends and steps through the labels by profile, and fills in a new profile slot. Both
 * searches begin beside the current label, run to their end of the list and then come round from
 * the other end, stopping before the current one. No label is therefore tested twice, and index 0
 * is not tested at all.
 */
#include "game/editor/map_text_edits.h"

#include "game/data/map_text.h"

namespace qv {
namespace {

constexpr std::uint32_t kNewProfileText = 0xFF000000;
constexpr std::uint32_t kNewProfileOutline = 0x66F0F0F0;

bool HasProfile(int index, int profile) { return gMapTexts[index].mtProfile == profile; }

}  // namespace

int CountMapTextsOfProfile(int profile) {
  if (gMapTexts.size() < 2 || profile < 1) return 0;
  int count = 0;
  for (int index = 1; index < gMapTexts.size(); ++index) count += HasProfile(index, profile) ? 1 : 0;
  return count;
}

int AppendMapText(Hex origin) {
  mapText_s& text = gMapTexts.emplace_back();
  text.mtProfile = 1;
  text.mtHX = origin.x;
  text.mtHY = origin.y;
  return gMapTexts.size() - 1;
}

std::optional<int> NextMapTextOfProfile(int current) {
  if (!gMapTexts.contains(current)) return std::nullopt;
  const int profile = gMapTexts[current].mtProfile;
  for (int index = current + 1; index < gMapTexts.size(); ++index) {
    if (HasProfile(index, profile)) return index;
  }
  // With five entries and current 3, label 4 is tried first, then 1 and 2.
  for (int index = 1; index < current; ++index) {
    if (HasProfile(index, profile)) return index;
  }
  return std::nullopt;
}

std::optional<int> PrevMapTextOfProfile(int current) {
  if (!gMapTexts.contains(current)) return std::nullopt;
  const int profile = gMapTexts[current].mtProfile;
  for (int index = current - 1; index >= 1; --index) {
    if (HasProfile(index, profile)) return index;
  }
  for (int index = gMapTexts.size() - 1; index > current; --index) {
    if (HasProfile(index, profile)) return index;
  }
  return std::nullopt;
}

void StartMapTextProfile(int slot, int font) {
  mapTextProfile_s& profile = gMapTextProfiles[slot];
  profile.id = slot;
  // Indices 0 and 3 are not written, so a slot used before keeps its old font and color there.
  for (const int level : kMapTextLevels) {
    profile.font[level] = font;
    profile.color[level] = kNewProfileText;
  }
  profile.outlineColor = kNewProfileOutline;
}

}  // namespace qv
