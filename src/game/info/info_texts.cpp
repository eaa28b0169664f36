/*
 * Loads the encyclopedia pages from their CSV files and ties them to game objects by name.
 * LoadInfoTexts replaces the page table and resets the links; BuildInfoLists later matches a
 * single page against the table of its kind. A match is recorded on both sides, as an id in the
 * page's matches and as the page's index in the object's infoLink, so links are valid only for the
 * table they were built from.
 */
#include "game/info/info_texts.h"

#include <algorithm>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/csv_text.h"
#include "game/theatre/box_queries.h"
#include "platform/files/files.h"

namespace qv {

Vector<infoText_s> gInfoTexts;

namespace {

// The "1/" before the name of a part of a broken-down unit.
constexpr std::size_t kSubUnitPrefixLength = 2;

void ParseInfoCsv(const std::string& path, InfoTextKind kind) {
  // A file that cannot be read counts as empty text.
  for (CsvRow& row : ParseCsvRows(platform::ReadTextFile(path).value_or(""))) {
    infoText_s& page = gInfoTexts.emplace_back();
    page.kind = kind;
    // The calls consume the row from left to right, so their order has to follow the columns of
    // the file.
    page.id = row.NextNumber();
    page.names = row.NextText();
    page.title = row.NextText();
    page.nation = row.NextNumber();
    page.text = row.NextText();
    page.picture = row.NextText();
  }
}

template <class Records>
void LoadPages(Records& records, InfoTextKind kind, std::u16string_view file) {
  // The old links are indexes into the table that LoadInfoTexts has just replaced.
  for (auto& record : records) record.infoLink = 0;
  ParseInfoCsv(MakePath(Folder::Info, file), kind);
}

// Without a star the whole name must be equal, case included. "Guard*" fits "5th Guards Army",
// since the text before the star may stand anywhere. A lone "*" is compared literally and is no
// wildcard.
bool MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
  if (pattern.size() < 2 || pattern.back() != u'*') return name == pattern;
  pattern.remove_suffix(1);
  return name.find(pattern) != std::u16string_view::npos;
}

// An object is listed once for each pattern that it matches.
void LinkIfNamed(int index, int id, std::u16string_view name, std::int32_t& infoLink) {
  infoText_s& page = gInfoTexts[index];
  const int matches = page.CountMatches(name);
  page.matches.insert(page.matches.end(), matches, id);
  // Without a match the object keeps the link it had.
  if (matches > 0) infoLink = index;
}

// Unlike any other object, a unit goes to the last page that names it.
void LinkUnits(int index, NationId nation) {
  for (const UnitId id : IdRange(0, kUnitSlots)) {
    unit_s& unit = gUnits[id];
    if (unit.type < 1 || unit.nat != nation) continue;
    if (IsUnitOnMap(id) || IsUnitInTheaterBox(id, /*arriving=*/true)) {
      LinkIfNamed(index, id, EncyclopediaName(id), unit.infoLink);
    }
  }
}

template <class Record>
std::u16string NameOf(const Record& record) {
  return ToWide(record.name);
}

std::u16string NameOf(const leader_s& leader) { return ToWide(leader.fname) + u' ' + ToWide(leader.name); }

// An object that an earlier page claimed stays with it; those of this page are found again each time it is shown.
template <class Records, class Filter>
void LinkUnclaimed(int index, Records& records, Filter qualifies) {
  for (const int id : IdRange(0, records.size())) {
    auto& record = records[id];
    // Index 0 is the start page, so a link below 1 means no page. For page 7, objects linked to 0
    // or 7 are tried and one linked to 3 is passed over.
    const bool unclaimed = record.infoLink < 1 || record.infoLink == index;
    if (unclaimed && qualifies(record)) LinkIfNamed(index, id, NameOf(record), record.infoLink);
  }
}

}  // namespace

int infoText_s::CountMatches(std::u16string_view name) const {
  const std::u16string_view patterns = names;
  int count = 0;
  // Cuts the list at each ";" without trimming spaces. For "A;B" the pieces start at 0 and 2, and
  // the next start, 4, ends the loop. An empty piece fits only an empty name.
  for (std::size_t start = 0; start <= patterns.size();) {
    const std::size_t end = std::min(patterns.find(u';', start), patterns.size());
    count += MatchesPattern(name, patterns.substr(start, end - start));
    start = end + 1;
  }
  return count;
}

std::u16string EncyclopediaName(UnitId id) {
  const unit_s& unit = gUnits[id];
  std::u16string name = ToWide(unit.name);
  if (const auto& suffix = ToeOf(unit).suffix; !suffix.empty()) name += u' ' + ToWide(suffix);
  // Drops the first two characters, so "2/7th Infantry" becomes "7th Infantry" and matches the
  // same pages as the whole unit.
  if (unit.subTo > 0) name.erase(0, kSubUnitPrefixLength);
  return name;
}

void LoadInfoTexts() {
  // Starts with the blank page alone, so that loaded pages begin at index 1 and 0 can stand for no
  // link.
  gInfoTexts = Vector<infoText_s>(1);
  LoadPages(gUnits, InfoTextKind::Unit, u"unitInfo.csv");
  LoadPages(gGroundElements, InfoTextKind::GroundElement, u"groundInfo.csv");
  LoadPages(gDevices, InfoTextKind::Device, u"deviceInfo.csv");
  LoadPages(gAirGroups, InfoTextKind::AirGroup, u"airGroupInfo.csv");
  LoadPages(gAircraft, InfoTextKind::Aircraft, u"aircraftInfo.csv");
  LoadPages(gLeaders, InfoTextKind::Leader, u"leaderInfo.csv");
}

void BuildInfoLists(int index) {
  infoText_s& page = gInfoTexts[index];
  // A page of the other side's nation is left as it is, including the matches from an earlier
  // call.
  if (NationSide(page.nation) != gGame.side) return;
  // LinkIfNamed appends, so without this the list would grow each time the page is built.
  page.matches.clear();

  const auto inUse = [](const auto& record) { return record.type > 0; };
  // Type 0 is a fighter, or an aircraft cannon: a slot of those tables is in use while it has a name.
  const auto named = [](const auto& record) { return !record.name.empty(); };
  const auto national = [&](const auto& record) { return record.nat == page.nation; };
  switch (page.kind) {
    case InfoTextKind::Unit: return LinkUnits(index, page.nation);
    case InfoTextKind::GroundElement:
      return LinkUnclaimed(index, gGroundElements,
                           [&](const ground_s& element) { return inUse(element) && national(element); });
    // Devices and aircraft are matched whatever the page's nation; the other kinds must share it.
    case InfoTextKind::Device: return LinkUnclaimed(index, gDevices, named);
    case InfoTextKind::AirGroup:
      return LinkUnclaimed(index, gAirGroups,
                           [&](const airGroup_s& group) { return group.nat > 0 && national(group); });
    case InfoTextKind::Aircraft: return LinkUnclaimed(index, gAircraft, named);
    case InfoTextKind::Leader: return LinkUnclaimed(index, gLeaders, national);
    // Pages of the remaining kinds end up with an empty list.
    default: return;
  }
}

}  // namespace qv
