#include "ui/editor/picker_frame.h"

#include <algorithm>
#include <utility>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/rules/unit/unit_description.h"
#include "game/state/screen.h"
#include "ui/editor/editor_frame.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {

namespace {

constexpr int kRowId = 100;
constexpr int kNumberX = 651;
constexpr int kTextX = 710;

// What FIND and NEXT need of the picker once it is built.
struct Search {
  int window;
  int* current;
  int size;
  std::function<std::u16string(int)> rowText;

  // Moves the current row to the next hit of the kept text.
  void Run() const {
    if (!current) return;
    if (const std::optional<int> hit = FindNextPickerRow(*current, size, rowText, ToWide(gPickSearchText))) {
      *current = *hit;
    }
    InvalidateWindow(window);
  }
};

void AddSearch(const Picker& picker, int step) {
  const Search search{picker.window, picker.searchCurrent, picker.sourceSize, picker.searchText};
  const auto find = [search] {
    AskPickSearchText();
    search.Run();
  };
  AddFindNextButtons(
      step, find, [search] { search.Run(); }, picker.narrowFindCaption ? u"FIND:    %s" : u"FIND:     %s");
}

void AddRows(const Picker& picker, int top, int step) {
  int y = top;
  for (const PickerRow& row : picker.rows) {
    const int id = kRowId + row.index;
    const int index = row.index;
    const auto choose = [choose = picker.choose, index] { choose(index); };
    const std::u16string number = Format(u"%4.4d)", row.number >= 0 ? row.number : row.index);
    if (row.plain) {
      AddScrollText(kNumberX, y, number);
      AddScrollText(kTextX, y, row.text);
      y += step;
      continue;
    }
    const ElementRef numberButton =
        picker.plainNumbers ? AddScrollText(kNumberX, y, number) : AddScrollTextButton(id, choose, kNumberX, y, number);
    const ElementRef text = AddScrollTextButton(id, choose, kTextX, y, row.text);
    if (row.color != 0) {
      numberButton.Color(row.color);
      text.Color(row.color);
    }
    y += step;
  }
}

}  // namespace

void AskPickSearchText() {
  gPickSearchText[0] = '\0';
  PromptNarrowText(gPickSearchText, sizeof gPickSearchText, u"Enter Search String");
}

void AddFindNextButtons(int step, ClickHandler find, ClickHandler next, std::u16string_view caption) {
  AddTextButton(kAutoId, std::move(find), kNumberX, 8 * step, Format(caption, u""));
  AddText(kNumberX + 30, 8 * step, Format(u"          %s", gPickSearchText));
  AddTextButton(kAutoId, std::move(next), kNumberX, 9 * step, u"NEXT");
}

std::optional<int> FindNextPickerRow(int current, int count, const std::function<std::u16string(int)>& rowText,
                                     std::u16string_view needle) {
  if (needle.empty()) return std::nullopt;
  const auto matches = [&](int i) { return WideStrContains(rowText(i), needle, true); };
  if (current < count - 1) {
    for (int i = current + 1; i < count; ++i) {
      if (matches(i)) return i;
    }
  }
  // A current index left beyond a list that has since shrunk (another game loaded, say) wraps round only over rows
  // that exist.
  for (int i = 0; i < std::min(current, count); ++i) {
    if (matches(i)) return i;
  }
  return std::nullopt;
}

namespace {

// Measured in the current font. A title that a picker sets lower than the others keeps that place only where it still
// ends above the frame round the list, whose top edge lies outside the list's rectangle; where the edge's line would
// run through it, it stands where the other titles do.
int PickerTitleY(const Picker& picker, int step) {
  const int usual = 10 * step;
  const int frameTop = kPickerListFrameTop - kPopupFrameGrowth;
  return usual + picker.titleDrop + TextHeight() <= frameTop ? usual + picker.titleDrop : usual;
}

}  // namespace

void BuildPicker(const Picker& picker) {
  const int step = SelectLineFont(FONT_EDITOR);
  // The build is given the window's index; the screen in front is named by its key.
  gCurrentScreen = static_cast<WindowKey>(gCurrentPanel->key);
  SetPanelGeometry(picker.window, 0, 0, ScreenWidth(), ScreenHeight(), ScreenWidth(), ScreenHeight());
  AddScreenExitButton(picker.exit, picker.exitTooltip);

  if (!picker.heading.empty()) {
    SelectFont(FONT_MEDIUM);
    AddText(10, 10 * step, picker.heading).Color(GC_FILTER_ON);
  }
  SelectFont(FONT_HEADER);
  AddText(picker.titleX > 0 ? picker.titleX : kTextX, PickerTitleY(picker, step), picker.title).Color(GC_FILTER_ON);

  SelectFont(FONT_EDITOR);
  const int top = 2 * step + 147;
  AddRows(picker, top, step);
  SetScrollArea(kScrollVertical, 600, top, 1010, gCurrentPanel->height - 45,
                picker.current >= 0 ? kRowId + picker.current : 0);

  if (picker.searchText) AddSearch(picker, step);
  const int bottom = gCurrentPanel->height - 45;
  if (!picker.pickCaption.empty()) AddTextButton(kAutoId, picker.pick, 10, bottom - 2 * step, picker.pickCaption);
  if (picker.none) AddTextButton(kAutoId, picker.none, 10, bottom - step, u"NONE");
}

}  // namespace qv
