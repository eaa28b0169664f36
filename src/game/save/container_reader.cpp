/*
 * Walks a container from front to back and puts the listed blocks into the game's tables, or a
 * single record into a copy of its own. The file header must be read first, since the walk takes
 * its sizes and version from there; wanted data then go to a callback and the rest are skipped. A
 * block is read or converted, mended and, if it came whole, fixed up before the next one is
 * touched, so a failure leaves the earlier blocks loaded. Both ways of loading meet in
 * LoadGameFile and differ in where the bytes come from.
 */
#include <algorithm>

#include "engine/scoped_value.h"
#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_control.h"
#include "game/save/blocks/block_table.h"
#include "game/save/blocks/fix_ups.h"
#include "game/save/blocks/raw_fields.h"
#include "game/save/cipher.h"
#include "game/save/container.h"
#include "game/save/container_format.h"
#include "game/save/gzip.h"
#include "game/save/save_folders.h"
#include "game/save/save_progress.h"
#include "game/save/upgrade/upgrades.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kMusicFadeMs = 2000;

// Walks the blocks of a container.
class SaveFileReader {
 public:
  explicit SaveFileReader(ByteSource& source) : source_(source) {}

  // The sizes are judged only once the tag is known to be ours. Success leaves the source at the
  // first block's header.
  bool ReadHeader() { return source_.Read(BytesOf(header_)) && header_.IsOurs() && HasSoundSizes(); }

  // A stored 3000125 gives product marker 3 and version 125.
  SaveFileInfo Info() const {
    return {header_.markerAndVersion / kProductMarkerFactor, header_.markerAndVersion % kProductMarkerFactor,
            header_.Says(kSaveSignature)};
  }

  // Calls `read(block, size)` where the source stands at the data of a wanted block, and passes over the others.
  // It goes no further into the file than it must.
  template <class Read>
  bool ReadSaveBlocks(SaveBlockList wanted, Read read) {
    std::size_t taken = 0;
    for (int position = 0; position < header_.blockCount; ++position) {
      if (taken == wanted.size()) return true;
      if (header_.absent[position] != 0) {
        ++taken;
        continue;
      }
      SaveBlockHeader block;
      if (!source_.Read(BytesOf(block)) || block.number < 0 || block.number >= kMaxSaveBlocks || block.size < 0) {
        return false;
      }
      // The entry includes the block's own header, so 120 means 100 bytes of data. HasSoundSizes
      // has refused entries below 20, so this cannot wrap around.
      const std::size_t size = header_.sizes[position] - sizeof block;
      // A listed block that is obsolete in the file's version is passed over like an unlisted one.
      const bool isWanted =
          std::ranges::count(wanted, block.number) > 0 && !IsObsoleteBlock(block.number, Info().version);
      // The callback must use up exactly `size` bytes when it succeeds, or the next header would
      // be read from the wrong place.
      if (!(isWanted ? read(block.number, size) : source_.Skip(size))) return false;
      if (isWanted) ++taken;
    }
    return source_.Finish();
  }

 private:
  bool HasSoundSizes() const {
    // Positions index arrays of kMaxSaveBlocks entries, so the count is bounded before any loop
    // uses it.
    if (header_.blockCount < 0 || header_.blockCount > kMaxSaveBlocks) return false;
    std::size_t total = 0;
    for (int position = 0; position < header_.blockCount; ++position) {
      if (header_.absent[position] != 0) continue;
      if (header_.sizes[position] < static_cast<int>(sizeof(SaveBlockHeader))) return false;
      total += header_.sizes[position];
    }
    return total <= kLargestContainer;
  }

  ByteSource& source_;
  SaveFileHeader header_;
};

// The buffer grows as the bytes come, so that a size that is only claimed costs nothing.
bool ReadSizedBlock(ByteSource& source, const BlockForm& form, std::size_t size) {
  constexpr std::size_t kStep = 1 << 20;
  if (size > kLargestBlock) return false;
  // An empty block stores nothing, like one that the file lacks.
  if (size == 0) return true;
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < size) {
    const std::size_t step = std::min(size - bytes.size(), kStep);
    bytes.resize(bytes.size() + step);
    // Fills just the part added last: a block of 2.5 MB comes in steps of 1, 1 and 0.5 MB.
    if (!source.Read(std::span(bytes).last(step))) return false;
  }
  ByteReader in(bytes);
  form.read(in);
  // Bytes that the form leaves unread do not fail the block; reading past the end or a call of
  // Fail does.
  return in.Ok();
}

