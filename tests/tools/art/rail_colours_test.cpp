#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "art/content.h"
#include "support/contrast.h"

namespace qv::art {
namespace {

Color Opaque(Colour colour) {
  const auto channel = [](double value) { return static_cast<Color>(std::lround(value * 255)); };
  return 0xFF000000 | channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
}

// The ink of the location name styles (ids 1 to 4: heavy urban to town), as AARRGGBB.
std::vector<std::pair<std::string, Color>> PlaceNameInks() {
  std::vector<std::pair<std::string, Color>> inks;
  for (const std::string& line : ReadContentLines("map/label_styles.txt")) {
    std::istringstream row(line);
    std::string id, name, colour;
    std::getline(row, id, '|');
    std::getline(row, name, '|');
    std::getline(row, colour, '|');
    const int style = std::atoi(id.c_str());
    if (style < 1 || style > 4) continue;
    name = name.substr(name.find_first_not_of(' '), name.find_last_not_of(' ') - name.find_first_not_of(' ') + 1);
    inks.emplace_back(name, static_cast<Color>(std::stoul(colour, nullptr, 16)));
  }
  return inks;
}

// A railway under a place name must not read as a stroke of its letters.
TEST(RailColours, EveryRailColourStandsApartFromThePlaceNamesInk) {
  OpenContent(QUORVANE_CONTENT);
  const auto inks = PlaceNameInks();
  ASSERT_EQ(inks.size(), 4U);
  for (int use = 0; use < 6; ++use) {
    const Color rail = Opaque(Tone("rail", use));
    for (const auto& [style, ink] : inks) {
      EXPECT_GE(ContrastRatio(rail, ink), 2.0) << "rail colour " << use << " under " << style;
    }
  }
}

}  // namespace
}  // namespace qv::art
