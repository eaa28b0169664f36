#pragma once

// The Axis sieges of enemy-held cities; the result is of no use to the callers.
namespace qv {

int RunAxisSiegeOps();

}  // namespace qv
