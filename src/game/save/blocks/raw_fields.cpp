#include "game/save/blocks/raw_fields.h"

#include <algorithm>
#include <iterator>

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

// Tables are indexed by a hex's terrain, road system, city and ice: a kind or city that no table has becomes none,
// and thicker ice the thickest.
void MendHexKinds() {
  for (hexData_s& hex : gHexes) {
    if (hex.terrain < 0 || hex.terrain >= kTerrainCount) hex.terrain = kTerrainNone;
    if (hex.roadSystem >= kRoadSlots) hex.roadSystem = 0;
    if (!gCities.contains(hex.city)) hex.city = 0;
    for (std::uint8_t& ice : hex.ice) ice = std::min<std::uint8_t>(ice, kMaxIceLevel);
  }
}

// A slot of an element that the element table cannot hold is emptied.
void MendUnitSlots() {
  TerminateNames(gUnits);
  for (unit_s& unit : gUnits) {
    for (elementSlot_s& slot : unit.sqd) {
      if (slot.u < 0 || slot.u >= kGroundElementSlots) slot = {};
    }
  }
}

}  // namespace

void MendRawFields(game_s& game) {
  Terminate(game.scenarioName);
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
    case kBlockHexes: return MendHexKinds();
    case kBlockDevices: return TerminateNames(gDevices);
    case kBlockAircraft: return TerminateNames(gAircraft);
    case kBlockGroundElements: return TerminateNames(gGroundElements);
    case kBlockToe: return TerminateToeTexts();
    case kBlockLeaders: return TerminateNames(gLeaders);
    case kBlockGroundTypes: return TerminateNames(gGroundTypes);
    case kBlockNations: return TerminateNames(gNations);
    case kBlockCities: return TerminateNames(gCities.cities);
    case kBlockUnits: return MendUnitSlots();
    case kBlockAirGroups: return TerminateNames(gAirGroups);
    case kBlockPilots: return TerminateNames(gPilots);
    case kBlockGameRecord: return MendRawFields(gGame);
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
