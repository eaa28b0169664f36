/*
 * Defines the fixed-size global tables of air flights and orders.
 */
#include "game/air/flight.h"

namespace qv {

Array<airFlight_s, kMaxAirFlights> gAirMissionFlights;
Array<airOrder_s, 8> gAirOrders;

}  // namespace qv
