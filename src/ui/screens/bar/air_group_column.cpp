/*
 * Keeps one shared choice, gAirGroupColumnKind, that decides both the caption and the figure given
 * for an air group. Stepping changes the choice and then rebuilds the map, so caption and values
 * change together.
 */
#include "ui/screens/bar/air_group_column.h"

#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/names.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

void StepColumn(int step) {
  constexpr int kCount = static_cast<int>(AirGroupColumn::Count);
  // Adding kCount keeps the dividend from going negative: a step of -1 from Experience gives (0 +
  // 7 - 1) % 7 = 6, which is Travelled.
  gAirGroupColumnKind = static_cast<AirGroupColumn>((static_cast<int>(gAirGroupColumnKind) + kCount + step) % kCount);
  RebuildMap();
}

}  // namespace

std::u16string_view AirGroupColumnCaption() {
  // Must stay in the order of AirGroupColumn, whose value is the index here.
  static constexpr std::u16string_view kCaptions[] = {u"exp", u"mor", u"fat", u"max", u"plt", u"kill", u"trvl"};
  return NameTable<char16_t>{kCaptions}[static_cast<int>(gAirGroupColumnKind)];
}

int AirGroupColumnValue(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  switch (gAirGroupColumnKind) {
    case AirGroupColumn::Experience: return group.exp;
    case AirGroupColumn::Morale: return group.morale;
    case AirGroupColumn::Fatigue: return group.fatigue;
    case AirGroupColumn::ToeSize: return GetAirGroupToeSize(id);
    case AirGroupColumn::Pilots: return group.pilotNum;
    case AirGroupColumn::Kills: return group.kills;
    case AirGroupColumn::Travelled: return AirGroupTransferPercent(id);
    default: return -1;
  }
}

void PreviousAirGroupColumn() { StepColumn(-1); }
void NextAirGroupColumn() { StepColumn(1); }

}  // namespace qv
