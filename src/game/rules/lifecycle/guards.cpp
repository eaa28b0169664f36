/*
 * Turns Soviet units into Guards, one at a time through RenameToGuards or in a round over the
 * whole army. The round sorts units by grade, title and battle record. Those it picks go through
 * RenameToGuards, which checks kind and share again before it changes template, name and number
 * and sets the grade. A corps that remembers its divisions is judged division by division, with a
 * scratch unit slot standing in for the division being numbered. The round caches the Guards
 * counts, so whatever changes a grade in it must drop them.
 */
#include "game/rules/lifecycle/guards.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/guards_report.h"
#include "game/rules/lifecycle/guards_share.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/joined_name.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/random_streams.h"
#include "game/turn/units/renames.h"

namespace qv {
namespace {

// Holds a division of a corps while it is given its Guards number.
constexpr UnitId kScratchUnit = kUnitSlots - 1;

// The most Guards, in percent of a type, at which one more is made.
constexpr int kMotorizedShareCap = 35;
constexpr int kHighestShareCap = 30;

constexpr int kWinsNeededOnFoot = 8;
constexpr int kWinsNeededMotorized = 12;
constexpr int kLeastWins = 10;
constexpr int kMarginOverDefeats = 2;

// Templates with a Guards version, in the order in which they are tried.
constexpr std::string_view kGuardsFormations[] = {"Rifle Division",    "Rifle Corps", "Cavalry Division",
                                                  "Cavalry Corps",     "Tank Corps",  "Mechanized Corps",
                                                  "Heavy Tank Brigade"};

bool IsNamedAnyOf(UnitId id, std::initializer_list<std::string_view> texts) {
  const JoinedName name(gUnits[id]);
  return std::ranges::any_of(texts, [&](std::string_view text) { return name.contains(text); });
}

bool BearsGuardsTitle(UnitId id) { return IsNamedAnyOf(id, {"Gds", "Guards"}); }
bool IsGuardsArm(UnitId id) { return IsNamedAnyOf(id, {"Rocket", "Heavy Tank"}); }
bool IsExemptFromCap(UnitId id) { return IsGuardsArm(id) || IsNamedAnyOf(id, {"Cavalry", "Airborne"}); }
std::string GuardsVersionOf(std::string_view formation) { return std::string("Guards ").append(formation); }

// --- The rename ---

bool MayBecomeGuards(UnitId id) {
  const unit_s& unit = gUnits[id];
  // A unit that already has a grade is turned away here, which is why RestoreTitle clears the
  // grade before it asks for the rename.
  if (unit.guards != kEliteNone || unit.airHq != 0 || UnitNameStartsWithoutDigit(id)) return false;
  if (IsNamedAnyOf(id, {"NKVD", "Naval", "Air Army", "Shock Army"})) return false;
  if (unit.hq > kHqNone && UnitNameContains(id, "Airborne Corps")) return false;
  if (unit.hq == kHqArmy && UnitNameContains(id, "Army")) return false;
  if (UnitObType(id) == kToeTypeConstruction || UnitObType(id) == kToeTypeFort) return false;
  // Battalions are refused, except those with "Rocket" in the name.
  return !UnitNameContains(id, "Battalion") || UnitNameContains(id, "Rocket");
}

// The share is measured before the unit is added and may equal the cap: a type at exactly 30
// percent still gains one more. Army HQs and exempt arms skip the count.
bool HasRoomForMoreGuards(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (IsExemptFromCap(id) || (unit.hq > kHqNone && UnitNameContains(id, "Army"))) return true;
  return GuardsPercentOfType(id) <= (unit.motorized == kMotorizedPermanent ? kMotorizedShareCap : kHighestShareCap);
}

// The unit's own template when it has no Guards version; 0 when that version is not available yet.
ToeId GuardsTemplateFor(const unit_s& unit) {
  for (std::string_view formation : kGuardsFormations) {
    // The first name found in the suffix decides. If its Guards version isn't available the result
    // is 0, and no later name is tried.
    if (ToeOf(unit).suffix.contains(formation)) return FindToeLikeToe(unit.type, GuardsVersionOf(formation), true);
  }
  return unit.type;
}

void AppendToName(unit_s& unit, std::string_view text) { unit.name = unit.name.str().append(text); }

// "12 BAD" becomes "1 GBAD". False for a name of one word, which stays.
bool NumberGuardsAirBase(UnitId id) {
  unit_s& base = gUnits[id];
  const std::size_t blank = base.name.view().find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string designation = " G" + base.name.str().substr(blank + 1);
  for (int number = 1;; ++number) {
    // The full name is built from the unit itself, so the candidate has to be in place before the
    // search for a namesake.
    base.name = std::to_string(number) + designation;
    if (FindUnitWithDesignation(id, UnitFullName(id)) == 0) return true;
  }
}

// False when the unit has its title already and keeps its number.
bool NumberGuardsUnit(UnitId id, ToeId toe) {
  unit_s& unit = gUnits[id];
  // The template is switched before a number is assigned, and the exchange tells whether it was a
  // different one. A unit with a title, or an air base, gets a new number only in that case.
  const bool newTemplate = std::exchange(unit.type, toe) != toe;
  if (BearsGuardsTitle(id) || unit.hq == kHqAirBase) {
    if (newTemplate) AssignNextGuardsUnitNumber(id);
    return newTemplate;
  }
  // The title picks the series of numbers, and the new number then replaces the whole name.
  AppendToName(unit, " Gds");
  AssignNextGuardsUnitNumber(id);
  AppendToName(unit, " Gds");
  return true;
}

// Refused leaves the unit as it was. The other two both lead to the Guards grade, and differ in
// whether the rename is logged.
enum class Redesignation { Refused, Silent, Announced };

// The first case that fits ends the search, so a unit is renamed in one way only. A suffix that is
// Guards already needs no change and leaves just the grade to be set.
Redesignation Redesignate(UnitId id) {
  unit_s& unit = gUnits[id];
  const auto& suffix = ToeOf(unit).suffix;
  const auto announcedIf = [](bool renamed) { return renamed ? Redesignation::Announced : Redesignation::Silent; };
  if (suffix.contains("Guards") || suffix.contains("Gds")) return Redesignation::Silent;
  if (suffix.contains("Tank Army")) {
    AppendToName(unit, " Gds");
    return Redesignation::Announced;
  }
  if (IsGuardsArm(id)) {
    AppendToName(unit, " Guards");
    return Redesignation::Silent;
  }
  if (suffix.contains("Air Base") && !unit.name.contains(" G")) return announcedIf(NumberGuardsAirBase(id));
  // Only this path can refuse, and it does so before it has touched the unit.
  const ToeId toe = GuardsTemplateFor(unit);
  return toe > 0 ? announcedIf(NumberGuardsUnit(id, toe)) : Redesignation::Refused;
}

// --- The weekly round ---

int WinBonus() { return gGame.year <= 1941 ? 3 : gGame.year == 1942 ? 2 : 1; }

// In percent. For units on foot this is the tighter of two limits until the end of 1943, as
// HasRoomForMoreGuards later applies its fixed 30; from 1944 they are equal.
int ShareCap() {
  if (gGame.year <= 1941) return 5;
  if (gGame.year == 1942) return gGame.month < 7 ? 10 : 17;
  return gGame.year == 1943 ? 25 : kHighestShareCap;
}

// HQs don't enter the round, so the HQ cases of the rename matter only when RenameToGuards is
// called directly.
bool IsConsidered(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.type > 0 && unit.delay < 1 && unit.nat == kNationSovietUnion && unit.hq <= kHqNone &&
         !IsNamedAnyOf(id, {"PM Rifle Division", "Militia", "Rum.", "Tank Division", "Mechanized Division"});
}

// In 1942 a unit on foot with 10 victories counts as having 12. It passes if the draw adds no more
// than 4 to the 8 needed and it has at most 9 defeats. The draw comes before the tests, so it is
// made for hopeless records too.
bool HasDistinguishedRecord(UnitId id, int won, int lost, int winsNeeded) {
  const std::int64_t wins = std::int64_t{won} + WinBonus();
  const int hurdle = winsNeeded + StreamRandom1(id, winsNeeded);
  return wins >= hurdle && wins >= kLeastWins && wins - kMarginOverDefeats > lost;
}

// A division taken out of its corps for as long as this lives.
class ScratchDivision {
 public:
  // Side, nation and place come from the corps because GuardsShare::Count looks at them to decide
  // whether a unit counts at all.
  ScratchDivision(const unit_s& corps, ToeId toe) {
    ClearUnit(kScratchUnit);
    unit_s& division = gUnits[kScratchUnit];
    division.name = "1st";
    division.x = corps.x;
    division.y = corps.y;
    division.nat = corps.nat;
    division.player = corps.player;
    division.type = toe;
  }
  // There is one scratch slot, and the destructor clears it; a copy would wipe it under the other
  // object.
  ScratchDivision(const ScratchDivision&) = delete;
  ScratchDivision& operator=(const ScratchDivision&) = delete;
  ~ScratchDivision() { ClearUnit(kScratchUnit); }
};

class PromotionRound {
 public:
  void Consider(UnitId id) {
    unit_s& unit = gUnits[id];
    // The order of the cases matters. A corps of divisions isn't judged as a single unit, and a
    // unit that has earned promotion but is over the cap gets nothing from the later cases, even
    // with a title.
    if (unit.hq == kHqNone && IsCorpsOfDivisions(id)) {
      ConsiderCorps(id);
    } else if (unit.guards == kEliteGuards) {
      if (!BearsGuardsTitle(id)) RestoreTitle(id);
    } else if (unit.airHq == 0 && HasEarnedPromotion(id)) {
      if (IsUnderCap(id)) Promote(id);
    } else if (BearsGuardsTitle(id)) {
      // The name says Guards already, so only the grade is brought into line.
      SetGrade(unit, kEliteGuards);
    } else if (unit.x > 0 && IsGuardsArm(id)) {
      // Rocket and heavy tank units need no record, just a place on the map.
      Promote(id);
    }
  }

