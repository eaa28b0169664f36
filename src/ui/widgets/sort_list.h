#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gui/element_list.h"

namespace qv {

// Rows of numbers under headings that sort them when clicked. The order lasts from one build to the next.
class SortList {
 public:
  struct Column {
    std::u16string title;
    int x = 0;                                    // not drawn at 0 or less
    std::function<std::u16string(int)> format{};  // none: the number itself
    bool sortByNumber = false;                    // although it is formatted
  };
  using Row = std::vector<int>;
  // Both add what they like at (x, y) and answer how many rows they used.
  using GroupPainter = std::function<int(int value, int x, int y, int rowHeight)>;
  using FooterPainter = std::function<int(int x, int y, int rowHeight, const Row& row)>;

  void SetColumns(std::vector<Column> columns, int headingFont, int rowFont, int rowHeight);
  // Fills the list, within the panel being built. `header` runs where the value of `groupColumn` changes.
  void Setup(const Rect& area, std::vector<Row> rows, int groupColumn = -1, GroupPainter header = {},
             FooterPainter footer = {});
  // For the panel's draw callback.
  void Draw() { elements_.Draw(); }

 private:
  EngGui elements_;
};

}  // namespace qv
