/*
 * Picks the art for the pieces of a unit's counter: type symbol, size marker, soft factor mark and
 * strength bar. Each is found by reducing the unit's record to a small offset and adding it to the
 * start of a run in the art table of the counter size, so the enums and limits here must match the
 * order of that art. An answer of 0 means that the piece is left out, and poor detection withholds
 * pieces step by step. The echelon code stands apart, as it is a plain number and not art.
 */
#include "ui/map/art/unit_art.h"

#include <algorithm>
#include <string_view>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/orders/stack_values.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_quality.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "ui/map/art/counter_art.h"

namespace qv {
namespace {

// The detection at which the enemy makes out each piece of a counter.
constexpr int kDetectionForSymbol = 3;
constexpr int kDetectionForSize = 5;
constexpr int kDetectionForSoftFactor = 7;

constexpr int kWorstGrade = 4;
constexpr int kPercentPerGrade = 15;
constexpr int kLongestBar = 11;

// In the order of their art, which is that of the size classes.
enum SizeMarker { kArmyGroup, kArmy, kCorps, kDivision, kBrigade, kRegiment, kBattalion, kCompany };

SizeMarker SizeMarkerOf(UnitId id) {
  // Indexed from kFormSizeCompany upwards. The last entry repeats, so the two largest formation
  // sizes share a marker.
  constexpr Array<SizeMarker, 9, kFormSizeCompany> kOfFormSize = {
      {kCompany, kBattalion, kRegiment, kBrigade, kDivision, kCorps, kArmy, kArmyGroup, kArmyGroup}};
  const unit_s& unit = gUnits[id];
  const oblist_s& toe = ToeOf(unit);
  // A part of a broken-down unit skips its template's size, which describes the whole, and is
  // judged by its HQ kind or size class.
  if (kOfFormSize.contains(toe.formSize) && unit.subTo <= 0) return kOfFormSize[toe.formSize];
  switch (unit.hq) {
    case kHqHighCommand:
    case kHqArmyGroup: return kArmyGroup;
    case kHqArmy: return kArmy;
    case kHqCorps:
    case kHqConstruction:
    case kHqNavalTaskForce: return kCorps;
    default:
      if (toe.obClass == kToeClassCityFort) return kCorps;
      // Past the template and the HQ kind, the marker is the unit's size class, which goes by its name.
      return static_cast<SizeMarker>(UnitSizeClass(id));
  }
}

bool TakesLightSizeMarker(const unit_s& unit) {
  return unit.guards == kEliteSsElite || unit.guards == kEliteSs || unit.nat == kNationBelgium ||
         unit.nat == kNationNetherlands || unit.nat == kNationUsa || unit.nat == kNationFreeFrench;
}

// The first match wins, so the order matters where a name holds several of these words. For
// regiments and smaller units the code depends on mode: a regiment gives 9 in mode 1, 11 in a
// negative mode and 7 otherwise.
int EchelonCode(UnitId id, int mode) {
  const unit_s& unit = gUnits[id];
  const auto named = [id](std::string_view word) { return UnitNameContains(id, word); };
  if (unit.hq == kHqArmyGroup) return 0;
  if (unit.hq == kHqArmy) return 2;
  if (unit.hq == kHqCorps || unit.hq == kHqConstruction || named("Corps") || ToeOf(unit).obClass == kToeClassCityFort) {
    return 4;
  }
  if (unit.hq == kHqAirBase || (unit.subTo <= 0 && named("Division"))) return 6;
  if (named("Brigade")) return 8;
  if (unit.subTo > 0 || named("Regiment")) return mode == 1 ? 9 : mode < 0 ? 11 : 7;
  if (named("Battalion") || named("Fortified")) return mode < 0 ? 14 : 8;
  return mode < 0 ? 15 : 9;
}

int GradeOfPercent(std::int64_t percent) {
  // A grade is lost for each full 15 percent missing: 86 is grade 0, 85 is 1 and 40 is 4. Values
  // above 100 go negative and are clamped to 0, and the clamp comes before the narrowing to int.
  return static_cast<int>(std::clamp<std::int64_t>((100 - percent) / kPercentPerGrade, 0, kWorstGrade));
}

// Without a need the stock counts as full. A stock of 30 for a need of 50 is 60 percent, hence
// grade 2.
int GradeOfStock(std::int64_t stock, int need) { return need > 0 ? GradeOfPercent(100 * stock / need) : 0; }

int GradeOfAttachments(UnitId id) {
  constexpr int kHqUnitsPerGrade = 6;
  const int attached = CountSupportUnitsOfHq(id, /*includeConstruction=*/false);
  if (gUnits[id].hq > kHqNone) return attached / kHqUnitsPerGrade;
  // One attachment already gives grade 2, and two give 3. An HQ takes six for each grade, so 13
  // give 2. Neither result is capped here.
  return attached > 0 ? attached + 1 : 0;
}

int GradeOfSupplyPriority(UnitId id) {
  constexpr int kMostLinks = 5;
  // Climbs from HQ to superior HQ until one has a proper level. It looks at six units at most, so
  // a loop in the chain ends too; a chain that breaks off or runs too long gets the worst grade.
  for (int links = 0; links <= kMostLinks && UnitIds().contains(id); ++links) {
    if (IsHqLevel(gUnits[id].hq)) return kWorstGrade - gUnits[id].priority;
    id = gUnits[id].hhq;
  }
  return kWorstGrade;
}

// 0 is good. It may lie outside the grades that have a mark.
int SoftFactorGrade(UnitId id, SoftFactor factor) {
  constexpr int kPointsPerGrade = 25;
  const unit_s& unit = gUnits[id];
  switch (factor) {
    case SoftFactor::Morale: return GradeOfPercent(unit.morale);
    case SoftFactor::Experience: return GradeOfPercent(UnitAverageExperience(id));
    case SoftFactor::Supplies: return GradeOfStock(unit.sup, unit.sNeed);
    case SoftFactor::Fuel: return GradeOfStock(unit.fuel, unit.fNeed);
    case SoftFactor::Ammo: return GradeOfStock(unit.ammo, unit.aNeed);
    case SoftFactor::UnitsAttached: return GradeOfAttachments(id);
    case SoftFactor::SupplyPriority: return GradeOfSupplyPriority(id);
    // Preparation counts upwards, so it is subtracted: 100 gives grade 0 and 50 gives 2. Fatigue
    // is bad in itself and is divided directly.
    case SoftFactor::CombatPrep: return kWorstGrade - unit.comPrep / kPointsPerGrade;
    case SoftFactor::Fatigue: return UnitAverageFatigue(id) / kPointsPerGrade;
    default: return 0;
  }
}

}  // namespace

int UnitTypeSymbolArt(UnitId id, CounterSize size) {
  const unit_s& unit = gUnits[id];
  // Air bases show their symbol however poorly they are detected.
  if (IsPoorlyDetected(id, kDetectionForSymbol) && unit.hq != kHqAirBase) return gCounterArt[size][kUnknownUnitSymbol];
  if (size == kCounter9 && unit.player != gGame.side) return 0;
  return gCounterArt[size].get(SymbolEntry(UnitSymbolNumber(id)));
}

int UnitSizeMarkerArt(UnitId unit, CounterSize size) {
  if (IsPoorlyDetected(unit, kDetectionForSize)) return 0;
  // Both sets of markers have the same order, so one offset serves either.
  return gCounterArt[size]
                    [(TakesLightSizeMarker(gUnits[unit]) ? kLightSizeMarkers : kSizeMarkers) + SizeMarkerOf(unit)];
}

// A negative mode below medium zoom answers 1 whatever the unit is.
int UnitEchelonCode(UnitId unit, int mode) { return mode < 0 && MapZoom() < kZoomMedium ? 1 : EchelonCode(unit, mode); }

int UnitMapModeLevel(UnitId unit, CounterSize size) {
  const auto factor = static_cast<SoftFactor>(gPreferences.softFactorMode);
  if (factor == SoftFactor::None || (unit > 0 && IsPoorlyDetected(unit, kDetectionForSoftFactor))) return 0;
  // The clamp is needed because some grades run past the marks: nine units attached to a unit that
  // is no HQ give 10, shown as 4.
  return gCounterArt[size][kSoftFactorMarks + std::clamp(SoftFactorGrade(unit, factor), 0, kWorstGrade)];
}

int StackStrengthArt(UnitId id, CounterSize size) {
  const unit_s& unit = gUnits[id];
  const bool showsValue = gPreferences.unitCounterInfo == kCounterInfoValue;
  if (gEditorActive || (!showsValue && unit.cur < 1)) return 0;
  // The value is that of the side's whole stack in the hex, while the other reading is the
  // strength of this unit alone.
  const int length = showsValue ? HexStackCombatValue(unit.hex(), unit.player, /*defending=*/false) / 2 : unit.cur / 4;
  // The bars are stored longest first. A strength of 20 gives length 5 and offset 6; a stack value
  // of 30 gives 15, is cut to 11 and takes offset 0.
  return gCounterArt[size][kStrengthBars + kLongestBar - std::clamp(length, 0, kLongestBar)];
}

}  // namespace qv
