/*
 * Exports and imports the leaders through one shared column list, in which the promotions form a
 * repeated block between the single fields.
 */
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/leader.h"

namespace qv {
namespace {

constexpr auto kLeaderColumns = [](auto& c, auto& l, int) {
  c("name", l.name), c("fname", l.fname), c("nat", l.nat), c("unit", l.unit), c("delay", l.delay);
  c("rank", l.rank), c("initiative", l.initiative), c("pol", l.pol), c("admin", l.admin), c("land", l.land);
  c("air", l.air), c("armor", l.armor), c("morale", l.morale), c("naval", l.naval), c("won", l.won);
  c("lost", l.lost), c("special", l.special), c("maxCmd", l.maxCmd), c("availYear", l.availYear);
  c("availMonth", l.availMonth), c("lastYear", l.lastYear), c("lastMonth", l.lastMonth);
  // The promotions are numbered from 1, in the file as in the record.
  for (int k = 1; k <= l.promo.size(); ++k) {
    // Bound by reference, so that what is read lands in the record and not in a copy. Each
    // promotion takes four columns after the 22 single ones: "promo1 year" is the 23rd column
    // named here and "promo2 year" the 27th.
    auto& promotion = l.promo[k];
    c({"promo%d year", k}, promotion.year), c({"promo%d month", k}, promotion.month);
    c({"promo%d day", k}, promotion.day), c({"promo%d rank", k}, promotion.rank);
  }
  // These three follow the promotions, so their place in the line shifts if the size of promo
  // changes.
  c("photo", l.photo), c("aWon", l.aWon), c("aLost", l.aLost);
};

}  // namespace

bool WriteLeaderCsv(std::string_view fileName) { return WriteCsvSlots(fileName, gLeaders, kLeaderColumns); }

bool ReadLeaderCsv(std::string_view fileName) { return ReadCsvSlots(fileName, gLeaders, kLeaderColumns); }

}  // namespace qv
