/*
 * Turns a leader's nation, service and rank into a title or its abbreviation. The nation selects a
 * set of ladders, the service selects one of them, and LeaderRankNameIndex combines that ladder
 * with the rank into a single row number. RankTitle and RankAbbreviation split the row again to
 * look it up in kLadders. The arithmetic on both sides relies on five ranks per ladder and on the
 * table keeping the order of the Ladder enumerators.
 */
#include "game/rules/command/leader_ranks.h"

#include <algorithm>

#include "game/data/leader.h"
#include "game/data/sides.h"

namespace qv {
namespace {

// The five titles of one service. They take the rows from 5 * ladder + 1.
enum Ladder {
  // The value 0 puts the stars in rows 1 to 5, so a bare rank can be used directly as a row.
  kStars,
  kGermanArmy,
  kGermanAirForce,
  kSs,
  kGermanNavy,
  kItalianArmy,
  kItalianNavy,
  kAmericanArmy,
  kAmericanNavy,
  kBritishArmy,
  kBritishAirForce,
  kBritishNavy,
  kSovietArmy,
  kSovietNavy,
  kFrench,
  kPolish,
  kItalianAirForce,
  kSovietAirForce,
  kFinnishArmy,
  kFinnishAirForce,
  kRumanianArmy,
  kRumanianAirForce,
  kHungarianArmy,
  kHungarianAirForce,
  // Here the air force comes before the army, unlike in the pairs above; the table has the same
  // order.
  kSlovakAirForce,
  kSlovakArmy,
  // Stays last, since it sizes the table and sets the highest valid row: 26 ladders of 5 make 130.
  kLadderCount
};

// Both arrays are indexed by rank minus one, lowest rank first.
struct LadderNames {
  std::string_view titles[kHighestRank];
  std::string_view abbreviations[kHighestRank];
};

// Indexed by Ladder, so a new ladder needs its enumerator and its entry at the same position. An
// entry left out at the end would still compile and yield empty titles.
constexpr LadderNames kLadders[kLadderCount] = {
    // Stars
    {{"*", "**", "***", "****", "*****"}, {"*", "**", "***", "****", "*****"}},
    // German army
    {{"Generalmajor", "Generalleutnant", "General", "Generaloberst", "Feldmarschall"},
     {"GENM", "GENL", "GEN", "GENO", "FM"}},
    // German air force
    {{"Generalmajor", "Generalleutnant", "General der Flieger", "Generaloberst", "Generalfeldmarschall"},
     {"GENM", "GENL", "GENF", "GENO", "GFM"}},
    // SS
    {{"Brigadefuhrer", "Gruppenfuhrer", "Obergruppenfuhrer", "Oberstgruppenfuhrer", "Reichsfuhrer-SS"},
     {"BGF", "GRF", "OBGF", "OBSF", "RFSS"}},
    // German navy
    {{"Konteradmiral", "Vizeadmiral", "Admiral", "Generaladmiral", "Grossadmiral"},
     {"KADM", "VADM", "ADM", "GADM", "GRAD"}},
    // Italian army
    {{"Generale di Brigata", "Generale di Divisione", "Generale di Corpo d'Armata", "Generale d'Armata",
      "Maresciallo d'Italia"},
     {"GDB", "GDD", "GDC", "GDA", "MAR"}},
    // Italian navy
    {{"Contraadmiral", "Division Admiral", "Squadron Admiral", "Armada Admiral", "Grand Admiral"},
     {"CADM", "DADM", "SADM", "AADM", "GADM"}},
    // American army
    {{"Brigadier General", "Major General", "Lieutenant General", "General", "General of the Army"},
     {"BGEN", "MGEN", "LGEN", "FGEN", "AGEN"}},
    // American navy
    {{"Rear Admiral", "Vice Admiral", "Admiral", "Fleet Admiral", "Admiral of the Navy"},
     {"RADM", "VADM", "ADM", "FADM", "NADM"}},
    // British army
    {{"Brigadier", "Major General", "Lieutenant General", "General", "Field Marshal"},
     {"BRIG", "MGEN", "LGEN", "FGEN", "FM"}},
    // British air force
    {{"Air Commodore", "Air Vice Marshal", "Air Marshal", "Air Chief Marshal", "Marshal of the RAF"},
     {"ACOM", "AVM", "AM", "ACM", "MRAF"}},
    // British navy
    {{"Commodore", "Rear-Admiral", "Vice-Admiral", "Admiral", "Admiral of the Fleet"},
     {"COM", "RADM", "VADM", "ADM", "FADM"}},
    // Soviet army
    {{"General-Mayor", "General-Leytenant", "General-Polkovnik", "General-Armii", "Marshal Sovetskogo Soyuza"},
     {"GENM", "GENL", "GENP", "GENA", "MAR"}},
    // Soviet navy
    {{"Polkovnik", "Counter-Admiral", "Vice Admiral", "Admiral", "Admiral of the Fleet"},
     {"POLK", "CADM", "VADM", "ADM", "FADM"}},
    // French
    {{"General de brigade", "General de division", "General de corps", "General d'armee", "Marechal de France"},
     {"GENB", "GEND", "GENC", "GENA", "MARF"}},
    // Polish
    {{"General brygady", "General dywizji", "General broni", "General armii", "Marszalek Polski"},
     {"GENB", "GEND", "GBRO", "GARM", "MARP"}},
    // Italian air force
    {{"Generale di Brigata Aerea", "Generale di Divisione Aerea", "Generale di Squadra Aerea",
      "Generale d'Armata Aerea", "Maresciallo dell'Aria"},
     {"GDB", "GDD", "GDS", "GDA", "MAR"}},
    // Soviet air force
    {{"General-Mayor Aviatsii", "General-Leytenant Aviatsii", "General-Polkovnik Aviatsii", "Marshal Aviatsii",
      "Marshal Sovetskogo Soyuza"},
     {"GM", "GL", "GP", "MA", "MAR"}},
    // Finnish army
    {{"Eversti", "Kenraalimajuri", "Kenraaliluutnantti", "Kenraali", "Marsalkka"}, {"E", "KM", "KL", "K", "MAR"}},
    // Finnish air force
    {{"Eversti", "Kenraalimajuri", "Kenraaliluutnantti", "Kenraali", "Marsalkka"}, {"E", "KM", "KL", "K", "MAR"}},
    // Rumanian army
    {{"General de Brigada", "General de Divizie", "General de Corp de Armata", "General de Armata", "Maresal"},
     {"GDB", "GDD", "GDC", "GDA", "MAR"}},
    // Rumanian air force
    {{"Comandor", "General de Escadra", "General Comandant", "General Inspector", "Maresal de Aviatie"},
     {"C", "GE", "GC", "GI", "MAR"}},
    // Hungarian army
    {{"Ezredes", "Vezerornagy", "Altabornagy", "Vezerezredes", "Tabornagy"}, {"E", "VN", "AN", "VE", "TN"}},
    // Hungarian air force
    {{"Ezredes", "Vezerornagy", "Altabornagy", "Vezerezredes", "Tabornagy"}, {"E", "VN", "AN", "VE", "TN"}},
    // Slovak air force
    {{"Plukovnik", "General II. Triedy", "General II. Triedy", "General I. Triedy", "General I. Triedy"},
     {"P", "GII", "GII", "GI", "GI"}},
    // Slovak army
    {{"Plukovnik", "General II. Triedy", "General II. Triedy", "General I. Triedy", "General I. Triedy"},
     {"P", "GII", "GII", "GI", "GI"}},
};

// The choice of one nation by service. A nation without a separate ladder for a service repeats
// another of its ladders here, so no field is left unset.
struct NationalLadders {
  Ladder army;
  Ladder airForce;
  Ladder navy;
};

bool FollowsBritishRanks(NationId nation) {
  constexpr NationId kNations[] = {kNationCzech,     kNationBelgium,     kNationNetherlands,  kNationBritain,
                                   kNationGreece,    kNationNorway,      kNationCanada,       kNationIndia,
                                   kNationAustralia, kNationSouthAfrica, kNationCommonwealth, kNationNewZealand};
  // The range takes in both ends and whatever nation is numbered between them, so renumbering
  // nations can change their titles.
  return std::ranges::count(kNations, nation) > 0 || (nation >= kNationEgypt && nation <= kNationUsmc);
}

bool FollowsAmericanRanks(NationId nation) {
  constexpr NationId kNations[] = {kNationUsa,    kNationUsa + 1, kNationAlliedItaly, kNationBrazil,
                                   kNationFrance, kNationMorocco, kNationAxisGeneric};
  // This range, too, depends on the numbering of nations.
  return std::ranges::count(kNations, nation) > 0 || (nation >= kNationVichyFrance && nation <= kNationLibya);
}

NationalLadders LaddersOf(NationId nation) {
  // The two group tests come before the switch, so a nation they accept never reaches a case of
  // its own. The British group is asked first and would win if a nation were in both.
  if (FollowsBritishRanks(nation)) return {kBritishArmy, kBritishAirForce, kBritishNavy};
  // Air force leaders of this group carry army titles.
  if (FollowsAmericanRanks(nation)) return {kAmericanArmy, kAmericanArmy, kAmericanNavy};
  // clang-format off
  switch (nation) {
    case kNationGermany:     return {kGermanArmy, kGermanAirForce, kGermanNavy};
    case kNationItaly:       return {kItalianArmy, kItalianAirForce, kItalianNavy};
    case kNationSovietUnion: return {kSovietArmy, kSovietAirForce, kSovietNavy};
    case kNationFreeFrench:  return {kFrench, kFrench, kFrench};
    case kNationPoland:      return {kPolish, kPolish, kPolish};
    // For this nation and the three below, navy leaders carry army titles.
    case kNationFinland:     return {kFinnishArmy, kFinnishAirForce, kFinnishArmy};
    case kNationRumania:     return {kRumanianArmy, kRumanianAirForce, kRumanianArmy};
    case kNationHungary:     return {kHungarianArmy, kHungarianAirForce, kHungarianArmy};
    case kNationSlovakia:    return {kSlovakArmy, kSlovakAirForce, kSlovakArmy};
    // Any nation not named above gets stars, which suit all services.
    default:                 return {kStars, kStars, kStars};
  }
  // clang-format on
}

Ladder LadderOf(const leader_s& leader) {
  // Asked before the nation's ladders, which have no place for the SS. The same service mark on a
  // leader of another nation falls through to the army ladder.
  if (leader.nat == kNationGermany && leader.special == kServiceSs) return kSs;
  const NationalLadders ladders = LaddersOf(leader.nat);
  if (leader.special == kServiceNavy) return ladders.navy;
  return IsAirForceLeader(leader) ? ladders.airForce : ladders.army;
}

// Row 0 is outside, so a leader of rank 0 on the star ladder gets an empty title.
bool IsTitleRow(int row) { return row >= 1 && row <= kLadderCount * kHighestRank; }

}  // namespace

bool IsAirForceLeader(const leader_s& leader) {
  // Leaders who serve both in the air and on the ground count as air force, for their titles as
  // well as for the command of air HQs.
  return leader.special == kServiceAirAndGround || leader.special == kServiceAir;
}

int PlainRank(const leader_s& leader) {
  constexpr int kSovietTitleBase = 24;
  constexpr int kOtherTitleBase = 10;
  // Values up to 5 are already plain ranks; larger ones are rows of the older table.
  if (leader.rank <= kHighestRank) return leader.rank;
  // A Soviet leader stored as 27 has rank 3, and one of another nation stored as 12 has rank 2.
  return leader.rank - (leader.nat == kNationSovietUnion ? kSovietTitleBase : kOtherTitleBase);
}

int LeaderRankNameIndex(LeaderId id, int promotion) {
  const leader_s& leader = gLeaders.get(id);
  // Taking the higher of the two means that a recorded promotion below the present rank never
  // lowers the title.
  const int rank = std::max(leader.rank, leader.promo.get(promotion).rank);
  // The cap keeps the row inside the leader's own ladder; one more would be the first title of the
  // next. A German army general of rank 3 gets 1 * 5 + 3 = 8.
  return LadderOf(leader) * kHighestRank + std::min(rank, kHighestRank);
}

std::string_view RankTitle(int row) {
  // Rows count from 1, hence the subtraction before both operations: row 8 gives 7 / 5 = 1 and 7 %
  // 5 = 2, the German army's "General". The view points at a literal and stays valid for the whole
  // run.
  return IsTitleRow(row) ? kLadders[(row - 1) / kHighestRank].titles[(row - 1) % kHighestRank] : "";
}

std::string_view RankAbbreviation(int row) {
  // Takes the same rows as RankTitle, so one row number serves for both forms; row 8 gives "GEN".
  return IsTitleRow(row) ? kLadders[(row - 1) / kHighestRank].abbreviations[(row - 1) % kHighestRank] : "";
}

}  // namespace qv
