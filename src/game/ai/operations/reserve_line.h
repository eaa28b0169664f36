#pragma once

// Places the reserves of the side to move behind its line; the result is of no use to the callers.
namespace qv {

int BuildReserveLine();

}  // namespace qv
