// What the three planning modes share: the checks, the staging bases and the plan's validity.

#include "game/air/airlift/planning_modes.h"

#include <algorithm>

#include "game/air/air_group_queries.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/log/messages.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// Transports that lift less than a ton are of no use for a unit.

bool IsFriendlyAirBase(UnitId unit) {
  // Keeps the plan that every mode builds on: a destination, a staging base, a cargo unit and the
  // air groups. Constructors fill the two check lists, and a rebuild turns the units that pass
  // into staging bases, sorts them and picks one if none is chosen. PrepareForPanel does this
  // before it rebuilds the groups, because they depend on the base and cargo unit just picked.
  // Derived modes change the outcome through MakeStagingBase and SelectStagingBase. The functions
  // at the end create, delete and select the shared mode objects.
  const unit_s& u = gUnits.get(unit);
  return u.hq == kHqAirBase && u.player == gGame.side && IsUnitOnMap(unit) && gCities.get(u.atCity).abSize >= 1;
}

// Checks run in the order they were added and only the first failure is reported; an empty list
// passes.
template <class Check, class Subject>
bool RunChecks(const std::vector<Check>& checks, Subject subject, bool report) {
  for (const Check& check : checks) {
    if (check.passes(subject)) continue;
    if (report) ShowTimedMessage(u"%s", check.message);
    return false;
  }
  return true;
}

}  // namespace

AirTransportMode::AirTransportMode(AirTransportKind kind) : kind_(kind) {
  destinationChecks_.push_back({[](Hex hex) { return !HexIsWater(hex); }, u"Can't be a water hex"});
  stagingBaseChecks_.push_back({IsFriendlyAirBase, u"Must be a friendly airbase "});
  stagingBaseChecks_.push_back(
      {[this](UnitId unit) { return GetUnitHex(unit) != destination; }, u"May not be a target hex"});
}

void AirTransportMode::PrepareForPanel() {
  RebuildStagingBases();
  groups.Rebuild(stagingBase, destination, cargoUnit);
}

bool AirTransportMode::IsValidDestination(Hex hex, bool report) const {
  return RunChecks(destinationChecks_, hex, report);
}

bool AirTransportMode::IsValidStagingBase(UnitId unit, bool report) const {
  return RunChecks(stagingBaseChecks_, unit, report);
}

bool AirTransportMode::SetDestination(Hex hex) {
  // A refused hex leaves the earlier destination in place.
  if (IsValidDestination(hex, true)) destination = hex;
  return false;
}

void AirTransportMode::PickStagingBase(UnitId base, bool check) {
  // Picking the current base again returns early, so a cargo unit chosen by hand is not replaced
  // by the base's first one.
  if ((check && !IsValidStagingBase(base, true)) || base == stagingBase) return;
  stagingBase = base;
  SelectStagingBase();
}

bool AirTransportMode::IsTransportGroup(AirGroupId group) const { return CarriesTroops(group); }

bool AirTransportMode::BasePlanValid() const {
  return IsHexOnMap(destination) && IsUnitOnMap(stagingBase) && groups.Capacity() >= 1;
}

bool AirTransportMode::IsPlanValid() const { return BasePlanValid(); }

void AirTransportMode::ResetPlan() {
  destination = {};
  stagingBase = 0;
  cargoUnit = 0;
  stagingBases.clear();
  groups.Clear();
  // The table belongs to the game record and is shared by the modes, so resetting one mode also
  // empties what another had put there.
  gGame.transportStack.Clear();
  dropGridPending = true;
}

std::unique_ptr<StagingBase> AirTransportMode::MakeStagingBase(UnitId base) const {
  return std::make_unique<StagingBase>(base, destination);
}

void AirTransportMode::RebuildStagingBases() {
  stagingBases.clear();
  for (const UnitId id : UnitIds())
    if (IsValidStagingBase(id, false)) stagingBases.push_back(MakeStagingBase(id));

  // Without a destination every distance is -1 and could not rank the bases, so the largest cargo
  // goes first instead. The sorts are stable: bases that tie keep the order in which the units
  // were visited.
  if (IsHexOnMap(destination)) {
    std::stable_sort(stagingBases.begin(), stagingBases.end(),
                     [](const auto& a, const auto& b) { return a->distance < b->distance; });
  } else {
    std::stable_sort(stagingBases.begin(), stagingBases.end(),
                     [](const auto& a, const auto& b) { return a->CargoAmount() > b->CargoAmount(); });
  }
  // A base chosen before stays chosen even when it no longer qualifies: the player picks another.
  if (stagingBase >= 1 || stagingBases.empty()) return;
  stagingBase = stagingBases.front()->base;
  SelectStagingBase();
}

void AirTransportMode::SelectStagingBase() {
  // A base that is not in the list leaves the cargo unit as it was, while a listed base without
  // units sets it to 0.
  if (const StagingBase* base = FindStagingBase(stagingBase)) cargoUnit = base->FirstCargoUnit();
}

// The pointer belongs to `stagingBases` and dangles after the next rebuild or reset.
const StagingBase* AirTransportMode::FindStagingBase(UnitId base) const {
  const auto found =
      std::find_if(stagingBases.begin(), stagingBases.end(), [base](const auto& entry) { return entry->base == base; });
  return found == stagingBases.end() ? nullptr : found->get();
}

bool AirTransportMode::HasStagingBaseAt(Hex hex) const {
  const CityId city = HexCityId(hex);
  if (city <= 0 || gCities.get(city).abSize < 1) return false;
  const UnitId base = gCities.get(city).abUnit;
  return base > 0 && FindStagingBase(base) != nullptr;
}

std::u16string_view AirTransportKindName(AirTransportKind kind) {
  constexpr std::u16string_view kNames[] = {u"Freight", u"Unit", u"Airborne"};
  return kNames[std::min<std::size_t>(static_cast<std::size_t>(kind), std::size(kNames) - 1)];
}

int AirTransportLoadCapacity() { return AirTransportPlanCapacity(static_cast<int>(AirRoleClass::Transport), true); }

void CreateAirTransportModes() {
  // Existing modes are kept, along with their plans, so repeated calls do no harm.
  if (!gAirTransportModes.empty()) return;
  // The order must match AirTransportKind, since gAirTransportModeIndex selects by position.
  gAirTransportModes.push_back(std::make_unique<FreightAirTransportMode>());
  gAirTransportModes.push_back(std::make_unique<UnitAirTransportMode>());
  gAirTransportModes.push_back(std::make_unique<AirborneTransportMode>());
}

void DiscardAirTransportModes() {
  gAirTransportReset = true;
  gAirTransportModes.clear();
}

AirTransportMode* SelectedAirTransportMode() {
  if (gAirTransportModes.empty()) return nullptr;
  // The empty case has to be handled before this, as size() - 1 would wrap round at zero. With
  // three modes, an index of 5 selects the last, at 2.
  const std::size_t index = std::min<std::size_t>(gAirTransportModeIndex, gAirTransportModes.size() - 1);
  return gAirTransportModes[index].get();
}

}  // namespace qv
