#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

// A prompt lets clicks beside it reach the editor behind, where DELETE, INSERT, CUT, PASTE or CLEAR can shift the
// records along their list, or another record can become current, before the answer comes back. So a prompt takes the
// record it asks about, with its place in the list, and when the answer comes it stores into the record as it was asked
// about: still in its place, or one place on or back when a record was inserted at or before it or deleted before it.
// When the record is gone, or could be another one just like it, the answer is dropped.

namespace qv {

template <class Record>
bool SameRecord(const Record& a, const Record& b) {
  if constexpr (requires { a == b; }) {
    return a == b;
  } else {
    // The records are fixed file layouts, every byte of them a field or reserved.
    static_assert(std::is_trivially_copyable_v<Record>);
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
  }
}

// Whether the record at `index` can be found again after the list moved by a place: not blank, and unlike the records
// on either side of it, which could otherwise take its place unnoticed.
template <class List>
bool CanBeFollowed(const List& list, std::int64_t index) {
  using Record = std::remove_cvref_t<decltype(list[0])>;
  if (!list.contains(index) || SameRecord(list[index], Record{})) return false;
  const auto alike = [&](std::int64_t place) { return list.contains(place) && SameRecord(list[place], list[index]); };
  return !alike(index - 1) && !alike(index + 1);
}

// Where the record asked about at `index` now stands in its list; null when it is no longer to be found. It moves only
// when `followable` (CanBeFollowed when asked), and only to the one place next to its own that holds it.
template <class List, class Record>
std::optional<std::int64_t> FindAskedRecord(const List& list, std::int64_t index, const Record& asked,
                                            bool followable) {
  const auto holds = [&](std::int64_t place) { return list.contains(place) && SameRecord(list[place], asked); };
  if (holds(index)) return index;
  if (!followable) return std::nullopt;
  const bool down = holds(index + 1);
  const bool up = holds(index - 1);
  if (down == up) return std::nullopt;
  return down ? index + 1 : index - 1;
}

template <class List>
class AskedRecord {
 public:
  using Record = std::remove_cvref_t<decltype(std::declval<List&>()[0])>;

  AskedRecord(List& list, std::int64_t index) : list_(&list), index_(index) {
    if (list.contains(index)) record_.emplace(list[index]);
    followable_ = CanBeFollowed(list, index);
  }

  // The record as it was when asked, to start the prompt from; a blank one when there was none.
  const Record& asked() const { return record_ ? *record_ : kBlank; }
  // Its place in the list; after Get(), where it now stands.
  std::int64_t index() const { return index_; }

  // The record in the list, or null when it is no longer to be found.
  Record* Get() const {
    if (!record_) return nullptr;
    const std::optional<std::int64_t> place = FindAskedRecord(*list_, index_, *record_, followable_);
    if (!place) return nullptr;
    index_ = *place;
    return &(*list_)[index_];
  }

  // For a prompt that stores part of its answers before it asks again, right after storing through Get(): the record
  // as it now stands is the one asked about.
  void Retake() {
    if (record_ && list_->contains(index_)) record_.emplace((*list_)[index_]);
  }

 private:
  List* list_;
  // Follows the record when Get() finds it moved.
  mutable std::int64_t index_;
  // Copied, not assigned: some records can only be copied whole.
  std::optional<Record> record_;
  bool followable_ = false;
  static inline const Record kBlank{};
};

template <class List>
AskedRecord<List> AskAbout(List& list, std::int64_t index) {
  return AskedRecord<List>(list, index);
}

}  // namespace qv
