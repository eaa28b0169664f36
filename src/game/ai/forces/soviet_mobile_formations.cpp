/*
 * Turns brigades, and a few larger units, into tank and mechanized corps, and spare rifle brigades
 * into mechanized or motorized ones. Preparation comes first: armour is marked as motorized,
 * attached units off the map are set to refit, the counts are taken and STAVKA gets its support
 * units. Then each unit passes through an ordered chain of steps that ends at the first one that
 * applies. New corps absorb their companions where they stand and leave for the reserve box, while
 * new brigades stay in place. The shared counts rise as units form, so the caps hold within a
 * single pass.
 */
#include "game/ai/forces/soviet_mobile_formations.h"

#include <initializer_list>

#include "engine/random.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/soviet_formation_rules.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/operations/unit_status_upkeep.h"
#include "game/data/box_ids.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/lifecycle/support_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/toe_upgrades.h"

namespace qv {
namespace {

constexpr int kTankCorpsCap = 30;
// The hex combiner CombineSovietMobileCorps pairs worn mechanized corps from the eleventh on, so
// merging can begin before this cap is reached.
constexpr int kMechanizedCorpsCap = 12;
constexpr int kBrigadeCap = 30;
constexpr int kStavkaSupportList = 15;
constexpr int kFirstWeekLists[] = {16, 17};

constexpr std::string_view kMotorizedNames[] = {
    "Tank Brigade",      "Tank Division",    "Tank Corps",        "Mechanized Corps", "Mechanized Brigade",
    "Motorized Brigade", "Light SU Brigade", "Medium SU Brigade", "Heavy SU Brigade", "Heavy Tank Brigade"};

bool From(int year, int month, int day) { return !DateIsBefore(year, month, day); }
int Count(std::string_view name) { return CountUnitsWithToeName(kNationSovietUnion, name); }
bool InSovietReserveBox(const unit_s& unit) { return unit.theaterBox == kBoxSovietReserve; }
// Between the northern and southern ends of the line, where the armour forms up.
bool InArmourBelt(const unit_s& unit) { return unit.y > 114 && unit.y < 185; }

// The pass's running counts, taken once and raised as corps and brigades are formed.
struct MobileCounts {
  int tankCorps = Count("Tank Corps");
  int mechanizedCorps = Count("Mechanized Corps");
  int mechanizedBrigades = Count("Mechanized Brigade");
  int motorizedBrigades = Count("Motorized Brigade");
  // A yes or no fixed at the start: it does not change as rifle brigades are converted during the
  // pass. In 1942 the threshold is 90, so the 91st brigade on the map makes it true.
  bool spareRifleBrigades = CountOnMapUnitsWithSuffix(kNationSovietUnion, "Rifle Brigade") >
                            SpareRifleBrigadeThreshold();
};

class MobileFormationPass {
 public:
  MobileFormationPass(UnitId id, MobileCounts& counts) : id_(id), unit_(gUnits[id]), counts_(&counts) {}

  // The first of the steps that applies; at most one.
  void Run() {
    // The text "Anti-Tank Brigade" contains "Tank Brigade", so without this test the name matches
    // below would take anti-tank units for armour.
    if (unit_.player != kSideSoviet || unit_.type <= 0 || UnitNameContains(id_, "Anti-Tank Brigade")) return;
    strength_ = SovietUnitStrength(id_);
    // Tank corps are tried before mechanized ones at each stage, so a unit fit for both becomes a
    // tank corps while that step is open.
    if (TankCorpsInBox() || MechanizedCorpsInBox() || TankCorpsInLine() || MechanizedCorpsInLine()) return;
    if (TankCorpsByUpgrade() || MechanizedCorpsByUpgrade() || MechanizedBrigade()) return;
    MotorizedBrigade();
  }

