// Fortified regions and zones.

#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr UnitId kFirstFortSlot = 1000;
// Both the least pool that allows a fort and the amount drawn for it. The message in MayBuildFort
// spells the number out and has to change with it.
constexpr int kFortManpower = 9;
constexpr int kReadyMadeStrength = 75;
constexpr int kReadyMadeExperience = 40;

struct FortDesign {
  NationId nation;
  ToeId toe;
};

// A nation without forts of its own gets a German one.
FortDesign ChooseDesign(NationId nation) {
  // The names with a national prefix are tried only when the plain one finds nothing. The nation
  // is returned with the template because manpower, cost and the fort's own nationality follow the
  // design, not the nation that asked.
  ToeId toe = FindToeByName(nation, "Fortified Region");
  if (toe == 0 && nation == kNationRumania) toe = FindToeByName(nation, "Rum. Fortified Zone");
  if (toe == 0 && nation == kNationHungary) toe = FindToeByName(nation, "Hun. Fortified Zone");
  if (toe > 0) return {nation, toe};
  return {kNationGermany, FindToeByName(kNationGermany, "Fortified Zone")};
}

// On the Soviet turn the price falls with time: 16 before July 1941, 8 before November, then 4. An
// Axis nation pays 1 instead of 4 in an Italian hex that touches no sea zone.
int StandardCost(Hex hex, NationId nation) {
  if (gGame.side == kSideSoviet && DateIsBefore(1941, 11, 1)) return DateIsBefore(1941, 7, 1) ? 16 : 8;
  const bool inlandItaly = gHexes.get(hex).nation == kNationItaly && AdjacentSeaZone(hex) == kNoSeaZone;
  return NationSide(nation) == kSideAxis && inlandItaly ? 1 : 4;
}

// A scheduled quota without a positive cost is dropped whole, its limit included, and replaced by
// one that sets nothing but the standard cost.
BuildQuota FortQuota(Hex hex, FortDesign design) {
  const BuildQuota scheduled = BuildQuotaOf(design.toe);
  return scheduled.cost > 0 ? scheduled : BuildQuota{.cost = StandardCost(hex, design.nation)};
}

// Having exactly the cost is enough. The balance doesn't hold back the editor or a side run by the
// computer.
bool CanAfford(Side side, int cost) {
  return gGame.adminPoints[side] >= cost || gEditorActive || gGame.IsComputerRun(side);
}

// Without a combat unit of the side whose turn it is in the hex, the nearest enemy must be more
// than one hex away. The editor skips this test alone; water, control, the hex's contents and the
// stacking limit bind it too.
bool IsFortSite(Hex hex, Side side) {
  if (HexHasObType20OrClass6Unit(hex) || HexIsWater(hex) || HexController(hex) != side) return false;
  const bool covered = HexHasSideCombatUnit(hex, gGame.side) || DistanceToNearestEnemy(hex, side, 2) > 1;
  return (covered || gEditorActive) && ListUnitsInHex(hex) < kStackingLimit;
}

// Expects a free slot and a pool already checked by MayBuildFort. The unit has to be raised before
// its status, HQ and name are set, since these steps work on the new unit. A city fort takes the
// name of its city and any other gets a number.
void RaiseFort(UnitId id, Hex hex, Side side, FortDesign design) {
  DrawManpower(design.nation, kFortManpower);
  unit_s& fort = RaiseUnitAt(id, hex, side, design.nation, design.toe);
  gGame.unitStatus[id] = UnitStatus::Refit;
  SetUnitHq(id, FindHomeHq(side));
  AddFoundingCadre(fort);
  if (ToeOf(fort).obClass == kToeClassCityFort) {
    fort.name = gCities[HexCityId(hex)].name;
  } else {
    AssignNextUnitNumber(id);
  }
}

// The quota allows another, the player (not the computer) accepts its cost, the hex suits, the side can pay, and the
// nation has the men.
bool MayBuildFort(Hex hex, Side side, FortDesign design, const BuildQuota& quota) {
  // Tested before the question, so a player isn't asked to pay for a fort that the quota rules
  // out.
  if (quota.IsFull()) {
    ShowTimedMessage(u"Can't build more than %d fort units", quota.limit);
    return false;
  }
  if (!gGame.computerTurnActive && !gFrontend->ShowMessage(FortQuestion(side, quota))) return false;
  if (!IsFortSite(hex, side) || !CanAfford(side, quota.cost)) return false;
  if (ManpowerPool(design.nation) < kFortManpower) {
    ShowTimedMessage(u"Requires 9 manpower to build a fort unit");
    return false;
  }
  return true;
}

// The editor and the computer get their forts ready made and free of admin points; a player pays for one.
void EquipOrPayForFort(UnitId id, Side side, int cost) {
  if (gEditorActive || gGame.computerTurnActive) {
    // These settings are shared with the other users of FillUnitFromToe, so both are set right
    // before the call.
    gFillSettings.strength = kReadyMadeStrength;
    gFillSettings.experience = kReadyMadeExperience;
    FillUnitFromToe(id, /*fromPools=*/false);
  } else {
    AdjustAdminPoints(side, -cost);
  }
}

}  // namespace

// Returns 0 when there is no design, a test fails or no slot is free. All these checks come before
// RaiseFort, so a refusal costs neither manpower nor admin points. The slot is looked for last,
// once the player has agreed.
UnitId BuildFortUnit(Hex hex, Side side, NationId nation) {
  WaitForPendingFloods();
  const FortDesign design = ChooseDesign(nation);
  if (design.toe == 0) return 0;
  const BuildQuota quota = FortQuota(hex, design);
  if (!MayBuildFort(hex, side, design, quota)) return 0;
  const UnitId id = FindReusableUnitSlot(kFirstFortSlot);
  if (id == 0) return 0;

  RaiseFort(id, hex, side, design);
  EquipOrPayForFort(id, side, quota.cost);
  return id;
}

std::u16string FortQuestion(Side side, const BuildQuota& quota) {
  const bool soviet = side == kSideSoviet;
  // A limit below 1 is no number worth showing, so this question leaves out the counts.
  if (quota.limit < 1) {
    return Format(
        soviet ? u"Build Fortified Region?~Cost - %d Admin Points" : u"Build Fortified Zone?~Cost - %d Admin Points",
        quota.cost);
  }
  return Format(soviet ? u"Build Fortified Region?~Current Units - %d  Limit - %d ~Cost - %d Admin Points"
                       : u"Build Fortified Zone?~Current Units - %d  Limit - %d ~Cost - %d Admin Points",
                quota.existing, quota.limit, quota.cost);
}

}  // namespace qv
