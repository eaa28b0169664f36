#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The settings records consist of 32-bit values only, and the screens that edit them address these by number.

namespace qv {

template <class Record>
constexpr bool HasIntSlot(int slot) {
  return slot >= 0 && static_cast<std::size_t>(slot) < sizeof(Record) / sizeof(std::int32_t);
}

// 0 for a slot that the record does not have.
template <class Record>
int ReadIntSlot(const Record& record, int slot) {
  std::int32_t value = 0;
  if (HasIntSlot<Record>(slot)) {
    std::memcpy(&value, reinterpret_cast<const std::byte*>(&record) + slot * sizeof value, sizeof value);
  }
  return value;
}

template <class Record>
void WriteIntSlot(Record& record, int slot, std::int32_t value) {
  if (HasIntSlot<Record>(slot)) {
    std::memcpy(reinterpret_cast<std::byte*>(&record) + slot * sizeof value, &value, sizeof value);
  }
}

}  // namespace qv
