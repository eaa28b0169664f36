#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/gfx/geometry.h"

// Editable texts in a panel: a click opens an input box over one. All fields vanish whenever any panel is built,
// opened or hidden, so a panel adds its own in its build callback.
namespace qv {

struct TextField {
  std::u16string text;
  std::u16string hoverText;
  Rect editRect;  // on the screen; takes the clicks
  Rect idleRect;  // where its text is drawn, also while it is being edited
  int window = 0;
  int key = 0;
  int font = 0;
  Color color = kWhite;  // of the next drawing
  Color normalColor = kWhite;
  Color hoverColor = kWhite;
  int maxLength = 256;
  bool editing = false;
  bool disabled = false;
  std::function<void(const std::u16string&)> callback;  // takes the edited text, which is then not stored
  std::function<void(TextField&)> drawHook;
};

// Adds a field to the current panel; the rectangle is relative to the panel. The reference lasts as long as the field.
TextField& AddTextField(const Rect& rect, std::u16string_view text);

// Ends any edit without keeping it, and removes all fields.
void CloseAllTextFields();
// Hands the text to a field that is being edited, and ends its editing.
void CommitTextField(TextField& field, std::u16string text, bool invalidate);
// The same for the field being edited, if there is one, with what has been typed so far.
void CommitActiveTextField(bool invalidate);

// What a panel does with its fields. The hover returns 0 over a field and otherwise 1; the click returns 0.
void DrawTextFields(int window);
int TextFieldHover(int window, int x, int y);
int TextFieldClick(int window, int x, int y);

}  // namespace qv
