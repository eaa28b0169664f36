#pragma once

#include <array>
#include <optional>

#include "engine/gui/builders.h"
#include "engine/gui/click_handler.h"
#include "engine/theme/gui_colors.h"
#include "ui/image_ids.h"

namespace qv {

enum class ToolbarState { Plain, On, Greyed };

struct ToolbarLook {
  ToolbarState state = ToolbarState::Plain;
  std::optional<SideColor> stripe{};  // the colour under the button
  bool functionKey = false;           // an air directive type, in its own colour
};

// The base art's colours at rest, under the pointer, pressed, and both, for the side in play.
std::array<Color, 4> ToolbarButtonColors(bool functionKey);
// Adds a button of the top bar's kind to the panel being built, and answers the element that takes the click.
ElementRef AddToolbarButton(ToolbarIcon icon, int id, ClickHandler callback, int x, int y, const ToolbarLook& look);

}  // namespace qv
