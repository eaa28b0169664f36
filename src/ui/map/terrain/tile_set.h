#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int kTileSide = 72;
inline constexpr int kTileVariants = 6;
inline constexpr int kLastTileIndex = 999;

// The numbered sheets of one kind of tile, such as "COAST/COAST2_001.tga" and on. Each sheet holds the six variants of
// a tile side by side, and only those that are asked for are kept.
class TileSet {
 public:
  constexpr TileSet() = default;
  // The stem is a path below the tiles' folder; a direction is appended to it.
  constexpr TileSet(const char16_t* stem, int direction = -1) : stem_(stem), direction_(direction) {}

  // The tile's slot, or 0 if there is no such tile. One that nobody foresaw is loaded now.
  int Tile(int variant, int index) {
    if (!IsTile(variant, index)) return 0;
    if (index >= std::ssize(sheets_) || (sheets_[index].tried >> variant & 1) == 0) LoadSheet(index, 1 << variant);
    return sheets_[index].slots[variant];
  }
  // This loads nothing.
  int LoadedTile(int variant, int index) const;

  // Notes a tile for LoadWanted, which reads each sheet once.
  void Want(int variant, int index);
  void LoadWanted();
  // Every variant of every sheet in the folder.
  void LoadAll();

  void Free();
  // For when the images are gone already.
  void Forget() { sheets_.clear(); }

 private:
  struct Sheet {
    std::array<int, kTileVariants> slots{};
    std::uint8_t wanted = 0;  // a bit for each variant
    std::uint8_t tried = 0;
  };

  static constexpr bool IsTile(int variant, int index) {
    return variant >= 0 && variant < kTileVariants && index >= 1 && index <= kLastTileIndex;
  }
  // The path of a sheet up to its number.
  std::u16string Prefix() const;
  Sheet& SheetAt(int index);
  void LoadSheet(int index, int variants);

  std::u16string_view stem_;
  int direction_ = -1;
  std::vector<Sheet> sheets_;  // by index
};

}  // namespace qv
