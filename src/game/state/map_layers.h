#pragma once

#include <cstdint>

// The information layers of the map. Most are kept per side and saved with the game, hence they live here.

namespace qv {

enum class HqDisplayMode : std::uint8_t { None, CommandEfficiency, CommandQuality };
enum class AirInfoLayer : std::uint8_t { None, ReconByHex, ReconByCity, Interdiction };
enum class AdTargetDisplay : std::uint8_t { None, All, Active };
enum class FlakDisplay : std::uint8_t { Off, InHex, InUnits };
// Which weather is drawn. Bit 0 hides the air weather, bit 1 the ground weather.
enum class WeatherDisplay : std::uint8_t { AirAndGround, Ground, Air, None };
enum class BattleSiteFilterMode : std::uint8_t { All, Ground, Air, Custom };

// The hex highlight that the overlays draw.
enum class OverlayKind : int {
  None = 0,
  EnemyHexes = 1,
  RailDamage = 2,
  Supplied = 3,
  EveryHex = 5,
  PlannedPath = 6,
  Moving = 7,
  EnemyZoc = 9,
  Threat = 10,
};

inline bool gShowNoUnits = false;
inline bool gShowEnemyHexes = false;
inline bool gShowFortLevels = false;
inline bool gShowRailDamage = false;
inline bool gShowCombatDelays = false;
inline bool gShowLogisticsInfo = false;
inline bool gShowFactoryLocations = false;
inline bool gShowCaptureDates = false;
inline bool gShowRoads = false;
inline bool gShowVictoryLocations = false;
inline bool gShowMapRegions = false;
inline bool gShowWeatherZones = false;  // no switch sets it
inline bool gShowAirOperationalGroups = false;
inline bool gTheaterBoxView = false;

// The unit markers; switching one on clears the other two.
inline bool gShowUnitModes = false;
inline bool gShowSupplyPriority = false;
inline HqDisplayMode gHqDisplayMode = HqDisplayMode::None;

inline WeatherDisplay gWeatherDisplay = WeatherDisplay::AirAndGround;
inline AirInfoLayer gAirInfoLayer = AirInfoLayer::None;
inline bool gAirReconByCity = false;
inline AdTargetDisplay gAdTargetDisplay = AdTargetDisplay::None;
inline FlakDisplay gFlakDisplay = FlakDisplay::Off;
inline BattleSiteFilterMode gBattleSiteFilterMode = BattleSiteFilterMode::All;  // sums up `gGame.battleSiteFilter`
inline OverlayKind gOverlayKind = OverlayKind::None;

}  // namespace qv
