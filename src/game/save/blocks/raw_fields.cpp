#include "game/save/blocks/raw_fields.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <span>
#include <tuple>

#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/destroyed_units.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/data/ship_class.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/weather.h"
#include "game/save/block_list.h"
#include "game/save/byte_source.h"

namespace qv {
namespace {

template <class Text>
void Terminate(Text& text) {
  std::data(text)[std::size(text) - 1] = '\0';
}

template <class Records>
void TerminateNames(Records& records) {
  for (auto& record : records) {
    Terminate(record.name);
    if constexpr (requires { record.fname; }) Terminate(record.fname);
  }
}

void TerminateToeTexts() {
  TerminateNames(gObList);
  for (oblist_s& toe : gObList) Terminate(toe.suffix);
}

void TerminateAirProfileTexts() {
  TerminateNames(gAirTypes);
  for (airType_s& profile : gAirTypes) {
    for (auto& name : profile.groupNames) Terminate(name);
  }
}

// Each argument is a bool, or an array of them.
template <class... Flags>
void NormaliseFlags(Flags&... flags) {
  for (const std::span<std::uint8_t> bytes : {BytesOf(flags)...}) {
    for (std::uint8_t& byte : bytes) byte = byte != 0;
  }
}

// A field whose value must lie in low..high, and what it holds otherwise: mostly an id that indexes a table, where
// `none` is read by the rules as no element, device, template and so on; also a count that some rule loops over, or a
// cost that it adds up.
template <class Record, class Field>
struct IdField {
  Field Record::*field;
  std::int64_t low;
  std::int64_t high;
  std::int64_t none = 0;
};

template <class Record, class Field>
IdField(Field Record::*, std::int64_t, std::int64_t) -> IdField<Record, Field>;
template <class Record, class Field>
IdField(Field Record::*, std::int64_t, std::int64_t, std::int64_t) -> IdField<Record, Field>;

template <class Value, class Rule>
void MendId(Value& value, const Rule& rule) {
  if (value < rule.low || value > rule.high) value = static_cast<Value>(rule.none);
}
template <class Value, int N, int First, class Rule>
void MendId(Array<Value, N, First>& values, const Rule& rule) {
  for (Value& value : values) MendId(value, rule);
}

template <class Records, class... Rules>
void MendIds(Records& records, const std::tuple<Rules...>& rules) {
  for (auto& record : records) {
    std::apply([&](const auto&... rule) { (MendId(record.*rule.field, rule), ...); }, rules);
  }
}

constexpr std::int64_t kLastElement = kGroundElementSlots - 1;
constexpr std::int64_t kLastDevice = kDeviceSlots - 1;
constexpr std::int64_t kLastNation = kNationSlots - 1;
constexpr std::int64_t kLastTemplate = 4096 - 1;  // the stored template slots
// Far above any formation's or depot's vehicles. Some rules draw or book once for each truck, so a count near the int32
// limit hangs.
constexpr std::int64_t kMostTrucks = 1'000'000;
// Likewise far above any pool's ships: each ship on its way home draws for its voyage.
constexpr std::int64_t kMostShipsAway = 1'000'000;

const auto kHexIds = std::tuple{
    IdField{&hexData_s::terrain, 0, kTerrainCount - 1, kTerrainNone},
    IdField{&hexData_s::roadSystem, 0, kRoadSlots - 1}, IdField{&hexData_s::city, 0, kCitySlots - 1},
    IdField{&hexData_s::ice, 0, kMaxIceLevel, kMaxIceLevel},  // thicker ice is the thickest
};
const auto kElementIds = std::tuple{
    IdField{&ground_s::type, 0, kGroundTypeSlots - 1}, IdField{&ground_s::nat, 0, kLastNation},
    IdField{&ground_s::wpn, 0, kLastDevice},           IdField{&ground_s::upgrade, 0, kLastElement},
    IdField{&ground_s::importFrom, 0, kLastElement},
};
const auto kDeviceIds = std::tuple{
    IdField{&device_s::counterDev, 0, kLastDevice},
};
const auto kLoadOutIds = std::tuple{
    IdField{&weaponSet_s::wpn, 0, kLastDevice},
};
const auto kAircraftIds = std::tuple{
    IdField{&aircraft_s::nat, 0, kLastNation},
    IdField{&aircraft_s::wpn, 0, kLastDevice},
    IdField{&aircraft_s::upgrade, 0, kAircraftSlots - 1},
    IdField{&aircraft_s::importFrom, 0, kAircraftSlots - 1},
    IdField{&aircraft_s::airProfile, 0, kAirProfileSlots - 1},
};
const auto kTemplateIds = std::tuple{
    IdField{&oblist_s::sqd, 0, kLastElement},
    IdField{&oblist_s::type, 0, kToeTypeCount - 1, kToeTypeNone},
    IdField{&oblist_s::nat, 0, kLastNation},
    IdField{&oblist_s::obClass, 0, kToeClassCityFort, kToeClassNone},
    IdField{&oblist_s::formSize, 0, kFormSizeHighCommand, kFormSizeByName},
    IdField{&oblist_s::upgrade, 0, kLastTemplate},
    IdField{&oblist_s::chainId, 0, kLastTemplate},
    IdField{&oblist_s::chainLink, 0, kLastTemplate},
    IdField{&oblist_s::buildFrom, 0, kLastTemplate},
};
const auto kNationIds = std::tuple{
    IdField{&nation_s::roadSystem, 0, kRoadSlots - 1},
};
const auto kLeaderIds = std::tuple{
    IdField{&leader_s::nat, 0, kLastNation},
    IdField{&leader_s::unit, 0, kUnitSlots - 1},
};
const auto kCityIds = std::tuple{
    IdField{&city_s::player, 0, kSideNeutral, kSideNone},
    IdField{&city_s::nat, 0, kLastNation},
    IdField{&city_s::abUnit, 0, kUnitSlots - 1},
    IdField{&city_s::trucksUsed, INT32_MIN, kMostTrucks},
};
const auto kUnitIds = std::tuple{
    IdField{&unit_s::player, 0, kSideNeutral, kSideNone}, IdField{&unit_s::nat, 0, kLastNation},
    IdField{&unit_s::leader, 0, kLeaderSlots - 1},        IdField{&unit_s::atCity, 0, kCitySlots - 1},
    IdField{&unit_s::truck, INT32_MIN, kMostTrucks},      IdField{&unit_s::trucksUsed, INT32_MIN, kMostTrucks},
};

const auto kAirGroupIds = std::tuple{
    IdField{&airGroup_s::player, 0, kSideNeutral, kSideNone},
    IdField{&airGroup_s::airType, 0, kAircraftSlots - 1},
    IdField{&airGroup_s::base, 0, kUnitSlots - 1},
};
// A plane that belongs to no group holds -1 there.
const auto kPlaneIds = std::tuple{
    IdField{&plane_s::group, -1, kAirGroupSlots - 1, -1},
    IdField{&plane_s::aircraft, 0, kAircraftSlots - 1},
};

const auto kPilotIds = std::tuple{
    IdField{&pilot_s::player, 0, kSideNeutral, kSideNone},
};

// The extra move points of the weather, which the editor takes from 0 to 20. The path searches, the retreats and the
// trucks' routes add them up hex by hex and are built for costs that never fall, so one below 0 is none.
const auto kWeatherCosts = std::tuple{
    IdField{&weather_s::weatherMoveCost, 0, INT16_MAX},
};

const auto kGameCounts = std::tuple{
    IdField{&game_s::transportShipsAway, INT32_MIN, kMostShipsAway},
    IdField{&game_s::cargoShipsAway, INT32_MIN, kMostShipsAway},
};

void MendAircraft() {
  TerminateNames(gAircraft);
  MendIds(gAircraft, kAircraftIds);
  for (aircraft_s& model : gAircraft) MendIds(model.ws, kLoadOutIds);
}

// A hex holds at most the points of a level 5 fort. The battle's cover and the defence values are worked out from
// them, and a count far beyond that overflows them.
void MendFortPoints() {
  for (hexControl_s& control : gHexControl) control.fortPoints = std::clamp(control.fortPoints, 0, kMaxFortPoints);
}

void MendWeatherCosts() {
  std::span<weather_s> record(&gWeather, 1);
  MendIds(record, kWeatherCosts);
}

// A slot of an element that the element table cannot hold is emptied whole.
void MendUnits() {
  TerminateNames(gUnits);
  MendIds(gUnits, kUnitIds);
  for (unit_s& unit : gUnits) {
    for (elementSlot_s& slot : unit.sqd) {
      if (slot.u < 0 || slot.u > kLastElement) slot = {};
    }
  }
}

}  // namespace

void MendRawFields(game_s& game) {
  Terminate(game.scenarioName);
  std::span<game_s> record(&game, 1);
  MendIds(record, kGameCounts);
  NormaliseFlags(game.pbemGame, game.computerTurnActive, game.computerMoving, game.nationSurrendered,
                 game.logisticsRunning, game.endVideoPlayed, game.garrisonsLifted, game.ownDatabase,
                 game.keepOutlyingCities, game.noUnitRebuild, game.arriveInOwnNation, game.axisExemptFromWithdrawals,
                 game.partisanAttacks, game.onlineGame, game.gameOver, game.continuousPlay, game.airPhaseDone,
                 game.quietMove, game.startOfTurnWindowSeen, game.groundSupport, game.strategicSwitches,
                 game.airParameterFlags, game.airNight, game.collectingAirMissions, game.airGroupHighlighted,
                 game.showDirectiveResults, game.battleSiteFilter, game.destroyedUnitsExpanded, game.hideMapLimitsFrame,
                 game.theaterBoxScreenOpen, game.finalCheckDone);
}

void MendRawFields(int block) {
  switch (block) {
    case kBlockHexes: return MendIds(gHexes, kHexIds);
    case kBlockDevices: TerminateNames(gDevices); return MendIds(gDevices, kDeviceIds);
    case kBlockAircraft: return MendAircraft();
    case kBlockGroundElements: TerminateNames(gGroundElements); return MendIds(gGroundElements, kElementIds);
    case kBlockToe: TerminateToeTexts(); return MendIds(gObList, kTemplateIds);
    case kBlockLeaders: TerminateNames(gLeaders); return MendIds(gLeaders, kLeaderIds);
    case kBlockGroundTypes: return TerminateNames(gGroundTypes);
    case kBlockNations: TerminateNames(gNations); return MendIds(gNations, kNationIds);
    case kBlockCities: TerminateNames(gCities.cities); return MendIds(gCities.cities, kCityIds);
    case kBlockUnits: return MendUnits();
    case kBlockAirGroups: TerminateNames(gAirGroups); return MendIds(gAirGroups, kAirGroupIds);
    case kBlockPlanes: return MendIds(gPlanes, kPlaneIds);
    case kBlockPilots: TerminateNames(gPilots); return MendIds(gPilots, kPilotIds);
    case kBlockGameRecord: return MendRawFields(gGame);
    case kBlockHexControl: return MendFortPoints();
    case kBlockWeather: return MendWeatherCosts();
    case kBlockDestroyedUnits: return TerminateNames(gDunits);
    case kBlockAirProfiles: return TerminateAirProfileTexts();
    case kBlockMapTextProfiles: return TerminateNames(gMapTextProfiles);
    case kBlockShipClasses: return TerminateNames(gShipClasses);
    case kBlockPilotNames: return TerminateNames(gPilotNames);
    case kBlockMapRegions: return TerminateNames(gMapRegions);
    default: return;
  }
}

}  // namespace qv
