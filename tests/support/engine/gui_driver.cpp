/*
 * Finds the visible elements of a GUI window by their text or tooltip, clicks them through the
 * engine's own dispatch, and plays an input script frame by frame. Text and tooltip lookups pass
 * through ListLabels, which walks the global chain of GUI lists and returns flat label records,
 * and Find picks the best of them. The hits point into the live lists, so they are for use at
 * once, before a list is rebuilt. RunFrame repeats the order of work of a frame: mouse, controls,
 * click, redraw.
 */
#include "support/gui_driver.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/gui/dispatch.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/key_controls.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/text/unicode.h"
#include "platform/clock.h"

namespace qv {
namespace {

// One label with the place to click for it. An element with several text parts yields several of
// these, all with the same hit.
struct Labelled {
  std::u16string label;
  ElementHit hit;
  bool clickable;
};

enum class Label { Text, Tooltip };

// A window index below 1 means that the key has no window, and the result is then empty. Each
// matching list goes in front of those found before it, so the labels run from the last list of
// the chain to the first.
std::vector<Labelled> ListLabels(int key, Label kind) {
  const int window = FindWindowIndex(key);
  std::vector<EngGui*> lists;
  for (EngGui* list = gEngGuiList; list && window >= 1; list = list->Next()) {
    if (list->window == window && list->visible) lists.insert(lists.begin(), list);
  }

  std::vector<Labelled> labels;
  for (EngGui* list : lists) {
    for (int index = 0; index < list->Count(); ++index) {
      const EngGuiElement& element = *list->ElementAt(index);
      const Rect at = list->ScreenBounds(element);
      const auto add = [&](const std::u16string& label) {
        if (label.empty() || !element.visible) return;
        // The hit lies in the middle of the element: edges 10 and 31 give 20, as the halves are
        // dropped. An element without an id, or with neither callback nor drop-down, is still
        // listed, but ranks as not clickable.
        labels.push_back({label,
                          {element.id, window, (at.left + at.right) / 2, (at.top + at.bottom) / 2, index, list},
                          element.id != 0 && (element.callback || element.dropDown)});
      };
      if (kind == Label::Text) {
        for (const EngGuiPart& part : element.parts) add(part.text);
      } else if (const std::u16string* tooltip = FindTooltipText(window, element.id)) {
        add(*tooltip);
      }
    }
  }
  return labels;
}

std::vector<std::string> ListInUtf8(int key, Label kind) {
  std::vector<std::string> texts;
  for (const Labelled& item : ListLabels(key, kind)) texts.push_back(ToUtf8(item.label));
  return texts;
}

// Takes labels that merely contain the wanted text, then prefers a whole match, then a clickable
// element, then the earliest. With "Save" wanted, a plain "Save" ranks (false, true) and a
// clickable "Save as" (true, false); false sorts first, so the plain "Save" wins. No match gives
// an empty hit.
ElementHit Find(int key, Label kind, std::u16string_view wanted) {
  std::vector<Labelled> labels = ListLabels(key, kind);
  std::erase_if(labels, [&](const Labelled& item) { return item.label.find(wanted) == std::u16string::npos; });
  const auto rank = [&](const Labelled& item) { return std::pair(item.label != wanted, !item.clickable); };
  return labels.empty() ? ElementHit{} : std::ranges::min(labels, {}, rank).hit;
}

// The hit is tested before its list is read, since an empty one has no list. Disabled elements are
// refused here and return false.
bool Click(const ElementHit& hit) {
  gClickButtons = {.left = true};
  return hit && hit.list->ElementAt(hit.index)->state < kStateDisabled && ClickHitElement(hit);
}

void RunFrame() {
  constexpr int kFrameMs = 66;
  DispatchMouseMove();
  // A click goes on to the elements only if the controls have not already taken the input.
  if (DispatchControls() < kInputTaken) DispatchMouseClick(false, false);
  // The flag is cleared before the redraw, so a request made while drawing is kept for the next
  // frame.
  if (std::exchange(gEngGuiData.redrawPending, false)) RedrawAllWindows();
  FlushRedrawQueue();
  platform::SleepMs(kFrameMs);
}

}  // namespace

// The member window_ is built first, so the engine's window exists before the menu and window
// tables are set up.
HeadlessGui::HeadlessGui(int width, int height) : window_(width, height) {
  ShutdownGui();
  InitMenuSystem(1100);
  InitWindowTable(120);
}

// This runs before window_ is destroyed, so the GUI goes while the engine is still up.
HeadlessGui::~HeadlessGui() { ShutdownGui(); }

std::vector<std::string> PanelTexts(int key) { return ListInUtf8(key, Label::Text); }

std::vector<std::string> PanelTooltips(int key) { return ListInUtf8(key, Label::Tooltip); }

bool PanelShows(int key, std::u16string_view text) { return FindByText(key, text).list != nullptr; }

ElementHit FindByText(int key, std::u16string_view text) { return Find(key, Label::Text, text); }

ElementHit FindByTooltip(int key, std::u16string_view tooltip) { return Find(key, Label::Tooltip, tooltip); }

bool ClickText(int key, std::u16string_view text) { return Click(FindByText(key, text)); }

bool ClickTooltip(int key, std::u16string_view tooltip) { return Click(FindByTooltip(key, tooltip)); }

bool ClickId(int key, int id) { return Click(FindElementByKey(key, id)); }

// The label must match the whole row, unlike the text searches above. Returns false if no menu is
// open, no row matches or the row is disabled.
bool ChooseDropDownRow(std::u16string_view label) {
  DropDownMenu* menu = OpenDropDown();
  if (!menu) return false;
  const auto row = std::ranges::find(menu->Rows(), label, &DropDownMenu::Row::label);
  if (row == menu->Rows().end() || !row->enabled) return false;
  menu->Choose(static_cast<int>(row - menu->Rows().begin()));
  return true;
}

void RunInputScript() {
  while (!platform::IsScriptFinished()) RunFrame();
  // The extra frame deals with what the last one left pending, and makes sure that one frame runs
  // even if the script is already finished.
  RunFrame();
}

// Pairs each image button with the text of its row, then scrolls through every offset and counts
// the times when just one of the two is left out. A pair split at two offsets counts twice. The
// list stays at the last offset tried.
SplitRows CountRowsSplitFromTheirButtons(EngGui& list) {
  const auto scrolledWith = [](const EngGuiElement& element, EngGuiPart::Type type) {
    // The test for no parts is needed because all_of is true for an empty range.
    return !element.IsFixed() && !element.parts.empty() &&
           std::ranges::all_of(element.parts, [type](const EngGuiPart& part) { return part.type == type; });
  };
  std::vector<std::pair<const EngGuiElement*, const EngGuiElement*>> rows;
  for (const EngGuiElement& button : list.Elements()) {
    if (!button.callback || !scrolledWith(button, EngGuiPart::Type::Image)) continue;
    // A button taller than the rows may reach into the next: its own row is the one whose top is nearest to its own.
    std::vector<const EngGuiElement*> beside;
    for (const EngGuiElement& text : list.Elements()) {
      // Edges that only touch do not overlap: a button from 20 to 40 is not beside a text from 40
      // to 60.
      if (scrolledWith(text, EngGuiPart::Type::Text) && text.bounds.top < button.bounds.bottom &&
          button.bounds.top < text.bounds.bottom)
        beside.push_back(&text);
    }
    const auto distance = [&button](const EngGuiElement* text) {
      return std::abs(text->bounds.top - button.bounds.top);
    };
    if (beside.empty()) continue;
    const int nearest = distance(*std::ranges::min_element(beside, {}, distance));
    for (const EngGuiElement* text : beside) {
      // Texts at the same distance are all kept, so a button can pair with several columns. For a
      // button from 20 to 45 and texts with tops at 20 and 40, the distances are 0 and 20, and
      // only the first is paired.
      if (distance(text) == nearest) rows.emplace_back(&button, text);
    }
  }
  SplitRows found{static_cast<int>(rows.size())};
  // If the content is shorter than the view, the limit is negative and no offset is tried.
  for (int offset = 0; offset <= list.vertical.content - list.VisibleLength(kScrollVertical); ++offset) {
    list.ScrollTo(kScrollVertical, offset);
    for (const auto& [button, text] : rows)
      found.split += IsElementLeftOut(list, *button) != IsElementLeftOut(list, *text);
  }
  return found;
}

}  // namespace qv
