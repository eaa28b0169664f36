#include <algorithm>
#include <cerrno>
#include <utility>

#include "game/data/save_version.h"
#include "game/log/messages.h"
#include "game/save/blocks/block_table.h"
#include "game/save/cipher.h"
#include "game/save/container.h"
#include "game/save/container_format.h"
#include "game/save/gzip.h"
#include "game/save/save_folders.h"
#include "game/save/save_progress.h"
#include "game/state/run_flags.h"
#include "platform/files/files.h"

namespace qv {
namespace {

constexpr int kAttempts = 2;

// The header states every size, so each block announces its size (GetSaveBlockSize) before any is written, and all
// are put into their stored form first. A block whose data differ from what it announced fails the write.
class SaveFileWriter {
 public:
  explicit SaveFileWriter(SaveBlockList blocks) : blocks_(blocks) {
    gSaveVersion = kSaveVersion;
    for (const int block : blocks) {
      sizes_.push_back(static_cast<int>(GetSaveBlockSize(block)));
      data_.emplace_back(block);
    }
  }

  // What could not be read back is not written.
  bool IsWritable() const {
    std::size_t total = 0;
    for (int position = 0; position < Count(); ++position) {
      if (!SaveBlockForm(blocks_[position]).Exists() || data_[position].Bytes().size() > kLargestBlock) return false;
      total += sizeof(SaveBlockHeader) + data_[position].Bytes().size();
    }
    return Count() > 0 && Count() <= kMaxSaveBlocks && total <= kLargestContainer;
  }

  // Hands the container to `put`, from front to back; false, after the block, when a block's data are not of the
  // size that it announced.
  template <class Put>
  bool WriteSaveBlocks(Put put) const {
    ResetSaveProgress(kPhaseSaving);
    for (int position = 0; position < Count(); ++position) {
      QueueSaveBlockProgress(position, {BlockStatus::ToWrite, blocks_[position], sizes_[position]});
    }
    SaveFileHeader fileHeader = FileHeader();
    put(BytesOf(fileHeader));
    for (int position = 0; position < Count(); ++position) {
      SetSaveBlockProgress(position, BlockStatus::Writing);
      const int block = blocks_[position];
      SaveBlockHeader header{.number = block, .size = sizes_[position], .recordSize = SaveBlockForm(block).recordSize};
      put(BytesOf(header));
      const std::span<const std::uint8_t> data = data_[position].Bytes();
      put(data);
      if (std::cmp_not_equal(data.size(), sizes_[position])) {
        SetSaveBlockProgress(position, BlockStatus::Failed);
        return false;
      }
      SetSaveBlockProgress(position, BlockStatus::Written);
    }
    return true;
  }

 private:
  int Count() const { return static_cast<int>(blocks_.size()); }

  SaveFileHeader FileHeader() const {
    SaveFileHeader header;
    char* const tagEnd = std::ranges::copy(kSaveTag, header.tag).out;
    if (gSignDataFiles && gEditorActive) std::ranges::copy(kSaveSignature, tagEnd);
    header.markerAndVersion = kSaveProductMarker * kProductMarkerFactor + kSaveVersion;
    header.blockCount = Count();
    header.total = sizeof header.total;
    for (int position = 0; position < Count(); ++position) {
      header.sizes[position] = sizes_[position] + static_cast<int>(sizeof(SaveBlockHeader));
      header.total += header.sizes[position];
    }
    return header;
  }

  SaveBlockList blocks_;
  std::vector<int> sizes_;
  std::vector<SaveBlockData> data_;
};

std::optional<platform::Bytes> CompressedContainer(const SaveFileWriter& writer) {
  GzipWriter gzip;
  if (!writer.WriteSaveBlocks([&](std::span<const std::uint8_t> bytes) { gzip.Write(bytes); })) return std::nullopt;
  return std::move(gzip).Finish();
}

// The container is written as it stands and then enciphered in place.
bool WriteEnciphered(const std::string& path, const platform::Bytes& bytes) {
  if (!platform::WriteFile(path, bytes)) {
    ShowTimedMessage(u"Error writing encryption. Error %x", errno);
    return false;
  }
  return EncryptGameFile(path);
}

bool StoreVerified(std::string_view path, const platform::Bytes& compressed) {
  const std::string temporary = TempSavePathFor(path);
  if (WriteEnciphered(temporary, compressed) && DecryptGameFile(temporary) == compressed &&
      platform::RenameFile(temporary, path)) {
    return true;
  }
  platform::RemoveFile(temporary);
  return false;
}

}  // namespace

bool SaveGameFile(std::string_view path, SaveBlockList blocks) {
  const bool isFullSave = blocks.size() > 1 && blocks.front() == kBlockSaveVersion;
  ResetSaveProgress(kPhaseSaving);
  if (isFullSave) BeginSaveProgress();

  bool saved = false;
  // Each attempt starts from scratch, the blocks written anew.
  for (int attempt = 0; attempt < kAttempts && !saved; ++attempt) {
    const SaveFileWriter writer(blocks);
    if (!writer.IsWritable()) break;
    const std::optional<platform::Bytes> compressed = CompressedContainer(writer);
    saved = compressed && StoreVerified(path, *compressed);
  }

  DeleteTempSaveFiles();
  if (isFullSave) EndSaveProgress();
  return saved;
}

std::vector<std::uint8_t> WriteGameContainer(SaveBlockList blocks) {
  const SaveFileWriter writer(blocks);
  std::vector<std::uint8_t> container;
  if (writer.IsWritable() && !writer.WriteSaveBlocks([&](std::span<const std::uint8_t> bytes) {
        container.insert(container.end(), bytes.begin(), bytes.end());
      })) {
    container.clear();
  }
  return container;
}

}  // namespace qv
