#pragma once

namespace qv {

// An object code names an object by one int: its type times 100,000 plus its id.
inline constexpr int kObjectCodeBase = 100000;

enum EventObjectType : int {
  kObjectScenario = 1,
  kObjectUnit,
  kObjectAirGroup,
  kObjectLeader,
  kObjectGroundElement,
  kObjectDevice,
  kObjectAircraft,
  kObjectLocation,
  kObjectToe,
  kObjectNation,
  kObjectEvent,
  kObjectHex,  // its id, x * 1000 + y, can be too large for a code
  kObjectTheaterBox,
  kObjectAirDirective,
  kObjectHexX,
  kObjectHexY,
  kObjectDestroyedUnit,
  kObjectMapRegion,
  kObjectGameEvent,
  kObjectStratBombFrom,
};

constexpr int PackHexCode(int id, int type) { return id + type * kObjectCodeBase; }
// The id in a code.
constexpr int HexCodeLow(int code) { return code % kObjectCodeBase; }
// The type in a code.
constexpr int HexCodeHigh(int code) { return code / kObjectCodeBase; }

}  // namespace qv
