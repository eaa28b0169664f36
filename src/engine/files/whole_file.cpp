/*
 * Moves whole files between disk and a caller's memory, with failures reported through the return
 * value.
 */
#include "engine/files/whole_file.h"

#include <cstring>

#include "platform/files/files.h"

namespace qv {

std::int64_t GetFileSizeByName(std::string_view path) { return platform::FileSize(path); }

bool ReadWholeFile(std::string_view path, void* buffer, std::size_t bufferSize, std::size_t expectedSize) {
  const std::optional<platform::Bytes> bytes = platform::ReadFile(path);
  // The checks all come before the copy, so a refused file can't leave a record half filled; a
  // 12-byte file for a 16-byte record passes here and stops at the next line.
  if (!bytes || bytes->empty() || bytes->size() > bufferSize) return false;
  if (expectedSize != 0 && bytes->size() != expectedSize) return false;
  std::memcpy(buffer, bytes->data(), bytes->size());
  return true;
}

std::int64_t WriteWholeFile(std::string_view path, const void* data, std::size_t size) {
  const bool written = platform::WriteFile(path, {static_cast<const std::uint8_t*>(data), size});
  return written ? static_cast<std::int64_t>(size) : -1;
}

}  // namespace qv
