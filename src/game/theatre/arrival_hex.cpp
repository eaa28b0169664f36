/*
 * Tests whether a hex can be the arrival hex of the side whose turn it is, and stores one in that
 * side's reserve box. The two are separate: the check stores nothing, and the setter does not
 * check.
 */
#include <string_view>

#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/log/messages.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

constexpr int kSafeEnemyDistance = 10;

// The format of the refusal; empty when the hex will do.
std::u16string_view ObjectionToArrivalAt(Hex hex, Side side) {
  // Must come first, since the later tests look the hex up. Only the first objection found is
  // returned.
  if (!IsHexOnMap(hex)) return u"Hex %d, %d is not on map hex";
  if (!IsHexTraced(hex)) return u"Hex %d, %d is isolated";
  if (HexController(hex) != side) return u"Hex %d, %d is not friendly controlled";
  if (gHexes[hex].nation != MainNationOf(side)) {
    return side == kSideAxis ? u"Hex %d, %d is not of German nationality" : u"Hex %d, %d is not of Soviet nationality";
  }
  if (!IsOnRailNetwork(hex)) return u"Hex %d, %d is not on the rail.";
  // An enemy at distance 9 rules the hex out, one at 10 does not.
  if (DistanceToNearestEnemy(hex, side, kSafeEnemyDistance + 1) < kSafeEnemyDistance) {
    return u"Hex %d, %d is too close to supplied enemy unit (less than 10 hex)";
  }
  return {};
}

}  // namespace

bool CheckArrivalHex(Hex hex, bool report) {
  const std::u16string_view objection = ObjectionToArrivalAt(hex, gGame.side);
  if (report && !objection.empty()) ShowTimedMessage(objection, hex.x, hex.y);
  return objection.empty();
}

void SetReserveArrivalHex(Hex hex) {
  // Without a reserve box for the side nothing is stored.
  if (thBox_s* reserve = FindTheaterBox(ReserveBoxOf(gGame.side))) {
    reserve->arrival = hex;
    reserve->ResetSettings();
  }
}

}  // namespace qv
