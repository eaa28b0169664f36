/*
 * Packs UTF-16 text for sending by splitting it into bytes, compressing these with zlib and
 * writing the result as base64, and unpacks it by the reverse steps. Files take a shorter path:
 * their bytes go to and from base64 without compression. The two directions must agree on the byte
 * order of the text.
 */
#include "net/payload.h"

#include <zlib.h>

#include <cpprest/asyncrt_utils.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/text/unicode.h"
#include "platform/files/files.h"

namespace qv {
namespace {

std::vector<unsigned char> DecodeBase64(std::u16string_view text) {
  return utility::conversions::from_base64(ToUtf8(text));
}

std::u16string EncodeBase64(const std::vector<unsigned char>& bytes) {
  return FromUtf8(utility::conversions::to_base64(bytes));
}

}  // namespace

void EncodeB64Payload(std::u16string_view text, std::u16string& target) {
  // Empty text leaves the target as it was; it is not cleared.
  if (text.empty()) return;
  std::vector<unsigned char> plain;
  plain.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    // Low byte first, whatever the machine's own order: "A" becomes 41 00 in hex.
    plain.push_back(static_cast<unsigned char>(unit & 0xFF));
    plain.push_back(static_cast<unsigned char>(unit >> 8));
  }
  // Starts as the largest size the packed data can have; compress then sets it to the real one.
  uLongf packedSize = compressBound(static_cast<uLong>(plain.size()));
  std::vector<unsigned char> packed(packedSize);
  compress(packed.data(), &packedSize, plain.data(), static_cast<uLong>(plain.size()));
  packed.resize(packedSize);
  target = EncodeBase64(packed);
}

void DecodeB64Payload(std::u16string_view source, std::u16string& target) {
  if (source.empty()) return;
  const std::vector<unsigned char> packed = DecodeBase64(source);
  // A stream that stops early, or would overflow the buffer, still yields what it had unpacked.
  std::vector<unsigned char> plain(kLongestPayloadBytes);
  z_stream stream{};
  stream.next_in = const_cast<unsigned char*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = plain.data();
  stream.avail_out = static_cast<uInt>(plain.size());
  if (inflateInit(&stream) == Z_OK) {
    inflate(&stream, Z_FINISH);
    // Cuts the buffer down to the bytes written, or the zeros behind them would become text.
    plain.resize(stream.total_out);
    inflateEnd(&stream);
  } else {
    plain.clear();
  }
  target.clear();
  // An odd last byte has no partner and is dropped.
  for (std::size_t index = 0; index + 1 < plain.size(); index += 2) {
    target.push_back(static_cast<char16_t>(plain[index] | (plain[index + 1] << 8)));
  }
}

void ReadFileBytes(const std::string& path, std::u16string& fileText) {
  const std::optional<platform::Bytes> bytes = platform::ReadFile(path);
  if (!bytes) throw std::runtime_error("Unable to read file " + path);
  // For an empty file fileText keeps its old content; an unreadable one throws.
  if (bytes->empty()) return;
  fileText = EncodeBase64(std::vector<unsigned char>(bytes->begin(), bytes->end()));
}

void WriteFileBytes(const std::string& path, std::u16string_view base64) {
  const std::vector<unsigned char> bytes = DecodeBase64(base64);
  platform::WriteFile(path, std::span<const std::uint8_t>(bytes.data(), bytes.size()));
}

}  // namespace qv
