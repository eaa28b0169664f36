/*
 * Checks three queries that tell whether the Axis has been driven from one of three island areas.
 * Each case repaints the surroundings as Soviet land, gives the Axis a single hex and compares all
 * three answers together, so an area that reacts to its neighbour's hex is caught as well.
 */
#include "game/turn/units/city_queries.h"

#include <array>

#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class IslandAreas : public GameTest {
 protected:
  enum class Held { Land, Sea, Islet };

  // Soviet land all around the three island areas, with one hex held by the Axis.
  static void HoldForTheAxis(Hex hex, Held held) {
    // Repainting first wipes the previous case, whose Axis hex would otherwise still count.
    AddLand({105, 235}, {165, 305}, kSideSoviet);
    switch (held) {
      case Held::Land: AddLand(hex, hex, kSideAxis); break;
      case Held::Sea:
        // AddSea comes first and the controller is set by hand, which makes a hex the Axis holds
        // but that is not land.
        AddSea(hex, hex);
        gHexControl[hex].controller = kSideAxis;
        break;
      case Held::Islet:
        // A square of 5 by 5 sea hexes with land only in the middle, so the Axis hex has no land
        // beside it.
        AddSea({hex.x - 2, hex.y - 2}, {hex.x + 2, hex.y + 2});
        AddLand(hex, hex, kSideAxis);
        break;
    }
  }

  static std::array<bool, 3> Cleared() { return {AxisClearedFromBoxA(), AxisClearedFromBoxB(), AxisClearedFromBoxC()}; }
};

TEST_F(IslandAreas, OnlyAxisLandInsideTheBoxKeepsItUncleared) {
  AddLand({105, 235}, {165, 305}, kSideSoviet);
  EXPECT_EQ(Cleared(), (std::array{true, true, true}));

  struct Case {
    const char* what;
    Hex hex;
    Held held;
    std::array<bool, 3> cleared;  // A (x 116-122, y 246-259), B (x 114-123, y 260-279), C (x 137-155, y 283-296)
  };
  // The corners belong to their areas, and one hex beyond the edge no longer counts. Held water
  // never counts. An islet surrounded by sea keeps A and C uncleared, but B ignores it.
  const Case cases[] = {
      {"north-west corner of A", {116, 246}, Held::Land, {false, true, true}},
      {"south-east corner of A", {122, 259}, Held::Land, {false, true, true}},
      {"west of A", {115, 250}, Held::Land, {true, true, true}},
      {"north-west corner of B", {114, 260}, Held::Land, {true, false, true}},
      {"south-east corner of B", {123, 279}, Held::Land, {true, false, true}},
      {"south of B", {118, 280}, Held::Land, {true, true, true}},
      {"north-west corner of C", {137, 283}, Held::Land, {true, true, false}},
      {"south-east corner of C", {155, 296}, Held::Land, {true, true, false}},
      {"east of C", {156, 290}, Held::Land, {true, true, true}},
      {"sea in A", {119, 250}, Held::Sea, {true, true, true}},
      {"sea in B", {118, 270}, Held::Sea, {true, true, true}},
      {"sea in C", {146, 290}, Held::Sea, {true, true, true}},
      {"an islet in A", {119, 252}, Held::Islet, {false, true, true}},
      {"an islet in B", {118, 270}, Held::Islet, {true, true, true}},
      {"an islet in C", {146, 290}, Held::Islet, {true, true, false}},
  };
  for (const Case& c : cases) {
    HoldForTheAxis(c.hex, c.held);
    EXPECT_EQ(Cleared(), c.cleared) << c.what;
  }
}

}  // namespace
}  // namespace qv
