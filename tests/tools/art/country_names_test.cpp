#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "art/content.h"
#include "support/contrast.h"

namespace qv::art {
namespace {

Color Opaque(Colour colour) {
  const auto channel = [](double value) { return static_cast<Color>(std::lround(value * 255)); };
  return 0xFF000000 | channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
}

// A shade of AARRGGBB laid over an opaque ground.
Color Over(Color shade, Color ground) {
  const double alpha = (shade >> 24) / 255.0;
  const auto channel = [&](int shift) {
    return static_cast<Color>(std::lround(alpha * (shade >> shift & 255) + (1 - alpha) * (ground >> shift & 255)));
  };
  return 0xFF000000 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// The ink of each label style, by name, as AARRGGBB.
std::map<std::string, Color> LabelInks() {
  std::map<std::string, Color> inks;
  for (const std::string& line : ReadContentLines("map/label_styles.txt")) {
    std::istringstream row(line);
    std::string id, name, colour;
    std::getline(row, id, '|');
    std::getline(row, name, '|');
    std::getline(row, colour, '|');
    if (std::atoi(id.c_str()) < 1) continue;
    name = name.substr(name.find_first_not_of(' '), name.find_last_not_of(' ') - name.find_first_not_of(' ') + 1);
    inks[name] = static_cast<Color>(std::stoul(colour, nullptr, 16));
  }
  return inks;
}

// The open grounds of summer on which the names of countries lie.
constexpr const char* kGrounds[] = {"land", "land.patch", "rough", "woods", "forest"};

TEST(CountryNames, StandOutFromTheGroundInPlayAndFromTheShadeOutOfIt) {
  OpenContent(QUORVANE_CONTENT);
  const auto inks = LabelInks();
  ASSERT_TRUE(inks.contains("Country") && inks.contains("Shaded Country"));
  EXPECT_EQ(inks.at("Country") >> 24, 0xFFU) << "a see-through ink takes the ground's colour";
  EXPECT_EQ(inks.at("Shaded Country") >> 24, 0xFFU);
  for (const char* tone : kGrounds) {
    const Color ground = Opaque(Tone(tone));
    EXPECT_GE(ContrastRatio(ground, inks.at("Country")), 4.5) << tone;
    // The shades of the land beyond the limits and of the theatre boxes of either side.
    for (const Color shade : {0x88000000U, 0x88000044U, 0x88440000U}) {
      EXPECT_GE(ContrastRatio(inks.at("Shaded Country"), Over(shade, ground)), 4.5) << tone << " under " << shade;
    }
  }
}

}  // namespace
}  // namespace qv::art
