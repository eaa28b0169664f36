#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// A text being typed, and the cursor in it.
class TextEditor {
 public:
  static constexpr std::size_t kCapacity = 1535;

  // Puts the cursor at the end.
  void Reset(std::u16string_view text);

  // Does nothing once the text has `maxLength` characters (0 for no limit but the capacity).
  void Type(char16_t character, int maxLength);
  // Leaves control characters out. Where inserting would pass the capacity, it overwrites.
  void Paste(std::u16string_view pasted);
  void EraseBefore();
  void EraseAfter();
  // Stops at either end.
  void MoveCursorTo(int index);

  const std::u16string& text() const { return text_; }
  int cursor() const { return static_cast<int>(cursor_); }

 private:
  std::u16string text_;
  std::size_t cursor_ = 0;
};

}  // namespace qv
