// The air groups, in their operational groups and on their bases.

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/nation.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/setup/air_commands.h"
#include "game/text/names.h"
#include "scenario/database/cells.h"
#include "scenario/scenarios/airfields.h"
#include "scenario/scenarios/deployment.h"
#include "scenario/scenarios/notes.h"
#include "scenario/scenarios/stages.h"

namespace qv {
namespace {

constexpr int kAxisFormationLevel = 5;
constexpr int kSovietFormationLevel = 3;
constexpr int kMostGroupsInFormation = 15;
constexpr int kUsualStrength = 90;  // percent of the establishment
constexpr int kUnserviceable = 15;  // percent of the aircraft
constexpr int kUsualMissionPct = 80;
constexpr int kBombingAltitude = 9000;  // feet
// "Medium": a command without assets would have the air assist, which is on by default, send its groups to the reserve.
constexpr int kCommandAssetPriority = 2;
// An air command farther than this from every ground HQ it could follow, as the Reich's air defence, follows none.
constexpr int kFollowReach = 20;  // hexes

// Answers the questions with which the standard doctrines are made.
class DoctrineAnswers : public Frontend {
 public:
  bool ShowMessage(std::u16string_view) override { return true; }
  int PromptInteger(std::u16string_view) override { return kBombingAltitude; }
};

AirDivId AddAirDiv(std::u16string_view name, NationId nation, int level) {
  const AirDivId id = gAirDivs.Append();
  airDiv_c& div = gAirDivs.divs[id];
  div.SetName(name);
  div.nat = nation;
  div.player = NationSide(nation);
  div.level = level;
  div.DeriveAllowedProfiles();
  div.RefreshGuardsFlag();
  return id;
}

// Each air HQ of an army or a corps has an operational group of its own name.
void AddAirCommands() {
  for (UnitId id : UnitIds()) {
    unit_s& hq = gUnits[id];
    if (!UnitIsAirHq(id) || hq.hq < kHqArmy || hq.theaterBox != kBoxMap) continue;
    hq.airDivIndex = AddAirDiv(FormatUnitName(id), hq.nat, hq.hq == kHqArmy ? kAirDivArmyLevel : kAirDivCorpsLevel);
    airDiv_c& div = gAirDivs.divs[hq.airDivIndex];
    div.delay = hq.delay;
    div.assetPriority = kCommandAssetPriority;
    div.SetHq(id);
    if (hq.hq == kHqCorps) div.SetParent(gUnits[hq.hhq].airDivIndex);
  }
}

// "{201-203} IAD" stands for three formations.
std::vector<std::string> FormationNames(const Row& row) {
  const std::string& text = row.Text("formation");
  const std::size_t open = text.find('{');
  const std::size_t close = text.find('}');
  if (open == std::string::npos) return {text};
  const std::vector<std::string> ends = SplitAndTrim(text.substr(open + 1, close - open - 1), '-');
  if (close == std::string::npos || ends.size() != 2) row.Fail("a series is written {201-203}");
  std::vector<std::string> names;
  for (int number : IdRange(ParseInt(ends[0], row.place()), ParseInt(ends[1], row.place()) + 1)) {
    names.push_back(text.substr(0, open) + std::to_string(number) + text.substr(close + 1));
  }
  return names;
}

std::string_view SovietDesignation(const airGroup_s& group) {
  const aircraft_s& model = gAircraft[group.airType];
  if (gAirTypes[model.airProfile].name.contains("Biplane")) return "NBAP";
  if (gAirTypes[model.airProfile].name.contains("Long-Range")) return "DBAP";
  switch (model.type) {
    case kAircraftTacticalBomber: return "ShAP";
    case kAircraftLevelBomber: return "BAP";
    case kAircraftRecon:
    case kAircraftPatrol: return group.type == kAirSizeGroup ? "ORAP" : "ORAE";
    case kAircraftTransport: return "TAP";
    default: return "IAP";
  }
}

class AirForces {
 public:
  explicit AirForces(const Content& content) : content_(content), airfields_(content) {}

