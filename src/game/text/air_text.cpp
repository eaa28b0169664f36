/*
 * Turns the codes and records of the air war into the texts shown for them. Functions that take a
 * code look it up in a list through TextOf, or through TextOrLastOf where a code past the end
 * takes the last entry. The place in the list is the code, so entries must keep their order and
 * fillers must stay. Functions that take an id read the air group or AOG and build the text from
 * it, and several of them reuse the lookups or the name functions of names.h.
 */
#include "game/text/air_text.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/text/format.h"
#include "game/air/aog/air_div.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/names.h"
#include "game/text/names.h"

namespace qv {
namespace {

using Texts = std::initializer_list<std::u16string_view>;

constexpr int kCellLimit = 1024;
constexpr int kWeaponsListed = 5;
// Splits the values of `curWS`: below it no load-out is set, at it the choice is automatic, above
// it manual.
constexpr int kAutomaticLoadout = 0;
constexpr const char16_t* kNoName = u"-";

// Empty for a code without a text.
std::u16string TextOf(int code, Texts texts) { return std::u16string(NameTable<char16_t>{texts}[code]); }

// The last text also stands for all higher codes.
std::u16string TextOrLastOf(int code, Texts texts) {
  // Only the upper end is held. With two texts, code 7 becomes 1, but a negative code passes
  // through unchanged and finds no text.
  return TextOf(std::min(code, static_cast<int>(texts.size()) - 1), texts);
}

// Stops at the first slot without a weapon: slots holding 12, 7, 0, 9 list two weapons and the 9
// is not reached. The "~" belongs to the format and not to the separator, so the first weapon also
// goes on its own line below the heading.
void AppendWeapons(std::u16string& text, const weaponSet_s& loadout) {
  for (int slot = 0; slot < kWeaponsListed && loadout.wpn[slot] > 0; ++slot) {
    AppendFormattedN(kCellLimit, text, u"", u"~ %d x %s  %s", loadout.wpnNum[slot],
                     gDevices.get(loadout.wpn[slot]).name, WeaponFacingName(loadout.wpnFace[slot]));
  }
}

}  // namespace

std::u16string LoadoutGoalName(int goal) {
  return TextOf(goal, {u"NONE", u"RANGE", u"RANGE W/ LOAD", u"MAX LOAD", u"AMMO", u"FUEL", u"SPEED", u"LOW RECON",
                       u"HIGH RECON", u"RADAR", u"NAVAL", u"NAVAL RANGE", u"MID RECON"});
}

std::u16string WeaponFacingName(int facing) {
  // The dashes fill codes 8 to 10, which keeps "Int" at 11 and "Ext" at 12.
  return TextOf(facing, {u"Fwd", u"Side", u"Rear", u"Turret", u"BT", u"TR", u"BR", u"SM", u"----", u"----", u"----",
                         u"Int", u"Ext"});
}

std::u16string FormatAirGroupTypeName(int aircraftClass) { return ToWide(gAircraftTypeNames[aircraftClass]); }

std::u16string AirGroupTypeAbbrev(int aircraftClass) {
  return TextOf(aircraftClass,
                {u"FTR", u"FB", u"NF", u"TACB", u"LB", u"REC", u"JF", u"EW", u"TR", u"PA", u"FP", u"FF", u"TB", u"AF"});
}

std::u16string FormatAirGroupSizeSymbol(int sizeClass) { return TextOf(sizeClass, {u"-", u"III", u"II", u"I", u"X"}); }

std::u16string FormatAirMissionName(int type) {
  return TextOf(type, {u"-", u"GND SUPPORT", u"BOMB AF", u"BOMB UNIT", u"BOMB CITY", u"GND ATTACK", u"TRAININIG",
                       u"RECON", u"PATROL", u"SUPERIORITY", u"SWEEP", u"NAVAL PATROL"});
}

std::u16string FormatAirMissionCode(int type) {
  return TextOf(type, {u"-", u"GS", u"AF", u"BU", u"SB", u"GA", u"TR", u"RC", u"CP", u"AS", u"SW", u"NP", u"IN"});
}

std::u16string FormatPilotStatus(int status) {
  return TextOf(status, {u"None", u"Ready", u"Wounded", u"Captured", u"KIA"});
}

std::u16string FormatPlaneStatus(int state) {
  return TextOf(state, {u"None", u"Repair", u"Reserve", u"Move", u"Maintenance", u"Fuel", u"Ready", u"Assigned",
                        u"Take Off", u"Flying", u"Landing"});
}

std::u16string FormatAirGroupMission(int duty) {
  // Duty 5 and all above it read "Day Only". The AOG version below uses TextOf instead, because
  // there 6 has a meaning of its own, "Mixed", and higher codes stay empty.
  return TextOrLastOf(duty, {u"-", u"Rest", u"Train", u"Day&Night", u"Night Only", u"Day Only"});
}

std::u16string FormatAirGroupMissionCode(int duty) {
  return TextOrLastOf(duty, {u"-", u"RS*", u"TR*", u"DN", u"NO", u"DO"});
}

std::u16string FormatAirGroupReplaceMode(int mode) {
  return TextOrLastOf(mode, {u"Normal", u"Restricted", u"Priority", u"Trained Pilots"});
}

std::u16string FormatAirGroupReplaceCode(int mode) { return TextOrLastOf(mode, {u"NOR", u"RES", u"PRI*", u"TPI*"}); }

std::u16string FormatAirGroupUpgradeMode(int mode) { return TextOrLastOf(mode, {u"Manual", u"Auto"}); }

std::u16string FormatAirGroupNavalStatus(int code) { return TextOrLastOf(code, {u"-", u"Naval", u"Auto"}); }

std::u16string FormatAirGroupLoadout(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  if (group.curWS < kAutomaticLoadout) return u"None -";

  const bool automatic = group.curWS == kAutomaticLoadout;
  // `curWS` decides only the heading and whether load-out 0 is shown. For a manual setting the
  // number comes from BestLoadoutForMission, so it need not equal `curWS`.
  const int shown = automatic ? 0 : BestLoadoutForMission(id, ChooseLoadout(id));
  const auto& loadouts = gAircraft.get(group.airType).ws;
  std::u16string text = automatic ? u"Auto:" : u"Manual:";
  // The number is checked before it indexes the load-outs; a model without that load-out shows
  // just the heading and a dash.
  if (!loadouts.contains(shown)) return text + u" -";
  AppendWeapons(text, loadouts[shown]);
  return text;
}

std::u16string FormatAirDivMission(int duty) {
  return TextOf(duty, {u"-", u"Rest", u"Train", u"Day & Night", u"Nigth Only", u"Day Only", u"Mixed"});
}

std::u16string FormatAirDivMissionCode(int duty) {
  return TextOf(duty, {u"-", u"RS", u"TR", u"DN", u"NO", u"DO", u"MIX"});
}

std::u16string FormatAirDivReplaceMode(int mode) {
  return TextOf(mode, {u"Normal", u"Restricted", u"Priority", u"Trained Pilots", u"Mixed"});
}

std::u16string FormatAirDivReplaceCode(int mode) { return TextOf(mode, {u"NOR", u"RES", u"PRI*", u"TPI*", u"MIX"}); }

std::u16string FormatAirDivUpgradeMode(int mode) { return TextOf(mode, {u"Manual", u"Auto", u"Mixed"}); }

std::u16string FormatAirDivTypeCode(int code) {
  if (code <= 0) return kNoName;
  // Codes 0 and 1 are taken by "-" and "MIX", which shifts the classes by two: code 3 is class 1
  // and gives "FB" with a blank after it.
  return code == 1 ? u"MIX" : AirGroupTypeAbbrev(code - 2) + u' ';
}

std::u16string FormatAirDivName(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (div == nullptr) return kNoName;
  const int rank = div->LevelRank();
  // Rank 2 stands at the margin, rank 1 is indented once, and every other rank gets the deepest
  // indent.
  return (rank == 2 ? u"" : rank == 1 ? u"|-- " : u"|---- ") + div->name;
}

std::u16string FormatHigherAirDivName(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (div == nullptr) return kNoName;
  return (div->hq > 0 ? u"*" : u"") + div->name;
}

std::u16string FormatAirDivAircraft(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  // An AOG without groups gives "-", but one that has groups and no counted aircraft gives an
  // empty text.
  if (div == nullptr || div->groups.empty()) return kNoName;
  std::u16string text;
  for (const auto& [model, count] : div->aircraftCounts) {
    AppendFormattedN(kCellLimit, text, u"~", u"%d x %s", count, FormatAircraftTypeName(model));
  }
  return text;
}

std::u16string FormatAirDivBases(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (div == nullptr) return kNoName;
  std::u16string text;
  // A base that FormatUnitNameIfKnown does not show still takes its place in the list, as "-".
  for (UnitId base : div->bases) AppendFormattedN(kCellLimit, text, u"~", u"%s", FormatUnitNameIfKnown(base));
  return text;
}

}  // namespace qv
