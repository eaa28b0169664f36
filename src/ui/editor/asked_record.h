#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

// A prompt lets clicks beside it reach the editor behind, where DELETE, INSERT, CUT, PASTE or CLEAR can shift the
// records along their list, or another record can become current, before the answer comes back. So a prompt takes the
// record it asks about, with its place in the list, and the editor's own operations that move records along a list
// (MoveRecords) tell every open prompt on that list where its record went: one place on after an insert at or before
// it, one place back after a delete before it, gone when it was deleted itself or the list was replaced. The answer is
// stored into the record where it now stands, and only while it is still as it was asked about there: a record cleared
// or overwritten in its place takes no answer either.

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

// How an operation moved the records of a list.
struct RecordShift {
  enum class Kind { None, Inserted, Deleted, Moved, Replaced };
  Kind kind = Kind::None;
  // Inserted: `count` new records at `at`, the records from there on moved on by as many. Deleted: the record at `at`
  // removed, those after it moved back by one. Moved: the record at `at` taken to `to`, whose record it replaced.
  std::int64_t at = 0;
  std::int64_t count = 1;
  std::int64_t to = 0;

  static RecordShift None() { return {}; }
  static RecordShift Inserted(std::int64_t at, std::int64_t count = 1) { return {Kind::Inserted, at, count}; }
  static RecordShift Deleted(std::int64_t at) { return {Kind::Deleted, at}; }
  static RecordShift Moved(std::int64_t from, std::int64_t to) { return {Kind::Moved, from, 1, to}; }
  static RecordShift Replaced() { return {Kind::Replaced}; }
};

// Where an open prompt's record stands in its list. Every one of them is known while it lives, so that the editor's
// operations can move it with its record.
class AskedPlace {
 public:
  std::int64_t index() const { return index_; }
  // Its record was deleted, or its list replaced.
  bool gone() const { return gone_; }

 protected:
  AskedPlace(const void* list, std::int64_t index);
  AskedPlace(const AskedPlace& other);
  AskedPlace& operator=(const AskedPlace& other);
  virtual ~AskedPlace();

 private:
  friend class AskedPlaces;
  // Whether it stands on `list`, the list that an operation moves records along: by default the one it was asked on.
  virtual bool On(const void* list) const { return list_ == list; }
  // Whether its place still holds the record as it was asked about.
  virtual bool Intact() const = 0;
  // Takes the record at its place as the one asked about.
  virtual void Retake() = 0;

  const void* list_;
  std::int64_t index_;
  bool gone_ = false;
  // Intact when the operation now running on its list began.
  bool intact_ = false;
};

// The open prompts' places, for the operations that move records.
class AskedPlaces {
 public:
  // Those on `list` whose record still stands as it was asked about, until Shift.
  static void Mark(const void* list);
  // Moves the places on `list` as `shift` moved their records; a place pushed out of [0, end) is gone. The marked
  // ones take their record as it now stands, for the operation may have renumbered its links; the others, changed in
  // place before it, stay as they were asked about.
  static void Shift(const void* list, const RecordShift& shift, std::int64_t end);
  // Every record asked about is gone: the editor's data is being replaced.
  static void ForgetAll();
};

// Runs `operation`, which moves records along `list` and returns how (a RecordShift), and tells the open prompts on
// that list where their records went. The prompts know the list by `key`.
template <class List, class Operation>
void MoveRecordsKnownAs(const void* key, const List& list, Operation&& operation) {
  AskedPlaces::Mark(key);
  const RecordShift shift = std::forward<Operation>(operation)();
  AskedPlaces::Shift(key, shift, static_cast<std::int64_t>(list.size()));
}

// The same for the prompts that know the list by its address, as AskAbout does.
template <class List, class Operation>
void MoveRecords(const List& list, Operation&& operation) {
  MoveRecordsKnownAs(&list, list, std::forward<Operation>(operation));
}

template <class List>
class AskedRecord final : public AskedPlace {
 public:
  using Record = std::remove_cvref_t<decltype(std::declval<List&>()[0])>;

  AskedRecord(List& list, std::int64_t index) : AskedPlace(&list, index), list_(&list) {
    if (list.contains(index)) record_.emplace(list[index]);
  }
  AskedRecord(const AskedRecord&) = default;
  AskedRecord& operator=(const AskedRecord&) = default;
  ~AskedRecord() override = default;

  // The record as it was when asked, to start the prompt from; a blank one when there was none.
  const Record& asked() const { return record_ ? *record_ : kBlank; }

  // The record in the list where it now stands, or null when it is gone, or no longer as it was asked about.
  Record* Get() const { return Intact() ? &(*list_)[index()] : nullptr; }

  // For a prompt that stores part of its answers before it asks again, right after storing through Get(): the record
  // as it now stands is the one asked about.
  void Retake() override {
    if (record_ && !gone() && list_->contains(index())) record_.emplace((*list_)[index()]);
  }

 private:
  bool Intact() const override {
    return record_ && !gone() && list_->contains(index()) && SameRecord((*list_)[index()], *record_);
  }

  List* list_;
  // Copied, not assigned: some records can only be copied whole.
  std::optional<Record> record_;
  static inline const Record kBlank{};
};

template <class List>
AskedRecord<List> AskAbout(List& list, std::int64_t index) {
  return AskedRecord<List>(list, index);
}

}  // namespace qv
