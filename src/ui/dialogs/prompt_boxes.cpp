#include "ui/dialogs/prompt_boxes.h"

#include <algorithm>

#include "engine/dialogs/input_box.h"
#include "engine/gfx/draw.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/window_keys.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr Rect kFrame{0, 0, 473, 81};
constexpr Rect kQuestionLine{16, 10, 388, 28};
constexpr Rect kEditField{16, 33, 388, 60};

void PlaceButtons(EngDialog_c& box) {
  constexpr int kCancelImageId = 4970;
  constexpr int kOkImageId = 4975;
  constexpr int kImageIdsPerSide = 50;
  const int sideArt = kImageIdsPerSide * std::clamp<int>(gGame.side, kSideAxis, kSideSoviet);
  box.cancelButton = {kCancelImageId + sideArt, {426, 32}};
  box.okButton = {kOkImageId + sideArt, {395, 32}};
}

void DrawFrame(EngDialog_c& box, const Rect& bounds) {
  DrawPopupFrame(bounds, kSideNone, FrameGrowth::kNone);
  if (box.textRect) FillRect(*box.textRect, box.textBackground, &bounds);
}

}  // namespace

void BindInputBoxes() {
  gPromptBox.SetDialogWindow(kWindowPrompt);
  gSecondBox.SetDialogWindow(kWindowTextEntry);
  ResetPromptBoxLook();
}

void ResetPromptBoxLook() {
  gPromptBox.buildHook = PlaceButtons;
  gPromptBox.drawHook = DrawFrame;
  gPromptBox.noBackground = false;
  gPromptBox.multiLine = false;
  gPromptBox.maxLength = 0;
  CenterPromptBox();
}

void CenterPromptBox() { gPromptBox.CenterDialogOnRect(kFrame, kEditField, kQuestionLine); }

}  // namespace qv
