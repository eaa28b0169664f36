/*
 * Edits a location's factory slots and the planned changes of its factories, and searches the
 * product names. Moves and changes pass through one shared draft, gGame.factoryMove, which must be
 * filled before MoveDraftedFactories or SetDraftedChangeTarget is called. Its slots array has two
 * readings: for a move a non-zero entry marks the source slot, while for a planned change the
 * entry is an index into that factory's changes. A finished edit clears the draft.
 */
#include "game/editor/factory_edits.h"

#include <algorithm>

#include "engine/text/unicode.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/factory/factory.h"
#include "game/turn/units/city_queries.h"

namespace qv {

namespace {

// An empty needle matches nothing, so a blank search finds no product instead of the first one.
// Both sides are lowered before the comparison.
bool NameHolds(std::string_view name, std::u16string_view needle) {
  return !needle.empty() && ToLower(ToWide(name)).find(ToLower(needle)) != std::u16string::npos;
}

void ClearDraft() { gGame.factoryMove = {}; }

// The first slot whose product is `product` and that can take `count` more factories; else the first empty one.
int TargetSlot(CityId targetId, int product, int count) {
  const city_s& target = gCities[targetId];
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    // The sum must stay below 255 because fNum is stored as a uint8_t: 200 + 54 is accepted, 200 +
    // 55 looks for another slot.
    if (target.factory[slot] == product && target.fNum[slot] + count < 255) return slot;
  }
  return FirstFreeFactorySlot(targetId);
}

}  // namespace

void PickFactoryProduct(CityId cityId, int slot, int product) {
  city_s& city = gCities[cityId];
  const int index = FindFactory(cityId, slot);
  if (index < 0) {
    SetFactoryProduct(cityId, slot, product);
  } else if (gGame.factoryMove.count == kFactoryChangeMarker) {
    const int change = gGame.factoryMove.slots[slot];
    std::vector<factoryChange_s>& changes = gFactories[index].changes;
    // The draft may hold an index that the list does not have, so it is checked before use.
    if (change >= 0 && change < static_cast<int>(changes.size())) changes[change].newProduct = product;
    ClearDraft();
  } else {
    gFactories[index].product = product;
    if (product == 0) {
      // Once the entry is erased, index no longer stands for this factory, so RefreshProduct
      // belongs to the other branch only.
      EraseFactoryEntry(index);
      for (int i = 0; i < kFactorySlots; ++i) city.factory[i] = city.damage[i] = city.delay[i] = 0;
    } else {
      gFactories[index].RefreshProduct();
    }
  }
  city.factory[slot] = static_cast<int16_t>(product);
  InvalidateFactoryIndex();
}

bool MoveDraftedFactories(CityId targetId) {
  FactoryMoveDraft& draft = gGame.factoryMove;
  city_s& source = gCities[draft.source];
  city_s& target = gCities[targetId];
  int from = 0;
  while (from < kFactorySlots && draft.slots[from] == 0) ++from;
  const bool found = from < kFactorySlots;
  const int product = found ? source.factory[from] : 0;
  const int slot = TargetSlot(targetId, product, draft.count);
  // This return comes before any write, and the draft is kept, so another target can be tried.
  if (slot < 0) return false;
  // Joining an existing slot adds to its count and keeps the target's own damage and delay; a
  // newly filled slot takes both from the source.
  if (target.factory[slot] == product && product != 0) {
    target.fNum[slot] = static_cast<uint8_t>(target.fNum[slot] + draft.count);
  } else {
    target.factory[slot] = static_cast<int16_t>(product);
    target.fNum[slot] = static_cast<uint8_t>(draft.count);
    target.damage[slot] = found ? source.damage[from] : 0;
    target.delay[slot] = found ? source.delay[from] : 0;
  }
  if (found) {
    source.factory[from] = 0;
    source.fNum[from] = source.damage[from] = source.delay[from] = 0;
  }
  // draft is a reference to the record cleared here, so this must follow its last use.
  ClearDraft();
  return true;
}

void SetDraftedChangeTarget(int slot, CityId target) {
  const FactoryMoveDraft& draft = gGame.factoryMove;
  const int index = FindFactory(draft.source, slot);
  const int change = draft.slots[slot];
  if (index >= 0 && change >= 0 && change < static_cast<int>(gFactories[index].changes.size())) {
    gFactories[index].changes[change].targetCity = target;
  }
  ClearDraft();
}

void AddFactoryChange(int index) {
  factory_s& factory = gFactories[index];
  factoryChange_s change;
  change.year = 1941;
  change.month = 6;
  change.day = 22;
  // Size, product and city all start as the factory's present ones, so the new entry describes no
  // difference until it is edited.
  change.newSize = change.sizeWhenOrdered = factory.size;
  change.newProduct = factory.product;
  change.targetCity = factory.city;
  factory.changes.push_back(change);
}

int FindFactoryProduct(int from, std::u16string_view needle) {
  const auto element = [needle](int id) { return NameHolds(gGroundElements[id].name.view(), needle); };
  const auto aircraft = [needle](int id) { return NameHolds(gAircraft[id].name.view(), needle); };
  // A positive id is a ground element and a negative one an aircraft. From 10 the search tries
  // elements 11 and up, then 1 to 9, then aircraft; element 10 itself is not tried again.
  if (from > 0) {
    for (int id = from + 1; id < kGroundElementSlots; ++id) {
      if (element(id)) return id;
    }
    for (int id = 1; id < from; ++id) {
      if (element(id)) return id;
    }
    for (int id = 1; id < kAircraftSlots; ++id) {
      if (aircraft(id)) return -id;
    }
    return 0;
  }
  // From -5 the aircraft after 5 come first, then the earlier ones, then the ground elements. From
  // 0 the aircraft are also searched before the elements.
  const int current = -from;
  for (int id = current + 1; id < kAircraftSlots; ++id) {
    if (aircraft(id)) return -id;
  }
  if (current > 0) {
    for (int id = 0; id < current; ++id) {
      if (aircraft(id)) return -id;
    }
  }
  for (int id = 1; id < kGroundElementSlots; ++id) {
    if (element(id)) return id;
  }
  return 0;
}

}  // namespace qv