 private:
  // Returns a copy, so a caller may add to it without changing the cached counts.
  GuardsShare ShareOf(int toeType) {
    if (!shares_) shares_ = CountGuardsShares();
    return shares_->get(toeType);
  }

  static bool HasEarnedPromotion(UnitId id) {
    const unit_s& unit = gUnits[id];
    return HasDistinguishedRecord(id, unit.won, unit.lost,
                                  unit.motorized == kMotorizedNone ? kWinsNeededOnFoot : kWinsNeededMotorized);
  }

  bool IsUnderCap(UnitId id) {
    const int cap = gUnits[id].motorized == kMotorizedNone ? ShareCap() : kMotorizedShareCap;
    return IsExemptFromCap(id) || ShareOf(UnitObType(id)).Percent() <= cap;
  }

  void SetGrade(unit_s& unit, int grade) {
    unit.guards = grade;
    shares_.reset();
  }

  void Promote(UnitId id) {
    RenameToGuards(id);
    // The rename can be refused; the counts are dropped only when the grade was really given.
    if (gUnits[id].guards == kEliteGuards) shares_.reset();
  }

  void RestoreTitle(UnitId id) {
    SetGrade(gUnits[id], kEliteNone);
    Promote(id);
  }

  void ConsiderCorps(UnitId id) {
    const unit_s& corps = gUnits[id];
    for (int place = 0; place < corps.divn.size(); ++place) {
      if (corps.divn[place] < 1 || corps.divGds[place] != 0) continue;
      // The record is the division's own, but the random draw uses the id of the corps.
      if (!HasDistinguishedRecord(id, corps.divWon[place], corps.divLost[place], kWinsNeededOnFoot)) continue;
      // The cap holds for the other divisions too, so the whole corps is left for this round,
      // including its own promotion below.
      if (!PromoteDivision(id, place)) return;
    }
    const auto guardsDivisions = std::ranges::count_if(corps.divGds, [](int flag) { return flag != 0; });
    // The corps itself follows once at least two of its divisions are Guards.
    if (corps.guards != kEliteGuards && guardsDivisions > 1) Promote(id);
  }