  void Read(const Row& row) {
    const Notes notes(row);
    const std::vector<std::string> names = FormationNames(row);
    Ordinal ordinal{0, static_cast<int>(names.size())};
    for (const std::string& name : names) {
      if (!notes.ComesTooLate(ordinal)) AddFormation({row, notes, name, ordinal, CommandOf(row)});
      ++ordinal.index;
    }
  }

  void Finish() { airfields_.Finish(); }

 private:
  struct Formation {
    const Row& row;
    const Notes& notes;
    const std::string& name;
    Ordinal ordinal;
    UnitId command;  // 0 off the map
  };

  static UnitId CommandOf(const Row& row) {
    if (!row.Has("command")) return 0;
    const UnitId hq = FindUnitByName(row.Text("command"), /*exact=*/true);
    if (gUnits[hq].airDivIndex < 1 || gUnits[hq].x < 1) row.Fail("there is no such air command on the map");
    return hq;
  }

  NationId NationOf(const Formation& formation) const {
    const NationId nation = formation.notes.IdOr("nation", content_.nations, gUnits[formation.command].nat);
    if (nation == kNationNone) formation.row.Fail("a formation without a command needs a nation");
    return nation;
  }

  void AddFormation(const Formation& formation) {
    const AirDivId div = AddOperationalGroup(formation);
    if (!formation.row.Has("groups")) return;
    int number = 0;
    for (const Counted& kind :
         ParseCounted(formation.row.Text("groups"), kMostGroupsInFormation, formation.row.place())) {
      for (int left = kind.count; left > 0; --left) {
        const AirGroupId group = AddGroup(formation, kind.name, ++number);
        if (formation.command != 0) Deploy(group, div, formation);
      }
    }
  }

  // Without a command it waits, empty, for groups from the reserve. The other theatres need none.
  AirDivId AddOperationalGroup(const Formation& formation) const {
    const NationId nation = NationOf(formation);
    const Side side = NationSide(nation);
    if (formation.notes.IdOr("box", content_.boxes, ReserveBoxOf(side)) != ReserveBoxOf(side)) return 0;
    const std::u16string name = FromUtf8(formation.name);
    if (gAirDivs.FindByName(name) > 0) formation.row.Fail("there is already a " + Quoted(formation.name));
    const AirDivId id = AddAirDiv(name, nation, side == kSideAxis ? kAxisFormationLevel : kSovietFormationLevel);
    gAirDivs.divs[id].delay = formation.notes.ArrivalDelay(side, formation.ordinal);
    gAirDivs.divs[id].SetParent(gUnits[formation.command].airDivIndex);
    return id;
  }

  AirGroupId AddGroup(const Formation& formation, std::string_view model, int number) {
    const Notes& notes = formation.notes;
    if (!AirGroupIds().contains(next_)) formation.row.Fail("there are too many air groups");
    const AirGroupId id = next_++;
    airGroup_s& group = gAirGroups[id];
    group.nat = NationOf(formation);
    group.player = NationSide(group.nat);
    group.airType = content_.aircraft.IdOf(group.nat, model, formation.row.place());
    group.type = notes.Has("squadrons") ? kAirSizeSquadron : kAirSizeGroup;
    group.name = GroupName(group, formation.name, number);
    group.delay = notes.ArrivalDelay(group.player, formation.ordinal);
    if (formation.command == 0) group.theaterBox = notes.IdOr("box", content_.boxes, ReserveBoxOf(group.player));

    const Date date = notes.DateOf("arrives", formation.ordinal);
    group.morale = group.exp = notes.IntOr("morale", gNations[group.nat].airMorale[date.year][(date.month - 1) / 3]);
    group.total = std::max(1, GetAirGroupToeSize(id) * notes.IntOr("strength", kUsualStrength) / 100);
    group.damaged = group.total * kUnserviceable / 100;
    group.ready = group.total - group.damaged;
    group.missionPct = kUsualMissionPct;
    group.upgradeAllow = true;
    group.navalOnly = gAircraft[group.airType].type == kAircraftPatrol;
    return id;
  }

