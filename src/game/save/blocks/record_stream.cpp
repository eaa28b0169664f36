/*
 * Passes a block's equal records to a callback in batches of whole records; when a read fails, the
 * batches before it have already been taken.
 */
#include "game/save/blocks/record_stream.h"

#include <algorithm>
#include <vector>

#include "game/save/byte_source.h"

namespace qv {

bool RecordStream::Read(ByteSource& source) const {
  constexpr int kBufferSize = 256 << 10;
  // A record larger than the buffer still gets a batch of one; records of 1000 bytes go 262 at a
  // time.
  const int perBatch = std::max(kBufferSize / recordSize, 1);
  std::vector<std::uint8_t> batch;

  if (begin) begin();
  for (int first = 0; first < count; first += perBatch) {
    const int records = std::min(perBatch, count - first);
    batch.resize(static_cast<std::size_t>(records) * recordSize);
    if (!source.Read(batch)) return false;
    for (int i = 0; i < records; ++i) take(first + i, StoredRecord(batch).subspan(i * recordSize, recordSize));
  }
  return true;
}

}  // namespace qv
