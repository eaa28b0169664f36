/*
 * Appends values to a growing byte vector, and reads them back from a span that shrinks from the
 * front. Fixed-size and text reads both end in Take, which checks the bounds and moves the
 * position on. A failure empties the span and stays set.
 */
#include "game/save/byte_stream.h"

#include <cstring>

namespace qv {

void ByteWriter::WriteBytes(const void* data, std::size_t size) {
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), first, first + size);
}

void ByteWriter::WriteZeros(std::size_t size) { bytes_.resize(bytes_.size() + size); }

void ByteWriter::WriteChars(std::u16string_view text) { WriteBytes(text.data(), text.size() * sizeof(char16_t)); }

void ByteWriter::WriteText(std::u16string_view text) {
  Write<std::int32_t>(static_cast<std::int32_t>(text.size()));
  WriteChars(text);
}

std::span<const std::uint8_t> ByteReader::Take(std::int64_t size) {
  if (size < 0 || static_cast<std::size_t>(size) > rest_.size()) {
    Fail();
    return {};
  }
  const auto taken = rest_.first(size);
  rest_ = rest_.subspan(size);
  return taken;
}

void ByteReader::ReadBytes(void* data, std::size_t size) {
  if (size == 0) return;
  const auto taken = Take(static_cast<std::int64_t>(size));
  // The size is not 0 here, so an empty span can only mean failure.
  if (taken.empty()) {
    std::memset(data, 0, size);
  } else {
    std::memcpy(data, taken.data(), size);
  }
}

void ByteReader::Skip(std::int64_t size) { Take(size); }

std::u16string ByteReader::ReadChars(std::int64_t length) {
  // Tested before the string is allocated, so a false length costs no memory; 5 bytes left allow 2
  // units.
  if (length < 0 || static_cast<std::size_t>(length) > rest_.size() / sizeof(char16_t)) {
    Fail();
    return {};
  }
  std::u16string text(length, u'\0');
  ReadBytes(text.data(), text.size() * sizeof(char16_t));
  return text;
}

int ByteReader::ReadCount(std::size_t itemSize) {
  const auto count = Read<std::int32_t>();
  // Consumes only the count: with 10 bytes left and items of 4, 2 passes and 3 fails.
  if (count < 0 || static_cast<std::size_t>(count) * itemSize > rest_.size()) {
    Fail();
    return 0;
  }
  return count;
}

void ByteReader::Fail() {
  ok_ = false;
  rest_ = {};
}

}  // namespace qv
