#include <algorithm>
#include <cerrno>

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

// The header states every size, so all blocks are put into their stored form before any is written.
class SaveFileWriter {
 public:
  explicit SaveFileWriter(SaveBlockList blocks) : blocks_(blocks) {
    gSaveVersion = kSaveVersion;
    for (const int block : blocks) data_.emplace_back(block);
  }

  // What could not be read back is not written.
  bool IsWritable() const {
    std::size_t total = 0;
    for (int position = 0; position < Count(); ++position) {
      if (!SaveBlockForm(blocks_[position]).Exists() || data_[position].Bytes().size() > kLargestBlock) return false;
      total += sizeof(SaveBlockHeader) + DataSize(position);
    }
    return Count() > 0 && Count() <= kMaxSaveBlocks && total <= kLargestContainer;
  }

  // Hands the container to `put`, from front to back.
  template <class Put>
  void WriteSaveBlocks(Put put) const {
    ResetSaveProgress(kPhaseSaving);
    for (int position = 0; position < Count(); ++position) {
      QueueSaveBlockProgress(position, {BlockStatus::ToWrite, blocks_[position], DataSize(position)});
    }
    SaveFileHeader fileHeader = FileHeader();
    put(BytesOf(fileHeader));
    for (int position = 0; position < Count(); ++position) {
      SetSaveBlockProgress(position, BlockStatus::Writing);
      const int block = blocks_[position];
      SaveBlockHeader header{
          .number = block, .size = DataSize(position), .recordSize = SaveBlockForm(block).recordSize};
      put(BytesOf(header));
      put(data_[position].Bytes());
      SetSaveBlockProgress(position, BlockStatus::Written);
    }
  }

 private:
  int Count() const { return static_cast<int>(blocks_.size()); }
  int DataSize(int position) const { return static_cast<int>(data_[position].Bytes().size()); }

  SaveFileHeader FileHeader() const {
    SaveFileHeader header;
    char* const tagEnd = std::ranges::copy(kSaveTag, header.tag).out;
    if (gSignDataFiles && gEditorActive) std::ranges::copy(kSaveSignature, tagEnd);
    header.markerAndVersion = kSaveProductMarker * kProductMarkerFactor + kSaveVersion;
    header.blockCount = Count();
    header.total = sizeof header.total;
    for (int position = 0; position < Count(); ++position) {
      header.sizes[position] = DataSize(position) + static_cast<int>(sizeof(SaveBlockHeader));
      header.total += header.sizes[position];
    }
    return header;
  }

  SaveBlockList blocks_;
  std::vector<SaveBlockData> data_;
};

std::optional<platform::Bytes> CompressedContainer(SaveBlockList blocks) {
  const SaveFileWriter writer(blocks);
  if (!writer.IsWritable()) return std::nullopt;
  GzipWriter gzip;
  writer.WriteSaveBlocks([&](std::span<const std::uint8_t> bytes) { gzip.Write(bytes); });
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
  if (const std::optional<platform::Bytes> compressed = CompressedContainer(blocks)) {
    for (int attempt = 0; attempt < kAttempts && !saved; ++attempt) saved = StoreVerified(path, *compressed);
  }

  DeleteTempSaveFiles();
  if (isFullSave) EndSaveProgress();
  return saved;
}

std::vector<std::uint8_t> WriteGameContainer(SaveBlockList blocks) {
  const SaveFileWriter writer(blocks);
  std::vector<std::uint8_t> container;
  if (writer.IsWritable()) {
    writer.WriteSaveBlocks(
        [&](std::span<const std::uint8_t> bytes) { container.insert(container.end(), bytes.begin(), bytes.end()); });
  }
  return container;
}

}  // namespace qv
