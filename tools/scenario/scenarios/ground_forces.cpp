// The order of battle on the ground: an outline of commands, each with its troops.

#include <algorithm>
#include <map>
#include <optional>

#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/nation.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_names.h"
#include "game/theatre/box_queries.h"
#include "scenario/database/database.h"
#include "scenario/scenarios/commanders.h"
#include "scenario/scenarios/deployment.h"
#include "scenario/scenarios/designations.h"
#include "scenario/scenarios/notes.h"
#include "scenario/scenarios/stages.h"

namespace qv {
namespace {

constexpr UnitId kLastScenarioUnit = 12'000;  // the game raises its own above
constexpr int kAllOnTrucks = 3;               // oblist_s::mtzType
constexpr int kFillSpread = 4;
constexpr int kNormalPriority = 3;
constexpr int kNormalSupportLevel = 3;
constexpr int kFortLevelOfFortUnits = 2;

// The class is tested first, so a unit that is no HQ never gets a kind from its size. Naval HQs
// are told by type before size counts, and an HQ of any size not listed becomes a construction HQ.
int HqKindOf(const oblist_s& toe) {
  if (toe.obClass != kToeClassHq) return kHqNone;
  if (toe.type == kToeTypeNaval) return kHqNavalTaskForce;
  switch (toe.formSize) {
    case kFormSizeHighCommand: return kHqHighCommand;
    case kFormSizeArmyGroup: return kHqArmyGroup;
    case kFormSizeArmy: return kHqArmy;
    case kFormSizeCorps: return kHqCorps;
    default: return kHqConstruction;
  }
}

// The template's suffix goes before the notes: a Guards unit stays Guards even with the note
// "elite", while an SS unit is raised to the elite SS by it. The note "air" makes a Luftwaffe unit
// only of a German one.
int EliteKindOf(const unit_s& unit, const Notes& notes) {
  const auto& suffix = ToeOf(unit).suffix;
  if (suffix.starts_with("Guards")) return kEliteGuards;
  if (suffix.starts_with("SS ")) return notes.Has("elite") ? kEliteSsElite : kEliteSs;
  if (unit.nat == kNationGermany && (notes.Has("air") || suffix.starts_with("Luftwaffe"))) return kEliteLuftwaffe;
  return notes.Has("elite") ? kEliteElite : kEliteNone;
}

void Equip(UnitId id, const Notes& notes, Date date) {
  const unit_s& unit = gUnits[id];
  // Morale is tabled by year and quarter: March gives (3 - 1) / 3 = 0 and October (10 - 1) / 3 =
  // 3. The date is that of the unit's arrival, so a late unit gets the morale of its own time.
  const int national = gNations[unit.nat].groundMorale[date.year][(date.month - 1) / 3];
  const int strength = notes.IntOr("strength", 100);
  FillUnitFromToeWithSettings(id, /*fromPools=*/false,
                              {strength, notes.IntOr("morale", national), strength, kFillSpread});
  IssueStocks(id, notes.IntOr("trucks", 100));
}

// A command of the outline, and what those under it inherit.
struct Command {
  UnitId hq = 0;
  std::optional<Sector> sector;
  Notes notes;
};

// Reads the rows in order and raises their units. What a row means depends on the rows before it:
// chain_ holds the commands it may fall under, and sector and notes pass down from command to
// troops unless a row replaces them. Raise is the one place where units are made, and it hands out
// ids in sequence.
class OrderOfBattle {
 public:
  explicit OrderOfBattle(const Scenario& scenario)
      : content_(scenario.content), supportRules_(scenario.Rows("support.txt")) {}

  // A row with a template founds a new command. One with only a command's name goes back to a
  // command founded earlier, and one with neither adds troops to the latest command.
  void Read(const Row& row) {
    if (row.Has("template")) return AddCommand(row);
    // The chain shrinks to this one command, so the rows that follow fall under it and inherit
    // what this row changed. The entry in commands_ keeps its own sector and notes.
    if (row.Has("command")) chain_ = {Under(CommandNamed(row), row)};
    if (chain_.empty()) row.Fail("these troops have no command");
    AddTroops(Under(chain_.back(), row), row);
  }

 private:
  const Command& CommandNamed(const Row& row) const {
    const auto found = commands_.find(row.Text("command"));
    if (found == commands_.end()) row.Fail("there is no command " + Quoted(row.Text("command")));
    return found->second;
  }

