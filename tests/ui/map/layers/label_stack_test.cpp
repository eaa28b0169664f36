#include "ui/map/layers/label_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/map_text.h"
#include "support/game_fixture.h"
#include "support/headless_window.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/layers/editor_tints.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/map_focus.h"

namespace qv {
namespace {

constexpr int kLine = 15;
constexpr int kTop = 0;

TEST(LabelStack, ABoxGoesToTheNearestFreeLineDownBeforeUp) {
  const Rect kept{100, 100, 200, 130};
  const Rect nothing{};
  const struct {
    const char* what;
    Rect box;
    Rect alsoKept;
    int moved;
  } kCases[] = {
      {"clear of it, stays", {210, 100, 300, 130}, nothing, 0},
      {"touching its edge, stays", {200, 100, 300, 130}, nothing, 0},
      {"on it, goes below it: down before up", {150, 100, 250, 130}, nothing, 30},
      {"over its top, goes up a line, as two would be needed down", {150, 80, 250, 110}, nothing, -15},
      {"with the lines above taken too, goes down as far as it must", {150, 80, 250, 110}, {0, 0, 400, 80}, 60},
      {"never above the top", {150, 10, 250, 110}, nothing, 120},
  };
  for (const auto& c : kCases) {
    LabelStack stack(kLine, kTop);
    stack.Keep(kept);
    stack.Keep(c.alsoKept);
    EXPECT_EQ(stack.Place(c.box), c.moved) << c.what;
  }
}

// Each box placed counts for those after it: a row of labels wider than their spacing stands as a staircase, each
// on a line of its own.
TEST(LabelStack, PlacedBoxesStandInTheWayOfTheNext) {
  LabelStack stack(kLine, kTop);
  std::vector<Rect> placed;
  for (int x = 0; x < 4; ++x) {
    const Rect box{60 * x, 300, 60 * x + 130, 330};
    placed.push_back(box.Moved(0, stack.Place(box)));
  }
  for (std::size_t a = 0; a < placed.size(); ++a) {
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      EXPECT_TRUE(placed[a].Intersection(placed[b]).IsEmpty()) << a << " and " << b;
    }
  }
  EXPECT_EQ(placed[0].top, 300) << "the first keeps its place";
}

// The location labels of two neighbouring hexes at the nearest zoom, 60 pixels apart, meet where the editor writes
// them; placed through a stack, the second keeps clear of the first and of the map's own text.
TEST(CityNationLabels, NeighboursAHexApartKeepClearOfEachOther) {
  HeadlessWindow window;
  const Rect first = CityNationBox({600, 400}, u"Brest-Litovsk Northeast", u"Soviet Union (12)");
  const Rect second = CityNationBox({660, 400}, u"Brest-Litovsk", u"Soviet Union (12)");
  ASSERT_FALSE(first.Intersection(second).IsEmpty()) << "in their own places they meet";
  EXPECT_GE(first.Height(), kCityNationLine + TextHeight(SelectFont(FONT_HEADER, false)));

  const Rect townName{630, 440, 700, 455};
  LabelStack stack(kCityNationLine, kTop);
  stack.Keep(townName);
  const Rect firstPlaced = first.Moved(0, stack.Place(first));
  const Rect secondPlaced = second.Moved(0, stack.Place(second));
  EXPECT_TRUE(firstPlaced.Intersection(secondPlaced).IsEmpty());
  EXPECT_TRUE(firstPlaced.Intersection(townName).IsEmpty());
  EXPECT_TRUE(secondPlaced.Intersection(townName).IsEmpty());
}

// In the CITY mode a location's own name at its hex gives way to the editor's label there, which names it; the other
// texts of the map stay, and the labels keep off their boxes, which hold a turned text whole.
class CityModeMapTexts : public GameTest {
 protected:
  CityModeMapTexts() {
    AddLand({10, 10}, {40, 30}, kSideAxis);
    town = AddCity("Kobrin", kTown, kSideAxis);
    mapTextProfile_s& style = gMapTextProfiles[1];
    style.id = 1;
    style.font.fill(HeadlessWindow::kFontId);
    style.color.fill(0xFFFFFFFF);
    gMapTexts.clear();
    gMapTexts.push_back({});
    gMapTexts.push_back({.mtText = u"Kobrin", .mtProfile = 1, .mtHX = kTown.x, .mtHY = kTown.y, .mtCity = town});
    gMapTexts.push_back({.mtText = u"Mukhavets", .mtProfile = 1, .mtHX = kTown.x + 3, .mtHY = kTown.y});
    mapText_s turned{.mtText = u"Pripet Marshes", .mtProfile = 1, .mtHX = kTown.x + 6, .mtHY = kTown.y};
    turned.mtAngle.fill(90);
    gMapTexts.push_back(turned);
    CenterMapOnHex(kTown);
    gEditorActive = true;
    gMapEdit.active = true;
    gMapEdit.mode = MapEditMode::City;
  }
  ~CityModeMapTexts() override {
    gEditorActive = false;
    gMapEdit = {};
    gMapTexts.clear();
    gMapTextProfiles[1] = {};
  }

  static std::vector<Rect> Boxes() { return MapTextBoxes(GetVisibleHexRect()); }

  static constexpr Hex kTown{20, 20};
  HeadlessWindow window;
  CityId town = 0;
};

TEST_F(CityModeMapTexts, ALocationsOwnNameGivesWayWhereItsLabelStands) {
  ASSERT_TRUE(ShowsCityNation(kTown));
  const std::vector<Rect> inCityMode = Boxes();
  gMapEdit.mode = MapEditMode::Nation;
  const std::vector<Rect> otherwise = Boxes();
  ASSERT_EQ(otherwise.size(), 3u);
  EXPECT_EQ(inCityMode.size(), 2u);
  EXPECT_EQ(inCityMode, std::vector<Rect>(otherwise.begin() + 1, otherwise.end()));

  const Rect& across = otherwise[1];
  const Rect& turned = otherwise[2];
  EXPECT_GT(across.Width(), across.Height());
  EXPECT_GT(turned.Height(), turned.Width()) << "a text turned a quarter stands upright";
  EXPECT_GE(turned.Height(), across.Width());
}

}  // namespace
}  // namespace qv
