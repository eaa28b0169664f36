/*
 * Moves sub-commands between AOGs and air groups between commands, so that strength is spread by
 * kind, priority and stance. Groups flow both ways: those that do not suit their AOG climb to an
 * upper command, while low-level AOGs with a negative size score draw on peers and on
 * headquarters. Shared tests of side, lock and stance decide which AOGs a pass may touch. Loops
 * that move children or groups walk a copy of the list, since a move can change the list itself.
 */
#include "game/ai/air/air_command_tree.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

bool NameHas(const airDiv_c& div, std::u16string_view text) { return div.name.find(text) != div.name.npos; }

// Whether a Soviet command takes a sub-command of designation row `row`.
bool SovietCommandTakes(const airDiv_c& parent, int parentRow, int row) {
  // The three commands named here accept their own rows only, whatever their rank. A child without
  // a designation has row -1 and is refused by them too.
  if (NameHas(parent, u"Baltic Fleet Air Command") && row != kDesignationBalticFleet) return false;
  if (NameHas(parent, u"Black Sea Fleet Air Command") && row != kDesignationBlackSeaFleet) return false;
  if (NameHas(parent, u"Long Range Air Command") && row != kDesignationSovietLongRangeDivision &&
      row != kDesignationSovietLongRangeCorps) {
    return false;
  }
  // Other top commands take any row. A corps takes its own row, except that a long-range corps
  // (row 5) takes long-range divisions (row 4). A corps and a child that both lack a designation
  // match at -1.
  if (parent.LevelRank() != 1) return true;
  if (parentRow == kDesignationSovietLongRangeCorps) return row == kDesignationSovietLongRangeDivision;
  return row == parentRow;
}

// The order in which command AOGs are given their sub-commands.
constexpr int kFillOrder[] = {kAirCommandFighter,     kAirCommandMixed,        kAirCommandGroundAttack,
                              kAirCommandBomber,      kAirCommandRecon,        kAirCommandTransport,
                              kAirCommandNightBomber, kAirCommandNightFighter, kAirCommandHeavyFighter};

airDiv_c& Div(AirDivId id) { return gAirDivs.divs[id]; }

// Whether the computer may change the AOG now: not locked, and its stance lets it.
bool Workable(AirDivId id) { return gAirDivs.IsValid(id) && Div(id).delay <= 0 && AirDivStanceAllowsAI(id); }

bool IsOfSide(const airDiv_c& div, Side side) { return div.player == side; }

bool IsUsableOfSide(AirDivId id, Side side) { return Workable(id) && IsOfSide(Div(id), side) && Div(id).IsUsable(); }

// A corps with a designation, such as a fighter corps, is no command in this sense, and neither is
// a rank 0 AOG whose name the classifier cannot place.
bool IsCommandAirDiv(AirDivId id) {
  const int rank = Div(id).LevelRank();
  return ClassifyAirCommand(id) == kAirCommandHeadquarters && (rank == 1 || rank == 2);
}

// A top command that already leads corps-level commands on its own HQ.
bool LeadsCorpsOnItsHq(AirDivId id) {
  const airDiv_c& div = Div(id);
  if (div.LevelRank() != 2) return false;
  return std::ranges::any_of(div.children, [&](AirDivId child) {
    // The test of hq above 0 keeps two unset HQs from passing as the same one.
    return Div(child).LevelRank() == 1 && Div(child).followHq == div.hq && div.hq > 0;
  });
}

// The top command that takes what an AOG does not keep: its parent, else the least loaded of its nation or any.
AirDivId UpperCommandOf(AirDivId id, Side side) {
  const airDiv_c& div = Div(id);
  // A valid parent is returned without a look at its stance, so AttachGroupsToTopAirCommands tests
  // that itself.
  if (gAirDivs.IsValid(div.parent)) return div.parent;
  if (const AirDivId top = LeastLoadedTopAirCommand(side, div.nat)) return top;
  return LeastLoadedTopAirCommand(side, kNationNone);
}

// Whether a group may leave for `to`: a staff flight only while `to` has none.
bool MayHandOver(AirGroupId group, AirDivId to) {
  return AirGroupFitsAirCommand(group, to) && (!AirGroupNameContains(group, "Stab") || !IsStabAirGroupOf(to));
}