  // The command, with what the row says in place of its own.
  Command Under(const Command& command, const Row& row) const {
    return {command.hq, row.Has("at") ? Sector::Parse(content_, row) : command.sector, Notes(row, command.notes)};
  }

  // The latest command above the row's level; none for a high command.
  Command SuperiorFor(const Row& row) {
    // Templates are looked up by nation, so the nation is settled first, from the row or else from
    // the latest command.
    const NationId nation =
        Notes(row, chain_.empty() ? Notes() : chain_.back().notes).IdOr("nation", content_.nations, 0);
    const int level = HqKindOf(gObList[content_.templates.IdOf(nation, row.Text("template"), row.place())]);
    if (!IsHqLevel(level)) row.Fail("a command needs the template of an HQ");
    while (!chain_.empty() && gUnits[chain_.back().hq].hq >= level) chain_.pop_back();
    // Kinds of HQ have larger values the lower they stand, and the loop has dropped all that are
    // not above this one. After an army and its corps, another army drops both and falls under the
    // army group.
    if (chain_.empty() && level != kHqHighCommand) row.Fail("this command has no higher one");
    return chain_.empty() ? Command() : chain_.back();
  }

  void AddCommand(const Row& row) {
    Command command = Under(SuperiorFor(row), row);
    // The empty ordinal is index 0 of 1, which puts the HQ in the middle of its sector: between x
    // 100 and 110 it is 100 + 10 * 1 / 2 = 105.
    command.hq = Raise({row.Text("template"), row.Text("command")}, command, {}, row);
    if (command.hq == 0) row.Fail("this command arrives after the last turn");
    AppointCommander(content_, row, command.hq);
    commands_.emplace(gUnits[command.hq].name.str(), command);
    chain_.push_back(command);
    AddTroops(command, row);
    // x is set only for an HQ that is placed on the map from the start, so one in a box or still
    // to arrive gets no support units.
    if (gUnits[command.hq].x > 0) AddSupport(command, row.Text("template"));
  }

  void AddTroops(const Command& command, const Row& row) {
    if (!row.Has("troops")) return;
    const std::vector<Troop> troops = ParseTroops(row.Text("troops"), row.place());
    // The ordinal counts over the whole row, not by template, so all its troops share one stretch
    // of sector and one span of dates.
    Ordinal ordinal{0, static_cast<int>(troops.size())};
    for (const Troop& troop : troops) {
      const UnitId id = Raise(troop, command, ordinal, row);
      // A rail repair HQ works with the construction troops attached to it.
      if (id != 0 && gUnits[id].hq == kHqConstruction && gUnits[id].x > 0) {
        // The copy names the new unit as HQ, so its support is attached to it and not to the
        // command above.
        AddSupport({id, command.sector, command.notes}, troop.title);
      }
      // Also counts a unit that was not raised, so the places and dates of the others do not
      // shift.
      ++ordinal.index;
    }
  }

  // Each rule that matches the nation and the title adds its troops. They are raised with the
  // command's own sector and notes, as the rule does not pass through Under.
  void AddSupport(const Command& command, const std::string& title) {
    for (const Row& rule : supportRules_) {
      if (rule.Id("nation", content_.nations) != gUnits[command.hq].nat) continue;
      if (std::ranges::count(rule.List("commands"), title) > 0) AddTroops(command, rule);
    }
  }

  // 0 for a unit that the scenario would not live to see.
  UnitId Raise(const Troop& troop, const Command& command, Ordinal ordinal, const Row& row) {
    const Notes& notes = command.notes;
    // Tested before an id is taken, so a skipped unit leaves no gap in the table.
    if (notes.ComesTooLate(ordinal)) return 0;
    if (next_ > kLastScenarioUnit) row.Fail("there are too many units");
    const UnitId id = next_++;
    const Date date = notes.DateOf("arrives", ordinal);
    unit_s& unit = gUnits[id];
    unit.nat = notes.IdOr("nation", content_.nations, kNationNone);
    unit.player = NationSide(unit.nat);
    unit.type = ToeOnDate(content_.templates.IdOf(unit.nat, troop.title, row.place()), date);
    // The template must exist on the day of arrival, counted from the first of its month.
    if (Date{ToeOf(unit).firstYear, ToeOf(unit).firstMonth, 1} > date) row.Fail(Quoted(troop.title) + " comes later");
    unit.name = UnitName(troop.name, unit.nat);
    // Units without a name are left out here and get their number when all the forces are read.
    if (!unit.name.empty()) names_.Add(unit.nat, UnitFullName(id), id, row.place());
    unit.hq = HqKindOf(ToeOf(unit));
    unit.airHq = IsHqLevel(unit.hq) && notes.Has("air");
    unit.combatSupport = IsHqLevel(unit.hq) && !unit.airHq ? kNormalSupportLevel : 0;
    const bool onTrucks = ToeOf(unit).mtzType == kAllOnTrucks && unit.hq != kHqConstruction;
    unit.motorized = onTrucks ? kMotorizedPermanent : kMotorizedNone;
    unit.guards = EliteKindOf(unit, notes);
    unit.maxTOE = 100;
    unit.priority = kNormalPriority;
    // Must be set before Station, which uses it to tell waiting units from those already in place.
    unit.delay = notes.ArrivalDelay(unit.player, ordinal);
    Station(id, command, ordinal, row);
    ScheduleDeparture(unit, notes, ordinal);
    Equip(id, notes, date);
    return id;
  }

