// The ice on Lake Ladoga and the Sea of Azov.

#include <span>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/turn/freight/sea_routes.h"

namespace qv {
namespace {

// Tells whether two waters are open, thinly iced or frozen solid on the current game date. The
// date selects one of three winters, and the first spell of that winter in the water's table that
// covers today gives the answer, with open water when none does. Nothing is stored between calls,
// and Ship uses the answers to turn convoys into truck columns or to stop them.
enum Winter { kMild = 1, kAverage, kSevere };

// Days are written as 100 * month + day, and both ends count.
struct IceSpell {
  Winter winter;
  int first;
  int last;
  IceState state;
};

// clang-format off
constexpr IceSpell kLadogaIce[] = {
    {kMild,    1221,  110, kThinIce}, {kMild,     111, 229, kFrozenSolid}, {kMild,    301, 320, kThinIce},
    {kAverage, 1201, 1220, kThinIce}, {kAverage, 1221, 331, kFrozenSolid}, {kAverage, 401, 420, kThinIce},
    {kSevere,  1101, 1120, kThinIce}, {kSevere,  1121, 420, kFrozenSolid}, {kSevere,  421, 430, kThinIce},
};
constexpr IceSpell kAzovIce[] = {
    {kMild,     101,  120, kThinIce}, {kMild,     121, 220, kFrozenSolid}, {kMild,    221, 229, kThinIce},
    {kAverage, 1201, 1220, kThinIce}, {kAverage,  111, 229, kFrozenSolid}, {kAverage, 401, 420, kThinIce},
    {kSevere,  1210, 1231, kThinIce}, {kSevere,   101, 331, kFrozenSolid},
};
// clang-format on

Winter CurrentWinter() {
  // The winter changes on 1 November, not at New Year, so one cold season keeps the same kind
  // throughout.
  if (DateIsBefore(1942, 11, 1)) return kSevere;
  return !DateIsBefore(1943, 11, 1) && DateIsBefore(1944, 11, 1) ? kMild : kAverage;
}

IceState IceToday(std::span<const IceSpell> spells) {
  const int today = 100 * gGame.month + gGame.day;
  for (const IceSpell& spell : spells) {
    const bool begun = today >= spell.first;
    const bool unfinished = today <= spell.last;
    // A spell from 1221 to 110 ends on a smaller number than it begins with, so either test is
    // enough: 5 January is 105, not past 110, and counts.
    const bool spansNewYear = spell.first > spell.last;
    if (spell.winter == CurrentWinter() && (spansNewYear ? begun || unfinished : begun && unfinished)) {
      return spell.state;
    }
  }
  return kOpenWater;
}

}  // namespace

IceState IceStateWaterKind1() { return IceToday(kLadogaIce); }
IceState IceStateWaterKind4() { return IceToday(kAzovIce); }

}  // namespace qv
