#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/air/aog/transfers.h"
#include "game/data/ids.h"

// Bringing air groups out of a side's reserve theatre box: which base, AOG and air HQ receive them, which groups are
// ticked and where each one lands.

namespace qv {

struct reserveEntry_s {
  AirGroupId group = 0;
  bool selected = false;
  UnitId base = 0;  // where it will land; 0 while it is not ticked
};

struct PlaneTypeCount {
  int count = 0;
  bool selected = true;
};

// An AOG that can take every ticked group, and how far its bases lie from the target base.
struct TransferAirDivCandidate {
  AirDivId div = 0;
  int used = 0;  // command points
  int limit = 0;
  int range = 0;  // hexes
};

class ReserveTransfer_c {
 public:
  std::vector<reserveEntry_s> entries;  // in display order
  bool dirty = true;                    // rebuild the list at the next build
  UnitId targetBase = 0;
  AirDivId targetAog = 0;
  UnitId targetHq = 0;
  std::vector<UnitId> extraBases;  // taken by "Multiple air bases", in the order of use
  bool showDepleted = false;
  int depletedCount = 0;
  AircraftId aircraftFilter = 0;
  std::map<int, PlaneTypeCount> planeTypes;  // by aircraft class; a class keeps its tick between rebuilds

  // Picks base, HQ and AOG: the selected air base or the nearest one with room, the current AOG's HQ or the nearest
  // air HQ, and the AOG that the panel was opened for.
  void ChooseTransferTargets(UnitId selectedUnit, AirDivId openedFor);
  // Lists the side's reserve groups that the target AOG can take, and ticks the best of them for a lower AOG.
  void RebuildEntries();
  // Gives each ticked group its base: the target base, and with `multipleBases` the nearest others as it fills.
  void DistributeToAirBases(bool multipleBases);
  // After "Multiple air bases" is unticked: everything lands at the target base, and groups are unticked from the
  // bottom until one fits again.
  void FitToTargetBase();

  // What is ticked, as the assignment check takes it.
  PendingAirTransfer Pending(bool multipleBases) const;
  // Whether the group may be ticked now; `show` tells the player why not.
  bool CanSelect(AirGroupId group, bool multipleBases, bool show) const;
  // Ticks or unticks a listed group; a group that breaks a limit stays unticked. Whether anything changed.
  bool ToggleEntry(AirGroupId group, bool multipleBases);
  void ClearSelection();
  int SelectedCount() const;
  // The command points that the ticked groups would cost.
  int PendingCommandPoints() const;
  // The base space of the ticked groups bound for a base.
  int PendingBaseSpace(UnitId base) const;
  // The support that all ticked groups need.
  int PendingSupportNeed() const;
  // The arrived AOGs of the side in play that can take every ticked group and still have command points left; by
  // range, limit and use. `topLevelOnly` keeps army-level AOGs.
  std::vector<TransferAirDivCandidate> ListAirDivCandidates(bool topLevelOnly) const;
  TransferAirDivCandidate Describe(AirDivId div) const;

  // Asks, checks the supplies of the bases and brings the ticked groups to the map. False when the player cancels.
  bool TransferFromReserveBox();
  // Forgets the list; the next build starts afresh.
  void Reset();
};

inline ReserveTransfer_c gReserveTransfer;
// Kept from one opening of the panel to the next.
inline bool gMultipleAirBases = false;

// "Failed to resupply air base:" and the shortages that the base's flags name.
std::u16string FailedResupplyText(int code);

}  // namespace qv