void MoveGroup(AirGroupId group, AirDivId to) { gAirDivs.AssignAirGroup(group, to, /*dropEmptied=*/false); }

// Moves one sub-AOG of the kind from `from` to `to`; whether it did.
bool TakeSubCommand(AirDivId to, AirDivId from, int kind) {
  const airDiv_c& target = Div(to);
  const std::vector<AirDivId> children = Div(from).children;
  for (AirDivId x : children) {
    const airDiv_c& sub = Div(x);
    if (ClassifyAirCommand(x) != kind || sub.nat != target.nat || sub.LevelRank() != 0 || !sub.IsUsable()) continue;
    // Recon sub-commands pass only between commands that follow the same HQ.
    if (kind == kAirCommandRecon && sub.followHq != target.followHq) continue;
    TryReparentAirDiv(to, x);
    // Only the first child that qualifies is tried; if its move is refused, no other is offered in
    // this call.
    return Div(x).parent == to;
  }
  return false;
}

// Goes through the possible sources once and takes at most one sub-AOG of the kind from each.
// Deficit and surplus are both the count less the priority, so the lower number marks the greater
// need.
void FillKindOfCommand(AirDivId d, int kind, Side side) {
  const airDiv_c& target = Div(d);
  int have = CountSubAirDivsOfKind(d, kind);
  // A target of priority 3 with one sub-AOG stands at 1 - 3 = -2, and a source of priority 2 with
  // three stands at 3 - 2 = 1. As -2 < 1 and 1 < 3, the source gives one, and the target goes on
  // with -1 and 2.
  int deficit = have - target.GetAssetPriority();
  for (AirDivId s = 1; s < gAirDivs.Count(); ++s) {
    const airDiv_c& source = Div(s);
    if (s == d || !IsUsableOfSide(s, side) || !IsCommandAirDiv(s) || source.stance != target.stance) continue;
    const int sourcePriority = source.GetAssetPriority();
    // Sources with three children or fewer, or with a priority above 3, keep what they have.
    if (source.CountChildren(/*subtree=*/false) <= 3 || sourcePriority > 3) continue;
    int sourceHas = CountSubAirDivsOfKind(s, kind);
    int surplus = sourceHas - sourcePriority;
    if (side == kSideAxis && LeadsCorpsOnItsHq(s) && source.followHq == target.followHq) {
      // The high surplus lets an Axis command that leads corps on its own HQ give to a target on
      // the same followed HQ whatever its priority. The raised count lets even a single sub-AOG
      // pass the test for two below.
      surplus = 99;
      ++sourceHas;
    }
    // A target with none of the kind is served whatever the priorities say, but the source must
    // still count two or more.
    if (sourceHas < 2 || !((deficit < surplus && have < sourceHas) || have <= 0)) continue;
    if (TakeSubCommand(d, s, kind)) {
      ++deficit;
      ++have;
    }
  }
}

// Whether v has given c enough: c is no longer weak, or v is a peer, and v would be left no stronger than c.
bool HasGivenEnough(AirDivId giver, AirDivId weak) {
  // Both parts must hold. Against a weak AOG that has reached 0, a peer at 1 stops, while one at 3
  // goes on, since 3 > 0 + 1. A corps or top command also goes on as long as the receiver is below
  // 0.
  return (AirDivSizeScore(weak) >= 0 || Div(giver).LevelRank() == 0) &&
         AirDivSizeScore(giver) <= AirDivSizeScore(weak) + 1;
}

void TopUpFrom(AirDivId weak, AirDivId giver) {
  const std::vector<AirGroupId> groups = Div(giver).groups;
  for (AirGroupId group : groups) {
    // Tested before each group, because every move shifts the scores of both sides.
    if (HasGivenEnough(giver, weak)) return;
    if (MayHandOver(group, weak)) MoveGroup(group, weak);
  }
}

