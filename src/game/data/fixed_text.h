#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace qv {

// Single-byte text in a stored record: N bytes, ended by a zero. Reading never passes the field, even when a
// damaged file left the zero out, and writing cuts the text to fit.
template <int N>
struct FixedText {
  char chars[N];

  FixedText& operator=(std::string_view text) {
    const std::size_t length = text.size() < N ? text.size() : N - 1;
    if (length > 0) std::memmove(chars, text.data(), length);  // the text may be a part of this one
    std::memset(chars + length, 0, N - length);
    return *this;
  }

  std::string_view view() const {
    const void* zero = std::memchr(chars, 0, N);
    return {chars, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - chars) : N};
  }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

  // The whole field, as with a std::array; FieldText and SetField work through these.
  constexpr char* data() { return chars; }
  constexpr const char* data() const { return chars; }
  static constexpr std::size_t size() { return N; }

  // The character at an index; zero outside the field.
  constexpr char operator[](int index) const { return index >= 0 && index < N ? chars[index] : 0; }
  int length() const { return static_cast<int>(view().size()); }
  bool empty() const { return chars[0] == '\0'; }
  bool contains(std::string_view part) const { return view().find(part) != std::string_view::npos; }
  bool starts_with(std::string_view part) const { return view().starts_with(part); }
  void clear() { std::memset(chars, 0, N); }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
};

}  // namespace qv
