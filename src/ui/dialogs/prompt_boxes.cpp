#include "ui/dialogs/prompt_boxes.h"

#include <algorithm>

#include "engine/dialogs/input_box.h"
#include "engine/gfx/draw.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr Rect kFrame{0, 0, 473, 81};
constexpr Rect kQuestionLine{16, 10, 388, 28};
constexpr Rect kEditField{16, 33, 388, 60};
constexpr int kFrameInset = 11;
// The entry field's frame stands this far outside the field: the typed line begins one column inside the field, and
// the frame's corner marks are two columns thick.
constexpr int kEditFieldFrameGap = 2;
constexpr Color kEditFieldShade = 0x44000000;

void InitPromptBox(EngDialog_c& box) {
  const Side side = std::min<Side>(gGame.side, kSideSoviet);
  box.cancelButton = {ExitImage(side), {426, 32}};
  box.okButton = {ConfirmImage(side), {395, 32}};
}

void DrawPromptFrame(EngDialog_c& box, const Rect& bounds) {
  DrawPopupFrame(bounds.Grown(-kFrameInset, -kFrameInset));
  if (!box.textRect) return;
  const Rect framed = box.textRect->Grown(kEditFieldFrameGap, kEditFieldFrameGap);
  DrawPopupFrame(framed, kSideNone, FrameGrowth::None);
  ShadeRect(framed, kEditFieldShade);
}

}  // namespace

void BindInputBoxes() {
  gPromptBox.SetDialogWindow(kWindowPrompt);
  gSecondBox.SetDialogWindow(kWindowTextEntry);
  ResetPromptBoxLook();
}

void ResetPromptBoxLook() {
  gPromptBox.buildHook = InitPromptBox;
  gPromptBox.drawHook = DrawPromptFrame;
  gPromptBox.noBackground = false;
  gPromptBox.multiLine = false;
  gPromptBox.maxLength = 0;
  CenterPromptBox();
}

void CenterPromptBox() { gPromptBox.CenterDialogOnRect(kFrame, kEditField, kQuestionLine); }

}  // namespace qv
