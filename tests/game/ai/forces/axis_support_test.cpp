/*
 * Runs AssignAxisSupportBattalions on a small hand-built front and checks which HQ or division the
 * support units end up under. The fixture lays out land, a supply network and a chain of OKH, army
 * and corps; a test then adds divisions and battalions, runs the pass and reads hhq back. The pass
 * takes no arguments, so its inputs are globals: the unit records, gFrontRecords, gGame.side and
 * gAIPosture. Several tests run it more than once on the same state, so later expectations build
 * on what earlier runs attached.
 */
#include "game/ai/forces/axis_support.h"

#include <tuple>

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// A German corps in contact with a Soviet division, with OKH's pool of battalions in the reserve box.
class AxisSupportTest : public GameTest {
 protected:
  // The border lies between columns 129 and 130, so the Soviet division at {130, 115} is next to
  // the hex {129, 115} that Division() uses. Posture 1 is the common starting value; the pioneer
  // test lowers it to 0.
  AxisSupportTest() {
    AddLand({100, 100}, {129, 130}, kSideAxis);
    AddLand({130, 100}, {160, 130}, kSideSoviet);
    TraceNetwork({100, 100}, {160, 130}, 2000);
    rifle_ = AddElement("Rifle Squad");
    okh_ = AddHq("OKH", kSideAxis, {100, 100}, kHqHighCommand);
    army_ = AddHq("9th Army", kSideAxis, {102, 102}, kHqArmy, okh_);
    corps_ = AddHq("V Corps", kSideAxis, {128, 115}, kHqCorps, army_);
    AddDivision(kSideSoviet, {130, 115});
    gGame.side = kSideAxis;
    gAIPosture = 1;
  }

  // Ten rifle squads go into the TOE whatever the suffix says, so units differ by name, type,
  // class and nation, not by their equipment. Hex {0, 0} keeps a unit off the map, and hq 0 leaves
  // it without a superior.
  UnitId German(std::string_view suffix, UnitId hq, Hex hex, int type = kToeTypeInfantry, int obClass = kToeClassCombat,
                NationId nation = kNationGermany) {
    return AddUnit("1st", AddToe(suffix, nation, {{rifle_, 10}}, type, obClass), hex, hq);
  }
  // Divisions made here share one hex and front record 1, so a second call with another frontMode
  // also changes the mode for the first division.
  UnitId Division(std::string_view suffix, int frontMode = 2) {
    const UnitId id = German(suffix, corps_, {129, 115});
    gUnits[id].front = 1;
    gFrontRecords[1].mode = static_cast<FrontMode>(frontMode);
    return id;
  }
  // A battalion of OKH's, or of the reserve box.
  UnitId Battalion(std::string_view suffix, bool inReserve = false, int type = kToeTypeArmor) {
    // A reserve battalion has no superior and is found by its box; one of OKH's is found by its
    // hhq.
    const UnitId id = German(suffix, inReserve ? 0 : okh_, {0, 0}, type, kToeClassSupport);
    if (inReserve) gUnits[id].theaterBox = kBoxAxisReserve;
    return id;
  }

  ElementId rifle_ = 0;
  UnitId okh_ = 0;
  UnitId army_ = 0;
  UnitId corps_ = 0;
};

TEST_F(AxisSupportTest, ADivisionTakesOneBattalionOfEachRowFromTheReserveOrAnHq) {
  const UnitId panzer = Division("Panzer Division");
  const UnitId heavyA = Battalion("Heavy Panzer Battalion", true);
  const UnitId heavyB = Battalion("Heavy Panzer Battalion", true);
  const UnitId recon = Battalion("Panzer Recon Battalion");
  AssignAxisSupportBattalions();
  // The battalion taken from the box has its theaterBox set to kBoxMap as well as a new hhq. Its
  // twin stays in reserve because the division already has one of that row.
  EXPECT_EQ(std::tuple(int{gUnits[heavyA].hhq}, gUnits[heavyA].theaterBox), std::tuple(panzer, kBoxMap));
  EXPECT_EQ(gUnits[heavyB].hhq, 0);
  EXPECT_EQ(gUnits[recon].hhq, panzer);
  // Now it holds three off-map units and is full.
  const UnitId light = Battalion("SP Light Flak Battalion");
  Battalion("Jagdpanzer Battalion");
  AssignAxisSupportBattalions();
  EXPECT_EQ(gUnits[light].hhq, panzer);
  // heavyA and recon hold two places and light the third, so this battalion stays with OKH.
  const UnitId more = Battalion("Jagdpanzer Battalion");
  AssignAxisSupportBattalions();
  EXPECT_EQ(gUnits[more].hhq, okh_);
}

