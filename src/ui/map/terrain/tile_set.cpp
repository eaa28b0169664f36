/*
 * Cuts numbered sheets into single textures and keeps them by index and variant. All loading ends
 * in LoadSheet, whose tried bits let a variant be sought only once until the set is freed or
 * forgotten. Entry 0 of the sheets stays unused, as valid indices start at 1.
 */
#include "ui/map/terrain/tile_set.h"

#include "engine/files/game_folder.h"
#include "engine/gfx/images.h"
#include "engine/text/format.h"
#include "engine/text/parse.h"
#include "platform/files/files.h"
#include "ui/map/art/art_sheet.h"

namespace qv {
namespace {

constexpr int kAllVariants = (1 << kTileVariants) - 1;

int CopyCell(int sheet, int variant) {
  // Variant 2 is cut from x 144, which is 2 * 72.
  const Rect cell = Rect::FromSize(variant * kTileSide, 0, kTileSide, kTileSide);
  const int tile = CreateBlankTexture(kTileSide, kTileSide);
  CopyImagePixels(sheet, tile, &cell, nullptr);
  return tile;
}

}  // namespace

int TileSet::LoadedTile(int variant, int index) const {
  return IsTile(variant, index) && index < std::ssize(sheets_) ? sheets_[index].slots[variant] : 0;
}

void TileSet::Want(int variant, int index) {
  if (IsTile(variant, index)) SheetAt(index).wanted |= 1 << variant;
}

void TileSet::LoadWanted() {
  for (int index = 1; index < std::ssize(sheets_); ++index) LoadSheet(index, sheets_[index].wanted);
}

void TileSet::LoadAll() {
  const std::u16string prefix = Prefix();
  // For the coast in direction 2 the name is "COAST2_", so a file "COAST2_007.tga" leaves the part
  // with 007, and index 7.
  const std::size_t nameStart = prefix.rfind(u'/') + 1;
  const std::u16string name = prefix.substr(nameStart);
  const std::string folder = MakePath(Folder::Art, prefix.substr(0, nameStart));
  for (const platform::FolderEntry& file : platform::ListFolder(folder, ToUtf8(name) + "*.tga")) {
    const int index = ParseInteger(FromUtf8(file.name).substr(name.size()));
    if (IsTile(0, index)) LoadSheet(index, kAllVariants);
  }
}

void TileSet::Free() {
  for (const Sheet& sheet : sheets_) {
    for (const int slot : sheet.slots) FreeImageSlot(slot);
  }
  Forget();
}

std::u16string TileSet::Prefix() const {
  return direction_ < 0 ? Format(u"//Tiles//%s_", stem_) : Format(u"//Tiles//%s%d_", stem_, direction_);
}

// Growing the vector can move the sheets, so a reference from an earlier call does not outlast
// this one.
TileSet::Sheet& TileSet::SheetAt(int index) {
  if (index >= std::ssize(sheets_)) sheets_.resize(index + 1);
  return sheets_[index];
}

void TileSet::LoadSheet(int index, int variants) {
  Sheet& sheet = SheetAt(index);
  // With bits 101 asked for and 001 tried, only 100 is left to load.
  variants &= ~sheet.tried;
  if (variants == 0) return;
  // The mark is set before the file is read, so a missing sheet is not looked for at every
  // drawing.
  sheet.tried |= variants;

  const int picture = LoadArt(Format(u"%s%3.3d.tga", Prefix(), index));
  if (picture == 0) return;
  for (int variant = 0; variant < kTileVariants; ++variant) {
    if ((variants >> variant & 1) != 0) sheet.slots[variant] = CopyCell(picture, variant);
  }
  // The cells are copies, so the sheet itself can go.
  FreeImageSlot(picture);
}

}  // namespace qv
