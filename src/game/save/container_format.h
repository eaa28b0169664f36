#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/save/block_list.h"

// A container is a header and then its blocks, each behind a header of its own. On disk it is one gzip stream,
// enciphered as a whole.

namespace qv {

inline constexpr std::string_view kSaveTag = "_Kelq QRVN2_";
inline constexpr std::string_view kSaveSignature = "SF";
inline constexpr int kProductMarkerFactor = 1'000'000;

// No file that the game writes comes near these, and none that passes them is read.
inline constexpr std::size_t kLargestBlock = 128 << 20;
inline constexpr std::size_t kLargestContainer = 512 << 20;

struct SaveBlockHeader {
  std::int32_t opaque = 0;
  std::int32_t number = 0;
  std::int32_t size = 0;  // of the data; readers go by the file header's entry
  std::int32_t recordSize = 0;
  std::int32_t reserved = 0;
};
static_assert(sizeof(SaveBlockHeader) == 20);

struct SaveFileHeader {
  char tag[20] = {};  // and the signature behind it
  std::int32_t markerAndVersion = 0;
  std::int32_t blockCount = 0;
  std::uint8_t absent[kMaxSaveBlocks] = {};  // by position: not 0 when the file has neither header nor data for it
  std::int32_t sizes[kMaxSaveBlocks] = {};   // by position, the block's header included
  std::int32_t total = 0;                    // of the sizes and itself; not used

  // Only the text before the first zero counts.
  bool Says(std::string_view word) const {
    const std::string_view text(tag, sizeof tag);
    return text.substr(0, text.find('\0')).find(word) != std::string_view::npos;
  }
  bool IsOurs() const { return Says("Kelq"); }
};
static_assert(offsetof(SaveFileHeader, markerAndVersion) == 20 && offsetof(SaveFileHeader, absent) == 28);
static_assert(offsetof(SaveFileHeader, sizes) == 228 && offsetof(SaveFileHeader, total) == 1028);
static_assert(sizeof(SaveFileHeader) == 1032);

}  // namespace qv
