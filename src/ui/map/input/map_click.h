#pragma once

namespace qv {

// Turns the pending wheel, click or release into a zoom, a selection or an order.
void HandleMapClick(bool withClick);

}  // namespace qv
