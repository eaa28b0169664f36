#pragma once

#include <optional>

#include "engine/hex.h"
#include "game/data/dates.h"
#include "game/data/hex_caches.h"
#include "game/data/hex_map.h"
#include "game/data/terrain.h"
#include "game/state/run_flags.h"

// The weekly weather and the ground conditions that follow from it.

namespace qv {

enum class WeatherUpdate {
  Advance,  // a week passes
  Redraw,   // only repaint the sky from the fronts, as the moving side forecasts them
};

// The ground condition that the editor shows everywhere while it paints hexes; none when negative.
inline int gEditorGroundCondition = -1;

// Moves the fronts and paints the weather; when a week passes, mud, snow and river ice follow it.
void SetWeather(WeatherUpdate update = WeatherUpdate::Advance);
// Moves, ends and renews the fronts, then paints their weather.
void AdvanceWeatherFronts(WeatherUpdate update);
// Gives every hex its climate's weather for the date, changed by the fronts that pass over it.
void PaintFrontWeather();
// Whether the date's month belongs to a mild or a harsh winter of the war: kWinter...
int WinterTypeOn(Date date);
inline int CurrentWinterType() { return WinterTypeOn(GetCurrentDate()); }

// Works out the ground condition of the hex again, and caches it there.
int RefreshHexGroundCondition(Hex hex);

// What HexGroundCondition answers without working the condition out: the editor's, or the one cached in the hex.
// None while the cache is empty or holds what no condition is (the cache comes from files, and its value indexes the
// cost tables).
inline std::optional<int> KnownHexGroundCondition(const hexData_s& data) {
  if (gEditorActive && gEditorGroundCondition >= 0) return gEditorGroundCondition;
  const int cached = LoadHexCache(data.groundConditionCache);
  if (cached == 0 || cached > kGroundConditionCount) return std::nullopt;
  return cached - 1;
}

// The ground condition that the hex's mud and snow make, from clear to heavy snow. It is cached in the hex, whose
// record may be given where it is at hand.
inline int HexGroundCondition(Hex hex, const hexData_s& data) {
  const std::optional<int> known = KnownHexGroundCondition(data);
  return known ? *known : RefreshHexGroundCondition(hex);
}
inline int HexGroundCondition(Hex hex) { return HexGroundCondition(hex, gHexes[hex]); }

}  // namespace qv
