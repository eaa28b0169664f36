/*
 * Holds every image in one table of slots, and loads, creates, cuts, measures and copies them.
 * Loaders and creators end in ImageTable::Add, which picks the slot and lists it by id and by
 * parent; the other calls find the record again through Find. A sub-image has its own record but
 * shares its sheet's texture, so its source rectangle turns image coordinates into texture
 * coordinates. Freeing a sheet frees its sub-images too, and the texture goes with its last owner.
 */
#include "engine/gfx/images.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <set>
#include <unordered_map>

#include "engine/gfx/missing_art.h"
#include "platform/canvas.h"
#include "platform/files/files.h"

namespace qv {
namespace {

using platform::Texture;

constexpr int kLargestImageSide = 16'384;

class ImageTable {
 public:
  int Count() const { return int(slots_.size()); }
  // The lowest free slot is used first. The slot is not reserved: until an image is added or
  // freed, each call gives the same answer.
  int NextSlot() const { return freeSlots_.empty() ? Count() : *freeSlots_.begin(); }
  void Reserve(int capacity) { slotsById_.reserve(std::max(capacity, 0)); }

  imageSlot_s* Find(int slot) { return slot > 0 && slot < Count() && slots_[slot].texture ? &slots_[slot] : nullptr; }

  int SlotById(int id) const {
    const auto found = slotsById_.find(id);
    // The set is ordered, so this is the lowest slot with the id. It cannot be empty, because
    // Unlist removes a set along with its last slot.
    return found != slotsById_.end() ? *found->second.begin() : 0;
  }

  int Add(imageSlot_s image) {
    const int slot = NextSlot();
    // A slot that was not on the free list is the one just past the end, so the table must grow by
    // one record to hold it.
    if (freeSlots_.erase(slot) == 0) slots_.emplace_back();
    // Images without a positive id are not listed and can be reached only by their slot.
    if (image.id > 0) {
      slotsById_[image.id].insert(slot);
      NoteLoadedImageId(image.id);
    }
    if (image.parent > 0) subImages_[image.parent].insert(slot);
    slots_[slot] = std::move(image);
    return slot;
  }

  void Free(int slot) {
    imageSlot_s* image = Find(slot);
    if (image == nullptr) return;
    // Both lists are updated before the record is cleared, since its id and parent are the keys to
    // them.
    Unlist(slotsById_, image->id, slot);
    Unlist(subImages_, image->parent, slot);
    *image = {};
    freeSlots_.insert(slot);
    // The set is taken out of the map before the loop. Each nested Free would otherwise erase its
    // slot from the very set that is being walked.
    if (const auto cut = subImages_.extract(slot)) {
      for (const int subImage : cut.mapped()) Free(subImage);
    }
  }

 private:
  using SlotIndex = std::unordered_map<int, std::set<int>>;

  static void Unlist(SlotIndex& index, int key, int slot) {
    const auto found = index.find(key);
    if (found == index.end()) return;
    found->second.erase(slot);
    if (found->second.empty()) index.erase(found);
  }