  // False when there are too many Guards already.
  bool PromoteDivision(UnitId id, int place) {
    unit_s& corps = gUnits[id];
    const bool cavalry = UnitNameContains(id, "Cavalry Corps");
    const std::string_view formation = cavalry ? "Cavalry Division" : "Rifle Division";
    const ToeId plainToe = FindToeByNameNoGuards(kNationSovietUnion, formation, /*allowGuards=*/false);
    GuardsShare share = ShareOf(gObList.get(plainToe).type);
    const ScratchDivision scratch(corps, plainToe);
    // The candidate is added to its type before the cap is tested. Cavalry is exempt from that
    // test.
    share.Count(kScratchUnit);
    if (!cavalry && share.Percent() > ShareCap()) return false;

    const std::string guardsFormation = GuardsVersionOf(formation);
    gUnits[kScratchUnit].type = FindToeByName(kNationSovietUnion, guardsFormation);
    AssignNextGuardsUnitNumber(kScratchUnit);
    // Logged before the corps is updated, because the text needs the old number of the division.
    AddGameEvent(LogCategory::Rename, u"%s %s renamed to %s %s (%s %s)", OrdinalText(corps.divn[place]), formation,
                 gUnits[kScratchUnit].name, guardsFormation, corps.name, ToeOf(corps).suffix);
    corps.divGds[place] = 1;
    // The new number exists only in the name of the scratch unit, so it must be read before the
    // scratch is cleared at the end of this method.
    corps.divn[place] = UnitNumberFromName(kScratchUnit);
    shares_.reset();
    return true;
  }

  // Counted when first needed and again after each change, not for every unit that the cap holds back.
  std::optional<GuardsShares> shares_;
};

}  // namespace

void RenameToGuards(UnitId id) {
  if (!MayBecomeGuards(id) || !HasRoomForMoreGuards(id)) return;
  // Kept now, because Redesignate overwrites the name that the log entry needs.
  const std::string oldName = UnitFullName(id);
  const Redesignation outcome = Redesignate(id);
  if (outcome == Redesignation::Refused) return;
  unit_s& unit = gUnits[id];
  unit.guards = kEliteGuards;
  TransferRenameLinks(id, 0);
  if (outcome == Redesignation::Announced) {
    AddGameEvent(LogCategory::Rename, u"%s is renamed %s %s", oldName, unit.name, ToeOf(unit).suffix);
  }
}

void SovietGuardsPromotions() {
  if (DateIsBefore(1941, 9, 1)) return;
  PromotionRound round;
  // A promotion raises the share that later units are tested against, so when room is short the
  // units visited first get it.
  for (UnitId id : UnitIds()) {
    if (IsConsidered(id)) round.Consider(id);
  }
  WriteGuardsPercentages();
}

}  // namespace qv
