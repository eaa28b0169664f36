#pragma once

#include <span>

// A file of game data is a sequence of numbered blocks, each one piece of the game's state.

namespace qv {

// The format that this program writes.
inline constexpr int kSaveVersion = 1134;
inline constexpr int kSaveProductMarker = 12;

enum SaveBlock : int {
  kBlockSaveVersion = 0,
  kBlockHexes = 1,
  kBlockDevices = 2,
  kBlockAircraft = 3,
  kBlockGroundElements = 4,
  kBlockToe = 5,
  kBlockLeaders = 6,
  kBlockGroundTypes = 7,
  kBlockNations = 8,
  kBlockCities = 9,
  kBlockUnits = 10,
  kBlockAirGroups = 11,
  kBlockPlanes = 12,
  kBlockPilots = 13,
  kBlockFlights = 14,
  kBlockGroundPools = 15,
  kBlockAircraftPools = 16,
  kBlockGroundBuilt = 17,
  kBlockAircraftBuilt = 18,
  kBlockGroundBuiltTurn = 19,
  kBlockAircraftBuiltTurn = 20,
  kBlockGameRecord = 21,
  kBlockHexControl = 22,
  kBlockBattles = 23,
  kBlockLog = 24,
  kBlockAiScripts = 25,
  kBlockRecordedScript = 26,
  kBlockDestroyedUnits = 27,
  kBlockUnitSupply = 28,
  kBlockElementReturns = 29,
  kBlockAircraftReturns = 30,
  kBlockBattleStats = 31,
  kBlockAmphibiousOrders = 32,
  kBlockRailUsage = 33,
  kBlockAirDirectives = 34,
  kBlockAirProfiles = 35,
  kBlockGroundReplacements = 36,
  kBlockAirReplacements = 37,
  kBlockWeather = 38,
  kBlockAirDoctrines = 39,
  kBlockHexArt = 40,
  kBlockAirOrders = 41,
  kBlockMetrics = 42,
  kBlockMapTextProfiles = 43,
  kBlockMapTexts = 44,
  kBlockCitySupply = 45,
  kBlockShipClasses = 46,
  kBlockShips = 47,
  kBlockPilotNames = 48,
  kBlockServerMessages = 49,
  kBlockMapRegions = 50,
  kBlockTheaterBoxes = 51,
  kBlockFactories = 52,
  kBlockGameEvents = 53,
  kBlockCityOwners = 54,
  kBlockAirDivs = 55,
  kBlockTileAlpha = 56,
  kBlockTags = 57,
  kBlockVictory = 58,
  kBlockAirAssignments = 59,
  kBlockStatCounters = 60,
  kBlockButtonStates = 61,
};

// Block numbers lie below this, and a file holds no more blocks than this.
inline constexpr int kMaxSaveBlocks = 200;

// The numbers of the blocks to write, in file order, or of those to read, in any.
using SaveBlockList = std::span<const int>;

// Saved games, scenarios and server turns hold these. A block's fix-up relies on the blocks before it.
inline constexpr int kFullSaveBlocks[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                          30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 45, 48,
                                          49, 43, 44, 50, 51, 52, 53, 54, 56, 57, 58, 55, 59, 60, 61};
static_assert(SaveBlockList(kFullSaveBlocks).size() == 60);

// What a read does with the tables that the file holds.
enum class ReadMode {
  Replace,
  MergeMap,  // of the hexes, cities and weather, only what defines the map is laid over the running game
};

}  // namespace qv
