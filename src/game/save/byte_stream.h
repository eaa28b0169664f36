#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qv {

static_assert(std::endian::native == std::endian::little, "records are stored as they lie in memory");

// Builds the bytes of a save block. The stored type is always spelt out: `out.Write<int16_t>(count)`.
class ByteWriter {
 public:
  template <typename T>
  void Write(const std::type_identity_t<T>& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    WriteBytes(&value, sizeof(T));
  }
  void WriteBytes(const void* data, std::size_t size);
  void WriteZeros(std::size_t size);
  // The UTF-16 code units alone, with no length or terminator.
  void WriteChars(std::u16string_view text);
  // An int32 length, then the code units.
  void WriteText(std::u16string_view text);

  std::size_t Size() const { return bytes_.size(); }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads the bytes of a save block, which may come from an opponent. Reading past the end fails the reader: that
// read and all later ones give zeros, so a caller reads a whole record and asks Ok() once.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  template <typename T>
  T Read() {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
    T value{};
    ReadBytes(&value, sizeof(T));
    return value;
  }
  void ReadBytes(void* data, std::size_t size);
  void Skip(std::int64_t size);
  // `length` UTF-16 code units.
  std::u16string ReadChars(std::int64_t length);
  // An int32 length, then so many code units.
  std::u16string ReadText() { return ReadChars(Read<std::int32_t>()); }
  // An int32 count of items that take at least `itemSize` bytes each. One that is negative or that the remaining
  // bytes cannot hold fails the reader and gives 0.
  int ReadCount(std::size_t itemSize);
  // The next `size` bytes, which this reader then skips.
  std::span<const std::uint8_t> Take(std::int64_t size);

  // Marks the data as damaged, for a value that was read whole but makes no sense.
  void Fail();
  bool Ok() const { return ok_; }
  std::size_t Remaining() const { return rest_.size(); }

 private:
  std::span<const std::uint8_t> rest_;
  bool ok_ = true;
};

// These two take fields that are stored as they lie in memory, so that one list of them can serve both ways.
struct FieldWriter {
  ByteWriter& out;

  template <typename... Fields>
  void operator()(const Fields&... fields) const {
    (out.Write<Fields>(fields), ...);
  }
};

struct FieldReader {
  ByteReader& in;

  template <typename... Fields>
  void operator()(Fields&... fields) const {
    (ReadField(fields), ...);
  }

 private:
  void ReadField(bool& flag) const { flag = in.Read<std::uint8_t>() != 0; }
  template <typename Field>
  void ReadField(Field& field) const {
    static_assert(std::is_trivially_copyable_v<Field>);
    in.ReadBytes(&field, sizeof field);
  }
};

}  // namespace qv
