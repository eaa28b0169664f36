// Which outline a counter gets. Many displays compete for it, and the first with a say wins.
#include <optional>

#include "game/air/air_base.h"
#include "game/air/directive.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/orders/stack_values.h"
#include "game/orders/unit_relations.h"
#include "game/rules/command/command_load.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/supply/unit_stocks.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/air/directive_editor.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/art/unit_art.h"
#include "ui/map/layers/trace_layers.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// In the order of their art. The codes of a SelectionRelation are the first of these.
enum class Frame { None = -1, Red, Orange, Magenta, Yellow, Blue, Cyan, White, Green, Lime };

// Empty when a display leaves the choice to the next.
using Verdict = std::optional<Frame>;

// The kinds of unit that Ctrl and a digit pick out.
enum Highlight { kHqs = 1, kAirUnits, kMobile, kCavalry, kInfantry, kSecurity, kArtillery, kForts, kConstruction };

// Given to a base whose range is still 0, in UnitStatusFrameArt.
constexpr int kDefaultAirSupplyRange = 10;
constexpr int kDetectionForHighlight = 3;

bool IsOwn(UnitId id) { return gUnits[id].player == gGame.side; }

// The base from which the air missions being planned start; 0 for none.
UnitId MissionAirBase() { return gCities.get(HexCityId(gGame.transportStack.Position())).abUnit; }

Frame SupplyFrame(UnitId id) {
  if (gUnits[id].inSupply == 0) return Frame::Red;
  // Scaling 1000 makes the result read as thousandths: 499 is orange, 500 to 749 yellow, and from
  // 750 there is no frame.
  const float perMille = ScaleBySupplyShortage(id, 1000);
  return perMille < 500 ? Frame::Orange : perMille < 750 ? Frame::Yellow : Frame::None;
}

Frame StrengthFrame(UnitId id) {
  const int percent = UnitToePercent(id);
  if (percent < 11) return Frame::Red;
  // The orange limit rises as morale falls. With morale 60, strengths of 11 to 39 are orange and
  // 40 to 66 yellow; with morale 20, orange reaches up to 79 and yellow never occurs.
  return percent < 100 - gUnits[id].morale ? Frame::Orange : percent < 67 ? Frame::Yellow : Frame::None;
}

Verdict TurnSummaryFrame(UnitId id) {
  if (!gTurnSummaryShown || gUnits[id].hq > kHqNone || !IsOwn(id)) return {};
  // A well supplied unit yields Frame::None, which is still a verdict, so no later display can
  // outline it. The supply mode also wins over the strength mode.
  if (gSupplyFrameMode != 0) return SupplyFrame(id);
  if (gToeFrameMode != 0) return StrengthFrame(id);
  return {};
}

// From red up to green, by how many of the four thresholds the value reaches.
Frame Graded(int value, const Array<int, 4>& thresholds) {
  constexpr Frame kGrades[] = {Frame::Red, Frame::Orange, Frame::Yellow, Frame::Lime, Frame::Green};
  int reached = 0;
  // Each threshold reached adds one step: 2 against {1, 2, 3, 4} reaches two and gives yellow,
  // while 4 reaches them all and gives green.
  for (const int threshold : thresholds) reached += value >= threshold;
  return kGrades[reached];
}

Verdict RatingFrame(UnitId id) {
  if (!IsOwn(id)) return {};
  if (gShowSupplyPriority) return Graded(gUnits[id].priority, {1, 2, 3, 4});
  // The penalty is negated so that higher is better, as Graded expects. A penalty of 5 becomes -5,
  // which reaches -15 and -9 and gives yellow; no penalty gives green.
  if (gHqDisplayMode == HqDisplayMode::CommandEfficiency) return Graded(-UnitCommandPenalty(id), {-15, -9, -3, 0});
  if (gHqDisplayMode == HqDisplayMode::CommandQuality) return Graded(UnitCommandRating(id), {50, 80, 110, 140});
  return {};
}

Verdict GroundSupportFrame(UnitId id) {
  if (gGame.mapMode != MapMode::AirPlanning) return {};
  // Tested before the selected directive, so the HQ being edited is marked even when no directive
  // is selected.
  if (id == gAirDirectiveEdit.supportedHq) return Frame::Magenta;
  const airTask_s& selected = gAirTask.get(gSelectedAirDirective);
  const unit_s& unit = gUnits[id];
  // Relies on the HQ kinds from army group down to corps being consecutive.
  const bool supportable = unit.hq >= kHqArmyGroup && unit.hq <= kHqCorps && IsOwn(id) && !unit.airHq;
  if (gSelectedAirDirective < 1 || selected.type != kDirectiveGroundSupport || !supportable) return {};
  if (selected.SupportedHq() == id) return Frame::Orange;
  // Orange is the HQ that the selected directive serves. Of the others, cyan has no support
  // directive, blue is served by the same air HQ as the selected directive, and red by a different
  // one.
  const DirectiveId serving = FindSupportDirectiveOfGroundHq(id);
  if (serving < 1) return Frame::Cyan;
  return gAirTask[serving].airHq == selected.airHq ? Frame::Blue : Frame::Red;
}

