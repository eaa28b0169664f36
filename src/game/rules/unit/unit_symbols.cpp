/*
 * Picks the map symbol number of a unit. Fixed symbols for certain kinds come first, then the
 * symbol stored in the template, and last one derived from the template's type. A template listed
 * in kSpecialSymbols has its symbol written into gObList the first time it is needed.
 */
#include <algorithm>
#include <span>

#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {
namespace {

constexpr int kSymbolCityFort = 122;
constexpr int kSymbolRocket = 210;
constexpr int kSymbolAirHq = 214;
constexpr int kSymbolTaskForce = 216;
constexpr int kSymbolNaval = 217;

// Added to the table entry for the type: type 2 has entry 1 and gives 101, type 12 has entry 19
// and gives 119.
constexpr int kFirstTypeSymbol = 100;
// By template type, counted from kFirstTypeSymbol.
constexpr Array<int, kToeTypeCount> kTypeSymbols = {
    {0, 0, 1, 2, 3, 4, 5, 6, 7, 15, 15, 15, 19, 8, 9, 10, 11, 6, 6, 12, 13, 20, 14, 16, 17, 15}};

// Templates of the standard data that have a symbol of their own.
constexpr ToeId kToesOfSymbol209[] = {352,  353,  354,  355,  727,  729,  730, 1324,
                                      1325, 1326, 1327, 1439, 1440, 1497, 1558};
constexpr ToeId kToesOfSymbol211[] = {244, 245, 246, 247, 248, 569, 570};
constexpr ToeId kToesOfSymbol212[] = {252, 254, 719, 1000, 1024, 1025};
constexpr ToeId kToesOfSymbol213[] = {1017, 1018, 2011, 2034};

struct SpecialSymbol {
  std::uint8_t symbol;
  std::span<const ToeId> toes;
};
constexpr SpecialSymbol kSpecialSymbols[] = {
    {209, kToesOfSymbol209}, {211, kToesOfSymbol211}, {212, kToesOfSymbol212}, {213, kToesOfSymbol213}};

// Changes the shared template, so every unit that uses it gets the symbol. A template in none of
// the lists keeps its 0.
void AssignSpecialSymbol(ToeId toe) {
  if (!gObList.contains(toe)) return;
  for (const SpecialSymbol& special : kSpecialSymbols) {
    if (std::ranges::find(special.toes, toe) != special.toes.end()) gObList[toe].symbol = special.symbol;
  }
}

}  // namespace

int UnitSymbolNumber(UnitId id) {
  const unit_s& unit = gUnits[id];
  const oblist_s& toe = ToeOf(unit);
  // The order matters: these checks come before the template's symbol, so a unit that passes one
  // of them never shows a symbol stored there.
  if (UnitIsAirHq(id)) return kSymbolAirHq;
  if (unit.hq == kHqNavalTaskForce) return kSymbolTaskForce;
  if (toe.type == kToeTypeNaval) return kSymbolNaval;
  if (toe.type == kToeTypeRocket) return kSymbolRocket;
  if (toe.obClass == kToeClassCityFort) return kSymbolCityFort;
  // A stored symbol is never replaced; the lists are searched only while it is 0.
  if (toe.symbol == 0) AssignSpecialSymbol(unit.type);
  return toe.symbol != 0 ? toe.symbol : kFirstTypeSymbol + kTypeSymbols.get(toe.type);
}

}  // namespace qv
