#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

// A prompt lets clicks beside it reach the editor behind, where DELETE, INSERT, CUT, PASTE or CLEAR can shift the
// records along their list, or another record can become current, before the answer comes back. So a prompt takes the
// record it asks about, with its place in the list, and when the answer comes it stores only while that place still
// holds the record as it was asked about. When the record is gone from its place the answer is dropped.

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

template <class List>
class AskedRecord {
 public:
  using Record = std::remove_cvref_t<decltype(std::declval<List&>()[0])>;

  AskedRecord(List& list, std::int64_t index) : list_(&list), index_(index) {
    if (list.contains(index)) record_.emplace(list[index]);
  }

  // The record as it was when asked, to start the prompt from; a blank one when there was none.
  const Record& asked() const { return record_ ? *record_ : kBlank; }
  std::int64_t index() const { return index_; }

  // The record in the list, or null when its place is gone or holds anything else.
  Record* Get() const {
    if (!record_ || !list_->contains(index_) || !SameRecord((*list_)[index_], *record_)) return nullptr;
    return &(*list_)[index_];
  }

  // For a prompt that stores part of its answers before it asks again, right after storing through Get(): the record
  // as it now stands is the one asked about.
  void Retake() {
    if (record_ && list_->contains(index_)) record_.emplace((*list_)[index_]);
  }

 private:
  List* list_;
  std::int64_t index_;
  // Copied, not assigned: some records can only be copied whole.
  std::optional<Record> record_;
  static inline const Record kBlank{};
};

template <class List>
AskedRecord<List> AskAbout(List& list, std::int64_t index) {
  return AskedRecord<List>(list, index);
}

}  // namespace qv
