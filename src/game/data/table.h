#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/hex.h"

// Checked containers for game data. Ids come from saves, and saves come from opponents, so no index is trusted:
// one that is out of range stops a checked build at the line that used it, and in a release build yields a blank
// scratch record whose changes are lost. A rule that expects such ids (a higher HQ that may be a city, a template
// that may be gone) asks `contains` first, or reads through `get`.

namespace qv {

// Prints where an index was out of range, and aborts.
[[noreturn]] void StopOnBadIndex(std::int64_t index, const char* file, int line);

// Any integer or enum used as an index. In a checked build it remembers the line that used it.
struct TableIndex {
  std::int64_t value;
#ifdef QUORVANE_CHECKED
  const char* file;
  int line;

  template <class Integer>
  constexpr TableIndex(const Integer& index, const char* usedIn = __builtin_FILE(), int usedAt = __builtin_LINE())
      : value(static_cast<std::int64_t>(index)), file(usedIn), line(usedAt) {}
#else
  template <class Integer>
  constexpr TableIndex(const Integer& index) : value(static_cast<std::int64_t>(index)) {}
#endif
};

namespace detail {

constexpr bool InRange(std::int64_t index, std::size_t size) { return static_cast<std::uint64_t>(index) < size; }

template <class T>
void MakeBlank(T& record) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    std::memset(static_cast<void*>(&record), 0, sizeof record);
  } else {
    record = T{};
  }
}

// A blank record that nobody else is looking at.
template <class T>
[[gnu::cold, gnu::noinline]] T& Scratch() {
  thread_local T scratch{};
  MakeBlank(scratch);
  return scratch;
}

template <class T>
T& OutOfRange([[maybe_unused]] TableIndex index) {
#ifdef QUORVANE_CHECKED
  StopOnBadIndex(index.value, index.file, index.line);
#else
  return Scratch<T>();
#endif
}

template <class T>
const T& Blank() {
  static const T blank{};
  return blank;
}

}  // namespace detail

// N items, indexed from First. It is laid out exactly like T[N], so it serves inside stored records.
template <class T, int N, int First = 0>
struct Array {
  T items[N];

  static constexpr int size() { return N; }
  static constexpr bool contains(std::int64_t index) { return detail::InRange(index - First, N); }

  constexpr T& operator[](TableIndex index) {
    return contains(index.value) ? items[index.value - First] : detail::OutOfRange<T>(index);
  }
  constexpr const T& operator[](TableIndex index) const {
    return contains(index.value) ? items[index.value - First] : detail::OutOfRange<T>(index);
  }
  // The item, or a blank one where an index out of range is no mistake.
  const T& get(std::int64_t index) const { return contains(index) ? items[index - First] : detail::Blank<T>(); }

  constexpr T* data() { return items; }
  constexpr const T* data() const { return items; }
  constexpr T* begin() { return items; }
  constexpr const T* begin() const { return items; }
  constexpr T* end() { return items + N; }
  constexpr const T* end() const { return items + N; }

  // Zeroes every item.
  void clear() { detail::MakeBlank(*this); }
  constexpr void fill(const T& value) {
    for (T& item : items) item = value;
  }

  friend bool operator==(const Array&, const Array&) = default;
};

// A fixed table of records addressed by id.
template <class T, int N>
using Table = Array<T, N>;

// One item each for the Axis (1) and the Soviet side (2), indexed by side.
template <class T>
using SidePair = Array<T, 2, 1>;

// One item a hex, stored column by column: `grid(x, y)` or `grid[hex]`.
template <class T, int Columns, int Rows>
struct Grid {
  T cells[Columns * Rows];

  static constexpr int columns() { return Columns; }
  static constexpr int rows() { return Rows; }
  static constexpr int size() { return Columns * Rows; }
  static constexpr bool contains(std::int64_t x, std::int64_t y) {
    return detail::InRange(x, Columns) && detail::InRange(y, Rows);
  }
  static constexpr bool contains(Hex hex) { return contains(hex.x, hex.y); }

  // A hex as an index. In a checked build it remembers the line that used it.
  struct Position {
    TableIndex x;
    TableIndex y;

    constexpr Position(TableIndex column, TableIndex row) : x(column), y(row) {}
#ifdef QUORVANE_CHECKED
    constexpr Position(Hex hex, const char* usedIn = __builtin_FILE(), int usedAt = __builtin_LINE())
        : x(hex.x, usedIn, usedAt), y(hex.y, usedIn, usedAt) {}
#else
    constexpr Position(Hex hex) : x(hex.x), y(hex.y) {}
#endif
  };

  T& operator()(TableIndex x, TableIndex y) {
    if (contains(x.value, y.value)) return cells[x.value * Rows + y.value];
    return detail::OutOfRange<T>(detail::InRange(x.value, Columns) ? y : x);
  }
  const T& operator()(TableIndex x, TableIndex y) const { return const_cast<Grid&>(*this)(x, y); }
  T& operator[](Position hex) { return (*this)(hex.x, hex.y); }
  const T& operator[](Position hex) const { return (*this)(hex.x, hex.y); }

  // The cell, or a blank one where a hex beyond the edge is no mistake.
  const T& get(int x, int y) const { return contains(x, y) ? cells[x * Rows + y] : detail::Blank<T>(); }
  const T& get(Hex hex) const { return get(hex.x, hex.y); }

  T* data() { return cells; }
  const T* data() const { return cells; }
  T* begin() { return cells; }
  const T* begin() const { return cells; }
  T* end() { return cells + size(); }
  const T* end() const { return cells + size(); }

  // Zeroes every cell.
  void clear() { detail::MakeBlank(*this); }
  void fill(const T& value) {
    for (T& cell : cells) cell = value;
  }
};

// A growable table: a std::vector with checked indexes and an int for its size.
template <class T>
class Vector : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  int size() const { return static_cast<int>(Base::size()); }
  bool contains(std::int64_t index) const { return detail::InRange(index, Base::size()); }

  T& operator[](TableIndex index) {
    return contains(index.value) ? Base::data()[index.value] : detail::OutOfRange<T>(index);
  }
  const T& operator[](TableIndex index) const {
    return contains(index.value) ? Base::data()[index.value] : detail::OutOfRange<T>(index);
  }
  // The item, or a blank one where an index out of range is no mistake.
  const T& get(std::int64_t index) const { return contains(index) ? Base::data()[index] : detail::Blank<T>(); }

  // Empties the table and gives its memory back.
  void release() { Base().swap(*this); }
};

// The ids from `first` up to, but not including, `limit`: `for (UnitId id : UnitIds())`.
class IdRange {
 public:
  struct Iterator {
    int id;

    constexpr int operator*() const { return id; }
    constexpr Iterator& operator++() {
      ++id;
      return *this;
    }
    friend constexpr bool operator==(Iterator, Iterator) = default;
  };

  constexpr IdRange(int first, int limit) : first_(first), limit_(limit < first ? first : limit) {}

  constexpr Iterator begin() const { return {first_}; }
  constexpr Iterator end() const { return {limit_}; }
  constexpr bool contains(int id) const { return id >= first_ && id < limit_; }

 private:
  int first_;
  int limit_;
};

}  // namespace qv
