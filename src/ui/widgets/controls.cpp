/*
 * Composes small screen pieces from the builder calls for image buttons, text buttons and plain
 * text, choosing button art by the side in gGame. Text is measured and placed in the font selected
 * at that moment, so a font has to be selected before the call that uses it. Helpers that return
 * an ElementRef let the caller chain more onto the new element.
 */
#include "ui/widgets/controls.h"

#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "ui/image_ids.h"

namespace qv {

int SelectLineFont(int font, int spacing) {
  SelectFont(font);
  return TextHeight() + spacing;
}

ElementRef AddExitButton(int x, int y, ClickHandler leave, std::u16string_view tooltip) {
  const ElementRef button = AddImageButton(ExitImage(gGame.side), kAutoId, std::move(leave), x, y).Hotkey(kKeyEscape);
  return tooltip.empty() ? button : button.Tooltip(tooltip);
}

ElementRef AddScreenExitButton(ClickHandler leave, std::u16string_view tooltip) {
  return AddExitButton(gCurrentPanel->width - 37, 6, std::move(leave), tooltip);
}

ElementRef AddMetricsButton(int x, int y, ClickHandler open) {
  return AddImageButton(MetricsImage(gGame.side), kAutoId, std::move(open), x, y).Tooltip(u"Show Metrics Screen");
}

ElementRef AddCaptionedButton(int image, int x, int y, std::u16string_view caption, ClickHandler click) {
  // The handler is copied here, not moved, because the fallback below still needs it when no image
  // button results.
  if (AddImageButton(image, kAutoId, click, x, y)) return AppendText(caption);
  return AddTextButton(kAutoId, std::move(click), x, y, caption);
}

ElementRef AddCheckBox(int x, int y, bool ticked, ClickHandler toggle) {
  return AddImageButton(CheckImage(gGame.side, ticked), kAutoId, std::move(toggle), x, y);
}

void AddLabelledCheckBox(int x, int y, std::u16string_view label, bool ticked, const ClickHandler& toggle) {
  AddCheckBox(x, y, ticked, toggle);
  // This font stays selected after the return.
  SelectFont(FONT_HEADER_SMALL);
  // The label goes through "%s", so a percent sign in it is not read as a format.
  AddTextButton(kAutoId, toggle, x + 18, y, u"%s", label);
}

ElementRef AddRadioButton(int x, int y, bool chosen, ClickHandler choose) {
  return AddImageButton(RadioImage(gGame.side, chosen), kAutoId, std::move(choose), x, y);
}

ElementRef AddTextRight(int right, int y, std::u16string text, ClickHandler click) {
  // Measured before the text is moved away: with `right` at 300 and a text 45 wide, it starts at
  // 255.
  const int x = right - TextWidth(text);
  if (!click) return PlaceTextElement(kPlaceFixed, x, y, std::move(text));
  return PlaceTextButton(kPlaceFixed, kAutoId, std::move(click), x, y, std::move(text));
}

void WidenButtonOver(const ElementRef& button, const Rect& band) {
  EngGui* list = button.List();
  if (list == nullptr) return;
  // A line part of no colour under the text: the button's bounds are those of all its parts.
  constexpr Color kUnseen = 0;
  const Point origin = BuilderOrigin();
  // The line runs along the band's middle and is as thick as the band is high: a band from 40 to
  // 60 gets a line at 50, 20 thick. The call names no element, so widen a button straight after
  // adding it.
  const int middle = origin.y + (band.top + band.bottom) / 2;
  list->AddLinePart({origin.x + band.left, middle}, {origin.x + band.right, middle}, kUnseen, band.Height());
}

ElementRef AddFieldButton(const Rect& field, Point text, std::u16string_view label, ClickHandler click) {
  // The text's left inset is kept on the right as well: a field from 100 to 200 with its text at
  // 105 leaves 90 pixels.
  const ElementRef button =
      AddTextButtonFitted(kAutoId, std::move(click), text.x, text.y, field.Width() - 2 * (text.x - field.left), label);
  WidenButtonOver(button, field);
  return button;
}

ElementRef AddLabelledValue(int x, int right, int y, std::u16string_view label, std::u16string value,
                            ClickHandler click) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y + 1, label);
  // Has to come before AddTextRight, which measures the value in the current font.
  SelectFont(FONT_HEADER);
  return AddTextRight(right, y, std::move(value), std::move(click));
}

void AddHeadingRow(int y, std::initializer_list<ColumnHeading> headings) {
  for (const ColumnHeading& heading : headings) AddText(heading.x, y, heading.text);
}

}  // namespace qv
