/*
 * Places toolbar buttons along a row by moving a running x one pitch after each button or empty
 * place. Choosers are ordinary buttons with a drop-down attached, and every entry shares one
 * handler that receives the entry's position.
 */
#include "ui/screens/bar/button_row.h"

#include "engine/gfx/images.h"
#include "engine/gui/drop_down.h"
#include "ui/state/top_bar.h"

namespace qv {

ElementRef ButtonRow::Add(const BarButton& button) {
  return Add(button, button.on ? ToolbarState::On : ToolbarState::Plain);
}

ElementRef ButtonRow::Add(const BarButton& button, ToolbarState state, bool functionKey) {
  const ElementRef element =
      AddToolbarButton(button.icon, kAutoId, button.command, x_, y_, {state, stripe_, functionKey})
          .Tooltip(button.tooltip);
  if (gKeyHintsShown && button.keyGlyph != 0) AddImageById(button.keyGlyph, x_ + 22, y_ + 3);
  Skip();
  return element;
}

void ButtonRow::AddChooser(const BarButton& button, const std::vector<BarChoice>& choices, int current,
                           ClickHandler choose) {
  std::vector<dropDownButtonItem> items;
  for (const auto& [label, icon] : choices) {
    // The size before the push is the entry's index, so the first choice gets 0.
    const int value = static_cast<int>(items.size());
    items.push_back({std::u16string(label), value, choose, ImageSlotById(ToolbarIconImage(icon)), value == current});
  }
  AddDropDownButtons(Add(button), std::move(items), kDropDownRefreshes);
}

void ButtonRow::AddIf(bool present, const BarButton& button) {
  if (present) {
    Add(button);
  } else {
    Skip();
  }
}

void ButtonRow::StartSection(std::optional<SideColor> stripe, int gap) {
  // Add has already moved past the last button, so a gap of 1 leaves one whole place of 48 pixels
  // empty.
  Skip(gap);
  SetStripe(stripe);
}

}  // namespace qv
