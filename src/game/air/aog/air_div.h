#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hex.h"
#include "game/air/air_group.h"
#include "game/air/aog/transfer_plan.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

class ByteReader;
class ByteWriter;

inline constexpr int kAirDivArmyLevel = 1;
inline constexpr int kAirDivCorpsLevel = 2;

enum AirDivStance : std::uint8_t { kStanceFlexible, kStanceHold, kStanceRetreat, kStanceAdvance };

// Whether a transfer checks only the range, or also the supplies of the destination.
enum class AirTransferMode { Immediate, Planned };

struct airDivRename_s {
  std::u16string name;
  std::int32_t turn = 0;  // from which it applies

  friend bool operator==(const airDivRename_s&, const airDivRename_s&) = default;
};

struct airDivStrength_s {
  int ready = 0;
  int damaged = 0;
  int reserve = 0;
  int aircraft = 0;
  int authorised = 0;
  int fighters = 0;
  int bombers = 0;
  int others = 0;
};

// A depleted group, and the fresh group of its side's reserve that may take its place (0: none fits).
struct DepletedAirGroup {
  AirGroupId group = 0;
  AirGroupId replacement = 0;
};

struct FollowHqCandidate {
  UnitId hq = 0;
  int distance = 0;  // hexes
};

// The two ends of a planned transfer.
struct AirBasePair {
  UnitId from = 0;
  UnitId to = 0;

  friend bool operator==(const AirBasePair&, const AirBasePair&) = default;
};

// An air base as the AOGs see it.
struct airBase_c {
  static constexpr int kFull = std::numeric_limits<std::int32_t>::min();

  static constexpr int kMostGroups = 20;

  UnitId baseUnit = 0;

  // Capacity less the room its groups take, negative when over-full; kFull from 20 groups on.
  int FreeCapacity(bool countArriving, bool byToe, AirDivId excluded = 0, AirGroupId extraGroup = 0) const;
};

// An air operational group (AOG): a named command of air groups and lower AOGs. It lives in gAirDivs.
class airDiv_c {
 public:
  // Saved.
  AirDivId parent = 0;
  UnitId hq = 0;  // at army and corps level; lower levels take their top ancestor's
  std::u16string name;
  std::int16_t player = 0;
  std::int16_t nat = 0;
  std::int16_t level = 0;  // kAirDivArmyLevel, kAirDivCorpsLevel; anything else is a low level
  std::int32_t delay = 0;  // turns to its arrival; 999 disbanded, 1000 + box withdrawn
  std::array<std::int16_t, 5> withTurn{};
  std::array<std::int16_t, 5> withDest{};  // a theatre box, 101 disband, 102 remove, 0 return
  std::int16_t flagImage = -1;
  std::int16_t hqLink = 0;  // the HQ designated for it, at any level
  bool guards = false;
  std::vector<AirGroupId> groups;  // its own, in the order they joined
  std::set<int> allowedProfiles;   // empty: every air profile
  std::vector<airDivRename_s> renames;
  std::uint8_t assetPriority = 0;  // 0 none .. 4 very high
  UnitId followHq = 0;
  CityId navalPort = 0;  // never set together with followHq
  AirDivStance stance = kStanceFlexible;
  std::int16_t reserved = 0;
  bool arrived = false;  // this turn

  // Derived by Recompute and airDivList_c::RebuildTree.
  HexBox hexBounds;
  std::set<UnitId> bases;  // where its own groups stand or are to transfer
  std::map<AircraftId, int> aircraftCounts;
  std::set<int> aircraftRoles;
  std::set<int> existingProfiles;
  std::vector<AirDivId> children;
  transferPlan_c transferPlan;

  // Writes the saved fields in the current format, filler included.
  void Serialize(ByteWriter& out) const;
  // Reads any format into a new record; the caller then runs Recompute and zeroes flagImage.
  void Deserialize(ByteReader& in);
  // Rebuilds the derived data of the subtree, dropping groups that are not on a base on the map.
  void Recompute();

  AirDivId Id() const;
  // Whether it ranks below corps level.
  bool IsLowLevel() const { return LevelRank() == 0; }
  // 2 at army level, 1 at corps level, else 0.
  int LevelRank() const;
  // The army-level AOG at or above it; 0 when the chain breaks or loops.
  AirDivId TopAncestor() const;
  // Whether it has arrived and its HQ, if it needs one, is on the map.
  bool IsUsable() const;
  // Whether it has neither nation nor name.
  bool IsUnnamed() const;
  // Whether it may be put under `target`.
  bool CanJoin(const airDiv_c& target) const;
  // Moves it under another AOG, unless that would close a loop; 0 detaches it.
  void SetParent(AirDivId newParent);
  // Detaches it when it has neither groups nor children.
  void DropIfEmpty();

