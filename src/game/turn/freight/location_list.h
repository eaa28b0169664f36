// The location slots that are in use, so that a search need not read the whole table.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The list is made when the outermost of these objects is, and shared by those within it: hold one around work that
// searches often. No location may be founded or moved meanwhile; all else about them may change.
class LocationList {
 public:
  LocationList();
  ~LocationList();
  LocationList(const LocationList&) = delete;
  LocationList& operator=(const LocationList&) = delete;

  // Both by rising id, and of every owner.
  std::span<const CityId> All() const;
  std::vector<CityId> Within(int steps, Hex centre) const;
  // Only those that pass the test, which only reads. It is put before the distance is measured.
  std::vector<CityId> Within(int steps, Hex centre, const std::function<bool(CityId)>& passes) const;

  // The first of the nearest locations that pass the test, or 0. The test is put to every location, and only reads.
  CityId Nearest(Hex hex, const std::function<bool(CityId)>& passes) const;
};

}  // namespace qv
