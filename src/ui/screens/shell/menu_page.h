#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// The pages that open from the main menu or over a game: options, preferences and credits.

// For a build callback: places the page and adds its title and the button that leads back.
void BeginMenuPage(int window, std::u16string_view title, Side exitSide, std::u16string_view exitTooltip);
// Draws the page's picture, which is loaded under `imageId` when it is first needed.
void DrawMenuPage(int window, std::u16string_view file, int imageId);

}  // namespace qv
