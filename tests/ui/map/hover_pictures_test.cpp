/*
 * Checks how the pictures for a hovered hex are counted. A temporary game folder holds small
 * picture files, and elements and aircraft get picture numbers at and just past the ends of the
 * table. One count over a hex then shows which entries gathered how many men or machines.
 */
#include "ui/map/hover/hover_pictures.h"

#include "game/data/hex_unit_list.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"
#include "support/headless_window.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"
#include "ui/map/art/record_art.h"

namespace qv {
namespace {

constexpr Hex kTown{120, 80};

class HoverPicturesTest : public GameTest {
 protected:
  HoverPicturesTest() { AddLand({118, 78}, {122, 82}, kSideAxis); }
  // The pictures are released here because the body runs before the members go, while the window
  // and the folder still exist.
  ~HoverPicturesTest() override {
    ClearHoverPictures();
    ReleaseRecordArt();
  }

  void AddPicture(const std::string& file) const {
    folder_.Write("dat/art/Units/" + file, TgaFile(2, std::vector<Color>(2, kBlack), true));
  }
  static ElementId ElementWithPicture(int picture, int elementClass = kRifleSquadClass) {
    const ElementId element = AddElement("Squad", elementClass);
    gGroundElements[element].sym = static_cast<std::int16_t>(picture);
    return element;
  }
  static AircraftId AircraftWithPicture(int picture) {
    const AircraftId model = AddAircraft("Ju 88A");
    gAircraft[model].sym = static_cast<std::int16_t>(picture);
    return model;
  }

 private:
  TempGameFolder folder_;
  HeadlessWindow window_;
};

// Ground pictures run from 1 to 4,095 and aircraft pictures from 1 to 1,023; a number past either end is no picture.
TEST_F(HoverPicturesTest, NumbersOutsideTheTableAreNoPicture) {
  // The files for 4096 and 1024 exist too, so a missing file cannot be why those numbers are
  // refused.
  for (const char* file : {"G0003.tga", "G4095.tga", "G4096.tga", "A1023.tga", "A1024.tga"}) AddPicture(file);
  const ToeId toe = AddToe("Division", kNationGermany,
                           {{ElementWithPicture(3), 5},
                            {ElementWithPicture(4095), 6},
                            {ElementWithPicture(4096), 7},
                            {ElementWithPicture(4096, kClassDamagedTruck), 8}});
  const UnitId division = AddUnit("1st", toe, kTown);
  const UnitId base = AddAirBase(AddCity("Orsha", kTown, kSideAxis));
  gUnits[base].x = kTown.x;
  gUnits[base].y = kTown.y;
  AddAirGroup("I./KG 51", AircraftWithPicture(1023), base, 30);
  AddAirGroup("II./KG 51", AircraftWithPicture(1024), base, 20);
  // The list below holds just the division; the base's aircraft have to be found through the hex,
  // so the stacks are rebuilt after the base is placed.
  RebuildHexStacks();

  hexUnitList_s units;
  units.Add(division, true);
  CountHexPictures(units, kTown);
  EXPECT_EQ(gHoverPictures.ground[3], 5);
  EXPECT_EQ(gHoverPictures.ground[4095], 6);
  // The squad numbered 4096 is counted under 1999 instead, while the damaged truck with the same
  // number adds no entry. That leaves ground 3, 4095 and 1999 and aircraft 1023, four in all.
  EXPECT_EQ(gHoverPictures.ground[1999], 7);
  EXPECT_EQ(gHoverPictures.aircraft[1023], 30);
  EXPECT_EQ(gHoverPictures.count, 4);
  EXPECT_EQ(gHoverPictures.side, kSideAxis);
}

}  // namespace
}  // namespace qv
