// Stands in for the transport commands' freight flights: no freight is flown.
#include "game/ai/air/air_basing.h"

namespace qv {

void FlyTransportAirDivFreight(Side /*side*/) {}

}  // namespace qv
