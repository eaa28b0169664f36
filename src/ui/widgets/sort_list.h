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
  // Both add what they like at the list's left edge and the row's y, and answer how many rows they used.
  using GroupPainter = std::function<int(int value, int x, int y, int rowHeight)>;
  using FooterPainter = std::function<int(int x, int y, int rowHeight, const Row& row)>;

  void SetColumns(std::vector<Column> columns, int headingFont, int rowFont, int rowHeight);
  // Fills the list, within the panel being built. `header` runs where the value of `groupColumn` changes,
  // `footer` after each row.
  void Setup(const Rect& area, std::vector<Row> rows, int groupColumn = -1, GroupPainter header = {},
             FooterPainter footer = {});
  // For the panel's draw callback.
  void Draw() { elements_.Draw(); }

 private:
  enum class Order { Given, Descending, Ascending };

  void AddHeadings(int y);
  void OnSortHeading(int column);
  void Sort(std::vector<Row>& rows) const;
  void AddCells(const Row& row, int y) const;

  std::vector<Column> columns_;
  int headingFont_ = 0;
  int rowFont_ = 0;
  int rowHeight_ = 0;
  int sortColumn_ = 0;
  Order order_ = Order::Given;
  EngGui elements_;
};

}  // namespace qv
