// Filling a unit's element slots from its template.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/unit_quality.h"
#include "game/state/run_flags.h"
#include "game/turn/economy/air_base_support.h"

namespace qv {

FillSettings gFillSettings;
bool gAirBaseAircraftBased = true;

namespace {

constexpr int kPartsOfBrokenDownUnit = 3;

// What sizes an air base that the editor builds for its aircraft.
struct AirSupportNeed {
  int load;
  bool nationHasServiceElement;

  // With a service element, a load of 250 at strength 40 gives 100, and never less than 1; without
  // one, the full load counts at any strength. The product is taken in 64 bits so that a large
  // load cannot overflow it.
  std::int64_t At(int strength) const {
    return nationHasServiceElement ? std::max<std::int64_t>(1, std::int64_t{load} * strength / 100) : load;
  }
};

std::optional<AirSupportNeed> AirSupportNeedOf(UnitId id) {
  if (!gEditorActive || gUnits[id].hq != kHqAirBase || !gAirBaseAircraftBased) return std::nullopt;
  return AirSupportNeed{AirBaseSupportLoad(id), FindAircraftElementKind(gUnits[id].nat) > 0};
}

// Takes up to `wanted` elements and their men from the nation's pools, and answers how many it got.
int DrawFromPools(NationId nation, ElementId element, int wanted) {
  std::int32_t& pool = gGroundPools[nation][element];
  // An empty or negative pool yields nothing and stays as it is. With 10 wanted and 4 in the pool,
  // 4 are drawn.
  const int drawn = std::max(0, std::min(wanted, pool));
  pool -= drawn;
  DrawManpower(nation, drawn * gGroundElements[element].men);
  return drawn;
}

// Fills one unit once. The air support need is worked out on construction, before Fill clears the
// slots.
class UnitFiller {
 public:
  UnitFiller(UnitId id, bool fromPools, const FillSettings& settings)
      : id_(id), unit_(gUnits[id]), fromPools_(fromPools), settings_(settings), airSupport_(AirSupportNeedOf(id)) {}

  void Fill() {
    // With a strength of 0 the elements and their numbers stay, and only experience and morale are
    // set.
    const bool refill = settings_.strength > 0;
    // Clears the whole layout first, so that slots whose template line is empty keep nothing of
    // the old contents.
    if (refill) unit_.sqd.clear();
    if (settings_.experience > 0) unit_.morale = Vary(settings_.experience);
    for (int line = 0; line < kElementSlots; ++line) {
      elementSlot_s& slot = unit_.sqd[line];
      const ElementId element = refill ? ToeOf(unit_).sqd[line] : slot.u;
      // Random variation can push the value outside the range of a byte, hence the clamp.
      slot.exp = element > 0 ? std::clamp(Vary(settings_.experience), 0, UINT8_MAX) : 0;
      if (!refill || element < 1) continue;
      slot.u = element;
      // An air base that needs no support gets its element ids but no numbers.
      if (!airSupport_ || airSupport_->load > 0) PlaceElements(slot, ToeOf(unit_).sqdNum[line]);
    }
  }

 private:
  int Vary(int value) const { return RandomizeByStreamPercent(id_, value, settings_.spread); }

  std::int64_t WantedNumber(ElementId element, int authorised, int strength) const {
    if (airSupport_ && gGroundElements[element].type == kClassAirSupport) return airSupport_->At(strength);
    // A part of a broken-down unit gets a third: 9 authorised at strength 100 give 3.
    return std::int64_t{authorised} * strength / (unit_.subTo > 0 ? 100 * kPartsOfBrokenDownUnit : 100);
  }

  void PlaceElements(elementSlot_s& slot, int authorised) const {
    // At least 1, because the damaged share is divided by it below.
    const int strength = std::max(1, Vary(settings_.strength));
    // Ready is a percentage of the authorised number, not of the strength, so it cannot exceed the
    // strength. With 40 authorised, strength 80 and ready 60, the slot gets 32 elements: 20 * 32 /
    // 80 = 8 damaged and 24 ready.
    const int ready = std::clamp(Vary(settings_.ready), 0, std::min(strength, 100));
    int number = std::min<std::int64_t>(authorised, WantedNumber(slot.u, authorised, strength));
    // Drawn before the split, so that a short pool cuts ready and damaged elements in proportion.
    if (fromPools_) number = DrawFromPools(unit_.nat, slot.u, number);
    slot.dam = std::int64_t{strength - ready} * number / strength;
    slot.num = number - slot.dam;
  }

  UnitId id_;
  unit_s& unit_;
  bool fromPools_;
  FillSettings settings_;
  std::optional<AirSupportNeed> airSupport_;
};

}  // namespace

void FillUnitFromToe(UnitId unit, bool fromPools) { FillUnitFromToeWithSettings(unit, fromPools, gFillSettings); }

void FillUnitFromToeWithSettings(UnitId unit, bool fromPools, const FillSettings& settings, int morale) {
  // A unit without a valid template keeps its slots, but still takes the morale given.
  if (gObList.contains(gUnits[unit].type)) UnitFiller(unit, fromPools, settings).Fill();
  // Set after the fill, which may have derived another morale from the experience.
  if (morale != 0) gUnits[unit].morale = morale;
}

}  // namespace qv
