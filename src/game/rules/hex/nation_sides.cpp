#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/sides.h"

namespace qv {

Side NationSide(NationId nation) {
  switch (nation) {
    case kNationGermany:
    case kNationFinland:
    case kNationItaly:
    case kNationRumania:
    case kNationHungary:
    case kNationSlovakia:
    case kNationBulgaria:
    case kNationAxisGeneric: return kSideAxis;
    case kNationSovietUnion: return kSideSoviet;
    case kNationSweden:
    case kNationIreland:
    case kNationSwitzerland:
    case kNationAndorra:
    case kNationTurkey:
    case kNationPortugal:
    case kNationSpain: return kSideNeutral;
    default: return kSideNone;
  }
}

Side RefreshUnitSide(UnitId unit) {
  unit_s& record = gUnits[unit];
  const Side side = NationSide(record.nat);
  // Written only when it differs, since the supply flood and the map both ask while the other reads.
  if (record.player != side) record.player = static_cast<std::int16_t>(side);
  return side;
}

bool UnitIsEnemyOfCurrentSide(UnitId unit) { return RefreshUnitSide(unit) != gGame.side; }

}  // namespace qv
