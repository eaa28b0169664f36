// The life of the weather fronts: where they are born, how they drift and when they end.
#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "game/data/game_record.h"
#include "game/data/weather.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/weather/front_painting.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

// Below 0 rather than 0, because AdvanceFront lets a dead front try for rebirth only when its
// strength is negative.
constexpr int kEndedStrength = -1;
constexpr int kLeastLastingStrength = 50;
constexpr int kLifeInWeeks = 2;
constexpr int kSlowArcticSlots = 5;
constexpr int kTargetDrift = 10;

// How far a forecast may be out, in hexes.
constexpr int kForecastPositionError = 4;
constexpr int kForecastStrengthError = 6;

bool IsColdFront(const weatherFront_s& front) {
  return front.airMass == kAirMassArcticMaritime || front.airMass == kAirMassPolarContinental;
}

// Between -limit and limit, most likely near 0.
int RandomShift(int limit) {
  // The difference of two draws favours small shifts, since many pairs cancel out and few lie far
  // apart.
  const int up = RandomBelow(limit);
  return up - RandomBelow(limit);
}

Hex RandomPointIn(const frontArea_s& area) {
  const int x = area.x1 + RandomBelow(area.x2 - area.x1);
  return {x, area.y1 + RandomBelow(area.y2 - area.y1)};
}

void RollStrength(weatherFront_s& front, bool harsh) {
  const int strength = front.radius + RandomShift(front.radiusSpread);
  // A harsh winter adds a fifth, rounded down: 57 becomes 684 / 10 = 68.
  front.strength = harsh ? strength * 12 / 10 : strength;
}

void EndFront(weatherFront_s& front) {
  front.dead = 1;
  front.strength = kEndedStrength;
}

void WaitForRebirth(weatherFront_s& front, bool harsh) {
  // Each failed week lengthens the wait and so widens the draw. With frequency 3, a wait of 3 or
  // less cannot succeed, a wait of 4 succeeds on a 4 alone, and a harsh winter then draws up to 6.
  if (RandomFromOne(front.wait + (harsh ? 2 : 0)) <= front.frequency) {
    ++front.wait;
    return;
  }
  const Hex origin = RandomPointIn(front.origin);
  const Hex target = RandomPointIn(front.target);
  // With the waypoint on its origin, the newborn front stands still until a later week plans its
  // drift.
  front.x = front.waypointX = origin.x;
  front.y = front.waypointY = origin.y;
  front.targetX = target.x;
  front.targetY = target.y;
  front.dead = front.wait = front.age = 0;
  RollStrength(front, harsh);
}

int Slowness(int slot, bool harsh) {
  const int airMass = gWeather.fronts[slot].airMass;
  // Harsh winters come first and slow a front whatever its air mass; AdvanceFront passes harsh
  // only for cold fronts.
  if (harsh) return 3;
  return airMass == kAirMassTropicalContinental || (airMass == kAirMassArcticMaritime && slot < kSlowArcticSlots) ? 2
                                                                                                                  : 1;
}

// Sets the waypoint, to which the front then travels as its weather is painted.
void PlanWeeksDrift(int slot, bool harsh) {
  weatherFront_s& front = gWeather.fronts[slot];
  const int distance = MapHexSteps({front.x, front.y}, {front.targetX, front.targetY});
  const int halfReach = distance / Slowness(slot, harsh) / 2;
  // Without slowing, the front covers from half to nearly all of the way: a distance of 40 gives
  // 20 plus a draw below 20. Slowness 2 makes it 10 plus a draw below 10.
  const std::int64_t step = halfReach + RandomBelow(halfReach);
  // A front already on its target has distance 0, and the test avoids dividing by it.
  const auto toward = [&](int from, int to) { return distance == 0 ? from : from + (to - from) * step / distance; };
  front.waypointX = toward(front.x, front.targetX);
  front.waypointY = toward(front.y, front.targetY);
  if (front.waypointX == front.x && front.waypointY == front.y && front.strength < 0) RollStrength(front, harsh);

  // Moved after the waypoint is set, so the shift bends next week's course and not this one.
  front.targetX += RandomShift(kTargetDrift);
  front.targetY += RandomShift(kTargetDrift);
  ++front.age;
}

void AdvanceFront(int slot) {
  weatherFront_s& front = gWeather.fronts[slot];
  const int winter = IsColdFront(front) ? CurrentWinterType() : kWinterNormal;
  const bool harsh = winter == kWinterHarsh;
  // A front ends when it falls below strength 50 or reaches age 2, or 3 in a harsh winter.
  const bool spent = front.strength < kLeastLastingStrength || front.age >= kLifeInWeeks + (harsh ? 1 : 0);

  // The order of the cases matters: a mild winter may end a cold front before its age or strength
  // is looked at, and this way its wait is kept, while a spent front starts again from 0.
  if (winter == kWinterMild && RandomBelow(100) > 75) {
    EndFront(front);
  } else if (front.strength > 0 && spent) {
    front.wait = 0;
    EndFront(front);
  } else if (!front.dead) {
    PlanWeeksDrift(slot, harsh);
  } else if (front.strength < 0) {
    WaitForRebirth(front, harsh);
  }
}

// The fronts as a forecaster places them. They stand still, so that they paint the same sky each time.
WeatherFronts EstimateFronts() {
  WeatherFronts estimate = gWeather.fronts;
  for (weatherFront_s& front : estimate) {
    if (!IsFrontActive(front)) continue;
    // With the waypoint on the position, the painting makes a single pass and does not move or
    // fade the front.
    front.waypointX = front.x += RandomShift(kForecastPositionError);
    front.waypointY = front.y += RandomShift(kForecastPositionError);
    // At least 1, or an active front could drop out of the forecast.
    front.strength = std::max(1, front.strength + RandomShift(kForecastStrengthError));
  }
  return estimate;
}

// A side gets one forecast a turn, however often it looks.
void PaintForecast() {
  const Side side = gGame.side == kSideSoviet ? kSideSoviet : kSideAxis;
  // The stored estimate is reused while its flag is set, as a fresh one would roll new errors.
  if (!gWeather.savedFrontsValid[side]) gWeather.savedFronts[side] = EstimateFronts();
  gWeather.savedFrontsValid[side] = 1;
  PaintFrontWeather(gWeather.savedFronts[side]);
  for (int x : IdRange(0, kMapColumns)) {
    // Copied after the painting, which puts the forecast into the map's own weather.
    for (int y : IdRange(0, kMapRows)) gWeather.lastWeather(x, y) = gHexes(x, y).weather;
  }
}

}  // namespace

int WinterTypeOn(Date date) {
  // December belongs to the winter of the year that follows: December 1941 reads the entry for
  // 1942, as do January and February 1942.
  if (date.month == 12) return date.year <= 1945 ? gWeather.winterType.get(date.year + 1) : kWinterNormal;
  return date.month <= 2 && date.year <= 1945 ? gWeather.winterType.get(date.year) : kWinterNormal;
}

void AdvanceWeatherFronts(WeatherUpdate update) {
  // A redraw paints the forecast and leaves the real fronts where they are.
  if (update == WeatherUpdate::Redraw) {
    PaintForecast();
    return;
  }
  for (int slot : IdRange(0, kWeatherFrontSlots)) {
    if (gWeather.fronts[slot].airMass != kAirMassNone) AdvanceFront(slot);
  }
  // Comes after the loop because painting is what carries the fronts to the waypoints just
  // planned.
  PaintFrontWeather();
}

}  // namespace qv
