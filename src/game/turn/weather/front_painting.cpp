#include "game/turn/weather/front_painting.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/random.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/weather/weather.h"

namespace qv {
namespace {

constexpr int kMaxFrontSteps = 400;
constexpr int kLeastFadingStrength = 41;
constexpr int kFadingOdds = 300;

// The hexes that no front has reached yet. A front covers much the same ground at each step, so each row links its
// painted columns to the next unpainted one, and a step costs only the rows and the new hexes.
class UnpaintedHexes {
 public:
  UnpaintedHexes() : links_(kMapRows * kRowLength) {
    for (int y : IdRange(0, kMapRows)) std::iota(Row(y), Row(y) + kRowLength, std::int16_t{0});
  }

  // The first unpainted column of the row from `x` on; kMapColumns when there is none.
  int FirstFrom(int x, int y) {
    std::int16_t* row = Row(y);
    while (row[x] != x) x = row[x] = row[row[x]];
    return x;
  }

  void MarkPainted(Hex hex) { Row(hex.y)[hex.x] = static_cast<std::int16_t>(hex.x + 1); }

 private:
  static constexpr int kRowLength = kMapColumns + 1;

  std::int16_t* Row(int y) { return &links_[y * kRowLength]; }

  std::vector<std::int16_t> links_;
};

Hex PositionOf(const weatherFront_s& front) { return {front.x, front.y}; }

bool HasClimate(const hexData_s& hex) { return gWeather.climateWeather.contains(hex.climate); }

void PaintClimateWeather() {
  const int period = 3 * (gGame.month - 1) + std::clamp((gGame.day - 1) / 10, 0, 2);
  for (int x : IdRange(0, kMapColumns)) {
    for (int y : IdRange(0, kMapRows)) {
      hexData_s& hex = gHexes(x, y);
      if (HasClimate(hex)) hex.weather = gWeather.climateWeather[hex.climate].get(period);
    }
  }
}

int WeatherUnder(const weatherFront_s& front, int baseWeather) {
  const int weather = front.shift.get(baseWeather).get(gGame.month);
  const int winter = CurrentWinterType();
  if (front.airMass == kAirMassArcticMaritime ||
      (front.airMass == kAirMassPolarContinental && winter == kWinterHarsh)) {
    return weather == kWeatherCold || weather == kWeatherSnowfall ? weather + 1 : weather;
  }
  return weather == kWeatherBlizzard && winter == kWinterMild && front.age != 0 ? kWeatherSnowfall : weather;
}

// `covering` is one front that reaches the hex; of equally near ones the first counts.
const weatherFront_s& NearestCoveringFront(const WeatherFronts& fronts, const weatherFront_s& covering, Hex hex) {
  const weatherFront_s* nearest = &covering;
  int shortest = std::numeric_limits<int>::max();
  for (const weatherFront_s& front : fronts) {
    if (!IsFrontActive(front)) continue;
    const int distance = MapHexSteps(PositionOf(front), hex);
    if (distance <= front.strength && distance < shortest) {
      shortest = distance;
      nearest = &front;
    }
  }
  return *nearest;
}

void PaintAroundFront(const WeatherFronts& fronts, const weatherFront_s& front, UnpaintedHexes& unpainted) {
  for (int y : IdRange(std::max(0, front.y - front.strength), std::min(kMapRows, front.y + front.strength + 1))) {
    // In half hexes, since the odd rows lie half a hex to the east.
    const int centre = 2 * front.x + (front.y & 1) - (y & 1);
    const int reach = 2 * front.strength - std::abs(y - front.y);
    const int west = std::clamp((centre - reach) / 2, 0, kMapColumns);
    const int east = std::min((centre + reach) / 2, kMapColumns - 1);
    for (int x = unpainted.FirstFrom(west, y); x <= east; x = unpainted.FirstFrom(x, y)) {
      hexData_s& hex = gHexes(x, y);
      if (HasClimate(hex)) hex.weather = WeatherUnder(NearestCoveringFront(fronts, front, {x, y}), hex.weather);
      unpainted.MarkPainted({x, y});
    }
  }
}

// False when the front is already there.
bool StepTowardWaypoint(weatherFront_s& front) {
  const Hex from = PositionOf(front);
  const Hex waypoint{front.waypointX, front.waypointY};
  if (from == waypoint) return false;
  const Hex next = HexNeighbor(from, HexDirectionTo(from, waypoint));
  front.x = next.x;
  front.y = next.y;
  if (front.strength >= kLeastFadingStrength && RandomBelow(kFadingOdds) < front.strength) --front.strength;
  return true;
}

}  // namespace

void PaintFrontWeather(WeatherFronts& fronts) {
  PaintClimateWeather();
  UnpaintedHexes unpainted;
  bool moved = true;
  for (int step = 0; moved && step < kMaxFrontSteps; ++step) {
    for (const weatherFront_s& front : fronts) {
      if (IsFrontActive(front)) PaintAroundFront(fronts, front, unpainted);
    }
    moved = false;
    for (weatherFront_s& front : fronts) {
      if (IsFrontActive(front) && StepTowardWaypoint(front)) moved = true;
    }
  }
}

void PaintFrontWeather() { PaintFrontWeather(gWeather.fronts); }

}  // namespace qv
