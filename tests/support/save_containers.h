#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "game/save/block_list.h"

// Containers made by hand, and comparisons of whole games.

namespace qv {

struct TestBlock {
  int number;
  std::vector<std::uint8_t> data;

  TestBlock(int block, std::size_t zeros) : number(block), data(zeros) {}
  // The block as the running game would save it.
  explicit TestBlock(int block);

  template <class T>
  TestBlock& Put(std::size_t offset, const T& value) {
    std::memcpy(&data.at(offset + sizeof value - 1) - (sizeof value - 1), &value, sizeof value);
    return *this;
  }
};

// A plain container of that version, for ReadGameContainer.
std::vector<std::uint8_t> MakeContainer(int version, const std::vector<TestBlock>& blocks);

// The stored bytes of the running game's blocks.
std::vector<TestBlock> SnapshotBlocks(SaveBlockList blocks = kFullSaveBlocks);
// The numbers of the blocks that the running game would now store differently.
std::vector<int> ChangedBlocks(const std::vector<TestBlock>& snapshot);

// Gives every table and list some contents that a load leaves as they are.
void FillEveryBlock();

}  // namespace qv