// True on land in an enemy zone of control when the hex holds no combat unit of the unit's own
// side.
bool StandsUnguardedAtFront(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.hq != kHqNavalTaskForce && !HexIsWater(unit.hex()) && !HexHasSideCombatUnit(unit.hex(), unit.player) &&
         HexInEnemyZoc(unit.hex(), unit.player);
}

Verdict DangerFrame(UnitId id) {
  // Comes before the fighting test, so an own unit that is both unguarded and fighting is red, not
  // yellow.
  if (IsOwn(id) && StandsUnguardedAtFront(id)) return Frame::Red;
  if (gUnits[id].fighting) return IsOwn(id) ? Frame::Yellow : Frame::Red;
  return {};
}

Verdict AirBaseFrame(UnitId id) {
  const MapMode mode = gGame.mapMode;
  // The range depends on the order of MapMode. Rail lies inside it and has to be excluded by name,
  // as would any new mode placed between the two ends that does not pick bases.
  const bool picksBases = mode >= MapMode::BombAirfield && mode <= MapMode::AirTransport && mode != MapMode::Rail;
  if (!picksBases || gUnits[id].hq != kHqAirBase || !IsOwn(id)) return {};
  if (GetUnitHex(id) == gGame.transportStack.Position()) return Frame::Magenta;
  // In the transport mode a base without a transport group gets Frame::None as its verdict, which
  // also keeps later displays from marking it.
  return mode != MapMode::AirTransport || AirBaseHasTransportGroup(id) ? Frame::Yellow : Frame::None;
}

// The base of an airlift into a pocket, from which the units around it are fed; 0 when there is none.
UnitId AirheadBase() {
  if (gGame.mapMode != MapMode::AirTransport) return 0;
  const UnitId id = MissionAirBase();
  const unit_s& base = gUnits.get(id);
  if (base.hq != kHqAirBase || base.airSupplyTons < 0) return 0;
  const int terrain = HexTerrain(GetUnitHex(id));
  // A base that is supplied off the network counts as cut off too, not just one without supply.
  const bool cutOff = base.inSupply == 0 || base.inSupply == kSuppliedOffNetwork;
  return cutOff && (terrain == kTerrainClear || terrain == kTerrainWoods || terrain == kTerrainCity) ? id : 0;
}

Verdict AirSupplyFrame(UnitId id, UnitId base) {
  constexpr int kPathBudget = 100;
  const int place = gGame.selectedStack.IndexOf(base);
  // The base must be in the selected stack with its flag set. Its range has to be filled in by
  // now, which UnitStatusFrameArt does before it asks any display.
  if (!TraceLayersShown() || place < 0 || !gGame.selectedStack.flags[place] ||
      DistanceUnitToUnit(id, base) > gUnits[base].airSupplyRg)
    return {};
  const Hex from = GetUnitHex(base);
  const Hex to = GetUnitHex(id);
  // A unit in the base's own hex needs no path. For the others the search runs only after the
  // distance test has passed.
  if (from != to && FindMovePath(kSupplyPseudoUnit, kPathBudget, from, to, nullptr, kMovePathOwnGroundQuick) < 1)
    return {};
  return gUnits[id].inSupply == kSuppliedOffNetwork ? Frame::Orange : Frame::Red;
}

Verdict ActivityFrame(UnitId id) {
  // With an airhead its answer is final for this display, even when empty, so rail damage and the
  // computer's turn are not looked at.
  if (const UnitId base = AirheadBase()) return AirSupplyFrame(id, base);
  if (gShowRailDamage && gUnits[id].hq == kHqConstruction) return Frame::Yellow;
  // Ends the search during the computer's turn: selection, isolation and unit modes come later and
  // are not shown, nor is the highlight by kind.
  if (gGame.computerTurnActive) return Frame::None;
  return {};
}

Verdict SelectionFrame(UnitId id, CounterSize size) {
  const hexUnitList_s& selection = gGame.selectedStack;
  if (selection.ids[0] < 1) return {};
  // The cast holds only while the relation codes match the first values of Frame, with -1 for no
  // relation.
  const auto frame = static_cast<Frame>(SelectionRelationCode(selection, id, gUnits[id].hex()));
  const bool relatedInBox = frame > Frame::Red && gUnits.get(selection.ids[0]).theaterBox > 0;
  // While something is selected, an unrelated unit gets Frame::None as its verdict, and the
  // displays after this one stay silent for it. At kCounter76 a related unit passes on to them,
  // unless it is not red and the selection is in a theater box.
  if (relatedInBox || frame == Frame::None || size != kCounter76) return frame;
  return {};
}