bool ReadBlockData(ByteSource& source, int block, std::size_t size, int version, ReadMode mode) {
  // Looked up first because an old layout has to match its own size, not that of the present form.
  if (const RecordStream* upgrade = FindUpgrade(block, version, mode)) {
    return size == upgrade->ByteSize() && upgrade->Read(source);
  }
  const BlockForm& form = SaveBlockForm(block);
  // A form with a reader of its own can vary in size, so it goes before the test for a fixed size.
  if (form.read) return ReadSizedBlock(source, form, size);
  if (size != form.FixedSize()) return false;
  if (!form.Exists()) return true;
  return form.raw ? source.Read(form.raw()) : form.slots.Read(source);
}

bool ReadSaveBlock(ByteSource& source, int block, std::size_t size, int version, ReadMode mode) {
  const bool whole = ReadBlockData(source, block, size, version, mode);
  // Done even after a failed read, since part of the block may already lie in the tables. It comes
  // before the fix-ups so that they work on mended fields, and they run only on a whole block.
  MendRawFields(block);
  if (block == kBlockHexes) NoteTerrainChanged();
  if (whole) FixUpBlock(block, version, mode);
  return whole;
}

void BeginLoadProgress(SaveBlockList blocks) {
  for (int position = 0; position < std::ssize(blocks); ++position) {
    const int block = blocks[position];
    QueueSaveBlockProgress(position, {BlockStatus::ToRead, block, static_cast<int>(SaveBlockForm(block).FixedSize())});
  }
  const bool isFullLoad = blocks.size() > 2 && blocks.front() == kBlockSaveVersion;
  if (isFullLoad && !gFrontend->IsWindowOpen(kWindowMultiPurpose)) BeginSaveProgress();
}

std::optional<SaveFileInfo> LoadGameFile(ByteSource& source, SaveBlockList blocks, ReadMode mode) {
  ResetSaveProgress(kPhaseLoading);
  SaveFileReader reader(source);
  if (!reader.ReadHeader()) return std::nullopt;
  const SaveFileInfo info = reader.Info();
  // Set only after the header is accepted, so a foreign file leaves the previous value.
  gSaveProductMarker = info.productMarker;

  BeginLoadProgress(blocks);
  const bool whole = reader.ReadSaveBlocks(blocks, [&](int block, std::size_t size) {
    // Progress is kept by position in the caller's list, which may differ from the order in the
    // file. The search always succeeds, because only listed blocks reach this callback.
    const int position = static_cast<int>(std::ranges::find(blocks, block) - blocks.begin());
    SetSaveBlockProgress(position, BlockStatus::Reading);
    if (!ReadSaveBlock(source, block, size, info.version, mode)) return false;
    SetSaveBlockProgress(position, BlockStatus::Read);
    return true;
  });
  // Needed after a failed read too, as some tables may have changed by then.
  DropGameCaches();
  gSaveProgress.phase = kPhaseLoaded;
  return whole ? std::optional(info) : std::nullopt;
}

}  // namespace

std::optional<SaveFileInfo> ReadGameFileSections(std::string_view path, SaveBlockList blocks, ReadMode mode) {
  gFrontend->FadeMusic(kMusicFadeMs);
  const std::optional<std::vector<std::uint8_t>> compressed = DecryptGameFile(path);
  if (!compressed) {
    ShowTimedMessage(u"Failed to decrypt");
    return std::nullopt;
  }
  GzipSource source(*compressed);
  const std::optional<SaveFileInfo> info = LoadGameFile(source, blocks, mode);
  // Runs whether or not the load succeeded.
  DeleteTempSaveFiles();
  return info;
}

std::optional<SaveFileInfo> ReadGameContainer(std::span<const std::uint8_t> container, SaveBlockList blocks,
                                              ReadMode mode) {
  MemorySource source(container);
  return LoadGameFile(source, blocks, mode);
}

std::optional<SavePreview> ReadSaveGameStateBlock(std::string_view path) {
  constexpr int kGameRecordOnly[] = {kBlockGameRecord};
  const ScopedValue quiet(gMessagesSuppressed, true);
  const std::optional<std::vector<std::uint8_t>> compressed = DecryptGameFile(path);
  if (!compressed) return std::nullopt;
  GzipSource source(*compressed);
  SaveFileReader reader(source);

  std::shared_ptr<game_s> game;
  const auto readRecord = [&](int, std::size_t size) {
    game = std::make_shared<game_s>();
    // No upgrade is looked up here, so a record of any other size gives no preview.
    return size == sizeof *game && source.Read(BytesOf(*game));
  };
  // The walk can succeed without meeting the record, when the file marks it absent, so the pointer
  // is tested as well.
  if (!reader.ReadHeader() || !reader.ReadSaveBlocks(kGameRecordOnly, readRecord) || !game) return std::nullopt;
  // The same order as in a full load, mending before fix-ups, but applied to the private copy.
  MendRawFields(*game);
  FixUpGameRecord(*game, reader.Info().version);
  return SavePreview{reader.Info(), game};
}

}  // namespace qv
