// A full name put together on the stack, since the rules test names in their inner loops.
#pragma once

#include <cstddef>
#include <string_view>

#include "game/data/toe.h"

namespace qv {

// Two name fields of a record with a blank between them.
class JoinedName {
 public:
  explicit JoinedName(std::string_view name) { Append(name); }
  JoinedName(std::string_view name, std::string_view suffix) : JoinedName(name) {
    Append(" ");
    Append(suffix);
  }
  explicit JoinedName(const unit_s& unit) : JoinedName(unit.name, ToeOf(unit).suffix) {}

  std::string_view view() const { return {chars_, length_}; }
  bool contains(std::string_view text) const { return view().find(text) != std::string_view::npos; }

 private:
  void Append(std::string_view text) { length_ += text.copy(chars_ + length_, sizeof chars_ - length_); }

  char chars_[sizeof unit_s::name + 1 + sizeof oblist_s::suffix];
  std::size_t length_ = 0;
};

}  // namespace qv
