// Ground elements as stock: their pools, the men and armament points behind them, and their production runs.
#pragma once

#include <cstdint>

#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/unit.h"

namespace qv {

inline bool IsHiwi(ElementId element) { return gGroundElements.get(element).nat == kNationAxisGeneric; }
inline int ElementClass(ElementId element) { return gGroundElements.get(element).type; }
inline int ElementsInSlot(const elementSlot_s& slot) { return slot.num + slot.dam; }
// Whether some slot of the unit is for the element, even an empty one.
bool HasSlotFor(const unit_s& unit, ElementId element);
// Null when every slot has an element.
elementSlot_s* FirstUnusedSlot(unit_s& unit);

// The element's count in the pool of its own nation, and on the way back to it.
inline std::int32_t& PoolOf(ElementId element) { return gGroundPools[gGroundElements[element].nat][element]; }
inline std::int32_t& ReturnsOf(ElementId element) { return gElementReturns[gGroundElements[element].nat][element]; }
// A nation's stock of a commodity such as manpower or armament points. In a game without that element it reads 0.
std::int32_t& CommodityIn(GroundPoolTable& table, NationId nation, int typeCode);
inline std::int32_t& ManpowerOf(NationId nation) { return CommodityIn(gGroundPools, nation, kClassManpower); }
inline std::int32_t& ArmamentsOf(NationId nation) { return CommodityIn(gGroundPools, nation, kClassArmaments); }
// The manpower that crews the element in this unit.
inline std::int32_t& ManpowerFor(const unit_s& unit, ElementId element) {
  return ManpowerOf(IsHiwi(element) ? kNationAxisGeneric : unit.nat);
}
// Losses on the way may have taken the last of what was counted on, so the stock stops at 0.
inline void Withdraw(std::int32_t& stock, int amount) { stock = stock > amount ? stock - amount : 0; }

// Whether the element's class is built from armament points as it is needed.
bool IsBuiltOnDemand(ElementId element);
// Whether the element is a light weapon that is out of production, and so makes way for its successor.
bool IsSupersededLightWeapon(ElementId element);
// Whether `successor` is another element and its year has come. The month that counts is that of the old element.
bool IsSuccessorDue(ElementId element, ElementId successor);
// Whether the last month of the element's production is over.
bool HasProductionEnded(ElementId element);
// Whether elements of the class ride in trucks of their own.
bool IsTruckBorneClass(int typeCode);

}  // namespace qv