Verdict IsolationFrame(UnitId id, CounterSize size) {
  const unit_s& unit = gUnits[id];
  // At kCounter76 isolation shows without the unit mode switch; other sizes need it. Units in a
  // traced hex are left to the next display.
  if ((size != kCounter76 && !gShowUnitModes) || !TraceLayersShown() || IsHexTraced(GetUnitHex(id))) return {};
  if (unit.inSupply == kSuppliedOffNetwork) return Frame::Orange;
  if (unit.inSupply == 0) return Frame::Red;
  return {};
}

Verdict UnitModeFrame(UnitId id) {
  const unit_s& unit = gUnits[id];
  const bool showsModes = gShowUnitModes && IsOwn(id);
  // Stands before the planning modes, so a due withdrawal or schedule outranks preparation for a
  // drop or landing.
  if (showsModes && (unit.withdraw || IsUnitScheduleDue(id))) return Frame::Orange;
  // This mode and the amphibious one return either way, so arrival and status frames do not appear
  // while such a move is planned.
  if (gGame.mapMode == MapMode::AirTransport) return unit.paraPrep ? Verdict(Frame::Magenta) : std::nullopt;
  if (gGame.mapMode == MapMode::Amphibious) return unit.amphibPrep ? Verdict(Frame::Magenta) : std::nullopt;
  if (!showsModes) return {};
  if (unit.unitArrived) return Frame::Green;
  const UnitStatus status = gGame.unitStatus[id];
  if (status == UnitStatus::Refit && unit.hq <= kHqNone) return Frame::Magenta;
  if (status == UnitStatus::Reserve) return Frame::Blue;
  if (status == UnitStatus::Static) return Frame::Cyan;
  return {};
}

Verdict DisplayFrame(UnitId id, CounterSize size) {
  for (const auto display :
       {TurnSummaryFrame, RatingFrame, GroundSupportFrame, DangerFrame, AirBaseFrame, ActivityFrame}) {
    // Tests whether there is a verdict, not whether it shows a frame: Frame::None ends the loop as
    // well.
    if (const Verdict frame = display(id)) return frame;
  }
  // A separate list only because these two also take the size. Moving an entry in either list
  // changes which display wins.
  for (const auto display : {SelectionFrame, IsolationFrame}) {
    if (const Verdict frame = display(id, size)) return frame;
  }
  return UnitModeFrame(id);
}

// Does not handle kHqs, which HighlightFrame colours by level before it calls this; a unit that is
// no HQ then falls to the default.
bool IsOfHighlightedKind(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int type = ToeOf(unit).type;
  switch (gUnitTypeHighlight) {
    case kAirUnits: return unit.hq == kHqAirBase || UnitIsAirHq(id);
    case kMobile:
      return IsUnitObType1Or14(id) || type == kToeTypeMechanized || type == kToeTypeMotorizedInfantry ||
             (unit.motorized && unit.hq <= kHqNone);
    case kCavalry: return type == kToeTypeCavalry;
    case kInfantry: return IsUnitObType4Or5Or13Or24(id) && !unit.motorized;
    case kSecurity: return UnitIsObType19(id) && !unit.motorized;
    case kArtillery: return IsUnitObType8(id) || IsUnitObType7Or17Or18(id);
    case kForts: return type == kToeTypeFort;
    case kConstruction: return unit.hq == kHqConstruction;
    default: return false;
  }
}

Frame HighlightFrame(UnitId id) {
  // Indexed by the HQ kind itself, starting at kHqHighCommand, so IsHqLevel has to be checked
  // before the lookup.
  constexpr Array<Frame, 4, kHqHighCommand> kOfHq = {{Frame::Red, Frame::Orange, Frame::Yellow, Frame::Magenta}};
  const int hq = gUnits[id].hq;
  if (gUnitTypeHighlight == 0 || (hq != kHqAirBase && IsPoorlyDetected(id, kDetectionForHighlight))) return Frame::None;
  if (gUnitTypeHighlight == kHqs && IsHqLevel(hq)) return kOfHq[hq];
  return IsOfHighlightedKind(id) ? Frame::Red : Frame::None;
}

}  // namespace

// Asking for a frame also changes state: it can fill in the range of the mission's air base and
// switch off the highlight by kind.
int UnitStatusFrameArt(UnitId unit, CounterSize size) {
  // MissionAirBase can answer 0, so the id is checked before the record is touched.
  if (const UnitId base = MissionAirBase(); UnitIds().contains(base) && gUnits[base].airSupplyRg == 0) {
    gUnits[base].airSupplyRg = kDefaultAirSupplyRange;
  }
  const Verdict displayed = DisplayFrame(unit, size);
  // The highlight lasts only until another display has something to show.
  if (displayed.value_or(Frame::None) != Frame::None) gUnitTypeHighlight = 0;
  // Only an empty verdict falls back to the highlight. A verdict of Frame::None means no outline
  // at all.
  const Frame frame = displayed ? *displayed : HighlightFrame(unit);
  // The value of the frame is its offset in the art, from Red at 0 to Lime at 8. None is -1 and
  // must not reach the index.
  return frame == Frame::None ? 0 : gCounterArt[size][kStatusFrames + static_cast<int>(frame)];
}

}  // namespace qv
