#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/save/byte_stream.h"

namespace qv {

// The plain bytes of a container, from front to back.
class ByteSource {
 public:
  ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;
  virtual ~ByteSource() = default;

  // Each is false when the data end early or are damaged.
  virtual bool Read(std::span<std::uint8_t> into) = 0;
  virtual bool Skip(std::size_t size) = 0;
  // After the last block: whether all that was read has proved sound.
  virtual bool Finish() { return true; }
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  bool Read(std::span<std::uint8_t> into) override {
    in_.ReadBytes(into.data(), into.size());
    return in_.Ok();
  }
  bool Skip(std::size_t size) override {
    in_.Skip(static_cast<std::int64_t>(size));
    return in_.Ok();
  }

 private:
  ByteReader in_;
};

// A stored record as it lies in memory.
template <class Record>
std::span<std::uint8_t> BytesOf(Record& record) {
  static_assert(std::is_standard_layout_v<Record> && std::is_trivially_destructible_v<Record>);
  return {reinterpret_cast<std::uint8_t*>(&record), sizeof record};
}

}  // namespace qv
