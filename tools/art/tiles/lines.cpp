#include "art/content.h"
#include "art/families.h"
#include "art/output.h"
#include "art/paint/canvas.h"

namespace qv::art {

void DrawHexGrid() {
  Canvas tile(72, 72);
  tile.Path("M61 19.33V52.67L36 69.33 11 52.67").Stroke(Tone("grid"), 1);
  Save(tile, "Tiles/HexB_1.tga");
}

}  // namespace qv::art
