/*
 * Chooses the pictures and the text colour of air counters. Size markers and role symbols lie in
 * one line of the counter sheet, so both are found as a mark number added to kSizeMarkers in
 * gCounterArt for the wanted counter size.
 */
#include "ui/map/art/air_counter_art.h"

#include <algorithm>

#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/sides.h"
#include "ui/map/art/counter_art.h"

namespace qv {
namespace {

// The cells of the counter sheet's line of size markers.
enum AirMark {
  kMarkDivision = 3,
  kMarkBrigade = 4,
  kMarkRegiment = 5,
  kMarkBattalion = 6,
  kMarkCompany = 7,
  // The role marks count on from 18 to 24 in the order of the cells; a name put in between would
  // move those after it to other pictures.
  kMarkFighter = 18,
  kMarkNightFighter,
  kMarkRecon,
  kMarkTransport,
  kMarkFighterBomber,
  kMarkBomber,
  kMarkOtherRole,
};

// A level within the range is itself the number of the mark, so level 4 gives the brigade mark.
// Other levels fall back on the nation.
int SizeMarkOf(const airDiv_c& div) {
  if (div.level >= kAirDivArmyLevel && div.level <= kMarkBrigade) return div.level;
  return div.nat == kNationSovietUnion ? kMarkDivision : kMarkRegiment;
}

int SizeMarkOf(const airGroup_s& group) {
  if (group.type == kAirSizeGroup) return group.nat == kNationSovietUnion ? kMarkRegiment : kMarkBattalion;
  return group.type == kAirSizeSquadron ? kMarkBattalion : kMarkCompany;
}

AirMark RoleMark(int role) {
  switch (role) {
    case kAircraftFighter:
    case kAircraftJetFighter:
    case kAircraftFloatFighter: return kMarkFighter;
    case kAircraftNightFighter: return kMarkNightFighter;
    case kAircraftRecon: return kMarkRecon;
    case kAircraftTransport: return kMarkTransport;
    case kAircraftFighterBomber: return kMarkFighterBomber;
    case kAircraftTacticalBomber:
    case kAircraftLevelBomber: return kMarkBomber;
    default: return kMarkOtherRole;
  }
}

int MarkArt(int mark, CounterSize size) { return gCounterArt[size][kSizeMarkers + mark]; }

}  // namespace

// The base itself still counts as an air group: 20,480 is looked up there, while 20,481 asks
// gAirDivs for number 1. An operational group that is not found gives 0.
int AirUnitCounterArt(int id, CounterSize size) {
  if (id <= kAirDivIdBase) return MarkArt(SizeMarkOf(gAirGroups.get(id)), size);
  const airDiv_c* div = gAirDivs.Find(id - kAirDivIdBase);
  return div != nullptr ? MarkArt(SizeMarkOf(*div), size) : 0;
}

int AirUnitRoleSymbol(int id, CounterSize size) { return MarkArt(RoleMark(AirUnitRole(id)), size); }

// White text for the nations listed, black for the others.
Color AirUnitTextColor(AirGroupId group) {
  constexpr NationId kDarkFaces[] = {kNationFinland,     kNationBelgium,     kNationNetherlands, kNationSovietUnion,
                                     kNationUsa,         kNationGreece,      kNationCanada,      kNationFreeFrench,
                                     kNationSouthAfrica, kNationAlliedItaly, kNationBrazil,      kNationNewZealand};
  return std::ranges::count(kDarkFaces, gAirGroups.get(group).nat) > 0 ? kWhite : kBlack;
}

}  // namespace qv