 private:
  bool Named(std::initializer_list<std::string_view> names) const { return UnitNameContainsAny(id_, names); }
  bool SpareRifleBrigade() const { return counts_->spareRifleBrigades && Named({"Rifle Brigade"}); }
  // A unit still on its way (delay above 0) waits in the box uncounted, so it forms nothing until it has arrived.
  bool InBoxReady() const {
    return unit_.type > 0 && unit_.withTurn[0] < 1 && unit_.delay < 1 && InSovietReserveBox(unit_);
  }
  bool TankCorpsRoom() const { return counts_->tankCorps < kTankCorpsCap; }
  bool MechanizedCorpsRoom() const { return counts_->mechanizedCorps < kMechanizedCorpsCap; }

  void Number() { AssignNextUnitNumber(id_); }
  // The new corps is numbered, counted and sent off to refit.
  bool FormCorps(int& count) {
    // Callers must absorb before they come here: the refit moves the unit into the reserve box,
    // and AbsorbUnitsByName would then draw on the box instead of the hex.
    Number();
    ++count;
    SendSovietUnitToRefit(id_);
    return true;
  }
  void AbsorbOneEach(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) AbsorbUnitsByName(id_, name, 1);
  }

  // In spring 1942, and from September 1942 every other week, brigades in the reserve box become tank corps.
  bool TankCorpsInBox() {
    // On odd turns from September 1942 this step stands aside, which leaves the same brigades to
    // MechanizedCorpsInBox.
    if (!TankCorpsRoom() || (From(1942, 9, 1) && gGame.turn % 2 != 0) || !InBoxReady()) return false;
    // The box asks less than the line: 10 percent of TOE with a morale of 30 is enough here, while
    // TankCorpsInLine wants a sum of 50.
    if (!From(1942, 4, 1) || strength_ <= 39) return false;
    if (!Named({"Tank Brigade", "Motorized Brigade", "Separate Tank Regiment"}) && !SpareRifleBrigade()) return false;
    if (!ConvertUnitToToeByName(id_, "Tank Corps", false)) return false;
    AbsorbOneEach({"Tank Brigade", "Separate Tank Regiment", "Motorized Brigade"});
    return FormCorps(counts_->tankCorps);
  }

  bool MechanizedCorpsInBox() {
    if (!MechanizedCorpsRoom() || !InBoxReady() || !From(1942, 9, 1) || strength_ <= 39) return false;
    if (!Named({"Tank Brigade", "Mechanized Brigade", "Motorized Brigade", "Separate Tank Regiment"})) return false;
    if (!ConvertUnitToToeByName(id_, "Mechanized Corps", false)) return false;
    AbsorbOneEach({"Tank Brigade", "Separate Tank Regiment", "Mechanized Brigade", "Motorized Brigade"});
    return FormCorps(counts_->mechanizedCorps);
  }

  bool TankCorpsInLine() {
    if (!TankCorpsRoom() || !IsSovietUnitFitForReform(id_) || !InArmourBelt(unit_)) return false;
    if (!From(1942, 4, 1) || strength_ <= 49) return false;
    if (!Named({"Motorized Brigade"}) && !SpareRifleBrigade()) return false;
    if (!ConvertUnitToToeByName(id_, "Tank Corps", false)) return false;
    // Takes one tank brigade at most, from the hex if there is one and otherwise from the side's
    // support units.
    AbsorbUnitsByName(id_, "Tank Brigade", 1);
    return FormCorps(counts_->tankCorps);
  }

  bool MechanizedCorpsInLine() {
    if (!MechanizedCorpsRoom() || !IsSovietUnitFitForReform(id_) || !InArmourBelt(unit_)) return false;
    if (!From(1942, 7, 1) || strength_ <= 99) return false;
    if (!Named({"Motorized Brigade", "Mechanized Brigade"}) && !SpareRifleBrigade()) return false;
    if (!ConvertUnitToToeByName(id_, "Mechanized Corps", false)) return false;
    // Every brigade of these two names in the hex is meant to go in, whereas the tank brigade
    // below is limited to one.
    AbsorbHexUnitsByName(id_, "Mechanized Brigade");
    AbsorbHexUnitsByName(id_, "Motorized Brigade");
    AbsorbUnitsByName(id_, "Tank Brigade", 1);
    return FormCorps(counts_->mechanizedCorps);
  }

