// Finding a number that no other unit of the nation bears.
#include <algorithm>
#include <map>
#include <vector>

#include "game/combat/record/combat_predicates.h"
#include "game/rules/unit/joined_name.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

// A corps and its divisions keep each other's numbers, so these stay taken while the units themselves are gone.
struct CorpsFamily {
  std::string_view corps;
  std::string_view division;
  int corpsNumberOffset;  // in unit_s::corps
};
constexpr CorpsFamily kCorpsFamilies[] = {{"Rifle Corps", "Rifle Division", 0},
                                          {"Cavalry Corps", "Cavalry Division", 1000}};

constexpr int kArtilleryTypes[] = {kToeTypeArtillery, kToeTypeAntiTank, kToeTypeAntiAircraft,
                                   kToeTypeMortar,    kToeTypeRocket,   kToeTypeMachinegun};
constexpr int kLongestDelayOfRival = 899;
constexpr std::size_t kLongestFirstWord = 50;

bool HoldsItsDesignation(const unit_s& unit) {
  return unit.type > 0 && unit.delay < kDelayDisabled && unit.renameUnit < 1;
}

// The full name that a unit wants, with the number that it bears at present.
class Designation {
 public:
  Designation(UnitId unit, std::string_view fullName)
      : unit_(unit),
        wanted_(fullName),
        present_(gUnits[unit]),
        number_(UnitNumberFromName(unit)),
        guards_(present_.contains("Guards") || present_.contains("Gds")) {}

  // The first of the units, given by rising id, that has a claim to it; 0 when none has.
  template <class Ids>
  UnitId FindHolder(const Ids& ids) const {
    for (UnitId id : ids) {
      if (HoldsItsDesignation(gUnits[id]) && (KeepsTheNumber(id) || BearsTheName(id))) return id;
    }
    return 0;
  }

 private:
  bool BearsTheName(UnitId id) const {
    return id != unit_ && gUnits[id].nat == gUnits[unit_].nat && JoinedName(gUnits[id]).view() == wanted_;
  }

  bool KeepsTheNumber(UnitId id) const {
    return std::ranges::any_of(kCorpsFamilies, [&](const CorpsFamily& family) {
      if (BelongsToCorps(gUnits[id], number_ + family.corpsNumberOffset) && present_.contains(family.corps) &&
          UnitNameContains(id, family.division)) {
        return true;
      }
      return HasDivision(gUnits[id]) && present_.contains(family.division) && UnitNameContains(id, family.corps);
    });
  }

  bool BelongsToCorps(const unit_s& division, int corps) const {
    return division.corps == corps && division.corpsGds == guards_;
  }

  bool HasDivision(const unit_s& corps) const {
    for (int i = 0; i < corps.divn.size(); ++i) {
      if (corps.divn[i] == number_ && corps.divGds[i] == guards_) return true;
    }
    return false;
  }

  UnitId unit_;
  std::string_view wanted_;
  JoinedName present_;
  int number_;
  int guards_;
};

// By number, the units that could have a claim to it, so that trying one number after another takes a single pass.
std::map<int, std::vector<UnitId>> ClaimantsByNumber() {
  std::map<int, std::vector<UnitId>> claimants;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!HoldsItsDesignation(unit)) continue;
    const auto claim = [&](int number) {
      if (number > 0) claimants[number].push_back(id);
    };
    claim(UnitNumberFromName(id));
    for (int division : unit.divn) claim(division);
    if (unit.corps < 1) continue;
    for (const CorpsFamily& family : kCorpsFamilies) claim(unit.corps - family.corpsNumberOffset);
  }
  return claimants;
}

// Gives the unit the lowest number that is free with each of the separators between number and suffix.
UnitId AssignLowestFreeNumber(UnitId unit, std::initializer_list<std::string_view> separators, int first = 1) {
  auto claimants = ClaimantsByNumber();
  for (int number = first;; ++number) {
    SetUnitNumberName(unit, number);
    UnitId holder = 0;
    const bool taken = std::ranges::any_of(separators, [&](std::string_view separator) {
      const std::string fullName = gUnits[unit].name.str().append(separator).append(ToeOf(unit).suffix.view());
      holder = Designation(unit, fullName).FindHolder(claimants[number]);
      return holder != 0 && holder != unit;
    });
    if (!taken) return holder;
  }
}

std::string_view FirstWord(std::string_view name) {
  return name.substr(0, std::min(name.find(' '), kLongestFirstWord));
}

bool ShareNumberSeries(UnitId unit, UnitId other) {
  if (gUnits[unit].type == gUnits[other].type) return true;
  const auto isArtillery = [](UnitId id) { return std::ranges::count(kArtilleryTypes, UnitObType(id)) > 0; };
  const bool sameArm = (isArtillery(unit) && isArtillery(other)) ||
                       (UnitObType(unit) == kToeTypeArmor && UnitObType(other) == kToeTypeArmor);
  return sameArm && IsSupportUnit(unit) && IsSupportUnit(other) && UnitSizeClass(unit) == UnitSizeClass(other);
}

}  // namespace

UnitId FindUnitWithDesignation(UnitId unit, std::string_view fullName) {
  return Designation(unit, fullName).FindHolder(UnitIds());
}

void AssignNextUnitNumber(UnitId unit, int first) { AssignLowestFreeNumber(unit, {" "}, first); }

UnitId AssignNextGuardsUnitNumber(UnitId unit) {
  const bool markedInName =
      !ToeOf(unit).suffix.contains("Guards") && (UnitNameContains(unit, "Gds") || UnitNameContains(unit, "Guards"));
  return markedInName ? AssignLowestFreeNumber(unit, {" Gds ", " Guards "}) : AssignLowestFreeNumber(unit, {" "});
}

UnitId SupportUnitNumberTaken(UnitId unit, std::string_view fullName) {
  const std::string_view number = FirstWord(fullName);
  for (UnitId id : UnitIds()) {
    const unit_s& other = gUnits[id];
    if (id == unit || other.type < 1 || other.nat != gUnits[unit].nat || other.delay > kLongestDelayOfRival) continue;
    if (FirstWord(other.name) == number && ShareNumberSeries(unit, id)) return id;
  }
  return 0;
}

}  // namespace qv
