#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/data/table.h"

namespace qv {

// A message from one player of a server game to the other.
struct serverMessage_s {
  std::int64_t time = 0;  // seconds since 1970
  std::u16string author;
  std::u16string text;
  std::array<std::u16string, 2> spareTexts;
  std::int32_t turn = 0;  // 0 for a message written in a challenge
  std::uint8_t flag = 0;

  friend bool operator==(const serverMessage_s&, const serverMessage_s&) = default;
};

// The messages of the game in play, oldest first.
extern Vector<serverMessage_s> gServerMessages;

}  // namespace qv
