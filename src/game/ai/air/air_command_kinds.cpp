#include "game/ai/air/air_command_kinds.h"

#include <array>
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
constexpr std::array<KindWords, 5> kKindWords = {{
    {kAirCommandTransport, {u"Transport", u"KGr zbV", u"TG ", u" TAD"}},
    {kAirCommandNightFighter, {u"NJG "}},
    {kAirCommandAirDefence, {u"PVO"}},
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

// Suiting is of side, nation and the aircraft its name allows, as joining is, but a member suits its own command and
// a full command still suits: room is not the question.
bool AirGroupFitsAirCommand(AirGroupId group, AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div || !AirGroupIds().contains(group)) return false;
  const airGroup_s& record = gAirGroups[group];
  if (record.player != div->player || record.nat != div->nat) return false;
  return div->allowedProfiles.empty() || div->allowedProfiles.contains(gAircraft.get(record.airType).airProfile);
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
