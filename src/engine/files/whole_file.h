#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// Small files that are a record stored raw. For content of any length see platform/files/files.h.
namespace qv {

// In bytes; -1 if there is no such file.
std::int64_t GetFileSizeByName(std::string_view path);

// Fails, leaving the buffer alone, if the file is missing, empty, larger than the buffer or not of the expected size
// (0 for any).
bool ReadWholeFile(std::string_view path, void* buffer, std::size_t bufferSize, std::size_t expectedSize = 0);

// The number of bytes written, or -1 with the old file left whole.
std::int64_t WriteWholeFile(std::string_view path, const void* data, std::size_t size);

// Fills a record from a file of exactly its size.
template <class Record>
bool ReadRecordFile(std::string_view path, Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return ReadWholeFile(path, &record, sizeof record, sizeof record);
}

template <class Record>
bool WriteRecordFile(std::string_view path, const Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return WriteWholeFile(path, &record, sizeof record) >= 0;
}

}  // namespace qv
