/*
 * Fills gWeather with the weather of the climates, the kind of winter for the years named, and the
 * moving fronts. Climate rows and air mass rows share one reader, which turns a string of letters
 * into codes. The fronts must be entered before the air masses are read, because each front holds
 * its own copy of the changes listed for its air mass.
 */
#include "game/data/weather.h"

#include <algorithm>

#include "engine/text/unicode.h"
#include "scenario/database/cells.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

// Reads one weather code for each letter of a cell; blanks only help the eye.
template <class Codes>
void ReadWeatherLetters(const Row& row, std::string_view column, Codes& codes) {
  // The place of a letter is its code, '.' being 0 and 'B' 5, so the order must not change: ".rR"
  // becomes 0, 1, 2.
  constexpr std::string_view kLetters = ".rRcsB";
  std::string letters = row.Text(column);
  std::erase(letters, ' ');
  // Blanks are gone by now, so the length is the count of letters.
  if (std::ssize(letters) != codes.size() || letters.find_first_not_of(kLetters) != std::string::npos) {
    row.Fail(Quoted(column) + " must hold " + std::to_string(codes.size()) + " of the letters " + Quoted(kLetters));
  }
  std::ranges::transform(letters, codes.begin(), [&](char letter) { return kLetters.find(letter); });
}

void LoadClimates(const Content& content) {
  const NameIndex climates = IndexOfNames("climate", gClimateZoneNames);
  for (const Row& row : content.Rows("database/climates.txt")) {
    const int climate = row.Id("climate", climates);
    if (climate == kClimateNone) row.Fail("hexes without a climate have no weather");
    ReadWeatherLetters(row, "weather", gWeather.climateWeather[climate]);
  }
}

void LoadWinters(const Content& content) {
  const NameIndex kinds("kind of winter", {{"normal", kWinterNormal}, {"mild", kWinterMild}, {"harsh", kWinterHarsh}});
  for (const Row& row : content.Rows("database/winters.txt")) {
    gWeather.winterType[row.Int("ends", 1940, 1945)] = row.Id("winter", kinds);
  }
}

frontArea_s AreaAt(const Row& row, std::string_view column) {
  const std::vector<std::string> corners = WordsAt(row, column, 2);
  const Hex first = ParseHex(corners[0], row.place());
  const Hex second = ParseHex(corners[1], row.place());
  // Corners in the same column or row pass; a second corner further west or north is refused.
  if (second.x < first.x || second.y < first.y) row.Fail(Quoted(column) + " must run from north-west to south-east");
  return {first.x, first.y, second.x, second.y};
}

void LoadFronts(const Content& content) {
  const NameIndex airMasses = IndexOfNames("air mass", gAirMassNames);
  IdDealer slots({0, kWeatherFrontSlots}, {});
  for (const Row& row : content.Rows("database/weather_fronts.txt")) {
    weatherFront_s& front = gWeather.fronts[slots.Next(row.place())];
    front.airMass = row.Id("air mass", airMasses);
    front.origin = AreaAt(row, "origin");
    front.target = AreaAt(row, "target");
    front.radius = row.Int("radius", 1, 200);
    front.radiusSpread = row.Int("spread", 0, 100);
    front.frequency = row.Int("pause", 0, 10);
    // Every front starts out waiting to be born.
    front.dead = 1;
    front.strength = -1;
  }

  // One row serves as many fronts as have its air mass. Each column is named after a kind of
  // weather, whose index picks the line of shift that the letters fill.
  for (const Row& row : content.Rows("database/air_masses.txt")) {
    const int airMass = row.Id("air mass", airMasses);
    for (weatherFront_s& front : gWeather.fronts) {
      if (front.airMass != airMass) continue;
      for (int base = 0; base < kWeatherCount; ++base) {
        ReadWeatherLetters(row, ToUtf8(gWeatherNames[base]), front.shift[base]);
      }
    }
  }
}

}  // namespace

void LoadWeather(const Content& content) {
  LoadClimates(content);
  LoadWinters(content);
  LoadFronts(content);
}

}  // namespace qv
