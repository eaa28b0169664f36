// The rows of a popup, and the writer with which a menu lays them down line by line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/text/format.h"

namespace qv {

inline constexpr int kPopupLineHeight = 20;
inline constexpr int kPopupMainList = -1;

struct popupRow_s {
  // An entry has a line to itself. A note, such as a check mark or a figure, stands beside one.
  enum class Kind { Entry, Note, Separator };

  Kind kind = Kind::Entry;
  int parent = kPopupMainList;  // or the row that opens its submenu
  Point offset;                 // from the corner of its list
  std::u16string text;
  int font = 0;
  Color color = 0;  // of a row that cannot be clicked; 0 is that of plain text
  bool opensSubmenu = false;
  std::function<void()> action;
  Rect hitRect;  // on the screen, as last drawn; empty while it is out of view
};

// Appends to the main list or to one submenu. A row that it returns is valid until the next is added.
class PopupMenu {
 public:
  using Action = std::function<void()>;

  struct Style {
    int x = 0;
    int font = 0;
    Color color = 0;
  };

  explicit PopupMenu(std::vector<popupRow_s>& rows, int parent = kPopupMainList) : rows_(rows), parent_(parent) {}

  // Each of these takes a line.
  popupRow_s& AddItem(std::u16string text, Action action = {});
  popupRow_s& AddItem(const Style& style, std::u16string text, Action action = {});
  // The same with the text made from a format; an entry that cannot be clicked is given no action.
  template <class... Args>
  popupRow_s& AddItemF(Action action, std::u16string_view format, const Args&... args) {
    return AddItem(Format(format, args...), std::move(action));
  }
  template <class... Args>
  popupRow_s& AddItemF(const Style& style, Action action, std::u16string_view format, const Args&... args) {
    return AddItem(style, Format(format, args...), std::move(action));
  }
  void AddChecked(std::u16string text, bool checked, Action action);
  PopupMenu AddSubmenu(std::u16string text);
  void Skip(int lines = 1) { lines_ += lines; }

  // On the line of the last entry: in the margin, or in a column of its own.
  void AddNote(std::u16string text);
  void AddNote(const Style& style, std::u16string text);
  // A line under the last entry.
  void AddRow();

  int lines() const { return lines_; }

 private:
  popupRow_s& Append(popupRow_s::Kind kind, const Style& style, int y, std::u16string text);

  std::vector<popupRow_s>& rows_;
  int parent_;
  int lines_ = 0;
};

}  // namespace qv