  // A unit ends up in a theater box, attached to its HQ without a place of its own, waiting with
  // its target in ax and ay, or on a hex of the map.
  void Station(UnitId id, const Command& command, Ordinal ordinal, const Row& row) {
    unit_s& unit = gUnits[id];
    unit.theaterBox = command.notes.IdOr("box", content_.boxes, kBoxMap);
    // Units in a box return before SetUnitHq, so they are not attached to the command of the
    // outline.
    if (unit.theaterBox != kBoxMap) {
      if (!IsNationAllowedInBox(unit.theaterBox, unit.nat)) row.Fail("this nation may not serve in that box");
      return;
    }
    SetUnitHq(id, command.hq);
    unit.frozen = command.notes.IntOr("frozen", 0);
    // Support units have no place of their own, so a command with nothing else needs no sector for
    // them.
    if (ToeOf(unit).obClass == kToeClassSupport) return;
    if (!command.sector) row.Fail("these units need a place");
    const Hex wanted = command.sector->PointOf(ordinal);
    if (unit.delay > 0) {
      unit.ax = wanted.x;
      unit.ay = wanted.y;
      return;
    }
    // A naval task force takes the wanted hex as it is, without the search and the count of stacks
    // in Deployment.
    const bool liesInPort = unit.hq == kHqNavalTaskForce;
    const Hex hex =
        liesInPort ? wanted : deployment_.Place(wanted, LineOf(unit, *command.sector), unit.nat, row.place());
    unit.x = hex.x;
    unit.y = hex.y;
    if (ToeOf(unit).type == kToeTypeFort) gHexControl[hex].fortPoints = kFortLevelOfFortUnits * kFortPointsPerLevel;
  }

  // HQs stand in the rear even when their sector runs along the frontier.
  static Deployment::Line LineOf(const unit_s& unit, const Sector& sector) {
    if (unit.hq != kHqNone) return Deployment::Line::Rear;
    return sector.onFrontier ? Deployment::Line::Frontier : Deployment::Line::Behind;
  }

  void ScheduleDeparture(unit_s& unit, const Notes& notes, Ordinal ordinal) const {
    // If a row has both notes, "disbands" wins.
    const bool disbands = notes.Has("disbands");
    if (!disbands && !notes.Has("leaves")) return;
    const int turn = notes.TurnOf(disbands ? "disbands" : "leaves", ordinal);
    // A departure on the last turn or later is not recorded.
    if (turn >= gGame.lastTurn) return;
    unit.withTurn[0] = turn;
    unit.withDest[0] = disbands ? kDestinationDisband : notes.IdOr("for", content_.boxes, kBoxMap);
  }

  const Content& content_;
  const std::vector<Row> supportRules_;
  Deployment deployment_;
  NationalIndex names_{"unit"};
  std::map<std::string, Command> commands_;  // by name, less the suffix; the first of a name counts
  std::vector<Command> chain_;               // the latest command and those above it, the highest first
  UnitId next_ = 1;
};

}  // namespace

void RaiseGroundForces(const Scenario& scenario) {
  // One object reads all the files, so ids run on and a later file can name a command from an
  // earlier one.
  OrderOfBattle forces(scenario);
  for (const std::string& name : scenario.settings.List("ground forces", ' ')) {
    for (const Row& row : scenario.content.Rows("scenarios/forces/" + name + ".txt")) forces.Read(row);
  }
  // Waits for the last file, since the numbers must avoid every name given in any of them.
  NumberUnnamedUnits();
  RebuildHexStacks();
}

}  // namespace qv
