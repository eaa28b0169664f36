#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/names.h"
#include "scenario/text_file.h"

namespace qv {

// The ids of one kind of thing, by the names that the tables know them by.
class NameIndex {
 public:
  // `kind` is what messages call one of them: "place", "nation".
  explicit NameIndex(std::string kind) : kind_(std::move(kind)) {}
  NameIndex(std::string kind, std::initializer_list<std::pair<std::string_view, int>> codes);
  // From one of the game's own tables; of two codes with one name the first counts.
  NameIndex(std::string kind, NameTable<char> names);

  // Fails if the name or the id is taken.
  void Add(std::string_view name, int id, const SourcePlace& place);
  // Fails if there is none of that name.
  int IdOf(std::string_view name, const SourcePlace& place) const;

  bool Has(std::string_view name) const { return ids_.contains(name); }
  bool HasId(int id) const { return taken_.contains(id); }

 private:
  std::string kind_;
  std::map<std::string, int, std::less<>> ids_;
  std::set<int> taken_;
};

}  // namespace qv
