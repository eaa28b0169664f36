/*
 * Compresses data into a gzip stream held in memory, and inflates such a stream step by step.
 * GzipWriter cuts the data of a Write into pieces, deflates them on several threads and joins them
 * in order, carrying one checksum and one length for the trailer that Finish adds. GzipSource
 * keeps zlib's last status between calls, so once inflating has failed each later Read fails too.
 */
#include "game/save/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace qv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Deflate, no name, no time, best compression, Unix.
constexpr std::uint8_t kGzipHeader[] = {0x1F, 0x8B, Z_DEFLATED, 0, 0, 0, 0, 0, 2, 3};
constexpr std::uint8_t kEmptyLastBlock[] = {0x03, 0x00};
// A negative window size makes zlib write bare deflate data, since header and trailer belong to
// the whole stream and not to a piece. Adding 16 makes it expect the gzip wrapper.
constexpr int kWithoutWrapper = -MAX_WBITS;
constexpr int kWithGzipWrapper = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::size_t kFlushMarkerSize = 16;
constexpr std::size_t kPieceSize = 256 << 10;
constexpr std::size_t kMostThreads = 8;

struct DeflatedPiece {
  Bytes bytes;  // empty after a failure
  std::uint32_t checksum = 0;
  std::size_t length = 0;
};

// A sync flush ends the piece on a byte and leaves the stream open, so that pieces can simply be strung together.
DeflatedPiece Deflate(std::span<const std::uint8_t> data) {
  z_stream deflater{};
  if (deflateInit2(&deflater, Z_BEST_COMPRESSION, Z_DEFLATED, kWithoutWrapper, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    return {};
  }
  Bytes room(deflateBound(&deflater, data.size()) + kFlushMarkerSize);
  deflater.next_in = data.data();
  deflater.avail_in = static_cast<uInt>(data.size());
  deflater.next_out = room.data();
  deflater.avail_out = static_cast<uInt>(room.size());
  // zlib may hold back output when the room is used up exactly, so only space left over proves
  // that the flush is complete.
  const bool whole = deflate(&deflater, Z_SYNC_FLUSH) == Z_OK && deflater.avail_out > 0;
  deflateEnd(&deflater);
  if (!whole) return {};
  return {Bytes(room.data(), deflater.next_out), static_cast<std::uint32_t>(crc32_z(0, data.data(), data.size())),
          data.size()};
}

std::vector<DeflatedPiece> DeflateInPieces(std::span<const std::uint8_t> data) {
  // Rounds up: 600 KiB make three pieces, of 256, 256 and 88 KiB, and empty data makes none.
  std::vector<DeflatedPiece> pieces((data.size() + kPieceSize - 1) / kPieceSize);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The shared counter hands each index to one thread, so no two write the same slot, and the
    // pieces keep the order of the data whichever thread ends first.
    for (std::size_t i = next++; i < pieces.size(); i = next++) {
      const auto rest = data.subspan(i * kPieceSize);
      pieces[i] = Deflate(rest.first(std::min(rest.size(), kPieceSize)));
    }
  };
  const auto threads = std::min<std::size_t>({pieces.size(), std::thread::hardware_concurrency(), kMostThreads});
  std::vector<std::future<void>> others;
  // Starts at 1 because the calling thread works too; that also covers a processor count of 0,
  // which the library may report.
  for (std::size_t i = 1; i < threads; ++i) others.push_back(std::async(work));
  work();
  for (std::future<void>& other : others) other.get();
  return pieces;
}

void Append(Bytes& stream, std::span<const std::uint8_t> bytes) {
  stream.insert(stream.end(), bytes.begin(), bytes.end());
}

}  // namespace

GzipWriter::GzipWriter() : stream_(std::begin(kGzipHeader), std::end(kGzipHeader)) {}

void GzipWriter::Write(std::span<const std::uint8_t> data) {
  for (const DeflatedPiece& piece : DeflateInPieces(data)) {
    ok_ = ok_ && !piece.bytes.empty();
    Append(stream_, piece.bytes);
    checksum_ =
        static_cast<std::uint32_t>(crc32_combine(checksum_, piece.checksum, static_cast<z_off_t>(piece.length)));
    length_ += static_cast<std::uint32_t>(piece.length);
  }
}

std::optional<Bytes> GzipWriter::Finish() && {
  if (!ok_) return std::nullopt;
  Append(stream_, kEmptyLastBlock);
  Append(stream_, BytesOf(checksum_));
  Append(stream_, BytesOf(length_));
  return std::move(stream_);
}

GzipSource::GzipSource(std::span<const std::uint8_t> stream) : inflater_(std::make_unique<z_stream>()) {
  inflater_->next_in = stream.data();
  inflater_->avail_in = static_cast<uInt>(stream.size());
  status_ = inflateInit2(inflater_.get(), kWithGzipWrapper);
}

GzipSource::~GzipSource() { inflateEnd(inflater_.get()); }

bool GzipSource::Read(std::span<std::uint8_t> into) {
  inflater_->next_out = into.data();
  inflater_->avail_out = static_cast<uInt>(into.size());
  while (inflater_->avail_out > 0 && status_ == Z_OK) status_ = inflate(inflater_.get(), Z_NO_FLUSH);
  return inflater_->avail_out == 0 && (status_ == Z_OK || status_ == Z_STREAM_END);
}

bool GzipSource::Skip(std::size_t size) {
  Bytes discarded(std::min(size, kPieceSize));
  for (std::size_t left = size; left > 0; left -= discarded.size()) {
    discarded.resize(std::min(left, kPieceSize));
    if (!Read(discarded)) return false;
  }
  return true;
}

bool GzipSource::Finish() {
  // This skip is expected to run out of data, so its result is ignored: what counts is that zlib
  // got through the trailer and found it right. With more than 256 KiB still unread the answer is
  // false.
  Skip(kPieceSize);
  return status_ == Z_STREAM_END;
}

}  // namespace qv
