#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gui/click_handler.h"

// The frame that the editor's pickers share: an exit button, a title, a numbered list of the source's records, and
// an optional search, PICK and NONE. The screen whose field is being edited opens the picker; the picker writes the
// choice into that screen's record and reopens it.

namespace qv {

// The FIND text of every picker, kept between openings.
inline char gPickSearchText[50] = {};

struct PickerRow {
  int index = 0;  // in the source; the row's buttons carry 100 + index
  std::u16string text;
  Color color = 0;     // 0 keeps the list's
  bool plain = false;  // shown, but not to be picked
  int number = -1;     // the number shown, when it is not the index
};

struct Picker {
  int window = 0;
  std::u16string_view title;
  std::u16string_view exitTooltip;
  ClickHandler exit;
  std::u16string heading;  // names the record being edited; empty for none
  int titleDrop = 0;       // some pickers set their title 10 pixels lower, where the list's frame leaves room
  int titleX = 0;          // 0 over the rows' texts
  std::vector<PickerRow> rows;
  std::function<void(int index)> choose;  // a row's click
  int current = -1;                       // kept in view; below 0 the list keeps its place
  bool plainNumbers = false;              // the rows' numbers are shown, but only their texts are picked

  // The search, for pickers that have one: the text of a row by its index, and the source's size.
  std::function<std::u16string(int index)> searchText;
  int sourceSize = 0;
  int* searchCurrent = nullptr;  // moved by a hit
  bool narrowFindCaption = false;

  std::u16string pickCaption;  // empty for no PICK button
  ClickHandler pick;
  ClickHandler none;  // null for no NONE button
};

// Adds the frame and the list to the picker's panel.
void BuildPicker(const Picker& picker);

// The next row after `current` whose text holds `needle`, ignoring case, wrapping round to the start; the current row
// itself is never tested, and an empty needle matches nothing.
std::optional<int> FindNextPickerRow(int current, int count, const std::function<std::u16string(int)>& rowText,
                                     std::u16string_view needle);

// FIND's prompt: the kept search text is emptied and asked for anew.
void AskPickSearchText();
// FIND and NEXT at the right of a screen, rows 8 and 9, with the kept search text beside FIND.
void AddFindNextButtons(int step, ClickHandler find, ClickHandler next, std::u16string_view caption = u"FIND:     %s");

}  // namespace qv
