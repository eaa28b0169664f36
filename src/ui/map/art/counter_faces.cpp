/*
 * Picks a counter's face, markers and text colour from the unit's or air group's record and what
 * the viewing side has detected. A face is first an index, which `FaceArt` turns into the image
 * slot for the asked size, so `LoadCounterArt` has to fill `gCounterArt` first. Units go through
 * `FaceOfUnit`; air groups go by nation, apart from Soviet guards.
 */
#include "ui/map/art/counter_faces.h"

#include <algorithm>

#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/stack_values.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/run_flags.h"
#include "ui/map/art/counter_art.h"

namespace qv {
namespace {

// The detection at which the enemy makes out a unit's nation, its service and whether it has moved.
constexpr int kDetectionForNation = 3;
constexpr int kDetectionForService = 5;
constexpr int kDetectionForMovement = 7;

constexpr int kStrategicPointsToLoad = 30;

enum Face { kGermanArmy = 0, kSsElite = 1, kSs = 2, kLuftwaffe = 3, kSovietArmy = 9, kSovietGuards = 10 };

// The nations beyond the list share the first face.
constexpr Array<int, 30> kFaceOfNation = {
    {0, 0, 8, 4, 6, 7, 5, 20, 18, 16, 15, 14, 9, 11, 0, 12, 17, 27, 0, 21, 24, 23, 13, 25, 19, 26, 0, 13, 22, 0}};

constexpr NationId kDarkFacedNations[] = {
    kNationFinland, kNationBelgium,    kNationNetherlands, kNationSovietUnion, kNationUsa,    kNationGreece,
    kNationCanada,  kNationFreeFrench, kNationSouthAfrica, kNationAlliedItaly, kNationBrazil, kNationNewZealand};

bool WearsGermanColours(NationId nation) { return nation == kNationGermany || nation == kNationAxisGeneric; }

// Under fog, the other side's unit keeps the plain army face until its detection reaches 5, so an
// SS unit at 4 still looks like army. The text colour of German units asks here too, so it changes
// together with the face.
Face GermanFace(const unit_s& unit) {
  if (unit.detect < kDetectionForService && unit.player != gGame.side && gGame.HasFogOfWar(gGame.side))
    return kGermanArmy;
  switch (unit.guards) {
    case kEliteSsElite: return kSsElite;
    case kEliteSs: return kSs;
    case kEliteLuftwaffe:
    case kEliteLuftwaffeElite: return kLuftwaffe;
    default: return kGermanArmy;
  }
}

// Goes from the least known to the most: while the nation is not made out, only the side's army
// face may show, so that test must stay ahead of the lookups by nation. Guards whose service is
// not made out fall back to the nation's entry.
int FaceOfUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (IsPoorlyDetected(id, kDetectionForNation)) return unit.player == kSideSoviet ? kSovietArmy : kGermanArmy;
  if (WearsGermanColours(unit.nat)) return GermanFace(unit);
  const bool knownGuards = unit.guards != kEliteNone && !IsPoorlyDetected(id, kDetectionForService);
  return unit.nat == kNationSovietUnion && knownGuards ? kSovietGuards : kFaceOfNation.get(unit.nat);
}

int FaceArt(int face, CounterSize size) { return gCounterArt[size][kCounterFaces + face]; }

bool HasWorkingRail(Hex hex) { return gHexes.get(hex).rail.get(gGame.side) > 0 && gHexes.get(hex).railDamage == 0; }

bool CanStillMove(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.cur < 1) return false;
  // A unit that is not loaded needs more than 30 strategic points, so 31 will do and 30 won't; a
  // loaded one needs more than 0.
  const bool canRide = unit.curStrat > (unit.loaded ? 0 : kStrategicPointsToLoad) && HasWorkingRail(unit.hex());
  return AnyHexside(unit.hex(), [&](const Hexside& edge) {
    // The map check stays first: `&&` stops there, so the lookups after it see only hexes on the
    // map.
    return MapGrid<int>::contains(edge.to) && ListUnitsInHex(edge.to) < kStackingLimit &&
           !HexHasSideCombatUnit(edge.to, OtherSide(gGame.side)) &&
           (UnitMoveCostToHex(id, edge.to, /*adjacentOnly=*/false) <= unit.cur || (canRide && HasWorkingRail(edge.to)));
  });
}

}  // namespace

int GetCounterBaseTexture(UnitId unit, CounterSize size) { return FaceArt(FaceOfUnit(unit), size); }

int AirGroupCounterBaseTexture(AirGroupId id, CounterSize size) {
  const airGroup_s& group = gAirGroups[id];
  if (group.nat == kNationSovietUnion && group.guards) return FaceArt(kSovietGuards, size);
  return NationCounterBaseTexture(group.nat, size);
}

int NationCounterBaseTexture(NationId nation, CounterSize size) {
  return FaceArt(WearsGermanColours(nation) ? kLuftwaffe : kFaceOfNation.get(nation), size);
}

int GetUnitMoveMarkerTexture(UnitId id, CounterSize size) {
  const unit_s& unit = gUnits[id];
  if (IsPoorlyDetected(id, kDetectionForMovement)) return 0;
  // Without the test for 0, a unit with no allowance would pass as unmoved, since 0 >= 0.
  if ((unit.move != 0 && unit.cur >= unit.move) || unit.player != gGame.side) return gCounterArt[size][kUnmovedMarker];
  return CanStillMove(id) ? gCounterArt[size][kCanMoveMarker] : 0;
}

int GetRoutedMarkerArt(UnitId unit, CounterSize size) {
  return !gEditorActive && gUnits[unit].routed ? gRoutedArt[size] : 0;
}

Color GetUnitCounterTextColour(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.nat == kNationGermany) return GermanFace(unit) == kSsElite || GermanFace(unit) == kSs ? kWhite : kBlack;
  return std::ranges::count(kDarkFacedNations, unit.nat) > 0 ? kWhite : kBlack;
}

}  // namespace qv
