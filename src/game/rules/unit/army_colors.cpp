/*
 * Works out the colour that marks a unit as part of its army or front, or kNoArmyColor when it
 * shows none. UnitArmyColor first turns away units that may not show a colour, then climbs the
 * chain of command through `hhq` twice: once for a colour set on a unit or HQ, and, failing that,
 * for an army or front whose name is looked up in a fixed table. A set colour therefore overrides
 * the table. Nothing is cached or changed: each call reads the units, the game record, the
 * preferences and the date afresh.
 */
#include <string_view>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_names.h"
#include "game/state/preferences.h"

namespace qv {
namespace {

// In a row of the table this skips the nation test. An HQ whose own nation is kNationNone can
// match such rows only.
constexpr NationId kAnyNation = kNationNone;
// The detection level from which a unit under the fog of war shows its colour.
constexpr int kIdentifiedDetection = 5;
// How many links of the chain of command, the unit itself included, each search looks at.
constexpr int kOwnColorLinks = 4;
// The unit and two HQs above it: a division under a corps under an army finds the army, but a
// regiment under that division is one link too far away and gets no colour by name.
constexpr int kAxisArmyLinks = 3;
constexpr int kFrontLinks = 6;

// Tested only once the nation and name of a row fit. A row whose condition fails is passed over,
// and the search goes on to the rows below it.
enum class Condition { Always, NotFleet, BeforeOctober1942, FromOctober1942, FromOctober8th1942 };

struct ArmyColor {
  // Matched with case, anywhere in the HQ's full name, so a short name also catches longer ones:
  // "5th US Army" is part of "15th US Army", which must stay above it to get its own colour.
  std::string_view name;
  NationId nation;
  std::uint32_t color;
  Condition condition = Condition::Always;
};

// The first row whose name is part of the HQ's wins, so "14th Army" precedes "4th Army". Fronts that succeed one
// another share a colour.
constexpr ArmyColor kArmyColors[] = {
    {"18th Army", kNationGermany, 0xFF9961FF},
    {"16th Army", kNationGermany, 0xFF33CCCC},
    {"10th Army", kNationGermany, 0xFF33CCCC},
    {"4th Panzer", kNationGermany, 0xFFF400A1},
    {"14th Army", kNationGermany, 0xFFF400A1},
    {"4th Army", kNationGermany, 0xFF4D94FF},
    {"19th Army", kNationGermany, 0xFF4D94FF},
    {"3rd Panzer", kNationGermany, 0xFFAAFF55},
    {"1st Army", kNationGermany, 0xFFAAFF55},
    {"9th Army", kNationGermany, 0xFFFFD24D},
    {"7th Army", kNationGermany, 0xFFFFD24D},
    {"2nd Panzer", kNationGermany, 0xFF00CC66},
    {"5th (Pz Grp West) Panzer", kNationGermany, 0xFFFF3F00},
    {"5th Panzer", kNationGermany, 0xFFFF3F00},
    {"2nd Army", kNationGermany, 0xFFFF99CC},
    {"25th Army", kNationGermany, 0xFFFF99CC},
    {"15th Army", kNationGermany, 0xFF66E0FF},
    {"6th Army", kNationGermany, 0xFFFFFF4D},
    {"6th SS Panzer Army", kNationGermany, 0xFFB3B3B3},
    {"1st Panzer", kNationGermany, 0xFFFF3F00},
    {"17th Army", kNationGermany, 0xFF66FFCC},
    {"11th Army", kNationGermany, 0xFF8C1AFF},
    {"8th Army", kNationGermany, 0xFF8C1AFF},
    {"1st Fallschirm Army", kNationGermany, 0xFF99B3FF},
    {"Kempf", kNationGermany, 0xFFFF6633},
    {"Hollidt", kNationGermany, 0xFFFF6633},
    {"1st Hun. Army", kNationHungary, 0xFFCC9966},
    {"2nd Hun. Army", kNationHungary, 0xFFE68A00},
    {"3rd Hun. Army", kNationHungary, 0xFFB36B47},
    {"2nd Ital. Army", kNationItaly, 0xFF8FBC5A},
    {"5th Ital. Army", kNationItaly, 0xFFC2D68F},
    {"6th Ital. Army", kNationItaly, 0xFF5FA86B},
    {"3rd Rum. Army", kNationRumania, 0xFF3399CC},
    {"4th Rum. Army", kNationRumania, 0xFFD9C36C},
    {"Karelian Fin. Army", kNationFinland, 0xFF80BFFF},
    {"Southeastern Fin. Army", kNationFinland, 0xFFB3FFF0},
    {"Aunus Fin. Army", kNationFinland, 0xFF5C85D6},
    {"Kannas Fin. Army", kNationFinland, 0xFFC6B3FF},
    {"101st RHG", kNationGermany, 0xFFD98C8C},
    {"102nd RHG", kNationGermany, 0xFFA6A66B},
    {"103rd RHG", kNationGermany, 0xFF8CA6B3},
    {"Karelian", kAnyNation, 0xFF0099FF},
    {"1st CA Army", kAnyNation, 0xFF0099FF},
    {"15th US Army", kAnyNation, 0xFF66CC99},
    {"5th US Army", kAnyNation, 0xFFE6B800},
    {"8th BR Army", kAnyNation, 0xFFD98CB3},
    {"Northern", kAnyNation, 0xFFFF704D, Condition::NotFleet},
    {"Leningrad", kAnyNation, 0xFFFF704D},
    {"2nd BR Army", kAnyNation, 0xFFFF704D},
    {"Volkhov", kAnyNation, 0xFF00CC99},
    {"3rd Baltic", kAnyNation, 0xFF00CC99},
    {"9th US Army", kAnyNation, 0xFF00CC99},
    {"Northwest", kAnyNation, 0xFFFFD700},
    {"Northwestern", kAnyNation, 0xFFFFD700},
    {"2nd Baltic", kAnyNation, 0xFFFFD700},
    {"1st US Army", kAnyNation, 0xFFFFD700},
    {"Reserve Front", kAnyNation, 0xFFC38888},
    {"Kalinin", kAnyNation, 0xFFC38888},
    {"1st Baltic", kAnyNation, 0xFFC38888},
    {"3rd US Army", kAnyNation, 0xFFC38888},
    {"Western Front", kAnyNation, 0xFF29D4FF},
    {"3rd Belorussian", kAnyNation, 0xFF29D4FF},
    {"7th US Army", kAnyNation, 0xFF29D4FF},
    {"Bryansk", kAnyNation, 0xFFEA80FF},
    {"Briansk", kAnyNation, 0xFFEA80FF},
    {"2nd Belorussian", kAnyNation, 0xFFEA80FF},
    {"Orel Military", kAnyNation, 0xFFEA80FF},
    {"1st FF Army", kAnyNation, 0xFFEA80FF},
    {"Central", kAnyNation, 0xFF5EFF5E},
    {"Belorussian", kAnyNation, 0xFF5EFF5E},
    {"1st Belorussian", kAnyNation, 0xFF5EFF5E},
    {"Volga Military", kAnyNation, 0xFFFFA64D},
    {"1st Allied Airborne US Army", kAnyNation, 0xFFFFA64D},
    {"Voronezh", kAnyNation, 0xFF99CEFF},
    {"1st Ukrainian", kAnyNation, 0xFF99CEFF},
    {"Steppe", kAnyNation, 0xFFEFCA85},
    {"2nd Ukrainian", kAnyNation, 0xFFEFCA85},
    {"Kharkov", kAnyNation, 0xFFEFCA85},
    {"Southwestern", kAnyNation, 0xFFFF6699, Condition::FromOctober8th1942},
    {"3rd Ukrainian", kAnyNation, 0xFFFF6699},
    {"Southwestern", kAnyNation, 0xFFFF6699},
    {"Don", kAnyNation, 0xFFFF6699},
    {"Stalingrad Front", kAnyNation, 0xFFFF6699, Condition::BeforeOctober1942},
    {"Baltic Military", kAnyNation, 0xFFFFD700},
    {"Western Military", kAnyNation, 0xFF29D4FF},
    {"Kiev Military", kAnyNation, 0xFFFF6699},
    {"Stalingrad Military", kAnyNation, 0xFFBCA3FF},
    {"Southern", kAnyNation, 0xFFBCA3FF},
    {"Southeastern", kAnyNation, 0xFFBCA3FF},
    {"Stalingrad", kAnyNation, 0xFFBCA3FF, Condition::FromOctober1942},
    {"4th Ukrainian", kAnyNation, 0xFFBCA3FF},
    {"Odessa", kAnyNation, 0xFFBCA3FF},
    {"Caucasus", kAnyNation, 0xFFBFFF00},
    {"North Caucasus", kAnyNation, 0xFFBFFF00},
    {"Crimea", kAnyNation, 0xFF0099FF},
    {"Transcaucasus", kAnyNation, 0xFFCC9933},
    {"Urals Military", kAnyNation, 0xFF8CB3B3},
    {"Moscow Military", kAnyNation, 0xFFFF4D4D},
    {"Moscow Defense", kAnyNation, 0xFFFF3EFF},
};

// The two October 1942 conditions split on the first of the month without gap or overlap. An HQ
// named "Stalingrad Front" takes 0xFFFF6699 until 30 September; from 1 October that row fails and
// the later "Stalingrad" row gives 0xFFBCA3FF.
bool Holds(Condition condition, UnitId hq) {
  switch (condition) {
    case Condition::Always: return true;
    case Condition::NotFleet: return !UnitNameContains(hq, "Fleet");
    case Condition::BeforeOctober1942: return DateIsBefore(1942, 10, 1);
    case Condition::FromOctober1942: return !DateIsBefore(1942, 10, 1);
    case Condition::FromOctober8th1942: return !DateIsBefore(1942, 10, 8);
  }
  // Reached only by a value outside the enum. With no default case above, a compiler can warn when
  // a new condition is left out of the switch.
  return false;
}

// The unit itself or the first HQ above it that passes the test; 0 when none of the first links does.
template <class Test>
UnitId FindInChain(UnitId id, int links, Test passes) {
  // The id is checked before gUnits is read with it, so a link to no valid unit ends the climb.
  // The count ends it too, even if the links ran in a circle.
  for (; links > 0 && UnitIds().contains(id); --links, id = gUnits[id].hhq) {
    if (passes(gUnits[id])) return id;
  }
  return 0;
}

// The nearest match wins, and the unit itself may be it. The nation that decides is that of the
// unit asked about, not of the HQs above it.
UnitId FindArmyOrFront(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.player == kSideAxis)
    return FindInChain(id, kAxisArmyLinks, [](const unit_s& link) { return link.hq == kHqArmy; });
  // Soviet units pass over their army and take the front: in division, corps, army, front, the
  // fourth link is the match. Other units outside the Axis side stop at an army or an army group,
  // whichever comes first.
  const bool byArmy = unit.nat != kNationSovietUnion;
  return FindInChain(id, kFrontLinks,
                     [&](const unit_s& link) { return link.hq == kHqArmyGroup || (byArmy && link.hq == kHqArmy); });
}

// The nation compared is the HQ's, which can differ from that of the unit being coloured.
std::uint32_t ColorByName(UnitId hq) {
  const std::string name = UnitFullName(hq);
  for (const ArmyColor& row : kArmyColors) {
    if (row.nation != kAnyNation && row.nation != gUnits[hq].nat) continue;
    if (name.find(row.name) != std::string::npos && Holds(row.condition, hq)) return row.color;
  }
  return kNoArmyColor;
}

}  // namespace

std::uint32_t UnitArmyColor(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.player != gGame.side || gPreferences.showArmyColors == 0) return kNoArmyColor;
  // The fog of war is asked about only below the detection level; at 5 or more the unit passes
  // without it.
  if (unit.detect < kIdentifiedDetection && FogOfWarHides(id)) return kNoArmyColor;

  // An `hqColor` of 0 means that none is set, so the climb goes on past it. The closest colour
  // wins: one set on a corps hides one set on its army.
  const UnitId colored = FindInChain(id, kOwnColorLinks, [](const unit_s& link) { return link.hqColor != 0; });
  if (colored != 0) return gUnits[colored].hqColor;
  const UnitId army = FindArmyOrFront(id);
  return army != 0 ? ColorByName(army) : kNoArmyColor;
}

}  // namespace qv
