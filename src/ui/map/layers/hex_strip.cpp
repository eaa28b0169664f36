// The strip of pictures that shows the equipment in the hex under the mouse.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/window.h"
#include "engine/gui/scoped_font.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "game/state/screen.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/image_ids.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/layers/map_layers.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kStripLeft = 300;
constexpr Size kSeat{60, 50};
constexpr int kLongestRow = 12;

struct StripLayout {
  int rows;
  int perRow;
  Point corner;
};

StripLayout LayOutStrip() {
  const int count = gHoverPictures.count;
  // Up to 12 pictures fit in one row. Beyond that 13 make 2 rows of 7, and 30 make 3 rows of 11:
  // the extra seat in each row takes the remainder of the division. The corner is set so that the
  // last row ends at the bottom of the screen.
  const int rows = count <= kLongestRow ? 1 : count / kLongestRow + 1;
  return {rows, count / rows + (rows > 1), {gDetailOffsetX + kStripLeft, ScreenHeight() - kSeat.height * rows}};
}

struct StripPicture {
  int category;
  int image;
  int count;
};

// That of the first element with this picture.
int CategoryOfPicture(int number) {
  for (const ElementId id : ElementIds()) {
    if (gGroundElements[id].sym == number && gGroundElements[id].type != 0) return GroundElementCategory(id);
  }
  return kCategoryNone;
}

// Number 0 is skipped in both lists. The sort is stable, so within a category the pictures keep
// the order of their numbers, with ground elements before aircraft, and do not change places from
// one drawing to the next.
std::vector<StripPicture> PicturesByCategory() {
  std::vector<StripPicture> pictures;
  for (int number = 1; number < gHoverPictures.ground.size(); ++number) {
    const int count = gHoverPictures.ground[number];
    if (count > 0) pictures.push_back({CategoryOfPicture(number), GroundElementImage(number), count});
  }
  for (int number = 1; number < gHoverPictures.aircraft.size(); ++number) {
    const int count = gHoverPictures.aircraft[number];
    if (count > 0) pictures.push_back({kCategoryNone, AircraftImage(number), count});
  }
  std::ranges::stable_sort(pictures, {}, &StripPicture::category);
  return pictures;
}

// Unlocks the strip, forgets its hex and asks for a redraw so that the old pictures go.
void ReleaseStrip() {
  gHoverPictureLock = false;
  gHoverPictureHex = {};
  gHoverStripDirty = gRedrawPending = true;
}

}  // namespace

void DrawHexStripFrame() {
  const Side side = std::abs(gHoverPictures.side);
  // Without a playing side there is no frame, and gHoverStripDirty stays as it was. The sign of
  // the stored side does not matter.
  if (!IsPlayingSide(side)) return;
  const auto [rows, perRow, corner] = LayOutStrip();
  DrawPopupFrameMargin(Rect::FromSize(corner.x, corner.y - 20, perRow * kSeat.width, rows * kSeat.height), 0, 0, side);
  gHoverStripDirty = false;
}

void DrawHexStripPictures() {
  if (gHoverPictures.count < 1) {
    // A lock on a strip with nothing in it is given up here, as it would otherwise hold an empty
    // strip in place.
    if (gHoverPictureLock) ReleaseStrip();
    return;
  }
  gHoverStripDirty = false;
  const ScopedFont font;
  SelectFont(FONT_SMALL);
  const auto [rows, perRow, corner] = LayOutStrip();
  for (int place = 0; const StripPicture& picture : PicturesByCategory()) {
    // The remainder gives the column and the quotient the row: with 7 in a row, place 8 stands in
    // column 1 of row 1, 60 pixels right of the corner and 50 below it.
    const int x = corner.x + place % perRow * kSeat.width;
    const int y = corner.y + place / perRow * kSeat.height;
    // The indent shrinks as the number gets longer, which keeps it roughly centred over its
    // picture: 7 starts at 20, 45 at 17 and 1200 at 9.
    const int indent = picture.count < 10 ? 20 : picture.count < 100 ? 17 : picture.count < 1000 ? 14 : 9;
    DrawTextClipped(x + indent, y + 5, nullptr, kWhite, u"%d", picture.count);
    DrawImage(-picture.image, x + 1, y - 25);
    ++place;
  }
}

}  // namespace qv
