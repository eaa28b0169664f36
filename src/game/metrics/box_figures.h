#pragma once

#include <span>
#include <string_view>

namespace qv {

struct thBoxHistory_s;

// A line of the theatre box charts, and how it is read from a box's history.
struct BoxFigure {
  int line;
  std::u16string_view name;
  int (*of)(const thBoxHistory_s& record);
};

// In the order in which they are listed.
std::span<const BoxFigure> BoxFigures();

}  // namespace qv
