#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/save/block_list.h"
#include "game/save/blocks/record_stream.h"
#include "game/save/byte_stream.h"

// What each block number holds, and in which form.

namespace qv {

// A block is raw (a table as it lies in memory), has fixed slots, or has a size of its own choosing.
struct BlockForm {
  int recordSize = 0;  // for the block's header; no reader needs it

  std::span<std::uint8_t> (*raw)() = nullptr;

  void (*write)(ByteWriter& out) = nullptr;  // all but raw blocks
  std::size_t (*size)() = nullptr;           // of a block whose size depends on the contents: what `write` writes
  RecordStream slots{};
  void (*read)(ByteReader& in) = nullptr;  // fails the reader when the block is damaged

  bool Exists() const { return raw || write; }
  // In bytes; 0 when it depends on the contents.
  std::size_t FixedSize() const { return raw ? raw().size() : slots.ByteSize(); }
};

// For a number that no block has, a form that does not exist.
const BlockForm& SaveBlockForm(int block);
// The data size that a save made now announces for the block, before writing it; 0 for a number that no block has.
std::size_t GetSaveBlockSize(int block);
// As the progress window shows it.
std::u16string_view SaveBlockName(int block);

// The data of one block, as a save made now would hold them: for saving, state checksums and tests. Those of a raw
// block are the live table itself.
class SaveBlockData {
 public:
  explicit SaveBlockData(int block);

  std::span<const std::uint8_t> Bytes() const { return form_->raw ? form_->raw() : written_.Bytes(); }

 private:
  const BlockForm* form_;
  ByteWriter written_;
};

}  // namespace qv
