/*
 * Edits one text at a cursor, keeping the cursor between 0 and the text's length, which the insert
 * and erase calls rely on.
 */
#include "engine/dialogs/text_editor.h"

#include <algorithm>

namespace qv {

void TextEditor::Reset(std::u16string_view text) {
  text_ = text.substr(0, kCapacity);
  cursor_ = text_.size();
}

void TextEditor::Type(char16_t character, int maxLength) {
  if (text_.size() >= kCapacity || (maxLength > 0 && std::ssize(text_) >= maxLength)) return;
  text_.insert(cursor_++, 1, character);
}

void TextEditor::Paste(std::u16string_view pasted) {
  if (pasted.size() >= kCapacity) return;
  std::u16string characters(pasted);
  std::erase_if(characters, [](char16_t c) { return c < u' '; });

  // With 1530 characters, the cursor at 1520 and 10 pasted, 1540 passes the capacity, so
  // characters 1520 to 1529 are replaced and the length stays 1530.
  const bool overwrites = text_.size() + characters.size() >= kCapacity;
  characters.resize(std::min(characters.size(), kCapacity - cursor_));
  text_.replace(cursor_, overwrites ? characters.size() : 0, characters);
  cursor_ += characters.size();
}

void TextEditor::EraseBefore() {
  if (cursor_ > 0) text_.erase(--cursor_, 1);
}

void TextEditor::EraseAfter() { text_.erase(cursor_, 1); }

void TextEditor::MoveCursorTo(int index) { cursor_ = std::clamp(index, 0, static_cast<int>(text_.size())); }

}  // namespace qv
