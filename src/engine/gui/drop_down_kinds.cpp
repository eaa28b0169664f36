/*
 * Builds three kinds of drop-down menu on DropDownMenu and hangs them on elements of a list. A
 * builder makes or takes an element, settles its text, creates the menu for it and passes both to
 * Attach, which stores the menu in the element and recomputes the bounds. Two kinds run the action
 * held in the chosen row, while the third reads and writes an outside integer through a getter and
 * a setter and keeps no selection itself. The kinds differ in when choosing a row closes the menu,
 * and in the text and size they report for the box.
 */
#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gui/drop_down.h"

namespace qv {
namespace {

using Rows = std::vector<DropDownMenu::Row>;

template <typename Item>
Rows ActionRows(std::vector<Item> items) {
  Rows rows;
  for (Item& item : items) {
    // Read before the item is moved from, since the move may leave the action empty. An item
    // without an action becomes a row that is not enabled.
    const bool enabled = static_cast<bool>(item.action);
    // A button item already has the form that a row stores and moves in whole; other item types
    // are rebuilt from label, value and action.
    if constexpr (std::is_same_v<Item, dropDownButtonItem>) {
      rows.push_back({std::move(item), enabled});
    } else {
      rows.push_back({{std::move(item.label), item.value, std::move(item.action)}, enabled});
    }
  }
  return rows;
}

Rows ValueRows(const std::vector<dropDownTextItem>& items) {
  Rows rows;
  for (const dropDownTextItem& item : items) rows.push_back({{item.label, item.value}});
  return rows;
}

class DropDownFuncMenu final : public DropDownMenu {
 public:
  // The title is copied from the element's text here, so the element must have its final text
  // before the menu is made.
  DropDownFuncMenu(ElementRef element, std::vector<dropDownFuncItem> items, int flags)
      : DropDownMenu(element, ActionRows(std::move(items)), flags), title_(element.Get()->Text()) {}

  std::u16string CurrentText() const override { return title_; }
  // Without a size, UpdateBounds measures the element by its parts instead.
  std::optional<Size> BoxSize() const override { return std::nullopt; }

 private:
  void Select(const Row& row) override {
    // Closed first, so that a question which the action asks does not open under the list.
    if (RefreshesOwner()) Close();
    // When RefreshesOwner is false, this method leaves the list open, unlike the other two kinds,
    // which close it in every case.
    row.action(row.value);
    if (RefreshesOwner()) RefreshOwner();
  }

  Color ItemHighlight(const Row&, bool hovered) const override { return hovered ? hoverColor : 0; }

  std::u16string title_;
};

class DropDownButtonMenu final : public DropDownMenu {
 public:
  DropDownButtonMenu(ElementRef element, std::vector<dropDownButtonItem> items, int flags)
      : DropDownMenu(element, ActionRows(std::move(items)), flags) {}

  std::u16string CurrentText() const override { return {}; }
  std::optional<Size> BoxSize() const override { return std::nullopt; }

 private:
  void Select(const Row& row) override {
    Close();
    row.action(row.value);
    if (RefreshesOwner()) RefreshOwner();
  }

  Color ItemHighlight(const Row& row, bool hovered) const override {
    return row.selected ? selectedColor : hovered ? hoverColor : 0;
  }
};

class DropDownTextMenu final : public DropDownMenu {
 public:
  // The base is initialised first and copies the labels and values into rows, so the items are
  // still whole when they are then moved into items_.
  DropDownTextMenu(ElementRef element, std::vector<dropDownTextItem> items, int flags, std::function<int()> get,
                   std::function<void(int)> set)
      : DropDownMenu(element, ValueRows(items), flags),
        items_(std::move(items)),
        get_(std::move(get)),
        set_(std::move(set)) {}

  std::u16string CurrentText() const override {
    // The first item with the getter's value wins if several share it. A value that no item has
    // gives the placeholder text.
    const auto chosen = std::ranges::find(items_, get_(), &dropDownTextItem::value);
    return chosen == items_.end() ? u"Select Item" : BoxLabel(*chosen);
  }