void TopUpWeakAirDiv(AirDivId weak, Side side) {
  const int kind = ClassifyAirCommand(weak);
  // Read once, so peers are admitted by the score the weak AOG started with, while TopUpFrom goes
  // by the current one.
  const int score = AirDivSizeScore(weak);
  for (AirDivId v = gAirDivs.Count() - 1; v >= 1; --v) {
    if (v == weak || !IsUsableOfSide(v, side) || Div(v).stance != Div(weak).stance) continue;
    const int giverKind = ClassifyAirCommand(v);
    if (giverKind != kind && giverKind != kAirCommandHeadquarters) continue;
    // A peer must lead by two points: with the weak AOG at -2, one at -1 is passed over and one at
    // 0 gives. Givers of higher rank are not held to this.
    if (Div(v).LevelRank() == 0 && AirDivSizeScore(v) <= score + 1) continue;
    TopUpFrom(weak, v);
  }
}

bool IsLowLevelOfSide(AirDivId id, Side side) { return IsUsableOfSide(id, side) && Div(id).LevelRank() == 0; }

bool MayMergeWith(AirDivId small, AirDivId other, Side side) {
  const airDiv_c& i = Div(small);
  const airDiv_c& j = Div(other);
  const int kind = ClassifyAirCommand(small);
  const int otherKind = ClassifyAirCommand(other);
  // The mixed case works one way: a small fighter or ground-attack AOG may go with a mixed one,
  // but a small mixed AOG only with another mixed one.
  const bool kindFits = otherKind == kind || (otherKind == kAirCommandMixed &&
                                              (kind == kAirCommandFighter || kind == kAirCommandGroundAttack));
  const int groups = j.CountAirGroups(/*subtree=*/true);
  // The two must share a parent and stay below five groups together: 2 and 2 may merge, 2 and 3
  // may not.
  return other != small && groups > 0 && kindFits && j.stance == i.stance && IsUsableOfSide(other, side) &&
         j.LevelRank() <= 1 && j.parent == i.parent && groups + i.CountAirGroups(/*subtree=*/true) < 5;
}

void MoveOwnGroups(AirDivId from, AirDivId to) {
  const std::vector<AirGroupId> groups = Div(from).groups;
  // Groups go over without a test of fit, as MayMergeWith has already matched the kinds.
  for (AirGroupId group : groups) MoveGroup(group, to);
}

void MergeSmallAirDiv(AirDivId small, Side side) {
  for (AirDivId other = 1; other < gAirDivs.Count(); ++other) {
    // Ends the scan once the small AOG has given its groups away. If it took in a corps' groups
    // instead, it stays a candidate with its larger count.
    if (Div(small).CountAirGroups(/*subtree=*/true) == 0) return;
    if (!MayMergeWith(small, other, side)) continue;
    // A corps with fewer than two children takes the small AOG under it and hands its own groups
    // down to it. Otherwise the small AOG's own groups go to the other one.
    if (Div(other).LevelRank() == 1 && Div(other).CountChildren(/*subtree=*/false) < 2) {
      TryReparentAirDiv(other, small);
      MoveOwnGroups(other, small);
    } else {
      MoveOwnGroups(small, other);
    }
  }
}

// The AOG of this exact name when it is usable; 0 otherwise.
AirDivId UsableNamed(std::u16string_view name) {
  const AirDivId id = gAirDivs.FindByName(name);
  return gAirDivs.IsValid(id) && Div(id).IsUsable() ? id : 0;
}

// Finds the command an AOG should hang under when its present parent is wrong for it; 0 leaves it
// in place. Misplaced air-defence and long-range AOGs return from their own branches even when no
// named command is usable, so the general rule below does not reach them.
AirDivId SpecialCommandFor(AirDivId id, Side side) {
  const airDiv_c& div = Div(id);
  const int kind = ClassifyAirCommand(id);
  const int parentKind = ClassifyAirCommand(div.parent);
  const NationId parentNation = gAirDivs.IsValid(div.parent) ? Div(div.parent).nat : kNationNone;
  if (kind == kAirCommandAirDefence && parentKind != kAirCommandAirDefence) {
    if (const AirDivId moscow = UsableNamed(u"Moscow Air Command")) return moscow;
    return UsableNamed(u"PVO Air Command");
  }
  if (kind == kAirCommandLongRange && parentKind != kAirCommandLongRange) return UsableNamed(u"Long Range Command");
  // A headquarters parent is right for every kind, and a missing parent classifies as one. An
  // orphan therefore gets past this test only when it is German, as its parent nation is then
  // kNationNone.
  if ((kind != parentKind && parentKind != kAirCommandHeadquarters) ||
      (div.nat == kNationGermany && parentNation != kNationGermany)) {
    const AirDivId top = LeastLoadedTopAirCommand(side, kNationNone);
    return top > 0 && Div(top).IsUsable() ? top : 0;
  }
  return 0;
}

}  // namespace

