/*
 * Lays out the General Info page: the forces and air missions of each side in the outer columns,
 * and the losses of both in a matrix between them. BuildGeneralInfoTab makes one Rows object and
 * passes it to all these parts, so that equal row numbers line up across the page. LossMatrix adds
 * up the per-element statistics once, and the three blocks for destroyed, damaged and disrupted
 * then read their cells from it.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "ui/info/battle_detail/detail_tabs.h"
#include "ui/state/combat_view.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Rows start below the tab bar, one line of the small font apart.
class Rows {
 public:
  // Selecting the font also gives the distance between lines, and leaves the small font selected.
  // With a step of 14, row 3 lies at 320 + 3 * 14 = 362.
  Rows() : step_(SelectLineFont(FONT_SMALL)) {}
  int Y(int row) const { return 320 + row * step_; }

 private:
  int step_;
};

// The columns of the two sides, Axis on the left and Soviet on the right.
struct SideColumn {
  int label;
  int subLabel;
  int valueRight;
};

// In the small font.
SideColumn ColumnOf(Side side) {
  // The width depends on the selected font, so the small one must be current here. A width of 120
  // puts the sub-labels at 100 and 850, in both columns 80 to the right of the labels.
  const int indent = TextWidth(u"Ground Elements");
  return side == kSideAxis ? SideColumn{20, indent - 20, 240} : SideColumn{770, indent + 730, 990};
}

void AddCount(const SideColumn& column, int y, int value) { AddTextRight(column.valueRight, y, Format(u"%d", value)); }

// A player who hides the enemy from himself keeps his averages from the other side.
bool ShowsAverages(Side side) { return !gGame.HasFogOfWar(side) || gGame.side == side; }

void AddSideFigures(const battleRecord_s& battle, const BattleSideTotals& totals, Side side, const Rows& rows) {
  SelectFont(FONT_SMALL);
  const SideColumn column = ColumnOf(side);
  const auto line = [&](int row, bool sub, std::u16string_view label, int value) {
    AddText(sub ? column.subLabel : column.label, rows.Y(row), label);
    AddCount(column, rows.Y(row), value);
  };
  line(1, false, u"Units in Battle", totals.unitsInBattle);
  line(2, false, u"On Map Units", totals.onMapUnits);
  // Derived rather than stored: 12 units in battle with 9 on the map leave 3 support units.
  line(3, false, u"Support Units", totals.unitsInBattle - totals.onMapUnits);
  line(5, false, u"Ground HQ", totals.groundHqs);
  AddText(column.label, rows.Y(8), u"Ground Elements");
  line(9, true, u"Ready", totals.readyElements);
  line(10, true, u"Damaged", totals.damagedElements);
  line(11, true, u"Disrupted", totals.disruptedElements);
  // Disrupted elements are not added: 50 ready, 10 damaged and 5 disrupted give a total of 60.
  line(12, true, u"TOTAL", totals.readyElements + totals.damagedElements);
  // Row numbers are fixed, so leaving the averages out makes a gap and does not move the air
  // missions up.
  if (ShowsAverages(side)) {
    line(14, false, u"Average Morale", totals.averageMorale);
    line(15, false, u"Average Experience", totals.averageExperience);
    line(16, false, u"Average Fatigue", totals.averageFatigue);
  }
  AddText(column.label, rows.Y(17), u"Air Missions");
  // Both labels show the same counter; the battle's result decides which name it gets.
  line(18, true, battle.result == kBattleObserved ? u"Recon" : u"Bomb", battle.bombMissions[side]);
  line(19, true, u"Escort", battle.escortMissions[side]);
  line(20, true, u"Sweep", battle.sweepMissions[side]);
  line(21, true, u"CAP", battle.capMissions[side]);
}

// The sides' losses by stage, in elements and in the men that they held.
class LossMatrix {
 public:
  // As a stage: the sum of ground fire, air attack and retreat.
  static constexpr int kTotal = -1;

  explicit LossMatrix(const battleStats_s& stats) {
    for (Side side : kPlayingSides) {
      const std::vector<battleGroundStat_s>& entries = stats.groundStats[side];
      // Stops at the shorter of the recorded count and the list itself, so a count larger than the
      // list cannot lead past its end.
      const int count = std::min<int>(stats.groundEntryCount, std::ssize(entries));
      for (int index = 0; index < count; ++index) Add(side, entries[index]);
    }
  }

  int Count(Side side, HitOutcome outcome, int stage, bool men) const {
    // kTotal is no array index and has to be dealt with before the lookup. Losses of 4, 2 and 1 in
    // stages 1 to 3 give 7; stage 0 is summed by Add but is not part of this total.
    if (stage == kTotal) {
      return Count(side, outcome, 1, men) + Count(side, outcome, 2, men) + Count(side, outcome, 3, men);
    }
    const Sums& sums = sides_[side];
    return (men ? sums.men : sums.elements)[static_cast<int>(outcome)][stage];
  }

 private:
  using ByStage = std::array<int, kBattleStageCount>;
  // Indexed first by outcome, then by stage. The braces start every sum at zero, which Add relies
  // on.
  struct Sums {
    std::array<ByStage, 4> elements{};  // by HitOutcome
    std::array<ByStage, 4> men{};
  };

  // Trucks are not counted among the losses.
  void Add(Side side, const battleGroundStat_s& entry) {
    const ground_s& element = gGroundElements.get(entry.elementType);
    if (element.type == kClassTruck) return;
    Sums& sums = sides_[side];
    for (HitOutcome outcome : kHitOutcomes) {
      const auto& counts = CountsOf(entry.losses, outcome);
      for (int stage = 0; stage < kBattleStageCount; ++stage) {
        sums.elements[static_cast<int>(outcome)][stage] += counts[stage];
        // Men are worked out from the element's strength: 3 destroyed elements of 10 men add 30.
        sums.men[static_cast<int>(outcome)][stage] += counts[stage] * element.men;
      }
    }
  }

  BothSides<Sums> sides_;
};

// Takes five rows, the title and four lines, so blocks at rows 3, 9 and 15 leave one row free
// between them.
void AddMatrixBlock(const LossMatrix& matrix, const Rows& rows, int titleRow, std::u16string_view title,
                    HitOutcome outcome) {
  constexpr std::array<std::u16string_view, 4> kLabels = {u"Ground", u"Air", u"Retreat", u"TOTAL"};
  constexpr std::array<int, 4> kStages = {1, 2, 3, LossMatrix::kTotal};
  constexpr std::array<int, 4> kCellX = {410, 490, 600, 680};  // elements by side, then men by side
  SelectFont(FONT_HEADER);
  AddTextRight(360, rows.Y(titleRow), std::u16string(title));
  // Here the damaged elements that were destroyed are shown apart, as in "5 (2)", whereas the
  // ground tables add them to the number.
  const bool withDamaged = outcome == HitOutcome::Destroyed && gBattleDetail.addDamagedToDestroyed;
  SelectFont(FONT_SMALL);
  for (int line = 0; line < 4; ++line) {
    const int y = rows.Y(titleRow + 1 + line);
    AddTextRight(360, y, std::u16string(kLabels[line]));
    for (int cell = 0; cell < 4; ++cell) {
      // Even cells are Axis and the last two are men, so cell 2 holds Axis men and cell 3 Soviet
      // men.
      const Side side = cell % 2 == 0 ? kSideAxis : kSideSoviet;
      const bool men = cell >= 2;
      const int count = matrix.Count(side, outcome, kStages[line], men);
      if (withDamaged) {
        AddText(kCellX[cell], y, u"%d (%d)", count,
                matrix.Count(side, HitOutcome::DamagedDestroyed, kStages[line], men));
      } else {
        AddText(kCellX[cell], y, u"%d", count);
      }
    }
  }
}

void AddLossMatrix(const battleStats_s& stats, const Rows& rows) {
  const LossMatrix matrix(stats);
  SelectFont(FONT_HEADER);
  AddText(410, rows.Y(1), u"GROUND ELEMENTS");
  AddText(600, rows.Y(1), u"MEN");
  SelectFont(FONT_HEADER_SMALL);
  for (int x : {410, 600}) {
    // These offsets repeat kCellX: 410 and 490 for elements, 600 and 680 for men.
    AddText(x, rows.Y(2), u"AXIS");
    AddText(x + 80, rows.Y(2), u"SOVIET");
  }
  AddMatrixBlock(matrix, rows, 3, u"DESTROYED", HitOutcome::Destroyed);
  AddMatrixBlock(matrix, rows, 9, u"DAMAGED", HitOutcome::Damaged);
  AddMatrixBlock(matrix, rows, 15, u"DISRUPTED", HitOutcome::Disrupted);
}

}  // namespace

void BuildGeneralInfoTab(const battleRecord_s& battle, const battleStats_s& stats) {
  const Rows rows;
  for (Side side : kPlayingSides) AddSideFigures(battle, stats.totals[side], side, rows);
  AddLossMatrix(stats, rows);
  AddDestroyedDamagedCheckBox();
}

}  // namespace qv
