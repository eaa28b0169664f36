#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/files/game_folder.h"
#include "engine/gfx/geometry.h"

// The image table. An image is named by its slot, where 0 is none, or found by the id that its loader gave it.
// Every image is 32-bit ARGB. Slots that hold no image are ignored by every call.
namespace qv {

namespace platform {
class Texture;
}

struct imageSlot_s {
  int id = 0;
  int width = 0;
  int height = 0;
  Point origin;    // The point of the image that is placed at the draw position.
  Rect visible;    // The box of its visible pixels; empty until ImageSize measures it.
  Rect source;     // Where it lies in the texture.
  int parent = 0;  // The slot that a sub-image was cut from.
  std::shared_ptr<platform::Texture> texture;
};

// Pixels of a colour key become transparent. Magenta keys whether or not its alpha byte is written.
inline constexpr Color kNoColorKey = 0;
inline constexpr Color kMagentaKey = 0xFFFF00FF;
inline constexpr Color kWhiteKey = 0xFFFFFFFF;  // Matches nothing in art that has an alpha channel.

// Makes room for that many slots; returns ImageCount().
int InitImageTable(int capacity);
void FreeImageTable();
// One past the highest slot that has been used.
int ImageCount();
// The slot that the next image will get.
int AllocImageSlot();

// The first slot with that id; 0 when there is none, which the developer's list of missing art records.
int ImageSlotById(int id);
// The same for an id that may well be absent, such as a further cell of a sheet: a miss is not recorded.
int ProbeImageSlotById(int id);
// A slot as it is, or the slot of a negated id.
inline int ResolveImage(int slotOrNegatedId) {
  return slotOrNegatedId < 0 ? ImageSlotById(-slotOrNegatedId) : slotOrNegatedId;
}

// These take a slot or a negated id. Null, or 0, when there is no such image.
imageSlot_s* FindImage(int image);
int ImageWidth(int image);
int ImageHeight(int image);
// The extent from the image's corner to the right and bottom of its visible pixels.
Size ImageSize(int image);

// Loads a picture from the game folder, or by its whole path; returns its slot, or 0. With `reuse`, an image
// that already has the id is returned in its place.
int LoadImageFile(std::u16string_view fileName, int id, Color colorKey, bool reuse = false,
                  Folder folder = Folder::Art);
int LoadTextureFile(std::string_view path, Color colorKey, int id, bool reuse = false);

// Transparent images to write or draw into (see ScopedDrawTarget); 0 for an impossible size. A target image's
// texture is padded to powers of two.
int CreateTargetImage(int width, int height);
int CreateBlankTexture(int width, int height, int id = 0);

// A run of equal cells on a sprite sheet.
struct SheetCells {
  int cellWidth = 0;
  int cellHeight = 0;
  int count = 0;
  int x = 0;  // The first cell.
  int y = 0;
  int extent = 0;  // Where a row (or column) wraps; 0 is the sheet's edge. Negated: keep the cut-off last cell.
  int firstId = 0;
  int gapX = 0;
  int gapY = 0;
  int restart = 0;  // The x of each later row's (the y of each later column's) first cell.
};

// Cut sub-images with consecutive ids, row by row or column by column; return how many were made.
int SliceImage(int parent, const SheetCells& cells);
int SliceImageColumns(int parent, const SheetCells& cells);

// Frees the slot and the sub-images cut from it.
void FreeImageSlot(int slot);
inline void FreeImage(int slot) { FreeImageSlot(slot); }

// Nothing, or false, outside the image.
std::optional<Color> ReadImagePixel(int slot, int column, int row);
bool WriteImagePixel(int slot, int column, int row, Color color);

// Copies pixels unchanged, as many as both rectangles and both images hold. A null rectangle is the whole image.
bool CopyImagePixels(int sourceSlot, int targetSlot, const Rect* sourceRect, const Rect* targetRect);

}  // namespace qv