// True means that the ranks and the Soviet rules allowed the move and that it was tried; the
// child's parent link tells whether it took.
bool TryReattachAirCommand(AirDivId parent, AirDivId child) {
  const airDiv_c* top = gAirDivs.Find(parent);
  const airDiv_c* sub = gAirDivs.Find(child);
  // The parent must be of strictly higher rank, which also bars an AOG from being put under
  // itself.
  if (!top || !sub || sub->LevelRank() >= top->LevelRank()) return false;
  // With the Soviets to move, the row rules are asked only when the kinds differ. For another side
  // the rank alone decides.
  if (gGame.side == kSideSoviet && ClassifyAirCommand(parent) != ClassifyAirCommand(child) &&
      !SovietCommandTakes(*top, AirCommandDesignationKind(parent), AirCommandDesignationKind(child))) {
    return false;
  }
  TryReparentAirDiv(parent, child);
  return true;
}

}  // namespace qv

namespace qv {

void ClearSelfParentedAirDivs() {
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    // Left in place, such a link would make UpperCommandOf name the AOG as its own upper command.
    if (Div(id).parent == id && Div(id).IsUsable()) Div(id).SetParent(0);
  }
}

void FillAirCommandKinds(Side side) {
  for (AirDivId d = 1; d < gAirDivs.Count(); ++d) {
    if (!IsUsableOfSide(d, side) || !IsCommandAirDiv(d)) continue;
    // These Axis commands serve as sources only; FillKindOfCommand gives them the high surplus.
    if (side == kSideAxis && LeadsCorpsOnItsHq(d)) continue;
    for (int kind : kFillOrder) FillKindOfCommand(d, kind, side);
  }
}

void ReattachDetachedAirDivs(Side side) {
  if (side != kSideSoviet) return;
  for (AirDivId d = 1; d < gAirDivs.Count(); ++d) {
    if (!IsUsableOfSide(d, side) || Div(d).LevelRank() != 1 || Div(d).CountChildren(/*subtree=*/true) > 1) continue;
    const AirDivId top = UpperCommandOf(d, side);
    if (top <= 0) continue;
    TryReparentAirDiv(top, d);
    airDiv_c& corps = Div(d);
    // The corps takes over stance, priority and followed HQ even when it already hung under this
    // top command, which matters because later passes compare stances.
    corps.SetStance(Div(top).stance);
    corps.SetAssetPriority(Div(top).GetAssetPriority());
    corps.SetFollowHq(Div(top).followHq);
    const int kind = ClassifyAirCommand(d);
    const std::vector<AirDivId> children = Div(top).children;
    // Brings the corps up to two direct children, drawn from the top command's own low-level AOGs
    // of the same kind.
    for (AirDivId x : children) {
      if (Div(d).CountChildren(/*subtree=*/false) > 1) break;
      if (Div(x).LevelRank() == 0 && ClassifyAirCommand(x) == kind && Workable(x)) TryReparentAirDiv(d, x);
    }
  }
}

void TopUpWeakAirDivs(Side side) {
  for (AirDivId c = 1; c < gAirDivs.Count(); ++c) {
    if (!IsLowLevelOfSide(c, side) || ClassifyAirCommand(c) == kAirCommandHeadquarters) continue;
    // The priority has to be tested apart from the score: an empty AOG of priority 0 scores 0 - 0
    // + 1 - 3 = -2 and would otherwise pass for a weak one.
    if (Div(c).GetAssetPriority() <= 0 || AirDivSizeScore(c) >= 0) continue;
    TopUpWeakAirDiv(c, side);
  }
}

