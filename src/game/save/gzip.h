#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/save/byte_source.h"

struct z_stream_s;

namespace qv {

// Builds one gzip stream in memory, at the best compression. Long stretches are compressed on several processors;
// the result does not depend on how many there are.
class GzipWriter {
 public:
  GzipWriter();

  void Write(std::span<const std::uint8_t> data);
  // The whole stream; none when the compressor ran out of memory.
  std::optional<std::vector<std::uint8_t>> Finish() &&;

 private:
  std::vector<std::uint8_t> stream_;
  std::uint32_t checksum_ = 0;
  std::uint32_t length_ = 0;
  bool ok_ = true;
};

// Inflates a gzip stream as far as it is read. The stream must outlive it.
class GzipSource final : public ByteSource {
 public:
  explicit GzipSource(std::span<const std::uint8_t> stream);
  ~GzipSource() override;

  bool Read(std::span<std::uint8_t> into) override;
  bool Skip(std::size_t size) override;
  // Runs on to the stream's checksum.
  bool Finish() override;

 private:
  std::unique_ptr<z_stream_s> inflater_;
  int status_;
};

}  // namespace qv