TEST_F(AxisSupportTest, PanzerBattalionsComeOnlyFromHqsAndAnyStugKindCountsForTheRow) {
  const UnitId panzer = Division("Panzer Division");
  // The division has nothing attached yet, so a lack of room cannot explain the refusal. The same
  // suffix under OKH is accepted in the next run, which leaves the source as the difference.
  const UnitId reserve = Battalion("Panzer Battalion", true);
  AssignAxisSupportBattalions();
  EXPECT_EQ(gUnits[reserve].hhq, 0);
  const UnitId fromOkh = Battalion("Panzer Battalion");
  AssignAxisSupportBattalions();
  EXPECT_EQ(gUnits[fromOkh].hhq, panzer);

  const UnitId infantry = Division("Infantry Division");
  const UnitId battery = Battalion("Stug Battery", false, kToeTypeSpArtillery);
  AssignAxisSupportBattalions();
  // Asserted rather than expected, because the final check means nothing unless the battery has
  // already filled the row that the battalion would also fit.
  ASSERT_EQ(gUnits[battery].hhq, infantry);
  const UnitId stug = Battalion("Stug Battalion", false, kToeTypeSpArtillery);
  AssignAxisSupportBattalions();
  EXPECT_EQ(gUnits[stug].hhq, okh_);
}

TEST_F(AxisSupportTest, PioneersWaitForAnAttackingFrontOrACautiousSide) {
  const UnitId infantry = Division("Infantry Division", 1);
  const UnitId pioneers = Battalion("Pioneer Battalion", false, kToeTypeEngineer);
  AssignAxisSupportBattalions();
  EXPECT_EQ(gUnits[pioneers].hhq, okh_);
  // The front stays in mode 1 and the posture alone changes, so posture 0 is enough to release the
  // pioneers.
  gAIPosture = 0;
  AssignAxisSupportBattalions();
  EXPECT_EQ(gUnits[pioneers].hhq, infantry);
}

TEST_F(AxisSupportTest, GuardsMustMatchExceptForAssaultGuns) {
  const UnitId infantry = Division("Infantry Division");
  const UnitId elite = Battalion("Panzerjaeger Battalion", false, kToeTypeAntiTank);
  const UnitId stug = Battalion("Stug Battalion", false, kToeTypeSpArtillery);
  // Both battalions get the flag and the division does not, so the two cases differ in kind of
  // unit alone: the anti-tank battalion is held back, the assault guns go through.
  gUnits[elite].guards = gUnits[stug].guards = 1;
  AssignAxisSupportBattalions();
  EXPECT_EQ(std::tuple(int{gUnits[elite].hhq}, int{gUnits[stug].hhq}), std::tuple(okh_, infantry));
}

TEST_F(AxisSupportTest, CorpsArtilleryIncludesBrigadesPulledOffTheMap) {
  German("Infantry Division", corps_, {128, 116});
  German("Infantry Division", corps_, {128, 117});
  const UnitId brigade = German("Artillery Brigade", army_, {120, 110}, kToeTypeArtillery);
  // The front is set on the corps itself here, not on a division as Division() does, since the
  // corps is the one receiving support.
  gUnits[corps_].front = 1;
  gFrontRecords[1].mode = FrontMode::Hold;
  const UnitId howitzers = Battalion("Heavy Howitzer Battalion", true, kToeTypeArtillery);
  AssignAxisSupportBattalions();
  // An x of 0 shows that the brigade left {120, 110} when it passed from the army to the corps.
  // The howitzers arrive from the reserve box in the same run, so taking the brigade does not use
  // up the corps' claim to them.
  EXPECT_EQ(std::tuple(int{gUnits[brigade].hhq}, gUnits[brigade].x), std::tuple(corps_, 0));
  EXPECT_EQ(gUnits[howitzers].hhq, corps_);
}

TEST_F(AxisSupportTest, AlliedCorpsTakeTheirNationsSupportButNoFlakRegiments) {
  const UnitId italian = AddHq("XXXV Corps", kSideAxis, {128, 120}, kHqCorps, army_);
  // AddHq takes no nation, so it is written afterwards. The support units get theirs through the
  // TOE, and both start under OKH, which leaves flak against artillery as the difference being
  // tested.
  gUnits[italian].nat = kNationItaly;
  German("Infantry Division", italian, {128, 121}, kToeTypeInfantry, kToeClassCombat, kNationItaly);
  German("Infantry Division", italian, {128, 122}, kToeTypeInfantry, kToeClassCombat, kNationItaly);
  const UnitId flak = German("Flak Regiment", okh_, {0, 0}, kToeTypeAntiAircraft, kToeClassSupport, kNationItaly);
  const UnitId guns = German("Artillery Regiment", okh_, {0, 0}, kToeTypeArtillery, kToeClassSupport, kNationItaly);
  AssignAxisSupportBattalions();
  EXPECT_EQ(std::tuple(int{gUnits[flak].hhq}, int{gUnits[guns].hhq}), std::tuple(okh_, italian));
}

}  // namespace
}  // namespace qv
