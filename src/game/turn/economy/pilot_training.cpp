/*
 * Works out how many pilots a nation's schools turn out, trains air groups that sit in theater
 * boxes, and averages pilot values into their group. Reserve and theater training share one loop
 * and differ in the function that chooses the course. That choice weighs experience, serviceable
 * planes, fuel and chance. Each course burns fuel from the side's pool at once, so groups later in
 * the loop have less to draw on. The skill of new pilots serves both as a factor in the schools'
 * output and as the ceiling for training.
 */
#include "game/turn/economy/pilot_training.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/saturate.h"
#include "game/air/air_group.h"
#include "game/air/pilots.h"
#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/hex/sides.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/theater_box.h"
#include "game/turn/economy/production.h"
#include "game/turn/supply/side_pools.h"

namespace qv {
namespace {

constexpr int kSkillPerGuardsLevel = 5;
// An air force counts a point for every ten authorised aircraft, up to this many points.
constexpr int kLargestAirForce = 15;
// The fuel pools, in loads, from which there is always enough for any training and for a hard one.
constexpr int kFuelForTraining = 10'000;
constexpr int kFuelForHardTraining = 20'000;
constexpr int kGreenExperience = 50;

// The steps go through GainAirGroupExperience; the experience is then added on top of whatever
// that gave.
struct Course {
  int experienceSteps;
  int experience;
  int fuelPerPlane;  // loads
  int accidentPercent;
};

constexpr Course kHardCourse = {15, 10, 20, 20};
constexpr Course kLightCourse = {5, 1, 2, 5};
constexpr Course kTheaterCourse = {10, 10, 20, 20};

int AirForcePoints(NationId nation) {
  int points = 0;
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].nat != nation) continue;
    if (IsAirGroupPresent(id) || IsAirGroupInTheaterBox(id) || gAirGroups[id].transferFromBox > 0) {
      // A group of 27 gives 2 points, and one of fewer than ten still gives 1.
      points += std::max(GetAirGroupToeSize(id) / 10, 1);
    }
  }
  return points;
}

int GraduatesOfSchools(NationId nation, int intake) {
  switch (nation) {
    case kNationGermany: return intake * 6 / 5;
    case kNationSovietUnion:
    // Evaluated from left to right, which makes the result a multiple of five: an intake of 84
    // gives 252 / 5 = 50, then 250.
    case kNationBritain: return 3 * intake / 5 * 5;
    case kNationUsa: return 5 * intake;
    case kNationCanada: return 3 * intake / 8;
    case kNationAustralia:
    case kNationNewZealand: return intake / 8;
    default: return intake / 20;
  }
}

int UsagePercentOf(NationId nation) {
  const Side side = NationSide(nation);
  // Usage is kept only for playing sides; other nations train at the full rate. Germany's allies
  // share an entry of their own, apart from the German one.
  if (!IsPlayingSide(side)) return 100;
  return gGame.productionUsage[side == kSideAxis && nation != kNationGermany ? kAxisAlliesUsage : side];
}

int SkillOfInstructors(const airGroup_s& group) {
  return NewPilotSkillForDate(group.nat, gGame.year, gGame.month, group.guards);
}

// An adjustment of 0 just reads the pool. The chance to pass is the pool's share of the ample
// amount: 5,000 loads against 10,000 pass about half the time, and a full 10,000 always.
bool HasFuel(Side side, int ample) { return AdjustFuelPool(side, 0) > RandomBelow(ample); }

bool CanFlyHard(const airGroup_s& group) {
  // Both sides are rolled, so a group with many planes in reserve or damaged seldom flies hard,
  // though it still may.
  const int serviceable = RandomBelow(group.ready);
  return serviceable > RandomBelow(group.reserve + group.damaged) && HasFuel(group.player, kFuelForHardTraining);
}

bool TrainsHard(const airGroup_s& group, int upToExperience, int spread) {
  // Fuel and planes are tested last, so their dice are rolled only for a group that still has
  // something to learn.
  return group.exp < upToExperience + RandomBelow(spread) && group.exp < SkillOfInstructors(group) - RandomBelow(10) &&
         CanFlyHard(group);
}

// There is more to be learnt about a model that has served for a year.
const Course* ChooseReserveCourse(const airGroup_s& group) {
  if (TrainsHard(group, kGreenExperience, 40)) return &kHardCourse;
  if (MonthsSinceAirTypeIntro(group.airType) > 12 && TrainsHard(group, 70, 20)) return &kHardCourse;
  // A group as good as its instructors gets no course, and null tells the caller to leave it
  // alone.
  return group.exp < SkillOfInstructors(group) ? &kLightCourse : nullptr;
}

// The busier the theatre, the less time there is.
const Course* ChooseTheaterCourse(const airGroup_s& group) {
  // In a theater there is no light course to fall back on: the group trains hard or not at all.
  if (group.exp >= kGreenExperience || group.exp >= SkillOfInstructors(group)) return nullptr;
  const int lull = RandomBelow(10);
  // The higher the air intensity, the higher the second roll can be, and the first must beat it.
  if (lull <= RandomBelow(gTheaterBoxes.get(group.theaterBox).airIntensity)) return nullptr;
  return CanFlyHard(group) ? &kTheaterCourse : nullptr;
}

