// Aircraft that are worn out or lost, and the books that record them.
#include "engine/random.h"
#include "game/air/air_group.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/stat_counters.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

// A plane's chance of a mishap is the hexes flown times its attrition factor, out of this.
constexpr int kMishapOdds = 10'000;
// The surcharge is six less the model's age in months: 6 in the month of introduction, 1 at five
// months, nothing from six on.
constexpr int kTeethingMonths = 6;
constexpr int kOutOfProductionAttrition = 10;
constexpr int kSupersededAttrition = 5;

struct LossColumn {
  StatKind ofTurn;
  std::int32_t AirCampaignLosses::*ofCampaign;
};

// By AircraftLossCause.
constexpr Array<LossColumn, 4> kLossColumns = {{{StatKind::AircraftLostOperationally, &AirCampaignLosses::operational},
                                                {StatKind::AircraftLostInCombat, &AirCampaignLosses::airCombat},
                                                {StatKind::AircraftLostToFlak, &AirCampaignLosses::flak},
                                                {StatKind::AircraftLostOnGround, &AirCampaignLosses::onGround}}};

bool IsSuperseded(AircraftId id) {
  const AircraftId successor = gAircraft.get(id).upgrade;
  return successor > 0 && successor != id && MonthsSinceAirTypeIntro(successor) >= 0;
}

// The factories that were evacuated to the east built badly at first.
int WorkmanshipAttrition(const aircraft_s& model) {
  if (model.nat != kNationSovietUnion || (gGame.year != 1942 && gGame.year != 1943)) return 0;
  // The draw is bounded by 3 in 1942 and by 2 in 1943; doubling it keeps the surcharge even.
  return 2 * RandomFromOne(1945 - gGame.year);
}

// Expects a plane that was counted as ready: one moves from ready to damaged and the group's total
// stays as it is. The check on ready keeps an unsigned count from wrapping below zero.
void SendToRepair(plane_s& plane, airGroup_s& group) {
  plane.state = kPlaneDamaged;
  DrawPlaneDamage(plane);
  if (group.ready > 0) --group.ready;
  ++group.damaged;
}

}  // namespace

void ApplyPlaneFlightWear(AirGroupId id, int hexes) {
  if (hexes < 1) return;
  airGroup_s& group = gAirGroups[id];
  // Worked out once per flight, since the factor has random parts, so all planes of the group face
  // the same risk. Ten hexes at a factor of 20 give 200, or 2 chances in 100.
  const int risk = hexes * AircraftAttritionFactor(group.airType);
  for (PlaneId planeId : CountedPlaneIds()) {
    plane_s& plane = gPlanes[planeId];
    if (plane.group != id || plane.state != kPlaneReady || StreamRandom3(id, kMishapOdds) >= risk) continue;
    // Experience is the percentage of mishaps that end in repair: at 60, draws of 0 to 59 save the
    // plane.
    const bool broughtDownInOnePiece = StreamRandom3(id, 100) < group.exp;
    if (broughtDownInOnePiece) {
      SendToRepair(plane, group);
    } else {
      // Freeing a record leaves gPlaneCount alone, so the range of this loop still holds.
      WriteOffPlane(planeId);
    }
  }
}

int AircraftAttritionFactor(AircraftId id) {
  const aircraft_s& model = gAircraft.get(id);
  int factor = model.relib;
  if (!YearMonthNotPassed(model.lastMonth, model.lastYear)) factor += RandomFromOne(kOutOfProductionAttrition);
  if (IsSuperseded(id)) factor += RandomFromOne(kSupersededAttrition);
  factor += WorkmanshipAttrition(model);
  const int age = MonthsSinceAirTypeIntro(id);
  return age < kTeethingMonths ? factor + kTeethingMonths - age : factor;
}

// An unknown model or side books nothing at all. The turn's statistics take each loss twice, under
// its cause and under AircraftLost, so the two must not be added together.
void CountAircraftLoss(AircraftId model, Side side, AircraftLossCause cause) {
  if (!gAircraft.contains(model) || !gGame.airCampaignLosses.contains(side)) return;
  ++gGame.aircraftLosses.lastAction[side][model];
  ++gGame.aircraftLosses.turn[side][model];
  ++gGame.aircraftLosses.total[side][model];
  const LossColumn& column = kLossColumns[cause];
  ++(gGame.airCampaignLosses[side].*column.ofCampaign);
  AddStatCounter(column.ofTurn, model, 1, side);
  AddStatCounter(StatKind::AircraftLost, model, 1, side);
}

void CountPilotKilled(Side side) {
  if (!gGame.airCampaignLosses.contains(side)) return;
  ++gGame.airCampaignLosses[side].pilotsKilled[0];
  AddStatCounter(StatKind::PilotsKilled, 0, 1, side);
}

}  // namespace qv
