#pragma once

// The report of the ground support flown in the computer's battles, written at the end of its turn.
namespace qv {

void WriteGroundSupportAirReport();

}  // namespace qv
