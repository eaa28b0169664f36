/*
 * Keeps the fields in one registry and edits one at a time through a single input dialog. A click
 * commits and ends the edit in progress, marks the field it hits as active and enters a loop that
 * blocks while the dialog runs. A click handled during that run comes back into the same click
 * function, which closes the dialog and leaves the next field to the loop outside. Ending an edit
 * does not store its text, so a commit has to come first.
 */
#include "engine/dialogs/text_fields.h"

#include <algorithm>
#include <deque>

#include "engine/dialogs/character_layout.h"
#include "engine/dialogs/input_box.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/cursor.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/input_pump.h"

namespace qv {
namespace {

// Shared with the second input box.
constexpr int kEditWindowKey = 'x';

struct TextFields {
  // A deque, because adding at its end leaves references to the older fields valid; callers and
  // the active pointer hold on to them.
  std::deque<TextField> fields;
  TextField* active = nullptr;
  bool switched = false;  // another field became active while the dialog ran
  EngDialog_c dialog;
};

TextFields& Registry() {
  static TextFields registry;
  return registry;
}

bool Touches(const Rect& rect, int x, int y) {
  return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

std::u16string_view ShownText(const TextField& field) {
  // A negative limit counts as 0; converted to an unsigned length it would let the whole text
  // through.
  return std::u16string_view(field.text).substr(0, std::max(field.maxLength, 0));
}

void EndEdit() {
  TextFields& registry = Registry();
  if (registry.active != nullptr) registry.active->editing = false;
  registry.active = nullptr;
  if (registry.dialog.IsRunning()) registry.dialog.Close(true);
}

void PrepareDialog(EngDialog_c& dialog, const TextField& field) {
  dialog.SetDialogWindow(kEditWindowKey);
  dialog.SetFont(field.font);
  dialog.multiLine = true;
  dialog.noBackground = true;
  dialog.maxLength = field.maxLength;
  dialog.Place(field.editRect, field.idleRect);  // the typed text stays where the field's text stands
}

// A click on another field ends the run with that field active, so the loop goes on to edit it.
void EditActiveField() {
  TextFields& registry = Registry();
  // A click during the run gets here again, and the outer loop takes over the new field.
  if (registry.dialog.IsRunning()) return;
  while (const TextField* field = registry.active) {
    PrepareDialog(registry.dialog, *field);
    // The click that led here set this too; left standing, it would make the loop edit the same
    // field again instead of committing.
    registry.switched = false;
    registry.dialog.Run({}, ShownText(*field));
    if (registry.switched) continue;
    CommitActiveTextField(true);
    EndEdit();
  }
}

}  // namespace

TextField& AddTextField(const Rect& rect, std::u16string_view text) {
  TextField& field = Registry().fields.emplace_back();
  field.text = text;
  field.editRect = rect;
  if (gCurrentPanel != nullptr) {
    field.editRect = rect.Moved(gCurrentPanel->x, gCurrentPanel->y);
    field.window = gCurrentPanel->window;
    field.key = gCurrentPanel->key;
  }
  field.idleRect = field.editRect;
  return field;
}

void CloseAllTextFields() {
  EndEdit();
  Registry().fields.clear();
}

void CommitTextField(TextField& field, std::u16string text, bool invalidate) {
  if (!field.editing) return;
  // Cleared before the callback, so that a commit reached from within it finds nothing to do.
  field.editing = false;
  // Pasting can pass the limit that typing keeps to.
  text.resize(std::min<std::size_t>(text.size(), std::max(field.maxLength, 0)));

  // The callback may rebuild the panel, which destroys the field.
  const int panelKey = field.key;
  // Called through a copy, since the field's own function could be destroyed while it runs.
  if (const auto callback = field.callback) {
    callback(text);
  } else {
    field.text = std::move(text);
  }
  if (invalidate) InvalidateWindow(panelKey);
}

void CommitActiveTextField(bool invalidate) {
  TextFields& registry = Registry();
  if (registry.active != nullptr) CommitTextField(*registry.active, registry.dialog.Text(), invalidate);
}

void DrawTextFields(int window) {
  for (TextField& field : Registry().fields) {
    if (field.window != window) continue;
    // The hook runs before the check below, so it is called for a field being edited too.
    if (field.drawHook) field.drawHook(field);
    if (field.editing) continue;

    SelectFont(field.font);
    const std::u16string_view text = ShownText(field);
    DrawCharacters(text, LayOutCharacters(text, field.idleRect, true), field.idleRect, field.color);
    if (!field.hoverText.empty() && Touches(field.idleRect, gInput.pointer.x, gInput.pointer.y)) {
      gHoverText = field.hoverText;
    }
  }
}

int TextFieldHover(int window, int x, int y) {
  int result = kInputPassedOn;
  for (TextField& field : Registry().fields) {
    if (field.window != window) continue;
    const bool hovered = Touches(field.editing ? field.editRect : field.idleRect, x, y);
    field.color = hovered ? field.hoverColor : field.normalColor;
    if (!hovered) continue;
    SetCursorShape(Cursor::IBeam, true);
    result = kInputHandled;
  }
  return result;
}

int TextFieldClick(int window, int x, int y) {
  if (!gInput.mapClickPending) return kInputHandled;
  CommitActiveTextField(true);
  EndEdit();

  TextFields& registry = Registry();
  for (TextField& field : registry.fields) {
    // Without a break, the field added last wins where rectangles overlap; the right and bottom
    // edges count as inside.
    if (field.window == window && !field.disabled && Touches(field.editRect, x, y)) registry.active = &field;
  }
  if (registry.active != nullptr) {
    registry.active->editing = true;
    registry.switched = true;
    PumpMessages();
    EditActiveField();
  }
  return kInputHandled;
}

}  // namespace qv
