/*
 * Enters the pilot names and the leaders, both those listed one by one and those invented in bulk.
 * The names of each nation are read first, since pilots, photos and invented officers draw on
 * them. Listed leaders then take their ids and enter their full names in content.leaders; the
 * officers follow from the same dealer and check that index, so none of them gets a name already
 * taken.
 */
#include <algorithm>
#include <map>
#include <random>

#include "engine/text/unicode.h"
#include "game/data/leader.h"
#include "game/data/pilot.h"
#include "scenario/database/cells.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

// In the order of the "ratings" column.
constexpr std::uint8_t leader_s::*kRatings[] = {&leader_s::pol,   &leader_s::morale, &leader_s::initiative,
                                                &leader_s::admin, &leader_s::armor,  &leader_s::land,
                                                &leader_s::air,   &leader_s::naval};
constexpr int kBestRating = 9;

// What a nation calls its men.
struct Names {
  // Kept as UTF-8, as the table has them; RecordText converts a name when it goes into a game
  // record.
  std::vector<std::string> first;
  std::vector<std::string> last;
  int photo = 0;
};
using NamesByNation = std::map<NationId, Names>;

std::string RecordText(const std::string& text) { return ToNarrow(FromUtf8(text)); }

NamesByNation LoadNames(const Content& content) {
  NamesByNation nations;
  for (const Row& row : content.Rows("database/names.txt")) {
    // Rows for the same nation add to one list. Where a row names several nations, the first alone
    // gets the names.
    Names& names = nations[NationsAt(row).front()];
    row.Store("photo", names.photo);
    for (const std::string& name : row.List("first names", ' ')) names.first.push_back(name);
    for (const std::string& name : row.List("surnames", ' ')) names.last.push_back(name);
  }
  return nations;
}

void FillPilotNames(const Content& content, const NamesByNation& nations) {
  gPilotNames.clear();
  IdDealer ids({1, kPilotNameSlots}, {});
  for (const auto& [nation, names] : nations) {
    for (const std::string& surname : names.last) {
      pilotName_s& entry = gPilotNames[ids.Next({content.Path("database/names.txt")})];
      entry.name = RecordText(surname);
      entry.nat = nation;
    }
  }
}

// Both lists must have entries, since an officer's names are drawn by a remainder of their sizes,
// and an empty list would mean dividing by zero. The reference points into nations, which must
// outlive it. Fail must not return here, as there may be nothing found to give back.
const Names& NamesOf(const Row& row, const NamesByNation& nations) {
  const auto found = nations.find(NationsAt(row).front());
  if (found == nations.end() || found->second.first.empty() || found->second.last.empty()) {
    row.Fail("names.txt has no names for this nation");
  }
  return found->second;
}

// All but the name.
leader_s ReadLeader(const Row& row, const Names& names) {
  static const NameIndex services("service", {{"army", kServiceGround},
                                              {"SS", kServiceSs},
                                              {"both", kServiceAirAndGround},
                                              {"air", kServiceAir},
                                              {"navy", kServiceNavy}});
  static const NameIndex commands(
      "command", {{"army", kMaxCommandArmy}, {"group", kMaxCommandArmyGroup}, {"high", kMaxCommandHighCommand}});
  leader_s leader{};
  leader.nat = NationsAt(row).front();
  leader.photo = names.photo;
  leader.rank = row.Int("rank", 1, 5);
  leader.special = row.Id("service", services);
  leader.maxCmd = row.Id("reach", commands);
  const std::vector<int> ratings = NumbersAt(row, "ratings", std::ssize(kRatings), 1, kBestRating);
  for (std::size_t i = 0; i < ratings.size(); ++i) leader.*kRatings[i] = ratings[i];

  const Month from = MonthOr(row, "from", kFirstMonth);
  leader.availYear = from.year;
  leader.availMonth = from.month;
  leader.lastYear = kLastMonth.year;
  leader.lastMonth = kLastMonth.month;
  return leader;
}

// Invents officers around the pattern of a row. The generator is its own, so that the game's draws cannot change them.
class OfficerSchool {
 public:
  void Graduate(const Row& row, const Names& names, LeaderId id, NameIndex& leaders) {
    leader_s& leader = gLeaders[id] = ReadLeader(row, names);
    for (const auto rating : kRatings) {
      // Moves a rating by -1, 0 or +1, with 9 as the ceiling: 5 becomes 4, 5 or 6, and 9 becomes 8
      // or 9. A rating of 1 stays, so none falls to 0.
      if (leader.*rating > 1) leader.*rating = std::min(leader.*rating - 1 + Draw(3), kBestRating);
    }
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
      const std::string& first = names.first[Draw(names.first.size())];
      const std::string& last = names.last[Draw(names.last.size())];
      // A taken name costs one of the 100 attempts and is drawn anew.
      if (leaders.Has(first + " " + last)) continue;
      leaders.Add(first + " " + last, id, row.place());
      leader.fname = RecordText(first);
      leader.name = RecordText(last);
      return;
    }
    row.Fail("names.txt has too few names for so many officers");
  }

 private:
  static constexpr int kNamingAttempts = 100;

  // limit must be above 0. The plain remainder gives the same draws with each standard library,
  // which the library's own distributions do not promise.
  int Draw(std::size_t limit) { return static_cast<int>(dice_() % limit); }

  // Starts from the default seed, so the same tables yield the same officers on each run. A new
  // row or an extra draw shifts those that come after it.
  std::mt19937 dice_;
};

}  // namespace

void LoadPeople(Content& content) {
  const NamesByNation names = LoadNames(content);
  FillPilotNames(content, names);

  IdDealer ids(LeaderIds(), {});
  for (const Row& row : content.Rows("database/leaders.txt")) {
    const LeaderId id = ids.Next(row.place());
    content.leaders.Add(row.Text("first name") + " " + row.Text("surname"), id, row.place());
    gLeaders[id] = ReadLeader(row, NamesOf(row, names));
    row.Store("first name", gLeaders[id].fname);
    row.Store("surname", gLeaders[id].name);
  }

  // One school for the whole table: a new one per row would start over with the same draws.
  OfficerSchool school;
  for (const Row& row : content.Rows("database/officers.txt")) {
    for (int left = row.Int("number", 1); left > 0; --left) {
      const LeaderId id = ids.Next(row.place());
      if (content.firstInventedLeader == 0) content.firstInventedLeader = id;
      school.Graduate(row, NamesOf(row, names), id, content.leaders);
    }
  }
}

}  // namespace qv
