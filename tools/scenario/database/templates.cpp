/*
 * Turns the template tables into records of gObList, linked through their upgrade field from older
 * to newer. A table is cut into chains of rows; for each nation and title a chain becomes a run of
 * records, whose element lines carry over from row to row and are then matched to the models of
 * the date. Once the chains of a table stand, those that become another are joined to it. Build
 * rules come last, as they look up titles from the tables before. Elements must be loaded already,
 * and id 0 stands for no template.
 */
#include <algorithm>
#include <span>

#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "scenario/database/cells.h"
#include "scenario/database/database.h"
#include "scenario/database/stages.h"

namespace qv {
namespace {

constexpr int kToeSlots = 4096;
constexpr std::string_view kSupportSquad = "Support Squad";

// Ids on which a rule or a counter symbol hangs, and which none of these templates is meant to have.
const std::set<int> kToeIdsWithMeaning = {63,  244, 245, 246, 247, 248, 252, 254, 352, 353,
                                          354, 355, 523, 569, 570, 719, 727, 729, 730};

// A row with a title, and the rows without one that follow it: the same formation in later years.
using Chain = std::span<const Row>;

// Starting the search after head keeps a chain from being empty: rows with title, none, none,
// title give chains of 3 and 1. The spans point into rows, which must outlive them.
std::vector<Chain> SplitIntoChains(const std::vector<Row>& rows) {
  std::vector<Chain> chains;
  for (auto head = rows.begin(); head != rows.end();) {
    const auto end = std::find_if(head + 1, rows.end(), [](const Row& row) { return row.Has("title"); });
    chains.emplace_back(head, end);
    head = end;
  }
  return chains;
}

// A title is the suffix of its units' names, less what stands in brackets.
std::string SuffixOf(const std::string& title) {
  // Cuts the bracket and the character before it, taken to be a space: "Panzer Division (SS)"
  // gives "Panzer Division". A title that opens with a bracket has no suffix.
  const std::size_t bracket = title.find('(');
  return bracket == 0 ? "" : title.substr(0, bracket == std::string::npos ? bracket : bracket - 1);
}

oblist_s ReadKind(const Row& head) {
  static const NameIndex types("template type", gObTypeNames);
  static const NameIndex classes("template class", gObClassNames);
  static const NameIndex sizes("size", {{"company", kFormSizeCompany},
                                        {"battalion", kFormSizeBattalion},
                                        {"regiment", kFormSizeRegiment},
                                        {"brigade", kFormSizeBrigade},
                                        {"division", kFormSizeDivision},
                                        {"corps", kFormSizeCorps},
                                        {"army", kFormSizeArmy},
                                        {"group", kFormSizeArmyGroup},
                                        {"high", kFormSizeHighCommand}});
  static const NameIndex trucks("motorisation", {{"none", 0}, {"supply", 1}, {"guns", 2}, {"all", 3}, {"rail", 4}});
  const std::vector<std::string> kind = head.List("kind");
  if (kind.size() != 4) head.Fail("'kind' must give type, class, size and trucks");
  oblist_s toe{};
  toe.type = types.IdOf(kind[0], head.place());
  toe.obClass = classes.IdOf(kind[1], head.place());
  toe.formSize = sizes.IdOf(kind[2], head.place());
  toe.mtzType = trucks.IdOf(kind[3], head.place());
  head.Store("symbol", toe.symbol);
  return toe;
}

// Brings the lines of the row above up to date: a count for a known element replaces the old one
// and is not added to it, a count of 0 removes the line, and a new name goes to the end. A row
// without elements leaves the lines as they are.
void ApplyChanges(const Row& row, std::vector<Counted>& lines) {
  if (!row.Has("elements")) return;
  for (const Counted& change : ParseCounted(row.Text("elements"), kElementSlots, row.place())) {
    const auto line = std::ranges::find(lines, change.name, &Counted::name);
    if (line == lines.end()) {
      lines.push_back(change);
    } else if (change.count > 0) {
      line->count = change.count;
    } else {
      lines.erase(line);
    }
  }
}

// The model that has succeeded an element by a date.
int ElementOnDate(int id, Month date) {
  while (gGroundElements[id].upgrade > 0) {
    const ground_s& next = gGroundElements[gGroundElements[id].upgrade];
    // A successor that appears in the very month of the date is taken: one from June 1942 serves a
    // template of June but not one of May.
    if (date < Month{next.year, next.month}) break;
    id = next.id;
  }
  return id;
}

// The support squads that bring a template up to the row's men; without that figure, those that its elements need.
int SupportSquadsFor(const Row& row, const oblist_s& toe, const ground_s& squad) {
  int men = 0;
  int need = 0;
  for (int slot = 0; slot < kElementSlots; ++slot) {
    const ground_s& element = gGroundElements[toe.sqd[slot]];
    men += toe.sqdNum[slot] * element.men;
    // Each line is rounded down by itself: 25 squads that need 3 each ask for 75 / 10 = 7 support
    // squads, or 75 / 15 = 5 for the Soviet Union.
    need += toe.sqdNum[slot] * gGroundTypes[element.type].supportNeed / (toe.nat == kNationSovietUnion ? 15 : 10);
  }
  // With 10,000 men asked for, 9,400 in the elements and squads of 20, the gap of 600 takes 30
  // squads; a rest too small for a squad is dropped. The lower limit of men keeps the gap from
  // being negative, and the floor of 1 avoids dividing by zero.
  return row.Has("men") ? (row.Int("men", men, 100'000) - men) / std::max<int>(squad.men, 1) : need;
}

// Needs the nation and the first month in toe. The dated model goes into toe alone, while lines
// keep the names of the table, so that later rows can still change them.
void FillLines(const Content& content, const Row& row, const std::vector<Counted>& lines, oblist_s& toe) {
  IdDealer slots({0, kElementSlots}, {});
  const auto addLine = [&](int element, int count) {
    const int slot = slots.Next(row.place());
    toe.sqd[slot] = element;
    toe.sqdNum[slot] = count;
  };
  for (const Counted& line : lines) {
    const int element = content.elements.IdOf(toe.nat, line.name, row.place());
    addLine(ElementOnDate(element, {toe.firstYear, toe.firstMonth}), line.count);
  }
  // Support squads given in the table are taken as they stand. Otherwise they are worked out last,
  // from the slots just filled.
  if (std::ranges::find(lines, kSupportSquad, &Counted::name) != lines.end()) return;
  const int squad = content.elements.IdOf(toe.nat, kSupportSquad, row.place());
  if (const int count = SupportSquadsFor(row, toe, gGroundElements[squad]); count > 0) addLine(squad, count);
}

void SetLastMonth(oblist_s& toe, Month last) {
  toe.lastYear = last.year;
  toe.lastMonth = last.month;
}

// "42" for the first template of 1942 in its chain, "42b" for the second.
std::string YearName(int year, int earlierInYear) {
  std::string name = std::to_string(year % 100);
  if (earlierInYear > 0) name += static_cast<char>('a' + earlierInYear);
  return name;
}

// Adds one nation's templates of a chain under one title, and returns the first.
int AddChain(Content& content, Chain chain, NationId nation, const std::string& title, IdDealer& ids) {
  constexpr Month kPrewar{1941, 1};
  std::vector<Counted> lines;
  int head = 0;
  int previous = 0;
  int earlierInYear = 0;
  for (const Row& row : chain) {
    const int id = ids.Next(row.place());
    // Relies on rising ids, since a lower one would cut off the end of the list. References are
    // taken after this line, as growth may move the records; previous is held as an id and
    // survives it.
    gObList.resize(id + 1);
    if (head == 0) head = id;

    oblist_s& toe = gObList[id] = ReadKind(chain.front());
    const Month from = MonthOr(row, "from", kPrewar);
    if (previous > 0) {
      oblist_s& older = gObList[previous];
      if (from <= Month{older.firstYear, older.firstMonth}) row.Fail("it must be later than the row above");
      older.upgrade = id;
      // A template from July 1942 ends the one before it in June. An equal month is refused above,
      // as the older one would end before it began.
      SetLastMonth(older, from.Previous());
      earlierInYear = older.firstYear == from.year ? earlierInYear + 1 : 0;
    }
    toe.suffix = SuffixOf(title);
    // A wholly bracketed title serves as the name without its brackets: "(Depot)" gives "Depot".
    toe.name = toe.suffix.empty() ? title.substr(1, title.size() - 2) : YearName(from.year, earlierInYear);
    toe.nat = nation;
    toe.chainId = head;
    toe.firstYear = from.year;
    toe.firstMonth = from.month;
    // Stands until the next row sets its own end, so it lasts for the final template of the chain.
    SetLastMonth(toe, MonthOr(chain.front(), "until", kLastMonth));
    ApplyChanges(row, lines);
    FillLines(content, row, lines, toe);
    previous = id;
  }
  content.templates.Add(nation, title, head, chain.front().place());
  return head;
}

// Leads the last template of one chain into the first later one of another.
void JoinChains(int head, int otherHead, const Row& row) {
  oblist_s& last = gObList[ToeOnDate(head, {kLastMonth.year, kLastMonth.month, 1})];
  const Date began{last.firstYear, last.firstMonth, 1};
  const bool otherIsLater = began < Date{gObList[otherHead].firstYear, gObList[otherHead].firstMonth, 1};
  // Say last began in January 1943 and the other chain has templates from 1941, June 1942 and July
  // 1943. The one of June 1942 is in force then, so its upgrade, that of July 1943, is the target,
  // and last ends in June 1943.
  last.upgrade = otherIsLater ? otherHead : gObList[ToeOnDate(otherHead, began)].upgrade;
  if (last.upgrade == 0) row.Fail("what it becomes has no later template");
  SetLastMonth(last, Month{gObList[last.upgrade].firstYear, gObList[last.upgrade].firstMonth}.Previous());
}

void AddChains(Content& content, std::string_view table, IdDealer& ids) {
  const std::vector<Row> rows = content.Rows(table);
  const std::vector<Chain> chains = SplitIntoChains(rows);
  for (const Chain& chain : chains) {
    const Row& head = chain.front();
    if (!head.Has("title")) head.Fail("the first row must have a title");
    for (NationId nation : NationsAt(head)) {
      int first = 0;
      for (const std::string& title : head.List("title")) {
        const int id = AddChain(content, chain, nation, title, ids);
        gObList[id].chainLink = first;  // all titles of a row count against one build limit
        if (first == 0) first = id;
      }
    }
  }
  // A second pass, because a chain may become one that stands further down the table.
  for (const Chain& chain : chains) {
    const Row& last = chain.back();
    if (!last.Has("becomes")) continue;
    for (NationId nation : NationsAt(chain.front())) {
      const int successor = content.templates.IdOf(nation, last.Text("becomes"), last.place());
      for (const std::string& title : chain.front().List("title")) {
        JoinChains(content.templates.IdOf(nation, title, last.place()), successor, last);
      }
    }
  }
}

void ReadBuildRules(const Content& content, const Row& row, NationId nation) {
  oblist_s& head = gObList[content.templates.IdOf(nation, row.Text("title"), row.place())];
  head.buildable = 1;

  IdDealer parts({0, head.buildFrom.size()}, {});
  for (const std::string& title : row.List("parts")) {
    head.buildFrom[parts.Next(row.place())] = content.templates.IdOf(nation, title, row.place());
  }

  IdDealer steps({0, kToeChainSteps}, {});
  for (const std::string& entry : row.List("limits")) {
    const std::vector<std::string> words = SplitAndTrim(entry, ' ');
    if (words.size() != 2) row.Fail(Quoted(entry) + " is not a month and a limit");
    const Month from = ParseMonth(words[0], row.place());
    const int step = steps.Next(row.place());
    head.chainYear[step] = from.year;
    head.chainMonth[step] = from.month;
    head.chainLimit[step] = ParseInt(words[1], row.place());
    // The cost belongs to the row and is repeated in each step.
    row.Store("cost", head.chainCost[step]);
  }
}

}  // namespace

void LoadTemplates(Content& content) {
  IdDealer ids({1, kToeSlots}, kToeIdsWithMeaning);
  for (const char* table : {"common", "german", "soviet", "allies"}) {
    AddChains(content, std::string("database/templates_") + table + ".txt", ids);
  }
  for (const Row& row : content.Rows("database/new_units.txt")) {
    for (NationId nation : NationsAt(row)) ReadBuildRules(content, row, nation);
  }
}

// Goes forward from the given template and never back, so a date before that template starts
// returns it unchanged. A successor counts from the first day of its month.
int ToeOnDate(int toe, Date date) {
  while (gObList[toe].upgrade > 0) {
    const oblist_s& next = gObList[gObList[toe].upgrade];
    if (date < Date{next.firstYear, next.firstMonth, 1}) break;
    toe = gObList[toe].upgrade;
  }
  return toe;
}

}  // namespace qv
