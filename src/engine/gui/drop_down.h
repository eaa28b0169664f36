#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/builders.h"

// Elements that open a list of rows. At most one list is open at a time; rebuilding its panel closes it.

namespace qv {

enum DropDownFlags : int {
  kDropDownFramed = 1,        // the closed box has a background and a frame
  kDropDownOpensOnHover = 2,  // and closes when the pointer leaves
  kDropDownRefreshes = 4,     // a choice closes the list and rebuilds the panel
  kDropDownScrolls = 8,       // the box lies in the scrolling area
};

// A row that runs its action with its value. Without an action it is plain text.
struct dropDownFuncItem {
  std::u16string label;
  int value = 0;
  ClickHandler action;
};

// The same, shown as an image with the label as its tooltip.
struct dropDownButtonItem {
  std::u16string label;
  int value = 0;
  ClickHandler action;
  int image = 0;  // slot; without one the label is shown
  bool selected = false;
  int maxWidth = 0;
  int maxHeight = 0;
};

// A value for the variable that the menu is bound to.
struct dropDownTextItem {
  std::u16string label;
  int value = 0;
  std::u16string shortLabel;  // shown in the closed box in place of the label
};

class DropDownMenu : public std::enable_shared_from_this<DropDownMenu> {
 public:
  // A row of any kind of menu.
  struct Row : dropDownButtonItem {
    bool enabled = true;
  };

  DropDownMenu(ElementRef element, std::vector<Row> rows, int flags);
  DropDownMenu(const DropDownMenu&) = delete;
  DropDownMenu& operator=(const DropDownMenu&) = delete;
  virtual ~DropDownMenu();

  bool IsOpen() const;
  void Open();
  void Close();
  // What a click on the closed box does.
  void Toggle();
  // What a click on a row, counted from 0, does.
  void Choose(int row);

  // The text of the closed box.
  virtual std::u16string CurrentText() const = 0;
  // The size of the closed box; none for a menu that takes its element's.
  virtual std::optional<Size> BoxSize() const = 0;

  const std::vector<Row>& Rows() const { return rows_; }
  EngGui& Owner() const { return *element_.List(); }
  // Screen rectangles; the list's is that of its last opening.
  Rect BoxRect() const;
  const Rect& ListRect() const { return listRect_; }
  // While the list is open, its rows as elements in order; else null.
  EngGui* RowElements() const { return list_.get(); }

  // For the drawing of the owner list and of its panel.
  void FollowPointer();
  void DrawBox(const Rect& clip) const;
  void DrawList();

  int maxVisibleRows = 10;
  int rowGap = 4;
  Point listOffset{};
  Color selectedColor = 0xff554444;
  Color hoverColor = 0x11aaaaaa;

 protected:
  virtual void Select(const Row& row) = 0;
  // The background of the row; 0 for none.
  virtual Color ItemHighlight(const Row& row, bool hovered) const = 0;

  bool RefreshesOwner() const { return (flags_ & kDropDownRefreshes) != 0; }
  int Font() const { return font_; }
  void RefreshOwner() const;

 private:
  int ItemHeight() const;
  void LayOutList();
  int AddItemRow(const Row& row, int id, Point corner);
  void DrawRowHighlights();

  ElementRef element_;
  std::vector<Row> rows_;
  int flags_;
  int font_;
  int windowKey_ = 0;
  Rect listRect_{};
  std::unique_ptr<EngGui> list_;
};

// The menu whose list is open, or null.
DropDownMenu* OpenDropDown();
void CloseOpenDropDown();
// A pending Escape closes an open list and is used up, so that it does not also press the screen's exit button or
// run a key command. False, with the key left alone, for any other key or when no list is open.
bool CloseDropDownOnEscape();
bool IsOverOpenDropDown(int x, int y);

// The game's look for open lists: `drawBackground` replaces the plain box, `setColors` runs before rows are lit.
struct DropDownHooks {
  std::function<void(const Rect& list)> drawBackground;
  std::function<void(DropDownMenu& menu)> setColors;
};
extern DropDownHooks gDropDownHooks;

// The builders. A menu's settings can be changed through `element.Get()->dropDown`.

// A title that opens rows of actions.
ElementRef AddFuncDropDown(std::u16string title, int id, int x, int y, std::vector<dropDownFuncItem> items,
                           int flags = kDropDownRefreshes, Point listOffset = {});
// Makes an element, which keeps its looks, open such rows. An empty title keeps its text too.
ElementRef AddElementFuncDropDown(ElementRef element, std::u16string title, std::vector<dropDownFuncItem> items,
                                  int flags = kDropDownRefreshes);
// Makes an image button open rows of images in place of running its callback.
ElementRef AddDropDownButtons(ElementRef button, std::vector<dropDownButtonItem> items, int flags = 0);

// Shows the label of the value that `get` answers; a choice goes to `set` and rebuilds the panel.
ElementRef BuildValueDropDown(std::function<int()> get, std::function<void(int)> set, int id, int x, int y,
                              std::vector<dropDownTextItem> items, int flags = 0);

// The same for a variable of any integer or enum type, which must outlive the panel's build.
template <typename T>
ElementRef BuildTextDropDown(T& variable, int id, int x, int y, std::vector<dropDownTextItem> items, int flags = 0) {
  return BuildValueDropDown([&variable] { return static_cast<int>(variable); },
                            [&variable](int value) { variable = static_cast<T>(value); }, id, x, y, std::move(items),
                            flags);
}

}  // namespace qv