  // Takes the widest label, so the box keeps its width whichever item is chosen: labels 40, 75 and
  // 60 wide give 75. The current text is measured too, because the placeholder is not among the
  // items.
  std::optional<Size> BoxSize() const override {
    int width = TextWidth(CurrentText(), Font());
    for (const dropDownTextItem& item : items_) width = std::max(width, TextWidth(BoxLabel(item), Font()));
    return Size{width, TextHeight(Font())};
  }

 private:
  static std::u16string BoxLabel(const dropDownTextItem& item) {
    return GuiText(item.shortLabel.empty() ? item.label : item.shortLabel);
  }

  // The setter runs once the list is closed, and the refresh comes last so that the owner is
  // rebuilt from the new value.
  void Select(const Row& row) override {
    Close();
    set_(row.value);
    RefreshOwner();
  }

  // Asks the getter each time, so a value changed from outside moves the highlight as well.
  // Hovering has no effect here.
  Color ItemHighlight(const Row& row, bool) const override { return row.value == get_() ? selectedColor : 0; }

  std::vector<dropDownTextItem> items_;
  std::function<int()> get_;
  std::function<void(int)> set_;
};

int PlacementFor(int flags) { return (flags & kDropDownScrolls) != 0 ? kPlaceScrolled : kPlaceFixed; }

ElementRef Attach(ElementRef ref, std::shared_ptr<DropDownMenu> menu, int flags) {
  EngGuiElement& element = *ref.Get();
  // Stored before UpdateBounds runs, which asks the menu for its box size.
  element.dropDown = std::move(menu);
  if (element.id != 0) element.kinds |= kKindButton;
  // Needed for an element that the caller made earlier with a fixed placement. Without the flag
  // the placement stays as it is.
  if ((flags & kDropDownScrolls) != 0) element.placement &= ~kPlaceFixed;
  element.UpdateBounds();
  return ref;
}

// Replaces the texts but keeps images and lines. AddTextPart works on the list's current element,
// so this one is made current first and stays so afterwards. An empty title leaves the element
// without text.
void Retitle(ElementRef ref, std::u16string title) {
  std::erase_if(ref.Get()->parts, [](const EngGuiPart& part) { return part.type == EngGuiPart::Type::Text; });
  ref.List()->SetCurrentIndex(ref.Index());
  ref.List()->AddTextPart(std::move(title));
  ref.Color(ref.List()->buttonTextColor);
}

}  // namespace

ElementRef AddFuncDropDown(std::u16string title, int id, int x, int y, std::vector<dropDownFuncItem> items, int flags,
                           Point listOffset) {
  const ElementRef element = AddElement(PlacementFor(flags), x, y).WithId(id);
  if (!element) return {};
  Retitle(element, GuiText(title));
  auto menu = std::make_shared<DropDownFuncMenu>(element, std::move(items), flags);
  menu->listOffset = listOffset;
  return Attach(element, std::move(menu), flags);
}

ElementRef AddElementFuncDropDown(ElementRef element, std::u16string title, std::vector<dropDownFuncItem> items,
                                  int flags) {
  if (!element) return {};
  // Id 0 is never under the pointer, so such an element could not be clicked open.
  if (element.Id() == 0) element.WithId(kAutoId).Color(element.List()->buttonTextColor);
  if (!title.empty()) Retitle(element, GuiText(title));
  return Attach(element, std::make_shared<DropDownFuncMenu>(element, std::move(items), flags), flags);
}

ElementRef AddDropDownButtons(ElementRef button, std::vector<dropDownButtonItem> items, int flags) {
  if (!button) return {};
  return Attach(button, std::make_shared<DropDownButtonMenu>(button, std::move(items), flags), flags);
}

ElementRef BuildValueDropDown(std::function<int()> get, std::function<void(int)> set, int id, int x, int y,
                              std::vector<dropDownTextItem> items, int flags) {
  const ElementRef element = AddElement(PlacementFor(flags), x, y).WithId(id);
  if (!element) return {};
  // Made before the text is set, because the menu supplies that text. The getter is therefore
  // called during building and must already work.
  auto menu = std::make_shared<DropDownTextMenu>(element, std::move(items), flags, std::move(get), std::move(set));
  Retitle(element, menu->CurrentText());
  return Attach(element, std::move(menu), flags);
}

}  // namespace qv