  std::deque<imageSlot_s> slots_{1};  // Slot 0 stays empty. A deque, so that growing moves no record.
  std::set<int> freeSlots_;
  SlotIndex slotsById_;
  SlotIndex subImages_;  // By parent.
};

ImageTable& Images() {
  static ImageTable table;
  return table;
}

Rect BoundsOf(const imageSlot_s& image) { return {0, 0, image.width, image.height}; }

int AddWholeImage(int id, Size size, std::shared_ptr<Texture> texture) {
  return Images().Add({.id = id,
                       .width = size.width,
                       .height = size.height,
                       .source = {0, 0, size.width, size.height},
                       .texture = std::move(texture)});
}

bool IsPossibleSize(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestImageSide && height <= kLargestImageSide;
}

void ApplyColorKey(platform::DecodedImage& image, Color key) {
  if (key == kNoColorKey || (key == kWhiteKey && image.hasAlphaChannel)) return;
  // A key written without alpha is matched as opaque: 0x00FF00FF becomes 0xFFFF00FF. Pixels must
  // equal the key exactly, alpha included.
  const Color keyed = AlphaOf(key) == 0 ? SetColourAlpha(key, 0xFF) : key;
  Texture& texture = *image.texture;
  for (int y = 0; y < texture.Height(); ++y) {
    Color* row = texture.MutableRow(y);
    std::replace(row, row + texture.Width(), keyed, kTransparent);
  }
}

Rect MeasureVisibleBox(const imageSlot_s& image) {
  // Starts inside out, so that the first visible pixel sets all four sides. Right and bottom are
  // exclusive, hence the + 1.
  Rect box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    const Color* row = image.texture->Row(image.source.top + y) + image.source.left;
    for (int x = 0; x < image.width; ++x) {
      if (AlphaOf(row[x]) == 0) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    }
  }
  return box.IsEmpty() ? Rect::FromSize(image.width, image.height, 1, 1) : box;
}

bool CutSubImage(int parent, const Rect& cell, int id) {
  const imageSlot_s* sheet = Images().Find(parent);
  // Only a whole image can be cut, and the cell must lie fully inside it. Sub-images are therefore
  // one level deep, and a cell's position on the sheet is also its position in the texture.
  if (sheet == nullptr || sheet->parent != 0 || cell.IsEmpty() || cell.Intersection(BoundsOf(*sheet)) != cell) {
    return false;
  }
  Images().Add({.id = id,
                .width = cell.Width(),
                .height = cell.Height(),
                .source = cell,
                .parent = parent,
                .texture = sheet->texture});
  return true;
}

// Cuts row by row. With `transposed`, x and y of the cells stand for the sheet's y and x, which makes that columns.
int SliceRows(int parent, const SheetCells& cells, int sheetWidth, bool transposed) {
  const int limit = cells.extent != 0 ? std::abs(cells.extent) : sheetWidth;
  Point at{cells.x, cells.y};
  int made = 0;
  for (int i = 0; i < cells.count; ++i) {
    // Only the right side is cut to the limit. A cell that reaches past the sheet's bottom is
    // refused by CutSubImage.
    const Rect cell{at.x, at.y, std::min(at.x + cells.cellWidth, limit), at.y + cells.cellHeight};
    const Rect onSheet = transposed ? Rect{cell.top, cell.left, cell.bottom, cell.right} : cell;
    // The id moves on only when a cell was made, so refused cells leave no gap in the ids.
    if (CutSubImage(parent, onSheet, cells.firstId + made)) ++made;
    at.x += cells.cellWidth + cells.gapX;
    // With cells 40 wide, no gap and an extent of 100, the row ends after two, as a third would
    // reach 120. With -100 the third is kept as 80 to 100, and the row ends because the next
    // start, 120, is past the limit.
    const bool rowIsFull = cells.extent < 0 ? at.x >= limit : at.x + cells.cellWidth > limit;
    if (rowIsFull) at = {cells.restart, cell.bottom + cells.gapY};
  }
  return made;
}

}  // namespace

int InitImageTable(int capacity) {
  Images().Reserve(capacity);
  return ImageCount();
}

void FreeImageTable() { Images() = {}; }
int ImageCount() { return Images().Count(); }
int AllocImageSlot() { return Images().NextSlot(); }
int ImageSlotById(int id) {
  const int slot = Images().SlotById(id);
  if (slot == 0) NoteMissingImageId(id);
  return slot;
}

int ProbeImageSlotById(int id) { return Images().SlotById(id); }
imageSlot_s* FindImage(int image) { return Images().Find(ResolveImage(image)); }

int ImageWidth(int image) {
  const imageSlot_s* found = FindImage(image);
  return found != nullptr ? found->width : 0;
}

int ImageHeight(int image) {
  const imageSlot_s* found = FindImage(image);
  return found != nullptr ? found->height : 0;
}

Size ImageSize(int image) {
  imageSlot_s* found = FindImage(image);
  if (found == nullptr) return {};
  // Measured on the first call and then kept in the record.
  if (found->visible.IsEmpty()) found->visible = MeasureVisibleBox(*found);
  return {found->visible.right, found->visible.bottom};
}

