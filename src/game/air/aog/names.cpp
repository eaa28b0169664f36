/*
 * Reads from an AOG's name which air profiles it accepts and whether it is a Guards formation.
 * Both are plain substring searches, so letter case and blanks matter.
 */
#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/air/aog/designations.h"
#include "game/data/aircraft.h"
#include "game/data/sides.h"

namespace qv {

namespace {

constexpr std::u16string_view kGuardsCodes[] = {u"GI", u"GB", u"GS", u"GD", u"GN", u"GF", u"GV"};

bool ContainsAny(std::u16string_view name, std::span<const std::u16string_view> parts) {
  return std::ranges::any_of(parts, [=](std::u16string_view part) { return name.find(part) != name.npos; });
}

bool IsGuardsName(std::u16string_view name) { return ContainsAny(name, kGuardsCodes); }

// 0 when there is none of that name.
int FindAirProfile(std::string_view name) {
  for (const int profile : IdRange(0, kAirProfileSlots)) {
    if (gAirTypes[profile].name == name) return profile;
  }
  return 0;
}

}  // namespace

void airDiv_c::SetName(std::u16string_view text) { name = text; }

void airDiv_c::DeriveAllowedProfiles() {
  // An unnamed AOG keeps the profiles it has. A name without any known designation leaves the set
  // empty, which CanAcceptAirGroup takes as no restriction.
  if (IsUnnamed()) return;
  allowedProfiles.clear();
  for (const AirGroupDesignations& row : gAirGroupDesignations) {
    if (!ContainsAny(name, row.designations)) continue;
    if (const int profile = FindAirProfile(row.profile); profile > 0) allowedProfiles.insert(profile);
  }
}

void airDiv_c::RefreshGuardsFlag() {
  // A Soviet AOG keeps the flag once it is set, even under a new name. An army can keep it but
  // does not gain it from its name.
  guards = nat == kNationSovietUnion && (guards || (level != kAirDivArmyLevel && IsGuardsName(name)));
}

}  // namespace qv
