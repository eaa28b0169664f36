// Moving a small low-level AOG of a wanted type from one air command to another.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/ai/air/air_basing.h"
#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_tree.h"
#include "game/ai/air/special_air_commands.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/subtree.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

using Words = std::initializer_list<std::u16string_view>;

// Matches case and finds the word anywhere, even inside a longer one: "BAD" is found in "DBAD".
bool Has(const airDiv_c& div, std::u16string_view word) { return div.name.find(word) != div.name.npos; }
bool HasAny(const airDiv_c& div, Words words) {
  for (std::u16string_view word : words) {
    if (Has(div, word)) return true;
  }
  return false;
}

// `heavy` counts for types 1 and 2 only and goes before `night`, which counts for type 2 alone.
bool GermanTypeFits(const airDiv_c& h, int type, bool heavy, bool night) {
  switch (type) {
    case 1: return heavy ? HasAny(h, {u"ZG", u"SKG"}) : HasAny(h, {u"JG", u"Flieger-Division"});
    case 2:
      if (heavy) return HasAny(h, {u"ZG", u"SKG"});
      return night ? Has(h, u"NSGr") : Has(h, u"StG");
    case 3: return HasAny(h, {u"KG", u"Fliegerfuehrer"});
    case 4: return HasAny(h, {u"Koluft", u"NAGr", u"FAGr"});
    case 5: return Has(h, u"Transport");
    case 6: return Has(h, u"Flieger Fuehrer Ostsee");
    default: return false;
  }
}

// Both names must point to the same fleet, so a Baltic AOG never fits the Black Sea command.
bool FleetFits(const airDiv_c& h, const airDiv_c& aog) {
  return (Has(aog, u"Baltic Fleet") && Has(h, u"KBF")) || (Has(aog, u"Black Sea Fleet") && Has(h, u"ChF"));
}

// Some requests fit nothing by design of the cases: type 2 heavy by day, and type 3 by night.
bool SovietTypeFits(const airDiv_c& h, const airDiv_c& aog, int type, bool heavy, bool night) {
  switch (type) {
    case 1:
      return HasAny(h, {u"IAD", u"IAK"}) || FleetFits(h, aog) ||
             (HasAny(aog, {u"PVO Air", u"Moscow Air", u"Leningrad Air"}) && Has(h, u"PVO"));
    case 2:
      if (night) return Has(h, u"NBAD");
      return !heavy && HasAny(h, {u"ShAD", u"ShAK", u"SAD", u"SAK"});
    case 3:
      if (night) return false;
      if (heavy) return HasAny(h, {u"DBAD", u"TBAD", u"TBAK"});
      // "DBAD" and "TBAD" contain "BAD", so they have to be ruled out again or heavy divisions
      // would pass as ordinary ones.
      return HasAny(h, {u"BAD", u"BAK"}) && !HasAny(h, {u"DBAD", u"TBAD"});
    case 4: return Has(h, u"Recon");
    case 5: return Has(h, u"Transport");
    case 6: return FleetFits(h, aog);
    default: return false;
  }
}

// The low-level AOGs of the side to move in the parent's tree, not yet under `aog`, whose command kind may join it.
// `soleKindLimit` is the count of the candidate's kind under the parent up to which it must differ from the parent's.
std::vector<AirDivId> Candidates(AirDivId parent, AirDivId aog, int type, int soleKindLimit) {
  // The ids are collected first and the caller moves one afterwards, so the tree does not change
  // during the walk.
  std::vector<AirDivId> found;
  const int aogKind = ClassifyAirCommand(aog);
  const int parentKind = ClassifyAirCommand(parent);
  ForEachAirDiv(gAirDivs.divs[parent], [&](const airDiv_c& h) {
    const AirDivId id = h.Id();
    if (id == parent || h.parent == aog || h.LevelRank() != 0 || h.delay > 0 || h.player != gGame.side) return;
    const int kind = ClassifyAirCommand(id);
    // A headquarters command accepts every kind, a specialised one just its own.
    if (kind != aogKind && aogKind != kAirCommandHeadquarters) return;
    // Keeps the parent from giving away its last commands of its own kind. With a limit of 1, a
    // bomber parent counting one bomber command keeps it, and counting two may lose one. Under a
    // headquarters parent this protects every kind.
    if (CountAirCommandsOfKind(parent, kind) <= soleKindLimit &&
        (kind == parentKind || parentKind == kAirCommandHeadquarters)) {
      return;
    }
    // Type -3, for example, leaves only candidates of command kind 3. From 0 up, the callers test
    // the designation instead.
    if (type < 0 && kind != -type) return;
    found.push_back(id);
  });
  return found;
}

