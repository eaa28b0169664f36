/*
 * Draws the tag picker into the panel being built and turns its clicks into changes of gTagPicker.
 * Button ids carry the tag's number: 200 + tag picks a tag, 500 + tag opens the colour window for
 * it. After a change the current screen is invalidated, so the list is drawn again from the shared
 * state.
 */
#include "ui/editor/tag_picker_view.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/events/tags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "ui/editor/event_editor_state.h"
#include "ui/editor/map_edit_state.h"
#include "ui/widgets/color_picker.h"

namespace qv {
namespace {

constexpr int kRowStep = 20;
// Tags are numbered from 1, so 200 + tag leaves 200 itself free for adding.
constexpr int kAddTagButton = 200;

// The panel beside the map shows the tag of the hex in hand.
void RefreshAfterPick() {
  if (gCurrentScreen == kWindowMap) InvalidateWindow(kWindowTopBar);
  InvalidateWindow(gCurrentScreen);
}

void PickOrAddTag(int button) {
  if (button == kAddTagButton) {
    gTagPicker.AddTag();
  } else {
    gTagPicker.PickTag(button - kAddTagButton);
  }
  RefreshAfterPick();
}

// Makes a plain click handler from a TagPicker method that takes no arguments, so each such button
// shares the refresh that follows.
template <void (TagPicker::*Change)()>
void ChangeTags() {
  (gTagPicker.*Change)();
  RefreshAfterPick();
}

// The colour window takes the tag from the editor's picks and comes back here.
void SetTagColumn(int button) {
  const int tag = button - 500;
  gTagPicker.selected = tag;
  gEditorPicks.tag = tag;
  gColorPicker.color = gEventTags[tag].colour;
  // Noted before the panel closes, so that the colour window knows which screen to reopen.
  gReturnScreen = gCurrentScreen;
  ClosePanel(gCurrentScreen);
  OpenPanel(kWindowTagColor);
}

}  // namespace

void ShowTagPicker(const Rect& area) {
  const int x = area.left;
  int y = area.top;
  SelectFont(FONT_HEADER);
  AddText(x + 60, y, u"PICK TAG");
  SelectFont(FONT_EDITOR);
  int row = y + kRowStep;
  // These buttons need a selected tag. Without one their row is left out and the rest moves up by
  // kRowStep.
  if (gTagPicker.selected >= 1) {
    AddTextButton(100, ChangeTags<&TagPicker::ClearTagOfObject>, x + 60, row, u"< CLEAR TAG >");
    AddTextButton(101, ChangeTags<&TagPicker::DeleteTag>, x + 170, row, u"< CLEAR ALL TAGS >");
    AddTextButton(102, ChangeTags<&TagPicker::RenameTag>, x + 310, row, u"< RENAME TAG >");
    row += kRowStep;
  }
  AddTextButton(kAddTagButton, PickOrAddTag, x + 60, row, u"< ADD NEW TAG >");

  SelectFont(FONT_HEADER);
  row += kRowStep;
  for (int tag = 1; tag < gEventTags.size(); ++tag) {
    const eventTag_s& entry = gEventTags[tag];
    // Tags of other kinds are skipped but keep their numbers, so a button's id follows the tag's
    // index and not its place in the list.
    if (entry.kind != gTagPicker.kind) continue;
    AddScrollTextButton(500 + tag, SetTagColumn, area.right - 70, row, u"set col").AltColor(TagColourBar(entry.colour));
    if (tag == gTagPicker.selected) AddScrollText(x, row, u">>");
    AddScrollTextButton(200 + tag, PickOrAddTag, x + 30, row, u"%s  [%d]", entry.name,
                        static_cast<int>(entry.members.size()));
    row += kRowStep;
  }
  SetScrollArea(kScrollVertical, x, y + 15, area.right, area.bottom);
}

Color TagColourBar(std::uint32_t colour) { return colour == 0 ? 0 : SetColourAlpha(colour, 0xff); }

void ToggleTagPicker() {
  gTagPicker.open = !gTagPicker.open;
  InvalidateWindow(gCurrentScreen);
}

}  // namespace qv
