/*
 * Writes small pictures into a temporary game folder, or switches to the real one, and checks
 * which picture each kind of record ends up with. Since widths differ between the files, the width
 * of the loaded image tells which file was chosen.
 */
#include "ui/map/art/record_art.h"

#include "engine/gfx/images.h"
#include "engine/text/unicode.h"
#include "support/game_fixture.h"
#include "support/headless_window.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"
#include "ui/image_ids.h"

namespace qv {
namespace {

class RecordArt : public GameTest {
 protected:
  // Runs before the folder and window members are destroyed, so the art is released while both
  // still exist.
  ~RecordArt() override { ReleaseRecordArt(); }

  // Pictures are told apart by their widths.
  void AddPicture(const std::string& file, int width) const {
    // One row of pixels is enough, as only the width matters.
    folder_.Write("dat/art/" + file, TgaFile(width, std::vector<Color>(width, kBlack), true));
  }

 private:
  TempGameFolder folder_;
  HeadlessWindow window_;
};

TEST_F(RecordArt, SideViewGoesByItsNumberOrElseTheRecordsId) {
  AddPicture("Units/G0007.tga", 7);
  AddPicture("Units/G5000.tga", 50);
  EXPECT_EQ(LoadGroundElementArt(7), 7);
  const int slot = ImageSlotById(GroundElementImage(7));

  gGroundElements[8].sym = 7;
  EXPECT_EQ(LoadGroundElementArt(8), 7);
  // Record 8 shares the picture already loaded for 7: the next free slot directly follows that
  // one.
  EXPECT_EQ(AllocImageSlot(), slot + 1);
  // Number 9 has no file, and 5000 is refused although its picture exists, as is a negative
  // number.
  for (const int number : {9, 5000, -3}) {
    gGroundElements[8].sym = static_cast<std::int16_t>(number);
    EXPECT_EQ(LoadGroundElementArt(8), 0) << number;
  }

  ReleaseRecordArt();
  EXPECT_EQ(ImageSlotById(GroundElementImage(7)), 0);
}

TEST_F(RecordArt, UnitSymbolFollowsTheNameAndStaysInItsFolder) {
  AddPicture("Sym/GE/1st Panzer Division.tga", 1);
  AddPicture("Sym/GE/.._.._Units_x a_b.tga", 2);
  const UnitId unit = AddUnit("1st", AddToe("Panzer Division", kNationGermany), {});
  EXPECT_EQ(ImageWidth(LoadUnitSymbolArt(unit)), 1);

  SetField(gUnits[unit].name, "2/1st");
  EXPECT_EQ(LoadUnitSymbolArt(unit), 0);
  // Once the unit is subordinate, "2/1st" finds the picture of "1st Panzer Division", the name
  // after the slash.
  gUnits[unit].subTo = 9;
  EXPECT_EQ(ImageWidth(LoadUnitSymbolArt(unit)), 1);

  // Both kinds of slash become underscores, so the name stays a single file name inside the symbol
  // folder.
  EXPECT_EQ(ImageWidth(LoadUnitSymbolArt(AddUnit("..\\../Units\\x", AddToe("a/b", kNationGermany), {}))), 2);
}

TEST_F(RecordArt, AirGroupFallsBackOnItsNationsSymbol) {
  AddPicture("AirSym/GE/I._JG 52.tga", 1);
  AddPicture("AirSym/GE/GE_air_default.tga", 2);
  const AircraftId model = AddAircraft("Bf 109");
  EXPECT_EQ(ImageWidth(LoadAirGroupSymbolArt(AddAirGroup("I./JG 52", model, 0))), 1);
  EXPECT_EQ(ImageWidth(LoadAirGroupSymbolArt(AddAirGroup("II./JG 52", model, 0))), 2);
}

TEST_F(RecordArt, LeaderFallsBackOnHisNationsPhoto) {
  SetGameFolder(QUORVANE_GAME_FOLDER);
  const LeaderId soviet = AddLeader("Ivanov", kNationSovietUnion);
  const LeaderId greek = AddLeader("Papagos", kNationGreece);
  // Neither photo number yields a picture of its own; the Soviet leader gets image 60800, while
  // the Greek one has no national photo and gets 0.
  gLeaders[soviet].photo = 1'000'000;
  gLeaders[greek].photo = 4000;
  const int photo = LoadLeaderPhoto(soviet);
  EXPECT_GT(photo, 0);
  EXPECT_EQ(photo, ImageSlotById(60800));
  EXPECT_EQ(LoadLeaderPhoto(greek), 0);
}

// The aircraft editor draws the photo at 85 % from x 430; the frame of its record list stands at x 636.
TEST_F(RecordArt, DefaultAircraftPhotoFitsBesideTheEditorsList) {
  SetGameFolder(QUORVANE_GAME_FOLDER);
  const int photo = LoadAircraftPhoto(AddAircraft("Bf 109"));
  ASSERT_GT(photo, 0);
  // The widest photo that passes is 242: 85 % of it is 205, which ends at 635.
  EXPECT_LT(430 + ImageWidth(photo) * 85 / 100, 636);
}

}  // namespace
}  // namespace qv
