/*
 * Gives the display names of units, air groups, places, nations and pilots, and lists their
 * scheduled moves to theatre boxes. Most functions fetch a record by its id and widen the name
 * stored in it. Those for units, cities and boxes first test that the id can be shown and
 * otherwise give a dash. Both commitment functions share one template, since units and air groups
 * hold their moves in fields of the same names.
 */
#include "game/text/names.h"

#include <algorithm>

#include "engine/text/format.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/names.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/data/toe.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr const char16_t* kNoName = u"-";

struct UnitSize {
  std::u16string_view name;
  std::u16string_view symbol;
};
constexpr UnitSize kUnitSizes[] = {
    {u"Division", u"XX"}, {u"Army", u"XXXX"}, {u"Corps", u"XXX"},
    {u"Division", u"XX"}, {u"Brigade", u"X"}, {u"Regiment", u"III"},
};

// Codes outside the table take its nearest end: -1 reads as a division and 9 as a regiment.
const UnitSize& UnitSizeOf(int code) { return kUnitSizes[std::clamp<int>(code, 0, std::size(kUnitSizes) - 1)]; }

// Empty for a destination that has no name.
std::u16string Commitment(int turn, int destination) {
  // Real boxes are tried before the two special destinations. Turn 12 with the disband destination
  // gives "12Dis" after two blanks.
  if (const thBox_s* box = FindTheaterBox(destination)) return Format(u"  %d%s", turn, box->shortName);
  if (destination == kDestinationDisband) return Format(u"  %dDis", turn);
  return destination == kDestinationRemove ? Format(u"  %dRem", turn) : std::u16string();
}

template <class Record>
std::u16string FormatCommitments(const Record& record, int limit) {
  std::u16string text;
  for (int entry : IdRange(0, kTransferSlots)) {
    if (record.withTurn[entry] <= 0) continue;
    // `limit` counts slots, not the moves shown. With limit 2 and moves in slots 1 and 2, slot 1
    // is listed and slot 2 becomes "..". Empty slots are skipped first, so ".." appears only when
    // a further move exists.
    if (limit != 0 && entry >= limit) return text + u"..";
    text += Commitment(record.withTurn[entry], record.withDest[entry]);
  }
  return text;
}

bool StartsWithOrdinalSuffix(std::u16string_view text) {
  return text.starts_with(u"st") || text.starts_with(u"nd") || text.starts_with(u"rd") || text.starts_with(u"th");
}

}  // namespace

std::u16string FormatUnitName(UnitId id) {
  // City ids are above 0 as well, so they must be sorted out before the id is used as an index
  // into `gUnits`.
  if (IsCityLocation(id)) return FormatLocationName(CityOfLocation(id));
  if (id <= 0) return kNoName;
  const unit_s& unit = gUnits[id];
  const auto& suffix = ToeOf(unit).suffix;
  return suffix.empty() ? ToWide(unit.name) : ToWide(unit.name) + u' ' + ToWide(suffix);
}

std::u16string FormatUnitNameIfKnown(UnitId unit) {
  // The table is asked first, so that neither the map test nor the index below meets an id outside
  // it.
  const bool known = gUnits.contains(unit) && (gEditorActive || IsUnitOnMap(unit));
  return known ? ToWide(gUnits[unit].name) : kNoName;
}

std::u16string FormatAirGroupName(AirGroupId group) { return ToWide(gAirGroups.get(group).name); }

std::u16string FormatAircraftTypeName(AircraftId model) { return ToWide(gAircraft.get(model).name); }

std::u16string FormatLocationName(CityId city) {
  return CityIds().contains(city) ? ToWide(gCities[city].name) : kNoName;
}

std::u16string FormatNationName(NationId nation) { return ToWide(gNations.get(nation).name); }

std::u16string FormatPilotName(PilotId pilot) { return ToWide(gPilots.get(pilot).name); }

std::u16string FormatTheaterBoxName(BoxId id) {
  const thBox_s* box = FindTheaterBox(id);
  return box ? box->name : kNoName;
}

std::u16string FormatTheaterBoxShortName(BoxId id) {
  const thBox_s* box = FindTheaterBox(id);
  return box ? box->shortName : kNoName;
}

std::u16string FormatNationAbbrev(NationId nation) { return ToWide(gNationAbbrevs[nation]); }

std::u16string FormatUnitSizeSymbol(int sizeCode) { return std::u16string(UnitSizeOf(sizeCode).symbol); }

std::u16string FormatUnitSizeName(int sizeCode) {
  const UnitSize& size = UnitSizeOf(sizeCode);
  return Format(u"%s (%s)", size.name, size.symbol);
}

std::u16string FormatUnitBoxCommitments(UnitId unit, int limit) { return FormatCommitments(gUnits.get(unit), limit); }

std::u16string FormatAirGroupBoxCommitments(AirGroupId group, int limit) {
  return FormatCommitments(gAirGroups.get(group), limit);
}

std::u16string StripOrdinalSuffixes(std::u16string_view text) {
  std::u16string stripped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool afterDigit = i > 0 && text[i - 1] >= u'0' && text[i - 1] <= u'9';
    if (afterDigit && StartsWithOrdinalSuffix(text.substr(i))) {
      // Skips the second letter of the suffix, and the loop skips the first. What follows is not
      // looked at, and only lower case counts: "21st Army" becomes "21 Army", while "21ST" stays.
      ++i;
    } else {
      stripped += text[i];
    }
  }
  return stripped;
}

std::string ReplaceFirstSubstring(std::string_view text, std::string_view find, std::string_view replacement) {
  std::string result(text);
  if (const std::size_t at = text.find(find); at != std::string_view::npos)
    result.replace(at, find.size(), replacement);
  return result;
}

}  // namespace qv
