/*
 * Keeps a register of the places that live prompts hold, so that a list operation can correct
 * them. A place enters it in its constructors and leaves in its destructor. Mark has to run before
 * the records move and Shift after, since Shift relies on the flag that Mark stored.
 */
#include "ui/editor/asked_record.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

std::vector<AskedPlace*>& OpenPlaces() {
  static std::vector<AskedPlace*> places;
  return places;
}

}  // namespace

AskedPlace::AskedPlace(const void* list, std::int64_t index) : list_(list), index_(index) {
  OpenPlaces().push_back(this);
}

// A copy has its own address, so it registers separately; intact_ starts false there until the
// next Mark.
AskedPlace::AskedPlace(const AskedPlace& other) : list_(other.list_), index_(other.index_), gone_(other.gone_) {
  OpenPlaces().push_back(this);
}

AskedPlace& AskedPlace::operator=(const AskedPlace& other) {
  list_ = other.list_;
  index_ = other.index_;
  gone_ = other.gone_;
  return *this;
}

AskedPlace::~AskedPlace() { std::erase(OpenPlaces(), this); }

void AskedPlaces::Mark(const void* list) {
  for (AskedPlace* place : OpenPlaces()) {
    if (place->On(list)) place->intact_ = place->Intact();
  }
}

namespace {

// Where the record at `index` went; nothing when it is gone.
std::optional<std::int64_t> Shifted(std::int64_t index, const RecordShift& shift) {
  switch (shift.kind) {
    case RecordShift::Kind::None: return index;
    case RecordShift::Kind::Inserted: return index >= shift.at ? index + shift.count : index;
    case RecordShift::Kind::Deleted:
      if (index == shift.at) return std::nullopt;
      return index > shift.at ? index - 1 : index;
    // Moving 3 to 7 sends place 3 to 7 and ends place 7, whose record was overwritten; place 5
    // stays.
    case RecordShift::Kind::Moved:
      if (index == shift.at) return shift.to;
      if (index == shift.to) return std::nullopt;
      return index;
    case RecordShift::Kind::Replaced: return std::nullopt;
  }
  return index;
}

}  // namespace

void AskedPlaces::Shift(const void* list, const RecordShift& shift, std::int64_t end) {
  for (AskedPlace* place : OpenPlaces()) {
    if (!place->On(list)) continue;
    const bool intact = std::exchange(place->intact_, false);
    if (place->gone_) continue;
    const std::optional<std::int64_t> index = Shifted(place->index_, shift);
    // With an end of 10, an insert at 0 takes place 9 to 10, which is off the list.
    if (!index || *index < 0 || *index >= end) {
      place->gone_ = true;
      continue;
    }
    place->index_ = *index;
    if (intact) place->Retake();
  }
}

void AskedPlaces::ForgetAll() {
  for (AskedPlace* place : OpenPlaces()) place->gone_ = true;
}

}  // namespace qv
