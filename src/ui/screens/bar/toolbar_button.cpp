/*
 * Builds a toolbar button from layers placed at one spot: a clickable base image, a pair of
 * frames, a tinted icon and an optional stripe. The look's state picks the artwork and the icon's
 * tint, while the base's four colours follow the side in play. The base's element is returned, so
 * that callers can chain a tooltip to it.
 */
#include "ui/screens/bar/toolbar_button.h"

#include <array>

#include "engine/gfx/images.h"
#include "game/data/game_record.h"

namespace qv {
namespace {

struct StateLook {
  int frame;
  int litFrame;
  Color iconTint;
};

constexpr StateLook LookOf(ToolbarState state) {
  switch (state) {
    case ToolbarState::On: return {2, 3, 0xFFE6B82C};
    case ToolbarState::Greyed: return {3, 3, 0xFF999999};
    default: return {0, 1, kWhite};
  }
}

// The frame is expected to be the newest part of the element at this position, so the state mask
// goes on the last part.
void AddFrame(int frame, int states, int x, int y) {
  if (const ElementRef button = AddImageToElementAt(kToolbarFrameImage + frame, x, y)) {
    button.Get()->parts.back().stateMask = states;
  }
}

}  // namespace

std::array<Color, 4> ToolbarButtonColors(bool functionKey) {
  const bool soviet = gGame.side == kSideSoviet;
  const Color keyColor = soviet ? GC_SOV_BUTTON_F_KEY : GC_AX_BUTTON_F_KEY;
  const Color rest = functionKey ? keyColor : GuiSideColor(soviet ? kSovietButtonColor : kAxisButtonColor);
  const Color lit = GuiSideColor(soviet ? kSovietButtonOverColor : kAxisButtonOverColor);
  return {rest, lit, lit, lit};
}

ElementRef AddToolbarButton(ToolbarIcon icon, int id, ClickHandler callback, int x, int y, const ToolbarLook& look) {
  constexpr int kStripeWidth = 48;
  constexpr int kStripeHeight = 4;
  constexpr int kStripeMiddle = 40;
  constexpr int kAtRest = 1 << kStateNormal;
  const StateLook state = LookOf(look.state);
  const ElementRef button =
      AddImageButtonColors(ImageSlotById(kToolbarBaseImage + state.frame), id, std::move(callback), x, y, 0, 0,
                           ToolbarButtonColors(look.functionKey));
  if (!button) return {};
  AddFrame(state.frame, kAtRest, x, y);
  // This mask is the complement of the one above, so the two frames are never shown together. A
  // greyed button uses frame 3 for both and keeps its look under the pointer.
  AddFrame(state.litFrame, kAllStates & ~kAtRest, x, y);
  AddImageToElementAt(ToolbarIconImage(icon), x, y, state.iconTint);
  if (look.stripe) {
    AddLine(x, y + kStripeMiddle, x + kStripeWidth, y + kStripeMiddle, GuiSideColor(*look.stripe), kStripeHeight);
  }
  return button;
}

}  // namespace qv