  // From here on a step whose unit qualifies is the unit's step, even when the side lacks the template: the unit then
  // stays as it is this turn.

  // A strong brigade is made a tank corps outright while there are few of them, or few beside the mechanized ones.
  bool TankCorpsByUpgrade() {
    if (!TankCorpsRoom() || unit_.y <= 104 || !IsSovietUnitFitForReform(id_) || strength_ <= 99) return false;
    if (!Named({"Motorized Brigade"}) && !SpareRifleBrigade()) return false;
    // Holds tank corps back once there are 20 and at least two for each mechanized corps. With 20
    // tank corps, 10 mechanized ones stop the step and 11 let it go on.
    if (counts_->tankCorps >= 2 * counts_->mechanizedCorps && counts_->tankCorps >= 20) return false;
    const ToeId toe = FindToeByName(kNationSovietUnion, "Tank Corps");
    // The template is looked up before anything is changed, so a unit that has to wait for it
    // keeps its Guards status.
    if (toe <= 0) return true;
    unit_.guards = 0;
    ApplyToeUpgrade(id_, toe, false);
    return FormCorps(counts_->tankCorps);
  }

  bool MechanizedCorpsByUpgrade() {
    if (!MechanizedCorpsRoom() || !IsSovietUnitFitForReform(id_) || !InArmourBelt(unit_)) return false;
    // There is no date test in this step; whether the side has the template in service decides
    // when it can succeed.
    if (strength_ <= 49 || !Named({"Motorized Division", "Mechanized Brigade", "Motorized Brigade"})) return false;
    if (!UpgradeSovietUnitToToe(id_, "Mechanized Corps")) return true;
    return FormCorps(counts_->mechanizedCorps);
  }

  // Rifle brigades that become mechanized or motorized brigades stay in the line.
  bool MechanizedBrigade() {
    // The first brigade is formed even when no rifle brigades are to spare; after that the surplus
    // is required. MotorizedBrigade follows the same rule.
    if (counts_->mechanizedBrigades >= 1 && !counts_->spareRifleBrigades) return false;
    // Supply is not asked for here, unlike in the other steps made in the line.
    if (!From(1942, 8, 1) || !InArmourBelt(unit_) || !IsSovietUnitFitForReform(id_, false)) return false;
    if (strength_ <= 59 || counts_->mechanizedBrigades >= kBrigadeCap || !Named({"Rifle Brigade"})) return false;
    if (!UpgradeSovietUnitToToe(id_, "Mechanized Brigade")) return true;
    Number();
    ++counts_->mechanizedBrigades;
    return true;
  }

  bool MotorizedBrigade() {
    if (counts_->motorizedBrigades >= 1 && !counts_->spareRifleBrigades) return false;
    if (!From(1942, 3, 1) || unit_.y <= 104 || !IsSovietUnitFitForReform(id_)) return false;
    // Gets what MechanizedBrigade passed over, such as supplied brigades outside the armour belt
    // or those with a strength of 51 to 59.
    if (strength_ <= 50 || counts_->motorizedBrigades >= kBrigadeCap || !Named({"Rifle Brigade"})) return false;
    if (!UpgradeSovietUnitToToe(id_, "Motorized Brigade")) return true;
    Number();
    ++counts_->motorizedBrigades;
    return true;
  }

