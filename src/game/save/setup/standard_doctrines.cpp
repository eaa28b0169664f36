// The air doctrines with which a scenario's designer begins.
#include <algorithm>
#include <initializer_list>

#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/setup/air_commands.h"

namespace qv {
namespace {

// Counts the doctrines without the empty record at index 0, so the full table has 127 entries.
constexpr int kMostStandardDoctrines = 126;

enum Priority : std::uint8_t { kIgnore, kLow, kNormal, kHigh };

// Rows of airDoc_s::priorityA and priorityB.
enum CityTarget {
  kAfv = 1,
  kAircraft,
  kPort,
  kRailyard,
  kManpower,
  kResource,
  kOil,
  kFuel,
  kHeavyIndustry,
  kVehicle,
  kArmament,
  kVWeapon,
  kVWeaponLaunch,
};
enum GroundTarget { kAirfield = 1, kInterdiction = 6 };

// Bit k flies on day k + 1.
constexpr std::uint8_t kEveryDay = 0b1111111;
// Bits 1 and 4 are set: days 2 and 5.
constexpr std::uint8_t kStrategicBomberDays = 0b0010010;
// Bits 0, 1, 3 and 5 are set: days 1, 2, 4 and 6.
constexpr std::uint8_t kSovietBomberDays = 0b0101011;
// Bit 2 is set: day 3.
constexpr std::uint8_t kAxisBomberDays = 0b0000100;

struct Altitudes {
  int tactical;  // feet
  int strategic;
};

// Limits the answer first and then rounds down to whole thousands: 12,750 becomes 12,000, 500
// becomes 1000 and 50,000 becomes 40,000. Both limits are whole thousands, so rounding cannot
// leave the range.
int AskAltitude(std::u16string_view question) {
  return std::clamp(gFrontend->PromptInteger(question), 1000, 40'000) / 1000 * 1000;
}

bool IsNamedAnyOf(UnitId hq, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [hq](std::string_view name) { return UnitNameContains(hq, name); });
}

std::uint8_t CityBombingDays(UnitId hq) {
  // The names are tested before the side, so these commands get their own days whichever side they
  // belong to. Every remaining command that is not Soviet gets the Axis days.
  if (IsNamedAnyOf(hq, {"8th US Air Force", "Strategic Air Force", "RAF Bomber Command"})) return kStrategicBomberDays;
  return gUnits[hq].player == kSideSoviet ? kSovietBomberDays : kAxisBomberDays;
}

// Sets the common targets to normal, then lets the first matching group of names adjust them. The
// order of the tests matters: a "2nd RAF Tactical Air Force" matches the first group and gets
// normal rail yards, although the last test would also fit and make them high.
void SetCityTargets(Array<std::uint8_t, 32>& priority, UnitId hq) {
  for (const CityTarget target : {kAfv, kAircraft, kManpower, kVehicle, kArmament}) priority[target] = kNormal;
  if (IsNamedAnyOf(hq, {"RAF Fighter Command", "2nd RAF Tactical", "9th US Air"})) {
    priority[kVWeaponLaunch] = priority[kRailyard] = kNormal;
  } else if (UnitNameContains(hq, "RAF Bomber Command")) {
    priority[kRailyard] = kNormal;
    priority[kManpower] = kHigh;
  } else if (IsNamedAnyOf(hq, {"8th US Air", "Strategic Air Force"})) {
    // Lowers aircraft and vehicles from the normal set above; AFVs, manpower and armaments stay
    // normal.
    for (const CityTarget target : {kAircraft, kRailyard, kHeavyIndustry, kVehicle}) priority[target] = kLow;
    priority[kOil] = priority[kFuel] = kHigh;
  } else if (UnitNameContains(hq, "Tactical Air Force")) {
    priority[kRailyard] = kHigh;
  }
}

airDoc_s StandardDoctrine(UnitId hq, Altitudes altitudes) {
  airDoc_s doctrine{.owner = hq, .pilotExperience = 50, .autoNavalPatrols = 1};
  doctrine.altitude.fill(altitudes.tactical);
  doctrine.intensity.fill(1);
  doctrine.schedule.fill(kEveryDay);
  doctrine.missionPct.fill(100);
  doctrine.escortPct.fill(100);
  doctrine.readyPct.fill(20);
  doctrine.restPct.fill(20);
  doctrine.minWeather.fill(1);

  // City bombing differs from the other directives, so its altitude and days replace the values
  // filled in above and must come after the fills.
  doctrine.altitude[kDirectiveBombCity] = altitudes.strategic;
  doctrine.schedule[kDirectiveBombCity] = CityBombingDays(hq);
  SetCityTargets(doctrine.priorityA[kDirectiveBombCity], hq);

  const bool strikesAirfields = IsNamedAnyOf(hq, {"2nd RAF Tactical", "9th US Air", "Tactical Air Force"});
  for (const AirDirectiveType column : {kDirectiveGroundAttack, kDirectiveRecon}) {
    doctrine.priorityB[column][kInterdiction] = kHigh;
    if (strikesAirfields) doctrine.priorityB[column][kAirfield] = kLow;
  }
  return doctrine;
}

// The highest commands come first, in case there are more than the table holds.
void MakeStandardDoctrines(Altitudes altitudes) {
  // Index 0 holds an empty record, because an airDocIndex of 0 means that a unit has no doctrine.
  // The old table goes, so all links into it are cleared before new ones are made.
  gAirDocs.assign(1, {});
  for (unit_s& unit : gUnits) unit.airDocIndex = 0;
  // Relies on the HQ constants rising from high command to corps.
  for (int level = kHqHighCommand; level <= kHqCorps; ++level) {
    for (const UnitId id : UnitIds()) {
      unit_s& unit = gUnits[id];
      if (unit.hq != level || !UnitIsAirHq(id) || !IsPlayingSide(NationSide(unit.nat))) continue;
      // The size before the push is the index of the new record: with the empty record alone in
      // the table, the first doctrine gets 1.
      unit.airDocIndex = gAirDocs.size();
      gAirDocs.push_back(StandardDoctrine(id, altitudes));
      if (unit.airDocIndex == kMostStandardDoctrines) return;
    }
  }
}

}  // namespace

// Replaces all existing doctrines. Declining the message changes nothing, and both altitudes are
// asked for before the table is touched.
void InitializeAirDoctrines() {
  if (!gFrontend->ShowMessage(u"Initialize Air Doctrines")) return;
  const int tactical = AskAltitude(u"Enter tactical bombing altitude");
  const int strategic = AskAltitude(u"Enter strategic bombing altitude");
  MakeStandardDoctrines({tactical, strategic});
  gFrontend->InvalidateWindow(kWindowAirDoctrine);
}

}  // namespace qv