int LoadImageFile(std::u16string_view fileName, int id, Color colorKey, bool reuse, Folder folder) {
  return LoadTextureFile(MakePath(folder, fileName), colorKey, id, reuse);
}

int LoadTextureFile(std::string_view path, Color colorKey, int id, bool reuse) {
  // A reused image comes back as it is, without decoding the file or applying this call's colour
  // key.
  if (const int loaded = reuse ? Images().SlotById(id) : 0; loaded != 0) return loaded;
  platform::DecodedImage image = platform::DecodeImageFile(platform::ResolvePath(path));
  if (!image.texture) {
    NoteMissingImageFile(path);
    return 0;
  }
  ApplyColorKey(image, colorKey);
  // Read before the call below, since that moves the texture away and the order in which arguments
  // are evaluated is not fixed.
  const Size size{image.texture->Width(), image.texture->Height()};
  return AddWholeImage(id, size, std::move(image.texture));
}

int CreateTargetImage(int width, int height) {
  if (!IsPossibleSize(width, height)) return 0;
  // Only the texture is padded; the image keeps the size asked for. A width of 100 gets a texture
  // 128 wide. The largest side is itself a power of two, so padding never exceeds it.
  const auto padded = [](int length) { return int(std::bit_ceil(unsigned(length))); };
  return AddWholeImage(0, {width, height}, std::make_shared<Texture>(padded(width), padded(height)));
}

int CreateBlankTexture(int width, int height, int id) {
  if (!IsPossibleSize(width, height)) return 0;
  return AddWholeImage(id, {width, height}, std::make_shared<Texture>(width, height));
}

int SliceImage(int parent, const SheetCells& cells) { return SliceRows(parent, cells, ImageWidth(parent), false); }

int SliceImageColumns(int parent, const SheetCells& cells) {
  // Sizes, starts and gaps change axes. The extent and restart do not, because they already run
  // along the column.
  SheetCells transposed = cells;
  std::swap(transposed.cellWidth, transposed.cellHeight);
  std::swap(transposed.x, transposed.y);
  std::swap(transposed.gapX, transposed.gapY);
  return SliceRows(parent, transposed, ImageHeight(parent), true);
}

void FreeImageSlot(int slot) { Images().Free(slot); }

std::optional<Color> ReadImagePixel(int slot, int column, int row) {
  const imageSlot_s* image = Images().Find(slot);
  // Checked against the image and not the texture, which keeps a sub-image from reading its
  // neighbours on the sheet.
  if (image == nullptr || !BoundsOf(*image).Contains(column, row)) return std::nullopt;
  return image->texture->Pixel(image->source.left + column, image->source.top + row);
}

bool WriteImagePixel(int slot, int column, int row, Color color) {
  const imageSlot_s* image = Images().Find(slot);
  if (image == nullptr || !BoundsOf(*image).Contains(column, row)) return false;
  // The texture is shared, so writing to a sub-image also changes its sheet, and the other way
  // round.
  image->texture->SetPixel(image->source.left + column, image->source.top + row, color);
  return true;
}

bool CopyImagePixels(int sourceSlot, int targetSlot, const Rect* sourceRect, const Rect* targetRect) {
  const imageSlot_s* source = Images().Find(sourceSlot);
  const imageSlot_s* target = Images().Find(targetSlot);
  if (source == nullptr || target == nullptr) return false;
  const auto inTexture = [](const imageSlot_s& image, const Rect* part) {
    return part != nullptr ? part->Moved(image.source.left, image.source.top) : image.source;
  };
  const Rect from = inTexture(*source, sourceRect);
  const Rect to = inTexture(*target, targetRect);
  // What the source lacks is cut off here, and the copy's start moves by the same amount: a
  // rectangle that begins 5 pixels left of the image is drawn 5 pixels further right. Clipping to
  // the target's own area keeps a sub-image's neighbours untouched.
  const Rect held = from.Intersection(source->source);
  platform::Canvas(*target->texture, platform::Canvas::Surface::Translucent)
      .Clipped(to.Intersection(target->source))
      .Copy(*source->texture, held, {to.left + held.left - from.left, to.top + held.top - from.top});
  return true;
}

}  // namespace qv