  UnitId id_;
  unit_s& unit_;
  MobileCounts* counts_;
  int strength_ = 0;
};

void MarkArmourMotorized() {
  for (const UnitId id : UnitIds()) {
    for (std::string_view name : kMotorizedNames) {
      // The text may stand anywhere in the unit's name, and the owner is not tested, so units of
      // either side are marked.
      if (UnitNameContains(id, name)) gUnits[id].motorized = kMotorizedPermanent;
    }
  }
}

// Units held off the map for a formation in the line wait with it for their refit.
void HoldBackAttachedUnits() {
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || unit.x > 0 || unit.delay >= 1 || unit.hhq <= 0) continue;
    // The head's number is checked before it is used as an index into the unit table.
    if (!UnitIds().contains(unit.hhq)) continue;
    const unit_s& head = gUnits[unit.hhq];
    // A head that is itself a headquarters does not count; only units attached to a formation on
    // the map are set to refit.
    if (head.hq < 1 && head.x > 0) SetAIOrderStateChecked(id, UnitStatus::Refit);
  }
}

void SupplyStavka(UnitId stavka) {
  ProvideSovietTankSupport(stavka);
  if (DateIsBefore(1942, 7, 1)) ProvideSovietArtillerySupport(stavka, kStavkaSupportList);
  if (gGame.day < 8) {
    // A roll below 4 takes the second list and any other roll the first. The return means that
    // construction units are raised only from the eighth day of the month.
    ProvideSovietArtillerySupport(stavka, kFirstWeekLists[RandomFromOne(6) < 4 ? 1 : 0]);
    return;
  }
  const UnitId builders = CreateUnitFromToeName({}, kSideSoviet, "Construction");
  if (builders > 0) AITryAttachUnitToHq(builders, stavka);
}

// Merges `from` into `into` and answers whether the count reached the most.
bool Absorb(UnitId into, UnitId from, int& merged, int most) {
  MergeUnits(into, from);
  return ++merged >= most;
}

}  // namespace

void BuildSovietMobileFormations() {
  FloodFromSafestSourceCity(kSideSoviet);
  MarkArmourMotorized();
  HoldBackAttachedUnits();
  // Taken once and handed to every pass object, so a corps formed early in the walk uses up room
  // for the units that follow.
  MobileCounts counts;
  SupplyStavka(FindUnitByName("STAVKA", true));
  for (const UnitId id : UnitIds()) MobileFormationPass(id, counts).Run();
}

void AbsorbUnitsByName(UnitId unit, std::string_view text, int most) {
  // Absorb merges first and compares afterwards, so a limit of zero would still let one unit
  // through.
  if (most < 1) return;
  const unit_s& into = gUnits[unit];
  const Side side = into.player;
  int merged = 0;
  // A unit in its side's reserve box draws only on that box; the hex and the support units are not
  // searched.
  if (into.theaterBox == ReserveBoxOf(side)) {
    for (const UnitId id : UnitIds()) {
      const unit_s& other = gUnits[id];
      if (id == unit || other.player != side || other.delay >= 1 || other.theaterBox != into.theaterBox) continue;
      if (UnitNameContains(id, text) && Absorb(unit, id, merged, most)) return;
    }
    return;
  }
  // A frozen unit ends the hex's share; the support units are still called in.
  for (UnitId next = FindUnitInHexByName(unit, text, false); next > 0; next = FindUnitInHexByName(unit, text, false)) {
    // The search starts afresh each time and would keep returning the same frozen unit, so the
    // loop has to end here rather than skip it.
    if (gUnits[next].frozen != 0) break;
    if (Absorb(unit, next, merged, most)) return;
  }
  // Support units are taken wherever they are, but only for what the hex left open: with a limit
  // of one, a unit found in the hex ends the call before this point.
  for (const UnitId id : UnitIds()) {
    const unit_s& other = gUnits[id];
    if (id == unit || other.player != side || other.delay >= 1 || !IsSupportUnit(id)) continue;
    if (UnitNameContains(id, text) && Absorb(unit, id, merged, most)) return;
  }
}

}  // namespace qv
