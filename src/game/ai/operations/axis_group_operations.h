#pragma once

// The fixed operations of the Axis rear-area commands and corps; nothing unless `flag` is 1.
namespace qv {

void RunAxisGroupOperations(int flag);

}  // namespace qv
