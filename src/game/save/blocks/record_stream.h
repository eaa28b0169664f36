#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qv {

class ByteSource;

using StoredRecord = std::span<const std::uint8_t>;

// How to read a block that is a fixed number of equal records, which the game keeps in some other shape. They pass
// through a small buffer, so that the block is never in memory as a whole.
struct RecordStream {
  int recordSize = 0;
  int count = 0;
  void (*take)(int index, StoredRecord record) = nullptr;
  void (*begin)() = nullptr;  // empties what `take` appends to

  std::size_t ByteSize() const { return static_cast<std::size_t>(recordSize) * count; }
  bool Read(ByteSource& source) const;
};

}  // namespace qv
