// How an input box is built and drawn.
#include "engine/dialogs/character_layout.h"
#include "engine/dialogs/input_box.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/text/draw_text.h"

namespace qv {
namespace {

constexpr int kCursorWidth = 2;
constexpr char16_t kSecretCharacter = u'*';
// A single line stops three columns short of the field's right edge, so that its last character keeps clear of a
// frame drawn along the field.
constexpr int kFieldEdge = 3;

}  // namespace

void EngDialog_c::Build() {
  if (!HasFont()) {
    SetWindowStateQuiet(Window(), 0);
    return;
  }
  SelectFontIndex(font_);
  if (GetWindowGeometry(Window()).IsEmpty()) Place(ScreenRect());
  const Rect bounds = GetWindowGeometry(Window());
  ChooseMissingRects(bounds);

  if (!buttons_) buttons_ = std::make_unique<EngGui>();
  buttons_->Reset(Window(), bounds);
  const ScopedElementList target(*buttons_, {bounds.left, bounds.top});
  if (buildHook) buildHook(*this);
  AddButton(cancelButton, true);
  AddButton(okButton, false);
}

void EngDialog_c::ChooseMissingRects(const Rect& bounds) {
  const int lineHeight = TextHeight();
  if (!textRect) {
    textRect = Rect::FromSize(bounds.left + bounds.Width() / 8, bounds.top + (bounds.Height() - lineHeight - 2) / 2,
                              bounds.Width() / 4, lineHeight + 2);
  }
  if (!promptRect)
    promptRect = Rect::FromSize(textRect->left, textRect->top - lineHeight - 1, textRect->Width(), lineHeight);
}

void EngDialog_c::AddButton(const Button& button, bool cancels) {
  if (button.imageId <= 0) return;
  AddImageButton(
      button.imageId, kAutoId, [this, cancels] { Finish(cancels); }, button.position.x, button.position.y);
}

std::vector<Point> EngDialog_c::CharacterPositions() const {
  SelectFontIndex(font_);
  return LayOutCharacters(ShownText(), textRect.value_or(Rect{}), multiLine);
}

std::u16string EngDialog_c::ShownText() const {
  return secret ? std::u16string(editor_.text().size(), kSecretCharacter) : editor_.text();
}

void EngDialog_c::DrawBackground(const Rect& bounds) const {
  if (backgroundImage > 0) {
    DrawImage(backgroundImage, bounds.left, bounds.top, &bounds);
  } else if (!noBackground) {
    if (promptRect) FillRect(*promptRect, promptBackground, &bounds);
    if (textRect) FillRect(*textRect, textBackground, &bounds);
  }
}

void EngDialog_c::Draw() {
  const Rect bounds = GetWindowGeometry(Window());
  if (drawHook) {
    drawHook(*this, bounds);
  } else {
    DrawBackground(bounds);
  }

  const std::vector<Point> positions = CharacterPositions();
  if (promptRect) {
    DrawGuiText(promptRect->left, (promptRect->top + promptRect->bottom - TextHeight()) / 2, prompt_, &bounds,
                textColor);
  }
  // The text and the cursor stay inside the field: a text longer than it is cut at its edge rather than drawn over
  // the buttons beside it, and a single line ends with the last character that fits whole inside the frame.
  const Rect field = textRect ? textRect->Intersection(bounds) : bounds;
  const std::u16string text = ShownText();
  const std::size_t drawn = multiLine ? (maxLength > 0 ? maxLength : text.size())
                                      : CharactersEndingBefore(positions, field.right - kFieldEdge);
  DrawCharacters(std::u16string_view(text).substr(0, drawn), positions, field, textColor);
  if (cursorShown_) {
    const Point cursor = positions[editor_.cursor()];
    ShadeRect(Rect::FromSize(cursor.x, cursor.y, kCursorWidth, TextHeight()), cursorColor, &field);
  }
  if (buttons_) buttons_->Draw();
}

}  // namespace qv