  // Its own HQ, else its top ancestor's; 0 when there is none.
  UnitId GetHq() const;
  // Designates its HQ and rebuilds the tree.
  void SetHq(UnitId unit);
  // Sets the HQ of every air group of the subtree.
  void SetGroupsHq(UnitId unit);

  // Whether side, nation, air profile and command points let the group join.
  bool CanAcceptAirGroup(AirGroupId group) const;
  // Whether the group is in the subtree.
  bool ContainsAirGroup(AirGroupId group) const;
  // Takes the id out of `groups`, and nothing more.
  void RemoveAirGroup(AirGroupId group);
  // Follows the insertion of `shift` air group records at `threshold`, or with -1 the deletion of the one there.
  void ShiftGroupIds(AirGroupId threshold, int shift);

  // Settings, each written over the whole subtree.
  void SetFollowHq(UnitId unit);
  void SetNavalPort(CityId port);
  void SetStance(int value);
  void SetAssetPriority(int priority);
  void SetReplaceMode(int mode);
  void SetUpgradeMode(int mode);
  void SetMission(AirDutyClass duty);
  // Its own priority at army and corps level, else its parent's.
  int GetAssetPriority() const;
  // The replacement mode that the subtree's groups share; 4 when they differ.
  int GetReplaceMode() const;
  // 0 manual, 1 automatic, 2 mixed.
  int GetUpgradeMode() const;
  // The duty that the subtree's groups share.
  AirDutyClass GetMission() const;

  // Whether the player may give it an HQ to follow.
  bool CanFollowHq() const;
  // Whether the player may give it a port for naval operations.
  bool CanSetNavalPort() const;
  // Whether it may follow this HQ.
  bool CanUseHq(UnitId unit) const;
  // The HQs it may follow; `sorted` by level, then distance.
  std::vector<FollowHqCandidate> FollowHqCandidates(bool sorted) const;

  // Replaces the name.
  void SetName(std::u16string_view text);
  // Rebuilds allowedProfiles from the keywords in its name.
  void DeriveAllowedProfiles();
  // Sets `guards` from its nation and name.
  void RefreshGuardsFlag();
  // Runs the first slot of its withdrawal schedule and moves the others up.
  void RunWithdrawalStep();

  // The command points of the subtree's groups, and the most it may carry.
  int CommandPointsUsed() const;
  int CommandPointLimit() const;
  // Counts of its own, or of the whole subtree.
  int CountAirGroups(bool subtree) const;
  int CountChildren(bool subtree) const;
  int CountAircraft(bool subtree) const;
  int CountBases(bool subtree) const;
  // The subtree's groups that have a transfer planned.
  int CountTransferring() const;
  // Free pilots that fit the subtree's groups, counted once for each group.
  int CountFreePilots() const;
  // The subtree's aircraft, present or authorised, times their engine factor.
  int WeightedAircraft(bool useToe) const;
  // The subtree's totals, of one model unless that is 0. `countAll` adds reserve and damaged to the role totals.
  airDivStrength_s GetStrength(AircraftId modelFilter = 0, bool countAll = false) const;
  // The subtree's depleted groups, its own first, each paired with a replacement; `freeToMove` keeps those that may
  // leave the map now.
  std::vector<DepletedAirGroup> ListDepletedAirGroups(bool freeToMove) const;
  // Whether every group of the subtree is depleted.
  bool IsDepleted() const;
  // The subtree's averages: experience and fatigue weighted by pilots, morale by ready aircraft; 0 without groups.
  int AverageExperience() const;
  int AverageMorale() const;
  int AverageFatigue() const;
  int CountPilots() const;
  // The supply priority, 0 to 4, of the unit that GetHq names; 0 without one.
  int GetSupplyPriority() const;
  // Whether it is a low-level AOG of recon aircraft only (role 5), or of transports only (role 8).
  bool IsAllRole5() const;
  bool IsAllRole8() const;
  // The one aircraft role of its groups; -1 when there is not exactly one.
  int SingleRole() const;
  // aircraftCounts, with the models that only its children have.
  std::map<AircraftId, int> MergedAircraftCounts() const;

