/*
 * Clicks on the status of a unit in the commanders' report are put through CycleUnitRefitReserve,
 * to see which status follows and whether the report is built anew. The fixture registers a panel
 * builder that does nothing but count its calls, so a rebuild shows as a higher count. One test
 * steps units through the cycle, the other holds that locked units change neither status nor
 * count.
 */
#include "ui/screens/game/report_unit_commands.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

#include "engine/gui/panels.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "support/forces_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

constexpr Hex kHome{150, 150};

class ReportStatusColumn : public ForcesTest {
 protected:
  ReportStatusColumn() {
    AddCostTables();
    AddNations();
    AddLand({140, 140}, {160, 160}, kSideAxis);
    corps = AddHq("V Corps", kSideAxis, {146, 150}, kHqCorps);
    RegisterPanel(kWindowCommandersReport, [this] { ++builds; });
    OpenPanel(kWindowCommandersReport);
    gCurrentScreen = kWindowCommandersReport;
    // Setting up may itself build the panel, so the count starts again from zero once the report
    // is open.
    builds = 0;
  }

  HeadlessGui gui;
  UnitId corps = 0;
  int builds = 0;
};

struct StatusClick {
  const char* unit;
  UnitStatus before;
  UnitStatus after;
};

TEST_F(ReportStatusColumn, AClickStepsTheStatusAndRebuildsTheScreen) {
  const ToeId fortToe =
      AddToe("Fortified Zone", kNationGermany, {{ElementOf(kSideAxis, Arm::MachineGun), 12}}, kToeTypeFort);
  // Each entry makes a unit on demand, so every row of clicks gets a fresh one and nothing carries
  // over from the row before.
  const std::map<std::string, std::function<UnitId()>> units = {
      {"fit division", [&] { return AddInfantryDivision(kSideAxis, kHome, corps); }},
      {"routed division",
       [&] {
         const UnitId id = AddInfantryDivision(kSideAxis, kHome, corps);
         gUnits[id].routed = 1;
         return id;
       }},
      {"support regiment", [&] { return AddArtilleryRegiment(kSideAxis, corps); }},
      {"fort", [&] { return AddUnit("1st Fortified Zone", fortToe, kHome, corps); }},
  };
  // The full cycle is None, Refit, Reserve, None, and Garrison and Ready enter it at Refit as None
  // does. The last three rows skip Reserve: their units go from Refit straight back to None.
  const StatusClick clicks[] = {
      {"fit division", UnitStatus::None, UnitStatus::Refit},
      {"fit division", UnitStatus::Refit, UnitStatus::Reserve},
      {"fit division", UnitStatus::Reserve, UnitStatus::None},
      {"fit division", UnitStatus::Garrison, UnitStatus::Refit},
      {"fit division", UnitStatus::Ready, UnitStatus::Refit},
      {"routed division", UnitStatus::Refit, UnitStatus::None},
      {"support regiment", UnitStatus::Refit, UnitStatus::None},
      {"fort", UnitStatus::Refit, UnitStatus::None},
  };
  for (const StatusClick& click : clicks) {
    SCOPED_TRACE(click.unit);
    const UnitId unit = units.at(click.unit)();
    // Only the routed division fails for want of strength; the others are refused reserve for what they are.
    ASSERT_EQ(IsUnitAtFullStrength(unit), click.unit != std::string("routed division"));
    gGame.unitStatus[unit] = click.before;
    const int buildsBefore = builds;
    CycleUnitRefitReserve(unit);
    EXPECT_EQ(gGame.unitStatus[unit], click.after);
    EXPECT_EQ(builds, buildsBefore + 1);
  }
}

TEST_F(ReportStatusColumn, ALockedUnitKeepsItsStatusAndTheScreenStays) {
  const UnitId arriving = AddInfantryDivision(kSideAxis, kHome, corps);
  gUnits[arriving].delay = 2;
  const UnitId loaded = AddInfantryDivision(kSideAxis, kHome, corps);
  gUnits[loaded].loaded = kLoadedRail;
  const UnitId dugIn = AddInfantryDivision(kSideAxis, kHome, corps);
  gGame.unitStatus[dugIn] = UnitStatus::Static;
  // The corps headquarters is refused as well, with no delay, loading or Static status set on it
  // here.
  for (const UnitId unit : {arriving, loaded, dugIn, corps}) {
    const UnitStatus before = gGame.unitStatus[unit];
    CycleUnitRefitReserve(unit);
    EXPECT_EQ(gGame.unitStatus[unit], before);
  }
  EXPECT_EQ(builds, 0);
}

}  // namespace
}  // namespace qv
