// The pictures shown while the game starts, and beside a scenario's description.
#pragma once

#include <string>
#include <vector>

#include "art/atlas/map_picture.h"

namespace qv::art {

// One of the two arms of the attack, fading out towards its tail.
struct Pincer {
  Curve outline;
  Point tail;
  Point head;

  // How opaque its colour is at the point.
  double Opacity(Point point) const;
  // The part of the outline that shows: where the colour is at least faintly there.
  Curve Body() const;
};

struct Division {
  Point at;
  std::string face;
  int symbol = 0;
  std::string figures;
  bool axis = false;

  Box Bounds() const;
};

// What a picture shows over the ground, in the coordinates of the atlas. The names are placed first, above the night
// under the title and clear of the pincers' bodies, and then the divisions, a little way off the names. A division's
// figures are empty where they would be too small to read.
struct SceneMarks {
  std::vector<Pincer> pincers;
  std::vector<PlaceName> names;
  std::vector<Division> divisions;
};

// Where the objective lies in a start-up picture, and how large the map is drawn there and in a scenario's picture.
inline constexpr Point kSplashObjective = {640, 240};
inline constexpr double kSplashScale = 1.1;
inline constexpr double kPreviewScale = 0.55;

// The smallest letters, in the pixels of a picture, that read at the size it is shown. Smaller names are written this
// large, and counters' figures that would be smaller are left out.
inline constexpr double kLeastLetters = 8;

// The start-up picture of a row of theme/splashes.txt.
Canvas SplashPicture(const std::vector<std::string>& row);

// The start-up pictures' marks, in the order of theme/splashes.txt, and the scenarios' in that of theme/previews.txt.
std::vector<SceneMarks> SplashMarks();
std::vector<SceneMarks> PreviewMarks();

}  // namespace qv::art