  // The subtree's groups; `free` keeps those that serve no directive.
  std::vector<AirGroupId> ListAirGroups(bool free = false) const;
  // The subtree's groups; `onlyPlanned` keeps those with a transfer planned.
  std::vector<AirGroupId> ListTransferringGroups(bool onlyPlanned) const;
  // The subtree's bases, duplicates kept.
  std::vector<UnitId> ListBaseUnits() const;
  // The subtree's bases where a group stands, or will stand after the planned transfers.
  std::vector<UnitId> ListActiveBases(bool afterTransfers) const;
  // The subtree's groups that stand at a base or are bound for it.
  std::vector<AirGroupId> ListGroupsAtBase(UnitId base) const;
  // The bases that the subtree's planned transfers join, each pair once whatever its direction.
  std::vector<AirBasePair> ListTransferPairs() const;
  // The pilots and the planes of its own groups.
  std::vector<PilotId> ListPilots() const;
  std::vector<PlaneId> ListPlanes() const;

  // The free capacity of the subtree's bases; a full base counts 0.
  int FreeCapacitySum(bool countArriving, bool byToe) const;
  // Turns the plan's target bases into planned transfers of the subtree's groups.
  void ApplyMovePlan();
  // The same for the groups of one base: the `marked` ones or, when none of them finds a place, all. Whether any
  // group was given a destination.
  bool ApplyMovePlan(UnitId base, std::span<const AirGroupId> marked);
  // Carries out the subtree's planned transfers, fighters first.
  void ExecuteTransfers(AirTransferMode mode);
  // Drops the subtree's planned transfers.
  void CancelTransfers();

 private:
  friend class airDivList_c;

  void RecomputeOwnData();
  void RecomputeBounds();
  void AddChild(AirDivId child);
  void RemoveChild(AirDivId child);
  int AssignToPlan();
  void FinishMovePlan(int assigned);
};

// Every AOG of both sides.
class airDivList_c {
 public:
  Vector<airDiv_c> divs;  // record 0 is a placeholder

  int revision = 0;  // whoever shows AOGs collects their counters, lines and lists again when this has changed

  int Count() const { return divs.size(); }
  bool IsValid(AirDivId id) const { return id > 0 && id < Count(); }
  // The AOG of an id; null when the id is not valid. Adding or removing a record moves the others.
  airDiv_c* Find(AirDivId id) { return IsValid(id) ? &divs[id] : nullptr; }
  const airDiv_c* Find(AirDivId id) const { return IsValid(id) ? &divs[id] : nullptr; }
  // The id of a record of this store; 0 for null.
  AirDivId IndexOf(const airDiv_c* div) const;
  // The first record of exactly this name, the placeholder included; -1 when there is none.
  AirDivId FindByName(std::u16string_view name) const;
  airBase_c GetAirBase(UnitId baseUnit) const { return {baseUnit}; }
  // The nearest usable army-level AOG of the same side; 0 when there is none.
  AirDivId NearestTopAirDiv(AirDivId from) const;
  // The arrived lower AOGs of the side in play that have no parent.
  std::vector<AirDivId> ListDetachedAirDivs() const;

  // Empties the store and the player's selection in it.
  void Clear();
  // Recomputes every AOG and detaches the empty ones.
  void Refresh();
  // Rebuilds every list of children from the parent links, cutting any loop among them.
  void RebuildTree();
  // Appends a new record, after the placeholder if the store is empty, and answers its id.
  AirDivId Append();
  // Inserts a new record, renumbering every reference.
  void InsertSlot(AirDivId id);
  // Removes a record, clearing the references to it and renumbering the others.
  void Delete(AirDivId id);
  // Clears the references to a record and empties it in place.
  void ResetSlot(AirDivId id);

  // Moves a group from its AOG into `target`, if that is valid; `dropEmptied` detaches an AOG left empty.
  void AssignAirGroup(AirGroupId group, AirDivId target, bool dropEmptied);
  // Brings a group out of the reserve to a base, into the AOG if that is valid.
  void PlaceReserveAirGroup(AirGroupId group, AirDivId div, UnitId base);
  // Ties the army-level AOGs named like the unit to it.
  void LinkHqByName(UnitId unit);
  // Hands the AOG, groups and units of an air HQ that leaves play to an heir, and deletes the AOG.
  void RetireAirHq(UnitId unit);
  // Stops every AOG from following the unit.
  void ClearFollowHqReferences(UnitId unit);
  // Drops the planned transfers to a base that leaves play.
  void RemoveBaseFromPlans(UnitId base);
  // Brings the AOG that a newly arrived staff flight is named for into play, creating it if need be.
  void EnsureStabAirDiv(AirGroupId group);
  // Runs the due withdrawal of each of a side's AOGs.
  void RunWithdrawals(Side side);
};

extern airDivList_c gAirDivs;

// Tells the screens that the groups, bases or plan of an AOG have changed.
void RefreshAirDivMapData();

}  // namespace qv
