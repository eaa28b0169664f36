#pragma once

#include <string>
#include <string_view>

#include "engine/gui/builders.h"
#include "engine/gui/click_handler.h"

// The small pieces that most screens are made of, in the colours of the side in play.

namespace qv {

// Selects a font and answers the step from one of its lines to the next.
int SelectLineFont(int font, int spacing = 1);

// The button that leaves a display, which Escape presses too.
ElementRef AddExitButton(int x, int y, ClickHandler leave, std::u16string_view tooltip = {});
// The same in the top right corner of the panel being built.
ElementRef AddScreenExitButton(ClickHandler leave, std::u16string_view tooltip = {});
ElementRef AddMetricsButton(int x, int y, ClickHandler open);

// A plate with a caption in the current font; without its art, the caption alone.
ElementRef AddCaptionedButton(int image, int x, int y, std::u16string_view caption, ClickHandler click);

ElementRef AddCheckBox(int x, int y, bool ticked, ClickHandler toggle);
// A check box with its label in the small header font to its right; a click on either toggles it.
void AddLabelledCheckBox(int x, int y, std::u16string_view label, bool ticked, const ClickHandler& toggle);
ElementRef AddRadioButton(int x, int y, bool chosen, ClickHandler choose);

// A text in the current font that ends at `right`; with a handler it is a button.
ElementRef AddTextRight(int right, int y, std::u16string text, ClickHandler click = nullptr);
// Makes the whole band (in the builder's coordinates) part of the button, unseen, so that it takes a click anywhere
// over it however short its text.
void WidenButtonOver(const ElementRef& button, const Rect& band);
// A text button, cut to the field's width, that takes a click anywhere over the field, however short its text.
ElementRef AddFieldButton(const Rect& field, Point text, std::u16string_view label, ClickHandler click);
// A small label at `x` and its value ending at `right`. Answers the value, and leaves its font selected.
ElementRef AddLabelledValue(int x, int right, int y, std::u16string_view label, std::u16string value,
                            ClickHandler click = nullptr);

struct ColumnHeading {
  int x;
  std::u16string text;
};
// The headings of a table, in the current font.
void AddHeadingRow(int y, std::initializer_list<ColumnHeading> headings);

}  // namespace qv