  // Soviet regiments have numbers of their own; the others are named for their place in the formation.
  std::string GroupName(const airGroup_s& group, const std::string& formation, int number) {
    static constexpr Array<const char*, 5, 1> kRoman = {{"I", "II", "III", "IV", "V"}};
    if (group.nat == kNationSovietUnion) {
      const std::string designation(SovietDesignation(group));
      return std::to_string(++regiments_[designation]) + " " + designation;
    }
    const bool isRoman = group.type == kAirSizeGroup && kRoman.contains(number);
    return (isRoman ? kRoman[number] : std::to_string(number)) + "./" + ToNarrow(FromUtf8(formation));
  }

  void Deploy(AirGroupId group, AirDivId div, const Formation& formation) {
    const Row& row = formation.row;
    const UnitId airArmy = gAirDivs.divs[div].GetHq();
    airfields_.Station(group, Sector::Parse(content_, row).PointOf(formation.ordinal), airArmy, row.place());
    if (!gAirDivs.divs[div].CanAcceptAirGroup(group)) {
      row.Fail(Quoted(formation.name) + " cannot take this group of " +
               gAircraft[gAirGroups[group].airType].name.str());
    }
    gAirDivs.AssignAirGroup(group, div, /*dropEmptied=*/false);
  }

  const Content& content_;
  Airfields airfields_;
  std::map<std::string, int> regiments_;  // so far, by designation
  AirGroupId next_ = 1;
};

// An air command on the map follows one of the ground HQs it may follow, ranked as its follow-HQ menu ranks them: the
// highest level first, then the nearest, then the lowest id; none when the best lies out of reach. Distances count
// from the air HQ, which stands with the army it serves, and not, as the menu's do, from the middle of the command's
// bases: Luftflotte 4 has its HQ on Army Group South's hex, yet its bases lie nearer the Carpathian Army Group. Its
// corps and formations follow the same HQ, so that the air assist, on by default, has an army to plan for and to base
// the groups near from the first week.
void FollowNearestGroundHqs() {
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    airDiv_c& div = gAirDivs.divs[id];
    const UnitId airHq = div.GetHq();
    if (div.level != kAirDivArmyLevel || airHq <= 0 || !IsUnitOnMap(airHq)) continue;
    const Hex at = GetUnitHex(airHq);
    const auto rank = [at](UnitId hq) { return std::tuple(gUnits[hq].hq, MapHexSteps(at, GetUnitHex(hq)), hq); };
    UnitId best = 0;
    for (UnitId hq : UnitIds()) {
      if (!div.CanUseHq(hq) || MapHexSteps(at, GetUnitHex(hq)) > kFollowReach) continue;
      if (best == 0 || rank(hq) < rank(best)) best = hq;
    }
    if (best > 0) div.SetFollowHq(best);
  }
}

void GiveStandardDoctrines() {
  DoctrineAnswers answers;
  const ScopedValue<Frontend*> answering(gFrontend, &answers);
  InitializeAirDoctrines();
}

}  // namespace

void RaiseAirForces(const Scenario& scenario) {
  AddAirCommands();
  AirForces forces(scenario.content);
  for (const std::string& name : scenario.settings.List("air forces", ' ')) {
    for (const Row& row : scenario.content.Rows("scenarios/forces/air_" + name + ".txt")) forces.Read(row);
  }
  RebuildHexStacks();
  InitializeAllAirGroups();
  forces.Finish();
  RebuildHexStacks();
  gAirDivs.RebuildTree();
  gAirDivs.Refresh();
  FollowNearestGroundHqs();
  GiveStandardDoctrines();
}

}  // namespace qv
