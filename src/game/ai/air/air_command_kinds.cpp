#include "game/ai/air/air_command_kinds.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "game/ai/air/air_command_lookups.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"

namespace qv {

namespace {

// Kinds that the unit abbreviations of the designation rows do not tell apart, by the words of their names. They are
// read first: a night fighter wing's "NJG" also holds a fighter wing's "JG". The Soviet fronts' recon regiments have no
// abbreviation of their own and go by "Recon".
struct KindWords {
  int kind;
  std::array<std::u16string_view, 4> words;  // empty entries are unused
};
// The Soviet special commands are told by name too: the Moscow air-defence command, the long-range command (the
// 18th Air Army once renamed) and the two fleets' air commands.
constexpr std::array<KindWords, 7> kKindWords = {{
    {kAirCommandTransport, {u"Transport", u"KGr zbV", u"TG ", u" TAD"}},
    {kAirCommandNightFighter, {u"NJG "}},
    {kAirCommandAirDefence, {u"PVO", u"Moscow Air"}},
    {kAirCommandLongRange, {u"Long Range", u"18th Air Army"}},
    {kAirCommandNaval, {u"Fleet Air"}},
    {kAirCommandMixed, {u" SAD", u" GSAD", u" SAK", u" GSAK"}},
    {kAirCommandRecon, {u" Recon"}},
}};

int KindByWords(std::u16string_view name) {
  for (const KindWords& entry : kKindWords) {
    for (std::u16string_view word : entry.words) {
      if (!word.empty() && name.find(word) != name.npos) return entry.kind;
    }
  }
  return kAirCommandHeadquarters;
}

}  // namespace

int ClassifyAirCommand(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return kAirCommandHeadquarters;
  if (const int kind = KindByWords(div->name); kind != kAirCommandHeadquarters) return kind;
  static constexpr std::array<int, kDesignationCount> kKindOfRow = {
      kAirCommandFighter,   kAirCommandBomber,       kAirCommandGroundAttack, kAirCommandNightBomber,
      kAirCommandLongRange, kAirCommandLongRange,    kAirCommandNaval,        kAirCommandNaval,
      kAirCommandFighter,   kAirCommandHeavyFighter, kAirCommandGroundAttack, kAirCommandBomber,
      kAirCommandRecon,     kAirCommandRecon};
  const int row = AirCommandDesignationKind(aog);
  return row < 0 ? kAirCommandHeadquarters : kKindOfRow[row];
}

namespace {

constexpr unsigned RolesOf(std::initializer_list<int> roles) {
  unsigned mask = 0;
  for (int role : roles) mask |= 1u << role;
  return mask;
}

// The aircraft roles that each kind of command flies. A command AOG (air army, air corps HQ, air fleet) holds every
// role.
constexpr unsigned kEveryRole = (1u << kAircraftRoleCount) - 1;
constexpr unsigned kFighterRoles =
    RolesOf({kAircraftFighter, kAircraftFighterBomber, kAircraftNightFighter, kAircraftJetFighter});
constexpr unsigned kCombatRoles =
    kFighterRoles | RolesOf({kAircraftTacticalBomber, kAircraftLevelBomber, kAircraftTorpedoBomber});
constexpr unsigned kNavalRoles =
    RolesOf({kAircraftPatrol, kAircraftFloatPlane, kAircraftFloatFighter, kAircraftTorpedoBomber});
constexpr std::array<unsigned, kAirCommandTransport + 1> kRolesOfKind = {
    kEveryRole,
    kFighterRoles | RolesOf({kAircraftFloatFighter}),
    kCombatRoles,
    RolesOf({kAircraftFighterBomber, kAircraftTacticalBomber}),
    RolesOf({kAircraftFighterBomber, kAircraftTacticalBomber, kAircraftLevelBomber, kAircraftTorpedoBomber}),
    RolesOf({kAircraftLevelBomber, kAircraftTorpedoBomber}),
    kNavalRoles,
    RolesOf({kAircraftFighter, kAircraftNightFighter, kAircraftJetFighter}),
    RolesOf({kAircraftRecon, kAircraftElectronicWarfare, kAircraftPatrol, kAircraftFloatPlane}),
    kFighterRoles,
    kFighterRoles | RolesOf({kAircraftTacticalBomber}),
    RolesOf({kAircraftFighterBomber, kAircraftTacticalBomber, kAircraftLevelBomber}),
    RolesOf({kAircraftTransport, kAircraftAirframe}),
};

bool GroupNameHasAny(const airGroup_s& group, std::initializer_list<std::string_view> words) {
  for (std::string_view word : words) {
    if (group.name.contains(word)) return true;
  }
  return false;
}

// The marker of a fleet's own groups and that of the other fleet's, by the name of the fleet's command or of one of
// its divisions; none for a naval command of neither fleet.
struct FleetMarkers {
  std::string_view own;
  std::string_view other;
};
FleetMarkers FleetMarkersOf(std::u16string_view command) {
  const auto has = [command](std::u16string_view word) { return command.find(word) != command.npos; };
  if (has(u"Baltic Fleet") || has(u" KBF")) return {" KBF", " ChF"};
  if (has(u"Black Sea Fleet") || has(u" ChF")) return {" ChF", " KBF"};
  return {};
}

// A fleet's air command takes its naval aircraft and its own fighters and bombers, but none of the other fleet's.
bool FitsFleet(const airGroup_s& group, std::u16string_view command, bool roleFits, int role) {
  const FleetMarkers markers = FleetMarkersOf(command);
  if (!markers.other.empty() && GroupNameHasAny(group, {markers.other})) return false;
  if (roleFits || group.navalOnly != 0) return true;
  const bool combat = role >= 0 && (kCombatRoles >> role & 1u) != 0;
  return combat &&
         (markers.own.empty() ? GroupNameHasAny(group, {" KBF", " ChF"}) : GroupNameHasAny(group, {markers.own}));
}

// The special commands gather their groups from the whole side, so the role alone would let in every fighter or
// bomber of it: they take the groups whose names mark them as theirs.
bool FitsKind(const airGroup_s& group, const airDiv_c& command, int kind, int role) {
  if (kind == kAirCommandHeadquarters) return true;
  const bool roleFits = role >= 0 && role < kAircraftRoleCount && (kRolesOfKind[kind] >> role & 1u) != 0;
  switch (kind) {
    case kAirCommandAirDefence: return roleFits && GroupNameHasAny(group, {"PVO"});
    case kAirCommandLongRange: return roleFits && GroupNameHasAny(group, {"DBAP", "TBAP", " DD"});
    case kAirCommandNaval: return FitsFleet(group, command.name, roleFits, role);
    default: return roleFits;
  }
}

}  // namespace

// Suiting is of side, nation and the aircraft its name allows, as joining is, and of the role its kind flies; a member
// suits its own command and a full command still suits: room is not the question.
bool AirGroupFitsAirCommand(AirGroupId group, AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div || !AirGroupIds().contains(group)) return false;
  const airGroup_s& record = gAirGroups[group];
  if (record.player != div->player || record.nat != div->nat) return false;
  const aircraft_s& model = gAircraft.get(record.airType);
  if (!div->allowedProfiles.empty() && !div->allowedProfiles.contains(model.airProfile)) return false;
  return FitsKind(record, *div, ClassifyAirCommand(aog), model.type);
}

int CountAirCommandsOfKind(AirDivId parent, int kind) {
  const airDiv_c* top = gAirDivs.Find(parent);
  if (!top) return 0;
  int count = 0;
  for (AirDivId child : top->children) {
    if (gAirDivs.divs[child].player == top->player && ClassifyAirCommand(child) == kind) ++count;
  }
  return count;
}

AirDivId FindSmallSecondLevelCommandOfKind(AirDivId parent, int kind) {
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    if (div.player != gGame.side || div.LevelRank() != 1 || ClassifyAirCommand(id) != kind) continue;
    if (div.CountChildren(/*subtree=*/false) <= 2 && (div.parent == 0 || div.parent == parent)) return id;
  }
  return 0;
}

void AssignGroupToSubCommand(AirGroupId group, AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return;
  for (AirDivId child : div->children) {
    if (AirGroupFitsAirCommand(group, child)) return gAirDivs.AssignAirGroup(group, child, /*dropEmptied=*/false);
  }
}

}  // namespace qv