struct TrainingCost {
  int fuel = 0;  // loads
  int aircraft = 0;
};

void FlyCourse(AirGroupId id, const Course& course, TrainingCost& cost) {
  airGroup_s& group = gAirGroups[id];
  GainAirGroupExperience(id, course.experienceSteps);
  // Saturating keeps a very experienced group from wrapping round to a low value.
  group.exp = Saturate<std::uint8_t>(group.exp + course.experience);
  for (int plane = 0; plane < group.ready; ++plane) {
    // Charged before the accident roll, so a plane that crashes has burnt its fuel as well.
    AdjustFuelPool(group.player, -course.fuelPerPlane);
    cost.fuel += course.fuelPerPlane;
    if (RandomBelow(100) >= course.accidentPercent) continue;
    --group.ready;
    CountBoxAircraftLoss(id, group.airType);
    ++cost.aircraft;
  }
}

struct Schooling {
  bool inReserve;
  const Course* (*chooseCourse)(const airGroup_s& group);
  std::u16string_view fuelLine;
  std::u16string_view lossLine;
};

void TrainBoxedGroups(Side side, const Schooling& schooling) {
  TrainingCost cost;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != side || group.theaterBox < 1 || group.delay > 0) continue;
    // The comparison lets through reserve groups or all the others, as the schooling asks. The
    // fuel is rolled anew for each group, so a low pool stops some groups and not the rest.
    if ((group.theaterBox == ReserveBoxOf(side)) != schooling.inReserve || !HasFuel(side, kFuelForTraining)) continue;
    if (const Course* course = schooling.chooseCourse(group)) FlyCourse(id, *course, cost);
  }
  AddGameEvent(LogCategory::TheaterBox, u" ");
  // The cost is summed in loads over all groups and turned into tons only here, so rounding
  // happens once.
  AddGameEvent(LogCategory::TheaterBox, schooling.fuelLine, cost.fuel / kLoadsPerTon);
  AddGameEvent(LogCategory::TheaterBox, schooling.lossLine, cost.aircraft);
  AddGameEvent(LogCategory::TheaterBox, u" ");
}

}  // namespace

int NewPilotSkillForDate(NationId id, int year, int month, int guards) {
  const nation_s& nation = gNations.get(id);
  // August gives (8 - 1) / 3 = 2, the third quarter. The clamps on month and year keep both table
  // indexes in range.
  const int quarter = (std::clamp(month, 1, 12) - 1) / 3;
  const int skill = nation.airMorale[std::clamp(year, kFirstWarYear, kLastWarYear)][quarter];
  // A table skill of 60, a nation's modifier of -5 and guards level 2 give 60 - 5 + 10 = 65.
  return std::clamp(skill + nation.airMoraleMod + kSkillPerGuardsLevel * guards, 0, 100);
}

int TrainNewPilots(NationId nation) {
  const int points = AirForcePoints(nation);
  if (points < 1) return 0;
  // For Germany, 12 points at skill 70 give an intake of 84, then 84 * 6 / 5 = 100 graduates, and
  // 50 at a usage of 50 percent. A nation with any air force gets at least one pilot.
  const int intake = std::min(points, kLargestAirForce) * NewPilotSkillForDate(nation, gGame.year, gGame.month, 0) / 10;
  return std::max(GraduatesOfSchools(nation, intake) * UsagePercentOf(nation) / 100, 1);
}

void UpdateAirGroupPilotAverages(AirGroupId id) { UpdateAirGroupPilotAverages(id, ReadyPilotsOf(id)); }

void UpdateAirGroupPilotAverages(AirGroupId id, std::span<const PilotId> readyPilots) {
  airGroup_s& group = gAirGroups[id];
  const int pilots = static_cast<int>(readyPilots.size());
  // Boxed groups are trained as a whole, so an average over pilots would overwrite what they
  // gained. Without ready pilots the old values stay, and the divisions below are never by zero.
  if (group.theaterBox > 0 || pilots == 0) return;
  int experience = 0;
  int fatigue = 0;
  for (PilotId pilot : readyPilots) {
    experience += gPilots[pilot].exp;
    fatigue += gPilots[pilot].fatigue;
  }
  group.pilotNum = Saturate<std::int16_t>(pilots);
  group.exp = static_cast<std::uint8_t>(experience / pilots);
  group.fatigue = static_cast<std::uint8_t>(fatigue / pilots);
}

void RunRbPilotTraining(Side side) {
  TrainBoxedGroups(side,
                   {/*inReserve=*/true, ChooseReserveCourse, u"%d tons of fuel were consumed in RB pilot training",
                    u"%d aircraft were lost in RB training accidents"});
}

void RunTbPilotTraining(Side side) {
  TrainBoxedGroups(side,
                   {/*inReserve=*/false, ChooseTheaterCourse, u"%d tons of fuel were consumed in TB pilot training",
                    u"%d aircraft were lost in TB training accidents"});
}

}  // namespace qv
