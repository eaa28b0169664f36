// The terrain is painted in squares that are kept while they are near the view, so a frame only copies pixels and a
// scroll paints just the squares that it uncovers. A square remembers its tiles: after an invalidation it collects them
// again, and is painted again only if they differ.
#include "ui/map/terrain/terrain_batch.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "game/data/table.h"
#include "platform/canvas.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/terrain/terrain_tiles.h"
#include "ui/map/terrain/tile_order.h"
#include "ui/map/terrain/tile_set.h"
#include "ui/map/zoom.h"

namespace qv {
namespace {

using platform::Canvas;

constexpr int kSquareSide = 192;  // pixels

// By zoom level: how far up and left of its hex's place in the world a tile is drawn.
constexpr Array<Point, 7> kTileOffsets = {{{0, 0}, {12, 0}, {23, 3}, {0, 0}, {49, 5}, {61, 5}, {74, 7}}};

constexpr int FloorDivide(int value, int divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

// The squares lie in the plane of the whole map at the present zoom, in which a tile at `kZoomNear` has its own size.
int WorldToPlane(int length) { return FloorDivide(length * MapZoom(), kZoomNear); }
int PlaneToWorld(int length) { return FloorDivide(length * kZoomNear, MapZoom()); }

Point PlaneOriginOnScreen() {
  const Point window = MapOrigin();
  const Point offset = kTileOffsets.get(ZoomLevel());
  return {window.x + WorldToPlane(-gMapGrid.scrollX) - offset.x, window.y + WorldToPlane(-gMapGrid.scrollY) - offset.y};
}

// The hexes whose tiles may reach into a part of the plane; coast tiles do so from one hex further.
HexRect HexesReaching(const Rect& area) {
  const int width = gMapGrid.cellWidth;
  const int height = gMapGrid.cellHeight;
  return {.x0 = FloorDivide(PlaneToWorld(area.left) - kTileSide - width / 2, width) - 1,
          .y0 = FloorDivide(PlaneToWorld(area.top) - kTileSide, height) - 1,
          .x1 = FloorDivide(PlaneToWorld(area.right), width) + 1,
          .y1 = FloorDivide(PlaneToWorld(area.bottom), height) + 1};
}

class TerrainSquare {
 public:
  TerrainSquare(int column, int row)
      : area_(Rect::FromSize(column * kSquareSide, row * kSquareSide, kSquareSide, kSquareSide)) {}

  const Rect& Area() const { return area_; }
  void MarkStale() { stale_ = true; }

  void Draw(Canvas& screen, Point planeOrigin) {
    if (std::exchange(stale_, false)) RebuildVisibleTerrainBatch();
    screen.Copy(picture_, picture_.Bounds(), {planeOrigin.x + area_.left, planeOrigin.y + area_.top});
  }

 private:
  void RebuildVisibleTerrainBatch() {
    static std::vector<TerrainTile> tiles;
    BuildTerrainBatches(HexesReaching(area_), tiles);
    if (std::exchange(painted_, true) && tiles == tiles_) return;
    tiles_ = tiles;
    StackTerrainTiles(tiles);
    Paint(tiles);
  }

  void Paint(const std::vector<TerrainTile>& tiles) {
    Canvas canvas(picture_, Canvas::Surface::Opaque, {area_.left, area_.top});
    canvas.Fill(area_, kBlack);
    const int side = (kTileSide * MapZoom() + kZoomNear / 2) / kZoomNear;
    for (const TerrainTile& tile : tiles) {
      const Point corner{WorldToPlane(tile.worldX), WorldToPlane(tile.worldY)};
      if (Rect::FromSize(corner.x, corner.y, side, side).Intersection(area_).IsEmpty()) continue;
      const imageSlot_s* image = FindImage(tile.art);
      if (image == nullptr) continue;
      const Size size{(image->width * side + kTileSide / 2) / kTileSide,
                      (image->height * side + kTileSide / 2) / kTileSide};
      const platform::Texture& scaled = image->texture->Scaled(image->source, size, false);
      canvas.DrawSprite(scaled, scaled.Bounds(), corner, tile.colour);
    }
  }

  Rect area_;
  platform::Texture picture_{kSquareSide, kSquareSide};
  std::vector<TerrainTile> tiles_;  // as collected
  bool painted_ = false;
  bool stale_ = true;
};

struct TerrainPicture {
  std::map<std::pair<int, int>, TerrainSquare> squares;  // by column and row
  int zoom = 0;
};

TerrainPicture& Picture() {
  static TerrainPicture picture;
  return picture;
}

}  // namespace

void DrawTerrainMap() {
  if (MapZoom() < kZoomFarthest) return;
  EnsureTileDrawOrder();
  auto& [squares, zoom] = Picture();
  if (std::exchange(zoom, MapZoom()) != MapZoom()) squares.clear();
  if (squares.empty()) ChooseMissingDoubleRailTiles();

  const Rect window = MapClipRect();
  Canvas screen = CurrentCanvas(&window);
  const Point origin = PlaneOriginOnScreen();
  const Rect view = window.Moved(-origin.x, -origin.y);
  const Rect kept = view.Grown(kSquareSide, kSquareSide);
  std::erase_if(squares, [&](const auto& entry) { return entry.second.Area().Intersection(kept).IsEmpty(); });

  for (int row = FloorDivide(view.top, kSquareSide); row * kSquareSide < view.bottom; ++row) {
    for (int column = FloorDivide(view.left, kSquareSide); column * kSquareSide < view.right; ++column) {
      squares.try_emplace({column, row}, column, row).first->second.Draw(screen, origin);
    }
  }
}

void InvalidateTerrainBatches() {
  for (auto& [place, square] : Picture().squares) square.MarkStale();
}

void ClearTerrainTiles() { Picture().squares.clear(); }

}  // namespace qv