// Bases the moved AOG's groups near the unit, when that is on the map.
void BaseNear(AirDivId moved, UnitId unit) {
  // Without a unit on the map there is no hex to search from, and the groups keep their bases.
  if (unit <= 0 || !IsUnitOnMap(unit)) return;
  BaseAirGroupsOfAirDiv(moved, FindFreeAirBaseNear(GetUnitHex(unit), gGame.side), unit, false);
}

}  // namespace

void MoveSubCommandToAirDiv(AirDivId parent, AirDivId aog, int type, bool heavy, bool night, int maxAircraft) {
  // The Soviet variant takes no aircraft limit, so `maxAircraft` has no effect on this path.
  if (gGame.side == kSideSoviet) return MoveSovietSubCommandToAirDiv(parent, aog, type, heavy, night);
  if (!gAirDivs.IsValid(parent) || !gAirDivs.IsValid(aog)) return;
  AirDivId best = 0;
  int fewest = 0;
  for (AirDivId id : Candidates(parent, aog, type, 1)) {
    const airDiv_c& h = gAirDivs.divs[id];
    const int aircraft = h.CountAircraft(/*subtree=*/true);
    // Empty AOGs are passed over, as moving one would bring no aircraft.
    if (aircraft < 1 || aircraft > maxAircraft) continue;
    if (type >= 0 && !GermanTypeFits(h, type, heavy, night)) continue;
    // A tie keeps the first found. With a limit of 100 and AOGs of 120, 40 and 40 aircraft, the
    // first 40 goes.
    if (best == 0 || aircraft < fewest) {
      best = id;
      fewest = aircraft;
    }
  }
  if (best == 0) return;
  TryReattachAirCommand(aog, best);
  const airDiv_c& target = gAirDivs.divs[aog];
  // The receiving command's follow HQ decides the area, and its own HQ only when it follows none.
  BaseNear(best, target.followHq > 0 ? target.followHq : target.GetHq());
}

void MoveSovietSubCommandToAirDiv(AirDivId parent, AirDivId aog, int type, bool heavy, bool night) {
  if (!gAirDivs.IsValid(parent) || !gAirDivs.IsValid(aog)) return;
  const airDiv_c& target = gAirDivs.divs[aog];
  AirDivId best = 0;
  int fewest = 0;
  // A limit of 0 is looser than the 1 used for the other side: a parent may give up a kind it
  // counts just once.
  for (AirDivId id : Candidates(parent, aog, type, 0)) {
    const airDiv_c& h = gAirDivs.divs[id];
    const int groups = h.CountAirGroups(/*subtree=*/true);
    if (groups < 1 || (type >= 0 && !SovietTypeFits(h, target, type, heavy, night))) continue;
    if (best == 0 || groups < fewest) {
      best = id;
      fewest = groups;
    }
  }
  if (best == 0) return;
  TryReattachAirCommand(aog, best);
  // Between a parent and its direct child the groups stay at their bases. This is the case when
  // GrowSpecialTopCommand fills a corps it has just attached.
  if (target.parent == parent) return;
  const airDiv_c& moved = gAirDivs.divs[best];
  // Here the moved AOG's own follow HQ comes first, and the receiving command's HQ is the
  // fallback.
  BaseNear(best, moved.followHq > 0 ? moved.followHq : target.GetHq());
}

}  // namespace qv
