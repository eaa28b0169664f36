#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// The pages that open from the main menu or over a game: options, preferences and credits.

// For a build callback: places the page and adds the button that leads back. Each page adds its own title, since
// the pages do not place their titles alike.
void BeginMenuPage(int window, Side exitSide, std::u16string_view exitTooltip);
// Draws the page's picture, which is loaded under `imageId` when it is first needed.
void DrawMenuPage(int window, std::u16string_view file, int imageId);

}  // namespace qv
