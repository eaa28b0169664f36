#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/data/ids.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "scenario/name_index.h"

namespace qv {

// The ids of things that several nations may each have under one name. What belongs to no nation serves all.
class NationalIndex {
 public:
  explicit NationalIndex(std::string kind) : names_(std::move(kind)) {}

  void Add(NationId nation, std::string_view name, int id, const SourcePlace& place) {
    names_.Add(Key(nation, name), id, place);
  }
  bool Has(NationId nation, std::string_view name) const { return names_.Has(Key(nation, name)); }
  // Fails if the nation has none of that name.
  int IdOf(NationId nation, std::string_view name, const SourcePlace& place) const {
    return names_.IdOf(Key(Has(kNationNone, name) ? kNationNone : nation, name), place);
  }

 private:
  static std::string Key(NationId nation, std::string_view name) {
    std::string key(name);
    if (nation != kNationNone) key.append(" (").append(gNationNames[nation]).append(")");
    return key;
  }

  NameIndex names_;
};

}  // namespace qv
