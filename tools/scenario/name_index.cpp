/*
 * Keeps the ids by name, and beside them a set of the ids in use, so that Add can refuse a clash
 * of either. The constructors for fixed codes are more lenient.
 */
#include "scenario/name_index.h"

namespace qv {

NameIndex::NameIndex(std::string kind, std::initializer_list<std::pair<std::string_view, int>> codes)
    : kind_(std::move(kind)) {
  // Two names may share a code here; of a name given twice, the first code stays.
  for (const auto& [name, code] : codes) {
    ids_.emplace(name, code);
    taken_.insert(code);
  }
}

NameIndex::NameIndex(std::string kind, NameTable<char> names) : kind_(std::move(kind)) {
  for (int code = 0; code < names.size(); ++code) {
    // Blank names are left out. A code whose name is already known is not marked as taken, so
    // HasId denies it.
    if (!names[code].empty() && ids_.emplace(names[code], code).second) taken_.insert(code);
  }
}

void NameIndex::Add(std::string_view name, int id, const SourcePlace& place) {
  if (!ids_.emplace(name, id).second) place.Fail("there are two of the " + kind_ + " " + Quoted(name));
  if (!taken_.insert(id).second) place.Fail("another " + kind_ + " has the id " + std::to_string(id));
}

int NameIndex::IdOf(std::string_view name, const SourcePlace& place) const {
  const auto found = ids_.find(name);
  if (found == ids_.end()) place.Fail("there is no " + kind_ + " " + Quoted(name));
  return found->second;
}

}  // namespace qv
