/*
 * Turns the calls of a menu builder into positioned rows by means of a running line count. An item
 * takes the current line and moves the count on, a note goes back to the line before, and a
 * separator takes no line. Submenu rows go into the same vector, through a writer that counts its
 * own lines from 0.
 */
#include "ui/map/commands/popup_menu.h"

#include <utility>

#include "engine/theme/gui_fonts.h"

namespace qv {
namespace {

constexpr int kEntryX = 35;
constexpr int kNoteX = 15;
constexpr int kSeparatorX = 26;
constexpr int kTextY = 5;
constexpr int kSeparatorY = 3;
constexpr Color kSeparatorColor = 0x66AAAAAA;

}  // namespace

popupRow_s& PopupMenu::AddItem(std::u16string text, Action action) {
  return AddItem({kEntryX, FONT_HEADER_SMALL}, std::move(text), std::move(action));
}

popupRow_s& PopupMenu::AddItem(const Style& style, std::u16string text, Action action) {
  // The third item finds a count of 2 and is placed at 2 * 20 + 5 = 45.
  popupRow_s& row = Append(popupRow_s::Kind::Entry, style, lines_++ * kPopupLineHeight + kTextY, std::move(text));
  row.action = std::move(action);
  return row;
}

void PopupMenu::AddChecked(std::u16string text, bool checked, Action action) {
  AddItem(std::move(text), std::move(action));
  if (checked) AddNote(u"x");
}

PopupMenu PopupMenu::AddSubmenu(std::u16string text) {
  AddItem(std::move(text)).opensSubmenu = true;
  // The opener is remembered by index, since a pointer to it would not survive the growth of the
  // vector.
  return PopupMenu(rows_, static_cast<int>(rows_.size()) - 1);
}

void PopupMenu::AddNote(std::u16string text) { AddNote({kNoteX, FONT_HEADER_SMALL}, std::move(text)); }

void PopupMenu::AddNote(const Style& style, std::u16string text) {
  Append(popupRow_s::Kind::Note, style, (lines_ - 1) * kPopupLineHeight + kTextY, std::move(text));
}

void PopupMenu::AddRow() {
  // After three items it lies at 63, just above the text of a fourth at 65.
  Append(popupRow_s::Kind::Separator, {kSeparatorX, 0, kSeparatorColor}, lines_ * kPopupLineHeight + kSeparatorY, {});
}

popupRow_s& PopupMenu::Append(popupRow_s::Kind kind, const Style& style, int y, std::u16string text) {
  popupRow_s& row = rows_.emplace_back();
  row.kind = kind;
  row.parent = parent_;
  row.offset = {style.x, y};
  row.text = std::move(text);
  row.font = style.font;
  row.color = style.color;
  return row;
}

}  // namespace qv