void PushCommandGroupsDown(Side side) {
  for (AirDivId r = gAirDivs.Count() - 1; r >= 1; --r) {
    if (!IsUsableOfSide(r, side) || !IsCommandAirDiv(r) || Div(r).groups.empty()) continue;
    // The receivers are all low-level AOGs of the side with the same stance, not just those under
    // this command.
    for (AirDivId i = 1; i < gAirDivs.Count(); ++i) {
      if (!IsLowLevelOfSide(i, side) || Div(i).stance != Div(r).stance) continue;
      // Copied anew for each receiver, so that a group handed to an earlier one is not offered
      // again.
      const std::vector<AirGroupId> groups = Div(r).groups;
      for (AirGroupId group : groups) {
        if (AirDivSizeScore(i) >= 0) break;
        if (MayHandOver(group, i)) MoveGroup(group, i);
      }
    }
  }
}

void MergeSmallAirDivs(Side side) {
  for (AirDivId i = 1; i < gAirDivs.Count(); ++i) {
    if (!IsLowLevelOfSide(i, side) || ClassifyAirCommand(i) == kAirCommandHeadquarters) continue;
    // Counted at its turn, because an earlier merge may have emptied or filled this AOG.
    const int groups = Div(i).CountAirGroups(/*subtree=*/true);
    if (groups == 1 || groups == 2) MergeSmallAirDiv(i, side);
  }
}

void ReassignGroupsOfUpperAirDivs() {
  // The order turns each turn, so that neither end of the list always goes first.
  const bool ascending = gGame.turn % 2 == 0;
  for (int n = 1; n < kAirGroupSlots; ++n) {
    // Counting down, n = 1 gives the last slot, and slot 0 is not reached since n stays below
    // kAirGroupSlots.
    const AirGroupId id = ascending ? n : kAirGroupSlots - n;
    const airGroup_s& group = gAirGroups[id];
    if (group.player != gGame.side || group.delay > 0 || group.theaterBox != kBoxMap) continue;
    const AirDivId div = group.airDivIndex;
    if (!gAirDivs.IsValid(div) || Div(div).LevelRank() == 0 || !AirDivStanceAllowsAI(div)) continue;
    // The first child that fits takes the group, however full it is; when none fits, the group
    // stays where it is.
    AssignGroupToSubCommand(id, div);
  }
}

void ReattachSovietSpecialAirCommands(Side side) {
  for (AirDivId i = 1; i < gAirDivs.Count(); ++i) {
    const airDiv_c& div = Div(i);
    if (!IsOfSide(div, side) || !Workable(i) || div.LevelRank() > 1) continue;
    if (ClassifyAirCommand(i) == kAirCommandHeadquarters) continue;
    if (const AirDivId target = SpecialCommandFor(i, side)) TryReparentAirDiv(target, i);
  }
}

void AttachGroupsToTopAirCommands(Side side) {
  for (AirDivId i = 1; i < gAirDivs.Count(); ++i) {
    if (!IsUsableOfSide(i, side)) continue;
    const AirDivId top = UpperCommandOf(i, side);
    if (top <= 0 || !AirDivStanceAllowsAI(top)) continue;
    const std::vector<AirGroupId> groups = Div(i).groups;
    for (AirGroupId group : groups) {
      // A headquarters AOG takes every role, so it sends up only groups of another nation or of an
      // airframe its allowed profiles leave out.
      if (gAirGroups[group].player == side && !AirGroupFitsAirCommand(group, i)) MoveGroup(group, top);
    }
  }
  // Groups on the map that belong to no AOG join that of the air HQ nearest to their base, without
  // a test of fit. Those with no base, or whose nearest HQ has no valid AOG, stay unattached.
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != side || group.delay > 0 || group.airDivIndex > 0 || group.theaterBox != kBoxMap) continue;
    if (group.base <= 0) continue;
    const UnitId hq = NearestAirHQOfSide(GetUnitHex(group.base));
    if (hq > 0 && gAirDivs.IsValid(gUnits[hq].airDivIndex)) MoveGroup(id, gUnits[hq].airDivIndex);
  }
}

}  // namespace qv
